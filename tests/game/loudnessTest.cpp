// The written sounds as a player's device hears them: the music at a handheld's loudness, nothing
// over the true-peak limit, and every effect where it stood against the music.
#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "desktop/folders.h"
#include "meter/meter.h"
#include "support.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;
using synth::Channels;
using synth::measure;
using testing::DoubleNear;
using testing::Optional;

constexpr int rate = 44100;
constexpr double musicLoudness = -16, loudnessTolerance = 1;  // LUFS, LU
constexpr double truePeakLimit = -1;                          // dBTP

Channels tone(double hz, double amplitude, double seconds, double phase = 0) {
    std::vector<float> wave(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = static_cast<float>(
            amplitude *
            std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate + phase));
    }
    return {wave, wave};
}

Channels then(Channels first, const Channels& second) {
    for (std::size_t c = 0; c < first.size(); ++c) {
        first[c].insert(first[c].end(), second[c].begin(), second[c].end());
    }
    return first;
}

TEST(Loudness, TheMeterReadsSignalsWhoseFiguresAreKnown) {
    // A 1 kHz tone in both channels reads as loud as its amplitude in dB.
    const Channels reference = tone(1000, 0.1, 5);
    EXPECT_THAT(measure(reference, rate).integrated, Optional(DoubleNear(-20, 0.05)));
    EXPECT_THAT(measure(reference, rate).samplePeak, DoubleNear(-20, 0.01));
    EXPECT_THAT(measure(reference, rate).centre, DoubleNear(1000, 1));

    // Silence, and a passage 20 LU under the rest, do not pull the figure down (but for the blocks
    // that overlap the tone's end, -21 to -26 LUFS); a deep hum counts for less than it measures,
    // and a bright tone for more.
    EXPECT_THAT(measure(then(reference, tone(1000, 0, 10)), rate).integrated,
                Optional(DoubleNear(-20.12, 0.05)));
    EXPECT_THAT(measure(then(reference, tone(1000, 0.01, 10)), rate).integrated,
                Optional(DoubleNear(-20.12, 0.05)));
    EXPECT_LT(*measure(tone(40, 0.1, 5), rate).integrated, -21);
    EXPECT_GT(*measure(tone(4000, 0.1, 5), rate).integrated, -17);

    // A quarter of the sample rate, sampled half-way between its crests: the samples reach 0.707,
    // the wave itself full scale.
    const synth::Reading between = measure(tone(rate / 4.0, 1, 1, std::numbers::pi / 4), rate);
    EXPECT_THAT(between.samplePeak, DoubleNear(-3.01, 0.01));
    EXPECT_THAT(between.truePeak, DoubleNear(0, 0.1));

    // Shorter than one block: no integrated figure, but the loudest block counts its rest.
    const synth::Reading blip = measure(tone(1000, 0.1, 0.2), rate);
    EXPECT_EQ(blip.integrated, std::nullopt);
    EXPECT_THAT(blip.loudestBlock, DoubleNear(-20 - 10 * std::log10(2.0), 0.1));
}

struct Measured {
    fs::path file;
    synth::Reading reading;
};

std::vector<Measured> measureFolder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path());
    std::vector<Measured> all;
    for (const fs::path& file : files) {
        const synth::Recording sound = synth::readRecording(file);
        all.push_back({file, measure(sound.channels, sound.rate)});
        const synth::Reading& reading = all.back().reading;
        fmt::print("{:<24} {:>7} LUFS {:>7.2f} LUFS at most {:>6.2f} dBTP {:>5.0f} Hz\n",
                   file.lexically_relative(folder.parent_path()).string(),
                   reading.integrated ? fmt::format("{:.2f}", *reading.integrated) : "-",
                   reading.loudestBlock, reading.truePeak, reading.centre);
    }
    return all;
}

// Every folder that the build writes, in every family and quality.
TEST(Loudness, EveryTrackIsMasteredForAHandheldAndEveryEffectKeepsItsPlaceAgainstIt) {
    const fs::path audio = programFolder() / "audio";
    int tracks = 0, effects = 0;
    double musicTotal = 0;
    for (const char* quality : {"bgmusicHQ", "bgmusicLQ"}) {
        for (const auto& [file, reading] : measureFolder(audio / quality)) {
            EXPECT_THAT(reading.integrated, Optional(DoubleNear(musicLoudness, loudnessTolerance)))
                << file;
            EXPECT_LE(reading.truePeak, truePeakLimit) << file;
            musicTotal += reading.integrated.value_or(0);
            ++tracks;
        }
    }
    EXPECT_EQ(tracks, 2 * trackCount);
    const double music = musicTotal / tracks;

    for (const auto& entry : fs::directory_iterator(audio)) {
        if (!entry.path().filename().string().starts_with("sfx")) continue;
        for (const auto& [file, reading] : measureFolder(entry.path())) {
            EXPECT_LE(reading.truePeak, truePeakLimit) << file;
            // Each keeps its place against the music: none is lost under it, and none, not even
            // a fanfare, drowns it.
            EXPECT_THAT(reading.loudestBlock, IsBetween(music - 6, music + 8)) << file;
            ++effects;
        }
    }
    EXPECT_EQ(effects, 2 * std::ssize(sfxNames));
}

struct Cue {
    synth::Recording sound;
    synth::Reading reading;

    explicit Cue(const char* name)
        : sound(synth::readRecording(programFolder() / fmt::format("audio/sfxAN/{}.ogg", name))),
          reading(measure(sound.channels, sound.rate)) {}

    double secondsToPeak() const {
        const std::vector<float>& left = sound.channels.front();
        const auto peak = std::ranges::max_element(left, {}, [](float s) { return std::abs(s); });
        return static_cast<double>(peak - left.begin()) / sound.rate;
    }
};

// Cues that once were mistaken for one another, or lost under the rest.
TEST(Loudness, TheCuesThatWereConfusedOrLostStandApart) {
    // The player's own contact rings brighter and louder than the ball's knock on a wall.
    const Cue paddle("paddleHit"), wall("wallHit");
    EXPECT_GT(paddle.reading.centre, 2 * wall.reading.centre);
    EXPECT_GT(paddle.reading.loudestBlock, wall.reading.loudestBlock + 1);

    // The menus' key is not the blocks' glass.
    EXPECT_GT(Cue("btnClick1").reading.centre, 1.3 * Cue("blkHit").reading.centre);

    // A lone glint of a gem, and the fences that players time, are heard over the music.
    for (const char* name : {"gemSpawn", "laserOnG", "laserOffG"}) {
        EXPECT_GT(Cue(name).reading.loudestBlock, musicLoudness - 2) << name;
    }

    // A deadly flame is at full length at once, and louder than the one that dies down.
    const Cue burn("flameBurn");
    EXPECT_LT(burn.secondsToPeak(), 0.03);
    EXPECT_GT(burn.reading.loudestBlock, Cue("flameOff").reading.loudestBlock + 3);
}

}  // namespace
}  // namespace tolvaro
