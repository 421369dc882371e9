// How the ball's velocity is kept playable. All in units a second.
#pragma once

#include "runtime/Random.h"
#include "runtime/geometry.h"

namespace tolvaro {

inline constexpr Vec2 launchVelocity{0, -400};

// Slower than this, the ball counts as not moving along an axis.
inline constexpr float stallSpeed = 30;

// Faster than bumpers and belts can make it.
inline constexpr float runawaySpeed = 1500;

// Off the paddle: a little faster upward, and sideways by how far from its centre it was hit.
Vec2 rebound(Vec2 incoming, float offCentre);

// One step towards the band of speeds that play well.
Vec2 regulated(Vec2 velocity);

// Counts contacts that leave the ball flying along an axis, and from the third nudges it off.
Vec2 unstalled(Vec2 velocity, int& stallCount, Random& random);

}  // namespace tolvaro
