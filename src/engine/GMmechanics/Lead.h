// A flight that the watch gives a ball along a way known to be free, at the ball's speed: seen as
// any other flight, with nothing passed through.
#pragma once

#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace tolvaro {

class Lead {
public:
    // Through the points of `way` in turn, the first where the ball is, at `speed` units a second.
    Lead(std::vector<Vec2> way, float speed);

    // For a ball now at `at`: where it is due in the next frame. None once it is at the end, or
    // has strayed from the way, where something met it.
    std::optional<Vec2> next(Vec2 at);

    // Along the way's last stretch, at the lead's speed.
    Vec2 leavingVelocity() const;

    float length() const { return length_; }
    bool arrived() const { return along_ >= length_; }

private:
    Vec2 pointAt(float along) const;

    std::vector<Vec2> way_;
    float speed_;
    float length_ = 0;
    float along_ = 0;  // units from the first point
};

}  // namespace tolvaro
