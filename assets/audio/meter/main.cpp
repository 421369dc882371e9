// Prints how loud every sound under the given files or folders is, and how high it peaks:
//
//   synth-meter build/audio
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <set>

#include "meter/meter.h"

namespace fs = std::filesystem;

namespace {

// A path that is not a folder comes back as a set of one, whether or not it exists, so a wrong
// name is reported by readRecording. The set sorts the paths, which gives the rows a fixed order
// where the iterator promises none.
std::set<fs::path> soundsUnder(const fs::path& place) {
    if (!fs::is_directory(place)) return {place};
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(place)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

}  // namespace

// The try wraps the whole function so that argv is still in reach of the handler. The first sound
// that cannot be read ends the run, with the rows before it already printed.
int main(int argc, char** argv) try {
    if (argc < 2) {
        fmt::print(stderr, "usage: {} FILE_OR_FOLDER...\n", argv[0]);
        return EXIT_FAILURE;
    }
    fmt::print("{:<32} {:>9} {:>9} {:>8} {:>8} {:>7}\n", "file", "LUFS", "400 ms", "dBTP", "dBFS",
               "Hz");
    for (int i = 1; i < argc; ++i) {
        const fs::path root = argv[i];
        for (const fs::path& file : soundsUnder(root)) {
            const synth::Recording sound = synth::readRecording(file);
            const synth::Reading reading = synth::measure(sound.channels, sound.rate);
            const std::string name =
                fs::is_directory(root) ? file.lexically_relative(root).string() : file.string();
            const std::string integrated =
                reading.integrated ? fmt::format("{:.2f}", *reading.integrated) : "-";
            fmt::print("{:<32} {:>9} {:>9.2f} {:>8.2f} {:>8.2f} {:>7.0f}\n", name, integrated,
                       reading.loudestBlock, reading.truePeak, reading.samplePeak, reading.centre);
        }
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return EXIT_FAILURE;
}
