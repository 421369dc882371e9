/*
 * Plays effects from paths worked out once in the constructor, and runs the music as a loop on two
 * timers. startMusic stops what plays, picks a track and waits out the silence; playTrack then
 * starts it and looks each frame for its end, which leads back to startMusic. Beside this loop the
 * watchdog starts it again when neither a silence nor a track is under way. The toggles change and
 * save settings only, so ctrlMusic has to follow toggleMusic before the music obeys.
 */
#include "shell/sound.h"

namespace tolvaro {
namespace {

constexpr int openingTrack = 4;
constexpr auto silence = 7s;
constexpr auto fadeIn = 250ms;
constexpr auto watchdogPeriod = 30s;
constexpr auto restartAfterSwitch = 250ms;  // when the music is switched back on

}  // namespace

Sound::Sound(Runtime& runtime, const BuildSwitches& switches, Settings& settings)
    : runtime_(runtime),
      audio_(runtime.device.audio()),
      settings_(settings),
      bgMusicPath_(switches.HD ? "audio/bgmusicHQ/" : "audio/bgmusicLQ/"),
      nextStep_(runtime.clock),
      watchdog_(runtime.clock) {
    runtime.log("{} Sound in use.", switches.HD ? "HQ" : "LQ");
    // playSound uses the Sfx value as an index into effectPaths_, so sfxNames has to keep the
    // order of that enum.
    for (const char* name : sfxNames) {
        effectPaths_.push_back(switches.buildFor == StoreFamily::AP
                                   ? fmt::format("audio/sfxAP/{}.caf", name)
                                   : fmt::format("audio/sfxAN/{}.ogg", name));
        audio_.loadEffect(effectPaths_.back());
    }
}

void Sound::playSound(Sfx effect) {
    if (!settings_.configTable.PLAYSOUND) return;
    audio_.playEffect(effectPaths_[static_cast<std::size_t>(effect)]);
}

void Sound::toggleSound() {
    settings_.configTable.PLAYSOUND = !settings_.configTable.PLAYSOUND;
    settings_.saveData();
}

void Sound::toggleMusic() {
    settings_.configTable.PLAYMUSIC = !settings_.configTable.PLAYMUSIC;
    settings_.saveData();
}

void Sound::ctrlMusic() {
    // Both timers go first, or a pending start or the watchdog could act on the old setting. Quick
    // switching also leaves just one start pending.
    nextStep_.cancel();
    watchdog_.cancel();
    if (settings_.configTable.PLAYMUSIC) {
        nextStep_.after(restartAfterSwitch, [this] { startMusic(); });
    } else {
        audio_.stopMusic();
    }
}

void Sound::startMusic() {
    nextStep_.cancel();
    if (!settings_.configTable.PLAYMUSIC) return;
    audio_.stopMusic();
    const int track = chooseTrack();
    // Stored after chooseTrack, which reads the old value as the track not to repeat.
    rndmTrk_ = track;
    runtime_.log("rndmTrk = {}.mp3", track);
    betweenTracks_ = true;
    nextStep_.after(silence, [this, track] { playTrack(track); });
    armWatchdog();
}

int Sound::chooseTrack() {
    if (!rndmTrk_) return openingTrack;
    int track = 0;
    // After track 4 a draw of 4 is thrown away and drawn again, so trackCount must stay above 1
    // for this to end.
    while ((track = runtime_.random.between(1, trackCount)) == *rndmTrk_) {
        runtime_.log("rndmTrk == lastTrk - Try again");
    }
    runtime_.log("Non-duplicate rndmTrk - Proceeding");
    return track;
}

void Sound::playTrack(int track) {
    betweenTracks_ = false;
    audio_.playMusic(fmt::format("{}{}.mp3", bgMusicPath_, track), fadeIn);
    if (!audio_.musicPlaying()) return;  // the watchdog will try another
    nextStep_.everyFrame([this] {
        if (!audio_.musicPlaying()) startMusic();
    });
}

void Sound::armWatchdog() {
    watchdog_.cancel();
    watchdog_.after(watchdogPeriod, [this] {
        // Without betweenTracks_ a check that falls in the silence would take it for a failure and
        // restart the wait.
        if (betweenTracks_ || audio_.musicPlaying()) {
            runtime_.log("BG Music Playing!");
            armWatchdog();
        } else {
            runtime_.log("BG Music NOT PLAYING!! Start BGMusic!");
            startMusic();
        }
    });
}

}  // namespace tolvaro
