// What the parts of the engine and the screens share, grouped by how long it lives.
#pragma once

#include <array>

namespace tolvaro {

// For the whole run.
struct GameFlags {
    int levelCalled = 0;
    // Whether the level is played as a paid bonus or super-bonus round: set as the next level is
    // chosen in a game, or before a game is launched from the map.
    bool bonusLaunched = false;
    bool superbonusLaunched = false;
    bool lockApp = false;     // from a level's build to its reveal, and after the exit or a loss
    bool levelReady = false;  // the level has been revealed, and its exit not yet reached
    bool gamePaused = false;  // an overlay holds the play and every tick counter
    int stallCount = 0;       // contacts in a row that left the ball flying along an axis
};

// From a level's build to its teardown; a replay keeps it.
struct LevelState {
    int leftEdge = 1;  // the playable columns
    int rightEdge = 20;
    int availKeyLvlID = 0;     // the level that the key placed here opens
    int keyLevelToUnlock = 0;  // the same, once a bonus key has been caught
    int totalXLives = 0;       // the bonus lives placed
    int bonusCoinTally = 0;    // what must be caught or missed to empty a bonus level
};

// For one attempt.
struct Counters {
    int levelScore = 0;
    int lvlComplete = 0;  // the level, once it is cleared
    bool keyGrabbed = false;
    int superkeyGrabbed = 0;  // the level that the caught super key opens
    int ticketRevealCount = 0;
    int banksGrabbed = 0;
    std::array<bool, 3> furnaceDead{};

    int xLivesGrabbed = 0;
    int bonusCoinToAdd = 0;      // caught
    int bonusCoinsPossible = 0;  // made
    int bonusCoinsCleared = 0;   // caught or missed, towards bonusCoinTally
    bool bonusLivesCleared = false;
    bool bonusCleared = false;
};

// The capsule effects that run in this attempt.
struct EffectFlags {
    bool paddlePillIsActive = false;
    bool screenFXActive = false;
    bool magnetActive = false;
    bool bigBallActive = false;
    bool invincActive = false;
    bool moveUpActive = false;
    bool liteStormActive = false;
};

}  // namespace tolvaro
