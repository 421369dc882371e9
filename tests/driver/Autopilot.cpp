#include "driver/Autopilot.h"

#include <algorithm>

namespace tolvaro {
namespace {

constexpr float fingerY = 450;
constexpr float fingerSpeed = 2400;    // units a second: a brisk swipe
constexpr float safetyMargin = 0.12F;  // seconds

struct Arrival {
    float x;
    float seconds;
};

// Where the ball meets the paddle's line if only the side walls are in its way.
Arrival ballArrival(const Play& play) {
    const Vec2 at = play.ball().position();
    const Vec2 velocity = play.ball().velocity();
    const float drop = std::max(0.0F, play.paddle().position().y - 26 - at.y);
    if (velocity.y <= 0) return {at.x, drop / std::max(velocity.length(), 500.0F)};

    const float seconds = drop / velocity.y;
    const auto left = static_cast<float>(play.paddle().paddMaxXL() - 2);
    const auto width = static_cast<float>(play.paddle().paddMaxXR() + 2) - left;
    const float unfolded = at.x + velocity.x * seconds - left;
    return {left + std::abs(std::remainder(unfolded, 2 * width)), seconds};
}

std::optional<Arrival> nextPickup(const Play& play) {
    std::optional<Arrival> next;
    for (const int name : {BodyName::pill, BodyName::coin, BodyName::gem}) {
        for (const Sighting& thing : play.physics.find(name)) {
            const float drop = play.paddle().position().y - thing.position.y;
            if (thing.velocity.y <= 0 || drop < 0) continue;
            const float seconds = drop / thing.velocity.y;
            if (next && next->seconds <= seconds) continue;
            next = Arrival{thing.position.x + thing.velocity.x * seconds, seconds};
        }
    }
    return next;
}

}  // namespace

void Autopilot::act(const Play& play) {
    play.ball().ballLaunched() ? rally(play) : serve(play);
}

void Autopilot::liftFinger() {
    if (finger_) hand_(Touch::Phase::ended, *finger_);
    finger_.reset();
}

void Autopilot::serve(const Play& play) {
    if (!servePlace_) {
        servePlace_ = whim_.between(play.paddle().paddMaxXL(), play.paddle().paddMaxXR());
    }
    if (!steerTo(play, *servePlace_)) return;
    liftFinger();
    hand_(Touch::Phase::began, {0, fingerY});
    hand_(Touch::Phase::ended, {0, fingerY});
    servePlace_.reset();
}

void Autopilot::rally(const Play& play) {
    if (play.ball().velocity().y < 0) aim_.reset();
    if (!aim_) aim_ = static_cast<float>(whim_.between(-100, 100)) / 100;

    const Arrival ball = ballArrival(play);
    const float reach = play.effects.paddlePillIsActive ? 45 : 75;
    const float underBall = ball.x - *aim_ * reach;

    // Until the ball is near there is always time to come back.
    const auto pickup = nextPickup(play);
    const bool hasTime =
        pickup && ball.seconds > std::abs(pickup->x - underBall) / fingerSpeed + safetyMargin;
    steerTo(play, hasTime ? pickup->x : underBall);
}

bool Autopilot::steerTo(const Play& play, float x) {
    const Paddle& paddle = play.paddle();
    const float gap =
        std::clamp<float>(x, paddle.paddMaxXL(), paddle.paddMaxXR()) - paddle.position().x;
    if (std::abs(gap) < 2) return true;

    if (!finger_) {
        finger_ = Vec2{paddle.position().x, fingerY};
        hand_(Touch::Phase::began, *finger_);
    }
    const float stride = fingerSpeed * seconds(frameTime);
    finger_->x += std::clamp(gap, -stride, stride);
    hand_(Touch::Phase::moved, *finger_);
    return false;
}

}  // namespace tolvaro
