#pragma once

#include "kit/shape.h"

namespace art {

constexpr int patternCount = 10;

// The ornament of a breakable block, 0 to patternCount - 1. It may overrun the face.
Shape blockPattern(int index, Size face);

}  // namespace art
