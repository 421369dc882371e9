// Where an entry to a bonus or super-bonus level was opened, and so where it leads on and back.
#pragma once

#include <string>

#include "screens/frontCtrl.h"

namespace tolvaro {

class WayIn {
public:
    // Over a level just cleared, whose game goes on into the round.
    explicit WayIn(FrontCtrl& front) : front_(front) {}

    // Over the map, of which it hides `beneath` while the entry is up.
    WayIn(FrontCtrl& front, Group& beneath) : front_(front), beneath_(&beneath) { beneath.hide(); }

    bool fromMap() const { return beneath_ != nullptr; }

    // Into the round just paid for: built in the running game, or in a new one behind the card
    // `title`. It raises no tap mask of its own: the bonus entry raises one first, the super-bonus
    // entry none.
    void enter(NextLevel why, const std::string& title) const;

    // Back to the map beneath, or out of the game to the map.
    void turnBack() const;

private:
    FrontCtrl& front_;
    Group* beneath_ = nullptr;
};

}  // namespace tolvaro
