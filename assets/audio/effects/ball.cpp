// The ball and what it bounces off. These are heard all the time, so they are short and round.
#include "effects/effects.h"
#include "effects/layers.h"

namespace synth {

// A spring lets go.
Stereo ballLaunch() {
    const Signal flight = struck(fm(settle(240, 880, 0.3), 0.26, 2, settle(1.6, 0.2, 0.2)), 0.004);
    return thump(130, 0.1) * 0.7 + tick(1800) * 0.3 + flight * 0.6 +
           whoosh(glide(700, 4200, 0.3), 0.06) * 0.45;
}

// Firm rubber, springing back: the player's own contact, so it is brighter and livelier than
// any knock of the ball against the field.
Stereo paddleHit() {
    const Signal spring = struck(fm(settle(1250, 784, 0.03), 0.16, 1, settle(2.2, 0.4, 0.1)));
    const Signal snap = struck(sine(settle(2400, 1568, 0.012), 0.05));
    return spring + snap * 0.3 + thump(165, 0.07) * 0.35 + tick(3400) * 0.35;
}

// The magnet pulls the ball in and clamps it.
Stereo ballCatch() {
    const Signal pull = swelled(hum(glide(330, 165, 0.1), glide(2400, 700, 0.1), 0.1), 0.04);
    const Signal grip = struck(hum(131, 600, 0.3) * wobble(26, 0.5, 0.3));
    return pull * 0.6 + after(0.06, steel(520, 0.14) * 0.7 + thump(150, 0.1) * 0.35 + grip * 0.5);
}

// A dull knock, lower and darker than the paddle.
Stereo wallHit() {
    return lowPass(wood(262, 0.12) + thump(131, 0.07) * 0.35, 1300) + tick(900) * 0.2;
}

// The ball bursts, and its power drains away in a sour fall.
Stereo ballDeath() {
    const Signal pitch = glide(440, 70, 0.95) * wobble(11, 0.035, 0.95);
    const Stereo sour = unison(pitch, 3, 25) + unison(pitch * 0.707, 3, 25);
    const Stereo drain =
        lowPass(sour, glide(3200, 250, 0.95), 2) * envelope({0.01, 1, 0.5, 0.5}, 0.45);
    return blast(62, 0.55) * 0.8 + drain * 0.5 + shower({glass, 7, 900, 2600, 0.3, 0.12}) * 0.25;
}

// A tap on thick glass.
Stereo blkHit() {
    return glass(880, 0.17) * 0.8 + wood(587, 0.11) * 0.6 + thump(220, 0.05) * 0.2 +
           tick(2800) * 0.35;
}

// The glass gives, and its chips fall.
Stereo blkDeath() {
    return thump(165, 0.11) * 0.35 + puff(glide(2800, 900, 0.2), 0.2) * 0.7 +
           glass(1047, 0.14) * 0.5 + shower({glass, 11, 1500, 4200, 0.22, 0.11}) * 0.5;
}

// A block burnt straight through, with no knock.
Stereo invincBlk() {
    const Signal sear = struck(fm(settle(1500, 520, 0.16), 0.17, 1.5, settle(2, 0.3, 0.15)));
    return sear * 0.55 + puff(glide(4200, 1200, 0.2), 0.2) * 0.7 +
           shower({glass, 5, 2200, 4400, 0.12, 0.08}) * 0.25;
}

// A surge of power that rises and falls, since it marks both the start and the end.
Stereo invincBall() {
    const Stereo fifths = jingle(sawLead, "C3 G3 C4 G4 D5", 0, 0.7);
    const Stereo surge = lowPass(fifths, contour({{0, 500}, {0.25, 5000}, {0.9, 400}}), 3.5);
    return surge * wobble(16, 0.35, 0.9) * 0.6 + thump(65, 0.35) * 0.6 +
           after(0.12, jingle(glassBell, "G6 C7 D7 G6", 0.06, 0.15) * 0.35);
}

}  // namespace synth
