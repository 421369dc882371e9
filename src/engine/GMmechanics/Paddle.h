#pragma once

#include <deque>
#include <optional>

#include "runtime/Group.h"
#include "runtime/Physics.h"

namespace tolvaro {

struct Play;

class Paddle {
public:
    enum class Length { normal, big, small };

    static constexpr float homeY = 392;

    explicit Paddle(Play& play);

    Vec2 position() const { return group_->position; }
    float paddleXPos() const { return paddleXPos_; }

    // The range of the paddle's centre: a ball resting on it stays clear of the walls.
    int paddMaxXL() const;
    int paddMaxXR() const;

    // After the range has narrowed. Unless `atOnce`, the picture follows at the next drag.
    void keepWithinLimits(bool atOnce);

    void recentre();
    void setHeight(float paddleYPos);
    void glideTo(float paddleYPos, float shadowDrop, Duration time);
    void settleShadow();  // at its usual depth below the paddle

    void setLength(Length length);
    void showMagnet(bool shown) { paddleMag_.visible = shown; }

private:
    struct Bar {
        Bar(Paddle& paddle, const char* letter, float width);

        Picture& picture;
        Picture* magnet;
        Body body;
    };

    void dragPaddle(Touch touch);
    float withinLimits(float x) const;

    Play& play_;
    Owned<Group> group_;
    Group& paddleShdw_;
    Group& pictures_;
    Group& paddleMag_;
    std::deque<Bar> bars_;  // by Length
    float paddleXPos_ = 0;
    std::optional<float> grabOffset_;  // from the paddle to the finger that drags it
    Scope listening_;
};

}  // namespace tolvaro
