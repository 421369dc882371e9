// The stretches of play that tests, the survey and the benchmark all begin with.
#pragma once

#include "driver/Driver.h"
#include "driver/SaveFolder.h"

namespace tolvaro {

// From the start, past the splash, to the home screen.
void goHome(Driver& driver);

void tapTile(Driver& driver, int level);

// Until the level that is being built has been revealed.
void awaitLevel(Driver& driver);

// From the start into a level whose tile is open and paid for.
void goToLevel(Driver& driver, int level);

// Opens and pays the level, with lives to spare and no help card.
void admitTo(const SaveFolder& save, int level);

void tapPause(Driver& driver);

// How far a flying ball, neither held nor in a portal, goes in a frame beyond what the faster of
// its speeds before and after explains: the solver's own mends stay within a few units, a ball
// put elsewhere does not.
class Jumps {
public:
    explicit Jumps(const Play& play) : play_(play) {}

    // After every frame.
    void watch(float& longest);

private:
    const Play& play_;
    std::optional<Sighting> last_;  // of the last frame, where the ball flew
};

// How one visit to a level went.
struct Trial {
    bool won = false;  // by the exit, or by emptying a bonus level
    bool keyTaken = false;
    bool ticketTaken = false;
    int ballsLost = 0;
    Duration played{};
    Duration longestAway{};   // that the ball spent without coming near the paddle
    Duration longestStill{};  // of play, that a free ball stood in one place, as the game tells
    // Of play, that a flying ball went without touching the paddle and without anything that
    // breaks, scores or pays: a path flown round and round.
    Duration longestIdle{};
    // Units that a flying ball, neither held nor in a portal, went in one frame beyond what its
    // speed explains: a jump.
    float longestJump = 0;
    int coins = 0;           // gained, a bonus round's catch included
    Watch::Rescues rescues;  // what the ball's watch did
};

// What a visit may be given besides: the levels to build it from, the build's switches, a look
// at the play after every lost ball and at the end, and one after every frame.
struct Visiting {
    std::function<void(int, LevelBuilder&)> catalogue = callLvlBuilder;
    BuildSwitches switches;
    std::function<void(const Play&)> lookAfterEachBall = [](const Play&) {};
    std::function<void(Driver&)> lookAfterEachFrame = [](Driver&) {};
};

// The autopilot plays the level from a prepared save, continuing after every lost ball.
Trial tryLevel(int level, std::uint64_t seed, Duration limit, const Visiting& visiting = {});

}  // namespace tolvaro
