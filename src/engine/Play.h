// A level being played, as its parts see one another.
#pragma once

#include <memory>
#include <optional>

#include "engine/GMHUD.h"
#include "engine/GMVFX.h"
#include "engine/GMassets/pickups.h"
#include "engine/GMblocks/Registry.h"
#include "engine/GMcore/Field.h"
#include "engine/GMmechanics/Mechanics.h"
#include "engine/GMmechanics/Rattles.h"
#include "engine/GMpillCtrl/PillCtrl.h"
#include "engine/GMpills.h"
#include "engine/GMsprites.h"
#include "engine/LevelBuilder.h"
#include "engine/Overlays.h"
#include "engine/PlayLayers.h"
#include "engine/bodies.h"
#include "engine/state.h"
#include "shell/Shell.h"

namespace tolvaro {

// One try at a level. A replay makes a new one, and nothing of the old one reaches it.
struct Attempt {
    explicit Attempt(Play& play)
        : mechanics(play), pickups(play), vfx(play), capsule(play), pillCtrl(play) {}

    Mechanics mechanics;
    Pickups pickups;
    VFX vfx;
    Capsule capsule;
    PillCtrl pillCtrl;
    std::optional<Physics::Pause> pausedByPlayer;
};

// What a level borrows from the run and from its game.
struct Surroundings {
    Runtime& runtime;
    Random& random;
    Physics& physics;
    const BuildSwitches& switches;
    const ArtPaths& art;
    const Geometry& geometry;
    Settings& settings;
    Database& db;
    Sound& sound;
    GameFlags& flags;
    PlayLayers& layers;
    const Sprites& sprites;
    Overlays& overlays;
};

struct Play : Surroundings {
    Play(const Surroundings& surroundings, const LevelHeader& levelHeader)
        : Surroundings(surroundings),
          header(levelHeader),
          rattles(runtime.clock),
          hud(*this),
          field(*this) {}

    const LevelHeader& header;
    Rattles rattles;
    LevelState level;
    Counters counters;
    EffectFlags effects;
    HUD hud;
    Field field;
    Registry block;

    // Made after the pieces, which therefore do not use it while they are built.
    std::unique_ptr<Attempt> attempt;

    Mechanics& mechanics() const { return attempt->mechanics; }
    Ball& ball() const { return attempt->mechanics.ball; }
    Paddle& paddle() const { return attempt->mechanics.paddle; }
    Pickups& pickups() const { return attempt->pickups; }
    VFX& vfx() const { return attempt->vfx; }

    // Into the purse; in a bonus level into the round's catch.
    void creditCoins(int coins);

    // Adds coins that have come into a bonus level to what could be caught there.
    void offerCoins(int coins);

    void creditLife();
};

}  // namespace tolvaro
