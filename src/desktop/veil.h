// A see-through colour over the whole screen, laid over a picture kept beneath it.
#pragma once

#include <cstdint>

#include "desktop/bitmaps.h"

namespace tolvaro {

// Writes into `canvas`, from the left and top edges up to but not including the right and bottom
// ones, the pixels of `beneath` with the veil over them: the same pixels as filling the veil, a
// premultiplied ARGB pixel, over a copy of them, in one pass instead of two.
void veilOver(const Bitmap& beneath, std::uint32_t veil, const Bitmap& canvas, int left, int top,
              int right, int bottom);

}  // namespace tolvaro
