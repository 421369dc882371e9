/*
 * Moves one ball through rest, flight and hold, in two sizes that share one group. Each size has
 * its own physics body, and `body_` points at the one in use, active only while the ball is
 * launched. While it rests, `ride` puts the group on the paddle in every frame. A change of size
 * swaps the bodies at once and runs a tween on the big picture, whose end clears `changingSize_`
 * and calls `done`.
 */
#include "engine/GMmechanics/Ball.h"

#include "engine/Play.h"

namespace tolvaro {
namespace {

constexpr BodyPreset ballPhysics{
    .motion = BodyPreset::Motion::bullet, .density = 5, .bounce = 1, .filter = collFltrBall};

constexpr float smallRestHeight = 30;
// The big ball sinks 3 units into the paddle: its radius of 35 and half the bar's thickness, 10,
// make 45.
constexpr float bigRestHeight = 42;

// A resting ball reaches its new height this much before its new size.
constexpr auto heightLead = 25ms;
constexpr auto growTime = 500ms;
constexpr auto shrinkTime = 300ms;

Picture& ballPicture(Play& play, Group& group, float side) {
    return group.picture(play.art.gameImgPath(numbered("ball", play.header.paddBallSkin)),
                         {side, side});
}

}  // namespace

Ball::Ball(Play& play, const Paddle& paddle, const std::function<void(Contact)>& ballCollision)
    : paddle_(paddle),
      group_(own(play.layers.GMaction.group())),
      invincBall_(group_->shape({80, 80}, {{120, 200, 255, 155}, {70, 220, 255}, 3, 40})),
      ball_(ballPicture(play, *group_, 60)),
      ballBig_(ballPicture(play, *group_, 120)),
      smallBody_(play.physics, BodyName::ball, ballPhysics, Circle{smallRadius}, *group_),
      bigBody_(play.physics, BodyName::ball, ballPhysics, Circle{bigRadius}, *group_),
      restHeight_(smallRestHeight) {
    invincBall_.hide();
    ballBig_.hide();
    for (Body* body : {&smallBody_, &bigBody_}) {
        body->onContact(ballCollision);
        body->setActive(false);
    }
    ride();
    group_->everyFrame([this] { ride(); });
}

void Ball::ride() {
    if (!launched_) group_->position = {paddle_.paddleXPos(), paddle_.position().y - restHeight_};
}

void Ball::rest() {
    launched_ = false;
    heldVelocity_.reset();
    body_->stop();
    body_->setActive(false);
    ball_.set({.scale = 1});  // a portal may have had it
    ride();
}

void Ball::launch(Vec2 velocity) {
    // Puts the ball over the paddle as it stands now; once `launched_` is set, `ride` does
    // nothing.
    ride();
    launched_ = true;
    body_->setActive(true);
    body_->setVelocity(velocity);
}

void Ball::hold() {
    heldVelocity_ = velocity();
    body_->stop();
}

void Ball::release() {
    if (heldVelocity_) body_->setVelocity(*heldVelocity_);
    heldVelocity_.reset();
}

void Ball::setGuided(bool guided) {
    smallBody_.setGuided(guided);
    bigBody_.setGuided(guided);
}

float Ball::radius() const {
    return body_ == &bigBody_ ? bigRadius : smallRadius;
}

void Ball::steer(const std::function<Vec2(Vec2)>& change) {
    // A held ball's body has been stopped, so the change goes to the velocity kept for its
    // release.
    if (heldVelocity_) {
        heldVelocity_ = change(*heldVelocity_);
    } else {
        body_->setVelocity(change(velocity()));
    }
}

void Ball::changeBody(Body& next) {
    // `velocity` reads `body_`, so the velocity is handed over before the pointer changes.
    next.setVelocity(velocity());
    body_->setActive(false);
    body_ = &next;
    body_->setActive(launched_);
}

Tween& Ball::resize(float bigScale, float restHeight, Duration time) {
    changingSize_ = true;
    ballBig_.cancel();
    ballBig_.tween(time - heightLead).move(restHeight_, restHeight);
    return ballBig_.to({.scale = bigScale}, time);
}

void Ball::grow(Action done) {
    if (launched_) hold();
    changeBody(bigBody_);
    ball_.hide();
    ballBig_.show();
    // Half of 120 units is the small picture's 60, so the swap shows no jump in size.
    ballBig_.set({.scale = 0.5});
    resize(1, bigRestHeight, growTime).then([this, done = std::move(done)] {
        changingSize_ = false;
        // Does nothing for a ball that was resting when it grew, or was put to rest meanwhile.
        release();
        done();
    });
}

void Ball::shrink(Action done) {
    changeBody(smallBody_);
    ball_.show();
    resize(0.5, smallRestHeight, shrinkTime).then([this, done = std::move(done)] {
        changingSize_ = false;
        ballBig_.hide();
        done();
    });
}

}  // namespace tolvaro
