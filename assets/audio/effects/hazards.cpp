// Lightning, lasers and fire.
#include "effects/effects.h"
#include "effects/layers.h"

namespace synth {
namespace {

// Timed fences switch all through a level, so theirs is a soft, glassy voice.
Stereo softBeam(const Signal& hz, const Signal& brightness, double peak) {
    const auto side = [&](double detune) {
        const Signal tone = fm(hz * detune, hz.seconds(), 2, brightness);
        return swelled(tone * wobble(48, 0.35, hz.seconds()), peak);
    };
    return whoosh(hz * 4, peak, 4) * 0.5 + Stereo(side(1), side(1.004));
}

}  // namespace

// Thunder gathers, and the air charges up.
Stereo lightningStorm() {
    const Signal charge = swelled(hum(glide(55, 165, 1.1), glide(400, 3200, 1.1), 1.1), 0.7);
    return roar(contour({{0, 1600}, {0.4, 600}, {1.9, 160}}), 1.9, 0.2) + thump(55, 0.6) * 0.4 +
           charge * 0.25 + crackle(30, 1.1) * 0.3;
}

// The crack, the arc, and a short roll.
Stereo lightningStrike() {
    const Signal arc = struck(hum(settle(900, 85, 0.12), 4500, 0.25) * wobble(63, 0.8, 0.25));
    return puff(3800, 0.12) + crackle(22, 0.22) * 0.7 + arc * 0.5 +
           after(0.02, blast(58, 1) * 0.75);
}

// A relay closes and the beam snaps up.
Stereo laserOn() {
    const Signal beam = hum(settle(70, 220, 0.25), settle(500, 3400, 0.3), 0.42);
    return tick(2400) * 0.5 + wood(420, 0.04) * 0.5 + swelled(beam, 0.1) + crackle(6, 0.15) * 0.2;
}

Stereo laserOff() {
    const Signal beam = hum(glide(220, 48, 0.42), glide(3400, 220, 0.42), 0.42);
    return tick(1800) * 0.5 + wood(320, 0.04) * 0.5 + swelled(beam, 0.02);
}

// Players time their way through these, so a glass chime marks the very instant: rising for on,
// falling for off.
Stereo laserOnG() {
    const Signal chime = glass(1175, 0.12) + after(0.04, glass(1568, 0.16) * 0.7);
    return chime * 0.8 + tick(3000) * 0.4 +
           softBeam(settle(262, 587, 0.26), glide(0.4, 1.8, 0.2), 0.02) * 0.5 +
           crackle(4, 0.1) * 0.25;
}

Stereo laserOffG() {
    const Signal chime = glass(1175, 0.1) + after(0.04, glass(784, 0.14) * 0.7);
    return chime * 0.8 + tick(2200) * 0.4 +
           softBeam(glide(587, 220, 0.26), glide(1.8, 0.3, 0.2), 0.01) * 0.5;
}

// The beam throws the ball back with a zap.
Stereo laserHit() {
    const Signal zap = struck(hum(settle(1100, 196, 0.07), glide(3200, 900, 0.17), 0.26));
    return zap * wobble(55, 0.4, 0.26) + crackle(5, 0.08) * 0.3;
}

// Cast iron, with a cough of embers.
Stereo furnHit() {
    return steel(233, 0.36) + thump(98, 0.12) * 0.25 + puff(800, 0.16) * 0.45 +
           crackle(4, 0.14) * 0.2;
}

// Iron blown apart.
Stereo furnKill() {
    return blast(55, 1.3) + steel(196, 0.7) * 0.5 + crackle(16, 0.6) * 0.25 +
           after(0.08, shower({steel, 8, 350, 1100, 0.65, 0.16}) * 0.45);
}

// Gas catches at once with a whump, and the flame, now deadly, stands at full length.
Stereo flameBurn() {
    return roar(contour({{0, 2600}, {0.06, 1900}, {0.6, 700}}), 0.6, 0.008) +
           thump(70, 0.25) * 0.5 + puff(1200, 0.06) * 0.5 + after(0.05, crackle(9, 0.4) * 0.2);
}

// The flame gutters out with a sigh.
Stereo flameOff() {
    return roar(glide(1500, 200, 0.3), 0.32, 0.02) + whoosh(glide(3600, 1800, 0.3), 0.05) * 0.2;
}

// The fire flares, the ball sizzles, and its ghost sinks.
Stereo flameDeath() {
    const Signal pitch = glide(520, 85, 0.9) * wobble(13, 0.04, 0.9);
    const Signal wail = hum(pitch, pitch * 4, 0.9) + hum(pitch * 0.707, pitch * 3, 0.9);
    return roar(contour({{0, 900}, {0.08, 3600}, {1, 300}}), 1, 0.05) + thump(65, 0.35) * 0.35 +
           swelled(wail, 0.1) * 0.4 + whoosh(glide(6500, 3500, 0.9), 0.2) * 0.2 +
           crackle(26, 0.8) * 0.3;
}

}  // namespace synth
