#include "engine/GMmechanics/Loop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/GMmechanics/watching.h"
#include "runtime/duration.h"

namespace tolvaro {
namespace {

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float cosine(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180);
}

}  // namespace

void Loop::clear() {
    heading_.reset();
    turns_.clear();
}

bool Loop::retraced(Vec2 at, Vec2 velocity) {
    const float speed = velocity.length();
    if (speed == 0) return false;
    const Vec2 heading = velocity * (1 / speed);
    const std::optional<Vec2> before = std::exchange(heading_, heading);
    if (!before || dot(*before, heading) > cosine(watching::turnAngle)) return false;

    const Turn turn{at, heading, speed * seconds(frameTime)};
    if (std::ranges::any_of(turns_, [&](const Turn& earlier) { return alike(turn, earlier); })) {
        return true;
    }
    turns_.push_back(turn);
    if (turns_.size() > watching::turnsRemembered) turns_.pop_front();
    return false;
}

// On one line and heading, and each seen within a frame of its turn, so no farther apart along
// it than the faster flies in a frame.
bool Loop::alike(const Turn& a, const Turn& b) {
    if (dot(a.heading, b.heading) < cosine(watching::sameHeading)) return false;
    const Vec2 apart = a.at - b.at;
    const float along = dot(apart, b.heading);
    const float across = (apart - b.heading * along).length();
    return across <= watching::sameLine &&
           std::abs(along) <= std::max(a.flight, b.flight) + watching::sameLine;
}

}  // namespace tolvaro
