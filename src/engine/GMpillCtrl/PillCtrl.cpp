/*
 * Turns a caught capsule into its effect and ends it in time. `pillCaught` decides whether it
 * applies and hands it to `apply`, which picks one method or effect object by type. A lasting
 * effect raises a flag in `play_.effects`, changes the paddle, the play area or the ball, and has
 * a counter whose callback undoes both. `heldBack` reads those flags, so a flag that is up keeps
 * its kind out, both when a capsule is drawn and when one is caught.
 */
#include "engine/GMpillCtrl/PillCtrl.h"

#include "engine/Play.h"

namespace tolvaro {
namespace {

using enum PillType;

constexpr int catchPoints = 150;

// In ticks of 100 ms.
constexpr int paddlePillLife = 100;
constexpr int shakeLife = 50;
constexpr int magnetLife = 200;
constexpr int moveUpLife = 100;
constexpr int firstStrikeWait = 3;

constexpr float raisedY = 300;
constexpr auto paddleGlide = 250ms;

}  // namespace

Tremor::Tremor(Play& play) : play_(play), shaking_(play.runtime.clock) {}

void Tremor::start(int least, int most) {
    shaking_.everyFrame([this, least, most] {
        Random& random = play_.random;
        // Each offset is set, not added to the last, so the area stays within the bounds given and
        // cannot wander off.
        play_.layers.GMplayArea->position = {random.between(least, most),
                                             random.between(least, most)};
    });
}

void Tremor::stop() {
    shaking_.cancel();
    // Without this the area would stay at its last random offset. Another tremor still running
    // sets its own again in its next frame.
    play_.layers.GMplayArea->position = {};
}

PillCtrl::PillCtrl(Play& play)
    : play_(play),
      paddlePillCount_(play.runtime.clock, play.flags),
      shakePillCount_(play.runtime.clock, play.flags),
      magnetPillCount_(play.runtime.clock, play.flags),
      moveUpPillCount_(play.runtime.clock, play.flags),
      lightningCount_(play.runtime.clock, play.flags),
      screenShake_(play),
      bigBall_(play),
      invincibility_(play),
      pending_(play.runtime.clock) {}

bool PillCtrl::heldBack(PillType type) const {
    const EffectFlags& effects = play_.effects;
    switch (type) {
        case longPaddle:
        case shortPaddle:
            return effects.paddlePillIsActive;
        case screenShake:
            return effects.screenFXActive;
        case magnet:
            return effects.magnetActive;
        // Each of these two holds back the other as well as itself. The end of the big ball's
        // shrinking resets invincibility too.
        case bigBall:
        case invincible:
            return effects.bigBallActive || effects.invincActive;
        case moveUp:
            return effects.moveUpActive;
        case lightningStorm:
            return effects.liteStormActive;
        default:
            return false;
    }
}

void PillCtrl::pillCaught(PillType toolPillType) {
    if (play_.flags.lockApp) return;
    // A paddle capsule caught while a paddle effect runs takes over from it: a short one caught in
    // a long one's time sets the short length at once. Any other that is held back changes
    // nothing, but still pays its points.
    const bool replacesItsLike = toolPillType == longPaddle || toolPillType == shortPaddle;
    if (replacesItsLike || !heldBack(toolPillType)) apply(toolPillType);
    if (toolPillType != extraLife) play_.hud.updateScore(catchPoints);
}

void PillCtrl::apply(PillType type) {
    switch (type) {
        case extraLife:
            return play_.creditLife();
        case longPaddle:
        case shortPaddle:
            return resizePaddle(type == longPaddle);
        case screenShake:
            return shakeScreen();
        case magnet:
            return magnetise();
        case bigBall:
            return bigBall_.start();
        case invincible:
            return invincibility_.start();
        case moveUp:
            return moveUpPaddle();
        case coinRain:
            return rainCoins();
        case gemRain:
            return rainGems();
        case lightningStorm:
            return startLightning();
    }
}

void PillCtrl::undoLastingEffects() {
    resetInvinc();
    screenShake_.stop();
}

void PillCtrl::resizePaddle(bool longer) {
    play_.effects.paddlePillIsActive = true;
    play_.paddle().setLength(longer ? Paddle::Length::big : Paddle::Length::small);
    play_.sound.playSound(Sfx::pillGrab);
    paddlePillCount_.start(paddlePillLife, [this] {
        play_.effects.paddlePillIsActive = false;
        play_.paddle().setLength(Paddle::Length::normal);
    });
}

void PillCtrl::shakeScreen() {
    play_.effects.screenFXActive = true;
    screenShake_.start(-3, 5);
    play_.sound.playSound(Sfx::pillGrab);
    shakePillCount_.start(shakeLife, [this] {
        play_.effects.screenFXActive = false;
        screenShake_.stop();
    });
}

void PillCtrl::magnetise() {
    play_.effects.magnetActive = true;
    play_.paddle().showMagnet(true);
    play_.sound.playSound(Sfx::pillGrab);
    magnetPillCount_.start(magnetLife, [this] { resetMagnet(); });
}

// A raised paddle's shadow lies closer to it, and goes back to its usual depth here all the same.
void PillCtrl::resetMagnet() {
    play_.effects.magnetActive = false;
    play_.paddle().showMagnet(false);
    play_.paddle().settleShadow();
}

void PillCtrl::moveUpPaddle() {
    play_.effects.moveUpActive = true;
    play_.paddle().glideTo(raisedY, 10, paddleGlide);
    play_.sound.playSound(Sfx::pillGrab);
    moveUpPillCount_.start(moveUpLife, [this] {
        play_.paddle().glideTo(Paddle::homeY, 20, paddleGlide);
        // The flag stays up until the paddle is down again, about 10.25 seconds after the catch:
        // 100 ticks, then the 250 ms glide. Cleared sooner, it would let a new capsule raise the
        // paddle while this callback still waits to set it to `homeY`.
        pending_.after(paddleGlide, [this] {
            play_.effects.moveUpActive = false;
            play_.paddle().setHeight(Paddle::homeY);  // a new ball may have raised it again
        });
    });
}

void PillCtrl::rainCoins() {
    for (int coins = play_.random.between(5, 10); coins > 0; --coins) play_.pickups().dropCoin();
    play_.sound.playSound(Sfx::bankGrab);
    play_.vfx().bankVFX();
}

void PillCtrl::rainGems() {
    for (int gems = play_.random.between(6, 10); gems > 0; --gems) {
        play_.pickups().dropGem(treasureGem(play_.random.percent()));
    }
    play_.sound.playSound(Sfx::gemSpawn);
    play_.vfx().bankVFX();
}

void PillCtrl::startLightning() {
    play_.effects.liteStormActive = true;
    play_.sound.playSound(Sfx::lightningStorm);
    const int strikes = play_.random.between(4, 7);
    // `strikeBlock` strikes first and then looks at what is left, hence one less: a draw of 4
    // passes 3 and strikes at 3, 2, 1 and 0, four times in all.
    lightningCount_.start(firstStrikeWait, [this, strikes] { strikeBlock(strikes - 1); });
}

// A strike counts also when its piece declines it.
void PillCtrl::strikeBlock(int strikesLeft) {
    if (play_.mechanics().ballExited()) return;
    play_.block.strikeAny(play_.random);
    if (strikesLeft == 0) {
        play_.effects.liteStormActive = false;
        return;
    }
    // One counter serves the whole storm: a strike sets the wait for the next, 0.2 to 0.8 seconds,
    // so no more than one is pending.
    lightningCount_.start(play_.random.between(2, 8),
                          [this, strikesLeft] { strikeBlock(strikesLeft - 1); });
}

}  // namespace tolvaro
