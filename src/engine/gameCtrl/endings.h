// The ways in which the field ends an attempt.
#pragma once

#include "engine/Play.h"

namespace tolvaro {

// Records the level that the ball has just left by the exit, and says so. This is the one place
// where the end of a level is written.
void levelCleared(Play& play);

// Ends a bonus round a little after it has been emptied.
void checkBonusCleared(Play& play);

// A kill laser or a flame. Without HD it takes a life of its own, besides the one CONTINUE takes.
void burnBall(Play& play, Sfx sound);

}  // namespace tolvaro
