// Levels 70 to 79: safes, chests and coin lasers, and from level 77 on furnaces and their flames.
#include "catalogue/levels.h"

namespace tolvaro {

// A fairground of striped blocks with one of every door in its gaps. Either of two switches opens
// the exit's corner.
void buildLvl70(LevelBuilder& level) {
    // Positions in these calls are row first, then column, counted from 1 at the top left of a 20
    // by 20 grid. The exit takes two rows and two columns, so 2, 1 fills rows 2 and 3 of columns 1
    // and 2, and the bollards under it start at row 4. The third number is the level it leads to,
    // one more than this level's own.
    level.buildExit(2, 1, 71);
    // The first and last column of the field. Pieces have to stay between these two numbers:
    // buildLvl78 passes 3 and 18 and keeps all its pieces inside that narrower band.
    level.setEdges(1, 20);
    level.setArtPanels(1, 2, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 30;
    // These flags are switched on but not off anywhere in the ten builders, so a builder object
    // that still carried a flag from an earlier level would keep it. Flags 2, 9 and 11 are set in
    // all ten; the others vary, and a flag that is left out has to be off already when the level
    // is built.
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // Under the top row: the slow flap, and at the far right the second switch.
    level.placeGem(1, 4, 1);
    // Column 5 gets no gem, since the laser worked by the first switch starts in row 1 of that
    // column. From here the row runs without a break to column 18, where the steel over the second
    // switch takes over.
    level.placeGem(1, 6, 1);
    level.placeGem(1, 7, 1);
    level.placeGem(1, 8, 1);
    level.placeGem(1, 9, 1);
    level.placeGem(1, 10, 1);
    level.placeGem(1, 11, 1);
    level.placeGem(1, 12, 1);
    level.placeGem(1, 13, 1);
    level.placeGem(1, 14, 1);
    level.placeGem(1, 15, 1);
    level.placeGem(1, 16, 1);
    level.placeGem(1, 17, 1);
    level.placeGem(1, 18, 1);
    // Block calls put the size first: width, height, then the row and column of the top left cell.
    // So 2, 1, 1, 19 is one row high and covers columns 19 and 20 of row 1, a lid right above the
    // switch at 2, 19.
    level.buildDeadBlk(2, 1, 1, 19);
    // After size and position come the look and the hardness. The hardness is 3 here and 5 in the
    // cluster round the first switch, and a call may leave it out. This block fills rows 2 and 3
    // of columns 5 and 6, so the laser down column 5 runs across it: beams and blocks may share
    // cells.
    level.buildBlk(2, 2, 2, 5, 5, 3);
    level.buildBlk(2, 2, 2, 7, 6, 3);
    // One column wide, because the flap that starts at column 9 needs columns 9 to 11, and the
    // pairs to the right start at 13.
    level.buildBlk(1, 2, 2, 12, 8, 3);
    level.buildBlk(2, 2, 2, 13, 9, 3);
    level.buildBlk(2, 2, 2, 15, 10, 3);
    level.buildBlk(2, 2, 2, 17, 3, 3);
    // One row high where its neighbours have two: the second switch takes row 2 of columns 19 and
    // 20, and this block closes the way to it from below.
    level.buildBlk(2, 1, 3, 19, 5, 3);
    // The third number sets how fast the flap swings, and a larger one is slower: 6 here against 4
    // for the quick flap on row 14.
    level.buildFlapDoor(2, 9, 6, FlapSide::L);
    level.buildDeadBlk(1, 1, 4, 12);
    level.buildBlk(2, 1, 4, 13, 9, 2);
    level.buildBlk(2, 1, 4, 15, 10, 2);
    level.buildBlk(2, 1, 4, 17, 3, 2);
    level.buildBlk(2, 1, 4, 19, 5, 2);

    // The left edge: bollards under the exit, then pearls, then the turntable.
    level.buildBallard(4, 1);
    level.buildBallard(5, 1);
    level.buildBallard(6, 1);
    // Column 2 of row 4 is left free among the bollards. The laser of the second switch begins in
    // that cell and runs to column 8.
    level.buildBallard(5, 2);
    level.buildBallard(6, 2);
    level.placeGem(7, 1, 5);
    level.placeGem(8, 1, 5);
    level.placeGem(9, 1, 5);
    level.placeGem(10, 1, 5);
    level.placeGem(11, 1, 5);
    level.placeGem(12, 1, 5);
    // A turntable needs a square of three by three cells, here rows 13 to 15 of columns 1 to 3.
    // The steel and the two bollards on row 16 close it from below, one for each of its columns.
    level.buildTurntable(13, 1, 8);
    level.buildDeadBlk(1, 1, 16, 1, 5);
    level.buildBallard(16, 2);
    level.buildBallard(16, 3);

    // The upper bands and their diamonds.
    level.buildBlk(2, 2, 5, 3, 3, 3);
    level.buildBlk(2, 2, 5, 7, 6, 3);
    level.buildBlk(2, 2, 5, 11, 8, 3);
    level.buildBlk(2, 2, 5, 13, 9, 3);
    level.buildBlk(2, 2, 5, 17, 3, 3);
    level.buildBlk(2, 2, 5, 19, 5, 3);
    // A window is two by two, and its last number is the kind of gem, 3 for diamonds. The blocks
    // on rows 5 and 6 leave out columns 5, 6, 15 and 16, so the two windows complete a band
    // without gaps from column 3 to column 20.
    level.buildGemWindow(5, 5, 3);
    level.buildGemWindow(5, 15, 3);
    level.buildBlk(2, 2, 8, 3, 3, 3);
    level.buildBlk(2, 2, 8, 5, 5, 3);
    level.buildGemWindow(8, 13, 3);
    level.buildBlk(2, 1, 10, 3, 3, 2);
    level.buildBlk(2, 1, 10, 5, 5, 2);
    level.buildBlk(2, 2, 11, 3, 3, 3);
    level.buildBlk(2, 2, 11, 13, 9, 3);
    level.buildGemWindow(11, 5, 3);

    // The hard cluster round the first switch.
    level.buildBlk(2, 2, 5, 9, 14, 5);
    level.buildBlk(2, 2, 8, 7, 14, 5);
    level.buildBlk(2, 2, 8, 9, 14, 5);
    level.buildBlk(2, 2, 8, 11, 14, 5);
    // This block and the one at column 11 leave columns 9 and 10 of row 10 open, which are the two
    // cells of the first switch. The larger blocks on rows 8 and 11 close the ring above and
    // below. Every piece of it has hardness 5, so a softer or missing one would become the quick
    // way in.
    level.buildBlk(2, 1, 10, 7, 15, 5);
    level.buildBlk(2, 1, 10, 11, 15, 5);
    level.buildBlk(2, 2, 11, 7, 14, 5);
    level.buildBlk(2, 2, 11, 9, 14, 5);
    level.buildBlk(2, 2, 11, 11, 14, 5);

    // The court of the rotating door.
    level.buildBallard(7, 16);
    level.buildBallard(7, 18);
    level.buildBallard(7, 19);
    level.buildBallard(10, 13);
    level.buildBallard(10, 14);
    level.buildBallard(13, 18);
    level.buildBallard(13, 19);
    // With its twin on row 13 this closes column 20 above and below. The coin laser runs between
    // them from row 8 to row 12, and the ruby at 10, 20 lies in the middle of the beam.
    level.buildDeadBlk(1, 1, 7, 20, 5);
    level.buildDeadBlk(1, 1, 13, 20, 5);
    level.buildBankBlk(8, 18);
    level.buildBankBlk(11, 18);
    // The pair 7, 17 falls in the one-cell gap between the bollards at columns 16 and 18 of row 7,
    // so the door and those two bollards have to be moved together.
    level.buildRotatingDoor(11, 15, 7, 17, 1, 2);
    level.placeGem(8, 15, 4);
    level.placeGem(10, 20, 1);

    // Ambers along a coin laser.
    level.placeGem(13, 5, 4);
    // The laser for this row is laid from column 4 to column 16, one cell past the gems at either
    // end, so all the ambers from column 5 to column 15 lie between its ends.
    level.placeGem(13, 6, 4);
    level.placeGem(13, 7, 4);
    level.placeGem(13, 8, 4);
    level.placeGem(13, 9, 4);
    level.placeGem(13, 10, 4);
    level.placeGem(13, 11, 4);
    level.placeGem(13, 12, 4);
    level.placeGem(13, 13, 4);
    level.placeGem(13, 14, 4);
    level.placeGem(13, 15, 4);

    // The lower bands. The quick flap swings through a block, and one window hides a ruby.
    level.buildFlapDoor(14, 4, 4, FlapSide::L);
    level.buildBlk(2, 2, 14, 5, 5, 3);
    level.buildBlk(2, 2, 14, 7, 6, 3);
    level.buildBlk(2, 2, 14, 9, 7, 3);
    level.buildBlk(2, 2, 14, 11, 8, 3);
    level.buildBlk(2, 2, 14, 15, 10, 3);
    level.buildBlk(2, 2, 14, 19, 5, 3);
    level.buildBankBlk(14, 13);
    // The ruby goes into the cell that is also the top left corner of the window built next. The
    // two calls must keep the same row and column, or the ruby is no longer behind the glass.
    level.placeGem(14, 17, 1);
    level.buildGemWindow(14, 17);
    // Row 16 has steel at columns 7 and 20 and blocks from 9 to 18. The free cells at 8 and 19 are
    // the two ends of the coin laser laid along this row.
    level.buildDeadBlk(1, 1, 16, 7, 5);
    level.buildDeadBlk(1, 1, 16, 20, 5);
    level.buildBlk(2, 1, 16, 9, 7, 2);
    level.buildBlk(2, 1, 16, 11, 8, 2);
    level.buildBlk(2, 1, 16, 13, 9, 2);
    level.buildBlk(2, 1, 16, 15, 10, 2);
    level.buildBlk(2, 1, 16, 17, 3, 2);
    level.buildBlk(2, 2, 17, 1, 9, 2);
    level.buildBlk(2, 2, 17, 3, 3, 2);
    level.buildBlk(2, 2, 17, 5, 5, 2);
    level.buildBlk(2, 2, 17, 9, 7, 2);
    level.buildBlk(2, 2, 17, 11, 8, 2);
    level.buildBlk(2, 2, 17, 15, 10, 2);
    level.buildBlk(2, 2, 17, 17, 3, 2);
    level.buildBlk(2, 2, 17, 19, 5, 2);
    level.buildGemWindow(17, 7);
    level.buildGemWindow(17, 13);

    // The two lasers that close the corner, then the timed ones.
    level.buildFence(10, 9, 1, 5, 4, 5);
    // The first two numbers place the switch, which is two cells wide, and the last four are the
    // ends of the laser. The call before closes column 5 from row 1 to row 4, this one closes row
    // 4 from column 2 to column 8. The beams cross at 4, 5, and since each has its own switch,
    // putting out one of them already opens a side of the corner.
    level.buildFence(2, 19, 4, 2, 4, 8);
    level.buildTimerFence(7, 2, 7, 15, 12);
    // Both timed lasers start in the cell 7, 2. The first goes right along row 7, which the bands
    // leave free, and this one goes down column 2 beside the pearls on rows 7 to 12.
    level.buildTimerFence(7, 2, 12, 2, 4);
    level.buildCoinFence(8, 20, 12, 20, 8, 0, 2);
    level.buildCoinFence(13, 4, 13, 16, 12);
    level.buildCoinFence(16, 8, 16, 19, 6);
}

// A window of eight panes joined by portals, with a laser chimney up the middle to the exit.
void buildLvl71(LevelBuilder& level) {
    // The exit fills rows 3 and 4 of columns 10 and 11. The top block of the chimney is right
    // below on row 5, so the chimney leads straight into it.
    level.buildExit(3, 10, 72);
    // The position has to agree with the blocks marked TIX further down: 11, 14 is the cell of the
    // first, and the second lies under it on row 12. The third number is this level's own, not the
    // next one's as with the exit.
    level.buildTicket(11, 14, 71);
    level.setEdges(1, 20);
    level.setArtPanels(3, 4, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The strongroom along the top, notched for the exit.
    level.buildDeadBlk(2, 1, 1, 1, 3);
    level.buildDeadBlk(2, 1, 1, 3, 3);
    level.buildDeadBlk(2, 1, 1, 5, 3);
    level.buildDeadBlk(2, 1, 1, 7, 3);
    // The steel of row 1 is cut to single cells at columns 9 and 12 so that columns 10 and 11 are
    // left to a block two rows high, the roof over the exit.
    level.buildDeadBlk(1, 1, 1, 9, 3);
    level.buildDeadBlk(1, 1, 1, 12, 3);
    level.buildDeadBlk(2, 1, 1, 13, 3);
    level.buildDeadBlk(2, 1, 1, 15, 3);
    level.buildDeadBlk(2, 1, 1, 17, 3);
    level.buildDeadBlk(2, 1, 1, 19, 3);
    level.buildDeadBlk(2, 2, 1, 10, 3);
    level.buildDeadBlk(1, 2, 2, 1, 4);
    level.buildDeadBlk(1, 2, 2, 5, 4);
    // One row high, while the walls at columns 1, 5, 16 and 20 go on down to row 4. Rows 3 and 4
    // below this cell and its twin at column 12 stay open because the two laser walls of the
    // chimney reach up to row 3 there.
    level.buildDeadBlk(1, 1, 2, 9, 4);
    level.buildDeadBlk(1, 1, 2, 12, 4);
    level.buildDeadBlk(1, 2, 2, 16, 4);
    level.buildDeadBlk(1, 2, 2, 20, 4);
    level.buildDeadBlk(1, 1, 4, 1, 4);
    level.buildDeadBlk(1, 1, 4, 5, 4);
    level.buildDeadBlk(1, 1, 4, 16, 4);
    level.buildDeadBlk(1, 1, 4, 20, 4);
    level.buildDeadBlk(1, 1, 5, 1, 4);
    level.buildDeadBlk(1, 1, 5, 20, 4);
    // A safe fills three by three cells. From 2, 2 it takes rows 2 to 4 of columns 2 to 4, which
    // just fits between the steel at columns 1 and 5 and rests on the floor at row 5. A safe moved
    // by one cell would overlap a wall.
    level.buildGemSafe(2, 2, 20);
    level.buildGemSafe(2, 6, 12);
    level.buildGemSafe(2, 13, 12);
    level.buildGemSafe(2, 17, 20);

    // The floor under the safes.
    level.buildBlk(1, 1, 5, 2, 18, 3);
    level.buildBlk(1, 1, 5, 3, 19, 2);
    level.buildBlk(2, 1, 5, 4, 19, 2);
    level.buildBlk(1, 1, 5, 6, 19, 2);
    level.buildBlk(1, 1, 5, 7, 18, 3);
    level.buildBlk(1, 1, 5, 14, 18, 3);
    level.buildBlk(1, 1, 5, 15, 19, 2);
    level.buildBlk(2, 1, 5, 16, 19, 2);
    level.buildBlk(1, 1, 5, 18, 19, 2);
    level.buildBlk(1, 1, 5, 19, 18, 3);

    // The chimney, with its switch in the free row at its foot.
    level.buildBlk(2, 1, 5, 10, 2, 2);
    level.buildBlk(2, 1, 6, 10, 2, 2);
    level.buildBlk(2, 1, 7, 10, 2, 2);
    level.buildBlk(2, 1, 8, 10, 2, 2);
    level.buildBlk(2, 1, 9, 10, 2, 2);
    // Rows 10 to 13 have hardness 4, like the crossbar on either side, where the rest of the
    // chimney has 2. The climb to the exit is slowest here.
    level.buildBlk(2, 1, 10, 10, 35, 4);
    level.buildBlk(2, 1, 11, 10, 35, 4);
    level.buildBlk(2, 1, 12, 10, 35, 4);
    level.buildBlk(2, 1, 13, 10, 35, 4);
    level.buildBlk(2, 1, 14, 10, 2, 2);
    level.buildBlk(2, 1, 15, 10, 2, 2);
    level.buildBlk(2, 1, 16, 10, 2, 2);
    level.buildBlk(2, 1, 17, 10, 2, 2);

    // The crossbar, with the ticket in its right arm.
    level.buildBlk(2, 1, 10, 1, 15, 4);
    level.buildBlk(2, 1, 10, 3, 15, 4);
    // The crossbar skips columns 5 and 16 for the mullions and columns 10 and 11 for the chimney.
    // That is why its pairs start at 1, 3, 6, 8, 12, 14, 17 and 19 on each of its five rows.
    level.buildBlk(2, 1, 10, 6, 15, 4);
    level.buildBlk(2, 1, 10, 8, 15, 4);
    level.buildBlk(2, 1, 10, 12, 15, 4);
    level.buildBlk(2, 1, 10, 14, 15, 4);
    level.buildBlk(2, 1, 10, 17, 15, 4);
    level.buildBlk(2, 1, 10, 19, 15, 4);
    level.buildBlk(2, 1, 11, 1, 19, 4);
    level.buildBlk(2, 1, 11, 3, 19, 4);
    level.buildBlk(2, 1, 11, 6, 19, 4);
    level.buildBlk(2, 1, 11, 8, 19, 4);
    level.buildBlk(2, 1, 11, 12, 19, 4);
    // Two blocks carry the mark, this one and the one below it on row 12: the ticket is two rows
    // high and the blocks are one.
    level.buildBlk(2, 1, 11, 14, 19, 4, TIX);
    level.buildBlk(2, 1, 11, 17, 19, 4);
    level.buildBlk(2, 1, 11, 19, 19, 4);
    level.buildBlk(2, 1, 12, 1, 19, 4);
    level.buildBlk(2, 1, 12, 3, 19, 4);
    level.buildBlk(2, 1, 12, 6, 19, 4);
    level.buildBlk(2, 1, 12, 8, 19, 4);
    level.buildBlk(2, 1, 12, 12, 19, 4);
    level.buildBlk(2, 1, 12, 14, 19, 4, TIX);
    level.buildBlk(2, 1, 12, 17, 19, 4);
    level.buildBlk(2, 1, 12, 19, 19, 4);
    level.buildBlk(2, 1, 13, 1, 19, 4);
    level.buildBlk(2, 1, 13, 3, 19, 4);
    level.buildBlk(2, 1, 13, 6, 19, 4);
    level.buildBlk(2, 1, 13, 8, 19, 4);
    level.buildBlk(2, 1, 13, 12, 19, 4);
    level.buildBlk(2, 1, 13, 14, 19, 4);
    level.buildBlk(2, 1, 13, 17, 19, 4);
    level.buildBlk(2, 1, 13, 19, 19, 4);
    level.buildBlk(2, 1, 14, 1, 15, 4);
    level.buildBlk(2, 1, 14, 3, 15, 4);
    level.buildBlk(2, 1, 14, 6, 15, 4);
    level.buildBlk(2, 1, 14, 8, 15, 4);
    level.buildBlk(2, 1, 14, 12, 15, 4);
    level.buildBlk(2, 1, 14, 14, 15, 4);
    level.buildBlk(2, 1, 14, 17, 15, 4);
    level.buildBlk(2, 1, 14, 19, 15, 4);

    // The two mullions.
    level.buildBlk(1, 2, 7, 5, 18, 5);
    level.buildBlk(1, 2, 7, 16, 18, 5);
    level.buildBlk(1, 2, 9, 5, 18, 5);
    level.buildBlk(1, 2, 9, 16, 18, 5);
    // The mullions cover rows 7 to 17, which is eleven rows. Five pieces of two rows make ten, and
    // this single cell on row 11 makes up the odd one.
    level.buildBlk(1, 1, 11, 5, 18, 5);
    level.buildBlk(1, 1, 11, 16, 18, 5);
    level.buildBlk(1, 2, 12, 5, 18, 5);
    level.buildBlk(1, 2, 12, 16, 18, 5);
    level.buildBlk(1, 2, 14, 5, 18, 5);
    level.buildBlk(1, 2, 14, 16, 18, 5);
    level.buildBlk(1, 2, 16, 5, 18, 5);
    level.buildBlk(1, 2, 16, 16, 18, 5);

    // The sill.
    level.buildBlk(2, 1, 19, 1, 18, 2);
    level.buildBlk(2, 1, 19, 3, 18, 2);
    level.buildBlk(2, 1, 19, 5, 18, 2);
    level.buildBlk(2, 1, 19, 7, 18, 2);
    level.buildBlk(2, 1, 19, 9, 18, 2);
    level.buildBlk(2, 1, 19, 11, 18, 2);
    level.buildBlk(2, 1, 19, 13, 18, 2);
    level.buildBlk(2, 1, 19, 15, 18, 2);
    level.buildBlk(2, 1, 19, 17, 18, 2);
    level.buildBlk(2, 1, 19, 19, 18, 2);
    level.buildBlk(2, 1, 20, 1, 5, 2);
    level.buildBlk(2, 1, 20, 3, 5, 2);
    level.buildBlk(2, 1, 20, 5, 5, 2);
    level.buildBlk(2, 1, 20, 7, 5, 2);
    level.buildBlk(2, 1, 20, 9, 5, 2);
    level.buildBlk(2, 1, 20, 11, 5, 2);
    level.buildBlk(2, 1, 20, 13, 5, 2);
    level.buildBlk(2, 1, 20, 15, 5, 2);
    level.buildBlk(2, 1, 20, 17, 5, 2);
    level.buildBlk(2, 1, 20, 19, 5, 2);

    // Each lower pane leads to the upper pane on the far side.
    level.buildPortalBlks(17, 2, 7, 19);
    // The first pair of numbers is the lower end on row 17, the second the upper end on row 7. The
    // two columns add up to 21, which mirrors them across the field: 6 leads to 15 here, and 2 led
    // to 19 in the call before. A portal that is moved needs its partner moved by the same rule.
    level.buildPortalBlks(17, 6, 7, 15);
    level.buildPortalBlks(17, 15, 7, 6);
    level.buildPortalBlks(17, 19, 7, 2);

    // The coin lasers round the panes, then the chimney's walls, whose switch must show above them.
    level.buildCoinFence(5, 8, 5, 13, 8);
    // The beam reaches one row past the mullion at both ends: the blocks fill rows 7 to 17 and the
    // laser goes from row 6 to row 18, where it meets the long lasers across the field.
    level.buildCoinFence(6, 5, 18, 5, 6);
    level.buildCoinFence(6, 16, 18, 16, 6);
    level.buildCoinFence(6, 1, 6, 20, 20);
    level.buildCoinFence(18, 1, 18, 20, 20);
    level.buildCoinFence(6, 1, 18, 1, 12);
    level.buildCoinFence(6, 20, 18, 20, 12);
    // Both calls name the same switch at 18, 10, so one hit puts out both walls, columns 9 and 12.
    // The coin laser on row 18 runs through the cells of that switch, which is why it has to be
    // built before these two.
    level.buildFence(18, 10, 3, 9, 18, 9);
    level.buildFence(18, 10, 3, 12, 18, 12);
}

// A bank hall: up through the turnstiles and the striped floor, then left for the key or right for
// the exit while the flaps lie flat.
void buildLvl72(LevelBuilder& level) {
    level.buildExit(2, 18, 73);
    // The key stands at the mirrored place of the exit, columns 2 and 3 against 18 and 19, behind
    // a pen and a flap of the same kind. Which of the two a ball reaches depends on the flap it
    // gets past.
    level.buildKey(2, 2, 139);
    level.setEdges(1, 20);
    level.setArtPanels(5, 6, 8);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The counter along the top, and the flaps that shut off the corners.
    level.buildGemSafe(1, 5, 24);
    level.buildGemSafe(1, 14, 24);
    // Three windows of two columns fill columns 8 to 13, the whole space between the safes at 5
    // and 14. The two turntables under them, three columns each, span the same six columns.
    level.buildGemWindow(1, 8, 3);
    level.buildGemWindow(1, 10, 3);
    level.buildGemWindow(1, 12, 3);
    level.buildTurntable(3, 8, 12);
    level.buildTurntable(3, 11, 12);
    level.buildFlapDoor(4, 5, 24, FlapSide::L2, 1);
    // The side follows the corner behind the flap: L2 for the left corner, R2 for the right one.
    // In buildLvl74 the exit lies between the two flaps instead, and there the left flap has R2
    // and the right one L2.
    level.buildFlapDoor(4, 14, 24, FlapSide::R2, 1);

    // The two framed safes.
    level.buildDeadBlk(1, 1, 7, 1, 4);
    // The steel on row 7 ends at column 4 on the left and begins again at column 17. The free
    // cells at 5 and 16 are the ends of the coin laser that crosses the top stripe of the floor.
    level.buildDeadBlk(2, 1, 7, 2, 4);
    level.buildDeadBlk(1, 1, 7, 4, 4);
    level.buildDeadBlk(1, 1, 7, 17, 4);
    level.buildDeadBlk(2, 1, 7, 18, 4);
    level.buildDeadBlk(1, 1, 7, 20, 4);
    level.buildDeadBlk(1, 2, 8, 1, 4);
    level.buildDeadBlk(1, 2, 8, 5, 4);
    level.buildDeadBlk(1, 2, 8, 16, 4);
    level.buildDeadBlk(1, 2, 8, 20, 4);
    level.buildDeadBlk(1, 2, 10, 1, 4);
    level.buildDeadBlk(1, 2, 10, 5, 4);
    level.buildDeadBlk(1, 2, 10, 16, 4);
    level.buildDeadBlk(1, 2, 10, 20, 4);
    // The safe fills rows 8 to 10 while the steel walls beside it go down to row 11. The frame has
    // no steel floor: on row 12 a coin laser from column 1 to column 5 closes it, and that is the
    // way in from below.
    level.buildGemSafe(8, 2, 12);
    level.buildGemSafe(8, 17, 12);

    // The striped floor between them.
    level.buildBlk(2, 1, 7, 6, 2, 3);
    level.buildBlk(2, 1, 7, 8, 2, 3);
    level.buildBlk(2, 1, 7, 10, 2, 3);
    level.buildBlk(2, 1, 7, 12, 2, 3);
    level.buildBlk(2, 1, 7, 14, 2, 3);
    level.buildBlk(2, 1, 8, 6, 3, 3);
    level.buildBlk(2, 1, 8, 8, 3, 3);
    level.buildBlk(2, 1, 8, 10, 3, 3);
    level.buildBlk(2, 1, 8, 12, 3, 3);
    level.buildBlk(2, 1, 8, 14, 3, 3);
    level.buildBlk(2, 1, 9, 6, 5, 3);
    level.buildBlk(2, 1, 9, 8, 5, 3);
    level.buildBlk(2, 1, 9, 10, 5, 3);
    level.buildBlk(2, 1, 9, 12, 5, 3);
    level.buildBlk(2, 1, 9, 14, 5, 3);
    level.buildBlk(2, 1, 10, 6, 6, 3);
    level.buildBlk(2, 1, 10, 8, 6, 3);
    level.buildBlk(2, 1, 10, 10, 6, 3);
    level.buildBlk(2, 1, 10, 12, 6, 3);
    level.buildBlk(2, 1, 10, 14, 6, 3);
    level.buildBlk(2, 1, 11, 6, 7, 3);
    level.buildBlk(2, 1, 11, 8, 7, 3);
    level.buildBlk(2, 1, 11, 10, 7, 3);
    level.buildBlk(2, 1, 11, 12, 7, 3);
    level.buildBlk(2, 1, 11, 14, 7, 3);
    level.buildBlk(2, 1, 12, 6, 9, 3);
    level.buildBlk(2, 1, 12, 8, 9, 3);
    level.buildBlk(2, 1, 12, 10, 9, 3);
    level.buildBlk(2, 1, 12, 12, 9, 3);
    level.buildBlk(2, 1, 12, 14, 9, 3);

    // The row of turnstiles.
    level.buildBlk(2, 1, 13, 1, 10, 2);
    level.buildBlk(2, 1, 13, 3, 10, 2);
    // A single cell here and another at column 16 make the blocks between them start at column 6,
    // in line with the striped floor above, while the row still fills all 20 columns.
    level.buildBlk(1, 1, 13, 5, 10, 2);
    level.buildBlk(2, 1, 13, 6, 10, 2);
    level.buildBlk(2, 1, 13, 8, 10, 2);
    level.buildBlk(2, 1, 13, 10, 10, 2);
    level.buildBlk(2, 1, 13, 12, 10, 2);
    level.buildBlk(2, 1, 13, 14, 10, 2);
    level.buildBlk(1, 1, 13, 16, 10, 2);
    level.buildBlk(2, 1, 13, 17, 10, 2);
    level.buildBlk(2, 1, 13, 19, 10, 2);
    level.buildTurntable(14, 2, 6);
    // The six turntables start three columns apart, at 2, 5, 8, 11, 14 and 17, and each is three
    // wide, so together they fill columns 2 to 19 of rows 14 to 16 without a gap. Columns 1 and 20
    // stay empty beside them.
    level.buildTurntable(14, 5, 6);
    level.buildTurntable(14, 8, 12);
    level.buildTurntable(14, 11, 12);
    level.buildTurntable(14, 14, 6);
    level.buildTurntable(14, 17, 6);

    // The steps up to them.
    level.buildBlk(1, 1, 17, 1, 14, 2);
    level.buildBlk(2, 1, 17, 2, 14, 2);
    level.buildBlk(2, 1, 17, 4, 14, 2);
    level.buildBlk(2, 1, 17, 6, 14, 2);
    level.buildBlk(2, 1, 17, 8, 14, 2);
    level.buildBlk(2, 1, 17, 10, 14, 2);
    level.buildBlk(2, 1, 17, 12, 14, 2);
    level.buildBlk(2, 1, 17, 14, 14, 2);
    level.buildBlk(2, 1, 17, 16, 14, 2);
    level.buildBlk(2, 1, 17, 18, 14, 2);
    level.buildBlk(1, 1, 17, 20, 14, 2);
    level.buildBlk(2, 1, 18, 1, 15, 2);
    level.buildBlk(2, 1, 18, 3, 15, 2);
    level.buildBlk(2, 1, 18, 5, 15, 2);
    level.buildBlk(2, 1, 18, 7, 15, 2);
    level.buildBlk(1, 1, 18, 9, 15, 2);
    level.buildBlk(2, 1, 18, 10, 15, 2);
    level.buildBlk(1, 1, 18, 12, 15, 2);
    level.buildBlk(2, 1, 18, 13, 15, 2);
    level.buildBlk(2, 1, 18, 15, 15, 2);
    level.buildBlk(2, 1, 18, 17, 15, 2);
    level.buildBlk(2, 1, 18, 19, 15, 2);
    // This row starts at column 2 and ends at column 19. The empty cells at columns 1 and 20 take
    // the ends of the coin laser that runs along row 19.
    level.buildBlk(2, 1, 19, 2, 17, 2);
    level.buildBlk(2, 1, 19, 4, 17, 2);
    level.buildBlk(2, 1, 19, 6, 17, 2);
    level.buildBlk(2, 1, 19, 8, 17, 2);
    level.buildBlk(2, 1, 19, 10, 17, 2);
    level.buildBlk(2, 1, 19, 12, 17, 2);
    level.buildBlk(2, 1, 19, 14, 17, 2);
    level.buildBlk(2, 1, 19, 16, 17, 2);
    level.buildBlk(2, 1, 19, 18, 17, 2);
    level.buildBlk(2, 1, 20, 1, 10, 2);
    level.buildBlk(2, 1, 20, 3, 10, 2);
    level.buildBlk(1, 1, 20, 5, 10, 2);
    level.buildBlk(2, 1, 20, 6, 10, 2);
    level.buildBlk(2, 1, 20, 8, 10, 2);
    level.buildBlk(2, 1, 20, 10, 10, 2);
    level.buildBlk(2, 1, 20, 12, 10, 2);
    level.buildBlk(2, 1, 20, 14, 10, 2);
    level.buildBlk(1, 1, 20, 16, 10, 2);
    level.buildBlk(2, 1, 20, 17, 10, 2);
    level.buildBlk(2, 1, 20, 19, 10, 2);

    // Coin lasers: the corner pens, the walls, under the frames and across.
    level.buildCoinFence(1, 1, 1, 4, 6);
    // The inner side of the pen stops at row 3. Below it, from row 4 down to the frame on row 7,
    // there is no laser on this side, and that is where the flap stands: a ball comes to the key
    // past the flap and not through the beam.
    level.buildCoinFence(1, 4, 3, 4, 6);
    level.buildCoinFence(1, 17, 1, 20, 6);
    level.buildCoinFence(1, 17, 3, 17, 6);
    level.buildCoinFence(1, 1, 6, 1, 6);
    level.buildCoinFence(1, 20, 6, 20, 6);
    level.buildCoinFence(12, 1, 12, 5, 6);
    level.buildCoinFence(12, 16, 12, 20, 6);
    level.buildCoinFence(7, 5, 7, 16, 12);
    level.buildCoinFence(19, 1, 19, 20, 16);
}

// A triumphal arch between two stacks of safes. Above it the gallery has the exit at one end and a
// kill block at the other.
void buildLvl73(LevelBuilder& level) {
    // Exit and kill block stand at mirrored places on rows 2 and 3, columns 2 and 3 against 18 and
    // 19, behind flaps that match in everything but their side. The gallery looks the same in both
    // directions, and a ball that turns right meets the kill block.
    level.buildExit(2, 2, 74);
    level.setEdges(1, 20);
    level.setArtPanels(7, 8, 10);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The gallery.
    level.buildKillBlk(2, 18, 2);
    level.buildFlapDoor(1, 5, 24, FlapSide::L2, 1);
    level.buildFlapDoor(1, 14, 24, FlapSide::R2, 1);
    level.buildGemWindow(1, 8, 3);
    level.buildGemWindow(1, 10, 3);
    level.buildGemWindow(1, 12, 3);
    // The bank blocks take rows 3 and 4, right under the windows on rows 1 and 2. Columns 8 to 13
    // are thus filled down to the gallery's floor, and a ball has to pass them to get from one end
    // to the other.
    level.buildBankBlk(3, 8);
    level.buildBankBlk(3, 10);
    level.buildBankBlk(3, 12);
    level.buildDeadBlk(1, 1, 4, 5, 8);
    level.buildDeadBlk(1, 1, 4, 16, 8);
    // Steel makes the outer parts of the gallery's floor, columns 1 to 4 and 17 to 20. The middle,
    // from column 5 to column 16, is left to a coin laser, so a ball gets up into the gallery
    // there.
    level.buildDeadBlk(2, 1, 5, 1, 8);
    level.buildDeadBlk(2, 1, 5, 3, 8);
    level.buildDeadBlk(2, 1, 5, 17, 8);
    level.buildDeadBlk(2, 1, 5, 19, 8);

    // The stacks of safes, with a window and a knob at the foot of each.
    level.buildGemSafe(6, 1, 15);
    level.buildGemSafe(6, 18, 15);
    // One row of steel separates the safes, so each stack repeats every four rows: safe on rows 6
    // to 8, steel on 9, safe on 10 to 12, steel on 13, safe on 14 to 16.
    level.buildDeadBlk(2, 1, 9, 1, 4);
    level.buildDeadBlk(1, 1, 9, 3, 4);
    level.buildDeadBlk(1, 1, 9, 18, 4);
    level.buildDeadBlk(2, 1, 9, 19, 4);
    level.buildGemSafe(10, 1, 15);
    level.buildGemSafe(10, 18, 15);
    level.buildDeadBlk(2, 1, 13, 1, 4);
    level.buildDeadBlk(1, 1, 13, 3, 4);
    level.buildDeadBlk(1, 1, 13, 18, 4);
    level.buildDeadBlk(2, 1, 13, 19, 4);
    level.buildGemSafe(14, 1, 15);
    level.buildGemSafe(14, 18, 15);
    level.buildDeadBlk(1, 1, 17, 3, 4);
    level.buildDeadBlk(1, 1, 17, 18, 4);
    // The window is two rows high and stands beside the steel cell at 17, 3. That leaves the cell
    // 18, 3 open below the steel, and the knob goes there.
    level.buildGemWindow(17, 1, 3);
    level.buildGemWindow(17, 19, 3);
    level.buildKnob(18, 3);
    level.buildKnob(18, 18);

    // The frame of the arch.
    level.buildBlk(2, 2, 7, 5, 35, 3);
    level.buildBlk(2, 2, 7, 15, 35, 3);
    level.buildBlk(2, 1, 7, 7, 29, 3);
    level.buildBlk(2, 1, 7, 9, 29, 3);
    level.buildBlk(2, 1, 7, 11, 29, 3);
    level.buildBlk(2, 1, 7, 13, 29, 3);
    level.buildBlk(1, 2, 9, 5, 29, 3);
    level.buildBlk(1, 2, 9, 16, 29, 3);
    level.buildBlk(1, 2, 11, 5, 29, 3);
    level.buildBlk(1, 2, 11, 16, 29, 3);
    level.buildBlk(1, 2, 13, 5, 29, 3);
    level.buildBlk(1, 2, 13, 16, 29, 3);
    level.buildBlk(1, 2, 15, 5, 29, 3);
    level.buildBlk(1, 2, 15, 16, 29, 3);
    // The foot of the arch is built inwards in steps. This cell carries the bank block on rows 14
    // and 15, and the piece at column 7 on rows 17 and 18 brings the edge in by one more. The
    // opening that remains is columns 8 to 13, just wide enough for two turntables of three
    // columns.
    level.buildBlk(1, 1, 16, 6, 29, 3);
    level.buildBlk(1, 1, 16, 15, 29, 3);
    level.buildBlk(2, 2, 17, 5, 35, 3);
    level.buildBlk(2, 2, 17, 15, 35, 3);
    level.buildBlk(1, 2, 17, 7, 29, 3);
    level.buildBlk(1, 2, 17, 14, 29, 3);

    // Its filling.
    level.buildBlk(2, 1, 8, 7, 4, 3);
    // Row 8 is filled from column 7 to column 14 only, because the corner blocks of the frame are
    // two rows high. From row 9 on the legs are one column wide and the filling spans columns 6 to
    // 15.
    level.buildBlk(2, 1, 8, 9, 4, 3);
    level.buildBlk(2, 1, 8, 11, 4, 3);
    level.buildBlk(2, 1, 8, 13, 4, 3);
    level.buildBlk(2, 1, 9, 6, 5, 3);
    level.buildBlk(2, 1, 9, 8, 5, 3);
    level.buildBlk(2, 1, 9, 10, 5, 3);
    level.buildBlk(2, 1, 9, 12, 5, 3);
    level.buildBlk(2, 1, 9, 14, 5, 3);
    level.buildBlk(2, 1, 10, 6, 14, 3);
    level.buildBlk(2, 1, 10, 8, 14, 3);
    level.buildBlk(2, 1, 10, 10, 14, 3);
    level.buildBlk(2, 1, 10, 12, 14, 3);
    level.buildBlk(2, 1, 10, 14, 14, 3);
    level.buildBlk(2, 1, 11, 6, 15, 3);
    level.buildBlk(2, 1, 11, 8, 15, 3);
    level.buildBlk(2, 1, 11, 10, 15, 3);
    level.buildBlk(2, 1, 11, 12, 15, 3);
    level.buildBlk(2, 1, 11, 14, 15, 3);
    level.buildBlk(2, 1, 12, 6, 17, 3);
    level.buildBlk(2, 1, 12, 8, 17, 3);
    level.buildBlk(2, 1, 12, 10, 17, 3);
    level.buildBlk(2, 1, 12, 12, 17, 3);
    level.buildBlk(2, 1, 12, 14, 17, 3);
    level.buildBlk(2, 1, 13, 6, 23, 3);
    level.buildBlk(2, 1, 13, 8, 23, 3);
    level.buildBlk(2, 1, 13, 12, 23, 3);
    level.buildBlk(2, 1, 13, 14, 23, 3);
    // The two ambers take the place of the middle block of row 13, which skips columns 10 and 11.
    level.placeGem(13, 10, 4);
    level.placeGem(13, 11, 4);

    // Under the arch.
    level.buildBankBlk(14, 6);
    level.buildBankBlk(14, 14);
    level.buildTurntable(15, 8, 12);
    level.buildTurntable(15, 11, 12);

    // The pavement.
    level.buildBlk(2, 1, 20, 1, 27, 3);
    level.buildBlk(2, 1, 20, 3, 27, 3);
    level.buildBlk(2, 1, 20, 5, 27, 3);
    level.buildBlk(2, 1, 20, 7, 27, 3);
    level.buildBlk(2, 1, 20, 9, 27, 3);
    level.buildBlk(2, 1, 20, 11, 27, 3);
    level.buildBlk(2, 1, 20, 13, 27, 3);
    level.buildBlk(2, 1, 20, 15, 27, 3);
    level.buildBlk(2, 1, 20, 17, 27, 3);
    level.buildBlk(2, 1, 20, 19, 27, 3);

    // Coin lasers: the gallery's floor, two crosses over the arch, and one over the pavement.
    level.buildCoinFence(5, 5, 5, 16, 8);
    // The diagonals end in columns 4 and 17, the free lanes between the arch, which covers columns
    // 5 to 16, and the stacks of safes. This beam and the next cross over rows 6 to 13, the other
    // pair over rows 9 to 18. Columns of the ends add up to 21, which makes each pair a mirror
    // image.
    level.buildCoinFence(6, 4, 13, 17, 12);
    level.buildCoinFence(6, 17, 13, 4, 16);
    level.buildCoinFence(9, 4, 18, 17, 9);
    level.buildCoinFence(9, 17, 18, 4, 14);
    level.buildCoinFence(19, 1, 19, 20, 8);
}

// Two shafts of blocks between walls of sliding doors, with cells of chests behind the doors. Both
// shafts come out beside the exit's flaps.
void buildLvl74(LevelBuilder& level) {
    // The exit covers columns 10 and 11. The flaps take columns 6 to 8 on the left and 13 to 15 on
    // the right, which leaves one free column, 9 and 12, on either side of it.
    level.buildExit(2, 10, 75);
    level.buildTicket(11, 14, 74);
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 6);
    level.paddBallSkin = 2;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The exit's pocket, and the kill blocks in the corners.
    level.buildFlapDoor(1, 6, 24, FlapSide::R2, 1);
    level.buildFlapDoor(1, 13, 24, FlapSide::L2, 1);
    level.buildKillBlk(1, 1, 2);
    level.buildKillBlk(1, 19, 2);

    // The four walls of doors.
    level.buildSlidingDoor(4, 3, 12, 1);
    // Two doors stacked from rows 4 and 10 make one wall. The walls in columns 3, 8, 13 and 18
    // divide the field: between 3 and 8 and between 13 and 18 lie the shafts, four columns each,
    // and outside them the cells. The outer walls pass 12 as their third number and the inner ones
    // 8.
    level.buildSlidingDoor(10, 3, 12, 1);
    level.buildSlidingDoor(4, 8, 8, 1);
    level.buildSlidingDoor(10, 8, 8, 1);
    level.buildSlidingDoor(4, 13, 8, 1);
    level.buildSlidingDoor(10, 13, 8, 1);
    level.buildSlidingDoor(4, 18, 12, 1);
    level.buildSlidingDoor(10, 18, 12, 1);

    // The cells and their chests.
    level.buildDeadBlk(2, 2, 4, 1, 4);
    // Steel two rows high at rows 4, 10 and 16 leaves four rows between the pieces, room for two
    // chests: at rows 6 and 8 above, and at 12 and 14 below. The cells at the edges are two
    // columns wide, the middle one is four, from 9 to 12.
    level.buildDeadBlk(2, 2, 4, 9, 4);
    level.buildDeadBlk(2, 2, 4, 11, 4);
    level.buildDeadBlk(2, 2, 4, 19, 4);
    level.buildDeadBlk(2, 2, 10, 1, 4);
    level.buildDeadBlk(2, 2, 10, 9, 4);
    level.buildDeadBlk(2, 2, 10, 11, 4);
    level.buildDeadBlk(2, 2, 10, 19, 4);
    level.buildDeadBlk(2, 2, 16, 1, 4);
    level.buildDeadBlk(2, 2, 16, 9, 4);
    level.buildDeadBlk(2, 2, 16, 11, 4);
    level.buildDeadBlk(2, 2, 16, 19, 4);
    level.buildChestBlk(6, 1);
    level.buildChestBlk(6, 9);
    level.buildChestBlk(6, 11);
    level.buildChestBlk(6, 19);
    level.buildChestBlk(8, 1);
    level.buildChestBlk(8, 9);
    level.buildChestBlk(8, 11);
    level.buildChestBlk(8, 19);
    level.buildChestBlk(12, 1);
    level.buildChestBlk(12, 9);
    level.buildChestBlk(12, 11);
    level.buildChestBlk(12, 19);
    level.buildChestBlk(14, 1);
    level.buildChestBlk(14, 9);
    level.buildChestBlk(14, 11);
    level.buildChestBlk(14, 19);

    // The shafts, capped with diamonds. The ticket is in the right one.
    level.buildGemWindow(4, 4, 3);
    level.buildGemWindow(4, 6, 3);
    level.buildGemWindow(4, 14, 3);
    level.buildGemWindow(4, 16, 3);
    level.buildBlk(2, 1, 6, 4, 3, 3);
    level.buildBlk(2, 1, 6, 6, 3, 3);
    level.buildBlk(2, 1, 6, 14, 3, 3);
    level.buildBlk(2, 1, 6, 16, 3, 3);
    level.buildBlk(2, 1, 7, 4, 5, 3);
    level.buildBlk(2, 1, 7, 6, 5, 3);
    level.buildBlk(2, 1, 7, 14, 5, 3);
    level.buildBlk(2, 1, 7, 16, 5, 3);
    level.buildBlk(2, 1, 8, 4, 12, 3);
    level.buildBlk(2, 1, 8, 6, 12, 3);
    level.buildBlk(2, 1, 8, 14, 12, 3);
    level.buildBlk(2, 1, 8, 16, 12, 3);
    level.buildBlk(2, 1, 9, 4, 13, 3);
    level.buildBlk(2, 1, 9, 6, 13, 3);
    level.buildBlk(2, 1, 9, 14, 13, 3);
    level.buildBlk(2, 1, 9, 16, 13, 3);
    level.buildBlk(2, 1, 10, 4, 18, 3);
    level.buildBlk(2, 1, 10, 6, 18, 3);
    level.buildBlk(2, 1, 10, 14, 18, 3);
    level.buildBlk(2, 1, 10, 16, 18, 3);
    level.buildBlk(2, 1, 11, 4, 19, 3);
    level.buildBlk(2, 1, 11, 6, 19, 3);
    // The ticket at 11, 14 lies behind this block and the one below it on row 12. Both marks have
    // to move along with the ticket.
    level.buildBlk(2, 1, 11, 14, 19, 3, TIX);
    level.buildBlk(2, 1, 11, 16, 19, 3);
    level.buildBlk(2, 1, 12, 4, 20, 3);
    level.buildBlk(2, 1, 12, 6, 20, 3);
    level.buildBlk(2, 1, 12, 14, 20, 3, TIX);
    level.buildBlk(2, 1, 12, 16, 20, 3);
    level.buildBlk(2, 1, 13, 4, 22, 3);
    level.buildBlk(2, 1, 13, 6, 22, 3);
    level.buildBlk(2, 1, 13, 14, 22, 3);
    level.buildBlk(2, 1, 13, 16, 22, 3);
    level.buildBlk(2, 1, 14, 4, 30, 3);
    level.buildBlk(2, 1, 14, 6, 30, 3);
    level.buildBlk(2, 1, 14, 14, 30, 3);
    level.buildBlk(2, 1, 14, 16, 30, 3);
    level.buildBlk(2, 1, 15, 4, 31, 3);
    level.buildBlk(2, 1, 15, 6, 31, 3);
    level.buildBlk(2, 1, 15, 14, 31, 3);
    level.buildBlk(2, 1, 15, 16, 31, 3);
    // The same windows that cap a shaft also close it from below, on rows 16 and 17, level with
    // the lowest steel of the cells. A ball coming from the ground has to break one to get into
    // the blocks.
    level.buildGemWindow(16, 4, 3);
    level.buildGemWindow(16, 6, 3);
    level.buildGemWindow(16, 14, 3);
    level.buildGemWindow(16, 16, 3);

    // The ground.
    level.buildBlk(2, 1, 19, 1, 12, 3);
    level.buildBlk(2, 1, 19, 3, 12, 3);
    level.buildBlk(2, 1, 19, 5, 12, 3);
    level.buildBlk(2, 1, 19, 7, 12, 3);
    level.buildBlk(2, 1, 19, 9, 12, 3);
    level.buildBlk(2, 1, 19, 11, 12, 3);
    level.buildBlk(2, 1, 19, 13, 12, 3);
    level.buildBlk(2, 1, 19, 15, 12, 3);
    level.buildBlk(2, 1, 19, 17, 12, 3);
    level.buildBlk(2, 1, 19, 19, 12, 3);
    level.buildBlk(2, 1, 20, 1, 13, 3);
    level.buildBlk(2, 1, 20, 3, 13, 3);
    level.buildBlk(2, 1, 20, 5, 13, 3);
    level.buildBlk(2, 1, 20, 7, 13, 3);
    level.buildBlk(2, 1, 20, 9, 13, 3);
    level.buildBlk(2, 1, 20, 11, 13, 3);
    level.buildBlk(2, 1, 20, 13, 13, 3);
    level.buildBlk(2, 1, 20, 15, 13, 3);
    level.buildBlk(2, 1, 20, 17, 13, 3);
    level.buildBlk(2, 1, 20, 19, 13, 3);

    // Lasers: down the middle cells, across the corners and over the ground.
    level.buildTimerFence(5, 9, 16, 9, 20);
    // Both beams begin on row 5 and end on row 16, inside the steel, so all four layers of chests
    // in the middle lie between their ends. Columns 9 and 12 are the ones next to the sliding
    // doors at 8 and 13: a ball that comes in through a door meets the beam first.
    level.buildTimerFence(5, 12, 16, 12, 20);
    level.buildTimerFence(1, 5, 3, 3, 12);
    // A diagonal from 1, 16 to 3, 18 that cuts off the top right corner, where the kill block
    // fills columns 19 and 20. The beam at the other side is its mirror image and screens the left
    // one.
    level.buildTimerFence(1, 16, 3, 18, 12);
    level.buildCoinFence(18, 1, 18, 20, 8);
}

// Two red lasers bar the way to the key and the exit. Their switches sit in pockets low at the
// walls: put both out before breaking through.
void buildLvl75(LevelBuilder& level) {
    level.buildExit(2, 18, 76);
    level.buildKey(2, 2, 140);
    level.setEdges(1, 20);
    level.setArtPanels(11, 12, 7);
    level.paddBallSkin = 4;
    level.toolPillProb = 40;
    // The highest value of the ten levels, where the others set 1 or 2.
    level.xLifeProb = 5;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The three compartments at the top.
    level.buildDeadBlk(1, 1, 1, 1, 6);
    level.buildDeadBlk(2, 1, 1, 2, 6);
    level.buildDeadBlk(2, 1, 1, 4, 6);
    level.buildDeadBlk(2, 1, 1, 6, 6);
    level.buildDeadBlk(1, 1, 1, 8, 6);
    level.buildDeadBlk(1, 1, 1, 13, 6);
    level.buildDeadBlk(2, 1, 1, 14, 6);
    level.buildDeadBlk(2, 1, 1, 16, 6);
    level.buildDeadBlk(2, 1, 1, 18, 6);
    level.buildDeadBlk(1, 1, 1, 20, 6);
    level.buildDeadBlk(1, 1, 2, 1, 6);
    // Walls at columns 1, 8, 13 and 20 divide the top into three compartments, with columns 2 to
    // 7, 9 to 12 and 14 to 19 inside. None has a steel floor. The upper red laser on row 4 passes
    // under all three, so it bars the key, the exit and the middle chests at once.
    level.buildDeadBlk(1, 1, 2, 8, 6);
    level.buildDeadBlk(1, 1, 2, 13, 6);
    level.buildDeadBlk(1, 1, 2, 20, 6);
    level.buildDeadBlk(1, 1, 3, 1, 6);
    level.buildDeadBlk(1, 1, 3, 8, 6);
    level.buildDeadBlk(1, 1, 3, 13, 6);
    level.buildDeadBlk(1, 1, 3, 20, 6);
    level.buildBlk(2, 2, 2, 6, 16, 2);
    // From the inner wall outwards a side compartment holds a block, a chest and then its prize:
    // here columns 14 and 15, the chest on 16 and 17, and the exit on 18 and 19. The left one is
    // its mirror image with the key.
    level.buildBlk(2, 2, 2, 14, 16, 2);
    level.buildChestBlk(2, 4);
    level.buildChestBlk(1, 9);
    level.buildChestBlk(1, 11);
    level.buildChestBlk(2, 16);
    level.buildBlk(2, 1, 3, 9, 16, 2);
    level.buildBlk(2, 1, 3, 11, 16, 2);

    // Between the red lasers.
    level.buildChestBlk(5, 1);
    level.buildChestBlk(5, 19);
    // The blocks between the lasers stop at column 7 on the left and column 14 on the right.
    // Columns 3 to 6 and 15 to 18 are open on rows 5 and 6, so a ball that gets past row 7 can
    // reach row 4 without breaking anything.
    level.buildBlk(2, 1, 5, 7, 13, 2);
    level.buildBlk(2, 1, 5, 9, 13, 2);
    level.buildBlk(2, 1, 5, 11, 13, 2);
    level.buildBlk(2, 1, 5, 13, 13, 2);
    level.buildBlk(2, 1, 6, 7, 13, 2);
    level.buildBlk(2, 1, 6, 9, 13, 2);
    level.buildBlk(2, 1, 6, 11, 13, 2);
    level.buildBlk(2, 1, 6, 13, 13, 2);

    // The great block, softer where it nears the laser, and the safes beside it.
    level.buildBlk(2, 1, 8, 5, 9, 2);
    level.buildBlk(2, 1, 8, 7, 9, 2);
    level.buildBlk(2, 1, 8, 9, 9, 2);
    level.buildBlk(2, 1, 8, 11, 9, 2);
    level.buildBlk(2, 1, 8, 13, 9, 2);
    level.buildBlk(2, 1, 8, 15, 9, 2);
    level.buildBlk(2, 1, 9, 5, 9, 2);
    level.buildBlk(2, 1, 9, 7, 9, 2);
    level.buildBlk(2, 1, 9, 9, 9, 2);
    level.buildBlk(2, 1, 9, 11, 9, 2);
    level.buildBlk(2, 1, 9, 13, 9, 2);
    level.buildBlk(2, 1, 9, 15, 9, 2);
    // From this row down the hardness is 3, in the two rows above it 2. A ball that works its way
    // up is thus slowed at first and then breaks through the last rows quickly, and right behind
    // them on row 7 waits the lower red laser.
    level.buildBlk(2, 1, 10, 5, 31, 3);
    level.buildBlk(2, 1, 10, 7, 31, 3);
    level.buildBlk(2, 1, 10, 9, 31, 3);
    level.buildBlk(2, 1, 10, 11, 31, 3);
    level.buildBlk(2, 1, 10, 13, 31, 3);
    level.buildBlk(2, 1, 10, 15, 31, 3);
    level.buildBlk(2, 1, 11, 5, 32, 3);
    level.buildBlk(2, 1, 11, 7, 32, 3);
    level.buildBlk(2, 1, 11, 9, 32, 3);
    level.buildBlk(2, 1, 11, 11, 32, 3);
    level.buildBlk(2, 1, 11, 13, 32, 3);
    level.buildBlk(2, 1, 11, 15, 32, 3);
    level.buildBlk(2, 1, 12, 5, 34, 3);
    level.buildBlk(2, 1, 12, 7, 34, 3);
    level.buildBlk(2, 1, 12, 9, 34, 3);
    level.buildBlk(2, 1, 12, 11, 34, 3);
    level.buildBlk(2, 1, 12, 13, 34, 3);
    level.buildBlk(2, 1, 12, 15, 34, 3);
    level.buildBlk(2, 1, 13, 5, 34, 3);
    level.buildBlk(2, 1, 13, 7, 34, 3);
    level.buildBlk(2, 1, 13, 9, 34, 3);
    level.buildBlk(2, 1, 13, 11, 34, 3);
    level.buildBlk(2, 1, 13, 13, 34, 3);
    level.buildBlk(2, 1, 13, 15, 34, 3);
    level.buildBlk(2, 1, 14, 5, 32, 3);
    level.buildBlk(2, 1, 14, 7, 32, 3);
    level.buildBlk(2, 1, 14, 9, 32, 3);
    level.buildBlk(2, 1, 14, 11, 32, 3);
    level.buildBlk(2, 1, 14, 13, 32, 3);
    level.buildBlk(2, 1, 14, 15, 32, 3);
    level.buildBlk(2, 1, 15, 5, 31, 3);
    level.buildBlk(2, 1, 15, 7, 31, 3);
    level.buildBlk(2, 1, 15, 9, 31, 3);
    level.buildBlk(2, 1, 15, 11, 31, 3);
    level.buildBlk(2, 1, 15, 13, 31, 3);
    level.buildBlk(2, 1, 15, 15, 31, 3);
    level.buildGemSafe(8, 1, 12);
    // With the safe above it this fills rows 8 to 13 of columns 1 to 3, and the steel roof of the
    // switch pocket on row 14 carries both. Column 4 stays free between the safes and the great
    // block for a coin laser.
    level.buildGemSafe(11, 1, 12);
    level.buildGemSafe(8, 18, 12);
    level.buildGemSafe(11, 18, 12);

    // The switch pockets.
    level.buildDeadBlk(2, 1, 14, 1, 6);
    level.buildDeadBlk(2, 1, 14, 3, 6);
    level.buildDeadBlk(2, 1, 14, 17, 6);
    level.buildDeadBlk(2, 1, 14, 19, 6);
    level.buildDeadBlk(1, 2, 15, 1, 6);
    // The pocket is two columns wide, 2 and 3, exactly the width of a switch. It has steel above
    // and on both sides and is open only at the bottom, where the blocks of row 17 stand in front
    // of it.
    level.buildDeadBlk(1, 2, 15, 4, 6);
    level.buildDeadBlk(1, 2, 15, 17, 6);
    level.buildDeadBlk(1, 2, 15, 20, 6);

    // The bottom rows, under two ruby knobs.
    level.buildKnob(16, 5, 0);
    // The blocks of this row run from column 7 to column 14, so the cells at 6 and 15 next to the
    // knobs are free. They are the two ends of the row's coin laser.
    level.buildKnob(16, 16, 0);
    level.buildBlk(2, 1, 16, 7, 13, 2);
    level.buildBlk(2, 1, 16, 9, 13, 2);
    level.buildBlk(2, 1, 16, 11, 13, 2);
    level.buildBlk(2, 1, 16, 13, 13, 2);
    level.buildBlk(2, 1, 17, 1, 10, 2);
    level.buildBlk(2, 1, 17, 3, 10, 2);
    level.buildBlk(2, 1, 17, 5, 10, 2);
    level.buildBlk(2, 1, 17, 7, 10, 2);
    level.buildBlk(2, 1, 17, 9, 10, 2);
    level.buildBlk(2, 1, 17, 11, 10, 2);
    level.buildBlk(2, 1, 17, 13, 10, 2);
    level.buildBlk(2, 1, 17, 15, 10, 2);
    level.buildBlk(2, 1, 17, 17, 10, 2);
    level.buildBlk(2, 1, 17, 19, 10, 2);
    // The hardness is left out from here down, while row 17 above still passes 2.
    level.buildBlk(2, 1, 18, 1, 36);
    level.buildBlk(2, 1, 18, 3, 36);
    level.buildBlk(2, 1, 18, 5, 36);
    level.buildBlk(2, 1, 18, 7, 36);
    level.buildBlk(2, 1, 18, 9, 36);
    level.buildBlk(2, 1, 18, 11, 36);
    level.buildBlk(2, 1, 18, 13, 36);
    level.buildBlk(2, 1, 18, 15, 36);
    level.buildBlk(2, 1, 18, 17, 36);
    level.buildBlk(2, 1, 18, 19, 36);
    level.buildBlk(2, 1, 19, 1, 38);
    level.buildBlk(2, 1, 19, 3, 38);
    level.buildBlk(2, 1, 19, 5, 38);
    level.buildBlk(2, 1, 19, 7, 38);
    level.buildBlk(2, 1, 19, 9, 38);
    level.buildBlk(2, 1, 19, 11, 38);
    level.buildBlk(2, 1, 19, 13, 38);
    level.buildBlk(2, 1, 19, 15, 38);
    level.buildBlk(2, 1, 19, 17, 38);
    level.buildBlk(2, 1, 19, 19, 38);
    level.buildBlk(2, 1, 20, 1, 39);
    level.buildBlk(2, 1, 20, 3, 39);
    level.buildBlk(2, 1, 20, 5, 39);
    level.buildBlk(2, 1, 20, 7, 39);
    level.buildBlk(2, 1, 20, 9, 39);
    level.buildBlk(2, 1, 20, 11, 39);
    level.buildBlk(2, 1, 20, 13, 39);
    level.buildBlk(2, 1, 20, 15, 39);
    level.buildBlk(2, 1, 20, 17, 39);
    level.buildBlk(2, 1, 20, 19, 39);

    // The left switch works the upper laser, the right one the lower.
    level.buildKillFence(15, 2, 4, 1, 4, 20);
    // The numbers come in the same order as for buildFence: switch first, then the two ends. A
    // ball coming from below meets row 7 first, so the right switch matters first, and row 4 bars
    // the compartments after that. One switch does nothing for the other laser.
    level.buildKillFence(15, 18, 7, 1, 7, 20);

    // Coin lasers.
    level.buildCoinFence(8, 4, 13, 4, 12);
    level.buildCoinFence(8, 17, 13, 17, 12);
    // The five lasers round the great block share four corner cells: 8, 4 and 8, 17 at the top,
    // 13, 4 and 13, 17 at the bottom. If one of the corners is moved, the sides and the diagonals
    // that end there have to follow.
    level.buildCoinFence(8, 4, 8, 17, 20);
    level.buildCoinFence(8, 4, 13, 17, 10);
    level.buildCoinFence(8, 17, 13, 4, 10);
    level.buildCoinFence(16, 6, 16, 15, 6);
}

// A full field of rainbow rows under a laser frame, with the exit in a blinking box at its heart.
// Every switch lies far from its laser.
void buildLvl76(LevelBuilder& level) {
    // The exit takes rows 7 and 8 of columns 10 and 11. The blocks of rows 6 to 8 stop at column 7
    // and go on at column 14 to leave room for the box, whose lasers run along rows 6 and 8 and
    // columns 8 and 13. Row 9 is the floor under it.
    level.buildExit(7, 10, 77);
    level.setEdges(1, 20);
    level.setArtPanels(1, 6, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 2;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // Above the frame.
    level.buildKnob(1, 1);
    level.buildKnob(1, 20);
    level.buildBlk(1, 1, 1, 2, 2, 2);
    level.buildBlk(2, 1, 1, 3, 2, 2);
    level.buildBlk(2, 1, 1, 5, 2, 2);
    level.buildBlk(2, 1, 1, 7, 2, 2);
    level.buildBlk(2, 1, 1, 9, 2, 2);
    level.buildBlk(2, 1, 1, 11, 2, 2);
    level.buildBlk(2, 1, 1, 13, 2, 2);
    level.buildBlk(2, 1, 1, 15, 2, 2);
    level.buildBlk(2, 1, 1, 17, 2, 2);
    level.buildBlk(1, 1, 1, 19, 2, 2);
    level.buildBlk(2, 1, 2, 1, 3, 2);
    level.buildBlk(2, 1, 2, 3, 3, 2);
    level.buildBlk(2, 1, 2, 5, 3, 2);
    level.buildBlk(2, 1, 2, 7, 3, 2);
    // Single cells at columns 9 and 12 keep 10 and 11 open for the switch of the middle laser. Row
    // 14 has the same gap for the switch of the top one.
    level.buildBlk(1, 1, 2, 9, 3, 2);
    level.buildBlk(1, 1, 2, 12, 3, 2);
    level.buildBlk(2, 1, 2, 13, 3, 2);
    level.buildBlk(2, 1, 2, 15, 3, 2);
    level.buildBlk(2, 1, 2, 17, 3, 2);
    level.buildBlk(2, 1, 2, 19, 3, 2);

    // The frame's upper half, round the box.
    level.buildBlk(2, 1, 3, 1, 5, 2);
    // Columns 3 and 18 are left out on rows 3, 10 and 16, where the lasers of the frame have their
    // ends and corners. On the rows between them those two columns do have blocks, and the side
    // beams run across them.
    level.buildBlk(2, 1, 3, 4, 5, 2);
    level.buildBlk(2, 1, 3, 6, 5, 2);
    level.buildBlk(2, 1, 3, 8, 5, 2);
    level.buildBlk(2, 1, 3, 10, 5, 2);
    level.buildBlk(2, 1, 3, 12, 5, 2);
    level.buildBlk(2, 1, 3, 14, 5, 2);
    level.buildBlk(2, 1, 3, 16, 5, 2);
    level.buildBlk(2, 1, 3, 19, 5, 2);
    level.buildBlk(2, 1, 4, 1, 6, 2);
    level.buildBlk(1, 1, 4, 3, 6, 2);
    level.buildBlk(2, 1, 4, 6, 6, 2);
    level.buildBlk(2, 1, 4, 8, 6, 2);
    level.buildBlk(2, 1, 4, 10, 6, 2);
    level.buildBlk(2, 1, 4, 12, 6, 2);
    level.buildBlk(2, 1, 4, 14, 6, 2);
    level.buildBlk(1, 1, 4, 18, 6, 2);
    level.buildBlk(2, 1, 4, 19, 6, 2);
    level.buildBlk(2, 1, 5, 1, 7, 2);
    level.buildBlk(1, 1, 5, 3, 7, 2);
    level.buildBlk(2, 1, 5, 5, 7, 2);
    level.buildBlk(2, 1, 5, 7, 7, 2);
    level.buildBlk(2, 1, 5, 9, 7, 2);
    level.buildBlk(2, 1, 5, 11, 7, 2);
    level.buildBlk(2, 1, 5, 13, 7, 2);
    level.buildBlk(2, 1, 5, 15, 7, 2);
    level.buildBlk(1, 1, 5, 18, 7, 2);
    level.buildBlk(2, 1, 5, 19, 7, 2);
    level.buildBlk(2, 1, 6, 1, 8, 2);
    level.buildBlk(2, 1, 6, 3, 8, 2);
    level.buildBlk(2, 1, 6, 5, 8, 2);
    level.buildBlk(1, 1, 6, 7, 8, 2);
    level.buildBlk(1, 1, 6, 14, 8, 2);
    level.buildBlk(2, 1, 6, 15, 8, 2);
    level.buildBlk(2, 1, 6, 17, 8, 2);
    level.buildBlk(2, 1, 6, 19, 8, 2);
    level.buildBlk(2, 1, 7, 1, 9, 2);
    level.buildBlk(2, 1, 7, 3, 9, 2);
    level.buildBlk(2, 1, 7, 5, 9, 2);
    level.buildBlk(1, 1, 7, 7, 9, 2);
    level.buildBlk(1, 1, 7, 14, 9, 2);
    level.buildBlk(2, 1, 7, 15, 9, 2);
    level.buildBlk(2, 1, 7, 17, 9, 2);
    level.buildBlk(2, 1, 7, 19, 9, 2);
    level.buildBlk(2, 1, 8, 1, 10, 2);
    level.buildBlk(2, 1, 8, 3, 10, 2);
    level.buildBlk(2, 1, 8, 5, 10, 2);
    level.buildBlk(1, 1, 8, 7, 10, 2);
    level.buildBlk(1, 1, 8, 14, 10, 2);
    level.buildBlk(2, 1, 8, 15, 10, 2);
    level.buildBlk(2, 1, 8, 17, 10, 2);
    level.buildBlk(2, 1, 8, 19, 10, 2);
    // Row 9 covers only columns 3 to 18. The two cells left at each edge hold the switches of the
    // frame's sides, which therefore lie just outside the frame.
    level.buildBlk(1, 1, 9, 3, 14, 2);
    level.buildBlk(2, 1, 9, 4, 14, 2);
    level.buildBlk(2, 1, 9, 6, 14, 2);
    level.buildBlk(2, 1, 9, 8, 14, 2);
    level.buildBlk(2, 1, 9, 10, 14, 2);
    level.buildBlk(2, 1, 9, 12, 14, 2);
    level.buildBlk(2, 1, 9, 14, 14, 2);
    level.buildBlk(2, 1, 9, 16, 14, 2);
    level.buildBlk(1, 1, 9, 18, 14, 2);
    // Three knobs fill each inner corner of the frame in the shape of a triangle, here 4, 4 with
    // 4, 5 and 5, 4. The blocks of the rows concerned are shortened to make room for them.
    level.buildKnob(4, 4);
    level.buildKnob(4, 5);
    level.buildKnob(5, 4);
    level.buildKnob(4, 16);
    level.buildKnob(4, 17);
    level.buildKnob(5, 17);

    // Its lower half, with the chests.
    level.buildBlk(2, 1, 10, 1, 15, 2);
    level.buildBlk(1, 1, 10, 4, 15, 2);
    level.buildBlk(2, 1, 10, 5, 15, 2);
    level.buildBlk(2, 1, 10, 7, 15, 2);
    level.buildBlk(2, 1, 10, 9, 15, 2);
    level.buildBlk(2, 1, 10, 11, 15, 2);
    level.buildBlk(2, 1, 10, 13, 15, 2);
    level.buildBlk(2, 1, 10, 15, 15, 2);
    level.buildBlk(1, 1, 10, 17, 15, 2);
    level.buildBlk(2, 1, 10, 19, 15, 2);
    level.buildBlk(2, 1, 11, 1, 17, 2);
    level.buildBlk(2, 1, 11, 3, 17, 2);
    level.buildBlk(1, 1, 11, 7, 17, 2);
    level.buildBlk(2, 1, 11, 10, 17, 2);
    level.buildBlk(1, 1, 11, 14, 17, 2);
    level.buildBlk(2, 1, 11, 17, 17, 2);
    level.buildBlk(2, 1, 11, 19, 17, 2);
    level.buildBlk(2, 1, 12, 1, 35, 2);
    level.buildBlk(2, 1, 12, 3, 35, 2);
    level.buildBlk(1, 1, 12, 7, 35, 2);
    level.buildBlk(2, 1, 12, 10, 35, 2);
    level.buildBlk(1, 1, 12, 14, 35, 2);
    level.buildBlk(2, 1, 12, 17, 35, 2);
    level.buildBlk(2, 1, 12, 19, 35, 2);
    level.buildBlk(2, 1, 13, 1, 2, 2);
    level.buildBlk(2, 1, 13, 3, 2, 2);
    level.buildBlk(2, 1, 13, 5, 2, 2);
    level.buildBlk(2, 1, 13, 7, 2, 2);
    level.buildBlk(2, 1, 13, 9, 2, 2);
    level.buildBlk(2, 1, 13, 11, 2, 2);
    level.buildBlk(2, 1, 13, 13, 2, 2);
    level.buildBlk(2, 1, 13, 15, 2, 2);
    level.buildBlk(2, 1, 13, 17, 2, 2);
    level.buildBlk(2, 1, 13, 19, 2, 2);
    level.buildBlk(2, 1, 14, 1, 3, 2);
    level.buildBlk(1, 1, 14, 3, 3, 2);
    level.buildBlk(2, 1, 14, 5, 3, 2);
    level.buildBlk(2, 1, 14, 7, 3, 2);
    level.buildBlk(1, 1, 14, 9, 3, 2);
    level.buildBlk(1, 1, 14, 12, 3, 2);
    level.buildBlk(2, 1, 14, 13, 3, 2);
    level.buildBlk(2, 1, 14, 15, 3, 2);
    level.buildBlk(1, 1, 14, 18, 3, 2);
    level.buildBlk(2, 1, 14, 19, 3, 2);
    level.buildBlk(2, 1, 15, 1, 5, 2);
    level.buildBlk(1, 1, 15, 3, 5, 2);
    level.buildBlk(2, 1, 15, 6, 5, 2);
    level.buildBlk(2, 1, 15, 8, 5, 2);
    level.buildBlk(2, 1, 15, 10, 5, 2);
    level.buildBlk(2, 1, 15, 12, 5, 2);
    level.buildBlk(2, 1, 15, 14, 5, 2);
    level.buildBlk(1, 1, 15, 18, 5, 2);
    level.buildBlk(2, 1, 15, 19, 5, 2);
    level.buildBlk(2, 1, 16, 1, 6, 2);
    level.buildBlk(2, 1, 16, 4, 6, 2);
    level.buildBlk(2, 1, 16, 6, 6, 2);
    level.buildBlk(2, 1, 16, 8, 6, 2);
    level.buildBlk(2, 1, 16, 10, 6, 2);
    level.buildBlk(2, 1, 16, 12, 6, 2);
    level.buildBlk(2, 1, 16, 14, 6, 2);
    level.buildBlk(2, 1, 16, 16, 6, 2);
    level.buildBlk(2, 1, 16, 19, 6, 2);
    // A chest is two rows high, so rows 11 and 12 are both cut at columns 5, 8, 12 and 15. Any
    // change to one of the two rows has to be made in the other as well.
    level.buildChestBlk(11, 5);
    level.buildChestBlk(11, 8);
    level.buildChestBlk(11, 12);
    level.buildChestBlk(11, 15);
    level.buildKnob(14, 4);
    level.buildKnob(15, 4);
    level.buildKnob(15, 5);
    level.buildKnob(14, 17);
    level.buildKnob(15, 16);
    level.buildKnob(15, 17);

    // Below the frame.
    level.buildBlk(2, 1, 17, 1, 7, 2);
    level.buildBlk(2, 1, 17, 3, 7, 2);
    level.buildBlk(2, 1, 17, 5, 7, 2);
    level.buildBlk(2, 1, 17, 7, 7, 2);
    level.buildBlk(2, 1, 17, 9, 7, 2);
    level.buildBlk(2, 1, 17, 11, 7, 2);
    level.buildBlk(2, 1, 17, 13, 7, 2);
    level.buildBlk(2, 1, 17, 15, 7, 2);
    level.buildBlk(2, 1, 17, 17, 7, 2);
    level.buildBlk(2, 1, 17, 19, 7, 2);
    level.buildBlk(2, 1, 18, 1, 8);
    level.buildBlk(2, 1, 18, 3, 8);
    level.buildBlk(2, 1, 18, 5, 8);
    level.buildBlk(2, 1, 18, 7, 8);
    level.buildBlk(2, 1, 18, 9, 8);
    level.buildBlk(2, 1, 18, 11, 8);
    level.buildBlk(2, 1, 18, 13, 8);
    level.buildBlk(2, 1, 18, 15, 8);
    level.buildBlk(2, 1, 18, 17, 8);
    level.buildBlk(2, 1, 18, 19, 8);
    level.buildBlk(2, 1, 19, 1, 9);
    level.buildBlk(2, 1, 19, 3, 9);
    level.buildBlk(2, 1, 19, 5, 9);
    level.buildBlk(2, 1, 19, 7, 9);
    level.buildBlk(2, 1, 19, 9, 9);
    level.buildBlk(2, 1, 19, 11, 9);
    level.buildBlk(2, 1, 19, 13, 9);
    level.buildBlk(2, 1, 19, 15, 9);
    level.buildBlk(2, 1, 19, 17, 9);
    level.buildBlk(2, 1, 19, 19, 9);
    level.buildBlk(2, 1, 20, 1, 10);
    level.buildBlk(2, 1, 20, 3, 10);
    level.buildBlk(2, 1, 20, 5, 10);
    level.buildBlk(2, 1, 20, 7, 10);
    level.buildBlk(2, 1, 20, 9, 10);
    level.buildBlk(2, 1, 20, 11, 10);
    level.buildBlk(2, 1, 20, 13, 10);
    level.buildBlk(2, 1, 20, 15, 10);
    level.buildBlk(2, 1, 20, 17, 10);
    level.buildBlk(2, 1, 20, 19, 10);

    // The box.
    level.buildTimerFence(6, 8, 6, 13, 12);
    level.buildTimerFence(8, 8, 8, 13, 12);
    // The four sides of the box share their corner cells and all pass 12 as the last number, so
    // the box has one timing. A side with another number would open on its own.
    level.buildTimerFence(6, 8, 8, 8, 12);
    level.buildTimerFence(6, 13, 8, 13, 12);

    // The frame: top, left, right, middle and bottom.
    level.buildFence(14, 10, 3, 3, 3, 18);
    // The sides are wired crosswise: the left one in column 3 belongs to the switch at the right
    // edge, and the right one in column 18 to the switch at the left edge. In the same way the top
    // laser is put out from row 14, and the middle one on row 10 from row 2, above the frame.
    level.buildFence(9, 19, 3, 3, 16, 3);
    level.buildFence(9, 1, 3, 18, 16, 18);
    level.buildFence(2, 10, 10, 3, 10, 18);
    // The bottom side is a coin laser, which names no switch: its first four numbers are already
    // the two ends. It is the side of the frame that faces a ball from below.
    level.buildCoinFence(16, 3, 16, 18, 20);
}

// The first fire: two spouts take turns to burn across the chamber under the exit, until the
// furnace at the top right is smashed.
void buildLvl77(LevelBuilder& level) {
    // None of the other nine builders makes this call. This is also the first of them that has a
    // furnace and flame spouts.
    level.publishHelp();
    level.buildExit(12, 4, 78);
    level.buildTicket(4, 6, 77);
    level.setEdges(1, 20);
    level.setArtPanels(11, 2, 8);
    level.paddBallSkin = 3;
    // With the coins below, the highest values of the ten levels: both are 50 here, and at most 40
    // elsewhere.
    level.toolPillProb = 50;
    level.xLifeProb = 2;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The upper field. An extra life opens the way from the furnace's pen towards the ticket.
    level.buildBlk(2, 1, 1, 2, 3, 3);
    level.buildBlk(2, 1, 1, 4, 3, 3);
    level.buildBlk(2, 1, 1, 6, 3, 3);
    level.buildBlk(2, 1, 1, 8, 3, 3);
    level.buildBlk(2, 1, 1, 10, 3, 3);
    level.buildBlk(2, 1, 1, 12, 3, 3);
    level.buildBlk(2, 1, 1, 14, 3, 3);
    level.buildBlk(2, 1, 1, 16, 3, 3);
    level.buildBlk(2, 1, 1, 18, 3, 3);
    // From row 2 to row 10 the blocks begin at column 4 instead of 2, because the windows and the
    // knob stand to their left.
    level.buildBlk(2, 1, 2, 4, 6, 3);
    level.buildBlk(2, 1, 2, 6, 6, 3);
    level.buildBlk(2, 1, 2, 8, 6, 3);
    level.buildBlk(2, 1, 2, 10, 6, 3);
    level.buildBlk(2, 1, 2, 12, 6, 3);
    level.buildBlk(2, 1, 2, 14, 6, 3);
    level.buildBlk(2, 1, 2, 16, 6, 3);
    // A single cell ends the row at column 18, and 19 stays empty because a diagonal coin laser
    // starts there. Its other end is 15, 9, the cell that row 15 leaves free by starting at column
    // 10.
    level.buildBlk(1, 1, 2, 18, 6, 3);
    level.buildBlk(1, 1, 3, 4, 8, 3);
    level.buildBlk(2, 1, 3, 5, 8, 3);
    level.buildBlk(2, 1, 3, 7, 8, 3);
    level.buildBlk(2, 1, 3, 9, 8, 3);
    level.buildBlk(2, 1, 3, 11, 8, 3);
    level.buildBlk(2, 1, 3, 13, 8, 3);
    level.buildBlk(2, 1, 3, 15, 8, 3);
    level.buildBlk(2, 1, 3, 17, 8, 3);
    level.buildBlk(1, 1, 3, 19, 8, 3);
    level.buildBlk(2, 1, 4, 4, 9, 3);
    level.buildBlk(2, 1, 4, 6, 9, 3, TIX);
    level.buildBlk(2, 1, 4, 8, 9, 3);
    level.buildBlk(1, 1, 4, 17, 9, 3);
    level.buildBlk(2, 1, 4, 18, 9, 3);
    level.buildBlk(2, 1, 5, 4, 10, 3);
    level.buildBlk(2, 1, 5, 6, 10, 3, TIX);
    level.buildBlk(2, 1, 5, 8, 10, 3);
    level.buildBlk(2, 1, 5, 17, 10, 3);
    level.buildBlk(1, 1, 5, 19, 10, 3);
    level.buildBlk(2, 1, 6, 4, 14, 3);
    level.buildBlk(2, 1, 6, 6, 14, 3);
    level.buildBlk(2, 1, 6, 8, 14, 3);
    level.buildBlk(2, 1, 6, 10, 14, 3);
    level.buildBlk(1, 1, 6, 17, 14, 3);
    level.buildBlk(2, 1, 6, 18, 14, 3);
    level.buildBlk(2, 1, 7, 4, 15, 3);
    level.buildBlk(2, 1, 7, 6, 15, 3);
    level.buildBlk(2, 1, 7, 8, 15, 3);
    level.buildBlk(2, 1, 7, 10, 15, 3);
    level.buildBlk(2, 1, 7, 17, 15, 3);
    level.buildBlk(1, 1, 7, 19, 15, 3);
    level.buildBlk(1, 1, 8, 4, 17, 3);
    level.buildBlk(2, 1, 8, 5, 17, 3);
    level.buildBlk(2, 1, 8, 7, 17, 3);
    level.buildBlk(2, 1, 8, 9, 17, 3);
    level.buildBlk(2, 1, 8, 11, 17, 3);
    level.buildBlk(1, 1, 8, 13, 17, 3);
    level.buildBlk(2, 1, 8, 16, 17, 3);
    level.buildBlk(2, 1, 8, 18, 17, 3);
    level.buildBlk(2, 1, 9, 4, 23, 3);
    level.buildBlk(2, 1, 9, 6, 23, 3);
    level.buildBlk(2, 1, 9, 8, 23, 3);
    level.buildBlk(2, 1, 9, 10, 23, 3);
    level.buildBlk(2, 1, 9, 12, 23, 3);
    level.buildBlk(1, 1, 9, 16, 23, 3);
    level.buildBlk(2, 1, 9, 17, 23, 3);
    level.buildBlk(1, 1, 9, 19, 23, 3);
    level.buildBlk(1, 1, 10, 4, 31, 3);
    level.buildBlk(2, 1, 10, 5, 31, 3);
    level.buildBlk(2, 1, 10, 7, 31, 3);
    level.buildBlk(2, 1, 10, 9, 31, 3);
    level.buildBlk(2, 1, 10, 11, 31, 3);
    level.buildBlk(1, 1, 10, 13, 31, 3);
    level.buildBlk(1, 1, 10, 16, 31, 3);
    level.buildBlk(2, 1, 10, 17, 31, 3);
    // This block fills rows 4 and 5 of columns 10 and 11, between the blocks over the ticket and
    // the pen. The pen has no knob at 5, 12, so once the block is gone a ball can go through there
    // in either direction.
    level.buildXLifeBlk(4, 10);

    // The windows down the left edge.
    level.buildGemWindow(2, 2, 4);
    level.buildGemWindow(4, 2, 5);
    level.buildGemWindow(6, 2, 6);
    level.buildGemWindow(8, 2, 3);
    level.buildKnob(10, 2);

    // The furnace in its pen, and the shaft of treasure that leads up to it.
    level.buildFlameFurnace(4, 13);
    level.buildKnob(4, 12);
    // The furnace is three columns wide, 13 to 15, and the four knobs mark the corners of its pen
    // at columns 12 and 16. Between the knobs, on rows 5 and 6, the sides of the pen are open, and
    // the three bollards on row 7 make its floor.
    level.buildKnob(4, 16);
    level.buildKnob(7, 12);
    level.buildKnob(7, 16);
    level.buildBallard(7, 13);
    level.buildBallard(7, 14);
    level.buildBallard(7, 15);
    level.buildChestBlk(8, 14);
    // Two chests and two bank blocks, two rows each, fill columns 14 and 15 from row 8 to row 15.
    // The blocks of the field keep clear of these columns, so the shaft leads right up to the
    // bollards under the furnace.
    level.buildChestBlk(10, 14);
    level.buildBankBlk(12, 14);
    level.buildBankBlk(14, 14);

    // The chamber, with the exit set into its roof.
    level.buildDeadBlk(2, 1, 11, 1, 4);
    level.buildDeadBlk(2, 1, 11, 3, 4);
    level.buildDeadBlk(2, 1, 11, 5, 4);
    level.buildDeadBlk(2, 1, 11, 7, 4);
    level.buildDeadBlk(2, 2, 12, 1, 5);
    // This cell and the one at column 6 hold the exit between them, on rows 12 and 13 of columns 4
    // and 5. Below it the chamber is open from column 3 to column 6 with steel at both sides, so a
    // ball has to come from below, past the flames.
    level.buildDeadBlk(1, 1, 12, 3, 5);
    level.buildDeadBlk(1, 1, 12, 6, 5);
    level.buildDeadBlk(2, 2, 12, 7, 5);
    level.buildDeadBlk(2, 2, 14, 1, 5);
    level.buildDeadBlk(2, 2, 14, 7, 5);
    level.buildFlameSpout(15, 3, 2, 6);
    // The two spouts face each other on row 15. Their third numbers, 2 and 10, add up to 12, as
    // they do for mirrored spouts in the next two levels. The 0 at the end sets this one against
    // the other, so they take turns. Neither names a furnace, so both belong to the one above,
    // which was built without a number.
    level.buildFlameSpout(15, 6, 10, 6, 0);

    // The field beside the chamber.
    level.buildBlk(1, 1, 11, 9, 32, 3);
    level.buildBlk(2, 1, 11, 10, 32, 3);
    level.buildBlk(2, 1, 11, 12, 32, 3);
    level.buildBlk(2, 1, 11, 16, 32, 3);
    level.buildBlk(2, 1, 11, 18, 32, 3);
    level.buildBlk(2, 1, 12, 9, 34, 3);
    level.buildBlk(2, 1, 12, 11, 34, 3);
    level.buildBlk(1, 1, 12, 13, 34, 3);
    level.buildBlk(2, 1, 12, 16, 34, 3);
    level.buildBlk(2, 1, 12, 18, 34, 3);
    level.buildBlk(1, 1, 13, 9, 36, 3);
    level.buildBlk(2, 1, 13, 10, 36, 3);
    level.buildBlk(2, 1, 13, 12, 36, 3);
    level.buildBlk(2, 1, 13, 16, 36, 3);
    level.buildBlk(2, 1, 13, 18, 36, 3);
    level.buildBlk(2, 1, 14, 9, 37, 3);
    level.buildBlk(2, 1, 14, 11, 37, 3);
    level.buildBlk(1, 1, 14, 13, 37, 3);
    level.buildBlk(2, 1, 14, 16, 37, 3);
    level.buildBlk(2, 1, 14, 18, 37, 3);
    level.buildBlk(2, 1, 15, 10, 38, 3);
    level.buildBlk(1, 1, 15, 12, 38, 3);
    level.buildBlk(2, 1, 15, 16, 38, 3);
    level.buildBlk(2, 1, 15, 18, 38, 3);

    // Four rows below the frame.
    level.buildBlk(2, 1, 17, 1, 39, 2);
    level.buildBlk(2, 1, 17, 3, 39, 2);
    level.buildBlk(2, 1, 17, 5, 39, 2);
    level.buildBlk(2, 1, 17, 7, 39, 2);
    level.buildBlk(2, 1, 17, 9, 39, 2);
    level.buildBlk(2, 1, 17, 11, 39, 2);
    level.buildBlk(2, 1, 17, 13, 39, 2);
    level.buildBlk(2, 1, 17, 15, 39, 2);
    level.buildBlk(2, 1, 17, 17, 39, 2);
    level.buildBlk(2, 1, 17, 19, 39, 2);
    level.buildBlk(2, 1, 18, 1, 3, 2);
    level.buildBlk(2, 1, 18, 3, 3, 2);
    level.buildBlk(2, 1, 18, 5, 3, 2);
    level.buildBlk(2, 1, 18, 7, 3, 2);
    level.buildBlk(2, 1, 18, 9, 3, 2);
    level.buildBlk(2, 1, 18, 11, 3, 2);
    level.buildBlk(2, 1, 18, 13, 3, 2);
    level.buildBlk(2, 1, 18, 15, 3, 2);
    level.buildBlk(2, 1, 18, 17, 3, 2);
    level.buildBlk(2, 1, 18, 19, 3, 2);
    level.buildBlk(2, 1, 19, 1, 6);
    level.buildBlk(2, 1, 19, 3, 6);
    level.buildBlk(2, 1, 19, 5, 6);
    level.buildBlk(2, 1, 19, 7, 6);
    level.buildBlk(2, 1, 19, 9, 6);
    level.buildBlk(2, 1, 19, 11, 6);
    level.buildBlk(2, 1, 19, 13, 6);
    level.buildBlk(2, 1, 19, 15, 6);
    level.buildBlk(2, 1, 19, 17, 6);
    level.buildBlk(2, 1, 19, 19, 6);
    level.buildBlk(2, 1, 20, 1, 8);
    level.buildBlk(2, 1, 20, 3, 8);
    level.buildBlk(2, 1, 20, 5, 8);
    level.buildBlk(2, 1, 20, 7, 8);
    level.buildBlk(2, 1, 20, 9, 8);
    level.buildBlk(2, 1, 20, 11, 8);
    level.buildBlk(2, 1, 20, 13, 8);
    level.buildBlk(2, 1, 20, 15, 8);
    level.buildBlk(2, 1, 20, 17, 8);
    level.buildBlk(2, 1, 20, 19, 8);

    // The frame, and two diagonals.
    level.buildCoinFence(1, 1, 1, 20, 20);
    level.buildCoinFence(1, 1, 16, 1, 20);
    level.buildCoinFence(1, 20, 16, 20, 20);
    level.buildCoinFence(16, 1, 16, 20, 20);
    level.buildCoinFence(2, 19, 15, 9, 8);
    // The ends lie in free cells again: row 10 stops at column 18 and row 15 at column 12, which
    // leaves 10, 19 and 15, 13 open.
    level.buildCoinFence(10, 19, 15, 13, 12);
}

// Flame alleys: both ways up run along a wall of fire. Break the windows in the middle and smash
// the two furnaces behind them first.
void buildLvl78(LevelBuilder& level) {
    level.buildExit(6, 8, 79);
    level.buildKey(6, 12, 140);
    level.buildTicket(1, 10, 78, 1);
    // A narrower field than in the other nine levels. The mirror rule changes nothing, since 3 and
    // 18 also add up to 21, but a piece three columns wide can start no further right than column
    // 16, as the right safe does.
    level.setEdges(3, 18);
    level.setArtPanels(5, 9, 5);
    level.paddBallSkin = 6;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType11 = true;

    // The safes, and the nest round the ticket.
    level.buildGemSafe(1, 3, 20);
    level.buildGemSafe(1, 16, 20);
    level.buildBlk(2, 1, 1, 8, 2, 2);
    // Row 1 has a gap at columns 10 and 11 between this block and the one before: that is the
    // ticket's place. The blocks of rows 2 and 3 close the nest from below, and no block of this
    // level carries the TIX mark.
    level.buildBlk(2, 1, 1, 12, 2, 2);
    level.buildBlk(2, 1, 2, 8, 4, 2);
    level.buildBlk(2, 1, 2, 12, 4, 2);
    level.buildBlk(2, 1, 2, 10, 5, 3, 4);
    level.buildBlk(2, 1, 3, 8, 11, 3);
    level.buildBlk(2, 1, 3, 10, 11, 3);
    level.buildBlk(2, 1, 3, 12, 11, 3);
    level.buildBlk(2, 1, 1, 6, 12, 3);
    level.buildBlk(2, 1, 1, 14, 12, 3);
    level.buildBlk(2, 1, 2, 6, 13, 3);
    level.buildBlk(2, 1, 2, 14, 13, 3);
    level.buildBlk(2, 1, 3, 6, 14, 3);
    level.buildBlk(2, 1, 3, 14, 14, 3);

    // The spine, with the exit's and the key's pockets and their flaps.
    level.buildDeadBlk(2, 2, 4, 10, 4);
    // Five pieces of two by two make a steel wall in columns 10 and 11 from row 4 to row 13. It
    // separates the exit's pocket on columns 8 and 9 from the key's on 12 and 13, so a ball cannot
    // cross from one to the other there.
    level.buildDeadBlk(2, 2, 6, 10, 4);
    level.buildDeadBlk(2, 2, 8, 10, 4);
    level.buildDeadBlk(2, 2, 10, 10, 4);
    level.buildDeadBlk(2, 2, 12, 10, 4);
    level.buildDeadBlk(2, 1, 4, 8, 5);
    level.buildDeadBlk(2, 1, 4, 12, 5);
    level.buildDeadBlk(2, 1, 8, 8, 5);
    level.buildDeadBlk(2, 1, 8, 12, 5);
    level.buildFlapDoor(5, 5, 16, FlapSide::R2);
    // Three columns wide, so it stands on columns 14 to 16 in front of the key's pocket, which is
    // open on its outer side between the steel of rows 4 and 8. The flap on the other side does
    // the same for the exit.
    level.buildFlapDoor(5, 14, 16, FlapSide::L2);

    // The buttresses beside the spine.
    level.buildBlk(1, 2, 11, 9, 27, 5);
    level.buildBlk(1, 2, 11, 12, 27, 5);
    // Hardness 5 for the pieces next to the spine, 2 from here outwards. The outer pieces also
    // start at different heights, rows 9 and 10 against 11, so the buttress falls off in steps.
    level.buildBlk(1, 2, 9, 8, 26, 2);
    level.buildBlk(1, 2, 9, 13, 26, 2);
    level.buildBlk(1, 2, 11, 8, 26, 2);
    level.buildBlk(1, 2, 11, 13, 26, 2);
    level.buildBlk(1, 1, 10, 7, 24, 2);
    level.buildBlk(1, 1, 10, 14, 24, 2);
    level.buildBlk(1, 2, 11, 7, 24, 2);
    level.buildBlk(1, 2, 11, 14, 24, 2);

    // The furnaces' box, floored with windows.
    level.buildDeadBlk(2, 1, 13, 7, 5);
    // The roof of the box on row 13 skips columns 10 and 11, since the lowest piece of the spine
    // already covers rows 12 and 13 there.
    level.buildDeadBlk(1, 1, 13, 9, 5);
    level.buildDeadBlk(1, 1, 13, 12, 5);
    level.buildDeadBlk(2, 1, 13, 13, 5);
    level.buildDeadBlk(1, 2, 14, 7, 5);
    level.buildDeadBlk(1, 2, 14, 14, 5);
    level.buildFlameFurnace(14, 8);
    // The last number names the furnace, and one built without it counts as 1. The spouts refer to
    // it by their own last number. Both furnaces are three columns wide and two rows high, so
    // together they fill columns 8 to 13 between the steel walls at 7 and 14.
    level.buildFlameFurnace(14, 11, 2);
    level.buildGemWindow(16, 8, 2);
    // Roof and walls of the box are steel, so the three windows on rows 16 and 17 are the way in.
    // They span columns 8 to 13, the full width of the two furnaces.
    level.buildGemWindow(16, 10, 3);
    level.buildGemWindow(16, 12, 2);
    level.buildBlk(1, 2, 16, 7, 24, 2);
    level.buildBlk(1, 2, 16, 14, 24, 2);

    // The two columns that screen the alleys, each on a hard foot.
    level.buildBlk(2, 1, 8, 5, 15, 3);
    level.buildBlk(2, 1, 8, 15, 15, 3);
    level.buildBlk(2, 1, 9, 5, 17, 3);
    level.buildBlk(2, 1, 9, 15, 17, 3);
    level.buildBlk(2, 1, 10, 5, 18, 3);
    level.buildBlk(2, 1, 10, 15, 18, 3);
    level.buildBlk(2, 1, 11, 5, 19, 3);
    level.buildBlk(2, 1, 11, 15, 19, 3);
    level.buildBlk(2, 1, 12, 5, 21, 3);
    level.buildBlk(2, 1, 12, 15, 21, 3);
    level.buildBlk(2, 1, 13, 5, 21, 3);
    level.buildBlk(2, 1, 13, 15, 21, 3);
    level.buildBlk(2, 1, 14, 5, 19, 3);
    level.buildBlk(2, 1, 14, 15, 19, 3);
    level.buildBlk(2, 1, 15, 5, 18, 3);
    level.buildBlk(2, 1, 15, 15, 18, 3);
    level.buildBlk(2, 1, 16, 5, 17, 3);
    level.buildBlk(2, 1, 16, 15, 17, 3);
    level.buildBlk(2, 1, 17, 5, 15, 3);
    level.buildBlk(2, 1, 17, 15, 15, 3);
    // The foot is one column wide with hardness 5 and covers rows 18 and 19. That is why the
    // bottom rows beside it begin at column 6.
    level.buildBlk(1, 2, 18, 5, 27, 5);
    level.buildBlk(1, 2, 18, 16, 27, 5);

    // The bottom rows.
    level.buildBlk(2, 1, 18, 6, 22, 3);
    level.buildBlk(2, 1, 18, 8, 22, 3);
    level.buildBlk(2, 1, 18, 10, 22, 3);
    level.buildBlk(2, 1, 18, 12, 22, 3);
    level.buildBlk(2, 1, 18, 14, 22, 3);
    level.buildBlk(2, 1, 19, 6, 4, 2);
    level.buildBlk(2, 1, 19, 8, 4, 2);
    level.buildBlk(2, 1, 19, 10, 4, 2);
    level.buildBlk(2, 1, 19, 12, 4, 2);
    level.buildBlk(2, 1, 19, 14, 4, 2);
    level.buildBlk(2, 1, 20, 6, 23, 3);
    level.buildBlk(2, 1, 20, 8, 23, 3);
    level.buildBlk(2, 1, 20, 10, 23, 3);
    level.buildBlk(2, 1, 20, 12, 23, 3);
    level.buildBlk(2, 1, 20, 14, 23, 3);

    // The treasure in the alleys. Steel stays behind each chest.
    level.buildDeadBlk(1, 2, 5, 3, 5);
    // These steel pieces share cells with the chests built after them. The chest at 5, 17 covers
    // columns 17 and 18, and this steel lies in column 18 of the same two rows. When the chest
    // breaks, its outer half is still closed by steel. The overlap is wanted, and the steel comes
    // first so that the chest lies in front.
    level.buildDeadBlk(1, 2, 5, 18, 5);
    level.buildDeadBlk(1, 2, 9, 3, 5);
    level.buildDeadBlk(1, 2, 9, 18, 5);
    level.buildChestBlk(5, 3);
    level.buildChestBlk(9, 3);
    level.buildChestBlk(5, 17);
    level.buildChestBlk(9, 17);
    level.buildBankBlk(13, 3);
    level.buildBankBlk(17, 3);
    level.buildBankBlk(13, 17);
    level.buildBankBlk(17, 17);

    // The left alley's spouts, in crossing pairs: furnace 1 feeds the upper of each, furnace 2 the
    // lower.
    level.buildFlameSpout(4, 3, 5, 6, 0, 1);
    // The two spouts of a pair stand three rows apart, at rows 4 and 7, 8 and 11, 12 and 15, 16
    // and 19, with a chest or a bank block on the rows between. The upper one passes 0 as its
    // fifth number and the lower one 1. As each furnace feeds one spout of every pair, smashing
    // one furnace leaves half of the flames in all four places.
    level.buildFlameSpout(7, 3, 1, 5, 1, 0, 2);
    level.buildFlameSpout(8, 3, 5, 4, 0, 2);
    level.buildFlameSpout(11, 3, 1, 6, 1, 1, 2);
    level.buildFlameSpout(12, 3, 5, 4, 0, 1);
    level.buildFlameSpout(15, 3, 1, 4, 1, 0, 2);
    level.buildFlameSpout(16, 3, 5, 6, 0, 1);
    level.buildFlameSpout(19, 3, 1, 5, 1, 2, 2);

    // The right alley's.
    level.buildFlameSpout(4, 18, 7, 4);
    // The right side uses the same rows, and its third numbers complete those on the left to 12: 5
    // becomes 7, and 1 becomes 11. The fifth number is the other way round, 0 on the lower spout
    // of each pair. The upper ones that name no furnace belong to the first.
    level.buildFlameSpout(7, 18, 11, 6, 0, 1, 2);
    level.buildFlameSpout(8, 18, 7, 5, 1, 2);
    level.buildFlameSpout(11, 18, 11, 4, 0, 2, 2);
    level.buildFlameSpout(12, 18, 7, 5);
    level.buildFlameSpout(15, 18, 11, 6, 0, 1, 2);
    level.buildFlameSpout(16, 18, 7, 4, 1, 2);
    level.buildFlameSpout(19, 18, 11, 5, 0, 1, 2);

    // The alleys' trapdoors, and the coin lasers that hold the ball off the flames.
    level.buildFlapDoor(20, 3, 4, FlapSide::L2);
    level.buildFlapDoor(20, 16, 4, FlapSide::R2);
    // Column 5 lies between the alley on columns 3 and 4 and the open middle. The beam runs from
    // row 4 to row 20, the whole length of the spouts, and across the outer half of the column of
    // blocks. The one in column 16 mirrors it.
    level.buildCoinFence(4, 5, 20, 5, 10);
    level.buildCoinFence(4, 16, 20, 16, 10);
}

// A fire altar: the exit stands on a pillar between two flames, and the furnaces that feed them are
// tucked into the bottom corners.
void buildLvl79(LevelBuilder& level) {
    // Rows 2 and 3 of columns 10 and 11, with a steel lid on row 1 and the pillar from row 4 down.
    // A ball can come only from the sides, where the flaps are.
    level.buildExit(2, 10, 80);
    level.setEdges(1, 20);
    level.setArtPanels(7, 12, 12);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The furnaces on their corner stones.
    level.buildFlameFurnace(18, 1);
    // This is furnace 2, which the spouts at the top of the pillar name. Smashing it puts out the
    // two flames next to the exit, while the outer pair hangs on the left furnace. Each furnace
    // fills three columns of rows 18 and 19, with row 20 as its base.
    level.buildFlameFurnace(18, 18, 2);
    level.buildDeadBlk(1, 1, 20, 1, 3);
    level.buildDeadBlk(1, 1, 20, 2, 3);
    level.buildDeadBlk(1, 1, 20, 19, 3);
    level.buildDeadBlk(1, 1, 20, 20, 3);
    // The stone under the inner column of each furnace is an ordinary block, where the two further
    // out are steel. Broken, it opens the way up to the furnace from below.
    level.buildBlk(1, 1, 20, 3, 11);
    level.buildBlk(1, 1, 20, 18, 11);

    // The pillar, the exit's flaps and the pearl windows under them.
    level.buildDeadBlk(2, 1, 1, 10, 3);
    level.buildDeadBlk(1, 2, 4, 10, 4);
    level.buildDeadBlk(1, 2, 4, 11, 4);
    level.buildDeadBlk(1, 2, 6, 10, 4);
    level.buildDeadBlk(1, 2, 6, 11, 4);
    // The pillar leaves out row 8: the pieces before this one end on row 7, and this one lies on
    // row 9. The free cells at 8, 10 and 8, 11 are the upper ends of the two slanting coin lasers.
    level.buildDeadBlk(1, 1, 9, 10, 4);
    level.buildDeadBlk(1, 1, 9, 11, 4);
    level.buildFlapDoor(1, 6, 12, FlapSide::R2);
    level.buildFlapDoor(1, 13, 12, FlapSide::L2);
    level.buildGemWindow(4, 8, 5);
    level.buildGemWindow(4, 12, 5);
    level.buildFlameSpout(3, 10, 10, 8, 1, 0, 2);
    // The spouts sit on row 3, on top of the pillar, and point away from each other: columns 10
    // and 11 add up to 21, and the third numbers 10 and 2 to 12. The last number ties both to
    // furnace 2.
    level.buildFlameSpout(3, 11, 2, 8, 1, 0, 2);

    // The shelves of chests.
    level.buildChestBlk(1, 2);
    level.buildChestBlk(1, 4);
    level.buildChestBlk(1, 16);
    level.buildChestBlk(1, 18);
    // Four steel cells and a knob make the shelf under two chests: the chests stand on rows 1 and
    // 2 of columns 2 to 5, and the shelf fills columns 1 to 5 of row 3. The right one mirrors it
    // on columns 16 to 20.
    level.buildDeadBlk(1, 1, 3, 1, 5);
    level.buildDeadBlk(1, 1, 3, 2, 5);
    level.buildDeadBlk(1, 1, 3, 3, 5);
    level.buildDeadBlk(1, 1, 3, 4, 5);
    level.buildDeadBlk(1, 1, 3, 17);
    level.buildDeadBlk(1, 1, 3, 18);
    level.buildDeadBlk(1, 1, 3, 19);
    level.buildDeadBlk(1, 1, 3, 20);
    level.buildKnob(3, 5, 0);
    level.buildKnob(3, 16, 0);

    // The outer spouts, among ambers and pearls.
    level.buildFlameSpout(4, 4, 4, 8);
    // Without a last number this spout and its twin at column 4 belong to furnace 1, the one in
    // the left corner.
    level.buildFlameSpout(4, 17, 8, 8);
    level.placeGem(4, 6, 4);
    level.placeGem(4, 7, 4);
    level.placeGem(5, 4, 4);
    // Of the four gems beside a spout this is the pearl, and the other three are ambers. The right
    // side has the same gems in mirrored columns, 15 for 6 here.
    level.placeGem(5, 6, 5);
    level.placeGem(4, 14, 4);
    level.placeGem(4, 15, 4);
    level.placeGem(5, 17, 4);
    level.placeGem(5, 15, 5);

    // The treasure along the walls.
    level.buildBlk(1, 1, 4, 1, 24, 2);
    level.buildBlk(1, 1, 4, 20, 24, 2);
    level.buildBlk(1, 1, 5, 1, 25, 2);
    level.buildBlk(1, 1, 5, 20, 25, 2);
    level.buildBlk(1, 1, 6, 1, 26, 2);
    level.buildBlk(1, 1, 6, 20, 26, 2);
    level.buildBlk(1, 1, 7, 1, 24, 2);
    level.buildBlk(1, 1, 7, 20, 24, 2);
    level.buildBlk(1, 1, 8, 1, 25, 2);
    level.buildBlk(1, 1, 8, 20, 25, 2);
    level.buildBlk(1, 1, 9, 1, 26, 2);
    level.buildBlk(1, 1, 9, 20, 26, 2);
    // Column 1 holds six single blocks on rows 4 to 9. A chest, a bank block and a window, two
    // rows each, stand beside them on columns 2 and 3 and fill the same six rows.
    level.buildChestBlk(4, 2);
    level.buildChestBlk(4, 18);
    level.buildBankBlk(6, 2);
    level.buildBankBlk(6, 18);
    level.buildGemWindow(8, 2, 3);
    level.buildGemWindow(8, 18, 3);

    // The doors beside the pillar, over a row of emeralds.
    level.buildFlapDoor(6, 4, 8, FlapSide::L2);
    level.buildFlapDoor(6, 15, 8, FlapSide::R2);
    // Together with the flaps the turntables close rows 6 to 8 on both sides of the pillar: flap
    // on columns 4 to 6, turntable on 7 to 9, steel on 10 and 11, and the same mirrored to column
    // 17. The emeralds on row 9 lie exactly under the columns of the turntables.
    level.buildTurntable(6, 7, 10, 1);
    level.buildTurntable(6, 12, 10, 1);
    level.placeGem(9, 7, 2);
    level.placeGem(9, 8, 2);
    level.placeGem(9, 9, 2);
    level.placeGem(9, 12, 2);
    level.placeGem(9, 13, 2);
    level.placeGem(9, 14, 2);

    // The ledges at the sides, and the flaps under them.
    level.placeGem(10, 1, 5);
    level.placeGem(10, 2, 5);
    level.placeGem(10, 19, 5);
    level.placeGem(10, 20, 5);
    // Hardness 5 makes these two cells the gate to the pearls: the gems lie further out on row 10,
    // with the wall at one side and the row of knobs and steel beneath them.
    level.buildBlk(1, 1, 10, 3, 10, 5);
    level.buildBlk(1, 1, 10, 4, 10, 5);
    level.buildBlk(1, 1, 10, 17, 10, 5);
    level.buildBlk(1, 1, 10, 18, 10, 5);
    level.buildKnob(11, 1);
    level.buildKnob(11, 2);
    level.buildKnob(11, 3);
    level.buildKnob(11, 18);
    level.buildKnob(11, 19);
    level.buildKnob(11, 20);
    level.buildDeadBlk(1, 1, 12, 1, 4);
    level.buildDeadBlk(1, 1, 12, 2, 4);
    level.buildDeadBlk(1, 1, 12, 3, 4);
    level.buildDeadBlk(1, 1, 12, 18, 4);
    level.buildDeadBlk(1, 1, 12, 19, 4);
    level.buildDeadBlk(1, 1, 12, 20, 4);
    // The bollards extend the steel of row 12 from column 3 to column 5, which brings the ledge up
    // to the altar at column 6.
    level.buildBallard(12, 4);
    level.buildBallard(12, 5);
    level.buildBallard(12, 16);
    level.buildBallard(12, 17);
    level.buildFlapDoor(14, 3, 6, FlapSide::L2);
    level.buildFlapDoor(14, 16, 6, FlapSide::R2);

    // The altar, hardest at its core.
    level.buildBlk(2, 1, 10, 6, 33);
    // The hardness rises towards the middle: left out at the edges, 2 at columns 8 and 12, and 3
    // at column 10. The looks follow the same order, 33, 34 and 36.
    level.buildBlk(2, 1, 10, 8, 34, 2);
    level.buildBlk(2, 1, 10, 10, 36, 3);
    level.buildBlk(2, 1, 10, 12, 34, 2);
    level.buildBlk(2, 1, 10, 14, 33);
    level.buildBlk(2, 1, 11, 6, 33);
    level.buildBlk(2, 1, 11, 8, 34, 2);
    level.buildBlk(2, 1, 11, 10, 36, 3);
    level.buildBlk(2, 1, 11, 12, 34, 2);
    level.buildBlk(2, 1, 11, 14, 33);
    level.buildBlk(2, 1, 12, 6, 33);
    level.buildBlk(2, 1, 12, 8, 34, 2);
    level.buildBlk(2, 1, 12, 10, 36, 3);
    level.buildBlk(2, 1, 12, 12, 34, 2);
    level.buildBlk(2, 1, 12, 14, 33);
    // The altar skips row 13. The coin laser from column 1 to column 20 crosses there, so the
    // upper part is reached through the beam.
    level.buildBlk(2, 1, 14, 6, 33);
    level.buildBlk(2, 1, 14, 8, 34, 2);
    level.buildBlk(2, 1, 14, 10, 36, 3);
    level.buildBlk(2, 1, 14, 12, 34, 2);
    level.buildBlk(2, 1, 14, 14, 33);
    level.buildBlk(2, 1, 15, 6, 33);
    level.buildBlk(2, 1, 15, 8, 34, 2);
    level.buildBlk(2, 1, 15, 10, 38, 2);
    level.buildBlk(2, 1, 15, 12, 34, 2);
    level.buildBlk(2, 1, 15, 14, 33);
    level.buildBlk(2, 1, 16, 6, 33);
    level.buildBlk(2, 1, 16, 8, 34, 2);
    level.buildBlk(2, 1, 16, 10, 38, 2);
    level.buildBlk(2, 1, 16, 12, 34, 2);
    level.buildBlk(2, 1, 16, 14, 33);
    level.buildBlk(2, 1, 17, 6, 33);
    level.buildBlk(2, 1, 17, 8, 34, 2);
    // The lowest block of the core leaves the hardness out, and the two above it have 2. From row
    // 14 upwards it is 3, so a ball that enters here from below finds the core harder the further
    // it gets.
    level.buildBlk(2, 1, 17, 10, 4);
    level.buildBlk(2, 1, 17, 12, 34, 2);
    level.buildBlk(2, 1, 17, 14, 33);

    // The offerings below it, and the bottom row.
    level.buildKnob(18, 6);
    // Four knobs at columns 6, 9, 12 and 15 divide row 18 into three pairs of gems, emeralds
    // outside and rubies in the middle. The row is as wide as the altar, and the coin laser below
    // it on row 19 has the same ends, columns 6 and 15.
    level.buildKnob(18, 9);
    level.buildKnob(18, 12);
    level.buildKnob(18, 15);
    level.placeGem(18, 7, 2);
    level.placeGem(18, 8, 2);
    level.placeGem(18, 10, 1);
    level.placeGem(18, 11, 1);
    level.placeGem(18, 13, 2);
    level.placeGem(18, 14, 2);
    level.buildBlk(2, 1, 20, 4, 5);
    // Seven blocks with two looks in turn fill columns 4 to 17, between the breakable stones at 3
    // and 18. They leave the hardness out.
    level.buildBlk(2, 1, 20, 6, 14);
    level.buildBlk(2, 1, 20, 8, 5);
    level.buildBlk(2, 1, 20, 10, 14);
    level.buildBlk(2, 1, 20, 12, 5);
    level.buildBlk(2, 1, 20, 14, 14);
    level.buildBlk(2, 1, 20, 16, 5);

    // Portals from each top corner to just above the far furnace, and the coin lasers.
    level.buildPortalBlks(1, 1, 16, 20);
    // From the top right corner to row 16 at the left edge, two rows above furnace 1; the call
    // before leads from the top left to furnace 2 in the same way. The corners lie beside the
    // chests on the shelves, so a ball up there has a short way to the furnaces in the bottom
    // corners.
    level.buildPortalBlks(1, 20, 16, 1);
    level.buildCoinFence(17, 4, 8, 10, 10);
    // The beam starts beside the altar at 17, 17 and ends in the free cell of the pillar at 8, 11.
    // On its way it slants across the altar, as its twin does from the other side.
    level.buildCoinFence(17, 17, 8, 11, 10);
    level.buildCoinFence(13, 1, 13, 20, 12);
    level.buildCoinFence(19, 6, 19, 15, 12);
}

}  // namespace tolvaro
