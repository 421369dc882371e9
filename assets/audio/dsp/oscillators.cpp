/*
 * Generates waveforms by running a phase through a function, one frame at a time. The sine, saw
 * and FM voices share one loop that advances the phase; pulses, unisons and struck bodies are then
 * mixed from those. Chance comes from seeded dice, so the same arguments give the same sound.
 */
#include "dsp/oscillators.h"

#include <cmath>

#include "dsp/envelopes.h"

namespace synth {
namespace {

constexpr double highestPartial = 16000;

// Runs `wave(phase, step, frame)` along a phase that turns from 0 to 1 at `hz`.
template <class Wave>
Signal oscillate(const Control& hz, double seconds, double phase, Wave wave) {
    Signal out(frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The part of a turn made in one frame: 441 Hz gives 0.01. The single subtraction below
        // keeps the phase under 1 as long as the step is under 1 too.
        const double step = hz[i] / sampleRate;
        out[i] = static_cast<float>(wave(phase, step, i));
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return out;
}

// A ramp whose jump is rounded off over two samples, which keeps it from aliasing.
double smoothRamp(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // The square is 1 at the jump and 0 a step away from it, so both sides meet at 0 instead of
    // leaping from 1 to -1.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

}  // namespace

// SplitMix64.
double Dice::between(double low, double high) {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to run from 0 up
    // to but not including 1.
    return low + (high - low) * static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

Signal sine(const Control& hz, double seconds) {
    return oscillate(hz, seconds, 0,
                     [](double phase, double, std::size_t) { return std::sin(fullTurn * phase); });
}

Signal saw(const Control& hz, double seconds, double phase) {
    return oscillate(hz, seconds, phase,
                     [](double at, double step, std::size_t) { return smoothRamp(at, step); });
}

Signal pulse(const Control& hz, double seconds, double width) {
    // The slopes of the two saws cancel and leave two levels, -1 and 1 for a width of 0.5. Other
    // widths shift the levels so that the average stays 0: 0.25 gives -0.5 and 1.5.
    return saw(hz, seconds, 0) + saw(hz, seconds, width) * -1;
}

Signal noise(double seconds, std::uint64_t seed) {
    Dice dice(seed);
    return sampled(seconds, [&](double) { return dice.between(-1, 1); });
}

Signal fm(const Control& hz, double seconds, double ratio, const Control& depth) {
    double bender = 0;
    return oscillate(hz, seconds, 0, [&](double phase, double step, std::size_t i) {
        const double bend = depth[i] * std::sin(fullTurn * bender);
        bender += step * ratio;
        return std::sin(fullTurn * phase + bend);
    });
}

Stereo unison(const Signal& hz, int voices, double cents) {
    Dice dice(static_cast<std::uint64_t>(hz.front()));
    Stereo out;
    for (int voice = 0; voice < voices; ++voice) {
        // Three voices stand at -1, 0 and 1: the middle one is in tune, and with 25 cents the
        // outer ones are 17.5 to 25 cents off.
        const double place = 2.0 * voice / (voices - 1) - 1;
        // Uneven spacing, or the voices would all beat in time with each other.
        const double detune = std::exp2(place * cents * dice.between(0.7, 1) / 1200);
        // The detune is drawn before the phase; swapping the draws would change the sound of every
        // unison.
        const Signal wave = saw(hz * detune, hz.seconds(), dice.between(0, 1));
        mixInto(out, panned(wave, place * 0.85), 1 / std::sqrt(voices));
    }
    return out;
}

Signal ring(double hz, std::initializer_list<Partial> partials) {
    Signal out;
    for (const auto& [ratio, gain, seconds] : partials) {
        // Partials from 16 kHz up are left out, well before half the sample rate, where they would
        // fold back as false tones.
        if (hz * ratio < highestPartial) mixInto(out, struck(sine(hz * ratio, seconds)), gain);
    }
    return out;
}

}  // namespace synth
