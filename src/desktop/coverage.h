// A shape of one colour, drawn at any alpha from how much of each pixel it covers.
#pragma once

#include <cstdint>

#include "desktop/bitmaps.h"
#include "runtime/geometry.h"

namespace tolvaro {

// A colour at that alpha as Cairo fills it: a premultiplied ARGB pixel.
std::uint32_t premultiplied(Color color, float alpha);

// Writes into `stamp`, a picture with alpha of the same size as `coverage`, the pixels that Cairo
// gives when it fills a shape that covers that much of each pixel with that premultiplied colour
// into clear pixels: each channel is the colour's times the coverage over 255, rounded as Cairo
// rounds there.
void colourCoverage(const Bitmap& coverage, std::uint32_t colour, const Bitmap& stamp);

}  // namespace tolvaro
