#pragma once

#include <string_view>
#include <vector>

#include "catalogue/dispatch.h"

namespace tolvaro {

// A level's definition, written down call by call in place of being built.
class Transcript final : public LevelBuilder {
public:
    using Arguments = std::vector<int>;

    struct Call {
        std::string_view builder;
        Arguments arguments;
        bool invincibility;  // the two switches that pieces read, as they stood
        bool lightning;
    };

    explicit Transcript(int level) { callLvlBuilder(level, *this); }

    std::vector<Arguments> of(std::string_view builder) const {
        std::vector<Arguments> found;
        for (const Call& call : calls) {
            if (call.builder == builder) found.push_back(call.arguments);
        }
        return found;
    }

    std::vector<Call> calls;

private:
    void note(std::string_view builder, Arguments arguments) {
        calls.push_back({builder, std::move(arguments), pillType7, pillType11});
    }

    void publishHelp() override { note("publishHelp", {}); }
    void buildExit(int row, int col, int next) override { note("buildExit", {row, col, next}); }
    void hideExit() override { note("hideExit", {}); }
    void setEdges(int left, int right) override { note("setEdges", {left, right}); }
    void setArtPanels(int left, int right, int pad) override {
        note("setArtPanels", {left, right, pad});
    }
    void buildBlk(int w, int h, int row, int col, int art, int hits, int tix, int first) override {
        note("buildBlk", {w, h, row, col, art, hits, tix, first});
    }
    void buildDeadBlk(int w, int h, int row, int col, int style) override {
        note("buildDeadBlk", {w, h, row, col, style});
    }
    void buildKillBlk(int row, int col, int size) override {
        note("buildKillBlk", {row, col, size});
    }
    void buildKey(int row, int col, int level, int kind) override {
        note("buildKey", {row, col, level, kind});
    }
    void buildTicket(int row, int col, int level, int shown) override {
        note("buildTicket", {row, col, level, shown});
    }
    void buildXLifeBlk(int row, int col) override { note("buildXLifeBlk", {row, col}); }
    void bonusXLife(int row, int col) override { note("bonusXLife", {row, col}); }
    void buildBankBlk(int row, int col) override { note("buildBankBlk", {row, col}); }
    void buildChestBlk(int row, int col) override { note("buildChestBlk", {row, col}); }
    void placeGem(int row, int col, int kind) override { note("placeGem", {row, col, kind}); }
    void buildGemWindow(int row, int col, int kind, int gems) override {
        note("buildGemWindow", {row, col, kind, gems});
    }
    void buildGemSafe(int row, int col, int gems) override {
        note("buildGemSafe", {row, col, gems});
    }
    void buildKnob(int row, int col, int kind) override { note("buildKnob", {row, col, kind}); }
    void buildBallard(int row, int col) override { note("buildBallard", {row, col}); }
    void buildTurntable(int row, int col, int period, int orient, int delay) override {
        note("buildTurntable", {row, col, period, orient, delay});
    }
    void buildFlapDoor(int row, int col, int period, FlapSide side, int state, int delay) override {
        note("buildFlapDoor", {row, col, period, static_cast<int>(side), state, delay});
    }
    void buildSlidingDoor(int row, int col, int period, int orient, int state, int delay) override {
        note("buildSlidingDoor", {row, col, period, orient, state, delay});
    }
    void buildRotatingDoor(int srow, int scol, int row, int col, int orient, int pos) override {
        note("buildRotatingDoor", {srow, scol, row, col, orient, pos});
    }
    void buildFence(int srow, int scol, int row1, int col1, int row2, int col2,
                    int state) override {
        note("buildFence", {srow, scol, row1, col1, row2, col2, state});
    }
    void buildKillFence(int srow, int scol, int row1, int col1, int row2, int col2,
                        int state) override {
        note("buildKillFence", {srow, scol, row1, col1, row2, col2, state});
    }
    void buildTimerFence(int row1, int col1, int row2, int col2, int period, int state,
                         int delay) override {
        note("buildTimerFence", {row1, col1, row2, col2, period, state, delay});
    }
    void buildCoinFence(int row1, int col1, int row2, int col2, int period, int state,
                        int delay) override {
        note("buildCoinFence", {row1, col1, row2, col2, period, state, delay});
    }
    void buildPortalBlks(int row1, int col1, int row2, int col2) override {
        note("buildPortalBlks", {row1, col1, row2, col2});
    }
    void buildPinballRound(int row, int col, int rotation, int kind) override {
        note("buildPinballRound", {row, col, rotation, kind});
    }
    void buildConveyor(int row, int col, int length, int dir, int speed) override {
        note("buildConveyor", {row, col, length, dir, speed});
    }
    void buildFlameFurnace(int row, int col, int furnace, int hits) override {
        note("buildFlameFurnace", {row, col, furnace, hits});
    }
    void buildFlameSpout(int row, int col, int dir, int period, int state, int delay,
                         int furnace) override {
        note("buildFlameSpout", {row, col, dir, period, state, delay, furnace});
    }
};

}  // namespace tolvaro
