// The framed card that carries every message, and the lettering on it.
#pragma once

#include <string>

#include "kit/canvas.h"
#include "kit/palette.h"

namespace art {

// Dark glass in a metal frame; it fills a picture of this size but for room for its shadow.
void paintCard(Canvas& canvas, Size size, Colour tint = palette::azure);
// Raised metal capitals, made smaller if they would be wider than `room`.
void paintHeading(Canvas& canvas, const std::string& text, Point at, double size, double room);
void paintWords(Canvas& canvas, const std::string& text, Point at, double size,
                Colour colour = palette::silver.toned(0.6));
// Rays of light that fade out at `radius`.
void paintRays(Canvas& canvas, Point at, double radius, Colour colour);

}  // namespace art
