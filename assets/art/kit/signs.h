// The emblems that recur through the game. Each fits a circle of about `radius` at the origin.
#pragma once

#include "kit/shape.h"

namespace art {

Shape heartSign(double radius);
Shape starSign(double radius);
Shape boltSign(double radius);
Shape skullSign(double radius);
Shape tickSign(double radius);
Shape gemSign(double radius);
Shape keyholeSign(double radius);

// These point along +x.
Shape arrowSign(double radius);
Shape chevronSign(double radius, double width);
Shape keySign(double radius);

Shape cog(double radius, int teeth);

}  // namespace art
