#include "engine/GMmechanics/Stand.h"

#include <algorithm>

namespace tolvaro {

void Stand::clear() {
    places_.clear();
    before_.reset();
}

void Stand::follow(Vec2 at, float radius) {
    places_.push_back(at);
    while (!fits(radius)) {
        before_ = places_.front();
        places_.pop_front();
    }
}

bool Stand::fits(float radius) const {
    const auto [left, right] = std::ranges::minmax(places_, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(places_, {}, &Vec2::y);
    const float width = across_ * radius;
    return right.x - left.x <= width && bottom.y - top.y <= width;
}

Duration Stand::standing() const {
    // The first place is where it came to stand, so the stand is a frame shorter.
    return static_cast<int>(std::max<std::size_t>(places_.size(), 1) - 1) * frameTime;
}

}  // namespace tolvaro
