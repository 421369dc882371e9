// Renders the track it is linked with, in both qualities.
#include <fmt/core.h>
#include <cstdlib>
#include <exception>

#include "dsp/files.h"
#include "music/song.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} HIGH.mp3 LOW.mp3\n", argv[0]);
        return EXIT_FAILURE;
    }
    const synth::Stereo track = synth::renderTrack();
    synth::writeSound(argv[1], track, synth::Encoding::mp3High);
    synth::writeSound(argv[2], track, synth::Encoding::mp3Low);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return EXIT_FAILURE;
}
