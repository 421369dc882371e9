/*
 * Owns the running game and swaps its levels. startGM() makes the layers and overlays, then
 * buildGMlevel() puts a Level on them. buildNEXTGMlevel() takes what it needs from the old level,
 * writes the next number into flags.levelCalled, drops the old level and builds the new one after
 * a short delay behind the loading card. Pausing and resuming act on the current attempt, so they
 * need a level in place.
 */
#include "engine/gameCtrl/GameCtrl.h"

#include "engine/gameCtrl/Level.h"
#include "shell/style.h"

namespace tolvaro {
namespace {

// The loading card shows this long before the next level is built behind it.
constexpr auto cardBeforeBuild = 100ms;

}  // namespace

struct GameCtrl::Game {
    Game(Shell& shell, const OverlayBuilder& buildOverlays)
        : layers(shell.layers),
          overlays(buildOverlays(*layers.GMUI)),
          pending(shell.runtime.clock) {}

    // The level borrows the layers and the overlays. Members are destroyed in reverse order, so it
    // has to be declared after both.
    PlayLayers layers;
    std::unique_ptr<Overlays> overlays;
    std::unique_ptr<Level> level;
    Scope pending;
};

GameCtrl::GameCtrl(Shell& shell, Catalogue callLvlBuilder)
    : shell_(shell),
      callLvlBuilder_(std::move(callLvlBuilder)),
      sprites_(loadPlayArt(shell.runtime.device, shell.art, shell.switches.HD)) {}

GameCtrl::~GameCtrl() = default;

Play* GameCtrl::play() const {
    return game_ && game_->level ? &game_->level->play : nullptr;
}

void GameCtrl::loadLaunch(const std::string& title) {
    launchLoadScrn_ = own(shell_.layers.GMovrlys.group());
    launchLoadScrn_->rect(backdropSize, black.at(120));
    launchLoadScrn_->picture("art/logo.png", {250, 125});
    launchLoadScrn_->text(title, SKbtnTxtSize, SKtitleColor, {0, -120});
}

void GameCtrl::startGM(const OverlayBuilder& buildOverlays) {
    game_ = std::make_unique<Game>(shell_, buildOverlays);
    buildGMlevel();
}

void GameCtrl::closeGM() {
    game_.reset();
    // A game closed between two levels still has its card up.
    launchLoadScrn_.reset();
}

void GameCtrl::buildGMlevel() {
    Runtime& runtime = shell_.runtime;
    // Play copies this set of references, so the local may go, but what they refer to must outlive
    // the level.
    const Surroundings surroundings{runtime,         runtime.random, runtime.physics,
                                    shell_.switches, shell_.art,     shell_.layers.geometry,
                                    shell_.settings, shell_.db,      shell_.sound,
                                    flags,           game_->layers,  sprites_,
                                    *game_->overlays};
    game_->level = std::make_unique<Level>(surroundings, callLvlBuilder_);
    launchLoadScrn_.reset();
    game_->overlays->resetOverlays();
    shell_.layers.GMgroup.show();
    game_->layers.GMUI->show();
}

void GameCtrl::buildNEXTGMlevel(NextLevel why) {
    shell_.layers.GMgroup.hide();
    game_->layers.GMUI->hide();

    // Refers into the level that is reset further down, so the counters have to be read before
    // that.
    const Play& left = *play();
    markRound(why);
    // Refers to the flag itself, so the number assigned below is the one that the Level
    // constructor hands to the catalogue. With lvlComplete at 12, the successor is 13.
    int& next = flags.levelCalled;
    switch (why) {
        case NextLevel::successor:
            next = left.counters.lvlComplete + 1;
            loadLaunch(levelTitle(next));
            break;
        case NextLevel::superBonusLevel:
            next = left.counters.superkeyGrabbed;
            loadLaunch(bonusLevelTitle);
            break;
        case NextLevel::bonusLevel:
            next = left.level.availKeyLvlID;
            loadLaunch(bonusLevelTitle);
            break;
        case NextLevel::skip:
            ++next;
            shell_.db.update(next, {.unlocked = true});
            loadLaunch(fmt::format("SKIPPING TO LEVEL {}...", next));
            break;
    }
    shell_.settings.configTable.ACTVLVL = next;
    shell_.settings.saveData();

    game_->level.reset();
    flags.levelReady = false;
    game_->pending.after(cardBeforeBuild, [this] { buildGMlevel(); });
    shell_.tapMask.removeTapMask();
}

void GameCtrl::markRound(NextLevel why) {
    // At most one of the two flags is set. A successor or a skip clears both, so the marking of a
    // paid round does not carry over.
    flags.bonusLaunched = why == NextLevel::bonusLevel;
    flags.superbonusLaunched = why == NextLevel::superBonusLevel;
}

void GameCtrl::restartGMlevel() {
    game_->level->replay();
    shell_.tapMask.removeTapMask();
}

void GameCtrl::pauseGame() {
    if (flags.gamePaused || flags.lockApp) return;
    flags.gamePaused = true;
    // Held by the attempt, so a replay while paused drops this pause together with the old
    // attempt.
    play()->attempt->pausedByPlayer.emplace(shell_.runtime.physics);
    game_->overlays->prepPauseScrn();
}

void GameCtrl::resumeGame() {
    flags.gamePaused = false;
    play()->attempt->pausedByPlayer.reset();
}

void GameCtrl::continueGame() {
    play()->mechanics().resetBallPaddle();
    flags.lockApp = false;
    resumeGame();
}

}  // namespace tolvaro
