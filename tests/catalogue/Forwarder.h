// A builder that stands between a level's definition and the builder behind it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/LevelBuilder.h"

namespace tolvaro {

// Passes every call on to the builder behind it, if there is one, with the header as it stands,
// since a piece reads the header when it is built. Each call is shown to `heard` first, by name
// and with its arguments as numbers. Override a call to change it, and call the base's to pass it
// (or another) on.
class Forwarder : public LevelBuilder {
public:
    using Arguments = std::vector<int>;

    // Once the definition has run: the header as it left it.
    void passHeader() {
        // The casts narrow the assignment to the LevelHeader part, so the rest of the builder
        // behind stays as it is. pass() copies the header only ahead of a call, so a field set
        // after the last call gets across only through this. It reaches one builder: in a chain of
        // forwarders, call it on the front one first and then on the next, or the later ones hand
        // on old values.
        if (behind_ != nullptr) static_cast<LevelHeader&>(*behind_) = *this;
    }

protected:
    // With null there is nothing behind: calls are still heard and then dropped, which is how
    // Transcript records a level without building it.
    explicit Forwarder(LevelBuilder* behind = nullptr) : behind_(behind) {
        // Starts from the header of the builder behind. Without this the first pass() would
        // overwrite that header with this object's initial values, including fields the definition
        // does not set.
        if (behind_ != nullptr) static_cast<LevelHeader&>(*this) = *behind_;
    }

    // Runs before the header is copied and the call is made, so a change to the header in here
    // still reaches the builder behind for that same call. The names handed in by the overrides
    // below are string literals, so a view of one may be kept, as Transcript does. The arguments
    // are a temporary list and have to be copied.
    virtual void heard(std::string_view /*builder*/, const Arguments& /*arguments*/) {}

