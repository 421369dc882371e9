#pragma once

#include <functional>
#include <optional>

#include "engine/Play.h"

namespace tolvaro {

// Plays with one finger. It sees where the ball and the falling things are and how they move, and
// knows nothing of the level. It aims at random, but for the one thing that every player learns: a
// laser's switch that shows ON is worth a shot, and one that shows OFF is best left alone.
class Autopilot {
public:
    using Hand = std::function<void(Touch::Phase, Vec2)>;

    using Eyes = std::function<std::vector<Vec2>(std::string_view picture)>;

    Autopilot(Random& whim, Hand hand, Eyes placesOf)
        : whim_(whim), hand_(std::move(hand)), placesOf_(std::move(placesOf)) {}

    // One frame's worth.
    void act(const Play& play);
    void liftFinger();

private:
    void serve(const Play& play);
    void rally(const Play& play);
    float chooseServe(const Play& play);
    float chooseOffset(const Play& play, float ballX);

    // True once the paddle is there.
    bool steerTo(const Play& play, float x);

    Random& whim_;
    Hand hand_;
    Eyes placesOf_;
    std::optional<Vec2> finger_;
    std::optional<float> servePlace_;
    std::optional<float> offset_;  // from the paddle's centre, at which to take the ball
};

}  // namespace tolvaro
