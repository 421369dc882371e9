#include "game/gates/Jam.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tolvaro {
namespace {

constexpr int farCol = 30;        // beyond the right wall of every level
constexpr int forever = 1000000;  // half-seconds: a period that never comes round

// Builds the level as it is defined, but for the jammed pieces. Without a real builder behind it,
// it only finds out which jams find their piece.
class JammedLevel final : public LevelBuilder {
public:
    JammedLevel(LevelBuilder* real, std::vector<Jam> jams, bool keepExit)
        : real_(real), jams_(std::move(jams)), used_(jams_.size(), false), keepExit_(keepExit) {
        if (real_ != nullptr) static_cast<LevelHeader&>(*this) = *real_;
    }

    // Once the definition has run.
    std::vector<Jam> unused() {
        sync();
        std::vector<Jam> left;
        for (std::size_t i = 0; i < jams_.size(); ++i) {
            if (!used_[i]) left.push_back(jams_[i]);
        }
        return left;
    }

private:
    // The jam of that kind at that cell, if there is one.
    const Jam* find(Jam::Kind kind, int row, int col) {
        for (std::size_t i = 0; i < jams_.size(); ++i) {
            if (jams_[i].kind == kind && jams_[i].row == row && jams_[i].col == col) {
                used_[i] = true;
                return &jams_[i];
            }
        }
        return nullptr;
    }

    // The pieces read the header as it stands when they are built.
    LevelBuilder* sync() {
        if (real_ != nullptr) static_cast<LevelHeader&>(*real_) = *this;
        return real_;
    }

    template <class Call>
    void forward(Call call) {
        if (LevelBuilder* real = sync()) call(*real);
    }

    int switchCol(int srow, int scol) {
        return find(Jam::Kind::switchAway, srow, scol) != nullptr ? farCol : scol;
    }

    struct Timed {
        int period;
        int state;
    };

    // The period and the state of a timed piece, held if it is jammed.
    Timed timing(int row, int col, int period, int state) {
        const Jam* jam = find(Jam::Kind::held, row, col);
        return jam != nullptr ? Timed{forever, jam->state} : Timed{period, state};
    }

