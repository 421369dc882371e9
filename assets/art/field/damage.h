#pragma once

#include "kit/canvas.h"

namespace art {

// The marks that blows leave on a face. The same seed gives the same blows, so every further
// blow adds to the marks that were there.
struct Damage {
    Damage(Size face, int blows, int seed);

    Shape cracks;
    Shape chips;  // bitten out of the rim
    Shape pits;   // knocked out of the face
};

// Dark splits whose lower lips catch the light.
void paintCracks(Canvas& canvas, const Shape& cracks, Colour stuff);

}  // namespace art
