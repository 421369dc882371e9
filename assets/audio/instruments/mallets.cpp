/*
 * Makes struck and plucked notes, either as a ring of a few partials or as a string summed
 * harmonic by harmonic. Most take their length from ringTime, so pitch decides how long they
 * sound, and a damper then cuts those that obey the key's release. Marimba, music box and
 * pizzicato ignore the hold and ring out. Force brightens the upper partials and leaves the
 * fundamental alone.
 */
#include <cmath>

#include "dsp/kit.h"
#include "instruments/instruments.h"

namespace synth {
namespace {

// Low notes ring longer than high ones; `seconds` is for the A above middle C.
double ringTime(double hz, double seconds) {
    // Two octaves down doubles the time and two up halves it: 110 Hz rings for twice `seconds`,
    // 1760 Hz for half. The pitch must be above zero.
    return seconds * std::sqrt(440 / hz);
}

// The knock of the mallet or finger itself.
Signal contact(double hz) {
    return normalised(struck(bandPass(noise(0.02), hz, 1.2)));
}

// A string plucked at `place` along its length. The higher a harmonic, the sooner it dies.
Signal pluckedString(double hz, double seconds, double place, double brightest) {
    Signal out;
    // The first harmonic is let through even above `brightest`, so a very high note is never
    // empty. At 1000 Hz with a limit of 3000, harmonics 1 and 2 sound.
    for (int n = 1; n == 1 || n * hz < brightest; ++n) {
        // A harmonic with a node at `place` vanishes: plucked at 0.25, the fourth would be silent.
        const double gain = std::sin(std::numbers::pi * n * place) / std::pow(n, 1.4);
        mixInto(out, struck(sine(n * hz, seconds / std::pow(n, 0.7)), 0.002), gain);
    }
    return normalised(out);
}

}  // namespace

Stereo marimba(Key key) {
    const double time = ringTime(key.hz, 0.8);
    return ring(key.hz, {{1, 1, time}, {4, 0.45 * key.force, time / 4}, {9.9, 0.12, time / 12}}) +
           contact(1800) * 0.12;
}

Stereo vibraphone(Key key) {
    const double time = ringTime(key.hz, 4);
    const Signal bar =
        ring(key.hz, {{1, 1, time}, {4, 0.35 * key.force, time / 4}, {10, 0.07, time / 14}});
    const Signal note = (bar + contact(2500) * 0.05) * damper(key.held, 0.5);
    return panned(note * wobble(4.6, 0.22, time), sine(2.3, time) * 0.3);
}

Stereo musicBox(Key key) {
    const double time = ringTime(key.hz, 2.2);
    const auto tine = [&](double hz) {
        return ring(hz, {{1, 1, time}, {2, 0.2, time / 2}, {6.27, 0.25 * key.force, time / 7}});
    };
    // The offset is in hertz, not a ratio, so the sides drift at the same 0.8 Hz on low notes and
    // high.
    return Stereo(tine(key.hz - 0.4), tine(key.hz + 0.4)) + contact(4500) * 0.1;
}

Stereo glassBell(Key key) {
    // The fixed part lets a bell with no hold at all, as some jingles ask for, still ring for 0.35
    // seconds.
    const double time = 0.35 + key.held;
    const auto side = [&](double hz) {
        return ring(hz, {{1, 1, time},
                         {2, 0.3, time * 0.7},
                         {3.01, 0.22 * key.force, time * 0.45},
                         {5.43, 0.12 * key.force, time * 0.2}});
    };
    return {side(key.hz - 0.8), side(key.hz + 0.8)};
}

Stereo electricPiano(Key key) {
    const double time = ringTime(key.hz, 5);
    // The modulation starts deep and settles to 0.5, so a hard blow barks first and then mellows.
    const Signal body = struck(fm(key.hz, time, 1, settle(2.4 * key.force, 0.5, 1.6)), 0.003);
    const Signal tine = ring(key.hz, {{7, 0.1 * key.force, 0.3}, {14, 0.04 * key.force, 0.1}});
    return panned((body + tine) * damper(key.held, 0.18), sine(3.1, time) * 0.45);
}

Stereo harp(Key key) {
    const Signal note = pluckedString(key.hz, ringTime(key.hz, 2), 0.21, 3000 + 5000 * key.force);
    // Low strings go to one side and high ones to the other: 400 Hz is central, and from 200 down
    // or 800 up the place stays at its limit.
    return panned(note * damper(key.held, 0.9), std::clamp(std::log2(key.hz / 400) / 2, -0.5, 0.5));
}

Stereo pizzicato(Key key) {
    const auto player = [&](double hz) {
        return pluckedString(hz, ringTime(hz, 0.4), 0.27, 2500 + 2500 * key.force);
    };
    // Two players, slightly apart in tuning and 9 milliseconds in time, sound like a section.
    return panned(player(key.hz * 0.998), -0.6) + after(0.009, panned(player(key.hz * 1.002), 0.6));
}

Stereo clavinet(Key key) {
    // The envelope comes first because its length, release included, decides how long the string
    // must be.
    const Signal shape = envelope({0.002, 0.3, 0.3, 0.04}, key.held * 0.7);
    const Signal string = pulse(key.hz, shape.seconds(), 0.14);
    return lowPass(string, contour({{0, 900}, {0.025, 3800 * key.force}, {0.2, 1100}}), 2.5) *
           shape;
}

Stereo fingerBass(Key key) {
    const Signal string = pluckedString(key.hz, 3.5, 0.23, 900 + 1200 * key.force);
    // Driving the string before damping it keeps the grit even while the note is let go.
    return saturated(string, 1.4) * damper(key.held * 0.94, 0.07);
}

}  // namespace synth
