// Which pixels of the canvas a drawing can touch, and the few regions in which to paint a frame
// again. Pure geometry: nothing here draws.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/drawing.h"

namespace tolvaro {

// Whole pixels of the canvas, from the left and top edges up to but not including the right and
// bottom ones.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{width()} * height(); }
    bool meets(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// What the two have in common, and the least box around both.
PixelBox within(const PixelBox& a, const PixelBox& b);
PixelBox around(const PixelBox& a, const PixelBox& b);
PixelBox shifted(const PixelBox& box, Vec2 by);

// Every pixel that the place's points from `least` to `most` touch, with a margin for the filter
// and anti-aliasing. Nothing when they are not numbers or lie wholly far beyond any canvas, and
// everything when they reach far beyond it.
PixelBox boxAround(const Transform& place, Vec2 least, Vec2 most, int margin = 2);

bool finite(const Transform& t);

// To the nearest whole pixel.
Vec2 rounded(Vec2 point);

// Where a stamp of that size lands, its top-left corner first: centred on the place and turned
// with it. Upright or sideways, it lands on whole pixels, and stays sharp.
Transform stampPlace(Size stamp, const Transform& place);

// Neither turned nor flipped: then a stamp lands as it is.
bool upright(const Transform& onCanvas);

// A turned stamp's place, as whole pixels and what is left within one.
std::pair<Vec2, Transform> splitPlace(const Transform& onCanvas);

// The place within a pixel of a turned stamp, which its turned copy is made for.
using TurnKey = std::array<float, 6>;
TurnKey turnKey(const Transform& fraction);

// Every pixel that a turned copy of a stamp at that place within a pixel covers: its bilinear
// filter reaches less than a pixel beyond the stamp's edges.
PixelBox turnedBox(const Transform& fraction, Size stamp);

// Every pixel that a stamp of that size at that place can touch.
PixelBox printedBox(Size stamp, const Transform& place);

// A rectangle with square corners that neither turns nor is outlined: it is filled on the canvas
// itself, whose edges do not depend on the clip then.
bool plain(const Transform& place, const ShapeLook& shape);

// A shape is drawn into pixels of its own, which then land on whole pixels of the canvas: these
// are that whole pixel, and the pixels' box from it. Nothing for a shape that shows nothing.
std::pair<Vec2, PixelBox> shapeSpan(const DrawItem& item, const Transform& place,
                                    const ShapeLook& shape);

// For each item of `is`, the one of `was` that stands unchanged in both frames, in the same
// order, or -1. Any such pairing gives a true picture; a fuller one leaves less to paint.
std::vector<int> pairedItems(const DrawList& was, const DrawList& is);

// A few rectangles that cover the boxes, for Cairo clips to a few cheaply: near ones become one as
// long as that paints little more.
std::vector<PixelBox> regionsAround(const std::vector<PixelBox>& boxes);

}  // namespace tolvaro
