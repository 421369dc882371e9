// The bonus levels 140 and 141, and the bonus placeholders 142 to 149.
#include "catalogue/levels.h"
#include "catalogue/placeholders.h"

namespace tolvaro {

// A sunburst: coin fences radiate from a jewel box that holds four of the six lives.
void buildLvl140(LevelBuilder& level) {
    level.hideExit();
    // Columns run from 1 to 20, and the left half is mirrored on the right. A piece of width w at
    // column c has its twin at column 22 - w - c: a 2-wide block at 5 pairs with 15, a 3-wide safe
    // at 2 with 17, a single block at 9 with 12. Move or resize one side and the other has to
    // follow.
    level.setEdges(1, 20);
    level.setArtPanels(11, 12, 6);
    level.paddBallSkin = 7;
    level.toolPillProb = 25;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType7 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The lives, in the box and at the walls.
    level.bonusXLife(6, 10);
    // Lives and windows each take 2 by 2 cells and alternate around the inside of the box, rows 6
    // to 11 and columns 8 to 13. The middle cells, rows 8 and 9 in columns 10 and 11, stay empty
    // because the four rays end there.
    level.bonusXLife(8, 8);
    level.bonusXLife(8, 12);
    level.bonusXLife(10, 10);
    level.bonusXLife(4, 1);
    // A wall life fills rows 4 and 5, with dead blocks directly above it in rows 2 and 3 and below
    // it in rows 6 and 7, so the ball has to come at it from the side.
    level.bonusXLife(4, 19);

    // The treasure along the top and down the walls.
    level.buildChestBlk(1, 5);
    level.buildChestBlk(1, 15);
    level.buildChestBlk(1, 7);
    level.buildChestBlk(1, 13);
    level.buildChestBlk(11, 1);
    level.buildChestBlk(11, 19);
    level.buildBankBlk(13, 1);
    level.buildBankBlk(13, 19);
    level.buildGemSafe(1, 2, 12);
    // The top safes are 3 wide and cover columns 2 to 4 and 17 to 19, which keeps cells (1, 1) and
    // (1, 20) free for the outer ends of two rays.
    level.buildGemSafe(1, 17, 12);
    level.buildGemSafe(8, 1, 8);
    level.buildGemSafe(8, 18, 8);
    level.buildDeadBlk(2, 2, 1, 9, 2);
    // The two dead blocks of the top row also carry the upper ends of the diamond: this one covers
    // cell (2, 11) and its neighbour covers (2, 10).
    level.buildDeadBlk(2, 2, 1, 11, 2);
    level.buildDeadBlk(2, 2, 6, 1, 2);
    level.buildDeadBlk(2, 2, 6, 19, 2);

    // The windows: diamonds in the box and the bottom band, emeralds on the box's sides.
    level.buildGemWindow(6, 8, 3);
    level.buildGemWindow(6, 12, 3);
    level.buildGemWindow(10, 8, 3);
    level.buildGemWindow(10, 12, 3);
    level.buildGemWindow(17, 10, 3);
    // The emerald windows sit in the middle of the four sides and straddle the outline: this one
    // covers rows 4 and 5, so both the box's top edge and the row above it have to leave columns
    // 10 and 11 open.
    level.buildGemWindow(4, 10, 2);
    level.buildGemWindow(8, 6, 2);
    level.buildGemWindow(8, 14, 2);
    level.buildGemWindow(12, 10, 2);

    // The box's outline.
    level.buildBlk(2, 1, 5, 8, 5, 3);
    // The outline runs along rows 5 and 12 and columns 7 and 14. Its four corner cells, such as
    // (5, 14), get no block, since the timer fences have their ends there.
    level.buildBlk(2, 1, 5, 12, 5, 3);
    level.buildBlk(1, 2, 6, 7, 5, 3);
    level.buildBlk(1, 2, 6, 14, 5, 3);
    level.buildBlk(1, 2, 10, 7, 5, 3);
    level.buildBlk(1, 2, 10, 14, 5, 3);
    level.buildBlk(2, 1, 12, 8, 5, 3);
    level.buildBlk(2, 1, 12, 12, 5, 3);

    // The rows above and below the box.
    level.buildBlk(2, 1, 3, 5, 7, 3);
    level.buildBlk(2, 1, 3, 7, 7, 3);
    level.buildBlk(2, 1, 3, 9, 7, 3);
    level.buildBlk(2, 1, 3, 11, 7, 3);
    level.buildBlk(2, 1, 3, 13, 7, 3);
    level.buildBlk(2, 1, 3, 15, 7, 3);
    level.buildBlk(2, 1, 4, 3, 22, 3);
    level.buildBlk(2, 1, 4, 5, 22, 3);
    level.buildBlk(2, 1, 4, 7, 22, 3);
    // The single blocks at columns 9 and 12 fill what the 2-wide blocks can't: the emerald window
    // takes 10 and 11, so column 9 is left over after the block at 7. Row 13 repeats this around
    // the lower window.
    level.buildBlk(1, 1, 4, 9, 22, 3);
    level.buildBlk(1, 1, 4, 12, 22, 3);
    level.buildBlk(2, 1, 4, 13, 22, 3);
    level.buildBlk(2, 1, 4, 15, 22, 3);
    level.buildBlk(2, 1, 4, 17, 22, 3);
    level.buildBlk(2, 1, 13, 3, 22, 3);
    level.buildBlk(2, 1, 13, 5, 22, 3);
    level.buildBlk(2, 1, 13, 7, 22, 3);
    level.buildBlk(1, 1, 13, 9, 22, 3);
    level.buildBlk(1, 1, 13, 12, 22, 3);
    level.buildBlk(2, 1, 13, 13, 22, 3);
    level.buildBlk(2, 1, 13, 15, 22, 3);
    level.buildBlk(2, 1, 13, 17, 22, 3);
    level.buildBlk(2, 1, 14, 3, 7, 3);
    level.buildBlk(2, 1, 14, 5, 7, 3);
    level.buildBlk(2, 1, 14, 7, 7, 3);
    level.buildBlk(2, 1, 14, 9, 7, 3);
    level.buildBlk(2, 1, 14, 11, 7, 3);
    level.buildBlk(2, 1, 14, 13, 7, 3);
    level.buildBlk(2, 1, 14, 15, 7, 3);
    level.buildBlk(2, 1, 14, 17, 7, 3);

    // The wings, and the posts at the walls and in the wings.
    level.buildDeadBlk(1, 2, 2, 1, 2);
    // With these, the wall columns are filled without a gap from the corner down: ray end in row
    // 1, dead block 2 to 3, life 4 to 5, dead block 6 to 7, safe 8 to 10, chest 11 to 12, bank 13
    // to 14.
    level.buildDeadBlk(1, 2, 2, 20, 2);
    level.buildBlk(2, 1, 5, 5, 33, 2);
    level.buildBlk(2, 1, 5, 15, 33, 2);
    level.buildBlk(2, 1, 6, 3, 36, 2);
    level.buildBlk(2, 1, 6, 5, 36, 2);
    level.buildBlk(2, 1, 6, 15, 36, 2);
    level.buildBlk(2, 1, 6, 17, 36, 2);
    level.buildBlk(2, 1, 7, 3, 34, 2);
    level.buildBlk(2, 1, 7, 5, 34, 2);
    level.buildBlk(2, 1, 7, 15, 34, 2);
    level.buildBlk(2, 1, 7, 17, 34, 2);
    // This post covers (8, 4) and (9, 4), where two sides of the diamond meet the wing; its twin
    // at column 17 does the same on the right. It fits exactly between the safe, which ends at
    // column 3, and the block at column 5.
    level.buildDeadBlk(1, 2, 8, 4, 2);
    level.buildBlk(1, 1, 8, 5, 35, 2);
    level.buildBlk(1, 1, 8, 16, 35, 2);
    level.buildDeadBlk(1, 2, 8, 17, 2);
    level.buildBlk(1, 1, 9, 5, 35, 2);
    level.buildBlk(1, 1, 9, 16, 35, 2);
    // The safe still takes columns 1 to 3 in this row, so a single block at column 4 replaces the
    // 2-wide one that rows 6, 7 and 11 have at column 3.
    level.buildBlk(1, 1, 10, 4, 34, 2);
    level.buildBlk(2, 1, 10, 5, 34, 2);
    level.buildBlk(2, 1, 10, 15, 34, 2);
    level.buildBlk(1, 1, 10, 17, 34, 2);
    level.buildBlk(2, 1, 11, 3, 36, 2);
    level.buildBlk(2, 1, 11, 5, 36, 2);
    level.buildBlk(2, 1, 11, 15, 36, 2);
    level.buildBlk(2, 1, 11, 17, 36, 2);
    level.buildBlk(2, 1, 12, 5, 33, 2);
    level.buildBlk(2, 1, 12, 15, 33, 2);

    // The bottom band.
    level.buildBlk(2, 1, 17, 1, 32, 2);
    level.buildBlk(2, 1, 17, 3, 32, 2);
    level.buildBlk(2, 1, 17, 5, 32, 2);
    level.buildBlk(2, 1, 17, 7, 32, 2);
    level.buildBlk(1, 1, 17, 9, 32, 2);
    level.buildBlk(1, 1, 17, 12, 32, 2);
    level.buildBlk(2, 1, 17, 13, 32, 2);
    level.buildBlk(2, 1, 17, 15, 32, 2);
    level.buildBlk(2, 1, 17, 17, 32, 2);
    level.buildBlk(2, 1, 17, 19, 32, 2);
    // Starting with a single block shifts this row by one column against row 17, so the joints are
    // staggered like brickwork. The diamond window covers columns 10 and 11 in both rows.
    level.buildBlk(1, 1, 18, 1, 25, 2);
    level.buildBlk(2, 1, 18, 2, 25, 2);
    level.buildBlk(2, 1, 18, 4, 25, 2);
    level.buildBlk(2, 1, 18, 6, 25, 2);
    level.buildBlk(2, 1, 18, 8, 25, 2);
    level.buildBlk(2, 1, 18, 12, 25, 2);
    level.buildBlk(2, 1, 18, 14, 25, 2);
    level.buildBlk(2, 1, 18, 16, 25, 2);
    level.buildBlk(2, 1, 18, 18, 25, 2);
    level.buildBlk(1, 1, 18, 20, 25, 2);

    // The box.
    level.buildTimerFence(5, 7, 5, 14, 4);
    // Each side ends on the cell where the next one begins, so the four fences close into a ring.
    // Moving a corner means changing two calls.
    level.buildTimerFence(5, 14, 12, 14, 4);
    level.buildTimerFence(12, 7, 12, 14, 4);
    level.buildTimerFence(5, 7, 12, 7, 4);

    // The rays change one after another, clockwise.
    level.buildCoinFence(1, 1, 8, 10, 8);
    // The last argument sets a ray's place in the order: 1 for the top right, 2 for the bottom
    // right, 3 for the bottom left, while the top left ray goes first on the defaults. The 8 has
    // to stay equal in all four, or they fall out of step.
    level.buildCoinFence(1, 20, 8, 11, 8, 1, 1);
    level.buildCoinFence(16, 20, 9, 11, 8, 1, 2);
    level.buildCoinFence(16, 1, 9, 10, 8, 1, 3);

    // The diamond around the box.
    level.buildCoinFence(2, 10, 8, 4, 16);
    level.buildCoinFence(2, 11, 8, 17, 16);
    // Each side is an exact diagonal, here 6 rows down and 6 columns to the left. The lower ends
    // lie in row 15, which no block uses.
    level.buildCoinFence(9, 17, 15, 11, 16);
    level.buildCoinFence(9, 4, 15, 10, 16);
}

// Five bowling lanes of coin fences, each running up through a band of treasure to a pocket with a
// life in it.
void buildLvl141(LevelBuilder& level) {
    level.hideExit();
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 10);
    level.paddBallSkin = 5;
    level.toolPillProb = 40;
    level.xLifeProb = 5;
    // Together with the two values above, this comes to 125, so the three are not shares of one
    // hundred, and raising one does not call for lowering another.
    level.coinProb = 80;
    level.pillType2 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The ceiling and the dividers of the five pockets.
    level.buildDeadBlk(1, 1, 1, 1, 7);
    level.buildDeadBlk(1, 1, 1, 2, 2);
    level.buildDeadBlk(1, 1, 1, 3, 7);
    level.buildDeadBlk(1, 1, 1, 4, 2);
    level.buildDeadBlk(1, 1, 1, 5, 7);
    level.buildDeadBlk(1, 1, 1, 6, 2);
    level.buildDeadBlk(1, 1, 1, 7, 7);
    level.buildDeadBlk(1, 1, 1, 8, 2);
    level.buildDeadBlk(1, 1, 1, 9, 7);
    // The ceiling alternates between 7 and 2 in its last argument. Twenty single blocks could not
    // do that and still mirror, so the middle one is 2 wide and both halves begin and end with 7.
    level.buildDeadBlk(2, 1, 1, 10, 2);
    level.buildDeadBlk(1, 1, 1, 12, 7);
    level.buildDeadBlk(1, 1, 1, 13, 2);
    level.buildDeadBlk(1, 1, 1, 14, 7);
    level.buildDeadBlk(1, 1, 1, 15, 2);
    level.buildDeadBlk(1, 1, 1, 16, 7);
    level.buildDeadBlk(1, 1, 1, 17, 2);
    level.buildDeadBlk(1, 1, 1, 18, 7);
    level.buildDeadBlk(1, 1, 1, 19, 2);
    level.buildDeadBlk(1, 1, 1, 20, 7);
    level.buildDeadBlk(1, 2, 2, 1, 2);
    // The dividers stand in columns 1, 5, 9, 12, 16 and 20, the same columns as the lane fences
    // below, so each lane leads straight up to its own pocket.
    level.buildDeadBlk(1, 2, 2, 5, 7);
    level.buildDeadBlk(1, 2, 2, 9, 2);
    level.buildDeadBlk(1, 2, 2, 12, 2);
    level.buildDeadBlk(1, 2, 2, 16, 7);
    level.buildDeadBlk(1, 2, 2, 20, 2);

