/*
 * Works out new velocities from old ones; only `unstalled` carries anything over, a count that its
 * caller keeps from one contact to the next.
 */
#include "engine/GMmechanics/ballRules.h"

#include <algorithm>

namespace tolvaro {

Vec2 rebound(Vec2 incoming, float offCentre) {
    return {5 * offCentre, -std::clamp(incoming.y + 60, 300.0F, 500.0F)};
}

Vec2 regulated(Vec2 velocity) {
    // A ball at 400 goes to 440, then 484, and stays there; one nearly at rest gets a fixed
    // diagonal instead.
    const float speed = velocity.length();
    if (speed < stallSpeed) return {40, 40};
    if (speed < 150) return velocity * 1.5F;
    if (speed < 450) return velocity * 1.1F;
    if (speed > 1200) return velocity * 0.75F;
    if (speed > 900) return velocity * 0.9F;
    return velocity;
}

Vec2 unstalled(Vec2 velocity, int& stallCount, Random& random) {
    float& component = std::abs(velocity.x) <= stallSpeed ? velocity.x : velocity.y;
    stallCount = std::abs(component) <= stallSpeed ? stallCount + 1 : 0;
    if (stallCount >= 3) component = static_cast<float>(100 * random.between(-1, 1));
    return velocity;
}

}  // namespace tolvaro
