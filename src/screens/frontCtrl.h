#pragma once

#include <string>

#include "engine/gameCtrl/GameCtrl.h"

namespace tolvaro {

// Moves the player between the front end and a game, and keeps the one overlay that is up.
class FrontCtrl {
public:
    FrontCtrl(Shell& services, GameCtrl& gameCtrl);

    // Builds the background and the home screen, still hidden.
    void buildFE();
    void startFE();

    // From the front end into a new game on the level in `levelCalled`, behind the loading card:
    // a bonus or super-bonus round as `round` says, or else a level of the path.
    void launch(const std::string& title, NextLevel round);

    // From the overlay that is up into the next level of the running game, behind a dimmed tap
    // mask that the level's build lowers.
    void goOn(NextLevel why);

    // Out of the game.
    void returnToFE();
    void returnToFElvlMenu();

    // The group that front-end screens are built in, and the screen that they lead back to.
    Group& screens() const { return *screens_; }
    Group& FEhome() const { return *FEhome_; }

    // Shows a new T(stage, *this, args...) in place of the overlay that is up.
    template <class T, class... Args>
    T& popup(Args&&... args) {
        closeOverlay();
        T& overlay = shell.layers.GMovrlys.add<T>(*this, std::forward<Args>(args)...);
        overlay_ = &overlay;
        return overlay;
    }
    void closeOverlay();

    Shell& shell;
    GameCtrl& game;

private:
    void closeFE();

    Group* screens_ = nullptr;
    Group* FEhome_ = nullptr;
    Group* overlay_ = nullptr;
    Scope launching_;
};

}  // namespace tolvaro