    // The lives and emeralds in the pockets.
    level.bonusXLife(2, 3);
    level.bonusXLife(2, 17);
    level.bonusXLife(2, 7);
    level.bonusXLife(2, 13);
    level.bonusXLife(2, 10);
    // The outer four pockets are 3 wide: a life takes two columns and two stacked emeralds fill
    // the third. The middle pocket is only 2 wide, so its life fills it alone.
    level.placeGem(2, 2, 2);
    level.placeGem(2, 19, 2);
    level.placeGem(3, 2, 2);
    level.placeGem(3, 19, 2);
    level.placeGem(2, 6, 2);
    level.placeGem(2, 15, 2);
    level.placeGem(3, 6, 2);
    level.placeGem(3, 15, 2);

    // The treasure band.
    level.buildChestBlk(4, 2);
    // Nine chests, 2 wide each, cover columns 2 to 19, and single gems close the row at columns 1
    // and 20.
    level.buildChestBlk(4, 4);
    level.buildChestBlk(4, 6);
    level.buildChestBlk(4, 8);
    level.buildChestBlk(4, 10);
    level.buildChestBlk(4, 12);
    level.buildChestBlk(4, 14);
    level.buildChestBlk(4, 16);
    level.buildChestBlk(4, 18);
    level.buildChestBlk(6, 10);
    level.buildBankBlk(6, 3);
    level.buildBankBlk(6, 17);
    level.buildBankBlk(6, 7);
    level.buildBankBlk(6, 13);
    level.placeGem(4, 1, 1);
    level.placeGem(4, 20, 1);
    level.placeGem(5, 1, 1);
    level.placeGem(5, 20, 1);
    // The wall gems skip from row 5 to row 7 because the fence across the treasure has its ends at
    // (6, 1) and (6, 20).
    level.placeGem(7, 1, 1);
    level.placeGem(7, 20, 1);
    level.placeGem(7, 2, 1);
    level.placeGem(7, 19, 1);
    level.placeGem(7, 5, 1);
    level.placeGem(7, 16, 1);
    level.placeGem(7, 6, 1);
    level.placeGem(7, 15, 1);
    level.placeGem(6, 9, 1);
    level.placeGem(6, 12, 1);
    level.placeGem(7, 9, 1);
    level.placeGem(7, 12, 1);

