/*
 * Writes a stereo sound to disk through libsndfile. `codecFor` picks the format and compression,
 * `interleaved` puts the two channels into the single buffer that the library takes, and
 * `writeSound` joins these steps, leaving normally only after a complete write.
 */
#include "dsp/files.h"

#include <fmt/core.h>
#include <sndfile.hh>
#include <stdexcept>

namespace synth {
namespace {

struct Codec {
    int format;
    double compression;  // from 0, the best sound, to 1, the smallest file
};

Codec codecFor(Encoding encoding) {
    constexpr int mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    switch (encoding) {
        case Encoding::caf:
            return {SF_FORMAT_CAF | SF_FORMAT_PCM_16, 0};
        case Encoding::ogg:
            return {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.2};
        case Encoding::mp3High:
            return {mp3, 0.2};
        case Encoding::mp3Low:
            return {mp3, 0.75};
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    throw std::invalid_argument("unknown encoding");
}

// Left comes first in each pair, so three frames become six floats: L0 R0 L1 R1 L2 R2.
std::vector<float> interleaved(const Stereo& sound) {
    std::vector<float> samples(2 * sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        samples[2 * i] = sound.left[i];
        samples[2 * i + 1] = sound.right[i];
    }
    return samples;
}

}  // namespace

void writeSound(const std::filesystem::path& path, const Stereo& sound, Encoding encoding) {
    std::filesystem::create_directories(path.parent_path());
    Codec codec = codecFor(encoding);
    SndfileHandle file(path.string(), SFM_WRITE, codec.format, 2, sampleRate);
    if (!file.error()) {
        file.command(SFC_SET_COMPRESSION_LEVEL, &codec.compression, sizeof codec.compression);
        const auto length = static_cast<sf_count_t>(sound.size());
        // `writef` counts frames, not single floats, hence the plain size and not its double. A
        // short write falls through to the throw, as does a file that failed to open.
        if (file.writef(interleaved(sound).data(), length) == length) return;
    }
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), file.strError()));
}

}  // namespace synth
