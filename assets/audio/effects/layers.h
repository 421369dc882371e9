// The layers that effects are stacked from. Each is about 1 high.
#pragma once

#include <string_view>

#include "dsp/kit.h"
#include "instruments/instruments.h"

namespace synth {

// The instant of contact: a few milliseconds of noise around `hz`.
Signal tick(double hz);

// The weight of a blow: a tone that drops onto `hz` and dies away.
Signal thump(double hz, double seconds);

// A puff of noise whose centre follows `hz`.
Signal puff(const Control& hz, double seconds);

// Struck materials.
Signal wood(double hz, double seconds);
Signal glass(double hz, double seconds);
Signal steel(double hz, double seconds);
Signal coin(double hz, double seconds);

// Wide rushing air whose centre follows `hz`, loudest at `peak`.
Stereo whoosh(const Signal& hz, double peak, double q = 1.5);

// A hum of high voltage, heard through a filter that follows `cutoff`.
Signal hum(const Control& hz, const Control& cutoff, double seconds);

// A geared motor whose speed follows `hz`.
Signal motor(const Signal& hz);

// Noise that flutters like flame or far thunder, with nothing above `cutoff`.
Stereo roar(const Control& cutoff, double seconds, double peak);

// An explosion with its weight at `hz`.
Stereo blast(double hz, double seconds);

// Many small pieces of one material, landing ever more thinly and softly over `seconds`.
struct Debris {
    Signal (*material)(double hz, double seconds);
    int pieces;
    double lowHz, highHz;
    double seconds;
    double ringTime;
};
Stereo shower(const Debris& debris);

// Sparks.
Stereo crackle(int sparks, double seconds);

// Notes such as "C5 E5 G5", one every `gap` seconds, each held for `held`; with no gap, a chord.
Stereo jingle(Instrument instrument, std::string_view notes, double gap, double held);

}  // namespace synth
