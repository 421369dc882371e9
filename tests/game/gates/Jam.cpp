/*
 * Swaps chosen pieces of a level for shut ones while the level's own definition runs, lets the
 * autopilot play the result and notes what it reached. Gate rows gather in one table during static
 * initialisation, and allGates hands out a sorted copy. For a visit, jammed first runs the
 * definition with no real builder, to see that every jam meets a piece, and returns a catalogue
 * that later runs it again onto the real one. Both runs go through the same forwarding builder,
 * which marks jams as they match. Set against its row, a finished visit with nothing reached means
 * that the gate held.
 */
#include "game/gates/Jam.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "catalogue/Forwarder.h"

namespace tolvaro {
namespace {

constexpr int farCol = 30;        // beyond the right wall of every level
// That is 500,000 seconds, while the longest limit in the tables, 40 minutes, is only 4,800
// half-seconds.
constexpr int forever = 1000000;  // half-seconds: a period that never comes round

// Builds the level as it is defined, but for the jammed pieces. Without a real builder behind it,
// it only finds out which jams find their piece.
class JammedLevel final : public Forwarder {
public:
    // used_ takes its size from jams_, not from the parameter, which has been moved from by then.
    // This relies on jams_ being declared before used_.
    JammedLevel(LevelBuilder* real, std::vector<Jam> jams, bool keepExit)
        : Forwarder(real),
          jams_(std::move(jams)),
          used_(jams_.size(), false),
          keepExit_(keepExit) {}

    // Once the definition has run.
    std::vector<Jam> unused() {
        passHeader();
        std::vector<Jam> left;
        for (std::size_t i = 0; i < jams_.size(); ++i) {
            if (!used_[i]) left.push_back(jams_[i]);
        }
        return left;
    }

private:
    // The jam of that kind at that cell, if there is one.
    const Jam* find(Jam::Kind kind, int row, int col) {
        // Marks the first match only, so a jam listed twice leaves its second copy unused and
        // fails the row. One jam may match many times, as when several fences share a switch. The
        // pointer stays good because jams_ does not change after construction.
        for (std::size_t i = 0; i < jams_.size(); ++i) {
            if (jams_[i].kind == kind && jams_[i].row == row && jams_[i].col == col) {
                used_[i] = true;
                return &jams_[i];
            }
        }
        return nullptr;
    }

    bool unbreakable(int row, int col) { return find(Jam::Kind::unbreakable, row, col) != nullptr; }

    // Only the column moves: a switch at (9,3) goes to (9,30), and the piece it works keeps its
    // place and starting state.
    int switchCol(int srow, int scol) {
        return find(Jam::Kind::switchAway, srow, scol) != nullptr ? farCol : scol;
    }

    struct Timed {
        int period;
        int state;
    };

    // The period and the state of a timed piece, held if it is jammed.
    Timed timing(int row, int col, int period, int state) {
        // Period and state must change together: with the period alone, the piece would stay in
        // its defined state, which may be the open one. The delay is passed on as defined.
        const Jam* jam = find(Jam::Kind::held, row, col);
        return jam != nullptr ? Timed{forever, jam->state} : Timed{period, state};
    }

    void buildExit(int row, int col, int next) override {
        if (keepExit_) Forwarder::buildExit(row, col, next);
    }
    void buildBlk(int w, int h, int row, int col, int art, int hits, int tix, int first) override {
        // The dead block keeps the size and cell of the one it replaces, so the jam opens no gap
        // beside it; hits, tickets and the rest are dropped.
        if (unbreakable(row, col)) {
            Forwarder::buildDeadBlk(w, h, row, col, 1);
        } else {
            Forwarder::buildBlk(w, h, row, col, art, hits, tix, first);
        }
    }
    void buildGemWindow(int row, int col, int kind, int gems) override {
        if (unbreakable(row, col)) {
            Forwarder::buildDeadBlk(2, 2, row, col, 1);
        } else {
            Forwarder::buildGemWindow(row, col, kind, gems);
        }
    }
    void buildBallard(int row, int col) override {
        if (unbreakable(row, col)) {
            Forwarder::buildDeadBlk(1, 1, row, col, 1);
        } else {
            Forwarder::buildBallard(row, col);
        }
    }
    void buildTurntable(int row, int col, int period, int orient, int delay) override {
        const Timed held = timing(row, col, period, orient);
        Forwarder::buildTurntable(row, col, held.period, held.state, delay);
    }
    void buildFlapDoor(int row, int col, int period, FlapSide side, int state, int delay) override {
        const Timed held = timing(row, col, period, state);
        Forwarder::buildFlapDoor(row, col, held.period, side, held.state, delay);
    }
    void buildSlidingDoor(int row, int col, int period, int orient, int state, int delay) override {
        const Timed held = timing(row, col, period, state);
        Forwarder::buildSlidingDoor(row, col, held.period, orient, held.state, delay);
    }
    void buildRotatingDoor(int srow, int scol, int row, int col, int orient, int pos) override {
        Forwarder::buildRotatingDoor(srow, switchCol(srow, scol), row, col, orient, pos);
    }
    void buildFence(int srow, int scol, int row1, int col1, int row2, int col2,
                    int state) override {
        Forwarder::buildFence(srow, switchCol(srow, scol), row1, col1, row2, col2, state);
    }
    void buildKillFence(int srow, int scol, int row1, int col1, int row2, int col2,
                        int state) override {
        Forwarder::buildKillFence(srow, switchCol(srow, scol), row1, col1, row2, col2, state);
    }
    void buildTimerFence(int row1, int col1, int row2, int col2, int period, int state,
                         int delay) override {
        const Timed held = timing(row1, col1, period, state);
        Forwarder::buildTimerFence(row1, col1, row2, col2, held.period, held.state, delay);
    }
    void buildCoinFence(int row1, int col1, int row2, int col2, int period, int state,
                        int delay) override {
        const Timed held = timing(row1, col1, period, state);
        Forwarder::buildCoinFence(row1, col1, row2, col2, held.period, held.state, delay);
    }
    void buildPortalBlks(int row1, int col1, int row2, int col2) override {
        // Either end kills the whole pair. Once the first end matches, the second is not looked
        // up, so a row must name a pair by one end only; a jam for the other end would count as
        // unused.
        const bool dead = find(Jam::Kind::portalDead, row1, col1) != nullptr ||
                          find(Jam::Kind::portalDead, row2, col2) != nullptr;
        if (!dead) Forwarder::buildPortalBlks(row1, col1, row2, col2);
    }

