// Curves over time, for loudness, pitch and brightness.
#pragma once

#include <initializer_list>

#include "dsp/signal.h"

namespace synth {

// Travels at an even musical pace: the same interval in every instant.
Signal glide(double from, double to, double seconds);

// Leaves `from` quickly and has all but reached `to` after `seconds`.
Signal settle(double from, double to, double seconds);

// Eases through the given points, the first of which is at time 0.
struct Point {
    double time, value;
};
Signal contour(std::initializer_list<Point> points);

// Swings around 1 by `depth`, `rate` times a second.
Signal wobble(double rate, double depth, double seconds);

// A steady pitch that begins to waver as it is held, as a player's would.
Signal vibrato(double hz, double seconds, double cents);

// The loudness of a key that is held for `held` seconds and then released.
struct Adsr {
    double attack, decay, sustain, release;
};
Signal envelope(const Adsr& shape, double held);

// Full loudness for `held` seconds, then a quick fade.
Signal damper(double held, double release);

// Makes a sound start at once and die away over its length.
Signal struck(Signal sound, double attack = 0.001);

// Makes a sound grow until `peak` and then die away over the rest of its length.
Signal swelled(Signal sound, double peak);

}  // namespace synth
