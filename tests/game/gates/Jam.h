// A level with one of its gates jammed shut, and the autopilot let loose on it.
//
// How to add a gate: in your table file (gates01to39.cpp, gates40to69.cpp, gates70on.cpp), add
//
//     const bool added = addGates({
//         {.level = 26,
//          .jams = {Jam::switchAt(9, 3)},
//          .behind = Behind::exit,
//          .words = "the exit room is closed below only by the blocks over the top laser"},
//     });
//
// inside `namespace tolvaro { namespace { ... } }`. Each row becomes a test case of its own,
// JammedGates.NothingBehindIsReached/Level026 (then Level026b, ...), which builds the level with
// every jam applied and lets the autopilot play it on `seeds` seeds for `limit` of game time each.
//
// - `jams` name pieces by the cell that the level's definition gives them: a switch by its switch
//   cell (every fence or rotating door switched from there loses its switch to a place beyond
//   the right wall); a flap door, sliding door, turntable, timer fence or coin fence by its first
//   cell, held at the given state (for a turntable, orientation) for good; a portal pair by
//   either end, which then never carries the ball; a breakable block by its cell, built
//   unbreakable in its place (a bollard so stands up for good, a gem window stays whole). A jam
//   that matches no piece fails the row.
// - `behind` is what must stay out of reach. When the exit is not among it, the exit is taken
//   away, so that every visit lasts the whole limit.
// - `other` is for anything else that lies behind: a name and a test of the game, asked after
//   every lost ball and at the end.
// - `mayBeWon` is for a gate that may be passed some other way (say, a gap that a bollard opens
//   now and then): say how, and let `behind` hold what must still not be reached.
// - `limit` (25 minutes of game time by default) must be longer than the level takes when the gate
//   works, as TOLVARO_OPEN_GATES=1 checks; `seeds` (5 by default) is how many visits. A row that
//   holds plays seeds x limit, which costs a few seconds of a core: the whole table must stay
//   within CI's time.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/journeys.h"

namespace tolvaro {

// One piece of a gate, and how it is held shut.
struct Jam {
    enum class Kind { switchAway, held, portalDead, unbreakable };

    Kind kind;
    int row;
    int col;
    int state = 0;

    static Jam switchAt(int row, int col) { return {Kind::switchAway, row, col}; }
    static Jam heldAt(int row, int col, int state) { return {Kind::held, row, col, state}; }
    static Jam portalAt(int row, int col) { return {Kind::portalDead, row, col}; }
    static Jam blockAt(int row, int col) { return {Kind::unbreakable, row, col}; }

    std::string describe() const;
};

enum class Behind { nothing = 0, exit = 1, key = 2, ticket = 4 };

constexpr Behind operator|(Behind a, Behind b) {
    return static_cast<Behind>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool has(Behind all, Behind one) {
    return (static_cast<int>(all) & static_cast<int>(one)) != 0;
}

// Something behind a gate that is neither exit, key nor ticket.
struct Other {
    std::string_view what;
    std::function<bool(const Play&)> reached;
};

struct Gate {
    int level;
    std::vector<Jam> jams;
    Behind behind;
    std::string_view words;          // why it is shut
    std::string_view mayBeWon = {};  // how it may be passed all the same, if it may
    std::vector<Other> other = {};
    int seeds = 5;
    Duration limit = 25min;

    std::string describe() const;
};

inline void PrintTo(const Gate& gate, std::ostream* out) {
    *out << gate.describe();
}

// Adds rows to the table. Call it from the initialiser of a namespace-scope constant.
bool addGates(std::vector<Gate> rows);

// Every row, by level.
std::vector<Gate> allGates();

// The catalogue with the level's jams applied. Fails if a jam finds no piece to hold.
std::function<void(int, LevelBuilder&)> jammed(int level, std::vector<Jam> jams, bool keepExit);

// What one visit to the jammed level reached.
struct Visit {
    Trial trial;
    std::vector<std::string_view> otherReached;
};

Visit playJammed(const Gate& gate, std::uint64_t seed);

// What of all that lies behind the gate the visit reached.
std::vector<std::string_view> reachedBehind(const Gate& gate, const Visit& visit);

}  // namespace tolvaro
