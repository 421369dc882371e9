// Where an entry to a bonus or super-bonus level was opened, and so where it leads on and back.
#pragma once

#include <string>

#include "screens/frontCtrl.h"

namespace tolvaro {

// Made where the entry is opened and moved into it. Over the map, the tap on the map's tile has
// raised the tap mask, which stays up under the entry until the way on or back lowers it.
class WayIn {
public:
    // Over the map, of which it hides `beneath` while the entry is up.
    static WayIn overMap(FrontCtrl& front, Group& beneath);

    // Over a level just cleared, whose game goes on into the round.
    static WayIn overLevelClear(FrontCtrl& front) { return {front, nullptr}; }

    WayIn(WayIn&&) = default;
    WayIn(const WayIn&) = delete;
    WayIn& operator=(const WayIn&) = delete;
    WayIn& operator=(WayIn&&) = delete;
    ~WayIn() = default;

    bool fromMap() const { return beneath_ != nullptr; }

    // Into the round just paid for, behind a dimmed tap mask: built in the running game, or in a
    // new one behind the card `title`.
    void enter(NextLevel why, const std::string& title) const;

    // From the map into a level of the path, to find the key there.
    void toKeyLevel(int level) const;

    // Back to the map beneath, or out of the game to the map.
    void turnBack() const;

private:
    WayIn(FrontCtrl& front, Group* beneath) : front_(front), beneath_(beneath) {}

    FrontCtrl& front_;
    Group* beneath_;
};

}  // namespace tolvaro
