/*
 * Joins the catalogue's view of a level to the engine's: the catalogue calls the builders through
 * LevelBuilder, and place() hands a new piece to play.block. The pieces stay for as long as the
 * Level does, while the attempt, with its ball and paddle, is replaced at each replay.
 * endAttempt() uses the attempt unchecked, so one must be in place whenever a replay or the
 * destructor runs.
 */
#pragma once

#include <functional>

#include "engine/Play.h"

namespace tolvaro {

// Runs the definition of the level with that number.
using Catalogue = std::function<void(int number, LevelBuilder& level)>;

// One built level. Each builder is defined in the file of the piece that it makes.
class Level final : public LevelBuilder {
public:
    // Builds the level in `levelCalled` behind closed panels, and reveals it.
    Level(const Surroundings& surroundings, const Catalogue& callLvlBuilder);
    ~Level() override;

    // A new attempt, at once, with every piece back in its built state.
    void replay();

    // Takes this object as its header. The LevelHeader base is constructed before this member, and
    // play keeps a reference to it, so values that the catalogue sets later are seen here too.
    Play play;

private:
    void beginAttempt();
    void endAttempt();
    void becomeReady();

    // The piece gets play ahead of its own arguments, and the registry is given the unique_ptr to
    // it.
    template <class Piece, class... Args>
    void place(Args&&... args) {
        play.block.add(std::make_unique<Piece>(play, std::forward<Args>(args)...));
    }

    // The builders are private here and are called through LevelBuilder, whose default arguments
    // then apply: buildBlk(1, 1, 3, 4, 2) arrives with hits 1, tix 0 and first 1.
    void publishHelp() override;
    void buildExit(int row, int col, int next) override;
    void hideExit() override;
    void setEdges(int left, int right) override;
    void setArtPanels(int left, int right, int pad) override;
    void buildBlk(int w, int h, int row, int col, int art, int hits, int tix, int first) override;
    void buildDeadBlk(int w, int h, int row, int col, int style) override;
    void buildKillBlk(int row, int col, int size) override;
    void buildKey(int row, int col, int level, int kind) override;
    void buildTicket(int row, int col, int level, int shown) override;
    void buildXLifeBlk(int row, int col) override;
    void bonusXLife(int row, int col) override;
    void buildBankBlk(int row, int col) override;
    void buildChestBlk(int row, int col) override;
    void placeGem(int row, int col, int kind) override;
    void buildGemWindow(int row, int col, int kind, int gems) override;
    void buildGemSafe(int row, int col, int gems) override;
    void buildKnob(int row, int col, int kind) override;
    void buildBallard(int row, int col) override;
    void buildTurntable(int row, int col, int period, int orient, int delay) override;
    void buildFlapDoor(int row, int col, int period, FlapSide side, int state, int delay) override;
    void buildSlidingDoor(int row, int col, int period, int orient, int state, int delay) override;
    void buildRotatingDoor(int srow, int scol, int row, int col, int orient, int pos) override;
    void buildFence(int srow, int scol, int row1, int col1, int row2, int col2, int state) override;
    void buildKillFence(int srow, int scol, int row1, int col1, int row2, int col2,
                        int state) override;
    void buildTimerFence(int row1, int col1, int row2, int col2, int period, int state,
                         int delay) override;
    void buildCoinFence(int row1, int col1, int row2, int col2, int period, int state,
                        int delay) override;
    void buildPortalBlks(int row1, int col1, int row2, int col2) override;
    void buildPinballRound(int row, int col, int rotation, int kind) override;
    void buildConveyor(int row, int col, int length, int dir, int speed) override;
    void buildFlameFurnace(int row, int col, int furnace, int hits) override;
    void buildFlameSpout(int row, int col, int dir, int period, int state, int delay,
                         int furnace) override;

    std::optional<Physics::Pause> settling_;  // the field rests for a moment after a replay
    // Its timer resets settling_, so it is declared after that member and destroyed before it.
    Scope pending_;
};

}  // namespace tolvaro
