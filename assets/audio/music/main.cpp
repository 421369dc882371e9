// Renders the track it is linked with, and masters it for each quality on its own, since the two
// encoders raise its peaks differently.
#include <fmt/core.h>
#include <cstdlib>
#include <exception>

#include "dsp/master.h"
#include "music/song.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} HIGH.mp3 LOW.mp3\n", argv[0]);
        return EXIT_FAILURE;
    }
    using namespace synth;
    const Stereo track = renderTrack();
    const auto master = [&](double ceiling) { return mastered(track, musicLoudness, ceiling); };
    // Most of what the encoders add to a peak, known beforehand.
    constexpr double encoderRoom = 0.5;
    writeWithin(master, truePeakLimit - encoderRoom, {{argv[1], Encoding::mp3High}});
    writeWithin(master, truePeakLimit - encoderRoom, {{argv[2], Encoding::mp3Low}});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return EXIT_FAILURE;
}
