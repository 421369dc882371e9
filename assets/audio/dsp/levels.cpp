/*
 * Measures how loud a sound is and corrects its level. Both loudness readings take the same way:
 * weight the sound for the ear, take the power of overlapping windows, and turn a mean or a
 * maximum of those powers into LUFS. Limiting and trimming take one height per frame from both
 * channels and multiply the two by one curve, so the stereo balance holds.
 */
#include "dsp/levels.h"

#include <cmath>
#include <numeric>

#include "dsp/envelopes.h"
#include "dsp/filters.h"
#include "meter/meter.h"

namespace synth {
namespace {

// The ear makes little of deep bass and much of treble.
Signal asHeard(const Signal& sound) {
    return highPass(highShelf(sound, 1682, gainOf(4)), 38, 0.5);
}

// The power heard in overlapping windows along the sound.
std::vector<double> windowPowers(const Stereo& sound, double window) {
    const Signal left = asHeard(sound.left), right = asHeard(sound.right);
    const std::size_t length = frames(window);
    std::vector<double> powers;
    // Windows start a quarter of their length apart. The last ones run past the end but are still
    // divided by the full length, so they count as quieter.
    for (std::size_t start = 0; start < sound.size(); start += length / 4) {
        double energy = 0;
        for (std::size_t i = start; i < std::min(start + length, sound.size()); ++i) {
            energy += left[i] * left[i] + right[i] * right[i];
        }
        powers.push_back(energy / length);
    }
    return powers;
}

double lufs(double power) {
    return 10 * std::log10(power) - 0.691;
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// The higher of the two channels, frame by frame, and between the frames too.
Signal truePeaks(const Stereo& sound) {
    const std::vector<float> left = heightsBetween(sound.left), right = heightsBetween(sound.right);
    Signal out(sound.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::max(left[i], right[i]);
    return out;
}

// The higher of the two channels, frame by frame.
Signal heights(const Stereo& sound) {
    Signal out(sound.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
    }
    return out;
}

}  // namespace

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

Signal normalised(Signal sound) {
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return std::move(sound) * (1 / std::max(-lowest, highest));
}

double loudness(const Stereo& sound) {
    constexpr double window = 0.4;
    std::vector<double> powers = windowPowers(sound, window);
    // Two gates, in this order: first whatever lies 40 dB under the loudest window, then whatever
    // lies 10 dB under the mean of the rest. Powers of 1, 1, 0.05 and 0.00001 lose the last to the
    // first gate; the mean is then 0.68, so 0.05 falls to the second, and the result is lufs(1),
    // or -0.691.
    const double silence = std::ranges::max(powers) / 1e4;
    std::erase_if(powers, [=](double power) { return power < silence; });
    const double rest = mean(powers) / 10;
    std::erase_if(powers, [=](double power) { return power < rest; });
    return lufs(mean(powers));
}

double burstLoudness(const Stereo& sound) {
    constexpr double window = 0.1;
    return lufs(std::ranges::max(windowPowers(sound, window)));
}

Stereo limited(Stereo sound, double ceiling) {
    const float attackStep = 1.0f / frames(0.004), releaseStep = 1.0f / frames(0.12);
    const float highest = gainOf(ceiling);
    Signal gain = truePeaks(sound);
    // The gain is 1 up to the ceiling and just enough above it: a peak of 2 under a ceiling of 1
    // gets 0.5.
    for (float& value : gain) value = highest / std::max(value, highest);
    // Running backwards starts the descent before the peak: a gain of 0.5 is approached over 88
    // frames, or 2 ms. The forward pass then slows the recovery. Both can only lower the gain, so
    // the ceiling still holds.
    for (std::size_t i = gain.size() - 1; i > 0; --i) {
        gain[i - 1] = std::min(gain[i - 1], gain[i] + attackStep);
    }
    for (std::size_t i = 1; i < gain.size(); ++i) {
        gain[i] = std::min(gain[i], gain[i - 1] + releaseStep);
    }
    return std::move(sound) * gain;
}

Stereo trimmed(Stereo sound) {
    constexpr double fadeIn = 0.0007, fadeOut = 0.02, tailDecibels = -52;
    Signal height = heights(sound);
    const double faintest = std::ranges::max(height) * gainOf(tailDecibels);
    while (height.back() < faintest) height.pop_back();
    // The height curve was shortened, not the sound. The product below cuts the sound, being as
    // long as its shorter factor.
    const double end = height.seconds();
    return std::move(sound) * contour({{0, 0}, {fadeIn, 1}, {end - fadeOut, 1}, {end, 0}});
}

}  // namespace synth
