// Levels 60 to 69: bands of doors, chambers on laser floors, and the first webs of coin lasers.
#include "catalogue/levels.h"

namespace tolvaro {

// A gearbox: three bands of turning bars between walls of blocks, under a red laser whose switch is
// buried on the way up.
void buildLvl60(LevelBuilder& level) {
    // The first two numbers are a row, counted from the top, and a column; the third is the level
    // the exit leads to. Each builder here passes its own number plus one, from 61 here to 70 in
    // buildLvl69, so the chain has to be mended on both sides when a level is moved.
    level.buildExit(2, 14, 61);
    // The playfield runs from column 5 to column 16, both included, which makes twelve columns. A
    // full row below therefore has widths that add up to 12, and a laser that spans the field has
    // its ends at columns 5 and 16.
    level.setEdges(5, 16);
    level.setArtPanels(10, 9, 6);
    level.paddBallSkin = 3;
    level.toolPillProb = 50;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    // The flags set to false are written out only in this builder. The other nine set just the
    // flags they turn on, so for the rest they depend on what the LevelBuilder holds when they are
    // called.
    level.pillType3 = false;
    level.pillType4 = false;
    level.pillType5 = true;
    level.pillType6 = false;
    level.pillType7 = false;
    level.pillType8 = false;

    // The prize, and the red laser that guards it. Its switch lies under the middle of row 15.
    level.buildBankBlk(2, 5);
    // A bank fills two columns and two rows from the cell given, so the three stand side by side
    // over columns 5 to 10 in rows 2 and 3, and row 4 starts straight below them.
    level.buildBankBlk(2, 7);
    level.buildBankBlk(2, 9);
    // The numbers are width, height, row, column and colour, with an optional sixth that grades
    // how hard the block is. Row 4 holds five blocks of width 2 from column 6 to 15; columns 5 and
    // 16 stay empty because the red laser has its ends there.
    level.buildBlk(2, 1, 4, 6, 16);
    level.buildBlk(2, 1, 4, 8, 16);
    level.buildBlk(2, 1, 4, 10, 16);
    level.buildBlk(2, 1, 4, 12, 16);
    level.buildBlk(2, 1, 4, 14, 16);
    // The first pair is the cell of the switch, row 15, column 10, and the next two pairs are the
    // ends of the beam, (4, 5) and (4, 16). The switch is tied to the laser by these numbers
    // alone, so it does not follow when the blocks over it are moved.
    level.buildKillFence(15, 10, 4, 5, 4, 16);
    // A single at each wall and five doubles between them fill the row: 1 + 5 * 2 + 1 = 12. The
    // singles also shift the joints, which keeps the doubles in line with those of row 4.
    level.buildBlk(1, 1, 5, 5, 14, 3);
    level.buildBlk(2, 1, 5, 6, 12, 3);
    level.buildBlk(2, 1, 5, 8, 12, 3);
    level.buildBlk(2, 1, 5, 10, 12, 3);
    level.buildBlk(2, 1, 5, 12, 12, 3);
    level.buildBlk(2, 1, 5, 14, 12, 3);
    level.buildBlk(1, 1, 5, 16, 14, 3);

    // The top band: a flap at each wall and two quick turntables.
    level.buildFlapDoor(6, 5, 4, FlapSide::R);
    // A turntable, like a flap, needs a square of three by three cells. Four of them at columns 5,
    // 8, 11 and 14 fill the twelve columns exactly, and starting at row 6 they take rows 6 to 8,
    // so the next blocks can't come higher than row 9.
    level.buildTurntable(6, 8, 4);
    level.buildTurntable(6, 11, 4);
    level.buildFlapDoor(6, 14, 4, FlapSide::L);
    level.buildBlk(2, 1, 9, 6, 25);
    level.buildBlk(2, 1, 9, 8, 25);
    level.buildBlk(2, 1, 9, 10, 25);
    level.buildBlk(2, 1, 9, 12, 25);
    level.buildBlk(2, 1, 9, 14, 25);
    // A timed laser takes no switch, only its two ends and then its timing. As in row 4, the
    // blocks leave out columns 5 and 16 to make room for the ends.
    level.buildTimerFence(9, 5, 9, 16, 6, 0);

    // The middle band opens and shuts as one.
    level.buildTurntable(10, 5, 8, 1);
    // The four calls of this band agree in both the timing, 8, and the last argument, 1. Both have
    // to match for the bars to turn together; the top band uses 4 for its quicker turntables.
    level.buildTurntable(10, 8, 8, 1);
    level.buildTurntable(10, 11, 8, 1);
    level.buildTurntable(10, 14, 8, 1);

    // The thick wall. The two orange blocks in its lowest line hide the switch.
    level.buildBlk(2, 1, 13, 5, 13, 3);
    level.buildBlk(1, 1, 13, 7, 14, 3);
    level.buildBlk(2, 1, 13, 8, 13, 3);
    level.buildBlk(1, 1, 13, 10, 14, 3);
    level.buildBlk(1, 1, 13, 11, 14, 3);
    level.buildBlk(2, 1, 13, 12, 13, 3);
    level.buildBlk(1, 1, 13, 14, 14, 3);
    level.buildBlk(2, 1, 13, 15, 13, 3);
    level.buildBlk(1, 1, 14, 5, 14, 3);
    level.buildBlk(2, 1, 14, 6, 19, 3);
    level.buildBlk(2, 1, 14, 8, 19, 3);
    level.buildBlk(2, 1, 14, 10, 19, 3);
    level.buildBlk(2, 1, 14, 12, 19, 3);
    level.buildBlk(2, 1, 14, 14, 19, 3);
    level.buildBlk(1, 1, 14, 16, 14, 3);
    level.buildBlk(2, 1, 15, 5, 13, 3);
    level.buildBlk(2, 1, 15, 7, 13, 3);
    // This block and the next cover columns 9 to 12 in colour 12, while the rest of the row has
    // colour 13. They are centred over the switch that buildKillFence put at row 15, column 10,
    // and their colour is the player's only hint of it.
    level.buildBlk(2, 1, 15, 9, 12, 3);
    level.buildBlk(2, 1, 15, 11, 12, 3);
    level.buildBlk(2, 1, 15, 13, 13, 3);
    level.buildBlk(2, 1, 15, 15, 13, 3);

    // The bottom band: one half is open while the other is shut.
    level.buildTurntable(16, 5, 8, 1);
    level.buildTurntable(16, 8, 8, 1);
    // The 1 that the two left turntables carry is missing here. With the same timing of 8, that
    // leaves the right half out of step with the left, so one side or the other offers a way up.
    level.buildTurntable(16, 11, 8);
    level.buildTurntable(16, 14, 8);
    level.buildBlk(1, 1, 19, 5, 14, 3);
    level.buildBlk(2, 1, 19, 6, 19, 3);
    level.buildBlk(2, 1, 19, 8, 19, 3);
    level.buildBlk(2, 1, 19, 10, 19, 3);
    level.buildBlk(2, 1, 19, 12, 19, 3);
    level.buildBlk(2, 1, 19, 14, 19, 3);
    level.buildBlk(1, 1, 19, 16, 14, 3);
}

// Three shafts on laser floors. The right one opens by itself, and holds the switch of the left
// one; the exit's shaft is opened from a pocket below.
void buildLvl61(LevelBuilder& level) {
    level.buildExit(2, 11, 62);
    // The third number repeats the number of the level itself, as it does in the other levels with
    // a ticket. The ticket takes two rows and two columns, here rows 4 and 5, columns 16 and 17.
    level.buildTicket(4, 16, 61);
    level.buildKey(2, 4, 138);
    level.setEdges(1, 20);
    level.setArtPanels(1, 2, 12);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The walls, each inner one with a door of two bollards. The left chamber's is as high as its
    // blocks, so that a ball which has cleared them and flies among the flaps above the laser finds
    // its way out.
    level.buildDeadBlk(1, 2, 1, 1, 4);
    // Blocks one wide and two high are stacked from row 1 to row 12 in columns 1, 8, 15 and 20.
    // Two pieces are left out for the doors: rows 5 and 6 of column 8, and rows 11 and 12 of
    // column 15.
    level.buildDeadBlk(1, 2, 1, 8, 4);
    level.buildDeadBlk(1, 2, 1, 15, 4);
    level.buildDeadBlk(1, 2, 1, 20, 4);
    level.buildDeadBlk(1, 2, 3, 1, 4);
    level.buildDeadBlk(1, 2, 3, 8, 4);
    level.buildDeadBlk(1, 2, 3, 15, 4);
    level.buildDeadBlk(1, 2, 3, 20, 4);
    level.buildDeadBlk(1, 2, 5, 1, 4);
    level.buildDeadBlk(1, 2, 5, 15, 4);
    level.buildDeadBlk(1, 2, 5, 20, 4);
    level.buildDeadBlk(1, 2, 7, 1, 4);
    level.buildDeadBlk(1, 2, 7, 8, 4);
    level.buildDeadBlk(1, 2, 7, 15, 4);
    level.buildDeadBlk(1, 2, 7, 20, 4);
    level.buildDeadBlk(1, 2, 9, 1, 4);
    level.buildDeadBlk(1, 2, 9, 8, 4);
    level.buildDeadBlk(1, 2, 9, 15, 4);
    level.buildDeadBlk(1, 2, 9, 20, 4);
    level.buildDeadBlk(1, 2, 11, 1, 4);
    level.buildDeadBlk(1, 2, 11, 8, 4);
    level.buildDeadBlk(1, 2, 11, 20, 4);
    // A bollard fills one cell, so it takes two of them, one above the other, to close the hole
    // that a missing wall piece leaves. The blocks of the left chamber stand in rows 4 to 6, and
    // this door opens at rows 5 and 6 beside them.
    level.buildBallard(5, 8);
    level.buildBallard(6, 8);
    level.buildBallard(11, 15);
    level.buildBallard(12, 15);

    // The left shaft: the key between two chests.
    level.buildChestBlk(2, 2);
    // The chests take columns 2 and 3 and columns 6 and 7, which leaves columns 4 and 5 of the
    // six-column shaft for the key at row 2, column 4.
    level.buildChestBlk(2, 6);
    level.buildBlk(2, 1, 4, 2, 3, 3);
    level.buildBlk(2, 1, 4, 4, 5, 3);
    level.buildBlk(2, 1, 4, 6, 6, 3);
    level.buildBlk(2, 1, 5, 2, 3, 3);
    level.buildBlk(2, 1, 5, 4, 5, 3);
    level.buildBlk(2, 1, 5, 6, 6, 3);
    level.buildBlk(2, 1, 6, 2, 3, 3);
    level.buildBlk(2, 1, 6, 4, 5, 3);
    level.buildBlk(2, 1, 6, 6, 6, 3);
    // From here down the shaft is packed without a spare row: flaps in rows 7 to 9, turntables in
    // rows 10 to 12, the laser floor in row 13. Moving one of these bands means moving all that
    // lies below it.
    level.buildFlapDoor(7, 2, 4, FlapSide::L);
    level.buildFlapDoor(7, 5, 4, FlapSide::R);
    level.buildTurntable(10, 2, 4);
    level.buildTurntable(10, 5, 4);

    // The middle shaft, up to the exit.
    level.buildBlk(2, 1, 4, 9, 7, 3);
    level.buildBlk(2, 1, 4, 11, 9, 3);
    level.buildBlk(2, 1, 4, 13, 14, 3);
    level.buildBlk(2, 1, 5, 9, 7, 3);
    level.buildBlk(2, 1, 5, 11, 9, 3);
    level.buildBlk(2, 1, 5, 13, 14, 3);
    level.buildBlk(2, 1, 6, 9, 7, 3);
    level.buildBlk(2, 1, 6, 11, 9, 3);
    level.buildBlk(2, 1, 6, 13, 14, 3);
    level.buildTurntable(7, 9, 6, 1);
    level.buildTurntable(7, 12, 4, 1);
    level.buildFlapDoor(10, 9, 6, FlapSide::R);
    level.buildFlapDoor(10, 12, 4, FlapSide::R);

    // The right shaft, with the ticket under its blocks.
    level.buildBlk(2, 1, 4, 16, 15, 3, TIX);
    level.buildBlk(2, 1, 4, 18, 39, 3);
    // TIX marks a block that lies on the ticket. The ticket covers rows 4 and 5, so the block
    // below at row 6 goes without it. If the ticket is moved, the marks must move with it.
    level.buildBlk(2, 1, 5, 16, 15, 3, TIX);
    level.buildBlk(2, 1, 5, 18, 39, 3);
    level.buildBlk(2, 1, 6, 16, 15, 3);
    level.buildBlk(2, 1, 6, 18, 39, 3);
    level.buildFlapDoor(7, 17, 4, FlapSide::L);
    level.buildTurntable(10, 16, 4);
    // This shaft is four columns wide and a door only three, so one column stays free beside each.
    // The knobs stand in those free columns: at column 16 next to the flap in columns 17 to 19,
    // and at column 19 next to the turntable in columns 16 to 18.
    level.buildKnob(7, 16);
    level.buildKnob(12, 19);

    // The three floors.
    level.buildFence(3, 16, 13, 1, 13, 8);
    // The three floors lie in one line along row 13 and meet at the walls: columns 1 to 8, 8 to 15
    // and 15 to 20. The left floor answers to the switch at row 3, column 16, at the top of the
    // right shaft; this one answers to the switch at row 14, column 4.
    level.buildFence(14, 4, 13, 8, 13, 15);
    level.buildTimerFence(13, 15, 13, 20, 12);

    // The pocket round the middle floor's switch.
    level.buildDeadBlk(1, 1, 14, 1, 5);
    level.buildDeadBlk(1, 1, 14, 8, 5);
    level.buildDeadBlk(1, 1, 15, 1, 5);
    level.buildDeadBlk(1, 1, 15, 8, 5);
    // This closes the pocket from below. Its sides are the steel at columns 1 and 8 in rows 14 and
    // 15, its roof is the left floor in row 13, and since the laser is timed the ball can get in
    // to the switch without pressing anything first.
    level.buildTimerFence(16, 1, 16, 8, 12);

    // A stack under each shaft, in the shaft's colours.
    level.buildBlk(2, 1, 17, 2, 3, 3);
    // Row 17 leaves out columns 4 and 5, which the three rows below it do fill. The hole lies
    // straight under the pocket's switch at row 14, column 4.
    level.buildBlk(2, 1, 17, 6, 6, 3);
    level.buildBlk(2, 1, 17, 9, 7, 3);
    level.buildBlk(2, 1, 17, 11, 9, 3);
    level.buildBlk(2, 1, 17, 13, 14, 3);
    level.buildBlk(2, 1, 17, 16, 15, 3);
    level.buildBlk(2, 1, 17, 18, 39, 3);
    level.buildBlk(2, 1, 18, 2, 3, 3);
    level.buildBlk(2, 1, 18, 4, 5, 3);
    level.buildBlk(2, 1, 18, 6, 6, 3);
    level.buildBlk(2, 1, 18, 9, 7, 3);
    level.buildBlk(2, 1, 18, 11, 9, 3);
    level.buildBlk(2, 1, 18, 13, 14, 3);
    level.buildBlk(2, 1, 18, 16, 15, 3);
    level.buildBlk(2, 1, 18, 18, 39, 3);
    level.buildBlk(2, 1, 19, 2, 3, 3);
    level.buildBlk(2, 1, 19, 4, 5, 3);
    level.buildBlk(2, 1, 19, 6, 6, 3);
    level.buildBlk(2, 1, 19, 9, 7, 3);
    level.buildBlk(2, 1, 19, 11, 9, 3);
    level.buildBlk(2, 1, 19, 13, 14, 3);
    level.buildBlk(2, 1, 19, 16, 15, 3);
    level.buildBlk(2, 1, 19, 18, 39, 3);
    level.buildBlk(2, 1, 20, 2, 3, 3);
    level.buildBlk(2, 1, 20, 4, 5, 3);
    level.buildBlk(2, 1, 20, 6, 6, 3);
    level.buildBlk(2, 1, 20, 9, 7, 3);
    level.buildBlk(2, 1, 20, 11, 9, 3);
    level.buildBlk(2, 1, 20, 13, 14, 3);
    level.buildBlk(2, 1, 20, 16, 15, 3);
    level.buildBlk(2, 1, 20, 18, 39, 3);
}

// Three sandwiches with a laser for a filling. Each laser stops short of one wall, so the sure way
// up is a zigzag.
void buildLvl62(LevelBuilder& level) {
    level.buildExit(2, 2, 63);
    level.setEdges(1, 20);
    level.setArtPanels(10, 6, 12);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The top band.
    level.buildBlk(2, 1, 4, 1, 12, 3);
    // The field is twenty columns wide here, so a full row is ten blocks of width 2 at the odd
    // columns 1 to 19.
    level.buildBlk(2, 1, 4, 3, 12, 3);
    level.buildBlk(2, 1, 4, 5, 12, 3);
    level.buildBlk(2, 1, 4, 7, 12, 3);
    level.buildBlk(2, 1, 4, 9, 12, 3);
    level.buildBlk(2, 1, 4, 11, 12, 3);
    level.buildBlk(2, 1, 4, 13, 12, 3);
    level.buildBlk(2, 1, 4, 15, 12, 3);
    level.buildBlk(2, 1, 4, 17, 12, 3);
    level.buildBlk(2, 1, 4, 19, 12, 3);
    // This row must leave two cells empty for the ends of its laser, columns 1 and 15. That is why
    // it starts with a single at column 2, goes on in doubles from 3 to 14 and has another single
    // at column 16: 1 + 12 + 1 + 4 = 18 cells filled out of 20.
    level.buildBlk(1, 1, 5, 2, 14, 3);
    level.buildBlk(2, 1, 5, 3, 14, 3);
    level.buildBlk(2, 1, 5, 5, 14, 3);
    level.buildBlk(2, 1, 5, 7, 14, 3);
    level.buildBlk(2, 1, 5, 9, 14, 3);
    level.buildBlk(2, 1, 5, 11, 14, 3);
    level.buildBlk(2, 1, 5, 13, 14, 3);
    level.buildBlk(1, 1, 5, 16, 14, 3);
    level.buildBlk(2, 1, 5, 17, 14, 3);
    level.buildBlk(2, 1, 5, 19, 14, 3);
    level.buildBlk(2, 1, 6, 1, 12, 3);
    level.buildBlk(2, 1, 6, 3, 12, 3);
    level.buildBlk(2, 1, 6, 5, 12, 3);
    level.buildBlk(2, 1, 6, 7, 12, 3);
    level.buildBlk(2, 1, 6, 9, 12, 3);
    level.buildBlk(2, 1, 6, 11, 12, 3);
    level.buildBlk(2, 1, 6, 13, 12, 3);
    level.buildBlk(2, 1, 6, 15, 12, 3);
    level.buildBlk(2, 1, 6, 17, 12, 3);
    level.buildBlk(2, 1, 6, 19, 12, 3);

    // The middle band, between the banks.
    level.buildBankBlk(7, 2);
    // The banks are two rows high and just fit the gap of rows 7 and 8 between the top and middle
    // bands. The lower pair does the same in rows 12 and 13.
    level.buildBankBlk(7, 18);
    level.buildBlk(2, 1, 9, 1, 18, 3);
    level.buildBlk(2, 1, 9, 3, 18, 3);
    level.buildBlk(2, 1, 9, 5, 18, 3);
    level.buildBlk(2, 1, 9, 7, 18, 3);
    level.buildBlk(2, 1, 9, 9, 18, 3);
    level.buildBlk(2, 1, 9, 11, 18, 3);
    level.buildBlk(2, 1, 9, 13, 18, 3);
    level.buildBlk(2, 1, 9, 15, 18, 3);
    level.buildBlk(2, 1, 9, 17, 18, 3);
    level.buildBlk(2, 1, 9, 19, 18, 3);
    level.buildBlk(2, 1, 10, 1, 14, 3);
    level.buildBlk(2, 1, 10, 3, 14, 3);
    // The middle row mirrors the other two: the laser ends at columns 6 and 20, so the singles
    // stand at columns 5 and 19. Columns 1 to 5 are the part without a laser.
    level.buildBlk(1, 1, 10, 5, 14, 3);
    level.buildBlk(2, 1, 10, 7, 14, 3);
    level.buildBlk(2, 1, 10, 9, 14, 3);
    level.buildBlk(2, 1, 10, 11, 14, 3);
    level.buildBlk(2, 1, 10, 13, 14, 3);
    level.buildBlk(2, 1, 10, 15, 14, 3);
    level.buildBlk(2, 1, 10, 17, 14, 3);
    level.buildBlk(1, 1, 10, 19, 14, 3);
    level.buildBlk(2, 1, 11, 1, 18, 3);
    level.buildBlk(2, 1, 11, 3, 18, 3);
    level.buildBlk(2, 1, 11, 5, 18, 3);
    level.buildBlk(2, 1, 11, 7, 18, 3);
    level.buildBlk(2, 1, 11, 9, 18, 3);
    level.buildBlk(2, 1, 11, 11, 18, 3);
    level.buildBlk(2, 1, 11, 13, 18, 3);
    level.buildBlk(2, 1, 11, 15, 18, 3);
    level.buildBlk(2, 1, 11, 17, 18, 3);
    level.buildBlk(2, 1, 11, 19, 18, 3);
    level.buildBankBlk(12, 2);
    level.buildBankBlk(12, 18);

    // The bottom band and its two softer rows.
    level.buildBlk(2, 1, 14, 1, 12, 3);
    level.buildBlk(2, 1, 14, 3, 12, 3);
    level.buildBlk(2, 1, 14, 5, 12, 3);
    level.buildBlk(2, 1, 14, 7, 12, 3);
    level.buildBlk(2, 1, 14, 9, 12, 3);
    level.buildBlk(2, 1, 14, 11, 12, 3);
    level.buildBlk(2, 1, 14, 13, 12, 3);
    level.buildBlk(2, 1, 14, 15, 12, 3);
    level.buildBlk(2, 1, 14, 17, 12, 3);
    level.buildBlk(2, 1, 14, 19, 12, 3);
    level.buildBlk(1, 1, 15, 2, 14, 3);
    level.buildBlk(2, 1, 15, 3, 14, 3);
    level.buildBlk(2, 1, 15, 5, 14, 3);
    level.buildBlk(2, 1, 15, 7, 14, 3);
    level.buildBlk(2, 1, 15, 9, 14, 3);
    level.buildBlk(2, 1, 15, 11, 14, 3);
    level.buildBlk(2, 1, 15, 13, 14, 3);
    level.buildBlk(1, 1, 15, 16, 14, 3);
    level.buildBlk(2, 1, 15, 17, 14, 3);
    level.buildBlk(2, 1, 15, 19, 14, 3);
    level.buildBlk(2, 1, 16, 1, 12, 3);
    level.buildBlk(2, 1, 16, 3, 12, 3);
    level.buildBlk(2, 1, 16, 5, 12, 3);
    level.buildBlk(2, 1, 16, 7, 12, 3);
    level.buildBlk(2, 1, 16, 9, 12, 3);
    level.buildBlk(2, 1, 16, 11, 12, 3);
    level.buildBlk(2, 1, 16, 13, 12, 3);
    level.buildBlk(2, 1, 16, 15, 12, 3);
    level.buildBlk(2, 1, 16, 17, 12, 3);
    level.buildBlk(2, 1, 16, 19, 12, 3);
    // The hardness falls from 3 in the bands to 2 here, and the row below leaves the argument out
    // and takes the builder's default.
    level.buildBlk(2, 1, 17, 1, 19, 2);
    level.buildBlk(2, 1, 17, 3, 19, 2);
    level.buildBlk(2, 1, 17, 5, 19, 2);
    level.buildBlk(2, 1, 17, 7, 19, 2);
    level.buildBlk(2, 1, 17, 9, 19, 2);
    level.buildBlk(2, 1, 17, 11, 19, 2);
    level.buildBlk(2, 1, 17, 13, 19, 2);
    level.buildBlk(2, 1, 17, 15, 19, 2);
    level.buildBlk(2, 1, 17, 17, 19, 2);
    level.buildBlk(2, 1, 17, 19, 19, 2);
    level.buildBlk(2, 1, 18, 1, 5);
    level.buildBlk(2, 1, 18, 3, 5);
    level.buildBlk(2, 1, 18, 5, 5);
    level.buildBlk(2, 1, 18, 7, 5);
    level.buildBlk(2, 1, 18, 9, 5);
    level.buildBlk(2, 1, 18, 11, 5);
    level.buildBlk(2, 1, 18, 13, 5);
    level.buildBlk(2, 1, 18, 15, 5);
    level.buildBlk(2, 1, 18, 17, 5);
    level.buildBlk(2, 1, 18, 19, 5);

    // The lasers inside the bands.
    level.buildTimerFence(5, 1, 5, 15, 6);
    // Columns 16 to 20 are free of the laser in rows 5 and 15, and columns 1 to 5 in row 10. From
    // below, the sure way up is therefore right, left, right, and then across to the exit at
    // column 2. The ends have to stay in the cells that the block rows leave empty.
    level.buildTimerFence(10, 6, 10, 20, 8);
    level.buildTimerFence(15, 1, 15, 15, 4);
}

// A staircase of gem windows through a quarry of big blocks. The switch at its foot lifts the laser
// lid off the exit's niche.
void buildLvl63(LevelBuilder& level) {
    level.buildExit(3, 3, 64);
    level.setEdges(1, 20);
    level.setArtPanels(5, 9, 6);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The niche, open only upward.
    level.buildDeadBlk(2, 2, 3, 1, 4);
    // The exit takes columns 3 and 4 of row 3. The two big blocks wall it in from the left and
    // right over rows 3 and 4, and the two singles after them form its floor in row 4, so the ball
    // must come over the top, through row 2 where the lid lies.
    level.buildDeadBlk(2, 2, 3, 5, 4);
    level.buildDeadBlk(1, 1, 4, 3, 4);
    level.buildDeadBlk(1, 1, 4, 4, 4);

    // The staircase: diamonds, emeralds, rubies.
    level.buildGemWindow(5, 1, 3);
    level.buildGemWindow(5, 3, 3);
    level.buildGemWindow(5, 5, 3);
    // Each step of the staircase is three windows wide, six columns, and the next one starts two
    // rows lower and six columns further right: row 5 from column 1, row 7 from column 7, row 9
    // from column 13.
    level.buildGemWindow(7, 7, 2);
    level.buildGemWindow(7, 9, 2);
    level.buildGemWindow(7, 11, 2);
    level.buildGemWindow(9, 13);
    level.buildGemWindow(9, 15);
    level.buildGemWindow(9, 17);

    // The hard upper courses, and the banks.
    level.buildBlk(2, 2, 3, 7, 12, 3);
    level.buildBlk(2, 2, 3, 9, 12, 3);
    level.buildBlk(2, 2, 3, 11, 12, 3);
    level.buildBlk(2, 2, 3, 13, 12, 3);
    // The banks are as big as the blocks beside them, two by two, so three of them finish the
    // course from column 15 to the right wall.
    level.buildBankBlk(3, 15);
    level.buildBankBlk(3, 17);
    level.buildBankBlk(3, 19);
    level.buildBlk(2, 2, 5, 7, 13, 3);
    level.buildBlk(2, 2, 5, 9, 13, 3);
    level.buildBlk(2, 2, 5, 11, 13, 3);
    level.buildBlk(2, 2, 5, 13, 13, 3);
    level.buildBlk(2, 2, 5, 15, 13, 3);
    level.buildBlk(2, 2, 5, 17, 13, 3);
    level.buildBlk(2, 2, 5, 19, 13, 3);
    // A course is two rows high, and the windows take the place of blocks in it. Here columns 7 to
    // 12 are left to the middle step of the staircase; the course above leaves out columns 1 to 6,
    // and the one below columns 13 to 18.
    level.buildBlk(2, 2, 7, 1, 15, 3);
    level.buildBlk(2, 2, 7, 3, 15, 3);
    level.buildBlk(2, 2, 7, 5, 15, 3);
    level.buildBlk(2, 2, 7, 13, 15, 3);
    level.buildBlk(2, 2, 7, 15, 15, 3);
    level.buildBlk(2, 2, 7, 17, 15, 3);
    level.buildBlk(2, 2, 7, 19, 15, 3);

    // The softer courses, with gaps for the laser posts and the turntable.
    level.buildBlk(2, 2, 9, 3, 17, 2);
    // The course begins at column 3 because a timed laser has its end at row 10, column 1. The gap
    // at columns 13 to 18 belongs to the lowest step of the staircase.
    level.buildBlk(2, 2, 9, 5, 17, 2);
    level.buildBlk(2, 2, 9, 7, 17, 2);
    level.buildBlk(2, 2, 9, 9, 17, 2);
    level.buildBlk(2, 2, 9, 11, 17, 2);
    level.buildBlk(2, 2, 9, 19, 21, 2);
    // This course stops at column 16. Columns 17 and 18 are open from row 11 to row 16, and beside
    // them at row 11, column 19, lies the switch. Columns 1 to 3 are kept clear for the turntable,
    // which starts at row 12.
    level.buildBlk(2, 2, 11, 5, 19, 2);
    level.buildBlk(2, 2, 11, 7, 19, 2);
    level.buildBlk(2, 2, 11, 9, 19, 2);
    level.buildBlk(2, 2, 11, 11, 19, 2);
    level.buildBlk(2, 2, 11, 13, 19, 2);
    level.buildBlk(2, 2, 11, 15, 19, 2);
    level.buildBlk(2, 2, 13, 7, 21, 2);
    level.buildBlk(2, 2, 13, 9, 21, 2);
    level.buildBlk(2, 2, 13, 11, 21, 2);
    level.buildBlk(2, 2, 13, 13, 21, 2);
    level.buildBlk(2, 2, 13, 15, 21, 2);
    level.buildBlk(2, 2, 13, 19, 21, 2);
    level.buildBlk(2, 2, 15, 1, 5, 2);
    level.buildBlk(2, 2, 15, 3, 5, 2);
    level.buildBlk(2, 2, 15, 5, 5, 2);
    level.buildBlk(2, 2, 15, 7, 5, 2);
    level.buildBlk(2, 2, 15, 9, 5, 2);
    level.buildBlk(2, 2, 15, 11, 5, 2);
    level.buildBlk(2, 2, 15, 13, 5, 2);
    level.buildBlk(2, 2, 15, 15, 5, 2);
    level.buildBlk(2, 2, 15, 19, 5, 2);
    // The lowest course has three gaps, each for the end of a laser: columns 1 and 2 for (17, 1),
    // columns 13 and 14 for (18, 14), and columns 19 and 20 for (17, 20).
    level.buildBlk(2, 2, 17, 3, 17, 2);
    level.buildBlk(2, 2, 17, 5, 17, 2);
    level.buildBlk(2, 2, 17, 9, 17, 2);
    level.buildBlk(2, 2, 17, 11, 17, 2);
    level.buildBlk(2, 2, 17, 7, 5, 2);
    level.buildBlk(2, 2, 17, 15, 17, 2);
    level.buildBlk(2, 2, 17, 17, 17, 2);
    level.buildTurntable(12, 1, 6, 0, 2);

    // The lid and the divider, on one switch.
    level.buildFence(11, 19, 2, 1, 2, 20);
    // Both calls name the switch at row 11, column 19, and that is all that couples the two
    // lasers. The lid runs level along row 2 from wall to wall, while this one slants from row 1,
    // column 9 down to row 18, column 14, so a new place for the switch has to be entered twice.
    level.buildFence(11, 19, 1, 9, 18, 14);

    // Three timed diagonals.
    level.buildTimerFence(10, 1, 17, 20, 6);
    // The four numbers are free end points, so a laser need not be level. This one climbs from row
    // 17 at the left wall to row 12 at the right, and the last number, different in each of the
    // three calls, gives them separate timings.
    level.buildTimerFence(17, 1, 12, 20, 12);
    level.buildTimerFence(1, 16, 14, 5, 4);
}

// A switchback: three steel shelves, each breakable only at one end, lead up to a corridor with a
// turnstile before the exit.
void buildLvl64(LevelBuilder& level) {
    level.buildExit(3, 5, 65);
    // Columns 4 to 17 make fourteen, which is seven blocks of width 2 at the even columns 4 to 16.
    // A shelf with a knob in it needs a single as well, to bring the count back to fourteen.
    level.setEdges(4, 17);
    level.setArtPanels(9, 5, 10);
    level.paddBallSkin = 2;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The corridor. The block over the turntable's bar is unbreakable, so that the ball never
    // finds room above the bar while it stands upright.
    level.buildBlk(2, 1, 1, 4, 27, 3);
    level.buildBlk(2, 1, 1, 6, 27, 3);
    // The turntable below covers columns 7 to 9 in rows 2 to 4, so its middle is column 8. This
    // block takes columns 8 and 9 of row 1, right over the upright bar, and has to move along with
    // the turntable.
    level.buildDeadBlk(2, 1, 1, 8, 4);
    level.buildBlk(2, 1, 1, 10, 27, 3);
    level.buildBlk(2, 1, 1, 12, 27, 3);
    level.buildBlk(2, 1, 1, 14, 27, 3);
    level.buildBlk(2, 1, 1, 16, 27, 3);
    level.buildTurntable(2, 7, 8);
    level.buildXLifeBlk(2, 11);
    // The blocks of row 4 start at column 11 and close the right part of the corridor from below,
    // under the extra life in rows 2 and 3. The ball breaks in here and then has to go left
    // through the turntable, since the exit is at row 3, column 5.
    level.buildBlk(1, 1, 4, 11, 22, 3);
    level.buildBlk(2, 1, 4, 12, 22, 3);
    level.buildBlk(2, 1, 4, 14, 22, 3);
    level.buildBlk(2, 1, 4, 16, 22, 3);

    // The top shelf, open at the right.
    level.buildDeadBlk(2, 1, 5, 4, 4);
    level.buildDeadBlk(2, 1, 5, 6, 4);
    level.buildDeadBlk(2, 1, 5, 8, 4);
    level.buildDeadBlk(2, 1, 5, 10, 4);
    level.buildDeadBlk(2, 1, 5, 12, 4);
    // The shelf is steel from column 4 to 13, then comes the knob at 14, and only columns 15 to 17
    // can be broken. The count is 10 + 1 + 1 + 2 = 14, so the row has no open cell.
    level.buildKnob(5, 14, 2);
    level.buildBlk(1, 1, 5, 15, 22, 3);
    level.buildBlk(2, 1, 5, 16, 22, 3);
    level.buildBlk(2, 1, 6, 4, 14, 3);
    level.buildBlk(2, 1, 6, 6, 14, 3);
    level.buildBlk(2, 1, 6, 8, 14, 3);
    level.buildBlk(2, 1, 6, 10, 14, 3);
    level.buildBlk(2, 1, 6, 12, 14, 3);
    level.buildBlk(2, 1, 6, 14, 14, 3);
    level.buildBlk(2, 1, 6, 16, 14, 3);
    // The banks and the window lie at the left, under the closed end of the shelf, while the way
    // on is at the right. The ball has to leave its route to collect them. Row 12 does the same
    // the other way round.
    level.buildBankBlk(7, 4);
    level.buildBankBlk(7, 6);
    level.buildGemWindow(7, 8, 3);
    level.buildBlk(2, 1, 9, 4, 13, 3);
    level.buildBlk(2, 1, 9, 6, 13, 3);
    level.buildBlk(2, 1, 9, 8, 13, 3);
    level.buildBlk(2, 1, 9, 10, 13, 3);
    level.buildBlk(2, 1, 9, 12, 13, 3);
    level.buildBlk(2, 1, 9, 14, 13, 3);
    level.buildBlk(2, 1, 9, 16, 13, 3);

    // The middle shelf, open at the left.
    level.buildBlk(2, 1, 10, 4, 22, 3);
    level.buildBlk(1, 1, 10, 6, 22, 3);
    // This is the mirror image of the top shelf: columns 4 to 6 can be broken, the knob stands at
    // column 7 and steel runs from 8 to 17. The openings must change sides from shelf to shelf, or
    // the ball could climb straight up one wall.
    level.buildKnob(10, 7, 0);
    level.buildDeadBlk(2, 1, 10, 8, 4);
    level.buildDeadBlk(2, 1, 10, 10, 4);
    level.buildDeadBlk(2, 1, 10, 12, 4);
    level.buildDeadBlk(2, 1, 10, 14, 4);
    level.buildDeadBlk(2, 1, 10, 16, 4);
    level.buildBlk(2, 1, 11, 4, 18, 3);
    level.buildBlk(2, 1, 11, 6, 18, 3);
    level.buildBlk(2, 1, 11, 8, 18, 3);
    level.buildBlk(2, 1, 11, 10, 18, 3);
    level.buildBlk(2, 1, 11, 12, 18, 3);
    level.buildBlk(2, 1, 11, 14, 18, 3);
    level.buildBlk(2, 1, 11, 16, 18, 3);
    level.buildGemWindow(12, 12, 6);
    level.buildBankBlk(12, 14);
    level.buildBankBlk(12, 16);
    level.buildBlk(2, 1, 14, 4, 19, 3);
    level.buildBlk(2, 1, 14, 6, 19, 3);
    level.buildBlk(2, 1, 14, 8, 19, 3);
    level.buildBlk(2, 1, 14, 10, 19, 3);
    level.buildBlk(2, 1, 14, 12, 19, 3);
    level.buildBlk(2, 1, 14, 14, 19, 3);
    level.buildBlk(2, 1, 14, 16, 19, 3);

    // The bottom shelf, open at the right.
    level.buildDeadBlk(2, 1, 15, 4, 4);
    level.buildDeadBlk(2, 1, 15, 6, 4);
    level.buildDeadBlk(2, 1, 15, 8, 4);
    level.buildDeadBlk(2, 1, 15, 10, 4);
    level.buildDeadBlk(2, 1, 15, 12, 4);
    // The opening is back at columns 15 to 17, the same as in the top shelf, which completes the
    // switchback of right, left, right.
    level.buildKnob(15, 14);
    level.buildBlk(1, 1, 15, 15, 22, 3);
    level.buildBlk(2, 1, 15, 16, 22, 3);
    level.buildBlk(2, 1, 16, 4, 15, 3);
    level.buildBlk(2, 1, 16, 6, 15, 3);
    level.buildBlk(2, 1, 16, 8, 15, 3);
    level.buildBlk(2, 1, 16, 10, 15, 3);
    level.buildBlk(2, 1, 16, 12, 15, 3);
    level.buildBlk(2, 1, 16, 14, 15, 3);
    level.buildBlk(2, 1, 16, 16, 15, 3);
    level.buildBlk(2, 1, 17, 4, 12, 3);
    level.buildBlk(2, 1, 17, 6, 12, 3);
    level.buildBlk(2, 1, 17, 8, 12, 3);
    level.buildBlk(2, 1, 17, 10, 12, 3);
    level.buildBlk(2, 1, 17, 12, 12, 3);
    level.buildBlk(2, 1, 17, 14, 12, 3);
    level.buildBlk(2, 1, 17, 16, 12, 3);

    // The soft rows at the foot.
    level.buildBlk(2, 1, 18, 4, 5, 2);
    level.buildBlk(2, 1, 18, 6, 5, 2);
    level.buildBlk(2, 1, 18, 8, 5, 2);
    level.buildBlk(2, 1, 18, 10, 5, 2);
    level.buildBlk(2, 1, 18, 12, 5, 2);
    level.buildBlk(2, 1, 18, 14, 5, 2);
    level.buildBlk(2, 1, 18, 16, 5, 2);
    // The middle one of the three rows leaves out the hardness that the rows above and below set
    // to 2.
    level.buildBlk(2, 1, 19, 4, 27);
    level.buildBlk(2, 1, 19, 6, 27);
    level.buildBlk(2, 1, 19, 8, 27);
    level.buildBlk(2, 1, 19, 10, 27);
    level.buildBlk(2, 1, 19, 12, 27);
    level.buildBlk(2, 1, 19, 14, 27);
    level.buildBlk(2, 1, 19, 16, 27);
    level.buildBlk(2, 1, 20, 4, 5, 2);
    level.buildBlk(2, 1, 20, 6, 5, 2);
    level.buildBlk(2, 1, 20, 8, 5, 2);
    level.buildBlk(2, 1, 20, 10, 5, 2);
    level.buildBlk(2, 1, 20, 12, 5, 2);
    level.buildBlk(2, 1, 20, 14, 5, 2);
    level.buildBlk(2, 1, 20, 16, 5, 2);
}

// Organ pipes: lanes of banks between columns of tall, hard blocks. The left lane is open at the
// bottom and leads up to the super key and the exit.
void buildLvl65(LevelBuilder& level) {
    level.buildExit(1, 5, 66);
    level.buildKey(2, 5, 153, 1);
    level.buildTicket(16, 7, 65);
    level.setEdges(4, 17);
    level.setArtPanels(10, 9, 6);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The sliding door in the inner steel column, then the steel over its sockets.
    level.buildSlidingDoor(5, 9, 8, 1);
    level.buildDeadBlk(1, 2, 1, 4, 7);
    // The door is built before the steel that covers its end, and the low door further down keeps
    // the same order. In column 9 the steel fills rows 1 to 6 and 11 to 14; the four rows between,
    // 7 to 10, are the doorway from the left lane to the middle one.
    level.buildDeadBlk(1, 2, 1, 9, 7);
    level.buildDeadBlk(1, 2, 3, 4, 7);
    level.buildDeadBlk(1, 2, 3, 9, 7);
    level.buildDeadBlk(1, 2, 5, 4, 7);
    level.buildDeadBlk(1, 2, 5, 9, 7);
    level.buildDeadBlk(1, 2, 7, 4, 7);
    level.buildDeadBlk(1, 2, 9, 4, 7);
    level.buildDeadBlk(1, 2, 11, 4, 7);
    level.buildDeadBlk(1, 2, 11, 9, 7);
    level.buildDeadBlk(1, 2, 13, 9, 7);

    // The mouth of the pocket.
    level.buildKnob(4, 5);
    // The knobs stand at columns 5 and 8, so the ball has only columns 6 and 7 to pass between
    // them. The four singles below plug the pocket in row 5 and have to be broken first.
    level.buildKnob(4, 8);
    level.buildBlk(1, 1, 5, 5, 5, 3);
    level.buildBlk(1, 1, 5, 6, 5, 3);
    level.buildBlk(1, 1, 5, 7, 5, 3);
    level.buildBlk(1, 1, 5, 8, 5, 3);

    // The pipes at the left wall.
    level.buildBlk(1, 2, 13, 4, 18, 5);
    level.buildBlk(1, 2, 15, 4, 18, 5);
    level.buildBlk(1, 2, 17, 4, 18, 5);
    level.buildBlk(1, 2, 19, 4, 18, 5);
    // A single at the top of this pipe moves its joints by one row: the tall blocks here start at
    // rows 7, 9, 11 and so on, those of the pipe beside it at rows 6, 8, 10. That one makes up the
    // odd row with a single at the bottom, in row 20.
    level.buildBlk(1, 1, 6, 5, 19, 5);
    level.buildBlk(1, 2, 7, 5, 19, 5);
    level.buildBlk(1, 2, 9, 5, 19, 5);
    level.buildBlk(1, 2, 11, 5, 19, 5);
    level.buildBlk(1, 2, 13, 5, 19, 5);
    level.buildBlk(1, 2, 15, 5, 19, 5);
    level.buildBlk(1, 2, 17, 5, 19, 5);
    level.buildBlk(1, 2, 19, 5, 19, 5);
    level.buildBlk(1, 2, 6, 6, 18, 5);
    level.buildBlk(1, 2, 8, 6, 18, 5);
    level.buildBlk(1, 2, 10, 6, 18, 5);
    level.buildBlk(1, 2, 12, 6, 18, 5);
    level.buildBlk(1, 2, 14, 6, 18, 5);
    level.buildBlk(1, 2, 16, 6, 18, 5);
    level.buildBlk(1, 2, 18, 6, 18, 5);
    level.buildBlk(1, 1, 20, 6, 18, 5);

    // The open lane, with the ticket low in it.
    level.buildBankBlk(6, 7);
    // The lane is columns 7 and 8, two slim blocks or one bank wide. Nothing is built in it below
    // row 17, and that is the open end by which the ball gets in.
    level.buildBlk(1, 2, 11, 7, 13, 3);
    level.buildBlk(1, 2, 11, 8, 13, 3);
    level.buildBankBlk(14, 7);
    // The ticket at row 16, column 7 covers two rows and two columns, and so do these two blocks
    // together. Both therefore carry the TIX mark.
    level.buildBlk(1, 2, 16, 7, 14, 3, TIX);
    level.buildBlk(1, 2, 16, 8, 14, 3, TIX);

    // The pipes beside and below the door.
    level.buildBlk(1, 2, 15, 9, 19, 5);
    level.buildBlk(1, 2, 17, 9, 19, 5);
    level.buildBlk(1, 2, 19, 9, 19, 5);
    level.buildBlk(1, 2, 1, 10, 18, 5);
    level.buildBlk(1, 2, 3, 10, 18, 5);
    level.buildBlk(1, 2, 5, 10, 18, 5);
    // The pipe breaks off after row 6 and goes on at row 11, so that rows 7 to 10 stay free in
    // front of the sliding door in column 9. A block in that gap would shut the doorway.
    level.buildBlk(1, 2, 11, 10, 18, 5);
    level.buildBlk(1, 2, 13, 10, 18, 5);
    level.buildBlk(1, 2, 15, 10, 18, 5);

    // The middle lane.
    level.buildBlk(1, 1, 1, 11, 26, 5);
    level.buildBlk(1, 1, 1, 12, 26, 5);
    level.buildBankBlk(2, 11);
    level.buildBlk(1, 2, 5, 11, 13, 3);
    level.buildBlk(1, 2, 5, 12, 13, 3);
    level.buildGemWindow(8, 11, 6);
    level.buildBlk(1, 2, 11, 11, 13, 3);
    level.buildBlk(1, 2, 11, 12, 13, 3);
    level.buildBankBlk(14, 11);

    // The pair of pipes right of it.
    level.buildBlk(1, 2, 1, 13, 22, 5);
    level.buildBlk(1, 2, 3, 13, 22, 5);
    level.buildBlk(1, 2, 5, 13, 22, 5);
    level.buildBlk(1, 2, 7, 13, 22, 5);
    level.buildBlk(1, 2, 9, 13, 22, 5);
    level.buildBlk(1, 2, 11, 13, 22, 5);
    level.buildBlk(1, 2, 13, 13, 22, 5);
    level.buildBlk(1, 2, 15, 13, 22, 5);
    level.buildBlk(1, 1, 17, 13, 22, 5);
    // The same half step as at the left wall: a single on top here, and one at the foot of the
    // neighbouring pipe in row 17, so that both pipes end in the same row with their joints
    // staggered.
    level.buildBlk(1, 1, 1, 14, 24, 5);
    level.buildBlk(1, 2, 2, 14, 24, 5);
    level.buildBlk(1, 2, 4, 14, 24, 5);
    level.buildBlk(1, 2, 6, 14, 24, 5);
    level.buildBlk(1, 2, 8, 14, 24, 5);
    level.buildBlk(1, 2, 10, 14, 24, 5);
    level.buildBlk(1, 2, 12, 14, 24, 5);
    level.buildBlk(1, 2, 14, 14, 24, 5);
    level.buildBlk(1, 2, 16, 14, 24, 5);

    // The right lane and its flap.
    level.buildBlk(1, 1, 1, 15, 26, 5);
    level.buildBlk(1, 1, 1, 16, 26, 5);
    level.buildBlk(1, 2, 1, 17, 22, 5);
    level.buildBlk(1, 2, 3, 17, 22, 5);
    level.buildBlk(1, 2, 5, 17, 22, 5);
    level.buildBankBlk(2, 15);
    level.buildBankBlk(5, 15);
    // A flap is three columns wide but the lane between the pipes only two. The pipe in column 17
    // therefore ends at row 6, and from row 7 down the lane takes in columns 15 to 17.
    level.buildFlapDoor(7, 15, 8, FlapSide::R);
    level.buildBlk(1, 2, 11, 15, 13, 3);
    level.buildBlk(1, 2, 11, 16, 13, 3);
    level.buildBlk(1, 2, 11, 17, 13, 3);
    level.buildBlk(1, 1, 13, 15, 5, 3);
    level.buildBlk(1, 1, 13, 16, 5, 3);
    level.buildBlk(1, 1, 13, 17, 5, 3);
    level.buildBankBlk(15, 15);

    // The low door, its frame, the pearls in its doorway and the sill below.
    level.buildSlidingDoor(18, 10, 8);
    // Each side of the frame is two tall blocks, rows 17 to 20, in columns 10 and 17. That leaves
    // six columns between, 11 to 16, for three windows of width 2 and for the three wide blocks of
    // the sill in row 20.
    level.buildDeadBlk(1, 2, 17, 10, 8);
    level.buildDeadBlk(1, 2, 17, 17, 8);
    level.buildDeadBlk(1, 2, 19, 10, 8);
    level.buildDeadBlk(1, 2, 19, 17, 8);
    level.buildGemWindow(18, 11, 5);
    level.buildGemWindow(18, 13, 5);
    level.buildGemWindow(18, 15, 5);
    level.buildBlk(2, 1, 20, 11, 26, 5);
    level.buildBlk(2, 1, 20, 13, 26, 5);
    level.buildBlk(2, 1, 20, 15, 26, 5);
}

// A lock with three chambers, to be climbed left, right, middle: the switch under each chest opens
// the next floor.
void buildLvl66(LevelBuilder& level) {
    level.buildExit(2, 10, 67);
    level.setEdges(1, 20);
    level.setArtPanels(3, 10, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The two walls, each with a slot for a laser post in row 4, and the roof over the exit.
    level.buildDeadBlk(1, 1, 1, 7, 4);
    // Columns 7 and 14 are walled in rows 1 to 10 with single blocks, because row 4 has to be left
    // out. The two coin lasers along row 4 have their inner ends in those slots, which they fill.
    level.buildDeadBlk(1, 1, 1, 14, 4);
    level.buildDeadBlk(1, 1, 2, 7, 4);
    level.buildDeadBlk(1, 1, 2, 14, 4);
    level.buildDeadBlk(1, 1, 3, 7, 4);
    level.buildDeadBlk(1, 1, 3, 14, 4);
    level.buildDeadBlk(1, 1, 5, 7, 4);
    level.buildDeadBlk(1, 1, 5, 14, 4);
    level.buildDeadBlk(1, 1, 6, 7, 4);
    level.buildDeadBlk(1, 1, 6, 14, 4);
    level.buildDeadBlk(1, 1, 7, 7, 4);
    level.buildDeadBlk(1, 1, 7, 14, 4);
    level.buildDeadBlk(1, 1, 8, 7, 4);
    level.buildDeadBlk(1, 1, 8, 14, 4);
    level.buildDeadBlk(1, 1, 9, 7, 4);
    level.buildDeadBlk(1, 1, 9, 14, 4);
    level.buildDeadBlk(1, 1, 10, 7, 4);
    level.buildDeadBlk(1, 1, 10, 14, 4);
    // The steel over the exit leaves columns 10 and 11 of row 1 open, and a breakable block closes
    // them further down. Row 2 is steel only at columns 8 and 13, since the exit itself takes
    // columns 10 and 11.
    level.buildDeadBlk(1, 1, 1, 8, 7);
    level.buildDeadBlk(1, 1, 1, 9, 7);
    level.buildDeadBlk(1, 1, 1, 12, 7);
    level.buildDeadBlk(1, 1, 1, 13, 7);
    level.buildDeadBlk(1, 1, 2, 8, 7);
    level.buildDeadBlk(1, 1, 2, 13, 7);

    // The side chambers.
    level.buildBlk(2, 1, 3, 1, 2);
    level.buildBlk(2, 1, 3, 3, 2);
    level.buildBlk(2, 1, 3, 5, 2);
    level.buildBlk(2, 1, 3, 15, 2);
    level.buildBlk(2, 1, 3, 17, 2);
    level.buildBlk(2, 1, 3, 19, 2);
    // The even rows start at column 2 and the odd ones at column 1, like bricks in a wall. In row
    // 4 this also keeps columns 1 and 6 free for the ends of the coin lasers; the right chamber is
    // laid out as the mirror image.
    level.buildBlk(2, 1, 4, 2, 4);
    level.buildBlk(2, 1, 4, 4, 4);
    level.buildBlk(2, 1, 4, 16, 4);
    level.buildBlk(2, 1, 4, 18, 4);
    level.buildBlk(2, 1, 5, 1, 2);
    level.buildBlk(2, 1, 5, 3, 2);
    level.buildBlk(2, 1, 5, 17, 2);
    level.buildBlk(2, 1, 5, 19, 2);
    level.buildBlk(2, 1, 6, 2, 4);
    level.buildBlk(2, 1, 6, 4, 4);
    level.buildBlk(2, 1, 6, 16, 4);
    level.buildBlk(2, 1, 6, 18, 4);
    level.buildBlk(2, 1, 7, 1, 2);
    level.buildBlk(2, 1, 7, 3, 2);
    level.buildBlk(2, 1, 7, 17, 2);
    level.buildBlk(2, 1, 7, 19, 2);
    level.buildBlk(2, 1, 8, 2, 4);
    level.buildBlk(2, 1, 8, 4, 4);
    level.buildBlk(2, 1, 8, 16, 4);
    level.buildBlk(2, 1, 8, 18, 4);

    // The middle chamber: its two top rows cover the lane up to the exit.
    level.buildBlk(2, 1, 1, 10, 14, 2);
    level.buildBlk(2, 1, 3, 8, 14, 2);
    level.buildBlk(2, 1, 3, 10, 5);
    level.buildBlk(2, 1, 3, 12, 14, 2);
    level.buildBlk(2, 1, 4, 10, 5);
    // From here down to row 8 the chamber has blocks only at columns 8, 9, 12 and 13. Columns 10
    // and 11 are the lane, and they meet the gap between the two windows below.
    level.buildBlk(2, 1, 5, 8, 14, 2);
    level.buildBlk(2, 1, 5, 12, 14, 2);
    level.buildBlk(2, 1, 6, 8, 15, 2);
    level.buildBlk(2, 1, 6, 12, 15, 2);
    level.buildBlk(2, 1, 7, 8, 14, 2);
    level.buildBlk(2, 1, 7, 12, 14, 2);
    level.buildBlk(2, 1, 8, 8, 5);
    level.buildBlk(2, 1, 8, 12, 5);

    // The windows, a pair to each chamber with the way up between them.
    level.buildGemWindow(9, 1, 4);
    // The windows are two columns wide and leave two columns between the pair: 3 and 4 in the left
    // chamber, 10 and 11 in the middle, 17 and 18 in the right. They fill rows 9 and 10, just
    // above the laser floors in row 11.
    level.buildGemWindow(9, 5, 6);
    level.buildGemWindow(9, 8, 3);
    level.buildGemWindow(9, 12, 3);
    level.buildGemWindow(9, 15, 6);
    level.buildGemWindow(9, 19, 4);

    // The floors, and the chests that hide their switches.
    level.buildFence(1, 19, 11, 1, 11, 7, 0);
    // The right chest's switch at row 1, column 19 governs this middle floor and also the left
    // one, set up in the call before. The left call ends in a 0 that the others lack: the left
    // chamber is climbed first, so its floor must be open from the start.
    level.buildFence(1, 19, 11, 7, 11, 14);
    // The right floor hangs on the switch in the left chamber, at row 1, column 1. Together with
    // the call above this fixes the order: left chest, right floor, right chest, middle floor.
    // Swapping the two switch cells would break the chain.
    level.buildFence(1, 1, 11, 14, 11, 20);
    level.buildChestBlk(1, 1);
    // Each chest stands on exactly the cell that the fences name as their switch, (1, 1) and (1,
    // 19). A chest that is moved without its switch no longer hides it.
    level.buildChestBlk(1, 19);

    // Three rows under the floors.
    level.buildDeadBlk(1, 1, 12, 1, 8);
    level.buildDeadBlk(1, 1, 12, 20, 8);
    level.buildDeadBlk(1, 1, 13, 1, 8);
    level.buildDeadBlk(1, 1, 13, 20, 8);
    level.buildBlk(2, 1, 12, 2, 6, 2);
    level.buildBlk(2, 1, 12, 4, 17, 3);
    level.buildBlk(2, 1, 12, 6, 17, 3);
    level.buildBlk(2, 1, 12, 8, 17, 3);
    level.buildBlk(2, 1, 12, 10, 17, 3);
    level.buildBlk(2, 1, 12, 12, 17, 3);
    level.buildBlk(2, 1, 12, 14, 17, 3);
    level.buildBlk(2, 1, 12, 16, 17, 3);
    level.buildBlk(2, 1, 12, 18, 6, 2);
    level.buildBlk(2, 1, 13, 2, 6, 2);
    level.buildBlk(2, 1, 13, 4, 6, 2);
    level.buildBlk(2, 1, 13, 6, 6, 2);
    level.buildBlk(2, 1, 13, 8, 6, 2);
    level.buildBlk(2, 1, 13, 10, 6, 2);
    level.buildBlk(2, 1, 13, 12, 6, 2);
    level.buildBlk(2, 1, 13, 14, 6, 2);
    level.buildBlk(2, 1, 13, 16, 6, 2);
    level.buildBlk(2, 1, 13, 18, 6, 2);
    // The row covers columns 2 to 19 and has no steel at the walls, unlike the two above. Columns
    // 1 and 20 are needed for the ends of the coin laser along row 14.
    level.buildBlk(2, 1, 14, 2, 6, 2);
    level.buildBlk(2, 1, 14, 4, 6, 2);
    level.buildBlk(2, 1, 14, 6, 6, 2);
    level.buildBlk(2, 1, 14, 8, 6, 2);
    level.buildBlk(2, 1, 14, 10, 6, 2);
    level.buildBlk(2, 1, 14, 12, 6, 2);
    level.buildBlk(2, 1, 14, 14, 6, 2);
    level.buildBlk(2, 1, 14, 16, 6, 2);
    level.buildBlk(2, 1, 14, 18, 6, 2);

    // The band of doors, with a free passage in the middle.
    level.buildTurntable(15, 1, 6, 1);
    level.buildBankBlk(16, 4);
    // The band adds up to twenty columns: turntable 3, bank 2, flap 3, four free columns from 9 to
    // 12, then flap 3, bank 2 and turntable 3. The doors take rows 15 to 17; the banks, only two
    // high, start one row lower.
    level.buildFlapDoor(15, 6, 15, FlapSide::L);
    level.buildFlapDoor(15, 13, 15, FlapSide::R);
    level.buildBankBlk(16, 16);
    level.buildTurntable(15, 18, 6, 1);

    // The bottom rows.
    level.buildKnob(18, 1);
    level.buildKnob(18, 20);
    level.buildBlk(2, 1, 18, 2, 17, 3);
    level.buildBlk(2, 1, 18, 4, 17, 3);
    level.buildBlk(2, 1, 18, 6, 17, 3);
    level.buildBlk(2, 1, 18, 8, 17, 3);
    level.buildBlk(2, 1, 18, 10, 17, 3);
    level.buildBlk(2, 1, 18, 12, 17, 3);
    level.buildBlk(2, 1, 18, 14, 17, 3);
    level.buildBlk(2, 1, 18, 16, 17, 3);
    level.buildBlk(2, 1, 18, 18, 17, 3);
    level.buildBlk(2, 1, 19, 1, 37, 2);
    level.buildBlk(2, 1, 19, 3, 37, 2);
    level.buildBlk(2, 1, 19, 5, 37, 2);
    level.buildBlk(2, 1, 19, 7, 37, 2);
    // One block stands alone between two gaps. Columns 9 and 12 stay empty for the ends of a short
    // coin laser that runs through this block only.
    level.buildBlk(2, 1, 19, 10, 37, 2);
    level.buildBlk(2, 1, 19, 13, 37, 2);
    level.buildBlk(2, 1, 19, 15, 37, 2);
    level.buildBlk(2, 1, 19, 17, 37, 2);
    level.buildBlk(2, 1, 19, 19, 37, 2);
    level.buildBlk(2, 1, 20, 1, 35);
    level.buildBlk(2, 1, 20, 3, 35);
    level.buildBlk(2, 1, 20, 5, 35);
    level.buildBlk(2, 1, 20, 7, 35);
    level.buildBlk(2, 1, 20, 9, 35);
    level.buildBlk(2, 1, 20, 11, 35);
    level.buildBlk(2, 1, 20, 13, 35);
    level.buildBlk(2, 1, 20, 15, 35);
    level.buildBlk(2, 1, 20, 17, 35);
    level.buildBlk(2, 1, 20, 19, 35);

    // Coin lasers: in the side chambers, under the floors and in the bottom rows.
    level.buildCoinFence(1, 6, 4, 6, 4);
    // The upright laser is made of two pieces that meet at row 4, column 6, where the level laser
    // crosses their column. No block in rows 4 to 8 reaches into column 6, so the shared end stays
    // clear.
    level.buildCoinFence(4, 6, 8, 6, 4);
    level.buildCoinFence(1, 15, 4, 15, 4);
    level.buildCoinFence(4, 15, 8, 15, 4);
    level.buildCoinFence(4, 1, 4, 7, 12);
    level.buildCoinFence(4, 14, 4, 20, 12);
    level.buildCoinFence(14, 1, 14, 20, 8);
    level.buildCoinFence(19, 9, 19, 12, 12);
}

// A treasury: a vault of banks and windows in a cage of coin lasers, under an exit ringed by
// bollards.
void buildLvl67(LevelBuilder& level) {
    level.buildExit(4, 10, 68);
    level.setEdges(1, 20);
    level.setArtPanels(2, 11, 8);
    level.paddBallSkin = 4;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The exit's ring, and the extra life above it.
    level.buildDeadBlk(2, 1, 1, 10, 5);
    level.buildXLifeBlk(2, 10);
    // The exit fills columns 10 and 11 of row 4. Bollards stand to its left and right and below
    // it, and above it come the extra life in rows 2 and 3 and steel in row 1, so there is no open
    // side.
    level.buildBallard(3, 9);
    level.buildBallard(3, 12);
    level.buildBallard(4, 9);
    level.buildBallard(4, 12);
    level.buildBallard(5, 10);
    level.buildBallard(5, 11);

    // Knobs along the top and down the walls.
    level.buildKnob(1, 1, 0);
    level.buildKnob(1, 3, 0);
    level.buildKnob(1, 5, 0);
    level.buildKnob(1, 7, 0);
    level.buildKnob(1, 14, 0);
    level.buildKnob(1, 16, 0);
    level.buildKnob(1, 18, 0);
    level.buildKnob(1, 20, 0);
    level.buildKnob(3, 1);
    level.buildKnob(3, 20);
    level.buildKnob(5, 1);
    level.buildKnob(5, 20);

    // The upper wings, and the two rows that close the top.
    level.buildBlk(2, 1, 2, 2, 30, 3);
    // The level is symmetrical about the line between columns 10 and 11. A block of width 2 at
    // column c has its twin at 20 - c, so 2 goes with 18, 4 with 16 and 6 with 14; for single
    // cells it is 21 - c.
    level.buildBlk(2, 1, 2, 4, 30, 3);
    level.buildBlk(2, 1, 2, 6, 30, 3);
    level.buildBlk(2, 1, 2, 14, 30, 3);
    level.buildBlk(2, 1, 2, 16, 30, 3);
    level.buildBlk(2, 1, 2, 18, 30, 3);
    level.buildBlk(2, 1, 3, 2, 31, 3);
    level.buildBlk(2, 1, 3, 4, 31, 3);
    level.buildBlk(2, 1, 3, 6, 31, 3);
    level.buildBlk(2, 1, 3, 14, 31, 3);
    level.buildBlk(2, 1, 3, 16, 31, 3);
    level.buildBlk(2, 1, 3, 18, 31, 3);
    level.buildBlk(2, 1, 4, 2, 32, 3);
    level.buildBlk(2, 1, 4, 4, 32, 3);
    level.buildBlk(2, 1, 4, 6, 32, 3);
    level.buildBlk(2, 1, 4, 14, 32, 3);
    level.buildBlk(2, 1, 4, 16, 32, 3);
    level.buildBlk(2, 1, 4, 18, 32, 3);
    level.buildBlk(2, 1, 5, 2, 33, 3);
    level.buildBlk(2, 1, 5, 4, 33, 3);
    level.buildBlk(2, 1, 5, 6, 33, 3);
    level.buildBlk(2, 1, 5, 14, 33, 3);
    level.buildBlk(2, 1, 5, 16, 33, 3);
    level.buildBlk(2, 1, 5, 18, 33, 3);
    // Eight blocks from column 3 to 18, in this row and the next, also shut the middle, which the
    // wings above leave open. The ball can still get round them by the two columns at each wall.
    level.buildBlk(2, 1, 6, 3, 35, 2);
    level.buildBlk(2, 1, 6, 5, 35, 2);
    level.buildBlk(2, 1, 6, 7, 35, 2);
    level.buildBlk(2, 1, 6, 9, 35, 2);
    level.buildBlk(2, 1, 6, 11, 35, 2);
    level.buildBlk(2, 1, 6, 13, 35, 2);
    level.buildBlk(2, 1, 6, 15, 35, 2);
    level.buildBlk(2, 1, 6, 17, 35, 2);
    level.buildBlk(2, 1, 7, 3, 35, 2);
    level.buildBlk(2, 1, 7, 5, 35, 2);
    level.buildBlk(2, 1, 7, 7, 35, 2);
    level.buildBlk(2, 1, 7, 9, 35, 2);
    level.buildBlk(2, 1, 7, 11, 35, 2);
    level.buildBlk(2, 1, 7, 13, 35, 2);
    level.buildBlk(2, 1, 7, 15, 35, 2);
    level.buildBlk(2, 1, 7, 17, 35, 2);

    // The vault.
    level.buildBankBlk(9, 8);
    level.buildBankBlk(9, 12);
    level.buildDeadBlk(2, 2, 9, 10, 5);
    // The outer blocks of this layer, at columns 7 and 14, lie in the very columns of the upright
    // coin lasers. The other parts of the vault stay inside columns 8 to 13.
    level.buildBlk(1, 2, 11, 7, 38);
    level.buildBlk(1, 2, 11, 8, 38);
    level.buildBlk(1, 2, 11, 9, 38);
    level.buildBlk(1, 2, 11, 12, 38);
    level.buildBlk(1, 2, 11, 13, 38);
    level.buildBlk(1, 2, 11, 14, 38);
    level.buildGemWindow(11, 10, 3);
    level.buildBankBlk(13, 8);
    // The chest lies in the heart of the vault: steel two layers above it, a window over and
    // another under it, and a bank on each side.
    level.buildChestBlk(13, 10);
    level.buildBankBlk(13, 12);
    level.buildGemWindow(15, 8);
    level.buildGemWindow(15, 10, 5);
    level.buildGemWindow(15, 12);

    // The pillars beside it, each with a hard belt, and the treasure at the walls.
    level.buildBlk(2, 1, 9, 3, 34, 2);
    level.buildBlk(2, 1, 9, 5, 34, 2);
    level.buildBlk(2, 1, 9, 15, 34, 2);
    level.buildBlk(2, 1, 9, 17, 34, 2);
    level.buildBlk(2, 1, 10, 3, 34, 2);
    level.buildBlk(2, 1, 10, 5, 34, 2);
    level.buildBlk(2, 1, 10, 15, 34, 2);
    level.buildBlk(2, 1, 10, 17, 34, 2);
    level.buildBlk(2, 1, 11, 3, 34, 2);
    level.buildBlk(2, 1, 11, 5, 34, 2);
    level.buildBlk(2, 1, 11, 15, 34, 2);
    level.buildBlk(2, 1, 11, 17, 34, 2);
    // The belt lies in row 12, with three rows of pillar above it and three below. Its hardness is
    // 5 against the 2 of the others, so a pillar costs far more to break through than its looks
    // suggest.
    level.buildBlk(2, 1, 12, 3, 8, 5);
    level.buildBlk(2, 1, 12, 5, 8, 5);
    level.buildBlk(2, 1, 12, 15, 8, 5);
    level.buildBlk(2, 1, 12, 17, 8, 5);
    level.buildBlk(2, 1, 13, 3, 34, 2);
    level.buildBlk(2, 1, 13, 5, 34, 2);
    level.buildBlk(2, 1, 13, 15, 34, 2);
    level.buildBlk(2, 1, 13, 17, 34, 2);
    level.buildBlk(2, 1, 14, 3, 34, 2);
    level.buildBlk(2, 1, 14, 5, 34, 2);
    level.buildBlk(2, 1, 14, 15, 34, 2);
    level.buildBlk(2, 1, 14, 17, 34, 2);
    level.buildBlk(2, 1, 15, 3, 34, 2);
    level.buildBlk(2, 1, 15, 5, 34, 2);
    level.buildBlk(2, 1, 15, 15, 34, 2);
    level.buildBlk(2, 1, 15, 17, 34, 2);
    // Two banks on top of each other fill rows 10 to 13 at each wall. They fit between the ends of
    // the wall lasers at rows 9 and 14, and the windows start below those at row 15.
    level.buildBankBlk(10, 1);
    level.buildBankBlk(12, 1);
    level.buildBankBlk(10, 19);
    level.buildBankBlk(12, 19);
    level.buildGemWindow(15, 1);
    level.buildGemWindow(15, 19);

    // The bowl underneath.
    level.buildBlk(2, 1, 16, 3, 36);
    level.buildBlk(2, 1, 16, 17, 36);
    level.buildBlk(2, 1, 17, 3, 36);
    level.buildBlk(2, 1, 17, 5, 36);
    level.buildBlk(2, 1, 17, 15, 36);
    level.buildBlk(2, 1, 17, 17, 36);
    level.buildBlk(2, 1, 18, 4, 36);
    level.buildBlk(2, 1, 18, 16, 36);
    level.buildBlk(2, 1, 18, 6, 10, 3);
    level.buildBlk(2, 1, 18, 8, 10, 3);
    level.buildBlk(2, 1, 18, 10, 10, 3);
    level.buildBlk(2, 1, 18, 12, 10, 3);
    level.buildBlk(2, 1, 18, 14, 10, 3);
    level.buildBlk(2, 1, 19, 4, 36);
    level.buildBlk(2, 1, 19, 6, 36);
    level.buildBlk(2, 1, 19, 8, 36);
    // Row 19 leaves out columns 10 and 11, because the two long slanting lasers come down to end
    // there side by side.
    level.buildBlk(2, 1, 19, 12, 36);
    level.buildBlk(2, 1, 19, 14, 36);
    level.buildBlk(2, 1, 19, 16, 36);
    level.buildBlk(2, 1, 20, 5, 36);
    level.buildBlk(2, 1, 20, 7, 36);
    level.buildBlk(2, 1, 20, 9, 36);
    level.buildBlk(2, 1, 20, 11, 36);
    level.buildBlk(2, 1, 20, 13, 36);
    level.buildBlk(2, 1, 20, 15, 36);

    // Coin lasers: under the top, round the vault, along the walls and down the slopes.
    level.buildCoinFence(8, 1, 8, 20, 8);
    // The three lasers of the cage share the corners (17, 7) and (17, 14) and have the same last
    // three numbers. The cage has no laser of its own on top; the one along row 8 closes it there.
    level.buildCoinFence(9, 7, 17, 7, 12, 1, 5);
    level.buildCoinFence(9, 14, 17, 14, 12, 1, 5);
    level.buildCoinFence(17, 7, 17, 14, 12, 1, 5);
    level.buildCoinFence(9, 1, 14, 1, 20);
    level.buildCoinFence(9, 20, 14, 20, 20);
    // The slope starts in the cell where the wall laser ends, row 14, column 1, and falls five
    // rows over nine columns to row 19, column 10. Its twin begins at column 20 and stops at
    // column 11.
    level.buildCoinFence(14, 1, 19, 10, 12);
    level.buildCoinFence(14, 20, 19, 11, 12);
    // These short lasers cut off the two bottom corners. They end at columns 4 and 17 of row 20,
    // just outside the blocks there, which run from column 5 to 16.
    level.buildCoinFence(17, 1, 20, 4, 20);
    level.buildCoinFence(17, 20, 20, 17, 20);
}

// A rockfall under two crossed lasers. The exit lies in the wedge above the crossing, and the
// switch far off in the top left corner.
void buildLvl68(LevelBuilder& level) {
    level.buildExit(2, 11, 69);
    // The key lies right above the switch, which is at row 3, column 2. Rows 2 to 4 have no block
    // in columns 1 to 3, so neither of them is covered.
    level.buildKey(2, 2, 139);
    level.buildTicket(8, 9, 68, 1);
    level.setEdges(1, 20);
    level.setArtPanels(11, 6, 12);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // Hard pebbles, two of them on the ticket.
    level.buildBlk(1, 1, 2, 20, 3, 3);
    level.buildBlk(1, 1, 3, 6, 3, 3);
    level.buildBlk(1, 1, 3, 10, 3, 3);
    level.buildBlk(1, 1, 3, 16, 3, 3);
    level.buildBlk(1, 1, 4, 8, 3, 3);
    level.buildBlk(1, 1, 4, 12, 3, 3);
    level.buildBlk(1, 1, 5, 7, 3, 3);
    level.buildBlk(1, 1, 6, 10, 3, 3);
    level.buildBlk(1, 1, 6, 17, 3, 3);
    level.buildBlk(1, 1, 6, 20, 3, 3);
    level.buildBlk(1, 1, 7, 8, 3, 3);
    level.buildBlk(1, 1, 7, 19, 3, 3);
    // The ticket covers rows 8 and 9, columns 9 and 10. This pebble lies on one of its cells, the
    // pebble at row 9, column 10 on another and the slab at row 9, columns 8 and 9 on a third. Row
    // 8, column 10 has no block, so a quarter of the ticket shows.
    level.buildBlk(1, 1, 8, 9, 3, 3, TIX);
    level.buildBlk(1, 1, 8, 12, 3, 3);
    level.buildBlk(1, 1, 9, 2, 3, 3);
    level.buildBlk(1, 1, 9, 10, 3, 3, TIX);
    level.buildBlk(1, 1, 10, 6, 3, 3);
    level.buildBlk(1, 1, 10, 12, 3, 3);
    level.buildBlk(1, 1, 10, 15, 3, 3);
    level.buildBlk(1, 1, 10, 20, 3, 3);
    level.buildBlk(1, 1, 12, 1, 3, 3);
    level.buildBlk(1, 1, 12, 16, 3, 3);
    level.buildBlk(1, 1, 13, 6, 3, 3);
    level.buildBlk(1, 1, 14, 9, 3, 3);
    level.buildBlk(1, 1, 14, 15, 3, 3);
    level.buildBlk(1, 1, 15, 6, 3, 3);
    level.buildBlk(1, 1, 15, 13, 3, 3);
    level.buildBlk(1, 1, 15, 17, 3, 3);
    level.buildBlk(1, 1, 17, 2, 3, 3);
    level.buildBlk(1, 1, 17, 10, 3, 3);
    level.buildBlk(1, 1, 18, 12, 3, 3);
    level.buildBlk(1, 1, 18, 18, 3, 3);
    level.buildBlk(1, 1, 19, 6, 3, 3);
    level.buildBlk(1, 1, 20, 10, 3, 3);
    level.buildBlk(1, 1, 20, 12, 3, 3);
    level.buildBlk(1, 1, 20, 19, 3, 3);

    // Boulders.
    level.buildBlk(2, 2, 2, 8, 34, 3);
    level.buildBlk(2, 2, 2, 14, 34, 3);
    level.buildBlk(2, 2, 4, 4, 34, 3);
    level.buildBlk(2, 2, 4, 17, 34, 3);
    level.buildBlk(2, 2, 6, 11, 34, 3);
    level.buildBlk(2, 2, 7, 1, 34, 3);
    level.buildBlk(2, 2, 8, 5, 34, 3);
    level.buildBlk(2, 2, 8, 16, 34, 3);
    level.buildBlk(2, 2, 11, 5, 34, 3);
    level.buildBlk(2, 2, 11, 17, 34, 3);
    level.buildBlk(2, 2, 13, 10, 34, 3);
    level.buildBlk(2, 2, 14, 18, 34, 3);
    level.buildBlk(2, 2, 15, 1, 34, 3);
    level.buildBlk(2, 2, 15, 14, 34, 3);
    level.buildBlk(2, 2, 16, 8, 34, 3);
    level.buildBlk(2, 2, 17, 5, 34, 3);
    level.buildBlk(2, 2, 18, 13, 34, 3);
    level.buildBlk(2, 2, 18, 19, 34, 3);
    level.buildBlk(2, 2, 19, 3, 34, 3);

    // Gravel in the left wedge.
    level.buildBlk(1, 1, 2, 5, 5, 2);
    // The stones are placed singly, with no grid to keep them apart, so a new one has to be
    // checked by hand against the pebbles, boulders, slabs, laser ends and portals. A boulder
    // takes four cells: the one at (7, 1) also fills (7, 2), (8, 1) and (8, 2).
    level.buildBlk(1, 1, 5, 2, 5, 2);
    level.buildBlk(1, 1, 6, 1, 5, 2);
    level.buildBlk(1, 1, 7, 6, 5, 2);
    level.buildBlk(1, 1, 8, 3, 5, 2);
    level.buildBlk(1, 1, 8, 7, 5, 2);
    level.buildBlk(1, 1, 9, 4, 5, 2);
    level.buildBlk(1, 1, 10, 1, 5, 2);
    level.buildBlk(1, 1, 10, 9, 5, 2);
    level.buildBlk(1, 1, 11, 2, 5, 2);
    level.buildBlk(1, 1, 12, 3, 5, 2);
    level.buildBlk(1, 1, 12, 7, 5, 2);
    level.buildBlk(1, 1, 13, 2, 5, 2);
    level.buildBlk(1, 1, 13, 8, 5, 2);
    level.buildBlk(1, 1, 14, 3, 5, 2);
    level.buildBlk(1, 1, 14, 7, 5, 2);
    level.buildBlk(1, 1, 15, 3, 5, 2);
    level.buildBlk(1, 1, 16, 6, 5, 2);
    level.buildBlk(1, 1, 17, 4, 5, 2);
    level.buildBlk(1, 1, 18, 3, 5, 2);
    level.buildBlk(1, 1, 20, 2, 5, 2);

    // Slabs, one of them on the ticket.
    level.buildBlk(2, 1, 4, 10, 38, 3);
    level.buildBlk(2, 1, 5, 13, 38, 3);
    level.buildBlk(2, 1, 6, 7, 38, 3);
    level.buildBlk(2, 1, 8, 14, 38, 3);
    // A slab is two cells wide, and one of them lying on the ticket is enough for the TIX mark:
    // this one covers columns 8 and 9, and the ticket begins at column 9.
    level.buildBlk(2, 1, 9, 8, 38, 3, TIX);
    level.buildBlk(2, 1, 10, 3, 38, 3);
    level.buildBlk(2, 1, 10, 13, 38, 3);
    level.buildBlk(2, 1, 13, 15, 38, 3);
    level.buildBlk(2, 1, 14, 5, 38, 3);
    level.buildBlk(2, 1, 15, 9, 38, 3);
    level.buildBlk(2, 1, 16, 4, 38, 3);
    level.buildBlk(2, 1, 17, 18, 38, 3);
    level.buildBlk(2, 1, 18, 1, 38, 3);
    level.buildBlk(2, 1, 18, 10, 38, 3);
    level.buildBlk(2, 1, 19, 8, 38, 3);
    level.buildBlk(2, 1, 19, 15, 38, 3);
    level.buildBlk(2, 1, 20, 5, 38, 3);

    // Gravel in the top and right wedges.
    level.buildBlk(1, 1, 2, 18, 9, 2);
    // The colour tells the wedges apart: 9 for the top and right, 5 for the left and 14 for the
    // bottom. The hardness is 2 in all of them.
    level.buildBlk(1, 1, 4, 14, 9, 2);
    level.buildBlk(1, 1, 4, 20, 9, 2);
    level.buildBlk(1, 1, 5, 9, 9, 2);
    level.buildBlk(1, 1, 5, 12, 9, 2);
    level.buildBlk(1, 1, 5, 19, 9, 2);
    level.buildBlk(1, 1, 6, 19, 9, 2);
    level.buildBlk(1, 1, 7, 13, 9, 2);
    level.buildBlk(1, 1, 7, 16, 9, 2);
    level.buildBlk(1, 1, 8, 19, 9, 2);
    level.buildBlk(1, 1, 9, 14, 9, 2);
    level.buildBlk(1, 1, 9, 20, 9, 2);
    level.buildBlk(1, 1, 10, 17, 9, 2);
    level.buildBlk(1, 1, 11, 15, 9, 2);
    level.buildBlk(1, 1, 11, 19, 9, 2);
    level.buildBlk(1, 1, 12, 20, 9, 2);
    level.buildBlk(1, 1, 13, 18, 9, 2);
    level.buildBlk(1, 1, 14, 17, 9, 2);
    level.buildBlk(1, 1, 16, 19, 9, 2);

    // Gravel in the bottom wedge.
    level.buildBlk(1, 1, 11, 11, 14, 2);
    level.buildBlk(1, 1, 12, 12, 14, 2);
    level.buildBlk(1, 1, 14, 12, 14, 2);
    level.buildBlk(1, 1, 15, 8, 14, 2);
    level.buildBlk(1, 1, 16, 10, 14, 2);
    level.buildBlk(1, 1, 16, 16, 14, 2);
    level.buildBlk(1, 1, 17, 11, 14, 2);
    level.buildBlk(1, 1, 17, 13, 14, 2);
    level.buildBlk(1, 1, 17, 15, 14, 2);
    level.buildBlk(1, 1, 18, 7, 14, 2);
    level.buildBlk(1, 1, 18, 16, 14, 2);
    level.buildBlk(1, 1, 19, 10, 14, 2);
    level.buildBlk(1, 1, 19, 12, 14, 2);
    level.buildBlk(1, 1, 19, 18, 14, 2);
    level.buildBlk(1, 1, 20, 7, 14, 2);
    level.buildBlk(1, 1, 20, 13, 14, 2);
    level.buildBlk(1, 1, 20, 16, 14, 2);
    level.buildBlk(1, 1, 20, 18, 14, 2);

    // Bedrock round the crossing.
    level.buildDeadBlk(2, 2, 6, 14, 7);
    level.buildDeadBlk(2, 2, 11, 8, 7);
    level.buildDeadBlk(2, 2, 12, 13, 7);

    // The crossed lasers, and the portals out of the left wedge.
    level.buildFence(3, 2, 1, 7, 17, 17);
    // The two beams mirror each other and cross halfway, at row (1 + 17) / 2 = 9 and column (7 +
    // 17) / 2 = 12. The exit at row 2, column 11 is above that point between the beams. Both calls
    // name the switch at row 3, column 2, so one press deals with both.
    level.buildFence(3, 2, 1, 17, 17, 7);
    level.buildPortalBlks(7, 3, 10, 19);
    // The first cell of each pair is in the left wedge, (7, 3) and (13, 5). The other ends lie in
    // the right wedge at (10, 19) and below the crossing at (18, 8), so the ball has two ways out
    // without passing a beam. All four cells are kept free of stones.
    level.buildPortalBlks(13, 5, 18, 8);

    // Coin lasers.
    level.buildCoinFence(4, 1, 13, 19, 6, 0, 2);
    // These lasers run straight through the stones, but each of their ends stands in a cell that
    // no block fills. A stone added later must keep off those cells too, for instance (14, 1) and
    // (3, 19) here.
    level.buildCoinFence(14, 1, 3, 19, 8, 0, 3);
    level.buildCoinFence(20, 14, 14, 20, 10);
    level.buildCoinFence(19, 1, 15, 4, 8, 1, 1);
    level.buildCoinFence(5, 15, 5, 20, 4);
    // It begins at row 15, column 4, in the same cell where the short slanting laser from the
    // bottom left ends.
    level.buildCoinFence(15, 4, 15, 20, 6);
    level.buildCoinFence(20, 9, 7, 20, 4, 0);
}

// A woven rug of hard blocks, sixteen rows deep, and nothing to help but the lightning.
void buildLvl69(LevelBuilder& level) {
    level.buildExit(2, 10, 70);
    level.setEdges(4, 17);
    level.setArtPanels(12, 9, 7);
    level.paddBallSkin = 2;
    level.toolPillProb = 50;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType9 = true;
    level.pillType11 = true;

    // The gateposts of the exit.
    level.buildDeadBlk(2, 2, 1, 8, 6);
    // The posts stand at columns 8 and 9 and columns 12 and 13, in rows 1 and 2. The exit fits
    // between them at columns 10 and 11, and the top hem in row 3 closes it from below.
    level.buildDeadBlk(2, 2, 1, 12, 6);

    // The top hem and the first stripe.
    level.buildBlk(2, 1, 3, 4, 3, 5);
    // The hem row is used again at the head of each stripe: five doubles and, at columns 6, 9, 12
    // and 15, four singles make 5 * 2 + 4 = 14 columns. With two rows of tall blocks under it a
    // stripe is three rows high, so five stripes and the last hem give 5 * 3 + 1 = 16 rows.
    level.buildBlk(1, 1, 3, 6, 27, 3);
    level.buildBlk(2, 1, 3, 7, 3, 5);
    level.buildBlk(1, 1, 3, 9, 27, 3);
    level.buildBlk(2, 1, 3, 10, 3, 5);
    level.buildBlk(1, 1, 3, 12, 27, 3);
    level.buildBlk(2, 1, 3, 13, 3, 5);
    level.buildBlk(1, 1, 3, 15, 27, 3);
    level.buildBlk(2, 1, 3, 16, 3, 5);
    level.buildBlk(1, 2, 4, 4, 31, 4);
    // The wide blocks lie under the soft singles of the hem: columns 5 and 6 here, with a single
    // at column 6 above. No column is soft all the way down. Going straight up, the best columns
    // cost 3 + 5 = 8 in hardness for each stripe, so 5 * 8 + 3 = 43 for the whole rug.
    level.buildBlk(2, 2, 4, 5, 19, 5);
    level.buildBlk(1, 2, 4, 7, 31, 4);
    level.buildBlk(2, 2, 4, 8, 19, 5);
    // The two slim blocks in the middle differ in hardness, 5 and 4, and they change places from
    // stripe to stripe. Here the hard one is at column 10, in the next stripe it is at column 11.
    level.buildBlk(1, 2, 4, 10, 38, 5);
    level.buildBlk(1, 2, 4, 11, 31, 4);
    level.buildBlk(2, 2, 4, 12, 19, 5);
    level.buildBlk(1, 2, 4, 14, 31, 4);
    level.buildBlk(2, 2, 4, 15, 19, 5);
    level.buildBlk(1, 2, 4, 17, 31, 4);

    // The second stripe.
    level.buildBlk(2, 1, 6, 4, 3, 5);
    level.buildBlk(1, 1, 6, 6, 27, 3);
    level.buildBlk(2, 1, 6, 7, 3, 5);
    level.buildBlk(1, 1, 6, 9, 27, 3);
    // Colour 14 in the hems and colour 37 in the wide blocks draw a diamond on the rug. It starts
    // with this single block, is widest in rows 10 and 11 with four wide blocks, and narrows again
    // to one at row 15. The hardness stays 5, so it changes only the look.
    level.buildBlk(2, 1, 6, 10, 14, 5);
    level.buildBlk(1, 1, 6, 12, 27, 3);
    level.buildBlk(2, 1, 6, 13, 3, 5);
    level.buildBlk(1, 1, 6, 15, 27, 3);
    level.buildBlk(2, 1, 6, 16, 3, 5);
    level.buildBlk(1, 2, 7, 4, 31, 4);
    level.buildBlk(2, 2, 7, 5, 19, 5);
    level.buildBlk(1, 2, 7, 7, 31, 4);
    level.buildBlk(2, 2, 7, 8, 37, 5);
    level.buildBlk(1, 2, 7, 10, 31, 4);
    level.buildBlk(1, 2, 7, 11, 38, 5);
    level.buildBlk(2, 2, 7, 12, 37, 5);
    level.buildBlk(1, 2, 7, 14, 31, 4);
    level.buildBlk(2, 2, 7, 15, 19, 5);
    level.buildBlk(1, 2, 7, 17, 31, 4);

    // The middle stripe.
    level.buildBlk(2, 1, 9, 4, 3, 5);
    level.buildBlk(1, 1, 9, 6, 27, 3);
    level.buildBlk(2, 1, 9, 7, 14, 5);
    level.buildBlk(1, 1, 9, 9, 27, 3);
    level.buildBlk(2, 1, 9, 10, 14, 5);
    level.buildBlk(1, 1, 9, 12, 27, 3);
    level.buildBlk(2, 1, 9, 13, 14, 5);
    level.buildBlk(1, 1, 9, 15, 27, 3);
    level.buildBlk(2, 1, 9, 16, 3, 5);
    level.buildBlk(1, 2, 10, 4, 31, 4);
    level.buildBlk(2, 2, 10, 5, 37, 5);
    level.buildBlk(1, 2, 10, 7, 31, 4);
    level.buildBlk(2, 2, 10, 8, 37, 5);
    level.buildBlk(1, 2, 10, 10, 38, 5);
    level.buildBlk(1, 2, 10, 11, 31, 4);
    level.buildBlk(2, 2, 10, 12, 37, 5);
    level.buildBlk(1, 2, 10, 14, 31, 4);
    // This is the one stripe in which the diamond reaches the outer wide blocks, at columns 5 and
    // 15. The stripes above and below it repeat each other in reverse order, so a change to the
    // pattern on one side needs its counterpart on the other.
    level.buildBlk(2, 2, 10, 15, 37, 5);
    level.buildBlk(1, 2, 10, 17, 31, 4);

    // The fourth stripe.
    level.buildBlk(2, 1, 12, 4, 3, 5);
    level.buildBlk(1, 1, 12, 6, 27, 3);
    level.buildBlk(2, 1, 12, 7, 14, 5);
    level.buildBlk(1, 1, 12, 9, 27, 3);
    level.buildBlk(2, 1, 12, 10, 14, 5);
    level.buildBlk(1, 1, 12, 12, 27, 3);
    level.buildBlk(2, 1, 12, 13, 14, 5);
    level.buildBlk(1, 1, 12, 15, 27, 3);
    level.buildBlk(2, 1, 12, 16, 3, 5);
    level.buildBlk(1, 2, 13, 4, 31, 4);
    level.buildBlk(2, 2, 13, 5, 19, 5);
    level.buildBlk(1, 2, 13, 7, 31, 4);
    level.buildBlk(2, 2, 13, 8, 37, 5);
    level.buildBlk(1, 2, 13, 10, 31, 4);
    level.buildBlk(1, 2, 13, 11, 38, 5);
    level.buildBlk(2, 2, 13, 12, 37, 5);
    level.buildBlk(1, 2, 13, 14, 31, 4);
    level.buildBlk(2, 2, 13, 15, 19, 5);
    level.buildBlk(1, 2, 13, 17, 31, 4);

    // The fifth stripe.
    level.buildBlk(2, 1, 15, 4, 3, 5);
    level.buildBlk(1, 1, 15, 6, 27, 3);
    level.buildBlk(2, 1, 15, 7, 3, 5);
    level.buildBlk(1, 1, 15, 9, 27, 3);
    level.buildBlk(2, 1, 15, 10, 14, 5);
    level.buildBlk(1, 1, 15, 12, 27, 3);
    level.buildBlk(2, 1, 15, 13, 3, 5);
    level.buildBlk(1, 1, 15, 15, 27, 3);
    level.buildBlk(2, 1, 15, 16, 3, 5);
    level.buildBlk(1, 2, 16, 4, 31, 4);
    level.buildBlk(2, 2, 16, 5, 19, 5);
    level.buildBlk(1, 2, 16, 7, 31, 4);
    level.buildBlk(2, 2, 16, 8, 19, 5);
    level.buildBlk(1, 2, 16, 10, 38, 5);
    level.buildBlk(1, 2, 16, 11, 31, 4);
    level.buildBlk(2, 2, 16, 12, 19, 5);
    level.buildBlk(1, 2, 16, 14, 31, 4);
    level.buildBlk(2, 2, 16, 15, 19, 5);
    level.buildBlk(1, 2, 16, 17, 31, 4);

    // The bottom hem.
    level.buildBlk(2, 1, 18, 4, 3, 5);
    // The hem comes once more without tall blocks under it, and it is the first row that a ball
    // from below meets. Its four singles have a hardness of 3, the doubles 5.
    level.buildBlk(1, 1, 18, 6, 27, 3);
    level.buildBlk(2, 1, 18, 7, 3, 5);
    level.buildBlk(1, 1, 18, 9, 27, 3);
    level.buildBlk(2, 1, 18, 10, 3, 5);
    level.buildBlk(1, 1, 18, 12, 27, 3);
    level.buildBlk(2, 1, 18, 13, 3, 5);
    level.buildBlk(1, 1, 18, 15, 27, 3);
    level.buildBlk(2, 1, 18, 16, 3, 5);
}

}  // namespace tolvaro
