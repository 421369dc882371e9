// When a flying ball stands in one place as a player sees it: the one definition, which the
// ball's watch and whoever measures play both use.
#pragma once

#include <deque>
#include <optional>

#include "runtime/duration.h"
#include "runtime/geometry.h"

namespace tolvaro {

class Stand {
public:
    void clear();

    // Where a ball of that radius is in this frame of free flight.
    void follow(Vec2 at, float radius);

    // For how long of play its places have lain within a box as wide as its radius.
    Duration standing() const;

    // Where it was before it began to stand, if it was followed then.
    std::optional<Vec2> cameFrom() const { return before_; }

private:
    bool fits(float radius) const;

    std::deque<Vec2> places_;  // of this stand, a frame apart, the newest last
    std::optional<Vec2> before_;
};

}  // namespace tolvaro
