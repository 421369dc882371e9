// Between layout units and the metres that Box2D is tuned for.
#pragma once

#include <box2d/box2d.h>

#include "runtime/geometry.h"

namespace tolvaro {

inline constexpr float unitsPerMetre = 20;

inline b2Vec2 toMetres(Vec2 units) {
    return {units.x / unitsPerMetre, units.y / unitsPerMetre};
}

inline Vec2 toUnits(b2Vec2 metres) {
    return {metres.x * unitsPerMetre, metres.y * unitsPerMetre};
}

}  // namespace tolvaro
