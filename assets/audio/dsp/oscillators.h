// The raw sources of sound, all band-limited and about 1 high.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dsp/signal.h"

namespace synth {

// Chance that falls the same way on every machine, which <random>'s distributions do not.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    double between(double low, double high);

private:
    std::uint64_t state_;
};

Signal sine(const Control& hz, double seconds);
Signal saw(const Control& hz, double seconds, double phase = 0.5);
Signal pulse(const Control& hz, double seconds, double width = 0.5);
Signal noise(double seconds, std::uint64_t seed = 1);

// A sine whose phase is bent by another at `ratio` times its frequency: more depth, more overtones.
Signal fm(const Control& hz, double seconds, double ratio, const Control& depth);

// Several saws, detuned by up to `cents` either way and spread from left to right.
Stereo unison(const Signal& hz, int voices, double cents);

// One mode of a vibrating body: its frequency over the lowest mode's, and its time to die away.
struct Partial {
    double ratio, gain, seconds;
};

// A struck bar, bell, plate or pane.
Signal ring(double hz, std::initializer_list<Partial> partials);

}  // namespace synth
