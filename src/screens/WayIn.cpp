#include "screens/WayIn.h"

namespace tolvaro {

void WayIn::enter(NextLevel why, const std::string& title) const {
    if (!fromMap()) {
        front_.closeOverlay();
        front_.game.buildNEXTGMlevel(why);
        return;
    }
    front_.game.markRound(why);
    front_.launch(title);
}

void WayIn::turnBack() const {
    if (!fromMap()) {
        front_.returnToFElvlMenu();
        return;
    }
    front_.closeOverlay();
    beneath_->show();
    front_.shell.tapMask.removeTapMask();
}

}  // namespace tolvaro
