/*
 * Makes reflections by sending sound round delay lines that feed back into themselves. The reverb
 * smears its input, then passes it among sixteen paths that are mixed with each other on every
 * frame; the echoes use two paths that feed one another. Both first lengthen the output so that
 * the tail has room, and in both a frame is received from the paths before the next is sent.
 */
#include "dsp/space.h"

#include <array>
#include <cmath>

#include "dsp/filters.h"

namespace synth {
namespace {

constexpr double inaudible = 0.001;  // -60 dB
constexpr double lowestReflected = 220;

// A ring buffer whose one index marks both the oldest sample and the next to be overwritten. Read
// before pushing, or the oldest sample is lost. The time must come to at least one frame.
class DelayLine {
public:
    explicit DelayLine(double seconds) : samples_(frames(seconds)) {}
    float oldest() const { return samples_[at_]; }
    void push(float sample) {
        samples_[at_] = sample;
        if (++at_ == samples_.size()) at_ = 0;
    }

private:
    Signal samples_;
    std::size_t at_ = 0;
};

// A way from wall to wall, which takes time and loses some level and some treble.
class Path {
public:
    Path(double seconds, double gain, double brightness)
        : line_(seconds),
          gain_(gain),
          smoothing_(1 - std::exp(-fullTurn * brightness / sampleRate)) {}
    // Moves a fixed share of the way to the arriving sample, which dulls the treble: about 0.47
    // for 4500 Hz. It changes state, so call it once per frame.
    float receive() { return dulled_ += smoothing_ * (line_.oldest() * gain_ - dulled_); }
    void send(float sample) { line_.push(sample + denormalGuard); }

private:
    DelayLine line_;
    float gain_, smoothing_, dulled_ = 0;
};

// Smears each click into a dense burst, through a chain of all-pass filters.
Signal diffused(Signal sound, double size) {
    constexpr float feedback = 0.62f;
    for (const double seconds : {0.0037, 0.0059, 0.0101, 0.0163}) {
        DelayLine line(seconds * size);
        for (float& sample : sound) {
            const float inner = sample + feedback * line.oldest() + denormalGuard;
            // The same delayed sample, fed back with one sign and forward with the other, leaves
            // the level of all frequencies alone and shifts only their timing.
            sample = line.oldest() - feedback * inner;
            line.push(inner);
        }
    }
    return sound;
}

// No two of these share a resonance.
constexpr std::array pathSeconds{0.0233, 0.0271, 0.0313, 0.0359, 0.0397, 0.0443, 0.0487, 0.0541,
                                 0.0593, 0.0643, 0.0701, 0.0761, 0.0823, 0.0887, 0.0953, 0.1031};
using Waves = std::array<float, pathSeconds.size()>;

// Spreads every wave over all the paths without changing the energy (a Hadamard transform).
void scatter(Waves& waves) {
    // Each of the four passes doubles the energy, since (a + b)² + (a - b)² is 2a² + 2b². Dividing
    // by 4 at the end undoes the sixteenfold gain: a lone wave of 1 becomes sixteen of 0.25, some
    // negative. The number of paths must stay a power of two.
    for (std::size_t span = 1; span < waves.size(); span *= 2) {
        for (std::size_t group = 0; group < waves.size(); group += 2 * span) {
            for (std::size_t i = group; i < group + span; ++i) {
                const float a = waves[i], b = waves[i + span];
                waves[i] = a + b;
                waves[i + span] = a - b;
            }
        }
    }
    for (float& wave : waves) wave /= std::sqrt(static_cast<float>(waves.size()));
}

}  // namespace

Stereo reverb(const Stereo& sound, const Room& room) {
    std::vector<Path> paths;
    double energyKept = 0;
    for (const double seconds : pathSeconds) {
        // Longer paths are crossed less often, so they lose more per crossing, and the whole room
        // dies away at one rate. At size 1 and a decay of 2 s, the path of 0.1031 s keeps 0.70.
        const double gain = std::pow(inaudible, seconds * room.size / room.decay);
        paths.emplace_back(seconds * room.size, gain, room.brightness);
        energyKept += gain * gain / pathSeconds.size();
    }

    Stereo out = highPass(sound, lowestReflected);
    out.resize(sound.size() + frames(room.decay));
    // The right side's times are 13% longer, so that the two ears get different bursts.
    out = {diffused(std::move(out.left), room.size),
           diffused(std::move(out.right), room.size * 1.13)};
    for (std::size_t i = 0; i < out.size(); ++i) {
        Waves waves;
        for (std::size_t p = 0; p < waves.size(); ++p) waves[p] = paths[p].receive();
        scatter(waves);
        // Each ear listens on one path, and its side's sound enters on the same.
        out.left[i] = std::exchange(waves[3], waves[3] + out.left[i]);
        // The exchange hands over the wave as it was before the input joined it, so the ear gets
        // only what has been through a path.
        out.right[i] = std::exchange(waves[6], waves[6] + out.right[i]);
        for (std::size_t p = 0; p < waves.size(); ++p) paths[p].send(waves[p]);
    }
    // Evens out the level. With k of the energy kept per crossing, the returns add up to k / (1 -
    // k), shared among 16 paths but fed from two sides, hence 16 / 2. A k of 0.5 gives a gain of
    // 2.83.
    return std::move(out) * std::sqrt(pathSeconds.size() / 2.0 * (1 - energyKept) / energyKept);
}

Stereo echoes(const Stereo& sound, double gap, double feedback) {
    constexpr double brightness = 4500;
    Path toLeft(gap, 1, brightness), toRight(gap, feedback, brightness);
    Stereo out = highPass(sound, lowestReflected);
    // Long enough for the repeats to fall by 60 dB, plus the first gap: a feedback of 0.5 takes
    // about 11 gaps. The feedback must lie between 0 and 1.
    out.resize(sound.size() + frames(gap * (1 + std::log(inaudible) / std::log(feedback))));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The output still holds the input here, so both sides must be read before they are
        // overwritten.
        const float source = (out.left[i] + out.right[i]) / 2;
        out.left[i] = toLeft.receive();
        out.right[i] = toRight.receive();
        // With a feedback of 0.5 and dulling aside, the left sounds at 1 after one gap, the right
        // at 0.5 after two, and the left at 0.25 after three.
        toLeft.send(source + out.right[i] * feedback);
        toRight.send(out.left[i]);
    }
    return out;
}

}  // namespace synth
