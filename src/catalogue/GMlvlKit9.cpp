// Level 90, the last of the regular path, and the placeholders 91 to 99.
#include "catalogue/levels.h"
#include "catalogue/placeholders.h"

namespace tolvaro {

// The hourglass: the exit is penned at its waist. The lower switch frees the way to the bays, a
// bay's switch the way to the upper bulb, and the switch nested there opens the pen.
void buildLvl90(LevelBuilder& level) {
    // The exit sits at row 10, column 10, and the third argument is the level that follows. The
    // pen built at the end spans rows 9 to 12 and columns 8 to 13 around it, so moving one means
    // moving the other.
    level.buildExit(10, 10, 91);
    // With columns 1 to 20 in play, a single cell at column c has its mirror twin at 21 - c, as
    // with the bollards at 5 and 16. A piece two columns wide has its twin at 20 - c, as with the
    // windows at 1 and 19.
    level.setEdges(1, 20);
    level.setArtPanels(6, 2, 3);
    level.paddBallSkin = 8;
    level.toolPillProb = 20;
    level.xLifeProb = 2;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = false;
    level.pillType4 = false;
    level.pillType5 = true;
    level.pillType6 = true;
    level.pillType7 = true;
    level.pillType8 = false;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = false;

    // The windows of the bays and the nest.
    level.buildGemWindow(9, 1, 5);
    // A window covers two rows and two columns from the given cell, so those at (9, 19) and (11,
    // 19) stack to fill rows 9 to 12 without overlap.
    level.buildGemWindow(9, 19, 5);
    level.buildGemWindow(11, 1, 2);
    level.buildGemWindow(11, 19, 2);
    level.buildGemWindow(5, 7, 6);
    level.buildGemWindow(5, 13, 6);

    // The nest of the pen's switch, and the bollards under the bays' switches.
    level.buildKnob(6, 9, 2);
    level.buildKnob(6, 12, 2);
    level.buildBallard(7, 9);
    level.buildBallard(7, 12);
    // This lies directly under the pen's switch at (6, 10), which is two columns wide. Knobs at
    // columns 9 and 12 and the row 5 blocks above complete the box around it.
    level.buildDeadBlk(2, 1, 7, 10);
    level.buildBallard(12, 5);
    level.buildBallard(12, 16);
    level.buildBallard(12, 6);
    level.buildBallard(12, 15);

    // The chamber.
    level.buildBlk(2, 1, 8, 6, 18, 3);
    level.buildBlk(1, 1, 8, 9, 18, 3);
    // Width and height come first, then row and column. Row 8 stays open at columns 8 and 13
    // because the upper arms of the X end in those cells.
    level.buildBlk(2, 1, 8, 10, 18, 3);
    level.buildBlk(1, 1, 8, 12, 18, 3);
    level.buildBlk(2, 1, 8, 14, 18, 3);
    // The side walls stack two-row blocks from rows 9 and 11, which leaves columns 8 to 13 clear
    // for the pen.
    level.buildBlk(1, 2, 9, 7, 18, 3);
    level.buildBlk(1, 2, 9, 14, 18, 3);
    level.buildBlk(1, 2, 11, 7, 18, 3);
    level.buildBlk(1, 2, 11, 14, 18, 3);
    level.buildBlk(2, 1, 13, 6, 18, 3);
    level.buildBlk(2, 1, 13, 8, 18, 3);
    level.buildBlk(2, 1, 13, 10, 18, 3);
    level.buildBlk(2, 1, 13, 12, 18, 3);
    level.buildBlk(2, 1, 13, 14, 18, 3);

    // The upper bulb and the corners outside it.
    level.buildBlk(2, 1, 1, 2, 22, 2);
    // Row 1 is filled from column 2 to 19; the corner cells (1, 1) and (1, 20) are left empty for
    // the outer ends of the upper arms.
    level.buildBlk(2, 1, 1, 4, 22, 2);
    level.buildBlk(2, 1, 1, 6, 22, 2);
    level.buildBlk(2, 1, 1, 8, 22, 2);
    level.buildBlk(2, 1, 1, 10, 22, 2);
    level.buildBlk(2, 1, 1, 12, 22, 2);
    level.buildBlk(2, 1, 1, 14, 22, 2);
    level.buildBlk(2, 1, 1, 16, 22, 2);
    level.buildBlk(2, 1, 1, 18, 22, 2);
    level.buildBlk(1, 1, 2, 1, 3);
    // Single blocks of kind 5 trace the upper arms. On the left, row and column are equal, from
    // (2, 2) to (7, 7); on the right the column is 21 - row, from (2, 19) to (7, 14). If an arm is
    // moved, these blocks have to follow it.
    level.buildBlk(1, 1, 2, 2, 5);
    level.buildBlk(2, 1, 2, 3, 22, 2);
    level.buildBlk(2, 1, 2, 5, 22, 2);
    level.buildBlk(2, 1, 2, 7, 22, 2);
    level.buildBlk(2, 1, 2, 9, 22, 2);
    level.buildBlk(2, 1, 2, 11, 22, 2);
    level.buildBlk(2, 1, 2, 13, 22, 2);
    level.buildBlk(2, 1, 2, 15, 22, 2);
    level.buildBlk(2, 1, 2, 17, 22, 2);
    level.buildBlk(1, 1, 2, 19, 5);
    level.buildBlk(1, 1, 2, 20, 3);
    level.buildBlk(2, 1, 3, 1, 19);
    level.buildBlk(1, 1, 3, 3, 5);
    level.buildBlk(2, 1, 3, 4, 27, 2);
    level.buildBlk(2, 1, 3, 6, 27, 2);
    level.buildBlk(2, 1, 3, 8, 27, 2);
    level.buildBlk(2, 1, 3, 10, 27, 2);
    level.buildBlk(2, 1, 3, 12, 27, 2);
    level.buildBlk(2, 1, 3, 14, 27, 2);
    level.buildBlk(2, 1, 3, 16, 27, 2);
    level.buildBlk(1, 1, 3, 18, 5);
    level.buildBlk(2, 1, 3, 19, 19);
    level.buildBlk(2, 1, 4, 1, 3);
    level.buildBlk(1, 1, 4, 3, 3);
    level.buildBlk(1, 1, 4, 4, 5);
    level.buildBlk(2, 1, 4, 5, 26, 2);
    level.buildBlk(2, 1, 4, 7, 26, 2);
    level.buildBlk(2, 1, 4, 9, 26, 2);
    level.buildBlk(2, 1, 4, 11, 26, 2);
    level.buildBlk(2, 1, 4, 13, 26, 2);
    level.buildBlk(2, 1, 4, 15, 26, 2);
    level.buildBlk(1, 1, 4, 17, 5);
    level.buildBlk(1, 1, 4, 18, 3);
    level.buildBlk(2, 1, 4, 19, 3);
    level.buildBlk(2, 1, 5, 1, 19);
    level.buildBlk(2, 1, 5, 3, 19);
    level.buildBlk(1, 1, 5, 5, 5);
    level.buildBlk(1, 1, 5, 6, 10, 2);
    // Row 5 skips columns 7, 8, 13 and 14, which the windows at (5, 7) and (5, 13) already cover.
    // This block and the next roof the nest over columns 9 to 12.
    level.buildBlk(2, 1, 5, 9, 10, 2);
    level.buildBlk(2, 1, 5, 11, 10, 2);
    level.buildBlk(1, 1, 5, 15, 10, 2);
    level.buildBlk(1, 1, 5, 16, 5);
    level.buildBlk(2, 1, 5, 17, 19);
    level.buildBlk(2, 1, 5, 19, 19);
    level.buildBlk(2, 1, 6, 1, 3);
    level.buildBlk(2, 1, 6, 3, 3);
    level.buildBlk(1, 1, 6, 5, 3);
    level.buildBlk(1, 1, 6, 6, 5);
    // Nothing is built here for columns 7 to 14 of row 6, since windows, knobs and the switch take
    // up that stretch.
    level.buildBlk(1, 1, 6, 15, 5);
    level.buildBlk(1, 1, 6, 16, 3);
    level.buildBlk(2, 1, 6, 17, 3);
    level.buildBlk(2, 1, 6, 19, 3);
    level.buildBlk(2, 1, 7, 1, 19);
    level.buildBlk(2, 1, 7, 3, 19);
    level.buildBlk(2, 1, 7, 5, 19);
    level.buildBlk(1, 1, 7, 7, 5);
    level.buildBlk(1, 1, 7, 8, 9, 2);
    level.buildBlk(1, 1, 7, 13, 9, 2);
    level.buildBlk(1, 1, 7, 14, 5);
    level.buildBlk(2, 1, 7, 15, 19);
    level.buildBlk(2, 1, 7, 17, 19);
    level.buildBlk(2, 1, 7, 19, 19);
    level.buildBlk(2, 1, 8, 1, 3);
    level.buildBlk(2, 1, 8, 3, 3);
    level.buildBlk(1, 1, 8, 5, 3);
    level.buildBlk(1, 1, 8, 16, 3);
    level.buildBlk(2, 1, 8, 17, 3);
    level.buildBlk(2, 1, 8, 19, 3);

    // The treasure in the bays.
    level.buildBankBlk(9, 3);
    level.buildBankBlk(9, 17);
    level.buildBankBlk(11, 3);
    level.buildBankBlk(11, 17);
    // The chest fills rows 9 and 10 of columns 5 and 6, right above the bay's switch at (11, 5).
    level.buildChestBlk(9, 5);
    level.buildChestBlk(9, 15);

    // The lower bulb, with the gap for its switch and a row of windows.
    level.buildBlk(2, 1, 13, 1, 3);
    level.buildBlk(2, 1, 13, 3, 3);
    level.buildBlk(1, 1, 13, 5, 3);
    level.buildBlk(1, 1, 13, 16, 3);
    level.buildBlk(2, 1, 13, 17, 3);
    level.buildBlk(2, 1, 13, 19, 3);
    level.buildBlk(2, 1, 14, 1, 19);
    level.buildBlk(2, 1, 14, 3, 19);
    level.buildBlk(2, 1, 14, 5, 19);
    // The lower arms are traced the same way, with the sides swapped: 21 - row on the left, from
    // (14, 7) to (19, 2), and column equal to row on the right. Row 13 has no such marker because
    // the chamber's floor covers (13, 8) and (13, 13).
    level.buildBlk(1, 1, 14, 7, 5);
    level.buildBlk(2, 1, 14, 8, 9, 2);
    level.buildBlk(2, 1, 14, 10, 9, 2);
    level.buildBlk(2, 1, 14, 12, 9, 2);
    level.buildBlk(1, 1, 14, 14, 5);
    level.buildBlk(2, 1, 14, 15, 19);
    level.buildBlk(2, 1, 14, 17, 19);
    level.buildBlk(2, 1, 14, 19, 19);
    level.buildBlk(2, 1, 15, 1, 3);
    level.buildBlk(2, 1, 15, 3, 3);
    level.buildBlk(1, 1, 15, 5, 3);
    level.buildBlk(1, 1, 15, 6, 5);
    level.buildBlk(2, 1, 15, 7, 26, 2);
    level.buildBlk(2, 1, 15, 9, 26, 2);
    level.buildBlk(2, 1, 15, 11, 26, 2);
    level.buildBlk(2, 1, 15, 13, 26, 2);
    level.buildBlk(1, 1, 15, 15, 5);
    level.buildBlk(1, 1, 15, 16, 3);
    level.buildBlk(2, 1, 15, 17, 3);
    level.buildBlk(2, 1, 15, 19, 3);
    level.buildBlk(2, 1, 16, 1, 19);
    level.buildBlk(2, 1, 16, 3, 19);
    level.buildBlk(1, 1, 16, 5, 5);
    level.buildBlk(2, 1, 16, 6, 10, 2);
    level.buildBlk(2, 1, 16, 14, 10, 2);
    level.buildBlk(1, 1, 16, 16, 5);
    level.buildBlk(2, 1, 16, 17, 19);
    level.buildBlk(2, 1, 16, 19, 19);
    level.buildBlk(2, 1, 17, 1, 3);
    level.buildBlk(1, 1, 17, 3, 3);
    level.buildBlk(1, 1, 17, 4, 5);
    level.buildBlk(1, 1, 17, 5, 10, 2);
    level.buildBlk(2, 1, 17, 6, 10, 2);
    level.buildBlk(2, 1, 17, 14, 10, 2);
    level.buildBlk(1, 1, 17, 16, 10, 2);
    level.buildBlk(1, 1, 17, 17, 5);
    level.buildBlk(1, 1, 17, 18, 3);
    level.buildBlk(2, 1, 17, 19, 3);
    // These three windows fill rows 16 and 17 from column 8 to 13, which is why the blocks of both
    // rows stop at 7 and resume at 14.
    level.buildGemWindow(16, 8, 2);
    level.buildGemWindow(16, 10, 4);
    level.buildGemWindow(16, 12, 2);
    level.buildBlk(2, 1, 18, 1, 19);
    level.buildBlk(1, 1, 18, 3, 5);
    level.buildBlk(2, 1, 18, 4, 27, 2);
    level.buildBlk(2, 1, 18, 6, 27, 2);
    level.buildBlk(2, 1, 18, 8, 27, 2);
    // The jump from column 8 to 12 leaves (18, 10) and (18, 11) free for the lower switch.
    level.buildBlk(2, 1, 18, 12, 27, 2);
    level.buildBlk(2, 1, 18, 14, 27, 2);
    level.buildBlk(2, 1, 18, 16, 27, 2);
    level.buildBlk(1, 1, 18, 18, 5);
    level.buildBlk(2, 1, 18, 19, 19);
    level.buildBlk(1, 1, 19, 1, 3);
    level.buildBlk(1, 1, 19, 2, 5);
    level.buildBlk(2, 1, 19, 3, 22, 2);
    level.buildBlk(2, 1, 19, 5, 22, 2);
    level.buildBlk(2, 1, 19, 7, 22, 2);
    level.buildBlk(2, 1, 19, 9, 22, 2);
    level.buildBlk(2, 1, 19, 11, 22, 2);
    level.buildBlk(2, 1, 19, 13, 22, 2);
    level.buildBlk(2, 1, 19, 15, 22, 2);
    level.buildBlk(2, 1, 19, 17, 22, 2);
    level.buildBlk(1, 1, 19, 19, 5);
    level.buildBlk(1, 1, 19, 20, 3);
    level.buildBlk(2, 1, 20, 2, 22, 2);
    level.buildBlk(2, 1, 20, 4, 22, 2);
    level.buildBlk(2, 1, 20, 6, 22, 2);
    level.buildBlk(2, 1, 20, 8, 22, 2);
    level.buildBlk(2, 1, 20, 10, 22, 2);
    level.buildBlk(2, 1, 20, 12, 22, 2);
    level.buildBlk(2, 1, 20, 14, 22, 2);
    level.buildBlk(2, 1, 20, 16, 22, 2);
    level.buildBlk(2, 1, 20, 18, 22, 2);

    // The pen.
    level.buildFence(6, 10, 9, 8, 9, 13);
    // The first two arguments give the switch and the other four the fence's ends. All four pen
    // fences name (6, 10) and meet at shared corners, so a corner such as (9, 8) must be changed
    // in two calls.
    level.buildFence(6, 10, 12, 9, 12, 12);
    level.buildFence(6, 10, 9, 8, 12, 9);
    level.buildFence(6, 10, 9, 13, 12, 12);

    // The great X: each upper arm is switched from the far bay, the lower two together.
    level.buildFence(11, 15, 1, 1, 8, 8);
    level.buildFence(11, 5, 1, 20, 8, 13);
    // The lower arms end on the pen's bottom corners but name their own switch, so opening them
    // leaves the pen closed.
    level.buildFence(18, 10, 20, 1, 12, 9);
    level.buildFence(18, 10, 20, 20, 12, 12);
}

// A proving ground for portals, past the end of the game. Its exit lies beyond the right wall.
void buildLvl91(LevelBuilder& level) {
    level.buildExit(1, 21, 92);
    level.setEdges(1, 20);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 0;
    level.xLifeProb = 0;
    level.coinProb = 0;
    // The flags for types 3 to 11 are not assigned here and keep whatever the builder already
    // holds.
    level.pillType2 = true;

    // The box: a sealed chamber on the left, and one on the right that only a portal reaches.
    level.buildDeadBlk(2, 1, 1, 1);
    level.buildDeadBlk(2, 1, 1, 3);
    level.buildDeadBlk(2, 1, 1, 5);
    level.buildDeadBlk(2, 1, 1, 7);
    level.buildDeadBlk(2, 1, 1, 9);
    // Column 5 divides the box. The left chamber, columns 1 to 4, has no blocks on its outer side
    // and relies on the level edge at column 1 to close it.
    level.buildDeadBlk(1, 1, 2, 5);
    level.buildDeadBlk(1, 2, 3, 5);
    level.buildDeadBlk(1, 1, 5, 5);
    level.buildDeadBlk(1, 2, 2, 10);
    level.buildDeadBlk(1, 2, 4, 10);
    level.buildDeadBlk(2, 1, 6, 1);
    level.buildDeadBlk(2, 1, 6, 3);
    level.buildDeadBlk(2, 1, 6, 5);
    level.buildDeadBlk(2, 1, 6, 7);
    level.buildDeadBlk(2, 1, 6, 9);

    // One pair leads into the box, the other across the open field.
    level.buildPortalBlks(3, 7, 17, 4);
    // Each call gives the row and column of one portal, then of its partner. The first pair joins
    // (3, 7), inside the right chamber, to (17, 4); both ends of this pair lie below the box's
    // floor in row 6.
    level.buildPortalBlks(8, 12, 17, 17);
}

// Levels 92 to 99 set their own exit and leave the rest to the shared placeholderLevel, so a
// change there reaches all eight.
void buildLvl92(LevelBuilder& level) {
    level.buildExit(6, 10, 93);
    placeholderLevel(level);
}

void buildLvl93(LevelBuilder& level) {
    level.buildExit(6, 10, 94);
    placeholderLevel(level);
}

void buildLvl94(LevelBuilder& level) {
    level.buildExit(6, 10, 95);
    placeholderLevel(level);
}

void buildLvl95(LevelBuilder& level) {
    level.buildExit(6, 10, 96);
    // The key lies two rows below the exit, in the same column; level 97 places an identical one.
    level.buildKey(8, 10, 142);
    placeholderLevel(level);
}

void buildLvl96(LevelBuilder& level) {
    level.buildExit(6, 10, 97);
    placeholderLevel(level);
}

void buildLvl97(LevelBuilder& level) {
    level.buildExit(6, 10, 98);
    level.buildKey(8, 10, 142);
    placeholderLevel(level);
}

void buildLvl98(LevelBuilder& level) {
    level.buildExit(6, 10, 99);
    placeholderLevel(level);
}

void buildLvl99(LevelBuilder& level) {
    // The last placeholder still names a successor, 100, and does not loop back to an earlier
    // level.
    level.buildExit(6, 10, 100);
    placeholderLevel(level);
}

}  // namespace tolvaro
