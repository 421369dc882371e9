#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "shell/Sfx.h"
#include "shell/save.h"
#include "shell/switches.h"

namespace tolvaro {

inline constexpr int trackCount = 7;

// The effects, and the music: one track after another with a silence between them.
class Sound {
public:
    Sound(Runtime& runtime, const BuildSwitches& switches, Settings& settings);

    void playSound(Sfx effect);
    void toggleSound();

    // Chooses the next track and starts it after the silence.
    void startMusic();

    // The first flips the setting, the second makes the music follow it.
    void toggleMusic();
    void ctrlMusic();

    // The next track will be the opening one again.
    void forgetTrack() { rndmTrk_.reset(); }

private:
    int chooseTrack();
    void playTrack(int track);
    void armWatchdog();

    Runtime& runtime_;
    Audio& audio_;
    Settings& settings_;
    std::vector<std::string> effectPaths_;
    std::string bgMusicPath_;
    std::optional<int> rndmTrk_;
    bool betweenTracks_ = false;
    Scope nextStep_;  // the one pending start, or the wait for the track's end
    Scope watchdog_;
};

}  // namespace tolvaro
