#pragma once

#include "runtime/Runtime.h"
#include "shell/ArtPaths.h"
#include "shell/DBsave.h"
#include "shell/GLsystem.h"
#include "shell/layers.h"
#include "shell/save.h"
#include "shell/sound.h"
#include "shell/switches.h"

namespace tolvaro {

// The services that last for the whole run, as the engine and the screens borrow them.
struct Shell {
    Runtime& runtime;
    const BuildSwitches& switches;
    const ArtPaths& art;
    Layers& layers;
    Settings& settings;
    Database& db;
    Sound& sound;
    TapMask& tapMask;

    // Forgets the levels, the found tickets and the life bank. Coins and what they bought stay.
    // False, with nothing changed, when either save cannot take it.
    bool RESETGAME();
};

}  // namespace tolvaro
