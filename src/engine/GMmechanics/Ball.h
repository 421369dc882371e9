#pragma once

#include <functional>
#include <optional>

#include "runtime/Group.h"
#include "runtime/Physics.h"

namespace tolvaro {

struct Play;
class Paddle;

// The ball in play, in either size. It rests on the paddle, flies, or is held in mid-flight.
class Ball {
public:
    // In units.
    static constexpr float smallRadius = 16;
    static constexpr float bigRadius = 35;

    Ball(Play& play, const Paddle& paddle, const std::function<void(Contact)>& ballCollision);

    Vec2 position() const { return group_->position; }
    Vec2 velocity() const { return body_->velocity(); }
    bool ballLaunched() const { return launched_; }

    // A resting ball has no body, so nothing can touch it, and it rides on the paddle.
    void rest();
    void launch(Vec2 velocity);

    // A held ball stands still, and keeps the velocity that it will be released with.
    void hold();
    void release();
    bool held() const { return heldVelocity_.has_value(); }

    // Of the body that it has now, in units.
    float radius() const;

    // The body's view of the solids round it: see `Body`.
    const Body& body() const { return *body_; }

    // Changes the velocity that the ball has or, while it is held, will have.
    void steer(const std::function<Vec2(Vec2)>& change);

    // In either size, along a way known to be free: see `Body::setGuided`.
    void setGuided(bool guided);

    // The body changes at once, the picture over time. Until `done` the ball cannot be launched.
    void grow(Action done);
    void shrink(Action done);
    bool changingSize() const { return changingSize_; }

    Group& group() { return *group_; }
    Picture& picture() { return ball_; }
    Shape& invincBall() { return invincBall_; }

private:
    void ride();
    void changeBody(Body& next);
    Tween& resize(float bigScale, float restHeight, Duration time);

    const Paddle& paddle_;
    Owned<Group> group_;
    Shape& invincBall_;
    Picture& ball_;
    Picture& ballBig_;
    Body smallBody_;
    Body bigBody_;
    Body* body_ = &smallBody_;
    bool launched_ = false;
    bool changingSize_ = false;
    float restHeight_;  // above the paddle's centre
    std::optional<Vec2> heldVelocity_;
};

}  // namespace tolvaro
