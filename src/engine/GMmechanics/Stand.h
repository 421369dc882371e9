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
    // Within a box so many of the ball's radii wide; by default the stand that a player sees.
    explicit Stand(float across = 1) : across_(across) {}

    void clear();

    // Where a ball of that radius is in this frame of free flight.
    void follow(Vec2 at, float radius);

    // For how long of play its places have lain within that box.
    Duration standing() const;

    // Where it was before it began to stand, if it was followed then.
    std::optional<Vec2> cameFrom() const { return before_; }

    // Its places since, a frame of free flight apart, the newest last.
    const std::deque<Vec2>& places() const { return places_; }

private:
    bool fits(float radius) const;

    std::deque<Vec2> places_;
    std::optional<Vec2> before_;
    float across_;  // radii
};

}  // namespace tolvaro
