// Gives every effect its room and its loudness, and writes it in both formats.
#include <fmt/core.h>
#include <array>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "dsp/files.h"
#include "dsp/kit.h"
#include "effects/effects.h"

namespace synth {
namespace {

// Loudness in LUFS. The more often a thing is heard, the quieter it is.
constexpr double swarm = -29;      // comes by the dozen in one instant
constexpr double ambient = -26.5;  // machinery that runs by itself
constexpr double frequent = -24.5;
constexpr double notable = -23;
constexpr double dramatic = -20.5;

// No peak passes this many dB, which leaves room for the music and a dozen effects at once.
constexpr double ceiling = -14.5;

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
    {"gemSpawn", gemSpawn, swarm, far},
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
    {"laserOnG", laserOnG, ambient, near},
    {"laserOffG", laserOffG, ambient, near},
    {"laserHit", laserHit, frequent, near},
    {"furnHit", furnHit, notable, near},
    {"furnKill", furnKill, dramatic, far},
    {"flameBurn", flameBurn, ambient, near},
    {"flameOff", flameOff, ambient, near},
    {"flameDeath", flameDeath, dramatic, far},
});

Stereo finished(const Effect& effect) {
    const Stereo source = highPass(effect.make(), lowestUseful);
    const Stereo sound = source + reverb(source, hall) * effect.reverb;
    // Limiting costs a sharp sound some loudness, which a second round gives back.
    const auto levelled = [&](const Stereo& take) {
        return limited(take * gainOf(effect.loudness - burstLoudness(take)), ceiling);
    };
    return trimmed(levelled(levelled(sound)));
}

void writeEffects(const std::filesystem::path& folder) {
    // Every second effect is upside down, so that those begun together do not all push one way.
    double polarity = 1;
    for (const Effect& effect : effects) {
        const Stereo sound = finished(effect) * std::exchange(polarity, -polarity);
        writeSound(folder / fmt::format("sfxAP/{}.caf", effect.name), sound, Encoding::caf);
        writeSound(folder / fmt::format("sfxAN/{}.ogg", effect.name), sound, Encoding::ogg);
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
