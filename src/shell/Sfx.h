// The sound effects. Each is played from the file of its name.
#pragma once

#include <array>

namespace tolvaro {

enum class Sfx {
    btnClick1,
    btnClick2,
    btnClick3,
    btnClick4,
    lvlReveal,
    lvlClear,
    ballLaunch,
    paddleHit,
    ballCatch,
    wallHit,
    ballDeath,
    blkHit,
    blkDeath,
    invincBlk,
    doorHit,
    keyGrab,
    xLifeGrab,
    bankGrab,
    chestGrab,
    coinGrab,
    gemCatch,
    gemSpawn,
    safeHit,
    safeOpen,
    pillSpawn,
    pillGrab,
    invincBall,
    lightningStorm,
    lightningStrike,
    laserOn,
    laserOff,
    laserOnG,
    laserOffG,
    laserHit,
    furnHit,
    furnKill,
    flameBurn,
    flameOff,
    flameDeath,
    rotateDoor,
    slideDoor,
    portalMove,
    pinballDing,
};

// In the order of Sfx.
inline constexpr std::array sfxNames{
    "btnClick1",   "btnClick2", "btnClick3",  "btnClick4",      "lvlReveal",       "lvlClear",
    "ballLaunch",  "paddleHit", "ballCatch",  "wallHit",        "ballDeath",       "blkHit",
    "blkDeath",    "invincBlk", "doorHit",    "keyGrab",        "xLifeGrab",       "bankGrab",
    "chestGrab",   "coinGrab",  "gemCatch",   "gemSpawn",       "safeHit",         "safeOpen",
    "pillSpawn",   "pillGrab",  "invincBall", "lightningStorm", "lightningStrike", "laserOn",
    "laserOff",    "laserOnG",  "laserOffG",  "laserHit",       "furnHit",         "furnKill",
    "flameBurn",   "flameOff",  "flameDeath", "rotateDoor",     "slideDoor",       "portalMove",
    "pinballDing",
};
static_assert(sfxNames.size() == static_cast<std::size_t>(Sfx::pinballDing) + 1);

}  // namespace tolvaro
