// Gives every effect its room and its loudness, and writes it in both formats.
#include <fmt/core.h>
#include <array>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "dsp/files.h"
#include "dsp/kit.h"
#include "dsp/master.h"
#include "effects/effects.h"

namespace synth {
namespace {

// Loudness in LUFS over the loudest tenth of a second, set against the music's, since the game
// plays both at full volume. The more often a thing is heard, the quieter it is.
constexpr double ambient = musicLoudness + 1.5;  // machinery that runs by itself
constexpr double frequent = musicLoudness + 3.5;
constexpr double notable = musicLoudness + 5;
constexpr double dramatic = musicLoudness + 7.5;

// No true peak passes this many dB. The mixer's limiter takes care of several loud ones at once.
constexpr double ceiling = musicLoudness + 13.5;

// How much of the machine hall is heard.
constexpr Room hall{.size = 0.6, .decay = 0.8, .brightness = 6000};
constexpr double dry = 0.035, near = 0.14, far = 0.3;

constexpr double lowestUseful = 45;

struct Effect {
    std::string_view name;
    Stereo (*make)();
    double loudness, reverb;
};

constexpr auto effects = std::to_array<Effect>({
    {"btnClick1", btnClick1, frequent, dry},
    {"btnClick2", btnClick2, frequent, dry},
    {"btnClick3", btnClick3, notable, near},
    {"btnClick4", btnClick4, frequent, dry},
    {"lvlReveal", lvlReveal, notable, far},
    {"lvlClear", lvlClear, dramatic, far},
    {"ballLaunch", ballLaunch, notable, near},
    {"paddleHit", paddleHit, notable, dry},
    {"ballCatch", ballCatch, notable, near},
    {"wallHit", wallHit, frequent, dry},
    {"ballDeath", ballDeath, dramatic, far},
    {"blkHit", blkHit, frequent, dry},
    {"blkDeath", blkDeath, notable, near},
    {"invincBlk", invincBlk, frequent, near},
    {"invincBall", invincBall, dramatic, far},
    {"keyGrab", keyGrab, dramatic, far},
    {"xLifeGrab", xLifeGrab, dramatic, far},
    {"bankGrab", bankGrab, dramatic, near},
    {"chestGrab", chestGrab, dramatic, far},
    {"coinGrab", coinGrab, frequent, dry},
    {"gemCatch", gemCatch, notable, near},
    {"gemSpawn", gemSpawn, frequent, far},
    {"safeOpen", safeOpen, dramatic, far},
    {"pillSpawn", pillSpawn, frequent, near},
    {"pillGrab", pillGrab, notable, far},
    {"doorHit", doorHit, frequent, dry},
    {"safeHit", safeHit, notable, near},
    {"rotateDoor", rotateDoor, ambient, near},
    {"slideDoor", slideDoor, ambient, near},
    {"portalMove", portalMove, notable, far},
    {"pinballDing", pinballDing, notable, near},
    {"lightningStorm", lightningStorm, dramatic, far},
    {"lightningStrike", lightningStrike, dramatic, far},
    {"laserOn", laserOn, notable, near},
    {"laserOff", laserOff, notable, near},
    {"laserOnG", laserOnG, notable, near},
    {"laserOffG", laserOffG, notable, near},
    {"laserHit", laserHit, frequent, near},
    {"furnHit", furnHit, notable, near},
    {"furnKill", furnKill, dramatic, far},
    {"flameBurn", flameBurn, notable, near},
    {"flameOff", flameOff, ambient, near},
    {"flameDeath", flameDeath, dramatic, far},
});

Stereo finished(const Stereo& sound, double loudness, double peak) {
    // Limiting costs a sharp sound some loudness, which a second round gives back.
    const auto levelled = [&](const Stereo& take) {
        return limited(take * gainOf(loudness - burstLoudness(take)), peak);
    };
    return trimmed(levelled(levelled(sound)));
}

void writeEffects(const std::filesystem::path& folder) {
    // Every second effect is upside down, so that those begun together do not all push one way.
    double polarity = 1;
    for (const Effect& effect : effects) {
        const Stereo source = highPass(effect.make(), lowestUseful);
        const Stereo sound =
            (source + reverb(source, hall) * effect.reverb) * std::exchange(polarity, -polarity);
        // Both families' files come from one take, so that they sound the same.
        writeWithin([&](double peak) { return finished(sound, effect.loudness, peak); }, ceiling,
                    {{folder / fmt::format("sfxAP/{}.caf", effect.name), Encoding::caf},
                     {folder / fmt::format("sfxAN/{}.ogg", effect.name), Encoding::ogg}});
    }
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) try {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} AUDIO_FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    synth::writeEffects(argv[1]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return EXIT_FAILURE;
}
