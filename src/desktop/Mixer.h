#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include "desktop/handles.h"
#include "runtime/Device.h"
#include "runtime/Log.h"

namespace tolvaro {

inline constexpr int mixRate = 44100;  // frames a second, as the card is opened

// Holds the sum of everything that plays under a ceiling, so that loud effects begun together over
// the music never clip. It looks a few milliseconds ahead, and so delays the sound by as much.
class Limiter {
public:
    static constexpr int lookAheadMs = 3;
    static constexpr int lookAhead = mixRate * lookAheadMs / 1000;  // frames, with the one leaving
    static constexpr int delay = lookAhead - 1;                     // frames
    static constexpr float ceiling = 0.891F;                        // -1 dBFS

    Limiter();

    // Stereo frames, interleaved.
    void process(float* samples, int frames);

private:
    std::array<float, lookAhead> required_{}, released_{};
    std::array<std::array<float, 2>, lookAhead> delayed_{};
    int position_ = 0;
    float gain_ = 1;
};

// The sound card. Without one, everything is accepted and nothing is heard.
class Mixer : public Audio {
public:
    Mixer(std::filesystem::path folder, const Log& log);
    ~Mixer() override;

    void loadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    void playMusic(const std::string& path, Duration fadeIn) override;
    void stopMusic() override { music_.reset(); }
    bool musicPlaying() const override { return music_ && Mix_PlayingMusic() != 0; }

    void suspend(bool suspended) const;

private:
    // Freeing the chunk stops every channel that plays it, so it goes first, before the samples
    // it plays from, whatever the order of the members.
    struct Effect {
        Effect() = default;
        Effect(const Effect&) = delete;
        Effect& operator=(const Effect&) = delete;
        Effect(Effect&&) = delete;
        Effect& operator=(Effect&&) = delete;
        ~Effect() { chunk.reset(); }

        std::vector<Uint8> samples;
        Handle<Mix_Chunk, Mix_FreeChunk> chunk;  // plays from `samples`
    };

    std::filesystem::path folder_;
    const Log& log_;
    bool open_ = false;
    Limiter limiter_;
    std::map<std::string, Effect> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

// As the mixer plays it: stereo in floating point. Empty when the file is no sound.
std::vector<Uint8> readSamples(const std::filesystem::path& file);

}  // namespace tolvaro
