#pragma once

#include <functional>
#include <optional>

#include "engine/Play.h"

namespace tolvaro {

// Plays with one finger. It sees where the ball and the falling things are and how they move, knows
// nothing of the level, and aims at random.
class Autopilot {
public:
    using Hand = std::function<void(Touch::Phase, Vec2)>;

    Autopilot(Random& whim, Hand hand) : whim_(whim), hand_(std::move(hand)) {}

    // One frame's worth.
    void act(const Play& play);
    void liftFinger();

private:
    void serve(const Play& play);
    void rally(const Play& play);

    // True once the paddle is there.
    bool steerTo(const Play& play, float x);

    Random& whim_;
    Hand hand_;
    std::optional<Vec2> finger_;
    std::optional<float> servePlace_;
    std::optional<float> aim_;  // where on the paddle to take the ball, from -1 to 1
};

}  // namespace tolvaro
