/*
 * Leads from an entry popup into a round or back out, by one of two routes that fromMap() tells
 * apart.
 */
#include "screens/WayIn.h"

#include "screens/SKbuild.h"

namespace tolvaro {

WayIn WayIn::overMap(FrontCtrl& front, Group& beneath) {
    beneath.hide();
    return {front, &beneath};
}

void WayIn::enter(NextLevel why, const std::string& title) const {
    if (!fromMap()) {
        // The running game goes on, so `title` is not used here.
        front_.goOn(why);
        return;
    }
    front_.shell.tapMask.buildTapMask(dimmed);
    front_.launch(title, why);
}

void WayIn::toKeyLevel(int level) const {
    front_.shell.tapMask.buildTapMask(TapMask::unnoticeable);
    front_.game.flags.levelCalled = level;
    front_.launch(levelTitle(level), NextLevel::successor);
}

void WayIn::turnBack() const {
    if (!fromMap()) {
        front_.returnToFElvlMenu();
        return;
    }
    front_.closeOverlay();
    beneath_->show();
    // Lowered last, when the map shows again and can take taps.
    front_.shell.tapMask.removeTapMask();
}

}  // namespace tolvaro
