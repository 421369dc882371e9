// Where the flying ball has been lately: to tell that it stands in one place, and where it came
// from before it did, or that it goes round the same path again and again.
#pragma once

#include <deque>
#include <vector>

#include "runtime/duration.h"
#include "runtime/geometry.h"

namespace tolvaro {

// Units that a ball may wander and still stand in one place: it stays in a box whose diagonal is
// twice this.
inline constexpr float standRadius = 4;

class Trail {
public:
    void clear() { places_.clear(); }

    // Where the ball is in this frame of play.
    void follow(Vec2 at);

    // For how long the ball has stood in one place.
    Duration standing() const;

    // The places that it stood in before, the newest first.
    std::vector<Vec2> cameFrom() const;

    // Where the ball was as it met something other than the paddle.
    void met(Vec2 at);

    // Whether its latest meetings retrace the ones before them, place for place: it flies to and
    // fro, or round, on one path.
    bool retracing() const;
    void forgetMeetings() { meetings_.clear(); }

private:
    // How many frames of the newest places lie in one box.
    std::size_t framesStanding() const;

    std::deque<Vec2> places_;    // a frame apart, the newest last
    std::deque<Vec2> meetings_;  // the newest last
};

}  // namespace tolvaro
