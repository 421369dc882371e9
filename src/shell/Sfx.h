// The sound effects. Each is played from the file of its name.
#pragma once

#include <array>

namespace tolvaro {

// The one list of them, from which both the Sfx and their names are written, so that a name
// always belongs to its own effect.
#define TOLVARO_EFFECTS(EFFECT) \
    EFFECT(btnClick1)           \
    EFFECT(btnClick2)           \
    EFFECT(btnClick3)           \
    EFFECT(btnClick4)           \
    EFFECT(lvlReveal)           \
    EFFECT(lvlClear)            \
    EFFECT(ballLaunch)          \
    EFFECT(paddleHit)           \
    EFFECT(ballCatch)           \
    EFFECT(wallHit)             \
    EFFECT(ballDeath)           \
    EFFECT(blkHit)              \
    EFFECT(blkDeath)            \
    EFFECT(invincBlk)           \
    EFFECT(doorHit)             \
    EFFECT(keyGrab)             \
    EFFECT(xLifeGrab)           \
    EFFECT(bankGrab)            \
    EFFECT(chestGrab)           \
    EFFECT(coinGrab)            \
    EFFECT(gemCatch)            \
    EFFECT(gemSpawn)            \
    EFFECT(safeHit)             \
    EFFECT(safeOpen)            \
    EFFECT(pillSpawn)           \
    EFFECT(pillGrab)            \
    EFFECT(invincBall)          \
    EFFECT(lightningStorm)      \
    EFFECT(lightningStrike)     \
    EFFECT(laserOn)             \
    EFFECT(laserOff)            \
    EFFECT(laserOnG)            \
    EFFECT(laserOffG)           \
    EFFECT(laserHit)            \
    EFFECT(furnHit)             \
    EFFECT(furnKill)            \
    EFFECT(flameBurn)           \
    EFFECT(flameOff)            \
    EFFECT(flameDeath)          \
    EFFECT(rotateDoor)          \
    EFFECT(slideDoor)           \
    EFFECT(portalMove)          \
    EFFECT(pinballDing)

#define TOLVARO_EFFECT(name) name,
enum class Sfx { TOLVARO_EFFECTS(TOLVARO_EFFECT) };
#undef TOLVARO_EFFECT

// In the order of Sfx.
#define TOLVARO_EFFECT(name) #name,
inline constexpr std::array sfxNames{TOLVARO_EFFECTS(TOLVARO_EFFECT)};
#undef TOLVARO_EFFECT

#undef TOLVARO_EFFECTS

}  // namespace tolvaro
