/*
 * Measures a way of points once, then moves a due place along it by one frame's flight at each
 * call of `next`.
 */
#include "engine/GMmechanics/Lead.h"

#include <stdexcept>

#include "engine/GMmechanics/watching.h"
#include "runtime/duration.h"

namespace tolvaro {

Lead::Lead(std::vector<Vec2> way, float speed) : way_(std::move(way)), speed_(speed) {
    if (way_.size() < 2) throw std::invalid_argument("a way of one point leads nowhere");
    for (std::size_t i = 1; i < way_.size(); ++i) length_ += (way_[i] - way_[i - 1]).length();
}

Vec2 Lead::pointAt(float along) const {
    for (std::size_t i = 1; i < way_.size(); ++i) {
        const Vec2 stretch = way_[i] - way_[i - 1];
        const float length = stretch.length();
        // With stretches of 5 and 10, 7 along lies 2/10 into the second; a stretch of no length
        // would divide by zero.
        if (along <= length) return way_[i - 1] + stretch * (length == 0 ? 0 : along / length);
        along -= length;
    }
    return way_.back();
}

std::optional<Vec2> Lead::next(Vec2 at) {
    // Checked before `along_` advances, so a ball that strays on the way ends with `arrived` still
    // false.
    if ((at - pointAt(along_)).length() > watching::astray) return std::nullopt;
    along_ += speed_ * seconds(frameTime);
    if (along_ >= length_) return std::nullopt;
    return pointAt(along_);
}

Vec2 Lead::leavingVelocity() const {
    const Vec2 last = way_.back() - way_[way_.size() - 2];
    const float length = last.length();
    return length == 0 ? Vec2{} : last * (speed_ / length);
}

}  // namespace tolvaro
