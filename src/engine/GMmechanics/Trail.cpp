#include "engine/GMmechanics/Trail.h"

#include <algorithm>

namespace tolvaro {
namespace {

// Enough to hold a stand of a quarter second and the way that led to it.
constexpr std::size_t framesRemembered = 120;

// A path that goes round by as many meetings as this, at most, is seen on its second round. One
// meeting may be with a sensor that it crosses.
constexpr std::size_t longestRound = 4;

}  // namespace

void Trail::follow(Vec2 at) {
    places_.push_back(at);
    if (places_.size() > framesRemembered) places_.pop_front();
}

std::size_t Trail::framesStanding() const {
    if (places_.empty()) return 0;
    Vec2 low = places_.back();
    Vec2 high = low;
    std::size_t frames = 0;
    for (auto place = places_.rbegin(); place != places_.rend(); ++place, ++frames) {
        low = {std::min(low.x, place->x), std::min(low.y, place->y)};
        high = {std::max(high.x, place->x), std::max(high.y, place->y)};
        if ((high - low).length() > 2 * standRadius) break;
    }
    return frames;
}

Duration Trail::standing() const {
    return static_cast<int>(framesStanding()) * frameTime;
}

std::vector<Vec2> Trail::cameFrom() const {
    const auto before = places_.rbegin() + static_cast<std::ptrdiff_t>(framesStanding());
    return {before, places_.rend()};
}

void Trail::met(Vec2 at) {
    meetings_.push_back(at);
    if (meetings_.size() > 2 * longestRound) meetings_.pop_front();
}

bool Trail::retracing() const {
    const auto near = [](Vec2 a, Vec2 b) { return (a - b).length() <= standRadius; };
    for (std::size_t round = 2; round <= longestRound && 2 * round <= meetings_.size(); ++round) {
        const auto latest = meetings_.rbegin();
        bool again = true;
        for (std::size_t i = 0; i < round && again; ++i) again = near(latest[i], latest[i + round]);
        if (again) return true;
    }
    return false;
}

}  // namespace tolvaro
