// The turns of a flying ball, whatever turned it, to tell that one has set it on a path that it
// has flown before and would fly round for ever.
#pragma once

#include <deque>
#include <optional>

#include "runtime/geometry.h"

namespace tolvaro {

class Loop {
public:
    void clear();

    // Where the ball is in this frame of free flight, and its velocity. Whether it has just
    // turned onto the line and heading of one of its last turns.
    bool retraced(Vec2 at, Vec2 velocity);

private:
    struct Turn {
        Vec2 at;
        Vec2 heading;  // of unit length
        float flight;  // units in a frame
    };

    static bool alike(const Turn& a, const Turn& b);

    std::optional<Vec2> heading_;  // in the last frame
    std::deque<Turn> turns_;       // the newest last
};

}  // namespace tolvaro
