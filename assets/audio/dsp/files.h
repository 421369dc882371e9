#pragma once

#include <filesystem>

#include "dsp/signal.h"

namespace synth {

enum class Encoding { caf, ogg, mp3High, mp3Low };

// Makes the folder if need be. Throws if the file cannot be written.
void writeSound(const std::filesystem::path& path, const Stereo& sound, Encoding encoding);

}  // namespace synth
