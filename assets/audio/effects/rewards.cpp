// Things to catch, take and open.
#include "effects/effects.h"
#include "effects/layers.h"

namespace synth {

// Keys jangle, and a secret unfolds.
Stereo keyGrab() {
    return shower({coin, 6, 2400, 4300, 0.12, 0.1}) * 0.6 + tick(3000) * 0.3 +
           after(0.05, jingle(musicBox, "D5 A5 E6 G6", 0.075, 0) * damper(0.45, 0.6));
}

// The warmest of the rewards: a run up to a glowing chord.
Stereo xLifeGrab() {
    const Stereo glow = jingle(strings, "C5 E5 G5 C6", 0, 0.3) * 0.55 +
                        jingle(glassBell, "C6 G6 E7", 0.03, 0.6) * 0.7;
    return jingle(synthPluck, "G4 C5 D5 E5 G5", 0.05, 0.08) * 1.4 + after(0.25, glow);
}

// The till rings and spills over.
Stereo bankGrab() {
    const Signal drawer = wood(300, 0.09) + puff(2200, 0.07) * 0.6;
    return drawer * 0.7 + after(0.06, jingle(glassBell, "G6 C7", 0, 0.45) * 0.6) +
           after(0.1, shower({coin, 24, 1900, 4200, 0.7, 0.14}) * 0.55);
}

// The latch, the lid, and a quarter of a second later the treasure.
Stereo chestGrab() {
    const Signal latch = steel(620, 0.08) * 0.5 + wood(190, 0.16) + tick(2200) * 0.4;
    const Signal creak = swelled(bandPass(saw(glide(55, 130, 0.22), 0.22), 950, 6), 0.12);
    const Stereo gleam = jingle(glassBell, "C6 E6 G6 B6 D7", 0.05, 0.5) * 0.7 +
                         jingle(choir, "C5 E5 G5", 0, 0.4) * 0.9 +
                         shower({coin, 12, 2400, 4600, 0.55, 0.12}) * 0.3;
    return latch * 0.8 + creak + jingle(harp, "C4 G4 C5 E5 G5", 0.05, 0.1) * 0.6 +
           after(0.25, gleam);
}

// One coin dropped on another.
Stereo coinGrab() {
    return coin(1568, 0.07) * 0.7 + tick(4000) * 0.15 + after(0.035, coin(2093, 0.2));
}

Stereo gemCatch() {
    return jingle(glassBell, "E6 A6 C7 E7", 0.035, 0.05) + glass(880, 0.16) * 0.5;
}

// A glint. A rain of gems plays many of these in the very same instant, which the mixer's limiter
// holds in check.
Stereo gemSpawn() {
    return jingle(glassBell, "D7 G6 A6 D6", 0.045, 0) * wobble(28, 0.3, 0.5) +
           whoosh(glide(6000, 3000, 0.3), 0.08, 3) * 0.2;
}

// The tumblers drop, the bolt is thrown, and the door breathes out.
Stereo safeOpen() {
    const Signal tumbler = steel(900, 0.04) * 0.5 + tick(2500) * 0.4;
    const Stereo door = thump(85, 0.3) * 0.45 + steel(175, 0.6) * 0.8 +
                        whoosh(glide(4500, 1500, 0.45), 0.04) * 0.35;
    return tumbler + after(0.055, tumbler) + after(0.11, tumbler) + after(0.18, door) +
           after(0.3, jingle(glassBell, "G5 C6 E6 G6", 0.06, 0.5) * 0.7);
}

// Two bubbles.
Stereo pillSpawn() {
    const auto bubble = [](double hz) {
        return struck(fm(glide(hz, hz * 2.2, 0.07), 0.13, 1, 0.5), 0.004);
    };
    return panned(bubble(300), -0.2) + after(0.07, panned(bubble(450) * 0.7, 0.2)) +
           tick(1500) * 0.2;
}

// The capsule pops and its charge runs up into the paddle.
Stereo pillGrab() {
    return thump(196, 0.08) * 0.5 + jingle(synthPluck, "C5 G5 A5 D6 G6", 0.04, 0.07) * 1.5 +
           whoosh(glide(900, 5000, 0.3), 0.15, 3) * 0.3;
}

}  // namespace synth
