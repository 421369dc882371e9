// Rooms and echoes. Each returns the reflections alone, tail included, to be mixed with the source.
#pragma once

#include "dsp/signal.h"

namespace synth {

struct Room {
    double size;        // 1 is a hall
    double decay;       // time to fall by 60 dB
    double brightness;  // the walls swallow what lies above this frequency
};

// About as loud as the source, whatever the room.
Stereo reverb(const Stereo& sound, const Room& room);

// Repeats that bounce between left and right, each `feedback` times as loud as the last and duller.
Stereo echoes(const Stereo& sound, double gap, double feedback);

}  // namespace synth
