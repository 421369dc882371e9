/*
 * Makes each drum from two sources: sines that fall in pitch for the body, and bands of noise for
 * sticks, wires and metal. The helpers skin, rattle and bronze supply these, and each instrument
 * balances, drives and places them. Pitch is never read from the key; force moves brightness,
 * tuning or length instead, and only the hi-hat and the riser heed how long the key is held. Fixed
 * seeds tell the noises apart.
 */
#include "dsp/kit.h"
#include "instruments/instruments.h"

namespace synth {
namespace {

// A drum head, which is tighter, and so higher, at the moment it is hit.
Signal skin(double hz, double seconds) {
    // All three modes follow this one falling pitch, so their ratios hold while the head relaxes.
    const Signal pitch = settle(hz * 1.5, hz, 0.08);
    return struck(sine(pitch, seconds)) + struck(sine(pitch * 1.59, seconds / 2)) * 0.4 +
           struck(sine(pitch * 2.14, seconds / 3)) * 0.2;
}

// Normalising comes after the filters, so a narrow band is as loud as a wide one and callers can
// set levels without regard to width.
Signal rattle(double low, double high, double seconds, std::uint64_t seed) {
    return normalised(lowPass(highPass(noise(seconds, seed), low), high));
}

// A cymbal's crowd of unrelated modes, blurred by a little noise.
Signal bronze(double low, double seconds, std::uint64_t seed) {
    constexpr int modes = 70;
    constexpr double high = 14000;
    Dice dice(seed);
    Signal sum;
    for (int mode = 0; mode < modes; ++mode) {
        // Gains of either sign keep the seventy sines from all pushing the same way.
        mixInto(sum, sine(dice.between(low, high), seconds), dice.between(-0.06, 0.06));
    }
    return lowPass(sum, high) + rattle(low, high, seconds, seed) * 0.8;
}

}  // namespace

Stereo kickDrum(Key key) {
    const Signal boom = struck(sine(settle(210, 52, 0.09), 0.36));
    // Force scales only the click of the beater; the boom stays the same, since level is the
    // player's business.
    return saturated(boom, 2) + struck(rattle(1500, 6000, 0.018, 1)) * (0.35 * key.force);
}

Stereo softKick(Key key) {
    const Signal boom = struck(sine(settle(140, 55, 0.08), 0.34), 0.002);
    return saturated(boom, 1.4) + struck(rattle(500, 2200, 0.02, 1)) * (0.2 * key.force);
}

Stereo snareDrum(Key key) {
    const auto side = [&](std::uint64_t seed) {
        // Seed 2 is common to both sides and holds the snare in the centre, while the quieter
        // rattle differs and widens it.
        const Signal wires = struck(rattle(900, 5000 + 4000 * key.force, 0.3, 2) +
                                    rattle(2000, 9000, 0.3, seed) * 0.5);
        return saturated(skin(185, 0.17) * 0.6 + wires, 1.5);
    };
    return {side(3), side(4)};
}

Stereo brushedSnare(Key key) {
    return skin(200, 0.11) * 0.3 + struck(rattle(1100, 4000 + 3000 * key.force, 0.26, 5), 0.005);
}

Stereo handClap(Key) {
    const auto hands = [](std::uint64_t seed) {
        const Signal slap = struck(rattle(800, 3000, 0.025, seed));
        // Three bursts, at 0, 9 and 20 milliseconds, pass for several hands; only the last has a
        // long tail.
        return slap + after(0.009, slap) + after(0.02, struck(rattle(900, 3800, 0.22, seed)));
    };
    return panned(hands(6), -0.6) + panned(hands(7), 0.6);
}

Stereo rimClick(Key key) {
    // A soft click is also a lower one, so alternating them goes tick, tock.
    return ring(300 + 220 * key.force, {{1, 0.7, 0.07}, {2.3, 0.6, 0.05}, {3.6, 0.8, 0.04}}) +
           struck(rattle(2000, 7000, 0.015, 8)) * 0.6;
}

Stereo hiHat(Key key) {
    constexpr double longestClosed = 0.2;
    // Up to 0.2 seconds the hat is closed and lasts 0.05 to 0.09 by force alone. Beyond that it is
    // open: a hold of 0.5 rings for 0.9.
    const double time = key.held > longestClosed ? key.held * 1.8 : 0.05 + 0.04 * key.force;
    return struck(bronze(6200, time, 9));
}

Stereo shaker(Key key) {
    return struck(rattle(4500, 8000 + 3000 * key.force, 0.1, 10), 0.014);
}

Stereo crashCymbal(Key) {
    const auto side = [](std::uint64_t seed) {
        return struck(lowPass(bronze(2400, 2.8, seed), glide(14000, 5000, 2.8)), 0.003);
    };
    return {side(11), side(12)};
}

Stereo tomToms(Key key) {
    const Signal drum =
        skin(250 - 160 * key.force, 0.5) + struck(rattle(400, 3500, 0.05, 13)) * 0.5;
    // Pitch and place move together: force 0.5 gives 170 Hz at 0.45, and force 1 gives 90 Hz at
    // -0.4.
    return panned(saturated(drum * 0.7, 1.5), 1.3 - 1.7 * key.force);
}

Stereo congas(Key key) {
    return skin(390 - 170 * key.force, 0.2) + struck(rattle(900, 4000, 0.02, 14)) * 0.4;
}

Stereo riser(Key key) {
    const Stereo air(noise(key.held, 15), noise(key.held, 16));
    // The hold must be longer than 0.03 seconds, or the contour's times would run backwards.
    return bandPass(air, glide(500, 7000, key.held), 1.6) *
           contour({{0, 0}, {key.held - 0.03, 1}, {key.held, 0}});
}

}  // namespace synth
