#include "desktop/Mixer.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tolvaro {
namespace {

constexpr int stereo = 2;
constexpr int bufferFrames = 1024;  // 23 ms
constexpr int effectChannels = 28;
constexpr double releaseSeconds = 0.1;

// In exactly this format, which SDL converts to what the card wants. Floating point leaves a
// sum above full scale whole, for the limiter to bring down.
bool openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(mixRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(stereo * sizeof(float)));
}

}  // namespace

std::vector<Uint8> readSamples(const std::filesystem::path& file) {
    SF_INFO info{};
    const Handle<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound) return {};
    std::vector<float> decoded(static_cast<std::size_t>(info.frames * info.channels));
    decoded.resize(sf_read_float(sound.get(), decoded.data(), std::ssize(decoded)));

    const Handle<SDL_AudioStream, SDL_FreeAudioStream> converter(SDL_NewAudioStream(
        AUDIO_F32SYS, info.channels, info.samplerate, AUDIO_F32SYS, stereo, mixRate));
    SDL_AudioStreamPut(converter.get(), decoded.data(),
                       static_cast<int>(decoded.size() * sizeof(float)));
    SDL_AudioStreamFlush(converter.get());
    std::vector<Uint8> samples(SDL_AudioStreamAvailable(converter.get()));
    SDL_AudioStreamGet(converter.get(), samples.data(), static_cast<int>(samples.size()));
    return samples;
}

Limiter::Limiter() {
    required_.fill(1);
    released_.fill(1);
}

// Each frame must be turned down to `required_`, at the latest when it leaves the delay. The gain
// is the lowest of those due within the look-ahead, rising back slowly, and averaged over the
// look-ahead, so that it glides down in time to meet every peak and never steps.
void Limiter::process(float* samples, int frames) {
    const auto release = static_cast<float>(1 - std::exp(-1 / (releaseSeconds * mixRate)));
    for (int frame = 0; frame < frames; ++frame) {
        float* const sample = samples + stereo * frame;
        const float height = std::max(std::abs(sample[0]), std::abs(sample[1]));
        required_[position_] = height > ceiling ? ceiling / height : 1;
        gain_ = std::min(std::ranges::min(required_), gain_ + (1 - gain_) * release);
        released_[position_] = gain_;
        const float gain = std::accumulate(released_.begin(), released_.end(), 0.0F) / lookAhead;

        delayed_[position_] = {sample[0], sample[1]};
        position_ = (position_ + 1) % lookAhead;
        for (int side = 0; side < stereo; ++side) {
            // The clamp only catches what rounding lets through.
            sample[side] = std::clamp(delayed_[position_][side] * gain, -ceiling, ceiling);
        }
    }
}

Mixer::Mixer(std::filesystem::path folder, const Log& log) : folder_(std::move(folder)), log_(log) {
    open_ = openAudio();
    if (!open_) {
        // The silent driver keeps the music's timeline as it would be with a card.
        log("No sound device: {}", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openAudio();
    }
    if (open_) {
        Mix_AllocateChannels(effectChannels);
        Mix_SetPostMix(limit, &limiter_);
    }
}

Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

// Loading an effect again first frees its chunk, which stops every channel that plays it, and
// only then the samples those channels were reading.
void Mixer::loadEffect(const std::string& path) {
    if (!open_) return;
    effects_.erase(path);
    std::vector<Uint8> samples = readSamples(folder_ / path);
    if (samples.empty()) {
        log_("Cannot read the sound {}", path);
        return;
    }
    Effect& effect = effects_[path];
    effect.samples = std::move(samples);
    effect.chunk.reset(Mix_QuickLoad_RAW(effect.samples.data(), effect.samples.size()));
}

void Mixer::playEffect(const std::string& path) {
    const auto effect = effects_.find(path);
    if (effect != effects_.end() && effect->second.chunk) {
        Mix_PlayChannel(-1, effect->second.chunk.get(), 0);
    }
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
