/*
 * Brings a sound to a loudness, and makes sure of its peaks in the files themselves. Mastering
 * measures, scales and limits in rounds; writing is a loop around a caller's function, which is
 * asked for a new sound whenever a decoded file comes out too high.
 */
#include "dsp/master.h"

#include <fmt/core.h>

#include <stdexcept>

#include "dsp/levels.h"
#include "meter/meter.h"

namespace synth {
namespace {

Channels channelsOf(const Stereo& sound) {
    return {sound.left, sound.right};
}

constexpr int attempts = 6;
constexpr double spare = 0.1;  // dB under the limit, so that a file is not on it

}  // namespace

Stereo mastered(Stereo sound, double loudness, double ceiling) {
    // Limiting costs some loudness, which a second round gives back.
    for (int round = 0; round < 2; ++round) {
        const auto heard = integratedLoudness(channelsOf(sound), sampleRate);
        if (!heard) throw std::invalid_argument("a silent sound cannot be mastered");
        // Limiting comes after the gain, so the result keeps to the ceiling even where that leaves
        // it short of the loudness.
        sound = limited(std::move(sound) * gainOf(loudness - *heard), ceiling);
    }
    return sound;
}

double writtenTruePeak(const std::filesystem::path& file) {
    return truePeak(readRecording(file).channels);
}

void writeWithin(const std::function<Stereo(double ceiling)>& make, double ceiling,
                 const std::vector<std::pair<std::filesystem::path, Encoding>>& files) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Stereo sound = make(ceiling);
        double highest = -200;
        for (const auto& [path, encoding] : files) {
            writeSound(path, sound, encoding);
            highest = std::max(highest, writtenTruePeak(path));
        }
        if (highest <= truePeakLimit - spare) return;
        // Aims 0.2 dB under the limit though 0.1 is enough to pass, so that the next attempt has
        // some room. A highest peak of -0.7 lowers the ceiling by 0.5.
        ceiling -= highest - (truePeakLimit - 2 * spare);
    }
    throw std::runtime_error(fmt::format("{} peaks above {} dBTP however it is limited",
                                         files.front().first.string(), truePeakLimit));
}

}  // namespace synth