    std::vector<Jam> jams_;
    std::vector<bool> used_;
    bool keepExit_;
};

// A static inside a function is built at the first call, so addGates can be called from the
// initialisers of other source files, whatever order they run in.
std::vector<Gate>& table() {
    static std::vector<Gate> rows;
    return rows;
}

}  // namespace

std::string Jam::describe() const {
    switch (kind) {
        case Kind::switchAway:
            return fmt::format("switch ({},{}) out of reach", row, col);
        case Kind::held:
            return fmt::format("piece ({},{}) held at {}", row, col, state);
        case Kind::portalDead:
            return fmt::format("portal ({},{}) dead", row, col);
        case Kind::unbreakable:
            return fmt::format("block ({},{}) unbreakable", row, col);
    }
    return {};
}

std::string Gate::describe() const {
    std::vector<std::string> parts;
    std::ranges::transform(jams, std::back_inserter(parts), &Jam::describe);
    std::vector<std::string_view> hidden;
    if (has(behind, Behind::exit)) hidden.emplace_back("exit");
    if (has(behind, Behind::key)) hidden.emplace_back("key");
    if (has(behind, Behind::ticket)) hidden.emplace_back("ticket");
    for (const Other& thing : other) hidden.push_back(thing.what);
    return fmt::format("level {}: {}; behind it: {}; \"{}\"{}", level, fmt::join(parts, ", "),
                       fmt::join(hidden, ", "), words,
                       mayBeWon.empty() ? "" : fmt::format(" (may be won: {})", mayBeWon));
}

// Only what the row declares is reported: a key taken on the way counts for nothing if behind
// holds just the exit.
std::vector<std::string_view> reachedBehind(const Gate& gate, const Visit& visit) {
    std::vector<std::string_view> reached;
    const Trial& trial = visit.trial;
    if (has(gate.behind, Behind::exit) && trial.won) reached.emplace_back("exit");
    if (has(gate.behind, Behind::key) && trial.keyTaken) reached.emplace_back("key");
    if (has(gate.behind, Behind::ticket) && trial.ticketTaken) reached.emplace_back("ticket");
    std::ranges::copy(visit.otherReached, std::back_inserter(reached));
    return reached;
}

bool addGates(std::vector<Gate> rows) {
    std::ranges::move(rows, std::back_inserter(table()));
    return true;
}

std::vector<Gate> allGates() {
    // Sorts a copy, and stably, so that rows of one level keep the order in which they were added.
    std::vector<Gate> rows = table();
    std::ranges::stable_sort(rows, {}, &Gate::level);
    return rows;
}

std::function<void(int, LevelBuilder&)> jammed(int level, std::vector<Jam> jams, bool keepExit) {
    {
        // A jam that matches nothing throws here, before any play, rather than leaving the gate
        // working unnoticed. The jams are copied, as they are still needed for the catalogue
        // below.
        JammedLevel dryRun(nullptr, jams, keepExit);
        callLvlBuilder(level, dryRun);
        const std::vector<Jam> unused = dryRun.unused();
        if (!unused.empty()) {
            throw std::invalid_argument(
                fmt::format("level {} has no {}", level, unused.front().describe()));
        }
    }
    return [level, jams = std::move(jams), keepExit](int number, LevelBuilder& real) {
        if (number != level) return callLvlBuilder(number, real);
        // A fresh builder for each build, since the marks in used_ belong to a single run of the
        // definition.
        JammedLevel built(&real, jams, keepExit);
        callLvlBuilder(number, built);
        // The result is dropped, as the dry run has already checked the jams; the call is made for
        // passHeader, which must follow the definition.
        built.unused();
    };
}

Visit playJammed(const Gate& gate, std::uint64_t seed) {
    Visit visit;
    // Runs many times in a visit, so a thing already noted is not added again. Things are told
    // apart by name alone. Once noted, a thing stays noted even if a later look no longer finds it
    // reached.
    const auto lookBehind = [&](const Play& play) {
        for (const Other& thing : gate.other) {
            if (thing.reached(play) &&
                std::ranges::find(visit.otherReached, thing.what) == visit.otherReached.end()) {
                visit.otherReached.push_back(thing.what);
            }
        }
    };
    Visiting visiting{.lookAfterEachBall = lookBehind};
    visiting.catalogue = jammed(gate.level, gate.jams, has(gate.behind, Behind::exit));
    visit.trial = tryLevel(gate.level, seed, gate.limit, visiting);
    return visit;
}

}  // namespace tolvaro
