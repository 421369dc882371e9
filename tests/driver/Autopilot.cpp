/*
 * Plays by synthetic touches: each act reads the state of play, then either serves or rallies, and
 * both move the paddle through steerTo. A call moves the finger by at most one frame's stride, so
 * act is meant to run once a frame. Between calls the finger held down, the chosen serving place
 * and the chosen offset from the ball are remembered, so that a random choice stands until it is
 * used up.
 */
#include "driver/Autopilot.h"

#include <algorithm>

#include "engine/GMmechanics/ballRules.h"

namespace tolvaro {
namespace {

constexpr float fingerY = 450;
constexpr float fingerSpeed = 2400;    // units a second: a brisk swipe
constexpr float safetyMargin = 0.12F;  // seconds

constexpr float belowThePieces = 190;

struct Arrival {
    float x;
    float seconds;
};

// Where a flight that ignores the side walls really is.
float betweenWalls(const Play& play, float x) {
    // Folds the straight path back at each wall. With left 20 and width 300, x 350 is 330 along,
    // the remainder by 600 is -270, and the result is 290: 30 back from the wall at 320.
    const auto left = static_cast<float>(play.paddle().paddMaxXL() - 2);
    const auto width = static_cast<float>(play.paddle().paddMaxXR() + 2) - left;
    return left + std::abs(std::remainder(x - left, 2 * width));
}

// Where the ball meets the paddle's line if only the side walls are in its way.
Arrival ballArrival(const Play& play) {
    const Vec2 at = play.ball().position();
    const Vec2 velocity = play.ball().velocity();
    const float drop = std::max(0.0F, play.paddle().position().y - 26 - at.y);
    // The floor of 500 also keeps a ball at rest from dividing by zero.
    if (velocity.y <= 0) return {at.x, drop / std::max(velocity.length(), 500.0F)};

    const float seconds = drop / velocity.y;
    return {betweenWalls(play, at.x + velocity.x * seconds), seconds};
}

// The soonest to reach the paddle's line; what rises or has already passed it is left out.
std::optional<Arrival> nextPickup(const Play& play) {
    std::optional<Arrival> next;
    for (const Sighting& thing :
         play.physics.find({BodyName::pill, BodyName::coin, BodyName::gem})) {
        const float drop = play.paddle().position().y - thing.position.y;
        if (thing.velocity.y <= 0 || drop < 0) continue;
        const float seconds = drop / thing.velocity.y;
        if (next && next->seconds <= seconds) continue;
        next = Arrival{thing.position.x + thing.velocity.x * seconds, seconds};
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
    if (!servePlace_) servePlace_ = chooseServe(play);
    if (!steerTo(play, *servePlace_)) return;
    // A finger still down from steering must end its touch before the tap begins another.
    liftFinger();
    hand_(Touch::Phase::began, {0, fingerY});
    hand_(Touch::Phase::ended, {0, fingerY});
    servePlace_.reset();
}

void Autopilot::rally(const Play& play) {
    const Arrival ball = ballArrival(play);
    const bool coming = play.ball().velocity().y > 0 && play.ball().position().y > belowThePieces;
    if (!coming) offset_.reset();
    // Chosen once per descent; a new draw each frame would keep moving the target.
    if (coming && !offset_) offset_ = chooseOffset(play, ball.x);
    const float underBall = ball.x - offset_.value_or(0);

    // Until the ball is near there is always time to come back.
    const auto pickup = nextPickup(play);
    // A pickup 240 units from the ball's landing place needs 0.1 s to return plus the margin, so
    // the ball must be over 0.22 s away.
    const bool hasTime =
        pickup && ball.seconds > std::abs(pickup->x - underBall) / fingerSpeed + safetyMargin;
    steerTo(play, hasTime ? pickup->x : underBall);
}

float Autopilot::chooseServe(const Play& play) {
    const auto switches = placesOf_("switchBlockON");
    if (!switches.empty() && whim_.percent() <= 90) {
        return std::ranges::max(switches, {}, &Vec2::y).x;
    }
    return static_cast<float>(whim_.between(play.paddle().paddMaxXL(), play.paddle().paddMaxXR()));
}

float Autopilot::chooseOffset(const Play& play, float ballX) {
    const int reach = play.effects.paddlePillIsActive ? 45 : 75;
    const auto leaveAlone = placesOf_("switchBlockOFF");
    for (int secondThoughts = 3;; --secondThoughts) {
        const auto offset = static_cast<float>(whim_.between(-reach, reach));
        const Vec2 shot = rebound(play.ball().velocity(), offset);
        const auto inLine = [&](Vec2 lever) {
            // Both the distance and shot.y are negative for a lever above, so the time comes out
            // positive.
            const float seconds = (lever.y + 30 - play.paddle().position().y + 26) / shot.y;
            return std::abs(betweenWalls(play, ballX + shot.x * seconds) - lever.x) < 70;
        };
        // The fourth draw is taken even if it hits a lever, so the loop ends.
        if (secondThoughts == 0 || std::ranges::none_of(leaveAlone, inLine)) return offset;
    }
}

bool Autopilot::steerTo(const Play& play, float x) {
    const Paddle& paddle = play.paddle();
    const float gap =
        std::clamp<float>(x, paddle.paddMaxXL(), paddle.paddMaxXR()) - paddle.position().x;
    // Measured to the clamped target, so a place beyond the paddle's range still counts as
    // reached.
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
