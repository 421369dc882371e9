/*
 * Control passes between front end and game by tearing one down and building the other. launch()
 * puts up the loading card, retires the front end and starts the game after a short wait;
 * returnToFE() closes the game and builds the front end afresh. goOn() stays inside the running
 * game. While a game runs, screens_ and FEhome_ are null, so front-end screens may be built only
 * after buildFE().
 */
#include "screens/frontCtrl.h"

#include <utility>

#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// The screens' side of one game.
class GameOverlays : public Overlays {
public:
    // The key entry is owned and goes with this object; the pause button is only referred to and
    // must outlast it.
    GameOverlays(FrontCtrl& front, Group& GMUI)
        : front_(front),
          GMkeylvlEntry_(own(buildGMkeyLvlEntry(front))),
          pauseBtn_(buildPauseSystem(front, GMUI)) {}

    void popupLvlClear() override { tolvaro::popupLvlClear(front_); }
    void updateGMlifeLost() override { tolvaro::updateGMlifeLost(front_); }
    void buildGMBonusComplete() override { tolvaro::buildGMBonusComplete(front_); }
    void prepPauseScrn() override { tolvaro::prepPauseScrn(front_, pauseBtn_); }
    void resetOverlays() override { front_.closeOverlay(); }
    Node& pauseBtn() override { return pauseBtn_; }

private:
    FrontCtrl& front_;
    Owned<Group> GMkeylvlEntry_;
    Picture& pauseBtn_;
};

// The loading card shows this long before a game is started behind it.
constexpr auto cardBeforeGame = 250ms;

}  // namespace

FrontCtrl::FrontCtrl(Shell& services, GameCtrl& gameCtrl)
    : shell(services), game(gameCtrl), launching_(services.runtime.clock) {}

void FrontCtrl::buildFE() {
    screens_ = &shell.layers.FEgroup.group();
    // screens_ is already set here, so buildSKhome can reach the group through front.screens().
    screens_->picture("mainBG.jpg", backdropSize);
    FEhome_ = &buildSKhome(*this);
}

void FrontCtrl::startFE() {
    shell.layers.FEgroup.show();
    game.flags.lockApp = false;
    game.flags.levelReady = false;
}

void FrontCtrl::closeFE() {
    shell.layers.FEgroup.hide();
    // The group must exist, as the pointer is followed unchecked; launch() therefore belongs to
    // the front end only.
    retire(*std::exchange(screens_, nullptr));
    FEhome_ = nullptr;
}

void FrontCtrl::launch(const std::string& title, NextLevel round) {
    game.markRound(round);
    closeOverlay();
    game.loadLaunch(title);
    closeFE();
    launching_.after(cardBeforeGame, [this] {
        // The game gets a factory, not finished overlays, because they need the GMUI group that it
        // passes in.
        game.startGM([this](Group& GMUI) { return std::make_unique<GameOverlays>(*this, GMUI); });
    });
    shell.tapMask.removeTapMask();
}

void FrontCtrl::goOn(NextLevel why) {
    shell.tapMask.buildTapMask(dimmed);
    closeOverlay();
    game.buildNEXTGMlevel(why);
}

void FrontCtrl::returnToFE() {
    shell.tapMask.buildTapMask(dimmed);
    closeOverlay();
    game.closeGM();
    game.flags.gamePaused = false;
    game.flags.levelCalled = 0;
    buildFE();
    startFE();
    shell.tapMask.removeTapMask();
}

void FrontCtrl::returnToFElvlMenu() {
    returnToFE();
    // This must come after the return, which sets screens_ and FEhome_ again.
    buildSKplay(*this);
}

void FrontCtrl::closeOverlay() {
    // The pointer is cleared before the group is retired, so overlay_ never names a retired
    // overlay.
    if (overlay_ != nullptr) retire(*std::exchange(overlay_, nullptr));
}

}  // namespace tolvaro