    // The lanes stand while the fence across the treasure is off, and the other way round.
    level.buildCoinFence(8, 1, 16, 1, 12);
    level.buildCoinFence(8, 5, 16, 5, 12);
    level.buildCoinFence(8, 9, 16, 9, 12);
    level.buildCoinFence(8, 12, 16, 12, 12);
    level.buildCoinFence(8, 16, 16, 16, 12);
    level.buildCoinFence(8, 20, 16, 20, 12);
    // This fence shares the 12 of the six lane fences and differs by the 0 at the end, which puts
    // it in the opposite state. Change the 12 in one of the seven calls and they no longer take
    // turns.
    level.buildTimerFence(6, 1, 6, 20, 12, 0);

    // The middle lane's windows.
    level.buildGemWindow(8, 10, 6);
    level.buildGemWindow(10, 10, 6);
    level.buildGemWindow(12, 10, 6);
    level.buildGemWindow(14, 10, 5);
    // Five windows, 2 rows each, fill the middle lane from row 8 to row 17, one row past the end
    // of the lane fences, so row 17 has to leave columns 10 and 11 open.
    level.buildGemWindow(16, 10);

    // The turntables in the lower corners.
    level.buildTurntable(15, 2, 6);
    // A 3 by 3 patch is kept clear for each turntable, rows 15 to 17 in columns 17 to 19 here.
    // That is why the zig-zags of the outer lanes stop at row 14.
    level.buildTurntable(15, 17, 6);

