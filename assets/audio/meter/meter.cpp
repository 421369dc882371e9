/*
 * Turns decoded sound into loudness and peak figures. For loudness, each channel runs through two
 * filters, its energy is gathered in 100 ms steps, and overlapping blocks of four steps are
 * averaged; the blocks then pass two gates, or the loudest is picked. For the true peak, each
 * channel is interpolated between its samples and the highest point taken. measure joins these
 * with the sample peak and a centre frequency, and no state is kept between calls.
 */
#include "meter/meter.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace synth {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double blockSeconds = 0.4, stepSeconds = 0.1;
constexpr double absoluteGate = -70, relativeGate = -10;  // LUFS, and LU under the mean
constexpr int oversampling = 4, tapsPerPhase = 24;

// A second-order filter. Its memory of the last two inputs and outputs lives in run and starts at
// zero, so no sound carries over from one channel to the next.
struct Biquad {
    double b0, b1, b2, a1, a2;

    template <class Sample>
    std::vector<double> run(const std::vector<Sample>& in) const {
        std::vector<double> out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double x = in[i];
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, y);
            out[i] = y;
        }
        return out;
    }
};

// The head's lift of the treble, and the cut of what is too deep to count, tuned to `rate`.
Biquad trebleLift(int rate) {
    constexpr double hz = 1681.974450955533, decibels = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(pi * hz / rate), vh = std::pow(10, decibels / 20);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad bassCut(int rate) {
    constexpr double hz = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(pi * hz / rate), a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double lufsOf(double power) {
    return -0.691 + 10 * std::log10(power);
}

double decibelsOf(double amplitude) {
    return 20 * std::log10(amplitude);
}

// The heard power of every 400 ms block, one starting each 100 ms.
std::vector<double> blockPowers(const Channels& channels, int rate, bool padded) {
    const auto step = static_cast<std::size_t>(std::lround(stepSeconds * rate));
    const std::size_t perBlock = std::lround(blockSeconds / stepSeconds);
    std::vector<double> steps;  // summed over the channels
    for (const std::vector<float>& channel : channels) {
        const std::vector<double> heard = bassCut(rate).run(trebleLift(rate).run(channel));
        // Padding rounds up to whole steps and to at least one block; without it the tail is
        // dropped. At 48000 Hz a step is 4800 samples, so 10000 samples make four steps and one
        // block when padded, but two steps and no block otherwise.
        const std::size_t count =
            padded ? std::max((heard.size() + step - 1) / step, perBlock) : heard.size() / step;
        steps.resize(count);
        for (std::size_t i = 0; i < std::min(heard.size(), count * step); ++i) {
            steps[i / step] += heard[i] * heard[i];
        }
    }
    std::vector<double> powers;
    for (std::size_t first = 0; first + perBlock <= steps.size(); ++first) {
        const double energy =
            std::accumulate(steps.begin() + first, steps.begin() + first + perBlock, 0.0);
        // The divisor is a full block even when part of it is padding, so a steady sound of 100 ms
        // reads about 6 dB below its own level.
        powers.push_back(energy / static_cast<double>(perBlock * step));
    }
    return powers;
}

// Averages power, not decibels, in two passes. Blocks at -20, -20, -50 and -80 LUFS lose the last
// to the absolute gate; the other three average -21.8, which puts the second gate at -31.8, drops
// the -50 and leaves -20.
std::optional<double> integratedOf(const std::vector<double>& powers) {
    const auto meanAbove = [&](double gate) -> std::optional<double> {
        double sum = 0;
        int count = 0;
        for (const double power : powers) {
            if (power > 0 && lufsOf(power) > gate) sum += power, ++count;
        }
        if (count == 0) return std::nullopt;
        return sum / count;
    };
    const std::optional<double> heard = meanAbove(absoluteGate);
    if (!heard) return std::nullopt;
    // The second mean exists whenever the first does, as the loudest of the blocks heard cannot
    // lie under their mean less 10.
    return lufsOf(*meanAbove(std::max(absoluteGate, lufsOf(*heard) + relativeGate)));
}

// A windowed sinc that fills in three points between every two samples, one row a phase.
std::vector<std::vector<double>> interpolator() {
    constexpr int length = oversampling * tapsPerPhase;
    std::vector<std::vector<double>> phases(oversampling, std::vector<double>(tapsPerPhase));
    for (int n = 0; n < length; ++n) {
        // The 96 taps centre on 47.5, so t comes no nearer to zero than 0.125 and the four phases
        // lie at odd eighths of a sample, none of them on a sample itself.
        const double t = (n - (length - 1) / 2.0) / oversampling;
        const double sinc = t == 0 ? 1 : std::sin(pi * t) / (pi * t);
        const double x = 2 * pi * n / (length - 1);
        const double window = 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
        phases[n % oversampling][n / oversampling] = sinc * window;
    }
    // Each phase is scaled to add up to one, so that a constant level comes through unchanged in
    // all four.
    for (std::vector<double>& phase : phases) {
        const double sum = std::accumulate(phase.begin(), phase.end(), 0.0);
        for (double& tap : phase) tap /= sum;
    }
    return phases;
}

}  // namespace

std::vector<float> heightsBetween(const std::vector<float>& channel) {
    // The interpolated points of input k lie (taps - 1/2) / 2 samples back, between k - 12 and k
    // - 11.
    constexpr std::size_t delay = tapsPerPhase / 2;
    const auto phases = interpolator();
    std::vector<float> padded(channel.size() + 2 * tapsPerPhase, 0.0F);
    std::ranges::copy(channel, padded.begin() + tapsPerPhase);
    std::vector<float> heights(channel.size());
    for (std::size_t n = 0; n < channel.size(); ++n) {
        // For n = 0 this is k = 36, which reads padded 13 to 36, or channel samples -11 to 12,
        // with the centre between samples 0 and 1. The zeros at both ends keep those reads inside
        // the vector.
        const std::size_t k = n + tapsPerPhase + delay;
        // Starts from the sample, which no phase passes through, so a height is never below it.
        double highest = std::abs(channel[n]);
        for (const std::vector<double>& phase : phases) {
            double sum = 0;
            for (int j = 0; j < tapsPerPhase; ++j) sum += padded[k - j] * phase[j];
            highest = std::max(highest, std::abs(sum));
        }
        heights[n] = static_cast<float>(highest);
    }
    return heights;
}

namespace {

// For a lone sine this gives its frequency exactly; for anything else, a centre of its power.
double centreOf(const Channels& channels, int rate) {
    double power = 0, change = 0;
    for (const std::vector<float>& channel : channels) {
        for (std::size_t i = 1; i < channel.size(); ++i) {
            power += double{channel[i]} * channel[i];
            change += (double{channel[i]} - channel[i - 1]) * (double{channel[i]} - channel[i - 1]);
        }
    }
    if (power == 0) return 0;
    // A sine's steps are 2 sin(pi f / rate) times its size, and asin undoes that: 12000 Hz at
    // 48000 gives 0.7071, an angle of pi / 4, and 12000 again. power leaves out each channel's
    // first sample, so the value can pass 1, where asin has no answer; the cap holds the result to
    // rate / 2.
    return rate / pi * std::asin(std::min(1.0, std::sqrt(change / power) / 2));
}

}  // namespace

std::optional<double> integratedLoudness(const Channels& channels, int rate) {
    return integratedOf(blockPowers(channels, rate, false));
}

double truePeak(const Channels& channels) {
    double highest = 0;
    for (const std::vector<float>& channel : channels) {
        if (!channel.empty())
            highest = std::max(highest, double{std::ranges::max(heightsBetween(channel))});
    }
    return decibelsOf(highest);
}

// Needs at least one channel: padding then yields a block even for no samples, and max has
// something to choose from.
Reading measure(const Channels& channels, int rate) {
    double samplePeak = 0;
    for (const std::vector<float>& channel : channels) {
        for (const float sample : channel)
            samplePeak = std::max(samplePeak, double{std::abs(sample)});
    }
    return {.integrated = integratedLoudness(channels, rate),
            .loudestBlock = lufsOf(std::ranges::max(blockPowers(channels, rate, true))),
            .truePeak = truePeak(channels),
            .samplePeak = decibelsOf(samplePeak),
            .centre = centreOf(channels, rate)};
}

Recording readRecording(const std::filesystem::path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info),
                                                            sf_close);
    if (!sound || info.channels < 1) {
        throw std::runtime_error(
            fmt::format("cannot read {}: {}", file.string(), sf_strerror(sound.get())));
    }
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t framesRead = sf_readf_float(sound.get(), interleaved.data(), info.frames);
    Recording recording{Channels(info.channels, std::vector<float>(framesRead)), info.samplerate};
    for (sf_count_t i = 0; i < framesRead; ++i) {
        for (int c = 0; c < info.channels; ++c) {
            recording.channels[c][i] = interleaved[i * info.channels + c];
        }
    }
    return recording;
}

}  // namespace synth