    void publishHelp() override {
        forward([&](LevelBuilder& real) { real.publishHelp(); });
    }
    void buildExit(int row, int col, int next) override {
        if (keepExit_) forward([&](LevelBuilder& real) { real.buildExit(row, col, next); });
    }
    void hideExit() override {
        forward([&](LevelBuilder& real) { real.hideExit(); });
    }
    void setEdges(int left, int right) override {
        forward([&](LevelBuilder& real) { real.setEdges(left, right); });
    }
    void setArtPanels(int left, int right, int pad) override {
        forward([&](LevelBuilder& real) { real.setArtPanels(left, right, pad); });
    }
    void buildBlk(int w, int h, int row, int col, int art, int hits, int tix, int first) override {
        if (find(Jam::Kind::unbreakable, row, col) != nullptr) {
            forward([&](LevelBuilder& real) { real.buildDeadBlk(w, h, row, col, 1); });
            return;
        }
        forward([&](LevelBuilder& real) { real.buildBlk(w, h, row, col, art, hits, tix, first); });
    }
    void buildDeadBlk(int w, int h, int row, int col, int style) override {
        forward([&](LevelBuilder& real) { real.buildDeadBlk(w, h, row, col, style); });
    }
    void buildKillBlk(int row, int col, int size) override {
        forward([&](LevelBuilder& real) { real.buildKillBlk(row, col, size); });
    }
    void buildKey(int row, int col, int level, int kind) override {
        forward([&](LevelBuilder& real) { real.buildKey(row, col, level, kind); });
    }
    void buildTicket(int row, int col, int level, int shown) override {
        forward([&](LevelBuilder& real) { real.buildTicket(row, col, level, shown); });
    }
    void buildXLifeBlk(int row, int col) override {
        forward([&](LevelBuilder& real) { real.buildXLifeBlk(row, col); });
    }
    void bonusXLife(int row, int col) override {
        forward([&](LevelBuilder& real) { real.bonusXLife(row, col); });
    }
    void buildBankBlk(int row, int col) override {
        forward([&](LevelBuilder& real) { real.buildBankBlk(row, col); });
    }
    void buildChestBlk(int row, int col) override {
        forward([&](LevelBuilder& real) { real.buildChestBlk(row, col); });
    }
    void placeGem(int row, int col, int kind) override {
        forward([&](LevelBuilder& real) { real.placeGem(row, col, kind); });
    }
    void buildGemWindow(int row, int col, int kind, int gems) override {
        if (find(Jam::Kind::unbreakable, row, col) != nullptr) {
            forward([&](LevelBuilder& real) { real.buildDeadBlk(2, 2, row, col, 1); });
            return;
        }
        forward([&](LevelBuilder& real) { real.buildGemWindow(row, col, kind, gems); });
    }
    void buildGemSafe(int row, int col, int gems) override {
        forward([&](LevelBuilder& real) { real.buildGemSafe(row, col, gems); });
    }
    void buildKnob(int row, int col, int kind) override {
        forward([&](LevelBuilder& real) { real.buildKnob(row, col, kind); });
    }
    void buildBallard(int row, int col) override {
        if (find(Jam::Kind::unbreakable, row, col) != nullptr) {
            forward([&](LevelBuilder& real) { real.buildDeadBlk(1, 1, row, col, 1); });
            return;
        }
        forward([&](LevelBuilder& real) { real.buildBallard(row, col); });
    }
    void buildTurntable(int row, int col, int period, int orient, int delay) override {
        const Timed held = timing(row, col, period, orient);
        forward([&](LevelBuilder& real) {
            real.buildTurntable(row, col, held.period, held.state, delay);
        });
    }
    void buildFlapDoor(int row, int col, int period, FlapSide side, int state, int delay) override {
        const Timed held = timing(row, col, period, state);
        forward([&](LevelBuilder& real) {
            real.buildFlapDoor(row, col, held.period, side, held.state, delay);
        });
    }
    void buildSlidingDoor(int row, int col, int period, int orient, int state, int delay) override {
        const Timed held = timing(row, col, period, state);
        forward([&](LevelBuilder& real) {
            real.buildSlidingDoor(row, col, held.period, orient, held.state, delay);
        });
    }
    void buildRotatingDoor(int srow, int scol, int row, int col, int orient, int pos) override {
        const int moved = switchCol(srow, scol);
        forward([&](LevelBuilder& real) {
            real.buildRotatingDoor(srow, moved, row, col, orient, pos);
        });
    }
    void buildFence(int srow, int scol, int row1, int col1, int row2, int col2,
                    int state) override {
        const int moved = switchCol(srow, scol);
        forward([&](LevelBuilder& real) {
            real.buildFence(srow, moved, row1, col1, row2, col2, state);
        });
    }
    void buildKillFence(int srow, int scol, int row1, int col1, int row2, int col2,
                        int state) override {
        const int moved = switchCol(srow, scol);
        forward([&](LevelBuilder& real) {
            real.buildKillFence(srow, moved, row1, col1, row2, col2, state);
        });
    }
    void buildTimerFence(int row1, int col1, int row2, int col2, int period, int state,
                         int delay) override {
        const Timed held = timing(row1, col1, period, state);
        forward([&](LevelBuilder& real) {
            real.buildTimerFence(row1, col1, row2, col2, held.period, held.state, delay);
        });
    }
    void buildCoinFence(int row1, int col1, int row2, int col2, int period, int state,
                        int delay) override {
        const Timed held = timing(row1, col1, period, state);
        forward([&](LevelBuilder& real) {
            real.buildCoinFence(row1, col1, row2, col2, held.period, held.state, delay);
        });
    }
    void buildPortalBlks(int row1, int col1, int row2, int col2) override {
        const bool dead = find(Jam::Kind::portalDead, row1, col1) != nullptr ||
                          find(Jam::Kind::portalDead, row2, col2) != nullptr;
        if (!dead)
            forward([&](LevelBuilder& real) { real.buildPortalBlks(row1, col1, row2, col2); });
    }
    void buildPinballRound(int row, int col, int rotation, int kind) override {
        forward([&](LevelBuilder& real) { real.buildPinballRound(row, col, rotation, kind); });
    }
    void buildConveyor(int row, int col, int length, int dir, int speed) override {
        forward([&](LevelBuilder& real) { real.buildConveyor(row, col, length, dir, speed); });
    }
    void buildFlameFurnace(int row, int col, int furnace, int hits) override {
        forward([&](LevelBuilder& real) { real.buildFlameFurnace(row, col, furnace, hits); });
    }
    void buildFlameSpout(int row, int col, int dir, int period, int state, int delay,
                         int furnace) override {
        forward([&](LevelBuilder& real) {
            real.buildFlameSpout(row, col, dir, period, state, delay, furnace);
        });
    }

    LevelBuilder* real_;
    std::vector<Jam> jams_;
    std::vector<bool> used_;
    bool keepExit_;
};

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

bool addGates(std::vector<Gate> rows) {
    std::ranges::move(rows, std::back_inserter(table()));
    return true;
}

std::vector<Gate> allGates() {
    std::vector<Gate> rows = table();
    std::ranges::stable_sort(rows, {}, &Gate::level);
    return rows;
}

std::function<void(int, LevelBuilder&)> jammed(int level, std::vector<Jam> jams, bool keepExit) {
    {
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
        JammedLevel built(&real, jams, keepExit);
        callLvlBuilder(number, built);
        built.unused();
    };
}

Visit playJammed(const Gate& gate, std::uint64_t seed) {
    Visit visit;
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