    // The zig-zags in the side lanes.
    level.buildBlk(2, 1, 8, 2, 31, 2);
    // A side lane is 3 columns wide and a block takes 2, so each row leaves one open cell, and the
    // gap swaps sides from row to row. In the lane of columns 6 to 8 it is column 6 in row 8, then
    // column 8 in row 9.
    level.buildBlk(2, 1, 8, 7, 32, 2);
    level.buildBlk(2, 1, 8, 13, 32, 2);
    level.buildBlk(2, 1, 8, 18, 31, 2);
    level.buildBlk(2, 1, 9, 3, 33, 2);
    level.buildBlk(2, 1, 9, 6, 34, 2);
    level.buildBlk(2, 1, 9, 14, 34, 2);
    level.buildBlk(2, 1, 9, 17, 33, 2);
    level.buildBlk(2, 1, 10, 2, 31, 2);
    level.buildBlk(2, 1, 10, 7, 32, 2);
    level.buildBlk(2, 1, 10, 13, 32, 2);
    level.buildBlk(2, 1, 10, 18, 31, 2);
    level.buildBlk(2, 1, 11, 3, 33, 2);
    level.buildBlk(2, 1, 11, 6, 34, 2);
    level.buildBlk(2, 1, 11, 14, 34, 2);
    level.buildBlk(2, 1, 11, 17, 33, 2);
    level.buildBlk(2, 1, 12, 2, 31, 2);
    level.buildBlk(2, 1, 12, 7, 32, 2);
    level.buildBlk(2, 1, 12, 13, 32, 2);
    level.buildBlk(2, 1, 12, 18, 31, 2);
    level.buildBlk(2, 1, 13, 3, 33, 2);
    level.buildBlk(2, 1, 13, 6, 34, 2);
    level.buildBlk(2, 1, 13, 14, 34, 2);
    level.buildBlk(2, 1, 13, 17, 33, 2);
    level.buildBlk(2, 1, 14, 2, 31, 2);
    level.buildBlk(2, 1, 14, 7, 32, 2);
    level.buildBlk(2, 1, 14, 13, 32, 2);
    level.buildBlk(2, 1, 14, 18, 31, 2);
    level.buildBlk(2, 1, 15, 6, 34, 2);
    level.buildBlk(2, 1, 15, 14, 34, 2);
    level.buildBlk(2, 1, 16, 7, 32, 2);
    level.buildBlk(2, 1, 16, 13, 32, 2);

