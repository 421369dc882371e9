#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <vector>

#include "desktop/handles.h"
#include "runtime/Device.h"
#include "runtime/Log.h"

namespace tolvaro {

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
    struct Effect {
        std::vector<Uint8> samples;
        Handle<Mix_Chunk, Mix_FreeChunk> chunk;  // plays from `samples`
    };

    std::filesystem::path folder_;
    const Log& log_;
    bool open_ = false;
    std::map<std::string, Effect> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

// As the mixer plays it: 16-bit stereo. Empty when the file is no sound.
std::vector<Uint8> readSamples(const std::filesystem::path& file);

}  // namespace tolvaro
