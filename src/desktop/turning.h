// Turning a picture that is already at the size it is shown in.
#pragma once

#include "desktop/bitmaps.h"
#include "runtime/geometry.h"

namespace tolvaro {

// The source's pixels, placed by `place` (from the source's pixels to the copy's), in a copy of
// that size: filtered bilinearly, and clear beyond the source's edges. A place that turns by a
// right angle and moves by whole pixels copies every pixel as it is.
Bitmap turnedCopy(const Bitmap& source, const Transform& place, int width, int height);

}  // namespace tolvaro
