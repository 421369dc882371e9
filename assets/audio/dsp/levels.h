// Measuring loudness as the ear hears it (in LUFS), and the last steps before a sound is written.
#pragma once

#include "dsp/signal.h"

namespace synth {

double gainOf(double decibels);

// Scales a sound so that its highest peak is 1.
Signal normalised(Signal sound);

// The average loudness while something is playing; rests do not count.
double loudness(const Stereo& sound);

// The loudness of the loudest tenth of a second, which is how a short sound is judged.
double burstLoudness(const Stereo& sound);

// Turns the sound down smoothly, just ahead of every peak that would pass `ceiling` dB, counting
// the peaks that a player's converter makes between the samples.
Stereo limited(Stereo sound, double ceiling);

// Cuts the tail where it has become inaudible, and fades both ends so that neither clicks.
Stereo trimmed(Stereo sound);

}  // namespace synth
