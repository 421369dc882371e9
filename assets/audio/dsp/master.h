// The last stage before a sound is written: the loudness that games on phones and handhelds
// ship at, and a ceiling on the true peak that still holds once the encoder has had its way.
#pragma once

#include <filesystem>
#include <functional>

#include "dsp/files.h"
#include "dsp/signal.h"

namespace synth {

// Integrated, over a whole track. The effects are set against it.
inline constexpr double musicLoudness = -16;  // LUFS

// No file, as a player's device decodes it, peaks above this, between the samples included.
inline constexpr double truePeakLimit = -1;  // dBTP

// Brings a long sound to `loudness` LUFS integrated, limited to `ceiling` dBTP.
Stereo mastered(Stereo sound, double loudness, double ceiling);

// Writes what `make` gives for a ceiling, reads every file back, and makes it again with a lower
// ceiling for as long as the encoders push a peak past the limit. Throws if they always do.
void writeWithin(const std::function<Stereo(double ceiling)>& make, double ceiling,
                 const std::vector<std::pair<std::filesystem::path, Encoding>>& files);

// The true peak of a written file, as decoded.
double writtenTruePeak(const std::filesystem::path& file);

}  // namespace synth
