/*
 * Makes the sustained and electronic voices, nearly all by one path. An envelope is built from the
 * hold, its length sets how long the oscillators run, a filter shapes their tone, and the envelope
 * is multiplied in at the end. Building it first matters, since sources cut to the bare hold would
 * leave nothing for the release to fade. Many shorten the hold a little, which parts repeated
 * notes. Force mostly sets how far the filter opens.
 */
#include <array>

#include "dsp/kit.h"
#include "instruments/instruments.h"

namespace synth {

Stereo warmPad(Key key) {
    const Signal shape = envelope({0.25, 1.5, 0.8, 1.1}, key.held);
    const Stereo voices = unison(vibrato(key.hz, shape.seconds(), 3), 6, 15);
    // Squaring the force keeps middling touches dark: 0.5 opens to 1400 Hz, and 1 to 3500.
    const double open = 700 + 2800 * key.force * key.force;
    return lowPass(voices, contour({{0, open * 0.5}, {0.8, open}, {3, open * 0.6}}), 0.9) * shape;
}

Stereo strings(Key key) {
    const Signal shape = envelope({0.07, 0.6, 0.85, 0.45}, key.held * 0.95);
    const Stereo players = unison(vibrato(key.hz, shape.seconds(), 11), 7, 12);
    // The first filter follows force, from 1800 to 4600 Hz; the second is fixed and takes off what
    // fizz remains.
    return lowPass(lowPass(players, 1800 + 2800 * key.force, 0.6), 7000) * shape;
}

Stereo choir(Key key) {
    const Signal shape = envelope({0.3, 1, 0.9, 0.9}, key.held);
    const Stereo throats = unison(vibrato(key.hz, shape.seconds(), 16), 6, 14);
    // Three resonances form the vowel and stay put whatever the note, as a throat's do. They would
    // thin out low notes, so some of the sound below 380 Hz is added back.
    const Stereo ah = bandPass(throats, 700, 3.5) + bandPass(throats, 1120, 5) * 0.6 +
                      bandPass(throats, 2750, 8) * 0.3;
    return lowPass(ah + lowPass(throats, 380) * 0.3, 4500) * shape;
}

Stereo organ(Key key) {
    constexpr std::array<std::pair<int, double>, 6> drawbars{
        {{1, 1}, {2, 0.7}, {3, 0.55}, {4, 0.25}, {6, 0.14}, {8, 0.1}}};
    const Signal shape = envelope({0.004, 0.15, 0.8, 0.06}, key.held * 0.92);
    const double time = shape.seconds();
    // A spinning loudspeaker, heard from two sides.
    const auto side = [&](double spin) {
        // A short blip on the third harmonic is the only part that force changes.
        Signal pipes = struck(sine(key.hz * 3, 0.2)) * (0.5 * key.force);
        for (const auto& [harmonic, gain] : drawbars) {
            // The two sides pass opposite signs of `spin`, so one rises in pitch and loudness
            // while the other falls.
            mixInto(pipes, sine(wobble(6.3, 0.003 * spin, time) * (key.hz * harmonic), time), gain);
        }
        // The drawbar gains add up to 2.74, which 0.4 brings to about 1.1 before the drive. The
        // loudness wobble follows the drive, so the grit does not pulse with it.
        return saturated(pipes * 0.4, 1.2) * wobble(6.3, 0.2 * spin, time);
    };
    return Stereo(side(1), side(-1)) * shape;
}

Stereo brass(Key key) {
    const Signal shape = envelope({0.018, 0.4, 0.75, 0.14}, key.held * 0.9);
    const double time = shape.seconds();
    // Each note starts a little flat and is lipped up within 40 milliseconds: 440 Hz begins near
    // 432.
    const Signal lip = contour({{0, 0.982}, {0.04, 1}, {time, 1}});
    const Signal pitch = vibrato(key.hz, time, 12) * lip;
    const double blare = key.hz * 2 + 3800 * key.force;
    // At 440 Hz and full force the filter goes from 660 Hz to 4680 in 50 milliseconds, then sinks
    // to 2808.
    const Signal cutoff = contour({{0, key.hz * 1.5}, {0.05, blare}, {0.4, blare * 0.6}});
    return lowPass(unison(pitch, 4, 9) * 0.7 + saw(pitch, time), cutoff, 1) * shape;
}

Stereo flute(Key key) {
    const Signal shape = envelope({0.035, 0.4, 0.8, 0.14}, key.held * 0.94);
    const double time = shape.seconds();
    const Signal pitch = vibrato(key.hz, time, 15);
    const Signal tone = sine(pitch, time) + sine(pitch * 2, time) * (0.35 * key.force) +
                        sine(pitch * 3, time) * 0.16 + sine(pitch * 4, time) * 0.04;
    const Signal breath = lowPass(bandPass(noise(time), key.hz * 2, 2), 6000) * 0.16;
    // The chiff has its own seed, so it does not merely double the start of the breath.
    const Signal chiff = struck(bandPass(noise(0.08, 2), 2800, 1.5), 0.01) * 0.6;
    return (tone + breath + chiff) * shape;
}

Stereo sawLead(Key key) {
    const Signal shape = envelope({0.006, 0.5, 0.7, 0.2}, key.held * 0.92);
    const double time = shape.seconds();
    const Signal pitch = vibrato(key.hz, time, 16);
    const Stereo voices =
        unison(pitch, 5, 14) * 0.7 + saw(pitch, time) + pulse(pitch * 0.5, time) * 0.25;
    // The cutoff falls to 3200 Hz on hard notes, but below a force of about 0.43 it starts lower
    // and rises: 0.3 starts at 2250.
    return lowPass(lowPass(voices, settle(7500 * key.force, 3200, 0.6), 0.9), 9000) * shape;
}

Stereo pulseLead(Key key) {
    const Signal shape = envelope({0.005, 0.4, 0.65, 0.12}, key.held * 0.9);
    const double time = shape.seconds();
    const Signal pitch = vibrato(key.hz, time, 20);
    // The second reed is sharp by 0.4 percent, so at 440 Hz the two beat nearly twice a second.
    const Signal reeds = pulse(pitch, time, 0.42) + pulse(pitch * 1.004, time, 0.25) * 0.4;
    return lowPass(lowPass(reeds, settle(5500 * key.force, 2200, 0.4), 1.3), 8000) * shape;
}

Stereo synthPluck(Key key) {
    const Signal shape = envelope({0.002, 0.45, 0.1, 0.2}, key.held);
    const Stereo voices = unison(vibrato(key.hz, shape.seconds(), 0), 3, 10);
    // Counting from the note's own pitch keeps the fundamental audible at any force. At 440 Hz and
    // force 0.5 the filter opens to 2315 Hz and closes towards 572.
    const double open = key.hz + 7500 * key.force * key.force;
    return lowPass(voices, settle(open, key.hz * 1.3, 0.3), 1.5) * shape;
}

Stereo sawBass(Key key) {
    const Signal shape = envelope({0.003, 0.4, 0.65, 0.05}, key.held * 0.85);
    const double time = shape.seconds();
    const Signal buzz = saw(key.hz, time) + pulse(key.hz * 2.004, time) * 0.25;
    const Signal bite = lowPass(buzz, settle(2600 * key.force, 380, 0.3), 1.5);
    // The sine bypasses the filter, so the note keeps its weight once the bite has closed down to
    // 380 Hz.
    return saturated((bite + sine(key.hz, time) * 0.5) * 0.6, 1.5) * shape;
}

Stereo slapBass(Key key) {
    const Signal shape = envelope({0.002, 0.6, 0.45, 0.04}, key.held * 0.85);
    const double time = shape.seconds();
    const Signal string = fm(key.hz, time, 1, settle(4.5 * key.force, 1.2, 0.35));
    const Signal pop = struck(fm(key.hz, 0.12, 7, settle(4 * key.force, 0, 0.12)));
    // The high pass touches only the string, and the sine then restores a firm fundamental.
    return (highPass(string, 30) + sine(key.hz, time) * 0.6 + pop * 0.3) * shape;
}

Stereo growlBass(Key key) {
    const Signal shape = envelope({0.006, 0.5, 0.85, 0.07}, key.held * 0.95);
    const double time = shape.seconds();
    // Detuned voices would make the lowest octave throb, so their fundamentals are filtered out
    // here and one steady sine stands in for them below.
    const Stereo beating = highPass(unison(vibrato(key.hz, time, 0), 3, 24), key.hz * 2);
    const Signal cutoff = contour({{0, 500}, {0.12, 1500 * key.force}, {0.7, 520}});
    return (lowPass(beating, cutoff, 1.4) * 1.3 + sine(key.hz, time) * 0.7) * shape;
}

}  // namespace synth
