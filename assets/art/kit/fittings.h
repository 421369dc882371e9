// Small hardware and touches of light that many pictures share.
#pragma once

#include "kit/canvas.h"

namespace art {

void rivet(Canvas& canvas, Point at, double radius, Colour metal);
// A rivet at each corner of a rectangle about the origin.
void cornerRivets(Canvas& canvas, Size spread, double radius, Colour metal);
// `count` rivets on a circle about the origin.
void rivetRing(Canvas& canvas, int count, double spread, double radius, Colour metal);
void nut(Canvas& canvas, Point at, double radius, Colour metal);
// A dark hollow cut into a plate.
void well(Canvas& canvas, const Shape& shape, Colour floor);
void warningStripes(Canvas& canvas, const Shape& window, Colour colour, double pitch);
void gauge(Canvas& canvas, Point at, double radius, Colour face, double needleAngle);
// A spoked gear wheel about the origin.
void gearWheel(Canvas& canvas, double radius, Colour metal);

// A lit bulb in its bezel.
void lamp(Canvas& canvas, Point at, double radius, Colour colour);
// A shape that shines, nearly white in a halo of its colour.
void neon(Canvas& canvas, const Shape& shape, Colour colour, double reach);
// A round pool of light that has died away at `radius`.
void halo(Canvas& canvas, Point at, double radius, Colour colour);
void sparkle(Canvas& canvas, Point at, double radius);
// The reflection of a skylight in the upper part of a glass face of this size.
void glaze(Canvas& canvas, Size face, double cornerRadius, double strength);
// A sign or a word with a dark edge, so that it reads on any ground.
void emblem(Canvas& canvas, const Shape& sign, const Material& material, double bevel);

}  // namespace art
