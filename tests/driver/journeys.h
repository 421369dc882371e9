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
    int coins = 0;           // gained, a bonus round's catch included
    Watch::Rescues rescues;  // what the ball's watch did
};

// What a visit may be given besides: the levels to build it from, and a look at the play after
// every lost ball and at the end.
struct Visiting {
    std::function<void(int, LevelBuilder&)> catalogue = callLvlBuilder;
    std::function<void(const Play&)> lookAfterEachBall = [](const Play&) {};
};

// The autopilot plays the level from a prepared save, continuing after every lost ball.
Trial tryLevel(int level, std::uint64_t seed, Duration limit, const Visiting& visiting = {});

}  // namespace tolvaro
