/*
 * The parts of a message card are separate calls on one canvas, so a caller paints the card first
 * and then the heading, words or rays over it. Positions are measured from the middle of the card.
 */
#include "screens/card.h"

#include "kit/fittings.h"
#include "kit/lettering.h"

namespace art {

using namespace palette;

void paintCard(Canvas& canvas, Size size, Colour tint) {
    constexpr double cornerRadius = 24;
    const Size face = size.inset(12);
    const Shape frame = box(face, cornerRadius).outline(9);
    canvas.glow(box(size.inset(7), cornerRadius), black.faded(0.8), 6);
    canvas.fill(box(face, cornerRadius),
                Paint::radial({-face.w / 6, -face.h / 2}, std::max(face.w, face.h) * 1.1,
                              {mix(tint, night, 0.68), mix(tint, night, 0.86), night}));
    canvas.fill(box(face.inset(9), cornerRadius - 8).outline(1), tint.faded(0.45));
    canvas.raised(frame, polished(brass), 4);
    for (const Point corner : {Point{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        nut(canvas, {corner.x * (face.w / 2 - 7), corner.y * (face.h / 2 - 7)}, 8.5, steel);
    }
}

void paintHeading(Canvas& canvas, const std::string& text, Point at, double size, double room) {
    const Shape words = lettering(text, size);
    // Doubling the right-hand bound gives the width of lettering centred on 0. Words 760 wide in a
    // room of 380 get 0.5, while narrower ones stay at 1 and are not enlarged.
    const double fit = std::min(1.0, room / (2 * words.bounds().high.x));
    Material letters = enamel(gold.toned(0.15));
    letters.sheen = 0.45;
    emblem(canvas, words.scaled(fit).moved(at), letters, size * fit / 18);
}

void paintWords(Canvas& canvas, const std::string& text, Point at, double size, Colour colour) {
    const Shape words = paragraph(text, size).moved(at);
    canvas.glow(words.moved({0.6, 1.2}), black, 1.5);
    canvas.fill(words, colour);
}

void paintRays(Canvas& canvas, Point at, double radius, Colour colour) {
    // Wedges of 10 degrees, repeated 18 times round the circle, leave gaps of 10 degrees between
    // them.
    const Shape rays = polygon({{0, 0}, polar(radius, -5), polar(radius, 5)}).around(18);
    canvas.fill(
        rays.moved(at),
        Paint::radial(at, radius, {colour.faded(0.55), colour.faded(0.18), colour.faded(0)}));
    halo(canvas, at, radius * 0.7, colour.faded(0.45));
}

}  // namespace art
