/*
 * Places a fence's ends, angle and beam length, taking half a plate off the beam at each end.
 */
#include "engine/GMassets/FenceLine.h"

#include <utility>

namespace tolvaro {

FenceLine::FenceLine(Cell first, Cell second) : end1(first.point()), end2(second.point()) {
    const Vec2 span = end2 - end1;
    const float slope = span.x == 0 ? 90 : 57.3F * std::atan(std::abs(span.y / span.x));
    length = std::floor(span.length()) - oneCell.width;

    if ((span.x < 0) == (span.y < 0)) {
        angle = span.x < 0 ? slope + 180 : slope;
    } else {
        // A span of (3, -3) is reversed to (-3, 3), at 180 - 45 = 135 degrees.
        if (span.y < 0) std::swap(end1, end2);
        angle = 180 - slope;
    }
}

}  // namespace tolvaro