    void publishHelp() override {
        // The lambda works on the builder that pass() gives it and not on behind_, so the test for
        // null stays in one place. It captures by reference, which holds because pass() runs it
        // before it returns.
        pass("publishHelp", {}, [&](LevelBuilder& to) { to.publishHelp(); });
    }
    void buildExit(int row, int col, int next) override {
        // The list keeps the order of the parameters, and readers of a transcript rely on the
        // positions: rulesTest.cpp takes next from index 2. A new parameter in the middle would
        // shift the ones after it.
        pass("buildExit", {row, col, next},
             [&](LevelBuilder& to) { to.buildExit(row, col, next); });
    }
    void hideExit() override {
        pass("hideExit", {}, [&](LevelBuilder& to) { to.hideExit(); });
    }
    void setEdges(int left, int right) override {
        pass("setEdges", {left, right}, [&](LevelBuilder& to) { to.setEdges(left, right); });
    }
    void setArtPanels(int left, int right, int pad) override {
        pass("setArtPanels", {left, right, pad},
             [&](LevelBuilder& to) { to.setArtPanels(left, right, pad); });
    }
    void buildBlk(int w, int h, int row, int col, int art, int hits, int tix, int first) override {
        // The size comes before the place here: for a block 2 wide and 1 high at row 5, column 3,
        // the list begins 2, 1, 5, 3. The tests read these four and tix at index 6.
        pass("buildBlk", {w, h, row, col, art, hits, tix, first},
             [&](LevelBuilder& to) { to.buildBlk(w, h, row, col, art, hits, tix, first); });
    }
    void buildDeadBlk(int w, int h, int row, int col, int style) override {
        // Begins with the same four values as buildBlk, so a test can work out the cells of both
        // kinds of block with the same indexes.
        pass("buildDeadBlk", {w, h, row, col, style},
             [&](LevelBuilder& to) { to.buildDeadBlk(w, h, row, col, style); });
    }
    void buildKillBlk(int row, int col, int size) override {
        pass("buildKillBlk", {row, col, size},
             [&](LevelBuilder& to) { to.buildKillBlk(row, col, size); });
    }
    void buildKey(int row, int col, int level, int kind) override {
        // The level stands at index 2 and the kind at index 3, and the catalogue test groups the
        // keys by that level.
        pass("buildKey", {row, col, level, kind},
             [&](LevelBuilder& to) { to.buildKey(row, col, level, kind); });
    }
    void buildTicket(int row, int col, int level, int shown) override {
        pass("buildTicket", {row, col, level, shown},
             [&](LevelBuilder& to) { to.buildTicket(row, col, level, shown); });
    }
    void buildXLifeBlk(int row, int col) override {
        pass("buildXLifeBlk", {row, col}, [&](LevelBuilder& to) { to.buildXLifeBlk(row, col); });
    }
    void bonusXLife(int row, int col) override {
        pass("bonusXLife", {row, col}, [&](LevelBuilder& to) { to.bonusXLife(row, col); });
    }
    void buildBankBlk(int row, int col) override {
        pass("buildBankBlk", {row, col}, [&](LevelBuilder& to) { to.buildBankBlk(row, col); });
    }
    void buildChestBlk(int row, int col) override {
        pass("buildChestBlk", {row, col}, [&](LevelBuilder& to) { to.buildChestBlk(row, col); });
    }
    void placeGem(int row, int col, int kind) override {
        pass("placeGem", {row, col, kind}, [&](LevelBuilder& to) { to.placeGem(row, col, kind); });
    }
    void buildGemWindow(int row, int col, int kind, int gems) override {
        pass("buildGemWindow", {row, col, kind, gems},
             [&](LevelBuilder& to) { to.buildGemWindow(row, col, kind, gems); });
    }
    void buildGemSafe(int row, int col, int gems) override {
        pass("buildGemSafe", {row, col, gems},
             [&](LevelBuilder& to) { to.buildGemSafe(row, col, gems); });
    }
    void buildKnob(int row, int col, int kind) override {
        pass("buildKnob", {row, col, kind},
             [&](LevelBuilder& to) { to.buildKnob(row, col, kind); });
    }
    void buildBallard(int row, int col) override {
        pass("buildBallard", {row, col}, [&](LevelBuilder& to) { to.buildBallard(row, col); });
    }
    void buildTurntable(int row, int col, int period, int orient, int delay) override {
        pass("buildTurntable", {row, col, period, orient, delay},
             [&](LevelBuilder& to) { to.buildTurntable(row, col, period, orient, delay); });
    }
    void buildFlapDoor(int row, int col, int period, FlapSide side, int state, int delay) override {
        // The list holds only int, so the side is cast for it, while the builder behind gets the
        // FlapSide itself.
        pass("buildFlapDoor", {row, col, period, static_cast<int>(side), state, delay},
             [&](LevelBuilder& to) { to.buildFlapDoor(row, col, period, side, state, delay); });
    }
    void buildSlidingDoor(int row, int col, int period, int orient, int state, int delay) override {
        pass("buildSlidingDoor", {row, col, period, orient, state, delay}, [&](LevelBuilder& to) {
            to.buildSlidingDoor(row, col, period, orient, state, delay);
        });
    }
    void buildRotatingDoor(int srow, int scol, int row, int col, int orient, int pos) override {
        pass("buildRotatingDoor", {srow, scol, row, col, orient, pos},
             [&](LevelBuilder& to) { to.buildRotatingDoor(srow, scol, row, col, orient, pos); });
    }
    void buildFence(int srow, int scol, int row1, int col1, int row2, int col2,
                    int state) override {
        // All seven are int, so two swapped by mistake would still compile. The signature, the
        // list and the inner call have to agree in order.
        pass("buildFence", {srow, scol, row1, col1, row2, col2, state},
             [&](LevelBuilder& to) { to.buildFence(srow, scol, row1, col1, row2, col2, state); });
    }
    void buildKillFence(int srow, int scol, int row1, int col1, int row2, int col2,
                        int state) override {
        pass("buildKillFence", {srow, scol, row1, col1, row2, col2, state}, [&](LevelBuilder& to) {
            to.buildKillFence(srow, scol, row1, col1, row2, col2, state);
        });
    }
    void buildTimerFence(int row1, int col1, int row2, int col2, int period, int state,
                         int delay) override {
        // There is no srow and scol here, so the two ends lie at indexes 0 to 3, where buildFence
        // and buildKillFence have them at 2 to 5.
        pass("buildTimerFence", {row1, col1, row2, col2, period, state, delay},
             [&](LevelBuilder& to) {
                 to.buildTimerFence(row1, col1, row2, col2, period, state, delay);
             });
    }
    void buildCoinFence(int row1, int col1, int row2, int col2, int period, int state,
                        int delay) override {
        pass("buildCoinFence", {row1, col1, row2, col2, period, state, delay},
             [&](LevelBuilder& to) {
                 to.buildCoinFence(row1, col1, row2, col2, period, state, delay);
             });
    }
    void buildPortalBlks(int row1, int col1, int row2, int col2) override {
        pass("buildPortalBlks", {row1, col1, row2, col2},
             [&](LevelBuilder& to) { to.buildPortalBlks(row1, col1, row2, col2); });
    }
    void buildPinballRound(int row, int col, int rotation, int kind) override {
        pass("buildPinballRound", {row, col, rotation, kind},
             [&](LevelBuilder& to) { to.buildPinballRound(row, col, rotation, kind); });
    }
    void buildConveyor(int row, int col, int length, int dir, int speed) override {
        pass("buildConveyor", {row, col, length, dir, speed},
             [&](LevelBuilder& to) { to.buildConveyor(row, col, length, dir, speed); });
    }
    void buildFlameFurnace(int row, int col, int furnace, int hits) override {
        // The furnace is at index 2 here but at index 6 in buildFlameSpout, which matters to a
        // test that matches the two.
        pass("buildFlameFurnace", {row, col, furnace, hits},
             [&](LevelBuilder& to) { to.buildFlameFurnace(row, col, furnace, hits); });
    }
    void buildFlameSpout(int row, int col, int dir, int period, int state, int delay,
                         int furnace) override {
        pass("buildFlameSpout", {row, col, dir, period, state, delay, furnace},
             [&](LevelBuilder& to) {
                 to.buildFlameSpout(row, col, dir, period, state, delay, furnace);
             });
    }

private:
    // Each override comes through here, which keeps one order for them all: heard, header, call.
    // An override in a derived class that does not call its base skips all three, so that call is
    // neither heard nor passed on.
    template <class Call>
    void pass(std::string_view builder, const Arguments& arguments, Call call) {
        heard(builder, arguments);
        // Done for each call and not once, since a definition may change the header between two
        // pieces. If a switch is set after the first block, the first is built without it and the
        // second with it.
        passHeader();
        if (behind_ != nullptr) call(*behind_);
    }

    // Not owned: nothing here deletes it, so the builder behind has to outlive this one.
    LevelBuilder* behind_;
};

}  // namespace tolvaro
