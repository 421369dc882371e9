// The real mixer, writing what it mixes to a file through SDL's disk driver: several loud effects
// begun together over the music are held under full scale, and an effect can be loaded again while
// it plays. And its limiter, given a burst of its own.
#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include "desktop/Mixer.h"
#include "desktop/folders.h"
#include "support.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

constexpr int rate = 44100;
constexpr std::uintmax_t bytesPerSecond = rate * 2 * sizeof(float);

// Every Mixer made while this lives writes its output to `file`, 23 ms of sound about every
// millisecond, however fast the test runs.
class DiskAudio {
public:
    DiskAudio() : file_(fs::temp_directory_path() / fmt::format("tolvaro-mix-{}.raw", getpid())) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~DiskAudio() {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        fs::remove(file_);
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    std::uintmax_t written() const {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file_, error);
        return error ? 0 : size;
    }

    // Returns false if the file stops growing short of `bytes`; the limit is far beyond need.
    bool awaitBytes(std::uintmax_t bytes) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (written() < bytes) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Stereo frames, interleaved, from byte `from` to byte `to`.
    std::vector<float> samples(std::uintmax_t from, std::uintmax_t to) const {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from - from % (2 * sizeof(float))));
        std::vector<float> samples((to - from) / sizeof(float));
        in.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(float)));
        samples.resize(static_cast<std::size_t>(in.gcount()) / sizeof(float));
        return samples;
    }

private:
    fs::path file_;
};

float highest(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Samples that touch the ceiling.
int atTheCeiling(const std::vector<float>& samples) {
    return static_cast<int>(std::ranges::count_if(
        samples, [](float sample) { return std::abs(sample) >= Limiter::ceiling * 0.999F; }));
}

struct Moment {
    const char* name;
    std::vector<std::pair<const char*, int>> effects;  // name, how many at once
};

TEST(Mix, LoudEffectsBegunTogetherOverTheMusicNeverReachFullScale) {
    const std::vector<Moment> moments{
        {"a lightning storm", {{"lightningStorm", 1}, {"lightningStrike", 3}, {"blkDeath", 3}}},
        {"a chest among falling coins", {{"chestGrab", 1}, {"coinGrab", 6}, {"gemCatch", 2}}},
        {"a gem rain", {{"gemSpawn", 11}, {"pillGrab", 1}}},
    };
    const fs::path program = programFolder();
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        // The sum as it would be with no limiter: far past full scale.
        std::vector<float> sum;
        for (const auto& [name, count] : moment.effects) {
            const std::vector<Uint8> bytes =
                readSamples(program / fmt::format("audio/sfxAN/{}.ogg", name));
            const auto* samples = reinterpret_cast<const float*>(bytes.data());
            sum.resize(std::max(sum.size(), bytes.size() / sizeof(float)));
            for (std::size_t i = 0; i < bytes.size() / sizeof(float); ++i) {
                sum[i] += static_cast<float>(count) * samples[i];
            }
        }
        EXPECT_GT(highest(sum), 1.5F);

        const DiskAudio disk;
        std::vector<std::string> lines;
        const Log log([&](const std::string& line) { lines.push_back(line); });
        Mixer mixer(program, log);
        ASSERT_THAT(lines, IsEmpty());
        for (const auto& [name, count] : moment.effects) {
            mixer.loadEffect(fmt::format("audio/sfxAN/{}.ogg", name));
        }
        mixer.playMusic("audio/bgmusicHQ/4.mp3", 0ms);
        const std::uintmax_t music = disk.written();
        ASSERT_TRUE(disk.awaitBytes(music + bytesPerSecond)) << "the music is not mixed";
        const std::uintmax_t start = disk.written();
        EXPECT_GT(highest(disk.samples(music, start)), 0.05F) << "the music is not heard";

        for (const auto& [name, count] : moment.effects) {
            for (int i = 0; i < count; ++i)
                mixer.playEffect(fmt::format("audio/sfxAN/{}.ogg", name));
        }
        ASSERT_TRUE(disk.awaitBytes(start + 3 * bytesPerSecond)) << "the moment is not mixed";
        const std::vector<float> mixed = disk.samples(start, disk.written());
        EXPECT_LE(highest(mixed), Limiter::ceiling);
        // Held at the ceiling: the limiter took the moment in hand. It turns the sound down in time
        // for each peak, which then just meets the ceiling; a clip would flatten thousands.
        EXPECT_GT(highest(mixed), Limiter::ceiling * 0.98F);
        EXPECT_LT(atTheCeiling(mixed), 100);
    }
}

