// The plant that the hall and the side panels are built from.
#pragma once

#include <functional>

#include "kit/canvas.h"

namespace art {

// Visits the cells of a grid that covers `area` and a little more, with the origin at each in turn.
// Every other row is set off by `stagger`. `luck`, from -1 to 1, differs from cell to cell and
// repeats with the area, so that a picture made this way tiles without a seam.
void forEachCell(Canvas& canvas, Size area, Size step, double stagger,
                 const std::function<void(double luck)>& paint);

// An upright pipe with a flange every `flangePitch` units.
void pipe(Canvas& canvas, double x, Size size, double flangePitch, Colour metal);
void handWheel(Canvas& canvas, Point at, double radius, Colour colour);
void chain(Canvas& canvas, double x, double top, double bottom, Colour metal);
void cagedLamp(Canvas& canvas, Point at, Colour light);

// A fine unevenness over the whole picture, which also keeps dark gradients from banding.
void dust(Canvas& canvas, Size area);

}  // namespace art
