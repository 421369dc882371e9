#include "desktop/Mixer.h"

#include <SDL.h>
#include <sndfile.h>

namespace tolvaro {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;  // 23 ms
constexpr int effectChannels = 28;

// In exactly this format, which SDL converts to what the card wants.
bool openAudio() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
}

}  // namespace

std::vector<Uint8> readSamples(const std::filesystem::path& file) {
    SF_INFO info{};
    const Handle<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound) return {};
    std::vector<float> decoded(static_cast<std::size_t>(info.frames * info.channels));
    decoded.resize(sf_read_float(sound.get(), decoded.data(), std::ssize(decoded)));

    const Handle<SDL_AudioStream, SDL_FreeAudioStream> converter(SDL_NewAudioStream(
        AUDIO_F32SYS, info.channels, info.samplerate, AUDIO_S16SYS, stereo, sampleRate));
    SDL_AudioStreamPut(converter.get(), decoded.data(),
                       static_cast<int>(decoded.size() * sizeof(float)));
    SDL_AudioStreamFlush(converter.get());
    std::vector<Uint8> samples(SDL_AudioStreamAvailable(converter.get()));
    SDL_AudioStreamGet(converter.get(), samples.data(), static_cast<int>(samples.size()));
    return samples;
}

Mixer::Mixer(std::filesystem::path folder, const Log& log) : folder_(std::move(folder)), log_(log) {
    open_ = openAudio();
    if (!open_) {
        // The silent driver keeps the music's timeline as it would be with a card.
        log("No sound device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openAudio();
    }
    if (open_) Mix_AllocateChannels(effectChannels);
}

Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::loadEffect(const std::string& path) {
    if (!open_) return;
    Effect& effect = effects_[path];
    effect.samples = readSamples(folder_ / path);
    if (effect.samples.empty()) {
        log_("Cannot read the sound {}", path);
        return;
    }
    effect.chunk.reset(Mix_QuickLoad_RAW(effect.samples.data(), effect.samples.size()));
}

void Mixer::playEffect(const std::string& path) {
    if (const auto& chunk = effects_[path].chunk) Mix_PlayChannel(-1, chunk.get(), 0);
}

void Mixer::playMusic(const std::string& path, Duration fadeIn) {
    if (!open_) return;
    music_.reset(Mix_LoadMUS((folder_ / path).c_str()));
    const auto fadeMs = static_cast<int>(fadeIn / 1ms);
    if (!music_ || Mix_FadeInMusic(music_.get(), 1, fadeMs) != 0) {
        log_("Cannot play the track {}: {}", path, Mix_GetError());
    }
}

void Mixer::suspend(bool suspended) const {
    if (!open_) return;
    if (suspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace tolvaro