// What a channel that stopped last was about to play. The mixer reports stops to a plain function.
std::vector<Uint8> leftUnplayed;

// Memory is scribbled over as it is freed, so that what a channel reads from freed samples is not
// what they held, also where the allocator would leave them be, as after another test in the same
// process. The sanitizers keep the memory back instead, and tell.
class ScribbledWhenFreed {
public:
    static constexpr int scribble = 0x5a;
    ScribbledWhenFreed() { mallopt(M_PERTURB, scribble); }
    ~ScribbledWhenFreed() { mallopt(M_PERTURB, 0); }
    ScribbledWhenFreed(const ScribbledWhenFreed&) = delete;
    ScribbledWhenFreed& operator=(const ScribbledWhenFreed&) = delete;
};

TEST(Mix, AnEffectLoadedAgainStopsBeforeItsSamplesAreFreed) {
    const ScribbledWhenFreed scribbled;
    const DiskAudio disk;
    const Log log([](const std::string&) {});
    Mixer mixer(programFolder(), log);
    const std::string storm = "audio/sfxAN/lightningStorm.ogg";
    mixer.loadEffect(storm);

    mixer.playEffect(storm);
    mixer.suspend(true);  // so that it is still playing when it is loaded again
    Mix_ChannelFinished([](int channel) {
        const Mix_Chunk* chunk = Mix_GetChunk(channel);
        leftUnplayed.assign(chunk->abuf, chunk->abuf + chunk->alen);
    });
    mixer.loadEffect(storm);
    Mix_ChannelFinished(nullptr);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(leftUnplayed, readSamples(programFolder() / storm));

    mixer.suspend(false);
    mixer.playEffect(storm);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// A quiet tone with a loud burst in it, given to the limiter in blocks of uneven length.
TEST(Mix, TheLimiterDelaysByItsLookAheadAndGlidesDownToMeetABurst) {
    constexpr int frames = rate;  // a second
    constexpr int burstFrom = rate / 4;
    constexpr int burstTo = burstFrom + rate / 10;
    constexpr float quiet = 0.5F;
    constexpr float loud = 3;
    std::vector<float> input(2 * frames);
    for (int frame = 0; frame < frames; ++frame) {
        const float height = frame >= burstFrom && frame < burstTo ? loud : quiet;
        const double phase = 2 * std::numbers::pi * 440 * frame / rate;
        input[2 * frame] = height * static_cast<float>(std::cos(phase));
        input[2 * frame + 1] = -input[2 * frame];
    }
    std::vector<float> output = input;
    Limiter limiter;
    for (int done = 0, block = 1; done < frames; done += block, block = block * 3 % 2039) {
        block = std::min(block, frames - done);
        limiter.process(output.data() + 2 * done, block);
    }

    EXPECT_LE(highest(output), Limiter::ceiling);
    const int delay = 2 * Limiter::delay;  // samples
    EXPECT_THAT(std::vector(output.begin(), output.begin() + delay), Each(0.0F));
    // Until the burst comes within sight, the tone passes as it came, only late.
    int untouched = delay;
    while (untouched < 2 * burstFrom && output[untouched] == input[untouched - delay]) {
        ++untouched;
    }
    EXPECT_EQ(untouched, 2 * burstFrom);
    // The gain is that of the loudest moment within the look-ahead, so it may move by no more
    // than the whole range over the look-ahead in one frame.
    float lowest = 1;
    float steepest = 0;  // a frame
    float before = 1;
    int read = Limiter::delay;
    for (int frame = Limiter::delay; frame < frames; ++frame) {
        const float in = input[2 * (frame - Limiter::delay)];
        if (std::abs(in) < 0.1F) continue;  // too near a crossing to read the gain from
        const float gain = output[2 * frame] / in;
        lowest = std::min(lowest, gain);
        steepest = std::max(steepest, std::abs(gain - before) / static_cast<float>(frame - read));
        before = gain;
        read = frame;
    }
    EXPECT_NEAR(lowest, Limiter::ceiling / loud, 0.01F);
    EXPECT_LT(steepest, 1.0F / Limiter::lookAhead);
}

}  // namespace
}  // namespace tolvaro
