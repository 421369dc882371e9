#include "engine/GMmechanics/Mechanics.h"

#include <utility>

#include "engine/GMmechanics/ballRules.h"
#include "engine/Play.h"

namespace tolvaro {
namespace {

// Where a raised paddle stands after it has been given a new ball.
constexpr float replacedRaisedY = 312;

// The magnet takes a ball that has touched the paddle a moment later.
constexpr auto magnetCatches = 10ms;

// A lost ball is stopped, with the world, a moment after it has been hidden.
constexpr auto haltAfterLoss = 100ms;

// Of the bodies that leave it to the ball to make the noise.
std::optional<Sfx> bounceSound(int name) {
    switch (name) {
        case BodyName::wall:
            return Sfx::wallHit;
        case BodyName::laser:
            return Sfx::laserHit;
        case BodyName::deadBlk:
            return Sfx::blkHit;
        case BodyName::door:
        case BodyName::post:
        case BodyName::doorSocket:
            return Sfx::doorHit;
        default:
            return std::nullopt;
    }
}

}  // namespace

Mechanics::Mechanics(Play& play)
    : paddle(play),
      ball(play, paddle, [this](Contact contact) { ballCollision(contact); }),
      watch(play, ball),
      untilEnding(play.runtime.clock),
      play_(play),
      halting_(play.runtime.clock),
      listening_(play.runtime.clock) {
    play.field.paddlePad().onTap(listening_, [this] { launchBall(); });

    // A ball that has been pinched comes out with no speed or with far too much, and may not live
    // to see the next contact, which would mend that.
    listening_.everyFrame([this] {
        const float speed = ball.velocity().length();
        if (speed < stallSpeed || speed > runawaySpeed) velocityCheck();
        watch.everyFrame();
    });
}

void Mechanics::launchBall() {
    if (play_.flags.gamePaused || !play_.flags.levelReady) return;
    if (ball.ballLaunched() || ball.changingSize()) return;
    ball.launch(launchVelocity);
    justLaunched_ = true;
    play_.sound.playSound(Sfx::ballLaunch);
}

void Mechanics::ballCollision(Contact contact) {
    if (!play_.rattles.news(ball.body(), contact) || ended()) return;
    const int other = contact.otherTag;
    if (!contact.began) {
        if (other == BodyName::block && !play_.effects.invincActive) checkMinVel();
        return;
    }

    // The big ball rests a little inside the paddle, so its launch begins with a contact.
    const bool leaving = std::exchange(justLaunched_, false) && ball.velocity().y < 0;
    if (other == BodyName::paddle && leaving) return;

    if (other == BodyName::paddle) {
        watch.metPaddle();
        meetPaddle();
    } else if (other == BodyName::kZone) {
        play_.attempt->pillCtrl.resetInvinc();
        play_.sound.playSound(Sfx::ballDeath);
        killBall();
    } else if (const auto sound = bounceSound(other)) {
        play_.sound.playSound(*sound);
        checkMinVel();
    }
    velocityCheck();
}

void Mechanics::meetPaddle() {
    if (play_.effects.magnetActive) {
        untilEnding.after(magnetCatches, [this] { catchBall(); });
    } else {
        bumpBall();
    }
}

void Mechanics::bumpBall() {
    const float offCentre = ball.position().x - paddle.paddleXPos();
    ball.steer([offCentre](Vec2 incoming) { return rebound(incoming, offCentre); });
    play_.sound.playSound(Sfx::paddleHit);
}

void Mechanics::catchBall() {
    ball.rest();
    play_.sound.playSound(Sfx::ballCatch);
}

void Mechanics::velocityCheck() {
    if (ball.ballLaunched() && !ball.held()) ball.steer(regulated);
}

// It never marks the ball as launched. Coming to rest switches the ball's body off, which ends its
// contacts, and a check on one of those would leave the ball hanging where no tap launches it.
void Mechanics::checkMinVel() {
    if (ended() || ball.held() || play_.effects.bigBallActive) return;
    ball.steer([this](Vec2 velocity) {
        return unstalled(velocity, play_.flags.stallCount, play_.random);
    });
}

void Mechanics::end(Ending ending) {
    ending_ = ending;
    untilEnding.cancel();
    ball.group().hide();
}

void Mechanics::killBall() {
    if (ended()) return;
    end(Ending::lost);
    play_.flags.lockApp = true;
    haltBallAfter(haltAfterLoss);
    if (play_.flags.bonusLaunched) {
        play_.overlays.buildGMBonusComplete();
    } else {
        play_.overlays.updateGMlifeLost();
    }
}

void Mechanics::haltBallAfter(Duration delay) {
    halting_.after(delay, [this] {
        ball.rest();
        halted_.emplace(play_.physics);
    });
}

void Mechanics::resetBallPaddle() {
    halting_.cancel();
    halted_.reset();
    ending_.reset();
    paddle.recentre();
    paddle.setHeight(play_.effects.moveUpActive ? replacedRaisedY : Paddle::homeY);
    ball.rest();
    ball.group().show();
}

}  // namespace tolvaro
