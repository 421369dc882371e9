// Doors, safes, turntables, portals and bumpers.
#include "effects/effects.h"
#include "effects/layers.h"

namespace synth {

// Hollow sheet steel.
Stereo doorHit() {
    return steel(311, 0.28) + thump(140, 0.08) * 0.18 + tick(2000) * 0.25;
}

// Solid steel, with something loose inside.
Stereo safeHit() {
    return steel(494, 0.36) + thump(110, 0.12) * 0.25 + tick(3000) * 0.3 +
           after(0.04, shower({coin, 3, 2200, 3200, 0.1, 0.06}) * 0.2);
}

// A ratchet winds through a quarter turn, in half a second.
Stereo rotateDoor() {
    constexpr int teeth = 7;
    constexpr double gap = 0.06;
    Signal turn = swelled(motor(contour({{0, 95}, {0.2, 150}, {0.5, 105}})), 0.2) * 0.4;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        mixInto(turn, steel(640 + 25 * tooth, 0.035) + tick(2100) * 0.5, 0.45, tooth * gap);
    }
    return turn + after(0.44, wood(240, 0.09) * 0.45 + steel(380, 0.1) * 0.3);
}

// Air drives a door along its rail to the stop, in half a second.
Stereo slideDoor() {
    const Signal rail = swelled(motor(glide(120, 175, 0.52)), 0.28);
    return puff(3200, 0.12) * 0.4 +
           whoosh(contour({{0, 600}, {0.3, 1500}, {0.55, 900}}), 0.25) * 0.7 + rail * 0.3 +
           after(0.45, thump(125, 0.1) * 0.3 + steel(290, 0.1) * 0.3);
}

// The ball spirals down into one portal, and after 0.6 seconds wells up out of the other.
Stereo portalMove() {
    const auto swirl = [](double from, double to, double peak) {
        const Signal pitch = glide(from, to, 0.65) * wobble(14, 0.06, 0.65);
        const Signal tone = swelled(fm(pitch, 0.65, 1.5, 1.1), peak);
        return panned(tone * 0.5 + whoosh(pitch * 2.5, peak, 5) * 0.6, sine(5, 0.65) * 0.6);
    };
    const Stereo trip = swirl(1200, 180, 0.1) + after(0.55, swirl(200, 1050, 0.45) * 0.8);
    return trip + echoes(trip, 0.07, 0.35) * 0.4;
}

// The coil kicks and the bell rings.
Stereo pinballDing() {
    const Signal bell =
        ring(1319, {{1, 0.7, 0.42}, {1.004, 0.3, 0.42}, {2.01, 0.3, 0.25}, {2.92, 0.22, 0.14}});
    return bell * 0.7 + thump(165, 0.08) * 0.45 + tick(2600) * 0.4;
}

}  // namespace synth
