// The sound effects, dry and at any level: main.cpp gives each its room and its loudness.
// Good news rises, rings and is in C major; bad news falls, and is rough or out of tune.
#pragma once

#include "dsp/signal.h"

namespace synth {

// menus.cpp
Stereo btnClick1();
Stereo btnClick2();
Stereo btnClick3();
Stereo btnClick4();
Stereo lvlReveal();
Stereo lvlClear();

// ball.cpp
Stereo ballLaunch();
Stereo paddleHit();
Stereo ballCatch();
Stereo wallHit();
Stereo ballDeath();
Stereo blkHit();
Stereo blkDeath();
Stereo invincBlk();
Stereo invincBall();

// rewards.cpp
Stereo keyGrab();
Stereo xLifeGrab();
Stereo bankGrab();
Stereo chestGrab();
Stereo coinGrab();
Stereo gemCatch();
Stereo gemSpawn();
Stereo safeOpen();
Stereo pillSpawn();
Stereo pillGrab();

// machines.cpp
Stereo doorHit();
Stereo safeHit();
Stereo rotateDoor();
Stereo slideDoor();
Stereo portalMove();
Stereo pinballDing();

// hazards.cpp
Stereo lightningStorm();
Stereo lightningStrike();
Stereo laserOn();
Stereo laserOff();
Stereo laserOnG();
Stereo laserOffG();
Stereo laserHit();
Stereo furnHit();
Stereo furnKill();
Stereo flameBurn();
Stereo flameOff();
Stereo flameDeath();

}  // namespace synth
