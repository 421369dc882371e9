// Sound as plain arithmetic on whole buffers: + mixes, * shapes.
// Everywhere, times are in seconds and frequencies in hertz.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

// Added inside feedback loops so that they never decay into slow denormal numbers.
inline constexpr float denormalGuard = 1e-18f;

inline std::size_t frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

// One channel of sound, or a curve that steers one.
struct Signal : std::vector<float> {
    using vector::vector;
    double seconds() const { return static_cast<double>(size()) / sampleRate; }
};

// Two channels of equal length. A lone Signal stands in the centre.
struct Stereo {
    Stereo() = default;
    Stereo(const Signal& centre) : left(centre), right(centre) {}
    Stereo(Signal leftSide, Signal rightSide)
        : left(std::move(leftSide)), right(std::move(rightSide)) {}

    std::size_t size() const { return left.size(); }
    double seconds() const { return left.seconds(); }
    void resize(std::size_t length);

    Signal left, right;
};

// A parameter that is either fixed or follows a curve, staying at the curve's last value.
class Control {
public:
    Control(double fixed) : curve_(1, static_cast<float>(fixed)) {}
    Control(Signal curve) : curve_(std::move(curve)) {}
    double operator[](std::size_t i) const { return curve_[std::min(i, curve_.size() - 1)]; }

private:
    Signal curve_;
};

// Samples a function of time.
template <class Function>
Signal sampled(double seconds, Function valueAt) {
    Signal out(frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(valueAt(static_cast<double>(i) / sampleRate));
    }
    return out;
}

// Adds `sound` to `mix`, which grows as needed.
void mixInto(Signal& mix, const Signal& sound, double gain = 1, double start = 0);
void mixInto(Stereo& mix, const Stereo& sound, double gain = 1, double start = 0);

// A sum is as long as its longer term, a product as long as its shorter factor.
Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal sound, const Signal& shape);
Signal operator*(Signal sound, double gain);
Stereo operator+(Stereo a, const Stereo& b);
Stereo operator*(Stereo sound, const Signal& shape);
Stereo operator*(Stereo sound, double gain);

Signal after(double seconds, Signal sound);
Stereo after(double seconds, Stereo sound);

// Places a sound between -1 (left) and 1 (right) at constant power.
Stereo panned(Stereo sound, const Control& position);

}  // namespace synth
