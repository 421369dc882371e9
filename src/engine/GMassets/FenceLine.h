#pragma once

#include "engine/grid.h"

namespace tolvaro {

// Where the parts of a laser fence between two different cells lie.
struct FenceLine {
    FenceLine(Cell first, Cell second);

    Vec2 end1;
    Vec2 end2;
    float angle;   // from end1 to end2
    float length;  // of the beam, which stops at the edges of the two plates

    Vec2 centre() const { return (end1 + end2) * 0.5F; }
};

}  // namespace tolvaro
