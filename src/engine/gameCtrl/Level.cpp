/*
 * Builds a level and runs the attempts at it. The constructor has the catalogue place the pieces,
 * begins the first attempt and unlocks the app once the reveal calls back. replay() keeps the
 * pieces but swaps the attempt, and the destructor ends the last one.
 */
#include "engine/gameCtrl/Level.h"

namespace tolvaro {
namespace {

// The pause button comes in faintly, beside the right wall, once the panels have opened.
constexpr float pauseBtnFromWall = 60;
constexpr float pauseBtnAlpha = 0.3F;
constexpr auto pauseBtnFadeIn = 2500ms;

// After a replay the field stands still a moment.
constexpr auto replaySettles = 100ms;

}  // namespace

Level::Level(const Surroundings& surroundings, const Catalogue& callLvlBuilder)
    : play(surroundings, *this), pending_(surroundings.runtime.clock) {
    play.flags.lockApp = true;
    play.flags.levelReady = false;
    callLvlBuilder(play.flags.levelCalled, *this);

    beginAttempt();
    play.runtime.log("paddMaxXL={}", play.paddle().paddMaxXL());
    play.runtime.log("paddMaxXR={}", play.paddle().paddMaxXR());

    Node& pauseBtn = play.overlays.pauseBtn();
    pauseBtn.cancel();
    pauseBtn.hide();
    play.field.reveal([this, &pauseBtn] {
        becomeReady();
        pauseBtn.set({.x = play.field.rightWallX() - pauseBtnFromWall, .alpha = 0});
        pauseBtn.show();
        pauseBtn.to({.alpha = pauseBtnAlpha}, pauseBtnFadeIn).eased(Easing::inOutExpo);
    });
}

Level::~Level() {
    endAttempt();
}

void Level::replay() {
    endAttempt();
    play.counters = {};
    play.effects = {};
    beginAttempt();
    play.block.resetBlocks();
    becomeReady();

    // Without this, a second replay 60 ms after the first would meet the first one's timer 40 ms
    // later, and its own pause would end early.
    pending_.cancel();
    settling_.emplace(play.physics);
    pending_.after(replaySettles, [this] { settling_.reset(); });
}

void Level::beginAttempt() {
    play.flags.gamePaused = false;
    play.attempt = std::make_unique<Attempt>(play);
    play.hud.resetHUD();
}

void Level::endAttempt() {
    // The undoing goes through pillCtrl, which is part of the attempt, so it has to come before
    // the reset.
    play.attempt->pillCtrl.undoLastingEffects();
    play.attempt.reset();
}

void Level::becomeReady() {
    play.flags.levelReady = true;
    play.flags.lockApp = false;
}

}  // namespace tolvaro
