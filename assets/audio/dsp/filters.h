// Tone shaping. The filters fall by 12 dB an octave and may be swept at any speed.
#pragma once

#include "dsp/signal.h"

namespace synth {

// The resonance at which a filter has no peak.
inline constexpr double flatQ = 0.707;

Signal lowPass(Signal sound, const Control& hz, double q = flatQ);
Signal highPass(Signal sound, const Control& hz, double q = flatQ);
Signal bandPass(Signal sound, const Control& hz, double q);
Signal highShelf(Signal sound, double hz, double gain);

Stereo lowPass(Stereo sound, const Control& hz, double q = flatQ);
Stereo highPass(Stereo sound, const Control& hz, double q = flatQ);
Stereo bandPass(Stereo sound, const Control& hz, double q);

// Rounds off the peaks as an overdriven amplifier does; 1 stays 1.
Signal saturated(Signal sound, double drive);

}  // namespace synth
