// The vocabulary in which levels are written, and all that the catalogue sees of the engine.
#pragma once

namespace tolvaro {

// What a level settles before it places its first piece.
struct LevelHeader {
    int paddBallSkin = 1;  // 1 to 8
    int toolPillProb = 0;  // percent: a destroyed block's roll up to here asks for a capsule
    int xLifeProb = 0;     // percent of the capsules that are an extra life
    int coinProb = 0;      // percent: a roll above toolPillProb and up to here drops a coin

    // The capsules that may drop.
    bool pillType2 = true;    // long paddle
    bool pillType3 = false;   // short paddle
    bool pillType4 = false;   // screen shake
    bool pillType5 = false;   // magnet
    bool pillType6 = false;   // big ball
    bool pillType7 = false;   // invincible ball
    bool pillType8 = false;   // paddle up
    bool pillType9 = false;   // coin rain
    bool pillType10 = false;  // gem rain
    bool pillType11 = false;  // lightning storm
};

// As a block's ticket weight: the block's own area in cells.
inline constexpr int TIX = -1;

// As a gem's kind: a ruby or an emerald, drawn when the level is built.
inline constexpr int rubyOrEmerald = 7;

// L hinges at the lower right corner and R at the lower left; L2 and R2 are turned half a turn.
enum class FlapSide { L, R, L2, R2 };

// A piece is named by its top-left cell; rows and columns count from 1. A period counts
// half-seconds of unpaused play, a delay seconds. Later pieces are drawn above earlier ones.
class LevelBuilder : public LevelHeader {
public:
    virtual ~LevelBuilder() = default;

    // The field.
    virtual void publishHelp() = 0;
    virtual void buildExit(int row, int col, int next) = 0;
    virtual void hideExit() = 0;
    virtual void setEdges(int left, int right) = 0;
    virtual void setArtPanels(int left, int right, int pad) = 0;

    // Blocks, 1 or 2 cells each way. A breakable one shows its pictures `first` to `hits`.
    virtual void buildBlk(int w, int h, int row, int col, int art, int hits = 1, int tix = 0,
                          int first = 1) = 0;
    virtual void buildDeadBlk(int w, int h, int row, int col, int style = 1) = 0;
    virtual void buildKillBlk(int row, int col, int size = 1) = 0;

    // Things to collect. A key of kind 1 is a super key.
    virtual void buildKey(int row, int col, int level, int kind = 0) = 0;
    virtual void buildTicket(int row, int col, int level, int shown = 0) = 0;
    virtual void buildXLifeBlk(int row, int col) = 0;
    virtual void bonusXLife(int row, int col) = 0;
    virtual void buildBankBlk(int row, int col) = 0;
    virtual void buildChestBlk(int row, int col) = 0;

    // Gems: 1 ruby, 2 emerald, 3 diamond, 4 amber, 5 pearl, 6 sapphire; any other kind is a ruby
    // at 0 or below and rubyOrEmerald above. A safe's gems are left to chance when 0. A knob
    // drops 0 rubies, 1 coins, 2 emeralds.
    virtual void placeGem(int row, int col, int kind = rubyOrEmerald) = 0;
    virtual void buildGemWindow(int row, int col, int kind = 1, int gems = 5) = 0;
    virtual void buildGemSafe(int row, int col, int gems = 0) = 0;
    virtual void buildKnob(int row, int col, int kind = 1) = 0;
    virtual void buildBallard(int row, int col) = 0;

    // Doors. Orient 0 is horizontal; a sliding door's state 0 is open; (srow, scol) is a switch.
    virtual void buildTurntable(int row, int col, int period, int orient = 0, int delay = 0) = 0;
    virtual void buildFlapDoor(int row, int col, int period, FlapSide side = FlapSide::L,
                               int state = 0, int delay = 0) = 0;
    virtual void buildSlidingDoor(int row, int col, int period, int orient = 0, int state = 0,
                                  int delay = 0) = 0;
    virtual void buildRotatingDoor(int srow, int scol, int row, int col, int orient = 0,
                                   int pos = 0) = 0;

    // Laser fences between two cells. State 1 is lit.
    virtual void buildFence(int srow, int scol, int row1, int col1, int row2, int col2,
                            int state = 1) = 0;
    virtual void buildKillFence(int srow, int scol, int row1, int col1, int row2, int col2,
                                int state = 1) = 0;
    virtual void buildTimerFence(int row1, int col1, int row2, int col2, int period, int state = 1,
                                 int delay = 0) = 0;
    virtual void buildCoinFence(int row1, int col1, int row2, int col2, int period, int state = 1,
                                int delay = 0) = 0;

    // What moves the ball. A belt pushes 1 left, 2 up, 3 right or 4 down.
    virtual void buildPortalBlks(int row1, int col1, int row2, int col2) = 0;
    virtual void buildPinballRound(int row, int col, int rotation, int kind = 1) = 0;
    virtual void buildConveyor(int row, int col, int length, int dir = 1, int speed = 1) = 0;

    // Fire. A spout points at the clock hour `dir` and dies with the furnace of its number.
    virtual void buildFlameFurnace(int row, int col, int furnace = 1, int hits = 10) = 0;
    virtual void buildFlameSpout(int row, int col, int dir, int period, int state = 1,
                                 int delay = 0, int furnace = 1) = 0;
};

}  // namespace tolvaro
