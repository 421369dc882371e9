// Valuables that turn up in many pictures, painted about the origin.
#pragma once

#include "kit/canvas.h"

namespace art {

enum class Gem { ruby, emerald, diamond, amber, pearl, sapphire };

void paintGem(Canvas& canvas, Gem gem, const Placement& placement);  // of radius 10
void paintCoin(Canvas& canvas, Point at, double radius);
void paintTicket(Canvas& canvas, const Placement& placement);

constexpr Size ticketSize{100, 56};
Shape ticketShape();

}  // namespace art
