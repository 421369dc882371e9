// Buttons, and the opening and close of a level.
#include "effects/effects.h"
#include "effects/layers.h"

namespace synth {
namespace {

// The menus' own key: short, dry and high, with none of the glass that the blocks are made of.
Signal key(double hz) {
    const Signal tone = struck(sine(settle(hz * 1.25, hz, 0.003), 0.05), 0.0005) +
                        struck(sine(hz * 2, 0.025), 0.0005) * 0.25;
    return tone + tick(hz * 2) * 0.5 + wood(hz / 3, 0.03) * 0.3;
}

}  // namespace

// Select.
Stereo btnClick1() {
    return key(1568);
}

// Back, or done: the same key, stepping down.
Stereo btnClick2() {
    return key(1568) * 0.8 + after(0.055, key(1047));
}

// Accepted.
Stereo btnClick3() {
    return tick(3000) * 0.3 + wood(523, 0.07) * 0.6 + jingle(glassBell, "G5 C6 E6", 0.055, 0);
}

// Paid: coins into the slot.
Stereo btnClick4() {
    return tick(2600) * 0.5 + wood(440, 0.06) * 0.7 + coin(2093, 0.1) * 0.6 +
           after(0.045, coin(2637, 0.2) * 0.7);
}

// The bolts are drawn, and the side panels roll apart for two and a half seconds.
Stereo lvlReveal() {
    const Signal bolt = steel(210, 0.35) * 0.5 + thump(80, 0.25) * 0.7 + tick(2000) * 0.4;
    const Signal speed = contour({{0, 45}, {0.8, 78}, {1.7, 82}, {2.5, 50}});
    const Signal running = contour({{0, 0}, {0.4, 0.3}, {1.8, 0.25}, {2.5, 0}});
    const Stereo panels = Stereo(motor(speed), motor(speed * 1.04)) * running;
    const Stereo dawn = jingle(warmPad, "C4 G4 D5 G5", 0.25, 1.0) * 0.3;
    return panned(bolt, -0.5) + after(0.11, panned(bolt, 0.5)) + panels +
           whoosh(glide(350, 2400, 2.4), 1.3) * 0.3 + after(0.5, dawn) +
           after(2.35, bolt * 0.35 + jingle(glassBell, "G5 C6", 0.06, 0.4) * 0.25);
}

// A fanfare that climbs through A flat and B flat to C.
Stereo lvlClear() {
    const Stereo first = jingle(brass, "Ab3 Eb4 Ab4 C5", 0, 0.2) + thump(104, 0.25) * 0.7;
    const Stereo second = jingle(brass, "Bb3 F4 Bb4 D5", 0, 0.12);
    const Stereo last = jingle(brass, "C3 G4 C5 E5 G5", 0, 0.95) + thump(65, 0.6) +
                        crashCymbal({}) * 0.5 +
                        jingle(glassBell, "C6 E6 G6 C7 E7 G7", 0.07, 0.7) * 0.9;
    return first + after(0.24, second) + after(0.38, second) + after(0.54, last * damper(1.2, 1));
}

}  // namespace synth