    // The rows that face the paddle.
    level.buildBlk(2, 1, 17, 5, 35);
    // This row starts at column 5 and stops at 16, since the turntables hold the corners beyond.
    // The three rows below it span the full width with ten 2-wide blocks each.
    level.buildBlk(2, 1, 17, 7, 35);
    level.buildBlk(1, 1, 17, 9, 35);
    level.buildBlk(1, 1, 17, 12, 35);
    level.buildBlk(2, 1, 17, 13, 35);
    level.buildBlk(2, 1, 17, 15, 35);
    level.buildBlk(2, 1, 18, 1, 18, 3);
    level.buildBlk(2, 1, 18, 3, 18, 3);
    level.buildBlk(2, 1, 18, 5, 18, 3);
    level.buildBlk(2, 1, 18, 7, 18, 3);
    level.buildBlk(2, 1, 18, 9, 18, 3);
    level.buildBlk(2, 1, 18, 11, 18, 3);
    level.buildBlk(2, 1, 18, 13, 18, 3);
    level.buildBlk(2, 1, 18, 15, 18, 3);
    level.buildBlk(2, 1, 18, 17, 18, 3);
    level.buildBlk(2, 1, 18, 19, 18, 3);
    level.buildBlk(2, 1, 19, 1, 5);
    level.buildBlk(2, 1, 19, 3, 5);
    level.buildBlk(2, 1, 19, 5, 5);
    level.buildBlk(2, 1, 19, 7, 5);
    level.buildBlk(2, 1, 19, 9, 5);
    level.buildBlk(2, 1, 19, 11, 5);
    level.buildBlk(2, 1, 19, 13, 5);
    level.buildBlk(2, 1, 19, 15, 5);
    level.buildBlk(2, 1, 19, 17, 5);
    level.buildBlk(2, 1, 19, 19, 5);
    level.buildBlk(2, 1, 20, 1, 25);
    level.buildBlk(2, 1, 20, 3, 25);
    level.buildBlk(2, 1, 20, 5, 25);
    level.buildBlk(2, 1, 20, 7, 25);
    level.buildBlk(2, 1, 20, 9, 25);
    level.buildBlk(2, 1, 20, 11, 25);
    level.buildBlk(2, 1, 20, 13, 25);
    level.buildBlk(2, 1, 20, 15, 25);
    level.buildBlk(2, 1, 20, 17, 25);
    level.buildBlk(2, 1, 20, 19, 25);
}

// This and the seven functions after it share one body: the exit is hidden, as in the two finished
// levels, and the shared placeholder fills in the rest. Each number has a function of its own, so
// one can get a real layout without touching the others.
void buildLvl142(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

void buildLvl143(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

void buildLvl144(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

void buildLvl145(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

void buildLvl146(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

void buildLvl147(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

void buildLvl148(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

// The placeholder receives only the builder and no level number, so nothing in this call tells it
// which of the eight levels it is filling.
void buildLvl149(LevelBuilder& level) {
    level.hideExit();
    placeholderLevel(level);
}

}  // namespace tolvaro
