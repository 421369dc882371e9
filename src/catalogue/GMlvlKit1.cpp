// Levels 1 to 19: the opening of the game, which brings in the pieces one or two at a time.
#include "catalogue/levels.h"

namespace tolvaro {

// A rocket with the exit at its nose. Knock off a fin and the way up its side is clear.
void buildLvl1(LevelBuilder& level) {
    // Where a level of this set publishes help, the call comes before anything is built. Levels 1
    // to 5, 10, 12 and 19 do so; the others start with the exit.
    level.publishHelp();
    // The first two numbers are the row and the column. The third is one more than the level's own
    // number in every builder here, 2 for level 1 and 20 for level 19, so a builder that is copied
    // or moved to another number needs it changed too.
    level.buildExit(3, 10, 2);
    // The outermost columns in use, both included: 6 to 15 makes a field of ten. Every piece of a
    // level keeps within its own pair of edges, so a block two cells wide can start no further
    // right than one column before the second edge, here column 14.
    level.setEdges(6, 15);
    level.setArtPanels(1, 2, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 30;
    level.xLifeProb = 0;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;

    // The nose.
    level.buildDeadBlk(2, 1, 4, 10);
    // Width and height in cells come first, then the row and the column of the top left cell, with
    // rows counted downwards. This block covers columns 9 and 10 of row 5 and the next one 11 and
    // 12, so the two together lie centred under the exit.
    level.buildBlk(2, 1, 5, 9, 37, 2);
    level.buildBlk(2, 1, 5, 11, 37, 2);
    // A call that stops after its fifth argument takes the default for the sixth. A change to that
    // default would therefore reach these six blocks, but not the two above them, which pass a 2
    // of their own.
    level.buildBlk(2, 1, 6, 8, 37);
    level.buildBlk(2, 1, 6, 10, 37);
    level.buildBlk(2, 1, 6, 12, 37);
    level.buildBlk(2, 1, 7, 8, 37);
    level.buildBlk(2, 1, 7, 10, 37);
    level.buildBlk(2, 1, 7, 12, 37);

    // The hull and its porthole.
    level.buildBlk(2, 2, 8, 8, 30, 2);
    level.buildBlk(2, 2, 8, 10, 30, 2);
    level.buildBlk(2, 2, 8, 12, 30, 2);
    level.buildBlk(2, 2, 10, 8, 30, 2);
    // The step from column 8 to column 12 leaves out columns 10 and 11 of rows 10 and 11. Those
    // four cells are kept for the porthole, which closes this group.
    level.buildBlk(2, 2, 10, 12, 30, 2);
    level.buildBlk(2, 2, 12, 8, 30, 2);
    level.buildBlk(2, 2, 12, 10, 30, 2);
    level.buildBlk(2, 2, 12, 12, 30, 2);
    level.buildBlk(2, 2, 14, 8, 30, 2);
    level.buildBlk(2, 2, 14, 10, 30, 2);
    level.buildBlk(2, 2, 14, 12, 30, 2);
    level.buildBlk(2, 2, 10, 10, 31, 3);

    // The fins.
    level.buildBlk(1, 1, 13, 7, 37);
    // The field is symmetrical about the line between columns 10 and 11. A piece of width w at
    // column c has its twin at column 22 - c - w: a single cell at 7 answers to one at 14, and the
    // pair at 6 below to the pair at 14. When one side is moved, the other has to follow by the
    // same rule.
    level.buildBlk(1, 1, 13, 14, 37);
    // The fins fill the outer columns, 6 and 7 on the left and 14 and 15 on the right, from row 14
    // down to row 18. Above row 13 those columns hold nothing at all, which is what makes a lost
    // fin an open lane up to the nose.
    level.buildBlk(2, 2, 14, 6, 37, 2);
    level.buildBlk(2, 2, 14, 14, 37, 2);
    level.buildBlk(2, 2, 16, 6, 37, 2);
    level.buildBlk(2, 2, 16, 14, 37, 2);
    level.buildBlk(2, 1, 18, 6, 37, 2);
    level.buildBlk(2, 1, 18, 14, 37, 2);

    // The nozzle and the flame.
    level.buildDeadBlk(1, 2, 16, 8);
    // The dead blocks stand under the outermost columns of the hull, 8 and 13, through rows 16 and
    // 17. The four columns between them are filled with ordinary blocks, so the hull can still be
    // opened from below, but only through the middle.
    level.buildDeadBlk(1, 2, 16, 13);
    level.buildBlk(2, 2, 16, 9, 2);
    level.buildBlk(2, 2, 16, 11, 2);
    level.buildBlk(2, 1, 18, 9, 5);
    level.buildBlk(2, 1, 18, 11, 5);
    // The flame narrows from four cells in row 18 to two in row 19. For every two cells of width
    // that are lost the start moves one column to the right, from 9 to 10, which keeps it centred.
    level.buildBlk(2, 1, 19, 10, 5);
}

// A robot with ruby eyes. Its sliding jaws are the short way into its head.
void buildLvl2(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(4, 10, 3);
    level.setEdges(5, 16);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 30;
    level.xLifeProb = 0;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;

    // The aerials, the lamp and the skull, with the exit for a brain.
    level.buildDeadBlk(1, 1, 1, 7);
    level.buildDeadBlk(1, 1, 1, 14);
    level.buildDeadBlk(1, 1, 2, 7);
    level.buildDeadBlk(1, 1, 2, 14);
    level.buildDeadBlk(1, 1, 3, 6);
    level.buildDeadBlk(1, 1, 3, 15);
    level.buildDeadBlk(1, 1, 6, 5);
    level.buildDeadBlk(1, 1, 6, 16);
    level.buildBlk(2, 2, 1, 9, 2, 5);
    level.buildBlk(2, 2, 1, 11, 2, 5);
    level.buildBlk(2, 1, 3, 7, 1, 3);
    // This row closes columns 7 to 14 above the exit's room. With the side blocks of rows 4 and 5
    // and the floor in row 6, it leaves a hollow in columns 8 to 13, so the exit cannot be reached
    // before some block round it is gone.
    level.buildBlk(2, 1, 3, 9, 1, 3);
    level.buildBlk(2, 1, 3, 11, 1, 3);
    level.buildBlk(2, 1, 3, 13, 1, 3);
    level.buildBlk(2, 1, 4, 6, 1, 3);
    level.buildBlk(2, 1, 4, 14, 1, 3);
    level.buildBlk(2, 1, 5, 6, 1, 3);
    level.buildBlk(2, 1, 5, 14, 1, 3);
    // The ledge lies directly under the exit, in the same two columns. It stops a ball that comes
    // straight up through the floor there, which has to go round by columns 8 and 9 or 12 and 13.
    level.buildDeadBlk(2, 1, 5, 10);
    level.buildBlk(2, 1, 6, 6, 1);
    level.buildBlk(2, 1, 6, 8, 1);
    level.buildBlk(2, 1, 6, 10, 1);
    level.buildBlk(2, 1, 6, 12, 1);
    level.buildBlk(2, 1, 6, 14, 1);

    // The eyes, the ears and the face.
    level.buildGemWindow(7, 7, 1, 3);
    // A gem window names no size: the layouts give it two by two cells, here rows 7 and 8 of
    // columns 13 and 14. With the ears and the face blocks, both rows are filled from edge to
    // edge, from column 5 to column 16.
    level.buildGemWindow(7, 13, 1, 3);
    level.buildBlk(1, 2, 7, 5, 2);
    level.buildBlk(1, 2, 7, 16, 2);
    level.buildBlk(1, 2, 7, 6, 1);
    level.buildBlk(1, 2, 7, 15, 1);
    level.buildBlk(2, 1, 7, 9, 6);
    level.buildBlk(2, 1, 7, 11, 6);
    level.buildBlk(2, 1, 8, 9, 6);
    level.buildBlk(2, 1, 8, 11, 6);
    level.buildBlk(2, 1, 9, 8, 6);
    level.buildBlk(2, 1, 9, 12, 6);
    level.buildBlk(2, 1, 10, 8, 6);
    level.buildBlk(2, 1, 10, 12, 6);
    level.buildBlk(2, 2, 9, 6, 1);
    level.buildBlk(2, 2, 9, 14, 1);
    // This takes the middle of rows 9 and 10 and so blocks the straight way up under the exit's
    // columns. The blocks on both sides of it, columns 6 to 9 and 12 to 15, are the part of the
    // face that can be cleared.
    level.buildDeadBlk(2, 2, 9, 10);

    // The jaws and their teeth.
    level.buildSlidingDoor(12, 7, 6);
    // The ends of the jaw stop at columns 6 and 15, which leaves columns 7 to 14 to the door.
    // Eight free cells in a line are kept for each sliding door of these levels, whether its third
    // argument is 6 or 8, and no block may be put in them.
    level.buildBlk(2, 1, 12, 5, 2, 2);
    level.buildBlk(2, 1, 12, 15, 2, 2);
    level.buildBlk(2, 1, 11, 7, 30);
    level.buildBlk(2, 1, 11, 9, 30);
    level.buildBlk(2, 1, 11, 11, 30);
    level.buildBlk(2, 1, 11, 13, 30);
    // The lower teeth repeat the upper ones two rows down and cover the same eight columns as the
    // door between them, so from below the door is reached only where a tooth has been knocked
    // out.
    level.buildBlk(2, 1, 13, 7, 30);
    level.buildBlk(2, 1, 13, 9, 30);
    level.buildBlk(2, 1, 13, 11, 30);
    level.buildBlk(2, 1, 13, 13, 30);

    // The chin.
    level.buildBlk(2, 1, 14, 8, 1);
    level.buildBlk(2, 1, 14, 10, 1);
    level.buildBlk(2, 1, 14, 12, 1);
}

// An emerald mine. Dig up through the strata to the shaft; each gallery on the way holds a life.
void buildLvl3(LevelBuilder& level) {
    level.publishHelp();
    // The exit is off centre on purpose of the layout: columns 13 and 14 are the middle of the
    // shaft, whose walls stand in columns 11 and 16.
    level.buildExit(1, 13, 4);
    level.setEdges(5, 16);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType6 = true;

    // The turf and the shaft.
    level.buildBlk(2, 1, 1, 5, 9, 4);
    level.buildBlk(2, 1, 1, 7, 9, 4);
    level.buildBlk(2, 1, 1, 9, 9, 4);
    level.buildBlk(2, 1, 2, 5, 3, 4);
    level.buildBlk(2, 1, 2, 7, 3, 4);
    level.buildBlk(2, 1, 2, 9, 3, 4);
    level.buildDeadBlk(1, 2, 1, 11);
    // The two walls run from row 1 to row 5, in pieces two rows high with a single cell at the
    // end, and leave columns 12 to 15 free between them. The soil of row 6 is then the only thing
    // that closes the shaft from below.
    level.buildDeadBlk(1, 2, 1, 16);
    level.buildDeadBlk(1, 2, 3, 11);
    level.buildDeadBlk(1, 2, 3, 16);
    level.buildDeadBlk(1, 1, 5, 11);
    level.buildDeadBlk(1, 1, 5, 16);

    // The three galleries: beams, props and what lies in them.
    level.buildDeadBlk(1, 1, 3, 5, 7);
    // A gallery has a beam of four dead blocks above it, a dead prop on its inner side and the
    // edge of the field on its outer side. That leaves only the floor to come in by: for this one,
    // rows 4 and 5 of columns 5 to 7, the soil of row 6.
    level.buildDeadBlk(1, 1, 3, 6, 7);
    level.buildDeadBlk(1, 1, 3, 7, 7);
    level.buildDeadBlk(1, 1, 3, 8, 7);
    level.buildDeadBlk(1, 1, 7, 13, 7);
    level.buildDeadBlk(1, 1, 7, 14, 7);
    level.buildDeadBlk(1, 1, 7, 15, 7);
    level.buildDeadBlk(1, 1, 7, 16, 7);
    level.buildDeadBlk(1, 1, 12, 5, 7);
    level.buildDeadBlk(1, 1, 12, 6, 7);
    level.buildDeadBlk(1, 1, 12, 7, 7);
    level.buildDeadBlk(1, 1, 12, 8, 7);
    level.buildDeadBlk(1, 2, 4, 8, 7);
    level.buildDeadBlk(1, 2, 8, 13, 7);
    level.buildDeadBlk(1, 2, 13, 8, 7);
    // The life takes two by two cells, so in the three columns of the gallery it fills 5 and 6,
    // and column 7 is left for two gems, one above the other. The second gallery is arranged the
    // other way round, with its life at the right edge.
    level.buildXLifeBlk(4, 5);
    level.buildXLifeBlk(8, 15);
    level.buildXLifeBlk(13, 5);
    level.placeGem(4, 7, 2);
    level.placeGem(5, 7, 2);
    level.placeGem(8, 14, 2);
    level.placeGem(9, 14, 2);
    level.placeGem(13, 7, 2);
    level.placeGem(14, 7, 2);

    // Soil.
    level.buildBlk(2, 1, 3, 9, 32, 2);
    level.buildBlk(2, 1, 6, 6, 32, 2);
    level.buildBlk(2, 1, 6, 8, 32, 2);
    level.buildBlk(2, 1, 6, 10, 32, 2);
    level.buildBlk(2, 1, 6, 12, 32, 2);
    level.buildBlk(2, 1, 6, 14, 32, 2);
    level.buildBlk(2, 2, 4, 9, 32, 3);
    // The five double blocks of this row reach from column 6 to column 15. These single cells at 5
    // and 16 fill what is left, so that no gap at the edge leads past the soil into the shaft.
    level.buildBlk(1, 1, 6, 5, 32);
    level.buildBlk(1, 1, 6, 16, 32);

    // Sand.
    level.buildBlk(2, 1, 7, 5, 5);
    level.buildBlk(2, 1, 7, 7, 5);
    level.buildBlk(2, 1, 7, 9, 5);
    level.buildBlk(2, 1, 7, 11, 5);
    // From here down to row 17 each layer spans all twelve columns, counting the galleries that
    // are let into it. The sand covers columns 5 to 12 of rows 8 and 9, and the second gallery the
    // remaining four.
    level.buildBlk(2, 2, 8, 5, 5);
    level.buildBlk(2, 2, 8, 7, 5);
    level.buildBlk(2, 2, 8, 9, 5);
    level.buildBlk(2, 2, 8, 11, 5);

    // Clay.
    level.buildBlk(2, 2, 10, 5, 2);
    level.buildBlk(2, 2, 10, 7, 2);
    level.buildBlk(2, 2, 10, 9, 2);
    level.buildBlk(2, 2, 10, 11, 2);
    level.buildBlk(2, 2, 10, 13, 2);
    level.buildBlk(2, 2, 10, 15, 2);

    // Rose quartz.
    level.buildBlk(2, 1, 12, 9, 37);
    level.buildBlk(2, 1, 12, 11, 37);
    level.buildBlk(2, 1, 12, 13, 37);
    level.buildBlk(2, 1, 12, 15, 37);
    level.buildBlk(2, 2, 13, 9, 37);
    level.buildBlk(2, 2, 13, 11, 37);
    level.buildBlk(2, 2, 13, 13, 37);
    level.buildBlk(2, 2, 13, 15, 37);

    // Bedrock, and a boulder in it.
    level.buildBlk(2, 2, 15, 5, 4);
    level.buildBlk(2, 2, 15, 7, 4);
    level.buildBlk(2, 2, 15, 9, 4);
    level.buildBlk(2, 2, 15, 11, 4);
    level.buildBlk(2, 2, 15, 15, 4);
    // Five bedrock blocks leave columns 13 and 14 of rows 15 and 16 open for the boulder, so the
    // layer has no gap, but one part of it that is a dead block.
    level.buildDeadBlk(2, 2, 15, 13, 2);
    level.buildBlk(2, 1, 17, 6, 18);
    level.buildBlk(2, 1, 17, 8, 18);
    level.buildBlk(2, 1, 17, 12, 18);
    level.buildBlk(2, 1, 17, 14, 18);
    // The bottom row is laid as 1, 2, 2, 1, 1, 2, 2, 1 cells, twelve in all from column 5 to
    // column 16. The single cells let its joints fall in the middle of the bedrock blocks above.
    level.buildBlk(1, 1, 17, 5, 18);
    level.buildBlk(1, 1, 17, 10, 18);
    level.buildBlk(1, 1, 17, 11, 18);
    level.buildBlk(1, 1, 17, 16, 18);
}

// A piggy bank with six banks in its belly and a seventh about to drop into the slot.
void buildLvl4(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 10, 5);
    level.setEdges(3, 18);
    level.setArtPanels(2, 1, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 60;
    level.pillType2 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The slot and the savings.
    level.buildDeadBlk(2, 2, 5, 9, 3);
    // The two dead blocks cover columns 9 to 12 of rows 5 and 6, right under the bank at row 3.
    // The exit stands in row 2 above that same bank, so bank and exit have to be moved together.
    level.buildDeadBlk(2, 2, 5, 11, 3);
    level.buildBankBlk(3, 10);
    // The six banks form a grid of three by two in rows 9 to 12 and columns 7 to 12, each two
    // cells square. The body is built round it: its blocks in those rows stop at column 6 and go
    // on at column 13.
    level.buildBankBlk(9, 7);
    level.buildBankBlk(9, 9);
    level.buildBankBlk(9, 11);
    level.buildBankBlk(11, 7);
    level.buildBankBlk(11, 9);
    level.buildBankBlk(11, 11);

    // The ears, the eye and the snout.
    level.buildBlk(2, 2, 3, 13, 17, 4);
    level.buildBlk(2, 2, 3, 15, 17, 4);
    level.buildDeadBlk(2, 2, 7, 15, 8);
    // Columns 17 and 18 hold nothing but the snout, in rows 9 to 12. Once it is gone, the ball has
    // a free lane up the right side to the ears, the bank and the exit, without touching the body.
    // The pig faces right, so this level does not follow the mirror rule.
    level.buildBlk(2, 2, 9, 17, 17, 4);
    level.buildBlk(2, 2, 11, 17, 17, 4);

    // The body.
    level.buildBlk(2, 2, 5, 5, 27, 3);
    level.buildBlk(2, 2, 5, 7, 27, 3);
    level.buildBlk(2, 2, 5, 13, 27, 3);
    level.buildBlk(2, 2, 5, 15, 27, 3);
    level.buildBlk(2, 2, 7, 5, 27, 3);
    level.buildBlk(2, 2, 7, 7, 27, 3);
    level.buildBlk(2, 2, 7, 9, 27, 3);
    level.buildBlk(2, 2, 7, 11, 27, 3);
    level.buildBlk(2, 2, 7, 13, 27, 3);
    level.buildBlk(2, 2, 9, 3, 27, 3);
    level.buildBlk(2, 2, 9, 5, 27, 3);
    level.buildBlk(2, 2, 9, 13, 27, 3);
    level.buildBlk(2, 2, 9, 15, 27, 3);
    level.buildBlk(2, 2, 11, 3, 27, 3);
    level.buildBlk(2, 2, 11, 5, 27, 3);
    level.buildBlk(2, 2, 11, 13, 27, 3);
    level.buildBlk(2, 2, 11, 15, 27, 3);
    level.buildBlk(2, 2, 13, 5, 27, 3);
    level.buildBlk(2, 2, 13, 7, 27, 3);
    level.buildBlk(2, 2, 13, 9, 27, 3);
    level.buildBlk(2, 2, 13, 11, 27, 3);
    level.buildBlk(2, 2, 13, 13, 27, 3);
    level.buildBlk(2, 2, 13, 15, 27, 3);

    // The tail and the trotters.
    level.buildBlk(2, 2, 7, 3, 17, 3);
    level.buildDeadBlk(1, 1, 6, 3, 8);
    level.buildBlk(2, 2, 15, 5, 17, 3);
    level.buildBlk(2, 2, 15, 7, 17, 3);
    level.buildBlk(2, 2, 15, 13, 17, 3);
    level.buildBlk(2, 2, 15, 15, 17, 3);
    level.buildDeadBlk(2, 1, 17, 5, 8);
    // Each trotter ends in a dead block under its soft part, so from straight below it is
    // shielded. Between them, columns 9 to 12 stay empty from row 15 down, and lead the ball to
    // the belly under the banks.
    level.buildDeadBlk(2, 1, 17, 7, 8);
    level.buildDeadBlk(2, 1, 17, 13, 8);
    level.buildDeadBlk(2, 1, 17, 15, 8);
}

// A present with a jewelled bow. The first ticket is tucked in where the ribbons cross.
void buildLvl5(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 15, 6);
    // The ticket lies at the top left cell of the two seal blocks that end this builder, row 12
    // and column 10. Those two blocks are the only ones that pass TIX, so ticket and seal must
    // keep the same place.
    level.buildTicket(12, 10, 5);
    level.setEdges(5, 16);
    level.setArtPanels(2, 1, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 60;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType8 = true;

    // The corners of the field, and the bow.
    level.buildDeadBlk(2, 1, 1, 5, 3);
    // This one lies directly over the exit, which is at row 2 in the same two columns, 15 and 16.
    // Its twin in the other corner has nothing under it.
    level.buildDeadBlk(2, 1, 1, 15, 3);
    level.buildGemWindow(3, 6);
    level.buildGemWindow(3, 14);
    // The inner loops of the bow start one row lower than the outer ones, at row 4 instead of 3,
    // and so overlap them by a row on either side. The knot between them is made of two dead
    // blocks in columns 10 and 11.
    level.buildGemWindow(4, 8, 1, 3);
    level.buildGemWindow(4, 12, 1, 3);
    level.buildGemWindow(5, 6, 2, 1);
    level.buildGemWindow(5, 14, 2, 1);
    level.buildDeadBlk(2, 1, 5, 10, 3);
    level.buildDeadBlk(2, 1, 6, 10, 3);

    // The lid.
    level.buildDeadBlk(1, 2, 7, 5, 3);
    // The lid reaches from column 5 to column 16, the whole field, and its end cells are dead. The
    // paper below is one column narrower on each side, so the open lanes in columns 5 and 16 end
    // under these corners: the way to the exit leads through the lid.
    level.buildDeadBlk(1, 2, 7, 16, 3);
    level.buildBlk(2, 1, 7, 6, 4, 2);
    level.buildBlk(2, 1, 7, 8, 4, 2);
    level.buildBlk(2, 1, 7, 12, 4, 2);
    level.buildBlk(2, 1, 7, 14, 4, 2);
    level.buildBlk(2, 1, 8, 6, 4, 2);
    level.buildBlk(2, 1, 8, 8, 4, 2);
    level.buildBlk(2, 1, 8, 12, 4, 2);
    level.buildBlk(2, 1, 8, 14, 4, 2);

    // The paper.
    level.buildBlk(2, 1, 9, 6, 1);
    level.buildBlk(2, 1, 9, 8, 1);
    level.buildBlk(2, 1, 9, 12, 1);
    level.buildBlk(2, 1, 9, 14, 1);
    level.buildBlk(2, 1, 10, 6, 1);
    level.buildBlk(2, 1, 10, 8, 1);
    level.buildBlk(2, 1, 10, 12, 1);
    level.buildBlk(2, 1, 10, 14, 1);
    level.buildBlk(2, 1, 11, 6, 1);
    level.buildBlk(2, 1, 11, 8, 1);
    level.buildBlk(2, 1, 11, 12, 1);
    level.buildBlk(2, 1, 11, 14, 1);
    // The paper leaves out rows 12 and 13, where the flat ribbon runs, and columns 10 and 11,
    // where the upright one does. The four panels are each four columns wide and three rows high.
    level.buildBlk(2, 1, 14, 6, 1);
    level.buildBlk(2, 1, 14, 8, 1);
    level.buildBlk(2, 1, 14, 12, 1);
    level.buildBlk(2, 1, 14, 14, 1);
    level.buildBlk(2, 1, 15, 6, 1);
    level.buildBlk(2, 1, 15, 8, 1);
    level.buildBlk(2, 1, 15, 12, 1);
    level.buildBlk(2, 1, 15, 14, 1);
    level.buildBlk(2, 1, 16, 6, 1);
    level.buildBlk(2, 1, 16, 8, 1);
    level.buildBlk(2, 1, 16, 12, 1);
    level.buildBlk(2, 1, 16, 14, 1);

    // The ribbons, and the seal over the ticket.
    level.buildBlk(2, 1, 7, 10, 5, 5);
    level.buildBlk(2, 1, 8, 10, 5, 5);
    level.buildBlk(2, 1, 9, 10, 5, 5);
    level.buildBlk(2, 1, 10, 10, 5, 5);
    level.buildBlk(2, 1, 11, 10, 5, 5);
    level.buildBlk(2, 1, 14, 10, 5, 5);
    level.buildBlk(2, 1, 15, 10, 5, 5);
    level.buildBlk(2, 1, 16, 10, 5, 5);
    // The flat ribbon has a 2 as its sixth argument, where the upright one has a 5. Coming from
    // the side along rows 12 and 13 is therefore a different matter from following the upright
    // ribbon to the seal.
    level.buildBlk(2, 1, 12, 6, 5, 2);
    level.buildBlk(2, 1, 12, 8, 5, 2);
    level.buildBlk(2, 1, 12, 12, 5, 2);
    level.buildBlk(2, 1, 12, 14, 5, 2);
    level.buildBlk(2, 1, 13, 6, 5, 2);
    level.buildBlk(2, 1, 13, 8, 5, 2);
    level.buildBlk(2, 1, 13, 12, 5, 2);
    level.buildBlk(2, 1, 13, 14, 5, 2);
    // The seal is two flat blocks, one for each row of the crossing, and both pass TIX as the
    // seventh argument. Neither ribbon has a block in these four cells, so nothing else covers the
    // ticket.
    level.buildBlk(2, 1, 12, 10, 37, 2, TIX);
    level.buildBlk(2, 1, 13, 10, 37, 2, TIX);
}

// A canal lock: one pair of gates opens as the other shuts. Or go round, through the meadows.
void buildLvl6(LevelBuilder& level) {
    level.buildExit(3, 10, 7);
    level.setEdges(3, 18);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 60;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType9 = true;

    // The walls of the lock and its two pairs of gates.
    level.buildDeadBlk(1, 2, 5, 7, 2);
    // Five pieces of two rows each make a wall without a gap from row 5 to row 14. The two walls
    // stand in columns 7 and 14 and leave six columns between them, just enough for two flaps of
    // three.
    level.buildDeadBlk(1, 2, 5, 14, 2);
    level.buildDeadBlk(1, 2, 7, 7, 2);
    level.buildDeadBlk(1, 2, 7, 14, 2);
    level.buildDeadBlk(1, 2, 9, 7, 2);
    level.buildDeadBlk(1, 2, 9, 14, 2);
    level.buildDeadBlk(1, 2, 11, 7, 2);
    level.buildDeadBlk(1, 2, 11, 14, 2);
    level.buildDeadBlk(1, 2, 13, 7, 2);
    level.buildDeadBlk(1, 2, 13, 14, 2);
    // A flap takes three columns, here 8 to 10, and its partner takes 11 to 13. Each flap door of
    // these levels also has the two rows below it empty across its three columns, here rows 8 and
    // 9, and that space has to stay free when blocks are moved.
    level.buildFlapDoor(7, 8, 6, FlapSide::R, 1);
    level.buildFlapDoor(7, 11, 6, FlapSide::L, 1);
    // The lower pair leaves out the last argument that the upper pair gives as 1. Apart from the
    // row that is the difference between them, and it is what makes them work by turns. Giving
    // both pairs the same value would open and shut them together.
    level.buildFlapDoor(12, 8, 6, FlapSide::R);
    level.buildFlapDoor(12, 11, 6);

    // The upper reach.
    level.buildBlk(2, 1, 4, 8, 6, 3);
    level.buildBlk(2, 1, 4, 12, 6, 3);
    level.buildBlk(2, 1, 5, 8, 6, 3);
    level.buildBlk(2, 1, 5, 10, 6, 3);
    level.buildBlk(2, 1, 5, 12, 6, 3);
    level.buildBlk(2, 1, 6, 8, 6, 2);
    level.buildBlk(2, 1, 6, 10, 6, 2);
    level.buildBlk(2, 1, 6, 12, 6, 2);

    // The chamber, with a life afloat in it.
    level.buildBlk(2, 1, 10, 8, 6, 2);
    level.buildBlk(2, 1, 10, 12, 6, 2);
    level.buildBlk(2, 1, 11, 8, 6, 2);
    level.buildBlk(2, 1, 11, 12, 6, 2);
    // The life fills the two columns, 10 and 11, that the blocks of rows 10 and 11 leave free. The
    // chamber is thus closed from wall to wall below the upper gates, and the ball has to break
    // something to pass even when those are open.
    level.buildXLifeBlk(10, 10);

    // The lower reach.
    level.buildBlk(2, 1, 15, 4, 1, 2);
    level.buildBlk(2, 1, 15, 6, 1, 2);
    level.buildBlk(2, 1, 15, 8, 1, 2);
    level.buildBlk(2, 1, 15, 10, 1, 2);
    level.buildBlk(2, 1, 15, 12, 1, 2);
    level.buildBlk(2, 1, 15, 14, 1, 2);
    level.buildBlk(2, 1, 15, 16, 1, 2);
    level.buildBlk(2, 1, 16, 7, 1, 2);
    level.buildBlk(2, 1, 16, 9, 1, 2);
    level.buildBlk(2, 1, 16, 11, 1, 2);
    level.buildBlk(2, 1, 16, 13, 1, 2);

    // The meadows and their poppies.
    level.buildBlk(2, 2, 1, 5, 3, 2);
    level.buildBlk(2, 2, 1, 15, 3, 2);
    // Each meadow is four columns wide, 3 to 6 and 15 to 18, and is filled from row 1 to row 14 by
    // seven bands of two blocks each. Grass, poppies, gems and banks come in separate groups here,
    // so a block taken from one of them leaves a hole in the band.
    level.buildBlk(2, 2, 5, 3, 3, 2);
    level.buildBlk(2, 2, 5, 17, 3, 2);
    level.buildBlk(2, 2, 9, 3, 3, 2);
    level.buildBlk(2, 2, 9, 17, 3, 2);
    level.buildBlk(2, 2, 13, 3, 3, 2);
    level.buildBlk(2, 2, 13, 5, 3, 2);
    level.buildBlk(2, 2, 13, 15, 3, 2);
    level.buildBlk(2, 2, 13, 17, 3, 2);
    level.buildBlk(2, 2, 3, 3, 9, 2);
    level.buildBlk(2, 2, 3, 5, 9, 2);
    level.buildBlk(2, 2, 3, 15, 9, 2);
    level.buildBlk(2, 2, 3, 17, 9, 2);
    level.buildBlk(2, 2, 7, 5, 9, 2);
    level.buildBlk(2, 2, 7, 15, 9, 2);
    level.buildBlk(2, 2, 11, 5, 9, 2);
    level.buildBlk(2, 2, 11, 15, 9, 2);
    level.buildGemWindow(5, 5, 1, 1);
    level.buildGemWindow(5, 15, 1, 1);
    level.buildGemWindow(7, 3, 1, 1);
    level.buildGemWindow(7, 17, 1, 1);
    level.buildGemWindow(9, 5, 1, 1);
    level.buildGemWindow(9, 15, 1, 1);
    level.buildBankBlk(1, 3);
    level.buildBankBlk(1, 17);
    level.buildBankBlk(11, 3);
    level.buildBankBlk(11, 17);
}

// A sunflower with the exit at its heart, to be picked open from any side.
void buildLvl7(LevelBuilder& level) {
    // Exit, rings and petals share one centre, between columns 10 and 11 and close to rows 9 and
    // 10. The exit cannot be moved alone: the dead cup built with the inner ring lies directly
    // below it.
    level.buildExit(10, 10, 8);
    level.setEdges(5, 16);
    level.setArtPanels(2, 1, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 60;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // A life hovers over the flower.
    level.buildXLifeBlk(1, 10);

    // The petals.
    level.buildBlk(2, 2, 4, 8, 5, 3);
    level.buildBlk(2, 2, 4, 12, 5, 3);
    // The twelve petals stand three to a side, and each group of three is six cells long, the same
    // as the side of the ring that it covers. A ball therefore has to go through a petal before it
    // can touch the outer ring's ordinary blocks.
    level.buildBlk(2, 2, 7, 5, 5, 3);
    level.buildBlk(2, 2, 7, 15, 5, 3);
    level.buildBlk(2, 2, 11, 5, 5, 3);
    level.buildBlk(2, 2, 11, 15, 5, 3);
    level.buildBlk(2, 2, 14, 8, 5, 3);
    level.buildBlk(2, 2, 14, 12, 5, 3);
    level.buildBlk(2, 2, 4, 10, 15, 3);
    level.buildBlk(2, 2, 9, 5, 15, 3);
    level.buildBlk(2, 2, 9, 15, 15, 3);
    level.buildBlk(2, 2, 14, 10, 15, 3);

    // The outer ring of seeds.
    level.buildDeadBlk(1, 1, 6, 7, 3);
    // The four corners of the outer ring are dead blocks, and the petals leave them bare. So the
    // spots that a ball can reach without breaking a petal are just those that do not give way.
    level.buildDeadBlk(1, 1, 6, 14, 3);
    level.buildDeadBlk(1, 1, 13, 7, 3);
    level.buildDeadBlk(1, 1, 13, 14, 3);
    // The outer ring is made of single cells: six on each side, 24 in all, between the corners. It
    // runs round rows 6 to 13 and columns 7 to 14.
    level.buildBlk(1, 1, 6, 8, 32, 3);
    level.buildBlk(1, 1, 6, 9, 32, 3);
    level.buildBlk(1, 1, 6, 10, 32, 3);
    level.buildBlk(1, 1, 6, 11, 32, 3);
    level.buildBlk(1, 1, 6, 12, 32, 3);
    level.buildBlk(1, 1, 6, 13, 32, 3);
    level.buildBlk(1, 1, 7, 7, 32, 3);
    level.buildBlk(1, 1, 7, 14, 32, 3);
    level.buildBlk(1, 1, 8, 7, 32, 3);
    level.buildBlk(1, 1, 8, 14, 32, 3);
    level.buildBlk(1, 1, 9, 7, 32, 3);
    level.buildBlk(1, 1, 9, 14, 32, 3);
    level.buildBlk(1, 1, 10, 7, 32, 3);
    level.buildBlk(1, 1, 10, 14, 32, 3);
    level.buildBlk(1, 1, 11, 7, 32, 3);
    level.buildBlk(1, 1, 11, 14, 32, 3);
    level.buildBlk(1, 1, 12, 7, 32, 3);
    level.buildBlk(1, 1, 12, 14, 32, 3);
    level.buildBlk(1, 1, 13, 8, 32, 3);
    level.buildBlk(1, 1, 13, 9, 32, 3);
    level.buildBlk(1, 1, 13, 10, 32, 3);
    level.buildBlk(1, 1, 13, 11, 32, 3);
    level.buildBlk(1, 1, 13, 12, 32, 3);
    level.buildBlk(1, 1, 13, 13, 32, 3);

    // The inner ring, and the cup under the exit.
    level.buildBlk(1, 1, 7, 8, 14, 2);
    // The inner ring lies against the outer one, with 20 cells round rows 7 to 12 and columns 8 to
    // 13. The room inside is four by four, and a way into it costs at least a petal, an outer seed
    // and an inner one.
    level.buildBlk(1, 1, 7, 9, 14, 2);
    level.buildBlk(1, 1, 7, 10, 14, 2);
    level.buildBlk(1, 1, 7, 11, 14, 2);
    level.buildBlk(1, 1, 7, 12, 14, 2);
    level.buildBlk(1, 1, 7, 13, 14, 2);
    level.buildBlk(1, 1, 8, 8, 14, 2);
    level.buildBlk(1, 1, 8, 13, 14, 2);
    level.buildBlk(1, 1, 9, 8, 14, 2);
    level.buildBlk(1, 1, 9, 13, 14, 2);
    level.buildBlk(1, 1, 10, 8, 14, 2);
    level.buildBlk(1, 1, 10, 13, 14, 2);
    level.buildBlk(1, 1, 11, 8, 14, 2);
    level.buildBlk(1, 1, 11, 13, 14, 2);
    level.buildBlk(1, 1, 12, 8, 14, 2);
    level.buildBlk(1, 1, 12, 9, 14, 2);
    level.buildBlk(1, 1, 12, 10, 14, 2);
    level.buildBlk(1, 1, 12, 11, 14, 2);
    level.buildBlk(1, 1, 12, 12, 14, 2);
    level.buildBlk(1, 1, 12, 13, 14, 2);
    // The cup covers the exit from below only. Columns 9 and 12 of its row stay free, so a ball
    // that has broken in at the bottom can still get round it.
    level.buildDeadBlk(2, 1, 11, 10, 3);

    // The stalk and its leaves.
    level.buildDeadBlk(2, 1, 16, 10, 7);
    // Three dead blocks in columns 10 and 11 carry on from the lowest petals down to row 18, which
    // shields the flower from a shot straight up the middle. The leaves stand clear of them, in
    // columns 6 and 7 and in 14 and 15.
    level.buildDeadBlk(2, 1, 17, 10, 7);
    level.buildDeadBlk(2, 1, 18, 10, 7);
    level.buildBlk(2, 2, 16, 6, 3, 3);
    level.buildBlk(2, 2, 16, 14, 3, 3);
}

// A treasure ship under a striped sail. The chest lies in the hold, between the gun deck and the
// hatch.
void buildLvl8(LevelBuilder& level) {
    level.buildExit(2, 4, 9);
    level.setEdges(3, 18);
    level.setArtPanels(2, 1, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 0;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The ends of the yard: the exit hangs from one, a life from the other.
    level.buildDeadBlk(2, 1, 1, 4, 7);
    level.buildDeadBlk(2, 1, 1, 16, 7);
    // The life hangs under the right end of the yard as the exit does under the left one: columns
    // 4 and 16 are twins by the rule of the mirror, as both pieces are two wide.
    level.buildXLifeBlk(2, 16);

    // The sail.
    level.buildBlk(2, 2, 1, 7, 37, 4);
    level.buildBlk(2, 2, 1, 9, 37, 4);
    level.buildBlk(2, 2, 1, 11, 37, 4);
    level.buildBlk(2, 2, 1, 13, 37, 4);
    // Each band of the sail starts one column further left than the one above and has one block
    // more: four blocks from column 7, five from 6, six from 5 and seven from 4. The last reaches
    // from column 4 to 17 and leaves a single free column at either edge.
    level.buildBlk(2, 2, 3, 6, 30, 4);
    level.buildBlk(2, 2, 3, 8, 30, 4);
    level.buildBlk(2, 2, 3, 10, 30, 4);
    level.buildBlk(2, 2, 3, 12, 30, 4);
    level.buildBlk(2, 2, 3, 14, 30, 4);
    level.buildBlk(2, 2, 5, 5, 37, 4);
    level.buildBlk(2, 2, 5, 7, 37, 4);
    level.buildBlk(2, 2, 5, 9, 37, 4);
    level.buildBlk(2, 2, 5, 11, 37, 4);
    level.buildBlk(2, 2, 5, 13, 37, 4);
    level.buildBlk(2, 2, 5, 15, 37, 4);
    level.buildBlk(2, 2, 7, 4, 30, 3);
    level.buildBlk(2, 2, 7, 6, 30, 3);
    level.buildBlk(2, 2, 7, 8, 30, 3);
    level.buildBlk(2, 2, 7, 10, 30, 3);
    level.buildBlk(2, 2, 7, 12, 30, 3);
    level.buildBlk(2, 2, 7, 14, 30, 3);
    level.buildBlk(2, 2, 7, 16, 30, 3);

    // The deck and its hatch.
    level.buildDeadBlk(2, 1, 10, 5, 7);
    level.buildDeadBlk(2, 1, 10, 15, 7);
    // The hatch has columns 7 to 14 of row 10 between the two dead ends of the deck. Row 9 above
    // it is empty between the hull blocks, so a ball that comes through can play against the
    // underside of the sail.
    level.buildSlidingDoor(10, 7, 6);

    // The hull and the gun deck.
    level.buildBlk(2, 2, 9, 3, 32, 2);
    level.buildBlk(2, 2, 9, 17, 32, 2);
    level.buildBlk(2, 2, 11, 3, 32, 2);
    level.buildBlk(2, 2, 11, 17, 32, 2);
    // The hull below the gun deck is six blocks wide, from column 5 to 16, and the two banks that
    // went overboard fill the cells at its ends. Rows 15 and 16 are therefore closed across the
    // field.
    level.buildBlk(2, 2, 15, 5, 32, 2);
    level.buildBlk(2, 2, 15, 7, 32, 2);
    level.buildBlk(2, 2, 15, 9, 32, 2);
    level.buildBlk(2, 2, 15, 11, 32, 2);
    level.buildBlk(2, 2, 15, 13, 32, 2);
    level.buildBlk(2, 2, 15, 15, 32, 2);
    level.buildGemWindow(13, 3, 1, 1);
    level.buildGemWindow(13, 5, 1, 1);
    level.buildGemWindow(13, 15, 1, 1);
    level.buildGemWindow(13, 17, 1, 1);
    // The gun deck is a row of eight windows, each two cells square, from column 3 to column 18.
    // They are listed by their kind and not from left to right, so to change one, look for its
    // column, which is the second number.
    level.buildGemWindow(13, 7, 1, 2);
    level.buildGemWindow(13, 11, 1, 3);
    level.buildGemWindow(13, 9, 1, 4);
    level.buildGemWindow(13, 13);

    // The cargo, some of it overboard.
    level.buildChestBlk(11, 10);
    level.buildBankBlk(11, 5);
    // Two banks on either side leave columns 9 and 12 free next to the chest, in columns 10 and
    // 11. The chest can thus be hit from the side as well as from the gun deck below.
    level.buildBankBlk(11, 7);
    level.buildBankBlk(11, 13);
    level.buildBankBlk(11, 15);
    level.buildBankBlk(15, 3);
    level.buildBankBlk(15, 17);

    // The sea.
    level.buildBlk(2, 2, 17, 3, 1);
    // Eight blocks fill rows 17 and 18 from edge to edge. With the hull and the gun deck that
    // makes three closed bands between the paddle and the hold.
    level.buildBlk(2, 2, 17, 5, 1);
    level.buildBlk(2, 2, 17, 7, 1);
    level.buildBlk(2, 2, 17, 9, 1);
    level.buildBlk(2, 2, 17, 11, 1);
    level.buildBlk(2, 2, 17, 13, 1);
    level.buildBlk(2, 2, 17, 15, 1);
    level.buildBlk(2, 2, 17, 17, 1);
}

// A castle behind its moat. Each tower keeps a diamond just inside its door; the gate leads on to
// the exit.
void buildLvl9(LevelBuilder& level) {
    level.buildExit(2, 10, 10);
    level.setEdges(2, 19);
    level.setArtPanels(1, 2, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 35;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType6 = true;
    level.pillType9 = true;

    // The clouds.
    level.buildBlk(2, 2, 1, 2, 30, 3);
    level.buildBlk(2, 2, 1, 4, 30, 3);
    level.buildBlk(2, 2, 1, 16, 30, 3);
    level.buildBlk(2, 2, 1, 18, 30, 3);

    // The towers: battlements, walls and doorposts.
    level.buildDeadBlk(1, 1, 3, 2, 2);
    // The battlements are the odd cells of row 3: 2, 4 and 6 on one side and 15, 17 and 19 on the
    // other. Row 4 closes the tower completely below them, so the gaps do not lead inside.
    level.buildDeadBlk(1, 1, 3, 4, 2);
    level.buildDeadBlk(1, 1, 3, 6, 2);
    level.buildDeadBlk(1, 1, 3, 15, 2);
    level.buildDeadBlk(1, 1, 3, 17, 2);
    level.buildDeadBlk(1, 1, 3, 19, 2);
    level.buildDeadBlk(1, 1, 4, 2, 2);
    level.buildDeadBlk(1, 1, 4, 3, 2);
    level.buildDeadBlk(1, 1, 4, 4, 2);
    level.buildDeadBlk(1, 1, 4, 5, 2);
    level.buildDeadBlk(1, 1, 4, 6, 2);
    level.buildDeadBlk(1, 1, 4, 15, 2);
    level.buildDeadBlk(1, 1, 4, 16, 2);
    level.buildDeadBlk(1, 1, 4, 17, 2);
    level.buildDeadBlk(1, 1, 4, 18, 2);
    level.buildDeadBlk(1, 1, 4, 19, 2);
    // From here down to row 13 the towers have a doorway, three columns wide, between the dead
    // cells at 2 and 6 or at 15 and 19. The extra cells at 7 and 14 are the posts of the gate in
    // the middle.
    level.buildDeadBlk(1, 1, 11, 2, 2);
    level.buildDeadBlk(1, 1, 11, 6, 2);
    level.buildDeadBlk(1, 1, 11, 7, 2);
    level.buildDeadBlk(1, 1, 11, 14, 2);
    level.buildDeadBlk(1, 1, 11, 15, 2);
    level.buildDeadBlk(1, 1, 11, 19, 2);
    level.buildDeadBlk(1, 1, 12, 2, 2);
    level.buildDeadBlk(1, 1, 12, 6, 2);
    level.buildDeadBlk(1, 1, 12, 7, 2);
    level.buildDeadBlk(1, 1, 12, 14, 2);
    level.buildDeadBlk(1, 1, 12, 15, 2);
    level.buildDeadBlk(1, 1, 12, 19, 2);
    level.buildDeadBlk(1, 1, 13, 2, 2);
    level.buildDeadBlk(1, 1, 13, 6, 2);
    level.buildDeadBlk(1, 1, 13, 7, 2);
    level.buildDeadBlk(1, 1, 13, 14, 2);
    level.buildDeadBlk(1, 1, 13, 15, 2);
    level.buildDeadBlk(1, 1, 13, 19, 2);
    // The outer walls go up to row 5, but the inner ones, in columns 6 and 15, begin only at row
    // 7. The two rows above are filled by banner blocks, the one part of a tower's walls that is
    // not dead.
    level.buildDeadBlk(1, 2, 5, 2, 2);
    level.buildDeadBlk(1, 2, 5, 19, 2);
    level.buildDeadBlk(1, 2, 7, 2, 2);
    level.buildDeadBlk(1, 2, 7, 6, 2);
    level.buildDeadBlk(1, 2, 7, 15, 2);
    level.buildDeadBlk(1, 2, 7, 19, 2);
    level.buildDeadBlk(1, 2, 9, 2, 2);
    level.buildDeadBlk(1, 2, 9, 6, 2);
    level.buildDeadBlk(1, 2, 9, 15, 2);
    level.buildDeadBlk(1, 2, 9, 19, 2);

    // Their doors, and the gate between them.
    level.buildFlapDoor(11, 3, 8, FlapSide::R, 1);
    // Here the last argument is 1, while the gate in the middle leaves it out, so the towers and
    // the gate are told apart as the two pairs of the canal lock are. A fifth argument needs the
    // fourth before it, which is why the side is written out.
    level.buildFlapDoor(11, 16, 8, FlapSide::L, 1);
    level.buildFlapDoor(11, 8, 8, FlapSide::R);
    level.buildFlapDoor(11, 11, 8);

    // The banners in the towers, and the treasure.
    level.buildBlk(1, 2, 5, 5, 4, 3);
    level.buildBlk(1, 2, 5, 6, 4, 3);
    level.buildBlk(1, 2, 5, 15, 4, 3);
    level.buildBlk(1, 2, 5, 16, 4, 3);
    // Inside a tower three columns and six rows are packed full: a chest and a banner in rows 5
    // and 6, a banner and a bank in 7 and 8, a diamond and a banner in 9 and 10. The single column
    // changes sides from band to band, and the right tower mirrors it.
    level.buildBlk(1, 2, 7, 3, 4, 3);
    level.buildBlk(1, 2, 7, 18, 4, 3);
    level.buildBlk(1, 2, 9, 5, 4, 3);
    level.buildBlk(1, 2, 9, 16, 4, 3);
    level.buildGemWindow(9, 3, 3);
    level.buildGemWindow(9, 17, 3);
    level.buildChestBlk(5, 3);
    level.buildChestBlk(5, 17);
    level.buildBankBlk(1, 6);
    level.buildBankBlk(1, 14);
    level.buildBankBlk(7, 4);
    level.buildBankBlk(7, 16);
    level.buildBankBlk(8, 9);
    level.buildBankBlk(8, 11);

    // The keep, with the exit on its turret.
    level.buildDeadBlk(2, 1, 3, 10, 2);
    // The two dead blocks of the turret carry the exit, which is in row 2 over the same columns.
    // On both sides of them rows 3 and 4 are open above the keep, so the ball goes round the
    // turret and not through it.
    level.buildDeadBlk(2, 1, 4, 10, 2);
    level.buildBlk(2, 2, 5, 8, 37, 3);
    level.buildBlk(2, 2, 5, 10, 37, 3);
    level.buildBlk(2, 2, 5, 12, 37, 3);
    level.buildBlk(2, 1, 7, 7, 5, 2);
    level.buildBlk(2, 1, 7, 9, 5, 2);
    level.buildBlk(2, 1, 7, 11, 5, 2);
    level.buildBlk(2, 1, 7, 13, 5, 2);
    level.buildBlk(2, 1, 10, 7, 5, 2);
    level.buildBlk(2, 1, 10, 9, 5, 2);
    level.buildBlk(2, 1, 10, 11, 5, 2);
    level.buildBlk(2, 1, 10, 13, 5, 2);
    // Rows 7 to 10 of the keep are closed from column 7 to column 14: these blocks take the ends
    // of rows 8 and 9, and the two banks the four cells between. A ball that has passed the gate
    // has to eat through them.
    level.buildBlk(2, 2, 8, 7, 5, 3);
    level.buildBlk(2, 2, 8, 13, 5, 3);

    // The bank and the drawbridge.
    level.buildBlk(2, 2, 14, 2, 3, 2);
    level.buildBlk(2, 2, 14, 4, 3, 2);
    level.buildBlk(2, 2, 14, 6, 3, 2);
    level.buildBlk(2, 2, 14, 14, 3, 2);
    level.buildBlk(2, 2, 14, 16, 3, 2);
    level.buildBlk(2, 2, 14, 18, 3, 2);
    // The bank is three blocks wide on each side, and the drawbridge four cells in the middle.
    // These narrow blocks at columns 8 and 13 close the rest, so that rows 14 and 15 have no gap
    // under the doors.
    level.buildBlk(1, 2, 14, 8, 32, 3);
    level.buildBlk(1, 2, 14, 13, 32, 3);
    level.buildBlk(2, 1, 14, 9, 32, 2);
    level.buildBlk(2, 1, 14, 11, 32, 2);
    level.buildBlk(2, 1, 15, 9, 32, 2);
    level.buildBlk(2, 1, 15, 11, 32, 2);
    level.buildBlk(2, 1, 16, 8, 32, 2);
    level.buildBlk(2, 1, 16, 10, 32, 2);
    level.buildBlk(2, 1, 16, 12, 32, 2);
    level.buildBlk(2, 1, 17, 8, 32, 2);
    level.buildBlk(2, 1, 17, 10, 32, 2);
    level.buildBlk(2, 1, 17, 12, 32, 2);
    level.buildBlk(2, 1, 18, 8, 32, 2);
    level.buildBlk(2, 1, 18, 10, 32, 2);
    level.buildBlk(2, 1, 18, 12, 32, 2);

    // The moat.
    level.buildBlk(2, 1, 16, 2, 1);
    level.buildBlk(2, 1, 16, 4, 1);
    level.buildBlk(2, 1, 16, 6, 1);
    level.buildBlk(2, 1, 16, 14, 1);
    level.buildBlk(2, 1, 16, 16, 1);
    level.buildBlk(2, 1, 16, 18, 1);
    level.buildBlk(2, 1, 17, 2, 1);
    level.buildBlk(2, 1, 17, 4, 1);
    level.buildBlk(2, 1, 17, 6, 1);
    level.buildBlk(2, 1, 17, 14, 1);
    level.buildBlk(2, 1, 17, 16, 1);
    level.buildBlk(2, 1, 17, 18, 1);
    // The last row of the moat is shorter than the two above it. It starts at column 4 and ends at
    // 17, and leaves the corners open.
    level.buildBlk(2, 1, 18, 4, 1);
    level.buildBlk(2, 1, 18, 6, 1);
    level.buildBlk(2, 1, 18, 14, 1);
    level.buildBlk(2, 1, 18, 16, 1);
}

// A padlock with the first key inside its shackle. The brass is hard, but the keyhole gives at a
// touch.
void buildLvl10(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(3, 7, 11);
    // Key and exit are twins: columns 7 and 13, two cells each, in the same row. Both have a ledge
    // of their own in row 4, so either one can only be moved together with its ledge.
    level.buildKey(3, 13, 131);
    level.setEdges(6, 15);
    level.setArtPanels(3, 1, 3);
    level.paddBallSkin = 2;
    level.toolPillProb = 35;
    level.xLifeProb = 0;
    level.coinProb = 70;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType7 = true;

    // The shackle, with a ledge each for the exit and the key.
    level.buildDeadBlk(1, 1, 1, 8);
    level.buildDeadBlk(1, 1, 1, 9);
    level.buildDeadBlk(1, 1, 1, 10);
    level.buildDeadBlk(1, 1, 1, 11);
    level.buildDeadBlk(1, 1, 1, 12);
    level.buildDeadBlk(1, 1, 1, 13);
    level.buildDeadBlk(1, 1, 3, 6);
    level.buildDeadBlk(1, 1, 3, 15);
    level.buildDeadBlk(1, 1, 4, 6);
    level.buildDeadBlk(1, 1, 4, 15);
    level.buildDeadBlk(1, 1, 5, 6);
    level.buildDeadBlk(1, 1, 5, 15);
    level.buildDeadBlk(2, 1, 2, 6);
    level.buildDeadBlk(2, 1, 2, 14);
    // Row 4 is closed from edge to edge: the shackle at 6 and 15, the ledges at 7 and 8 and at 13
    // and 14, and the two banks in the four columns between. The banks are the only part of it
    // that is not dead, so they stand between the ball and both prizes.
    level.buildDeadBlk(2, 1, 4, 7);
    level.buildDeadBlk(2, 1, 4, 13);

    // The case and its rivets.
    level.buildBlk(2, 1, 6, 7, 15, 3);
    level.buildBlk(2, 1, 6, 9, 15, 3);
    level.buildBlk(2, 1, 6, 11, 15, 3);
    level.buildBlk(2, 1, 6, 13, 15, 3);
    // The case is laid like brickwork, with the joints of one row over the blocks of the next. A
    // row that starts at column 6 reaches both edges by itself, and one that starts at 7 needs a
    // single rivet at each end.
    level.buildBlk(2, 1, 7, 6, 15, 3);
    level.buildBlk(2, 1, 7, 8, 15, 3);
    level.buildBlk(2, 1, 7, 10, 15, 3);
    level.buildBlk(2, 1, 7, 12, 15, 3);
    level.buildBlk(2, 1, 7, 14, 15, 3);
    level.buildBlk(2, 1, 8, 7, 15, 3);
    level.buildBlk(2, 1, 8, 9, 15, 3);
    level.buildBlk(2, 1, 8, 11, 15, 3);
    level.buildBlk(2, 1, 8, 13, 15, 3);
    level.buildBlk(2, 1, 9, 7, 15, 3);
    level.buildBlk(2, 1, 9, 13, 15, 3);
    level.buildBlk(2, 1, 10, 7, 15, 3);
    level.buildBlk(2, 1, 10, 13, 15, 3);
    level.buildBlk(2, 1, 11, 7, 15, 3);
    level.buildBlk(2, 1, 11, 13, 15, 3);
    level.buildBlk(2, 1, 12, 7, 15, 3);
    level.buildBlk(2, 1, 12, 13, 15, 3);
    level.buildBlk(2, 1, 13, 6, 15, 3);
    level.buildBlk(2, 1, 13, 8, 15, 3);
    level.buildBlk(2, 1, 13, 12, 15, 3);
    level.buildBlk(2, 1, 13, 14, 15, 3);
    level.buildBlk(2, 1, 14, 6, 15, 3);
    level.buildBlk(2, 1, 14, 8, 15, 3);
    level.buildBlk(2, 1, 14, 12, 15, 3);
    level.buildBlk(2, 1, 14, 14, 15, 3);
    level.buildBlk(2, 1, 15, 7, 15, 3);
    level.buildBlk(2, 1, 15, 13, 15, 3);
    level.buildBlk(2, 1, 16, 7, 15, 3);
    level.buildBlk(2, 1, 16, 13, 15, 3);
    level.buildBlk(2, 1, 17, 7, 15, 3);
    level.buildBlk(2, 1, 17, 9, 15, 3);
    level.buildBlk(2, 1, 17, 11, 15, 3);
    level.buildBlk(2, 1, 17, 13, 15, 3);
    level.buildBlk(2, 1, 18, 8, 15, 3);
    level.buildBlk(2, 1, 18, 10, 15, 3);
    level.buildBlk(2, 1, 18, 12, 15, 3);
    // Twenty rivets fill the end cells of the rows that begin one column in, so the case is closed
    // up to the edges from row 6 to row 17. In row 18 they stand at 7 and 14 instead, which rounds
    // off the lower corners.
    level.buildBlk(1, 1, 6, 6, 2, 5);
    level.buildBlk(1, 1, 6, 15, 2, 5);
    level.buildBlk(1, 1, 8, 6, 2, 5);
    level.buildBlk(1, 1, 8, 15, 2, 5);
    level.buildBlk(1, 1, 9, 6, 2, 5);
    level.buildBlk(1, 1, 9, 15, 2, 5);
    level.buildBlk(1, 1, 10, 6, 2, 5);
    level.buildBlk(1, 1, 10, 15, 2, 5);
    level.buildBlk(1, 1, 11, 6, 2, 5);
    level.buildBlk(1, 1, 11, 15, 2, 5);
    level.buildBlk(1, 1, 12, 6, 2, 5);
    level.buildBlk(1, 1, 12, 15, 2, 5);
    level.buildBlk(1, 1, 15, 6, 2, 5);
    level.buildBlk(1, 1, 15, 15, 2, 5);
    level.buildBlk(1, 1, 16, 6, 2, 5);
    level.buildBlk(1, 1, 16, 15, 2, 5);
    level.buildBlk(1, 1, 17, 6, 2, 5);
    level.buildBlk(1, 1, 17, 15, 2, 5);
    level.buildBlk(1, 1, 18, 7, 2, 5);
    level.buildBlk(1, 1, 18, 14, 2, 5);

    // The keyhole.
    level.buildBlk(2, 1, 9, 9, 18);
    level.buildBlk(2, 1, 9, 11, 18);
    level.buildBlk(2, 1, 12, 9, 18);
    level.buildBlk(2, 1, 12, 11, 18);
    // The keyhole is four cells wide at the top, two in rows 13 and 14 and four again below. It
    // ends at row 16, so two rows of brass have to be opened before it helps, and three more, rows
    // 8, 7 and 6, lie above it.
    level.buildBlk(2, 1, 13, 10, 18);
    level.buildBlk(2, 1, 14, 10, 18);
    level.buildBlk(2, 1, 15, 9, 18);
    level.buildBlk(2, 1, 15, 11, 18);
    level.buildBlk(2, 1, 16, 9, 18);
    level.buildBlk(2, 1, 16, 11, 18);

    // The savings under lock and key.
    level.buildBankBlk(4, 9);
    level.buildBankBlk(4, 11);
    // These two banks fill rows 10 and 11 of the keyhole, so its soft blocks are interrupted there
    // across all four columns. The pair at row 4 is the one inside the shackle.
    level.buildBankBlk(10, 9);
    level.buildBankBlk(10, 11);
}

// A chessboard on its table. The squares are many and hard; the trays beside them are the quicker
// way.
void buildLvl11(LevelBuilder& level) {
    level.buildExit(2, 8, 12);
    // This is the one level of the set that is not centred between columns 10 and 11. With edges
    // at 2 and 15 its middle is between 8 and 9, and a piece of width w at column c has its twin
    // at 18 - c - w: the rook at 4 answers to the one at 12.
    level.setEdges(2, 15);
    level.setArtPanels(2, 3, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 5;
    level.coinProb = 60;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;

    // Black's rooks, with a life for a king, and White's rooks.
    level.buildBlk(2, 2, 3, 4, 38, 4);
    level.buildBlk(2, 2, 3, 12, 38, 4);
    // The life lies right under the exit, in columns 8 and 9, and rests on the table's upper edge
    // in row 5. Exit, life and table thus follow each other without a gap.
    level.buildXLifeBlk(3, 8);
    level.buildBlk(2, 2, 17, 4, 30, 4);
    level.buildBlk(2, 2, 17, 12, 30, 4);

    // The table.
    level.buildBlk(2, 1, 5, 3, 32);
    level.buildBlk(2, 1, 5, 5, 32);
    level.buildBlk(2, 1, 5, 7, 32);
    level.buildBlk(2, 1, 5, 9, 32);
    level.buildBlk(2, 1, 5, 11, 32);
    level.buildBlk(2, 1, 5, 13, 32);
    // The inner rows of the table's edges, 6 and 15, span the field from column 2 to column 15,
    // and the outer ones, 5 and 16, are one cell shorter on either side. The board and its trays
    // are closed in above and below by the inner ones.
    level.buildBlk(2, 1, 6, 2, 32);
    level.buildBlk(2, 1, 6, 4, 32);
    level.buildBlk(2, 1, 6, 6, 32);
    level.buildBlk(2, 1, 6, 8, 32);
    level.buildBlk(2, 1, 6, 10, 32);
    level.buildBlk(2, 1, 6, 12, 32);
    level.buildBlk(2, 1, 6, 14, 32);
    level.buildBlk(2, 1, 15, 2, 32);
    level.buildBlk(2, 1, 15, 4, 32);
    level.buildBlk(2, 1, 15, 6, 32);
    level.buildBlk(2, 1, 15, 8, 32);
    level.buildBlk(2, 1, 15, 10, 32);
    level.buildBlk(2, 1, 15, 12, 32);
    level.buildBlk(2, 1, 15, 14, 32);
    level.buildBlk(2, 1, 16, 3, 32);
    level.buildBlk(2, 1, 16, 5, 32);
    level.buildBlk(2, 1, 16, 7, 32);
    level.buildBlk(2, 1, 16, 9, 32);
    level.buildBlk(2, 1, 16, 11, 32);
    level.buildBlk(2, 1, 16, 13, 32);

    // The trays and their rails.
    level.buildBlk(2, 2, 7, 2, 3, 2);
    // A tray is two columns wide and four blocks long, from row 7 to row 14, with two kinds taking
    // turns. Straight up through it a ball breaks four blocks, where a column of the board costs
    // it eight squares. The table's edges come on top of either.
    level.buildBlk(2, 2, 7, 14, 3, 2);
    level.buildBlk(2, 2, 11, 2, 3, 2);
    level.buildBlk(2, 2, 11, 14, 3, 2);
    level.buildBlk(2, 2, 9, 2, 33, 2);
    level.buildBlk(2, 2, 9, 14, 33, 2);
    level.buildBlk(2, 2, 13, 2, 33, 2);
    level.buildBlk(2, 2, 13, 14, 33, 2);
    level.buildDeadBlk(1, 2, 7, 4, 3);
    // The rails are dead from row 7 to row 14, in columns 4 and 13, so a ball that is in a tray
    // cannot slip over to the board, nor back, before it has left through the table's edge.
    level.buildDeadBlk(1, 2, 7, 13, 3);
    level.buildDeadBlk(1, 2, 9, 4, 3);
    level.buildDeadBlk(1, 2, 9, 13, 3);
    level.buildDeadBlk(1, 2, 11, 4, 3);
    level.buildDeadBlk(1, 2, 11, 13, 3);
    level.buildDeadBlk(1, 2, 13, 4, 3);
    level.buildDeadBlk(1, 2, 13, 13, 3);

    // The light squares.
    level.buildBlk(1, 1, 7, 5, 30, 3);
    // A square is light where row and column add up to an even number: 7 and 5 make 12. The board
    // covers rows 7 to 14 and columns 5 to 12, which gives 32 light squares, all of them listed in
    // this group.
    level.buildBlk(1, 1, 7, 7, 30, 3);
    level.buildBlk(1, 1, 7, 9, 30, 3);
    level.buildBlk(1, 1, 7, 11, 30, 3);
    level.buildBlk(1, 1, 8, 6, 30, 3);
    level.buildBlk(1, 1, 8, 8, 30, 3);
    level.buildBlk(1, 1, 8, 10, 30, 3);
    level.buildBlk(1, 1, 8, 12, 30, 3);
    level.buildBlk(1, 1, 9, 5, 30, 3);
    level.buildBlk(1, 1, 9, 7, 30, 3);
    level.buildBlk(1, 1, 9, 9, 30, 3);
    level.buildBlk(1, 1, 9, 11, 30, 3);
    level.buildBlk(1, 1, 10, 6, 30, 3);
    level.buildBlk(1, 1, 10, 8, 30, 3);
    level.buildBlk(1, 1, 10, 10, 30, 3);
    level.buildBlk(1, 1, 10, 12, 30, 3);
    level.buildBlk(1, 1, 11, 5, 30, 3);
    level.buildBlk(1, 1, 11, 7, 30, 3);
    level.buildBlk(1, 1, 11, 9, 30, 3);
    level.buildBlk(1, 1, 11, 11, 30, 3);
    level.buildBlk(1, 1, 12, 6, 30, 3);
    level.buildBlk(1, 1, 12, 8, 30, 3);
    level.buildBlk(1, 1, 12, 10, 30, 3);
    level.buildBlk(1, 1, 12, 12, 30, 3);
    level.buildBlk(1, 1, 13, 5, 30, 3);
    level.buildBlk(1, 1, 13, 7, 30, 3);
    level.buildBlk(1, 1, 13, 9, 30, 3);
    level.buildBlk(1, 1, 13, 11, 30, 3);
    level.buildBlk(1, 1, 14, 6, 30, 3);
    level.buildBlk(1, 1, 14, 8, 30, 3);
    level.buildBlk(1, 1, 14, 10, 30, 3);
    level.buildBlk(1, 1, 14, 12, 30, 3);

    // The dark squares.
    level.buildBlk(1, 1, 7, 6, 38, 3);
    // The dark squares are those with an odd sum, such as 7 and 6. The lower left corner, row 14
    // and column 5, adds up to 19 and is dark, as on a real board. Each cell belongs to just one
    // of the two lists, and moving the board by a single row would swap the colours.
    level.buildBlk(1, 1, 7, 8, 38, 3);
    level.buildBlk(1, 1, 7, 10, 38, 3);
    level.buildBlk(1, 1, 7, 12, 38, 3);
    level.buildBlk(1, 1, 8, 5, 38, 3);
    level.buildBlk(1, 1, 8, 7, 38, 3);
    level.buildBlk(1, 1, 8, 9, 38, 3);
    level.buildBlk(1, 1, 8, 11, 38, 3);
    level.buildBlk(1, 1, 9, 6, 38, 3);
    level.buildBlk(1, 1, 9, 8, 38, 3);
    level.buildBlk(1, 1, 9, 10, 38, 3);
    level.buildBlk(1, 1, 9, 12, 38, 3);
    level.buildBlk(1, 1, 10, 5, 38, 3);
    level.buildBlk(1, 1, 10, 7, 38, 3);
    level.buildBlk(1, 1, 10, 9, 38, 3);
    level.buildBlk(1, 1, 10, 11, 38, 3);
    level.buildBlk(1, 1, 11, 6, 38, 3);
    level.buildBlk(1, 1, 11, 8, 38, 3);
    level.buildBlk(1, 1, 11, 10, 38, 3);
    level.buildBlk(1, 1, 11, 12, 38, 3);
    level.buildBlk(1, 1, 12, 5, 38, 3);
    level.buildBlk(1, 1, 12, 7, 38, 3);
    level.buildBlk(1, 1, 12, 9, 38, 3);
    level.buildBlk(1, 1, 12, 11, 38, 3);
    level.buildBlk(1, 1, 13, 6, 38, 3);
    level.buildBlk(1, 1, 13, 8, 38, 3);
    level.buildBlk(1, 1, 13, 10, 38, 3);
    level.buildBlk(1, 1, 13, 12, 38, 3);
    level.buildBlk(1, 1, 14, 5, 38, 3);
    level.buildBlk(1, 1, 14, 7, 38, 3);
    level.buildBlk(1, 1, 14, 9, 38, 3);
    level.buildBlk(1, 1, 14, 11, 38, 3);
}

// A skull with kill blocks for eyes and the exit in its brow. Its cheekbones shield the eyes from
// below.
void buildLvl12(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(6, 10, 13);
    level.setEdges(3, 18);
    level.setArtPanels(3, 1, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType6 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The kill blocks: two on shelves in the corners, two in the eye sockets.
    level.buildKillBlk(1, 3, 2);
    level.buildKillBlk(1, 17, 2);
    // The eyes fill columns 6 and 7 and columns 14 and 15 of rows 9 and 10. Row 8 above them and
    // the column on their inner side, 8 or 13, stay empty, so a ball that gets into a socket has
    // room to move, right next to the kill block.
    level.buildKillBlk(9, 6, 2);
    level.buildKillBlk(9, 14, 2);
    level.buildDeadBlk(2, 1, 3, 3, 8);
    level.buildDeadBlk(2, 1, 3, 17, 8);
    // The dead blocks guard each socket on its outer side, rows 8 to 11, and below, in row 11. The
    // inner cell of that floor, at column 8 or 13, is only an ordinary block, built with the bone
    // below, and there the shield ends.
    level.buildDeadBlk(1, 2, 8, 5, 8);
    level.buildDeadBlk(1, 2, 8, 16, 8);
    level.buildDeadBlk(1, 2, 10, 5, 8);
    level.buildDeadBlk(1, 2, 10, 16, 8);
    level.buildDeadBlk(1, 1, 11, 6, 8);
    level.buildDeadBlk(1, 1, 11, 7, 8);
    level.buildDeadBlk(1, 1, 11, 14, 8);
    level.buildDeadBlk(1, 1, 11, 15, 8);

    // The bone, and the ledge under the exit.
    level.buildBlk(2, 2, 3, 5, 30, 3);
    level.buildBlk(2, 2, 3, 7, 30, 3);
    level.buildBlk(2, 2, 3, 9, 30, 3);
    level.buildBlk(2, 2, 3, 11, 30, 3);
    level.buildBlk(2, 2, 3, 13, 30, 3);
    level.buildBlk(2, 2, 3, 15, 30, 3);
    // This block is the ceiling over the exit. Next to it columns 9 and 12 are left open, and in
    // row 6 the whole niche from 9 to 12 is, so the exit has a free cell on each side.
    level.buildBlk(2, 1, 5, 10, 30, 3);
    level.buildBlk(2, 2, 5, 3, 30);
    level.buildBlk(2, 2, 5, 5, 30);
    level.buildBlk(2, 2, 5, 7, 30);
    level.buildBlk(2, 2, 5, 13, 30);
    level.buildBlk(2, 2, 5, 15, 30);
    level.buildBlk(2, 2, 5, 17, 30);
    level.buildBlk(2, 2, 8, 3, 30);
    level.buildBlk(2, 2, 8, 17, 30);
    level.buildBlk(2, 2, 10, 3, 30);
    level.buildBlk(2, 2, 10, 17, 30);
    level.buildBlk(2, 1, 12, 4, 30);
    level.buildBlk(2, 1, 12, 6, 30);
    level.buildBlk(2, 1, 12, 8, 30);
    level.buildBlk(2, 1, 12, 12, 30);
    level.buildBlk(2, 1, 12, 14, 30);
    level.buildBlk(2, 1, 12, 16, 30);
    level.buildBlk(2, 1, 13, 5, 30);
    level.buildBlk(2, 1, 13, 7, 30);
    level.buildBlk(2, 1, 13, 13, 30);
    level.buildBlk(2, 1, 13, 15, 30);
    level.buildBlk(2, 1, 1, 8, 30, 2);
    level.buildBlk(2, 1, 1, 10, 30, 2);
    level.buildBlk(2, 1, 1, 12, 30, 2);
    level.buildBlk(2, 1, 2, 6, 30, 2);
    level.buildBlk(2, 1, 2, 8, 30, 2);
    level.buildBlk(2, 1, 2, 10, 30, 2);
    level.buildBlk(2, 1, 2, 12, 30, 2);
    level.buildBlk(2, 1, 2, 14, 30, 2);
    // Row 7 is pieced together from edge to edge: these single cells, six double blocks of the
    // brow and the dead ledge under the exit. It is the closed line between the sockets and the
    // exit.
    level.buildBlk(1, 1, 7, 3, 30, 2);
    level.buildBlk(1, 1, 7, 18, 30, 2);
    level.buildBlk(1, 1, 11, 8, 30, 2);
    level.buildBlk(1, 1, 11, 13, 30, 2);
    level.buildBlk(1, 1, 13, 9, 30, 2);
    level.buildBlk(1, 1, 13, 12, 30, 2);
    // The ledge is as wide as the exit above it. A ball from below therefore gets into the niche
    // beside it, through the brow at columns 8 and 9 or at 12 and 13, and not straight up.
    level.buildDeadBlk(2, 1, 7, 10, 8);

    // The brow and the bridge of the nose are thick, to keep the ball out of the eyes.
    level.buildBlk(2, 1, 7, 4, 30, 4);
    // These blocks and the bridge of the nose pass a 4, against the 2 of the cells at either end
    // of the row. The bridge fills columns 9 to 12 of rows 8 to 11 and keeps the two sockets
    // apart.
    level.buildBlk(2, 1, 7, 6, 30, 4);
    level.buildBlk(2, 1, 7, 8, 30, 4);
    level.buildBlk(2, 1, 7, 12, 30, 4);
    level.buildBlk(2, 1, 7, 14, 30, 4);
    level.buildBlk(2, 1, 7, 16, 30, 4);
    level.buildBlk(2, 1, 8, 9, 30, 4);
    level.buildBlk(2, 1, 8, 11, 30, 4);
    level.buildBlk(2, 1, 9, 9, 30, 4);
    level.buildBlk(2, 1, 9, 11, 30, 4);
    level.buildBlk(2, 1, 10, 9, 30, 4);
    level.buildBlk(2, 1, 10, 11, 30, 4);
    level.buildBlk(2, 1, 11, 9, 30, 4);
    level.buildBlk(2, 1, 11, 11, 30, 4);

    // The shadows that round it off.
    level.buildBlk(2, 1, 1, 6, 38, 2);
    // The dark blocks fill the cells that the bone leaves at the corners, such as columns 3 and 4
    // of row 4. They belong to the closed rows as much as the light ones: without the pair in row
    // 13 that row would be open at both edges.
    level.buildBlk(2, 1, 1, 14, 38, 2);
    level.buildBlk(2, 1, 4, 3, 38, 2);
    level.buildBlk(2, 1, 4, 17, 38, 2);
    level.buildBlk(2, 1, 13, 3, 38, 2);
    level.buildBlk(2, 1, 13, 17, 38, 2);
    level.buildBlk(1, 1, 2, 5, 38, 2);
    level.buildBlk(1, 1, 2, 16, 38, 2);
    level.buildBlk(1, 1, 12, 3, 38, 2);
    level.buildBlk(1, 1, 12, 18, 38, 2);

    // A life for a nose.
    level.buildXLifeBlk(12, 10);

    // The jaws chatter in step, with gold teeth between them.
    level.buildSlidingDoor(14, 7, 6);
    // Both doors are built with the same numbers apart from the row, which is what keeps them in
    // step. Each has columns 7 to 14 between dead blocks at its ends.
    level.buildSlidingDoor(17, 7, 6);
    level.buildDeadBlk(2, 1, 14, 5);
    level.buildDeadBlk(2, 1, 14, 15);
    level.buildDeadBlk(2, 1, 17, 5);
    level.buildDeadBlk(2, 1, 17, 15);
    level.buildBlk(1, 2, 15, 8, 15);
    // The six gold teeth stand in columns 8 to 13. Columns 7 and 14 stay free between the two
    // doors, so the ball has a narrow way up at the side of the teeth without breaking one.
    level.buildBlk(1, 2, 15, 9, 15);
    level.buildBlk(1, 2, 15, 10, 15);
    level.buildBlk(1, 2, 15, 11, 15);
    level.buildBlk(1, 2, 15, 12, 15);
    level.buildBlk(1, 2, 15, 13, 15);
    level.buildBlk(2, 2, 15, 5, 30);
    level.buildBlk(2, 2, 15, 15, 30);
    level.buildBlk(2, 2, 18, 8, 30);
    level.buildBlk(2, 2, 18, 10, 30);
    level.buildBlk(2, 2, 18, 12, 30);
    level.buildBlk(2, 1, 18, 6, 30);
    level.buildBlk(2, 1, 18, 14, 30);
    level.buildBlk(2, 1, 19, 6, 30);
    level.buildBlk(2, 1, 19, 14, 30);
}

// A pool table racked for the big ball to break, with a bank in each of the six pockets.
void buildLvl13(LevelBuilder& level) {
    level.buildExit(2, 10, 14);
    level.setEdges(2, 19);
    level.setArtPanels(1, 3, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 5;
    level.coinProb = 40;
    // The one level of this set that turns pillType2 off; the other builders set it to true. Here
    // pillType6 is the only one of these switches that is set to true.
    level.pillType2 = false;
    level.pillType6 = true;

    // The pockets and their jaws.
    level.buildBankBlk(1, 2);
    level.buildBankBlk(1, 18);
    level.buildBankBlk(10, 2);
    level.buildBankBlk(10, 18);
    level.buildBankBlk(18, 2);
    level.buildBankBlk(18, 18);
    level.buildDeadBlk(2, 1, 2, 4, 7);
    // With its twin on the left this closes the ends of row 2, where the exit is. Between the
    // cushions of rows 1 and 3 there remains a corridor from column 6 to column 15, and the ball
    // has to break through row 3 to get into it.
    level.buildDeadBlk(2, 1, 2, 16, 7);
    level.buildDeadBlk(2, 1, 19, 4, 7);
    level.buildDeadBlk(2, 1, 19, 16, 7);
    // The single dead cells and the cushions between them make row 3 complete from column 2 to
    // column 19. In rows 4 and 5 the dead blocks at the edges do the same for the back row of the
    // rack.
    level.buildDeadBlk(1, 1, 3, 2, 7);
    level.buildDeadBlk(1, 1, 3, 19, 7);
    level.buildDeadBlk(1, 2, 4, 2, 7);
    level.buildDeadBlk(1, 2, 4, 19, 7);

    // The cushions.
    level.buildBlk(2, 1, 1, 4, 3, 3);
    level.buildBlk(2, 1, 1, 6, 3, 3);
    level.buildBlk(2, 1, 1, 8, 3, 3);
    level.buildBlk(2, 1, 1, 10, 3, 3);
    level.buildBlk(2, 1, 1, 12, 3, 3);
    level.buildBlk(2, 1, 1, 14, 3, 3);
    level.buildBlk(2, 1, 1, 16, 3, 3);
    level.buildBlk(2, 1, 3, 3, 3, 3);
    level.buildBlk(2, 1, 3, 5, 3, 3);
    level.buildBlk(2, 1, 3, 7, 3, 3);
    level.buildBlk(2, 1, 3, 9, 3, 3);
    level.buildBlk(2, 1, 3, 11, 3, 3);
    level.buildBlk(2, 1, 3, 13, 3, 3);
    level.buildBlk(2, 1, 3, 15, 3, 3);
    level.buildBlk(2, 1, 3, 17, 3, 3);
    // The side cushions take two columns at each edge, from row 6 to 9 and from 12 to 17. Rows 10
    // and 11 are left out for the middle pockets and rows 18 and 19 for the lower ones, where the
    // banks stand.
    level.buildBlk(2, 1, 6, 2, 3, 3);
    level.buildBlk(2, 1, 6, 18, 3, 3);
    level.buildBlk(2, 1, 7, 2, 3, 3);
    level.buildBlk(2, 1, 7, 18, 3, 3);
    level.buildBlk(2, 1, 8, 2, 3, 3);
    level.buildBlk(2, 1, 8, 18, 3, 3);
    level.buildBlk(2, 1, 9, 2, 3, 3);
    level.buildBlk(2, 1, 9, 18, 3, 3);
    level.buildBlk(2, 1, 12, 2, 3, 3);
    level.buildBlk(2, 1, 12, 18, 3, 3);
    level.buildBlk(2, 1, 13, 2, 3, 3);
    level.buildBlk(2, 1, 13, 18, 3, 3);
    level.buildBlk(2, 1, 14, 2, 3, 3);
    level.buildBlk(2, 1, 14, 18, 3, 3);
    level.buildBlk(2, 1, 15, 2, 3, 3);
    level.buildBlk(2, 1, 15, 18, 3, 3);
    level.buildBlk(2, 1, 16, 2, 3, 3);
    level.buildBlk(2, 1, 16, 18, 3, 3);
    level.buildBlk(2, 1, 17, 2, 3, 3);
    level.buildBlk(2, 1, 17, 18, 3, 3);

    // The rack, from the back row to the apex.
    level.buildBlk(2, 2, 4, 3, 4, 3);
    // The rack has eight rows, from eight balls down to one, 36 in all with the prize balls. A row
    // of n balls starts at column 11 - n: the eight of the back row at 3, the seven of the next at
    // 4 and the last one at 10. Each ball is two cells square.
    level.buildBlk(2, 2, 4, 5, 4, 3);
    level.buildBlk(2, 2, 4, 7, 4, 3);
    level.buildBlk(2, 2, 4, 9, 4, 3);
    level.buildBlk(2, 2, 4, 11, 4, 3);
    level.buildBlk(2, 2, 4, 13, 4, 3);
    level.buildBlk(2, 2, 4, 15, 4, 3);
    level.buildBlk(2, 2, 4, 17, 4, 3);
    // The gaps in these rows are no open cells: the prize balls built further down go there. Here
    // the blocks skip columns 6 and 14, in the row of five the middle place is kept for the chest,
    // and in the row of four both middle places for gems.
    level.buildBlk(2, 2, 6, 4, 1, 3);
    level.buildBlk(2, 2, 6, 8, 1, 3);
    level.buildBlk(2, 2, 6, 10, 1, 3);
    level.buildBlk(2, 2, 6, 12, 1, 3);
    level.buildBlk(2, 2, 6, 16, 1, 3);
    level.buildBlk(2, 2, 8, 7, 6, 3);
    level.buildBlk(2, 2, 8, 9, 6, 3);
    level.buildBlk(2, 2, 8, 11, 6, 3);
    level.buildBlk(2, 2, 8, 13, 6, 3);
    level.buildBlk(2, 2, 10, 6, 5, 2);
    level.buildBlk(2, 2, 10, 8, 5, 2);
    level.buildBlk(2, 2, 10, 12, 5, 2);
    level.buildBlk(2, 2, 10, 14, 5, 2);
    level.buildBlk(2, 2, 12, 7, 2, 2);
    level.buildBlk(2, 2, 12, 13, 2, 2);
    level.buildBlk(2, 2, 14, 8, 37, 2);
    level.buildBlk(2, 2, 14, 10, 37, 2);
    level.buildBlk(2, 2, 14, 12, 37, 2);
    level.buildBlk(2, 2, 16, 9, 27, 2);
    level.buildBlk(2, 2, 16, 11, 27, 2);
    level.buildBlk(2, 2, 18, 10, 30, 3);

    // The prize balls.
    level.buildGemWindow(6, 6, 2, 3);
    level.buildGemWindow(6, 14, 2, 3);
    level.buildGemWindow(8, 5);
    level.buildGemWindow(8, 15);
    level.buildGemWindow(12, 9, 1, 3);
    level.buildGemWindow(12, 11, 1, 3);
    // The chest is the third of the five balls in its row, and so lies in the middle of the rack.
    // Two rows above it and four below have to be opened before it can be hit from above or from
    // the paddle.
    level.buildChestBlk(10, 10);
}

// A pair of scales hung on coin knobs, weighing rubies against emeralds. The key lies over one pan,
// the exit over the other.
void buildLvl14(LevelBuilder& level) {
    level.buildExit(2, 18, 15);
    // The key's room and the exit's are apart: rows 1 to 3 of columns 2 to 5 and of columns 16 to
    // 19, with the case of the kill blocks between them. The beam closes both from below, so each
    // needs a hole of its own, unless the ball crosses that case.
    level.buildKey(2, 2, 131);
    level.setEdges(2, 19);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType6 = true;
    level.pillType7 = true;
    level.pillType8 = true;

    // Kill blocks crown the scales, behind the hardest blocks.
    level.buildKillBlk(1, 7, 2);
    level.buildKillBlk(1, 9, 2);
    level.buildKillBlk(1, 11, 2);
    level.buildKillBlk(1, 13, 2);
    // The dead cells at columns 6 and 15 close the sides of the case and the row of blocks below
    // is its floor. The four kill blocks, each two cells square, fill all of it from column 7 to
    // column 14.
    level.buildDeadBlk(1, 1, 1, 6, 8);
    level.buildDeadBlk(1, 1, 1, 15, 8);
    level.buildDeadBlk(1, 1, 2, 6, 8);
    level.buildDeadBlk(1, 1, 2, 15, 8);
    // These five blocks are as wide as the case with its sides, columns 6 to 15. A hole in the
    // beam under them does not yet set the kill blocks free, since their sixth argument is the
    // largest in this level.
    level.buildBlk(2, 1, 3, 6, 37, 5);
    level.buildBlk(2, 1, 3, 8, 37, 5);
    level.buildBlk(2, 1, 3, 10, 37, 5);
    level.buildBlk(2, 1, 3, 12, 37, 5);
    level.buildBlk(2, 1, 3, 14, 37, 5);

    // The beam and its pivot.
    level.buildBlk(1, 1, 4, 2, 15, 3);
    // The two rows of the beam are laid in bond: row 4 begins and ends with a single cell, row 5
    // is all double blocks. Both reach from column 2 to column 19, so there is no way past the
    // ends of the beam.
    level.buildBlk(1, 1, 4, 19, 15, 3);
    level.buildBlk(2, 1, 4, 3, 15, 3);
    level.buildBlk(2, 1, 4, 5, 15, 3);
    level.buildBlk(2, 1, 4, 7, 15, 3);
    level.buildBlk(2, 1, 4, 9, 15, 3);
    level.buildBlk(2, 1, 4, 11, 15, 3);
    level.buildBlk(2, 1, 4, 13, 15, 3);
    level.buildBlk(2, 1, 4, 15, 15, 3);
    level.buildBlk(2, 1, 4, 17, 15, 3);
    level.buildBlk(2, 1, 5, 2, 15, 3);
    level.buildBlk(2, 1, 5, 4, 15, 3);
    level.buildBlk(2, 1, 5, 6, 15, 3);
    level.buildBlk(2, 1, 5, 8, 15, 3);
    level.buildBlk(2, 1, 5, 12, 15, 3);
    level.buildBlk(2, 1, 5, 14, 15, 3);
    level.buildBlk(2, 1, 5, 16, 15, 3);
    level.buildBlk(2, 1, 5, 18, 15, 3);
    level.buildBlk(2, 1, 5, 10, 2, 4);

    // The chains.
    level.buildKnob(6, 4);
    // Each chain spreads by one column for every two rows: from column 4 in row 6 to 3 and 5 in
    // row 8 and to 2 and 6 in row 10. The last two stand at the ends of the row of gems there.
    level.buildKnob(6, 17);
    level.buildKnob(8, 3);
    level.buildKnob(8, 5);
    level.buildKnob(8, 16);
    level.buildKnob(8, 18);
    level.buildKnob(10, 2);
    level.buildKnob(10, 6);
    level.buildKnob(10, 15);
    level.buildKnob(10, 19);

    // The pans and their loads.
    level.buildBlk(2, 1, 12, 2, 15, 3);
    level.buildBlk(2, 1, 12, 5, 15, 3);
    level.buildBlk(2, 1, 12, 15, 15, 3);
    level.buildBlk(2, 1, 12, 18, 15, 3);
    level.buildBlk(1, 1, 12, 4, 15, 3);
    level.buildBlk(1, 1, 12, 17, 15, 3);
    level.buildBlk(1, 1, 13, 3, 15, 3);
    level.buildBlk(1, 1, 13, 4, 15, 3);
    level.buildBlk(1, 1, 13, 5, 15, 3);
    level.buildBlk(1, 1, 13, 16, 15, 3);
    level.buildBlk(1, 1, 13, 17, 15, 3);
    level.buildBlk(1, 1, 13, 18, 15, 3);
    level.placeGem(9, 4, 1);
    level.placeGem(10, 3, 1);
    level.placeGem(10, 4, 1);
    level.placeGem(10, 5, 1);
    level.placeGem(11, 2, 1);
    level.placeGem(11, 3, 1);
    level.placeGem(11, 4, 1);
    level.placeGem(11, 5, 1);
    level.placeGem(11, 6, 1);
    // The left load is of kind 1, the rubies, and this one of kind 2, the emeralds. The places are
    // mirrored, column c to column 21 - c, so both pans carry the same number.
    level.placeGem(9, 17, 2);
    level.placeGem(10, 16, 2);
    level.placeGem(10, 17, 2);
    level.placeGem(10, 18, 2);
    level.placeGem(11, 15, 2);
    level.placeGem(11, 16, 2);
    level.placeGem(11, 17, 2);
    level.placeGem(11, 18, 2);
    level.placeGem(11, 19, 2);

    // The pillar and its pedestal.
    level.buildDeadBlk(1, 2, 6, 7, 3);
    // The pillar's dead sides stand in columns 7 and 14 from row 6 to row 13. The beam closes it
    // above and the pedestal below, and inside, six columns are packed without a gap: windows,
    // chests, banks and blocks in four bands.
    level.buildDeadBlk(1, 2, 6, 14, 3);
    level.buildDeadBlk(1, 2, 8, 7, 3);
    level.buildDeadBlk(1, 2, 8, 14, 3);
    level.buildDeadBlk(1, 2, 10, 7, 3);
    level.buildDeadBlk(1, 2, 10, 14, 3);
    level.buildDeadBlk(1, 2, 12, 7, 3);
    level.buildDeadBlk(1, 2, 12, 14, 3);
    level.buildBlk(2, 2, 8, 8, 1, 4);
    level.buildBlk(2, 2, 8, 12, 1, 4);
    level.buildBlk(2, 2, 12, 8, 1, 4);
    level.buildBlk(2, 2, 12, 12, 1, 4);
    level.buildBlk(2, 2, 14, 7, 1, 4);
    level.buildBlk(2, 2, 14, 9, 1, 4);
    level.buildBlk(2, 2, 14, 11, 1, 4);
    level.buildBlk(2, 2, 14, 13, 1, 4);
    level.buildBlk(2, 2, 16, 5, 1, 4);
    level.buildBlk(2, 2, 16, 9, 1, 4);
    level.buildBlk(2, 2, 16, 11, 1, 4);
    level.buildBlk(2, 2, 16, 15, 1, 4);
    // Together with the banks and the four blocks between them, these single cells widen the
    // pedestal to columns 4 to 17 in rows 14 and 15. Outside them, under the ends of the pans, the
    // field is open.
    level.buildBlk(1, 1, 14, 4, 1, 4);
    level.buildBlk(1, 1, 14, 17, 1, 4);
    level.buildBlk(1, 1, 15, 4, 1, 4);
    level.buildBlk(1, 1, 15, 17, 1, 4);
    level.buildGemWindow(6, 8);
    level.buildGemWindow(6, 12);
    level.buildGemWindow(10, 8);
    level.buildGemWindow(10, 12);

    // The treasure.
    level.buildChestBlk(6, 10);
    level.buildChestBlk(12, 10);
    level.buildBankBlk(1, 4);
    level.buildBankBlk(1, 16);
    level.buildBankBlk(8, 10);
    level.buildBankBlk(10, 10);
    // The banks of the pedestal fill places that its blocks leave out: columns 5 and 15 in the
    // upper band and 3, 7, 13 and 17 in the lower. The lower band is closed from edge to edge by
    // the dead plinth ends at 2 and 19.
    level.buildBankBlk(14, 5);
    level.buildBankBlk(14, 15);
    level.buildBankBlk(16, 3);
    level.buildBankBlk(16, 7);
    level.buildBankBlk(16, 13);
    level.buildBankBlk(16, 17);

    // The plinth.
    level.buildDeadBlk(1, 2, 16, 2, 3);
    level.buildDeadBlk(1, 2, 16, 19, 3);
    level.buildBlk(1, 1, 18, 2, 4, 2);
    level.buildBlk(1, 1, 18, 19, 4, 2);
    level.buildBlk(2, 1, 18, 3, 4, 2);
    level.buildBlk(2, 1, 18, 5, 4, 2);
    level.buildBlk(2, 1, 18, 7, 4, 2);
    level.buildBlk(2, 1, 18, 9, 4, 2);
    level.buildBlk(2, 1, 18, 11, 4, 2);
    level.buildBlk(2, 1, 18, 13, 4, 2);
    level.buildBlk(2, 1, 18, 15, 4, 2);
    level.buildBlk(2, 1, 18, 17, 4, 2);
    // Row 19 has its joints one cell off those of row 18, which starts with a single cell. Both
    // are closed across the field, and so are rows 16 and 17 above: four closed rows before the
    // ball gets near the pans.
    level.buildBlk(2, 1, 19, 2, 4, 2);
    level.buildBlk(2, 1, 19, 4, 4, 2);
    level.buildBlk(2, 1, 19, 6, 4, 2);
    level.buildBlk(2, 1, 19, 8, 4, 2);
    level.buildBlk(2, 1, 19, 10, 4, 2);
    level.buildBlk(2, 1, 19, 12, 4, 2);
    level.buildBlk(2, 1, 19, 14, 4, 2);
    level.buildBlk(2, 1, 19, 16, 4, 2);
    level.buildBlk(2, 1, 19, 18, 4, 2);
    level.buildDeadBlk(2, 1, 20, 2, 3);
    level.buildDeadBlk(2, 1, 20, 18, 3);
}

// A butterfly in mosaic, wing tip to wing tip. Go through the forewings: there is a sting in its
// body.
void buildLvl15(LevelBuilder& level) {
    level.buildExit(2, 10, 16);
    level.setEdges(1, 20);
    level.setArtPanels(1, 2, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType8 = true;

    // The feelers, the body and the sting.
    level.buildBlk(1, 1, 2, 8, 30, 2);
    level.buildBlk(1, 1, 2, 13, 30, 2);
    level.buildBlk(1, 1, 3, 9, 30, 3);
    level.buildBlk(1, 1, 3, 12, 30, 3);
    level.buildBlk(1, 1, 4, 10, 32, 5);
    // The body is two single cells wide, columns 10 and 11, from row 4 to row 13. Rows 7 and 8 are
    // skipped: those four cells belong to the kill block.
    level.buildBlk(1, 1, 4, 11, 32, 5);
    level.buildBlk(1, 1, 5, 10, 32, 5);
    level.buildBlk(1, 1, 5, 11, 32, 5);
    level.buildBlk(1, 1, 6, 10, 32, 5);
    level.buildBlk(1, 1, 6, 11, 32, 5);
    level.buildBlk(1, 1, 9, 10, 32, 5);
    level.buildBlk(1, 1, 9, 11, 32, 5);
    level.buildBlk(1, 1, 10, 10, 32, 5);
    level.buildBlk(1, 1, 10, 11, 32, 5);
    level.buildBlk(1, 1, 11, 10, 32, 5);
    level.buildBlk(1, 1, 11, 11, 32, 5);
    level.buildBlk(1, 1, 12, 10, 32, 5);
    level.buildBlk(1, 1, 12, 11, 32, 5);
    level.buildBlk(1, 1, 13, 10, 32, 5);
    level.buildBlk(1, 1, 13, 11, 32, 5);
    // This fills the hole in the body. Row 8 is the one row closed from column 1 to column 20, so
    // any way up leads through it, and here is its middle. Above, the gap between wing and body
    // narrows until in row 7 a single free cell, column 9 or 12, is left beside the kill block.
    level.buildKillBlk(7, 10, 2);

    // The rims of the forewings.
    level.buildBlk(1, 1, 4, 2, 2, 2);
    level.buildBlk(1, 1, 4, 3, 2, 2);
    level.buildBlk(1, 1, 4, 4, 2, 2);
    level.buildBlk(1, 1, 4, 17, 2, 2);
    level.buildBlk(1, 1, 4, 18, 2, 2);
    level.buildBlk(1, 1, 4, 19, 2, 2);
    level.buildBlk(1, 1, 5, 1, 2, 2);
    level.buildBlk(1, 1, 5, 5, 2, 2);
    level.buildBlk(1, 1, 5, 6, 2, 2);
    level.buildBlk(1, 1, 5, 15, 2, 2);
    level.buildBlk(1, 1, 5, 16, 2, 2);
    level.buildBlk(1, 1, 5, 20, 2, 2);
    level.buildBlk(1, 1, 6, 1, 2, 2);
    level.buildBlk(1, 1, 6, 7, 2, 2);
    level.buildBlk(1, 1, 6, 14, 2, 2);
    level.buildBlk(1, 1, 6, 20, 2, 2);
    level.buildBlk(1, 1, 7, 1, 2, 2);
    level.buildBlk(1, 1, 7, 8, 2, 2);
    level.buildBlk(1, 1, 7, 13, 2, 2);
    level.buildBlk(1, 1, 7, 20, 2, 2);
    // In row 8 the rim touches the edge of the field on the outside and the body on the inside. In
    // the rows below it draws back from the edge: row 9 starts at column 2 and row 10 at column 4.
    level.buildBlk(1, 1, 8, 1, 2, 2);
    level.buildBlk(1, 1, 8, 9, 2, 2);
    level.buildBlk(1, 1, 8, 12, 2, 2);
    level.buildBlk(1, 1, 8, 20, 2, 2);
    level.buildBlk(1, 1, 9, 2, 2, 2);
    level.buildBlk(1, 1, 9, 3, 2, 2);
    level.buildBlk(1, 1, 9, 9, 2, 2);
    level.buildBlk(1, 1, 9, 12, 2, 2);
    level.buildBlk(1, 1, 9, 18, 2, 2);
    level.buildBlk(1, 1, 9, 19, 2, 2);
    level.buildBlk(1, 1, 10, 4, 2, 2);
    level.buildBlk(1, 1, 10, 5, 2, 2);
    level.buildBlk(1, 1, 10, 6, 2, 2);
    level.buildBlk(1, 1, 10, 7, 2, 2);
    level.buildBlk(1, 1, 10, 8, 2, 2);
    level.buildBlk(1, 1, 10, 9, 2, 2);
    level.buildBlk(1, 1, 10, 12, 2, 2);
    level.buildBlk(1, 1, 10, 13, 2, 2);
    level.buildBlk(1, 1, 10, 14, 2, 2);
    level.buildBlk(1, 1, 10, 15, 2, 2);
    level.buildBlk(1, 1, 10, 16, 2, 2);
    level.buildBlk(1, 1, 10, 17, 2, 2);

    // The forewings and their spots.
    level.buildBlk(1, 1, 5, 2, 5);
    // Every block of the wings is a single cell, so the twin of column c is simply 21 - c: 2
    // answers to 19 and 4 to 17. These cells leave out the sixth argument, while the rims pass a 2
    // and the body and the hindwings a 5.
    level.buildBlk(1, 1, 5, 3, 5);
    level.buildBlk(1, 1, 5, 4, 5);
    level.buildBlk(1, 1, 5, 17, 5);
    level.buildBlk(1, 1, 5, 18, 5);
    level.buildBlk(1, 1, 5, 19, 5);
    level.buildBlk(1, 1, 6, 2, 5);
    level.buildBlk(1, 1, 6, 5, 5);
    level.buildBlk(1, 1, 6, 6, 5);
    level.buildBlk(1, 1, 6, 15, 5);
    level.buildBlk(1, 1, 6, 16, 5);
    level.buildBlk(1, 1, 6, 19, 5);
    level.buildBlk(1, 1, 7, 2, 5);
    level.buildBlk(1, 1, 7, 5, 5);
    level.buildBlk(1, 1, 7, 6, 5);
    level.buildBlk(1, 1, 7, 7, 5);
    level.buildBlk(1, 1, 7, 14, 5);
    level.buildBlk(1, 1, 7, 15, 5);
    level.buildBlk(1, 1, 7, 16, 5);
    level.buildBlk(1, 1, 7, 19, 5);
    level.buildBlk(1, 1, 8, 2, 5);
    level.buildBlk(1, 1, 8, 3, 5);
    level.buildBlk(1, 1, 8, 4, 5);
    level.buildBlk(1, 1, 8, 5, 5);
    level.buildBlk(1, 1, 8, 6, 5);
    level.buildBlk(1, 1, 8, 7, 5);
    level.buildBlk(1, 1, 8, 8, 5);
    level.buildBlk(1, 1, 8, 13, 5);
    level.buildBlk(1, 1, 8, 14, 5);
    level.buildBlk(1, 1, 8, 15, 5);
    level.buildBlk(1, 1, 8, 16, 5);
    level.buildBlk(1, 1, 8, 17, 5);
    level.buildBlk(1, 1, 8, 18, 5);
    level.buildBlk(1, 1, 8, 19, 5);
    level.buildBlk(1, 1, 9, 4, 5);
    level.buildBlk(1, 1, 9, 5, 5);
    level.buildBlk(1, 1, 9, 6, 5);
    level.buildBlk(1, 1, 9, 7, 5);
    level.buildBlk(1, 1, 9, 8, 5);
    level.buildBlk(1, 1, 9, 13, 5);
    level.buildBlk(1, 1, 9, 14, 5);
    level.buildBlk(1, 1, 9, 15, 5);
    level.buildBlk(1, 1, 9, 16, 5);
    level.buildBlk(1, 1, 9, 17, 5);
    // The spots are banks two cells square, in rows 6 and 7. The wing's cells skip columns 3 and 4
    // there, and 17 and 18 on the other side, and a bank moved without them would lie over a
    // block.
    level.buildBankBlk(6, 3);
    level.buildBankBlk(6, 17);

    // The hindwings.
    level.buildBlk(1, 1, 11, 6, 4, 5);
    level.buildBlk(1, 1, 11, 7, 4, 5);
    level.buildBlk(1, 1, 11, 8, 4, 5);
    level.buildBlk(1, 1, 11, 9, 4, 5);
    level.buildBlk(1, 1, 11, 12, 4, 5);
    level.buildBlk(1, 1, 11, 13, 4, 5);
    level.buildBlk(1, 1, 11, 14, 4, 5);
    level.buildBlk(1, 1, 11, 15, 4, 5);
    level.buildBlk(1, 1, 12, 5, 4, 5);
    level.buildBlk(1, 1, 12, 9, 4, 5);
    level.buildBlk(1, 1, 12, 12, 4, 5);
    level.buildBlk(1, 1, 12, 16, 4, 5);
    level.buildBlk(1, 1, 13, 5, 4, 5);
    level.buildBlk(1, 1, 13, 8, 4, 5);
    level.buildBlk(1, 1, 13, 13, 4, 5);
    level.buildBlk(1, 1, 13, 16, 4, 5);
    level.buildBlk(1, 1, 14, 5, 4, 5);
    level.buildBlk(1, 1, 14, 7, 4, 5);
    level.buildBlk(1, 1, 14, 14, 4, 5);
    level.buildBlk(1, 1, 14, 16, 4, 5);
    level.buildBlk(1, 1, 15, 5, 4, 5);
    level.buildBlk(1, 1, 15, 6, 4, 5);
    level.buildBlk(1, 1, 15, 15, 4, 5);
    level.buildBlk(1, 1, 15, 16, 4, 5);
    level.buildBlk(1, 1, 16, 4, 4, 5);
    level.buildBlk(1, 1, 16, 17, 4, 5);
    // The second colour fills the inside of the hindwings and the first one draws their outline.
    // Row 12 has three inner cells on each side, row 13 two and row 14 one, as the wing narrows
    // towards its tip in row 16.
    level.buildBlk(1, 1, 12, 6, 6, 5);
    level.buildBlk(1, 1, 12, 7, 6, 5);
    level.buildBlk(1, 1, 12, 8, 6, 5);
    level.buildBlk(1, 1, 12, 13, 6, 5);
    level.buildBlk(1, 1, 12, 14, 6, 5);
    level.buildBlk(1, 1, 12, 15, 6, 5);
    level.buildBlk(1, 1, 13, 6, 6, 5);
    level.buildBlk(1, 1, 13, 7, 6, 5);
    level.buildBlk(1, 1, 13, 14, 6, 5);
    level.buildBlk(1, 1, 13, 15, 6, 5);
    level.buildBlk(1, 1, 14, 6, 6, 5);
    level.buildBlk(1, 1, 14, 15, 6, 5);
}

// A tape recorder whose reels are turntables. The doors under the reels feed the ball to them.
void buildLvl16(LevelBuilder& level) {
    level.buildExit(1, 10, 17);
    level.setEdges(1, 20);
    level.setArtPanels(3, 1, 4);
    level.paddBallSkin = 3;
    level.toolPillProb = 50;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The lid: a door in the middle and a flap at each end lead to the exit.
    level.buildSlidingDoor(5, 7, 6);
    level.buildFlapDoor(3, 1, 6, FlapSide::R);
    level.buildFlapDoor(3, 18, 6);
    // This block lies under the exit, in the only opening of its room. The room is columns 8 to 13
    // of rows 1 and 2, between dead cells, and row 3 leaves columns 9 to 12 open below it.
    level.buildBlk(2, 1, 2, 10, 18, 2);
    level.buildDeadBlk(1, 1, 1, 7);
    level.buildDeadBlk(1, 1, 1, 14);
    level.buildDeadBlk(1, 1, 2, 7);
    level.buildDeadBlk(1, 1, 2, 14);
    // The dead cells at 6 and 15 end the slot of the sliding door, which has columns 7 to 14.
    // Behind it row 4 is empty from column 6 to column 15, and from there the gap in row 3 leads
    // on.
    level.buildDeadBlk(1, 1, 5, 6);
    level.buildDeadBlk(1, 1, 5, 15);
    level.buildDeadBlk(1, 1, 17, 7);
    level.buildDeadBlk(1, 1, 17, 14);
    level.buildBlk(2, 2, 1, 5, 18, 5);
    level.buildBlk(2, 2, 1, 15, 18, 5);
    level.buildBlk(2, 1, 3, 4, 18, 3);
    level.buildBlk(2, 1, 3, 7, 18, 3);
    level.buildBlk(2, 1, 3, 13, 18, 3);
    level.buildBlk(2, 1, 3, 16, 18, 3);
    level.buildBlk(2, 1, 4, 4, 18, 3);
    level.buildBlk(2, 1, 4, 16, 18, 3);
    level.buildBlk(2, 1, 5, 4, 18, 3);
    level.buildBlk(2, 1, 5, 16, 18, 3);
    level.buildBlk(1, 1, 3, 6, 18, 5);
    level.buildBlk(1, 1, 3, 15, 18, 5);

    // The case.
    level.buildBlk(2, 1, 6, 1, 18, 2);
    // Ten blocks close row 6 from edge to edge, and rows 7 and 8 below are closed too, with the
    // lamp in the middle. The lid above is thus cut off from the reels until the case has been
    // opened.
    level.buildBlk(2, 1, 6, 3, 18, 2);
    level.buildBlk(2, 1, 6, 5, 18, 2);
    level.buildBlk(2, 1, 6, 7, 18, 2);
    level.buildBlk(2, 1, 6, 9, 18, 2);
    level.buildBlk(2, 1, 6, 11, 18, 2);
    level.buildBlk(2, 1, 6, 13, 18, 2);
    level.buildBlk(2, 1, 6, 15, 18, 2);
    level.buildBlk(2, 1, 6, 17, 18, 2);
    level.buildBlk(2, 1, 6, 19, 18, 2);
    level.buildBlk(2, 1, 14, 9, 18, 2);
    level.buildBlk(2, 1, 14, 11, 18, 2);
    level.buildBlk(2, 1, 17, 1, 18, 2);
    level.buildBlk(2, 1, 17, 3, 18, 2);
    level.buildBlk(2, 1, 17, 5, 18, 2);
    level.buildBlk(2, 1, 17, 15, 18, 2);
    level.buildBlk(2, 1, 17, 17, 18, 2);
    level.buildBlk(2, 1, 17, 19, 18, 2);
    level.buildBlk(2, 2, 7, 1, 1, 2);
    level.buildBlk(2, 2, 7, 3, 1, 2);
    level.buildBlk(2, 2, 7, 5, 1, 2);
    level.buildBlk(2, 2, 7, 7, 1, 2);
    level.buildBlk(2, 2, 7, 13, 1, 2);
    level.buildBlk(2, 2, 7, 15, 1, 2);
    level.buildBlk(2, 2, 7, 17, 1, 2);
    level.buildBlk(2, 2, 7, 19, 1, 2);
    level.buildBlk(2, 2, 15, 1, 1, 2);
    level.buildBlk(2, 2, 15, 5, 1, 2);
    level.buildBlk(2, 2, 15, 15, 1, 2);
    level.buildBlk(2, 2, 15, 19, 1, 2);
    // The narrow blocks fit the double ones to what lies in the middle: in rows 7 and 8 a lamp two
    // cells wide, in rows 15 and 16 the two flaps, which take columns 8 to 13.
    level.buildBlk(1, 2, 7, 9, 1, 4);
    level.buildBlk(1, 2, 7, 12, 1, 4);
    level.buildBlk(1, 2, 15, 7, 1, 4);
    level.buildBlk(1, 2, 15, 14, 1, 4);

    // The cassette and its reels.
    level.buildTurntable(10, 4, 3, 1);
    // A turntable is placed by the top left cell of a square of three: here rows 10 to 12 and
    // columns 15 to 17, with the middle at row 11 and column 16. One free cell is kept round that
    // square, except at its corners.
    level.buildTurntable(10, 15, 3, 1);
    // These eight single cells stand at the corners of the five by five bays, diagonally outside
    // the reels: 3 and 7 on the left, 14 and 18 on the right, in rows 9 and 13. The cells between
    // two corners have to stay free.
    level.buildBlk(1, 1, 9, 3, 32, 2);
    level.buildBlk(1, 1, 9, 7, 32, 2);
    level.buildBlk(1, 1, 9, 14, 32, 2);
    level.buildBlk(1, 1, 9, 18, 32, 2);
    level.buildBlk(1, 1, 13, 3, 32, 2);
    level.buildBlk(1, 1, 13, 7, 32, 2);
    level.buildBlk(1, 1, 13, 14, 32, 2);
    level.buildBlk(1, 1, 13, 18, 32, 2);
    level.buildBlk(2, 2, 9, 8, 2, 2);
    level.buildBlk(2, 2, 9, 12, 2, 2);
    level.buildBlk(2, 2, 11, 1, 2, 2);
    level.buildBlk(2, 2, 11, 19, 2, 2);
    level.buildBlk(2, 1, 13, 1, 2, 2);
    level.buildBlk(2, 1, 13, 8, 2, 2);
    level.buildBlk(2, 1, 13, 12, 2, 2);
    level.buildBlk(2, 1, 13, 19, 2, 2);
    // This closes the cassette between the two bays, under the lamp in rows 11 and 12. The bays
    // themselves are open in row 13, three columns each, towards the sliding doors in row 14.
    level.buildDeadBlk(2, 1, 13, 10);

    // The tape and the flaps over the head.
    level.buildSlidingDoor(14, 1, 8);
    // Each door has eight columns, 1 to 8 and 13 to 20, and the two blocks of the case in row 14
    // keep them apart. The bays above lie in columns 3 to 7 and 14 to 18, wholly within the doors.
    level.buildSlidingDoor(14, 13, 8);
    level.buildFlapDoor(15, 8, 6, FlapSide::R, 1);
    // The flaps take columns 8 to 13 of row 15. Rows 16 and 17 are empty below them, as the case
    // stops at its dead cells in columns 7 and 14.
    level.buildFlapDoor(15, 11, 6, FlapSide::L, 1);

    // The lamps and the treasure.
    level.buildGemWindow(7, 10, 3);
    level.buildGemWindow(11, 10, 2);
    level.buildGemWindow(11, 8, 2, 3);
    level.buildGemWindow(11, 12, 2, 3);
    level.buildGemWindow(1, 3, 1, 3);
    level.buildGemWindow(1, 17, 1, 3);
    level.buildGemWindow(9, 1, 1, 3);
    level.buildGemWindow(9, 19, 1, 3);
    level.buildGemWindow(15, 3, 1, 3);
    level.buildGemWindow(15, 17, 1, 3);
    level.buildChestBlk(9, 10);
    level.buildBankBlk(1, 1);
    level.buildBankBlk(1, 19);
    level.buildBankBlk(18, 3);
    level.buildBankBlk(18, 17);

    // The buttons.
    level.buildBlk(2, 2, 18, 1, 30, 2);
    level.buildBlk(2, 2, 18, 5, 30, 2);
    level.buildBlk(2, 2, 18, 15, 30, 2);
    level.buildBlk(2, 2, 18, 19, 30, 2);
    // The row of buttons is closed from column 1 to column 20. Double blocks, two banks, these
    // narrow ones and the large middle button add up to its twenty cells, so the ball has to break
    // a button before it can reach anything else.
    level.buildBlk(1, 2, 18, 7, 5, 2);
    level.buildBlk(1, 2, 18, 14, 5, 2);
    level.buildBlk(2, 1, 18, 8, 30, 2);
    level.buildBlk(2, 1, 18, 12, 30, 2);
    level.buildBlk(2, 1, 19, 8, 30, 2);
    level.buildBlk(2, 1, 19, 12, 30, 2);
    level.buildBlk(2, 2, 18, 10, 37, 4);
}

// A pipe organ: pedals, keyboard, a row of knobs for stops, and the exit in the swell box between
// the pipes.
void buildLvl17(LevelBuilder& level) {
    level.buildExit(7, 10, 18);
    level.setEdges(1, 20);
    level.setArtPanels(2, 3, 2);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType6 = true;
    level.pillType7 = true;
    level.pillType9 = true;

    // The pipes, with ruby windows for mouths and treasure on top.
    level.buildBlk(2, 2, 3, 1, 15, 2);
    level.buildBlk(2, 2, 3, 19, 15, 2);
    level.buildBlk(2, 2, 5, 1, 15, 2);
    level.buildBlk(2, 2, 5, 19, 15, 2);
    level.buildBlk(2, 2, 7, 1, 15, 2);
    level.buildBlk(2, 2, 7, 19, 15, 2);
    level.buildBlk(2, 2, 9, 1, 15, 2);
    level.buildBlk(2, 2, 9, 19, 15, 2);
    level.buildBlk(2, 2, 3, 3, 2, 3);
    // The pipes stand in three double columns on each side, and every one of them is filled from
    // row 1 to row 12. What differs is where the mouth is: the windows sit at row 11 in the first,
    // 9 in the second, and 7 and 11 in the third.
    level.buildBlk(2, 2, 3, 17, 2, 3);
    level.buildBlk(2, 2, 5, 3, 2, 3);
    level.buildBlk(2, 2, 5, 17, 2, 3);
    level.buildBlk(2, 2, 7, 3, 2, 3);
    level.buildBlk(2, 2, 7, 17, 2, 3);
    level.buildBlk(2, 2, 11, 3, 2, 3);
    level.buildBlk(2, 2, 11, 17, 2, 3);
    level.buildBlk(2, 2, 1, 5, 15, 3);
    level.buildBlk(2, 2, 1, 15, 15, 3);
    level.buildBlk(2, 2, 3, 5, 15, 3);
    level.buildBlk(2, 2, 3, 15, 15, 3);
    level.buildBlk(2, 2, 5, 5, 15, 3);
    level.buildBlk(2, 2, 5, 15, 15, 3);
    level.buildBlk(2, 2, 9, 5, 15, 3);
    level.buildBlk(2, 2, 9, 15, 15, 3);
    level.buildGemWindow(9, 3, 1, 3);
    level.buildGemWindow(9, 17, 1, 3);
    level.buildGemWindow(11, 1, 1, 3);
    level.buildGemWindow(11, 5, 1, 3);
    level.buildGemWindow(11, 15, 1, 3);
    level.buildGemWindow(11, 19, 1, 3);
    level.buildGemWindow(7, 5, 1, 1);
    level.buildGemWindow(7, 15, 1, 1);
    level.buildBankBlk(1, 1);
    level.buildBankBlk(1, 19);
    level.buildChestBlk(1, 3);
    level.buildChestBlk(1, 17);

    // The crest, and the kill block shelved in it.
    level.buildBlk(1, 2, 1, 7, 37, 3);
    level.buildBlk(1, 2, 1, 8, 37, 3);
    level.buildBlk(1, 2, 1, 9, 37, 3);
    level.buildBlk(1, 2, 1, 12, 37, 3);
    level.buildBlk(1, 2, 1, 13, 37, 3);
    level.buildBlk(1, 2, 1, 14, 37, 3);
    // The kill block fills columns 10 and 11 between the six narrow blocks of the crest. The dead
    // shelf in row 3 lies between it and the life in the swell box, so clearing the box from
    // inside does not reach it.
    level.buildKillBlk(1, 10, 2);
    level.buildDeadBlk(2, 1, 3, 10, 3);

    // The swell box and its shutters.
    level.buildSlidingDoor(3, 7, 6, 1);
    // The fourth argument sets a sliding door upright: it runs down a column, here column 14 from
    // row 3 to row 10, the usual eight cells. The crest ends above it and the blocks of row 11
    // begin below it.
    level.buildSlidingDoor(3, 14, 6, 1);
    level.buildBlk(2, 1, 3, 8, 4, 2);
    level.buildBlk(2, 1, 3, 12, 4, 2);
    level.buildBlk(2, 1, 10, 10, 4, 2);
    level.buildBlk(2, 2, 4, 8, 4, 2);
    level.buildBlk(2, 2, 4, 12, 4, 2);
    level.buildBlk(2, 2, 9, 8, 4, 2);
    level.buildBlk(2, 2, 9, 12, 4, 2);
    level.buildBlk(1, 1, 8, 8, 4, 3);
    level.buildBlk(1, 1, 8, 9, 4, 3);
    level.buildBlk(1, 1, 8, 12, 4, 3);
    level.buildBlk(1, 1, 8, 13, 4, 3);
    // The exit stands on this dead block, in row 7. Row 7 is empty on both sides of it as far as
    // the shutters, and row 6 holds gems there, so the chamber of the exit is two rows high and
    // six columns wide.
    level.buildDeadBlk(2, 2, 8, 10, 3);
    level.buildBlk(2, 2, 11, 7, 37, 3);
    level.buildBlk(2, 2, 11, 9, 37, 3);
    level.buildBlk(2, 2, 11, 11, 37, 3);
    level.buildBlk(2, 2, 11, 13, 37, 3);
    level.buildXLifeBlk(4, 10);

    // The console, its stops and the gems strewn about.
    level.buildBlk(2, 1, 13, 1, 32, 2);
    // The console is a closed row above and a closed row below, 13 and 16, each ten blocks from
    // edge to edge. Rows 14 and 15 between them form a long room, which the dead cells in columns
    // 1 and 20 end.
    level.buildBlk(2, 1, 13, 3, 32, 2);
    level.buildBlk(2, 1, 13, 5, 32, 2);
    level.buildBlk(2, 1, 13, 7, 32, 2);
    level.buildBlk(2, 1, 13, 9, 32, 2);
    level.buildBlk(2, 1, 13, 11, 32, 2);
    level.buildBlk(2, 1, 13, 13, 32, 2);
    level.buildBlk(2, 1, 13, 15, 32, 2);
    level.buildBlk(2, 1, 13, 17, 32, 2);
    level.buildBlk(2, 1, 13, 19, 32, 2);
    level.buildBlk(2, 1, 16, 1, 32, 2);
    level.buildBlk(2, 1, 16, 3, 32, 2);
    level.buildBlk(2, 1, 16, 5, 32, 2);
    level.buildBlk(2, 1, 16, 7, 32, 2);
    level.buildBlk(2, 1, 16, 9, 32, 2);
    level.buildBlk(2, 1, 16, 11, 32, 2);
    level.buildBlk(2, 1, 16, 13, 32, 2);
    level.buildBlk(2, 1, 16, 15, 32, 2);
    level.buildBlk(2, 1, 16, 17, 32, 2);
    level.buildBlk(2, 1, 16, 19, 32, 2);
    level.buildDeadBlk(1, 1, 14, 1, 7);
    level.buildDeadBlk(1, 1, 14, 20, 7);
    level.buildDeadBlk(1, 1, 15, 1, 7);
    level.buildDeadBlk(1, 1, 15, 20, 7);
    level.buildDeadBlk(1, 1, 19, 4, 7);
    level.buildDeadBlk(1, 1, 19, 17, 7);
    level.buildDeadBlk(1, 1, 20, 4, 7);
    level.buildDeadBlk(1, 1, 20, 17, 7);
    level.buildKnob(14, 3);
    level.buildKnob(14, 7);
    level.buildKnob(14, 14);
    level.buildKnob(14, 18);
    level.buildKnob(15, 4);
    level.buildKnob(15, 17);
    // The two innermost stops pass a 0 as the third argument, where the six others leave it out.
    // They lie right under the gems at columns 9 and 12 of row 14.
    level.buildKnob(15, 9, 0);
    level.buildKnob(15, 12, 0);
    level.placeGem(6, 8, 1);
    level.placeGem(6, 9, 1);
    level.placeGem(6, 12, 1);
    level.placeGem(6, 13, 1);
    level.placeGem(15, 6, 1);
    level.placeGem(15, 15, 1);
    level.placeGem(14, 5, 2);
    level.placeGem(14, 9, 2);
    level.placeGem(14, 12, 2);
    level.placeGem(14, 16, 2);
    level.placeGem(15, 2, 2);
    level.placeGem(15, 19, 2);

    // The keyboard.
    level.buildBlk(1, 2, 17, 1, 30);
    // The light keys stand in twelve of the twenty columns and the dark ones take the other eight,
    // so rows 17 and 18 have no gap. Columns 5 and 6, 12 and 13, and 17 and 18 are light
    // neighbours with no dark key between them.
    level.buildBlk(1, 2, 17, 3, 30);
    level.buildBlk(1, 2, 17, 5, 30);
    level.buildBlk(1, 2, 17, 6, 30);
    level.buildBlk(1, 2, 17, 8, 30);
    level.buildBlk(1, 2, 17, 10, 30);
    level.buildBlk(1, 2, 17, 12, 30);
    level.buildBlk(1, 2, 17, 13, 30);
    level.buildBlk(1, 2, 17, 15, 30);
    level.buildBlk(1, 2, 17, 17, 30);
    level.buildBlk(1, 2, 17, 18, 30);
    level.buildBlk(1, 2, 17, 20, 30);
    // The order is that of a piano from a C at column 1 up to a G at column 20, one semitone for
    // each column, and it repeats after twelve. It is therefore no mirror image: column 4 is dark
    // and column 17 is light.
    level.buildBlk(1, 2, 17, 2, 38, 2);
    level.buildBlk(1, 2, 17, 4, 38, 2);
    level.buildBlk(1, 2, 17, 7, 38, 2);
    level.buildBlk(1, 2, 17, 9, 38, 2);
    level.buildBlk(1, 2, 17, 11, 38, 2);
    level.buildBlk(1, 2, 17, 14, 38, 2);
    level.buildBlk(1, 2, 17, 16, 38, 2);
    level.buildBlk(1, 2, 17, 19, 38, 2);

    // The pedals.
    level.buildFlapDoor(19, 1, 8, FlapSide::L2, 1);
    // The four pedals take three columns each, from 1, 5, 14 and 18, with dead posts at 4 and 17
    // between neighbours. Only the outer two pass the last argument. Columns 8 to 13 stay open in
    // the middle, straight under the keyboard.
    level.buildFlapDoor(19, 5, 8, FlapSide::L2);
    level.buildFlapDoor(19, 14, 8, FlapSide::R2);
    level.buildFlapDoor(19, 18, 8, FlapSide::R2, 1);
}

// A brickworks with twin chimneys. The green one leads to the exit, the pink one to a pair of kill
// blocks.
void buildLvl18(LevelBuilder& level) {
    level.buildExit(2, 5, 19);
    level.setEdges(1, 20);
    level.setArtPanels(3, 3, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 35;
    level.xLifeProb = 0;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The chimneys: a wall outside, a door inside and a damper at the foot.
    level.buildDeadBlk(1, 2, 1, 3, 2);
    level.buildDeadBlk(1, 2, 1, 18, 2);
    level.buildDeadBlk(1, 2, 3, 3, 2);
    level.buildDeadBlk(1, 2, 3, 18, 2);
    level.buildDeadBlk(1, 2, 5, 3, 2);
    level.buildDeadBlk(1, 2, 5, 18, 2);
    level.buildDeadBlk(1, 2, 7, 3, 2);
    level.buildDeadBlk(1, 2, 7, 18, 2);
    level.buildDeadBlk(2, 1, 9, 7, 2);
    level.buildDeadBlk(2, 1, 9, 13, 2);
    // The door is the inner wall of the left chimney: column 8, rows 1 to 8. Together with the
    // dead wall in column 3 it leaves columns 4 to 7 for the shaft, and the dead block in row 9
    // ends its slot.
    level.buildSlidingDoor(1, 8, 6, 1);
    // The only sliding door of these levels with a fifth argument, which sets it apart from its
    // twin. To give it, the fourth has to be written out too, though both doors are upright.
    level.buildSlidingDoor(1, 13, 6, 1, 1);
    level.buildFlapDoor(9, 4, 6, FlapSide::R2, 1);
    // The dampers lie in row 9, columns 4 to 6 and 15 to 17, and the rest of that row is closed.
    // The roof leaves the same three columns free in rows 10 and 11, as the space below a flap
    // needs.
    level.buildFlapDoor(9, 15, 6, FlapSide::L2);

    // The soft plug under the exit.
    level.buildBlk(2, 1, 6, 4, 3);
    level.buildBlk(2, 1, 6, 6, 3);
    level.buildBlk(2, 1, 7, 4, 3);
    level.buildBlk(2, 1, 7, 6, 3);
    level.buildBlk(2, 1, 8, 4, 3);
    level.buildBlk(2, 1, 8, 6, 3);

    // The hard plug under the kill blocks.
    level.buildBlk(2, 1, 6, 14, 37, 5);
    // The two plugs have the same shape, six flat blocks in rows 6 to 8 over the full width of the
    // shaft. These pass a 5 where the soft ones leave the sixth argument out, so a stray ball is
    // held back much longer on this side.
    level.buildBlk(2, 1, 6, 16, 37, 5);
    level.buildBlk(2, 1, 7, 14, 37, 5);
    level.buildBlk(2, 1, 7, 16, 37, 5);
    level.buildBlk(2, 1, 8, 14, 37, 5);
    level.buildBlk(2, 1, 8, 16, 37, 5);
    level.buildKillBlk(2, 15);
    // Two kill blocks without a size take one cell each, side by side in columns 15 and 16. That
    // is the mirrored place of the exit, columns 5 and 6 in the same row.
    level.buildKillBlk(2, 16);

    // The yards beside and between the chimneys.
    level.buildBlk(2, 1, 4, 1, 4, 5);
    // The outer yards are two columns wide and filled from row 4 to row 8, with a bank in rows 1
    // and 2. The two upper rows pass a 5 and the three lower ones a 4. The yard in the middle,
    // columns 9 to 12, holds just the life and the chest.
    level.buildBlk(2, 1, 4, 19, 4, 5);
    level.buildBlk(2, 1, 5, 1, 4, 5);
    level.buildBlk(2, 1, 5, 19, 4, 5);
    level.buildBlk(2, 1, 6, 1, 4, 4);
    level.buildBlk(2, 1, 6, 19, 4, 4);
    level.buildBlk(2, 1, 7, 1, 4, 4);
    level.buildBlk(2, 1, 7, 19, 4, 4);
    level.buildBlk(2, 1, 8, 1, 4, 4);
    level.buildBlk(2, 1, 8, 19, 4, 4);
    level.buildBankBlk(1, 1);
    level.buildBankBlk(1, 19);
    level.buildXLifeBlk(2, 10);
    level.buildChestBlk(6, 10);

    // The roof.
    level.buildBlk(2, 1, 9, 1, 18, 2);
    level.buildBlk(2, 1, 9, 9, 18, 2);
    level.buildBlk(2, 1, 9, 11, 18, 2);
    level.buildBlk(2, 1, 9, 19, 18, 2);
    // Between the dead ends in columns 1 and 20 the roof has three parts, at 2 and 3, 7 to 14 and
    // 18 and 19. The gaps are those of the dampers, the soft places of the building once the walls
    // below are open.
    level.buildBlk(2, 1, 10, 2, 18, 2);
    level.buildBlk(2, 1, 10, 7, 18, 2);
    level.buildBlk(2, 1, 10, 9, 18, 2);
    level.buildBlk(2, 1, 10, 11, 18, 2);
    level.buildBlk(2, 1, 10, 13, 18, 2);
    level.buildBlk(2, 1, 10, 18, 18, 2);
    level.buildBlk(2, 1, 11, 2, 18, 2);
    level.buildBlk(2, 1, 11, 7, 18, 2);
    level.buildBlk(2, 1, 11, 9, 18, 2);
    level.buildBlk(2, 1, 11, 11, 18, 2);
    level.buildBlk(2, 1, 11, 13, 18, 2);
    level.buildBlk(2, 1, 11, 18, 18, 2);

    // The walls and their cornerstones.
    level.buildBlk(2, 1, 12, 1, 2, 2);
    level.buildBlk(2, 1, 12, 3, 2, 2);
    level.buildBlk(2, 1, 12, 5, 2, 2);
    level.buildBlk(2, 1, 12, 7, 2, 2);
    level.buildBlk(2, 1, 12, 9, 2, 2);
    level.buildBlk(2, 1, 12, 11, 2, 2);
    level.buildBlk(2, 1, 12, 13, 2, 2);
    level.buildBlk(2, 1, 12, 15, 2, 2);
    level.buildBlk(2, 1, 12, 17, 2, 2);
    level.buildBlk(2, 1, 12, 19, 2, 2);
    // Odd and even rows of the walls are laid in bond. Row 12 starts at column 1 and needs no
    // filling; row 13 starts at 2, and a dead cornerstone fills the cell at either end. Rows 17
    // and 18 repeat this further down.
    level.buildBlk(2, 1, 13, 2, 2, 2);
    level.buildBlk(2, 1, 13, 4, 2, 2);
    level.buildBlk(2, 1, 13, 6, 2, 2);
    level.buildBlk(2, 1, 13, 8, 2, 2);
    level.buildBlk(2, 1, 13, 12, 2, 2);
    level.buildBlk(2, 1, 13, 14, 2, 2);
    level.buildBlk(2, 1, 13, 16, 2, 2);
    level.buildBlk(2, 1, 13, 18, 2, 2);
    // The middle block of row 13 is the one in this row that leaves out the sixth argument. It
    // lies under the closed middle of the building and not under a chimney.
    level.buildBlk(2, 1, 13, 10, 2);
    level.buildBlk(2, 1, 17, 1, 2);
    level.buildBlk(2, 1, 17, 3, 2);
    level.buildBlk(2, 1, 17, 5, 2);
    level.buildBlk(2, 1, 17, 7, 2);
    level.buildBlk(2, 1, 17, 9, 2);
    level.buildBlk(2, 1, 17, 11, 2);
    level.buildBlk(2, 1, 17, 13, 2);
    level.buildBlk(2, 1, 17, 15, 2);
    level.buildBlk(2, 1, 17, 17, 2);
    level.buildBlk(2, 1, 17, 19, 2);
    level.buildBlk(2, 1, 18, 2, 2);
    level.buildBlk(2, 1, 18, 4, 2);
    level.buildBlk(2, 1, 18, 6, 2);
    level.buildBlk(2, 1, 18, 8, 2);
    level.buildBlk(2, 1, 18, 10, 2);
    level.buildBlk(2, 1, 18, 12, 2);
    level.buildBlk(2, 1, 18, 14, 2);
    level.buildBlk(2, 1, 18, 16, 2);
    level.buildBlk(2, 1, 18, 18, 2);
    level.buildDeadBlk(1, 2, 10, 1, 2);
    level.buildDeadBlk(1, 2, 10, 20, 2);
    level.buildDeadBlk(1, 1, 9, 3, 2);
    level.buildDeadBlk(1, 1, 9, 18, 2);
    level.buildDeadBlk(1, 1, 13, 1, 2);
    level.buildDeadBlk(1, 1, 13, 20, 2);
    level.buildDeadBlk(1, 1, 18, 1, 2);
    level.buildDeadBlk(1, 1, 18, 20, 2);

    // The engine floor: two flywheels and their knobs. The blocks of the middle row reach to the
    // flywheels' arms, so that no cell between two knobs is left that an arm could close.
    level.buildTurntable(14, 4, 4, 1);
    level.buildTurntable(14, 15, 4, 1);
    // The wheels have rows 14 to 16 of columns 4 to 6 and 15 to 17. Three knobs stand round each:
    // one on the outer side in the middle row and two on the inner side, above and below it.
    level.buildKnob(14, 7);
    level.buildKnob(14, 14);
    level.buildKnob(15, 3);
    level.buildKnob(15, 18);
    level.buildKnob(16, 7);
    level.buildKnob(16, 14);
    level.buildBlk(2, 1, 14, 1, 5, 2);
    level.buildBlk(2, 1, 14, 8, 5, 2);
    level.buildBlk(2, 1, 14, 10, 5, 2);
    level.buildBlk(2, 1, 14, 12, 5, 2);
    level.buildBlk(2, 1, 14, 19, 5, 2);
    level.buildBlk(2, 1, 15, 1, 5, 2);
    level.buildBlk(2, 1, 15, 7, 5, 2);
    level.buildBlk(2, 1, 15, 13, 5, 2);
    level.buildBlk(2, 1, 15, 19, 5, 2);
    level.buildBlk(2, 1, 16, 1, 5, 2);
    level.buildBlk(2, 1, 16, 8, 5, 2);
    level.buildBlk(2, 1, 16, 10, 5, 2);
    level.buildBlk(2, 1, 16, 12, 5, 2);
    level.buildBlk(2, 1, 16, 19, 5, 2);
    // The dead block sits in the very middle of the floor. The cells next to it, columns 9 and 12,
    // stay free, so the middle row is closed up to the knobs' side but loose round its centre.
    level.buildDeadBlk(2, 1, 15, 10);

    // The footing.
    level.buildBlk(2, 1, 19, 1, 32, 2);
    // The footing closes row 19 from edge to edge. The ball meets it first, then the two rows of
    // brick above, and only then gets in among the wheels.
    level.buildBlk(2, 1, 19, 3, 32, 2);
    level.buildBlk(2, 1, 19, 5, 32, 2);
    level.buildBlk(2, 1, 19, 7, 32, 2);
    level.buildBlk(2, 1, 19, 9, 32, 2);
    level.buildBlk(2, 1, 19, 11, 32, 2);
    level.buildBlk(2, 1, 19, 13, 32, 2);
    level.buildBlk(2, 1, 19, 15, 32, 2);
    level.buildBlk(2, 1, 19, 17, 32, 2);
    level.buildBlk(2, 1, 19, 19, 32, 2);
}

// An owl whose eyes are switches and whose brows are rotating doors: touch an eye and the brow
// above it tilts.
void buildLvl19(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 5, 20);
    level.setEdges(2, 19);
    level.setArtPanels(3, 3, 4);
    level.paddBallSkin = 2;
    level.toolPillProb = 40;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType9 = true;

    // The brows, each worked by the eye beneath it.
    level.buildRotatingDoor(11, 6, 7, 3);
    // The first pair of numbers is the eye, row 11 and column 14, and the second the brow, row 7
    // and column 12. A brow is seven cells long, 3 to 9 on the left and 12 to 18 on the right, and
    // the eye has to stay in the hole that its ring leaves.
    level.buildRotatingDoor(11, 14, 7, 12);

    // Behind them, the exit's room and the chest's, with a door between and a flap before the
    // chest.
    level.buildDeadBlk(1, 1, 3, 2, 7);
    level.buildDeadBlk(1, 1, 3, 3, 7);
    level.buildDeadBlk(1, 1, 3, 18, 7);
    level.buildDeadBlk(1, 1, 3, 19, 7);
    // From row 4 to row 7 the dead cells at the edges keep the outer ends of the brows in place.
    // With the brows as floors, they close the rooms behind on the outer side.
    level.buildDeadBlk(1, 1, 4, 2, 7);
    level.buildDeadBlk(1, 1, 4, 19, 7);
    level.buildDeadBlk(1, 1, 5, 2, 7);
    level.buildDeadBlk(1, 1, 5, 19, 7);
    level.buildDeadBlk(1, 1, 6, 2, 7);
    level.buildDeadBlk(1, 1, 6, 19, 7);
    level.buildDeadBlk(1, 1, 7, 2, 7);
    level.buildDeadBlk(1, 1, 7, 19, 7);
    level.buildDeadBlk(1, 1, 8, 9, 7);
    level.buildDeadBlk(1, 1, 8, 12, 7);
    // This dead block and the two cells in row 8 stand between the inner ends of the brows. Column
    // 10 beside it stays free from row 1 to row 8, since that is the slot of the sliding door.
    level.buildDeadBlk(1, 2, 7, 11, 7);
    level.buildSlidingDoor(1, 10, 6, 1);
    // The flap has columns 15 to 17 in row 1, right beside the chest at 18. Rows 2 and 3 below it
    // are empty over those columns, and the dead cells at 18 and 19 of row 3 carry the chest.
    level.buildFlapDoor(1, 15, 6);
    level.buildChestBlk(1, 18);
    // The four knobs that pass a 0 stand in row 6 directly above the ends of the two brows:
    // columns 3 and 9, and 12 and 18. If a brow is moved, they belong with it.
    level.buildKnob(6, 3, 0);
    level.buildKnob(6, 9, 0);
    level.buildKnob(6, 12, 0);
    level.buildKnob(6, 18, 0);

    // The face.
    level.buildBlk(2, 1, 8, 2, 4, 2);
    level.buildBlk(2, 1, 8, 18, 4, 2);
    level.buildBlk(2, 1, 9, 2, 4, 2);
    level.buildBlk(2, 1, 9, 9, 4, 2);
    level.buildBlk(2, 1, 9, 11, 4, 2);
    level.buildBlk(2, 1, 9, 18, 4, 2);
    level.buildBlk(2, 1, 10, 3, 4, 2);
    level.buildBlk(2, 1, 10, 9, 4, 2);
    level.buildBlk(2, 1, 10, 11, 4, 2);
    level.buildBlk(2, 1, 10, 17, 4, 2);
    level.buildBlk(2, 1, 11, 3, 4, 2);
    level.buildBlk(2, 1, 11, 17, 4, 2);
    level.buildBlk(2, 1, 12, 2, 4, 2);
    level.buildBlk(2, 1, 12, 18, 4, 2);
    level.buildBlk(2, 1, 13, 3, 4, 2);
    level.buildBlk(2, 1, 13, 17, 4, 2);
    level.buildBlk(2, 1, 14, 2, 4, 2);
    level.buildBlk(2, 1, 14, 4, 4, 2);
    level.buildBlk(2, 1, 14, 6, 4, 2);
    // Row 14 is closed from column 2 to column 19, by these blocks and the tip of the beak. It is
    // the lower end of the face, and a ball has to open it before it can work on the rings of the
    // eyes.
    level.buildBlk(2, 1, 14, 8, 4, 2);
    level.buildBlk(2, 1, 14, 12, 4, 2);
    level.buildBlk(2, 1, 14, 14, 4, 2);
    level.buildBlk(2, 1, 14, 16, 4, 2);
    level.buildBlk(2, 1, 14, 18, 4, 2);
    level.buildBlk(1, 1, 10, 2, 4, 2);
    level.buildBlk(1, 1, 10, 19, 4, 2);
    level.buildBlk(1, 1, 11, 2, 4, 2);
    level.buildBlk(1, 1, 11, 19, 4, 2);
    level.buildBlk(1, 1, 12, 4, 4, 2);
    level.buildBlk(1, 1, 12, 17, 4, 2);
    level.buildBlk(1, 1, 13, 2, 4, 2);
    level.buildBlk(1, 1, 13, 9, 4, 2);
    level.buildBlk(1, 1, 13, 12, 4, 2);
    level.buildBlk(1, 1, 13, 19, 4, 2);

    // The rings of the eyes, and the beak.
    level.buildBlk(2, 1, 10, 5, 30, 2);
    // A ring is four cells wide and four high round a hole of two by two, which holds the switch.
    // It is closed, top and bottom by double blocks and at the sides by single cells, so the first
    // touch of an eye always costs a block.
    level.buildBlk(2, 1, 10, 7, 30, 2);
    level.buildBlk(2, 1, 10, 13, 30, 2);
    level.buildBlk(2, 1, 10, 15, 30, 2);
    level.buildBlk(2, 1, 13, 5, 30, 2);
    level.buildBlk(2, 1, 13, 7, 30, 2);
    level.buildBlk(2, 1, 13, 13, 30, 2);
    level.buildBlk(2, 1, 13, 15, 30, 2);
    level.buildBlk(1, 1, 11, 5, 30, 2);
    level.buildBlk(1, 1, 11, 8, 30, 2);
    level.buildBlk(1, 1, 11, 13, 30, 2);
    level.buildBlk(1, 1, 11, 16, 30, 2);
    level.buildBlk(1, 1, 12, 5, 30, 2);
    level.buildBlk(1, 1, 12, 8, 30, 2);
    level.buildBlk(1, 1, 12, 13, 30, 2);
    level.buildBlk(1, 1, 12, 16, 30, 2);
    // The beak fills columns 9 to 12 between the rings in rows 11 and 12 and narrows to two
    // columns in rows 13 and 14. The single cells of the face at 9 and 12 make up the difference
    // in row 13.
    level.buildBlk(2, 1, 11, 9, 5, 2);
    level.buildBlk(2, 1, 11, 11, 5, 2);
    level.buildBlk(2, 1, 12, 9, 5, 2);
    level.buildBlk(2, 1, 12, 11, 5, 2);
    level.buildBlk(2, 1, 13, 10, 5, 2);
    level.buildBlk(2, 1, 14, 10, 5, 2);

    // The wings.
    level.buildBlk(2, 1, 15, 2, 18, 2);
    level.buildBlk(2, 1, 15, 4, 18, 2);
    level.buildBlk(2, 1, 15, 16, 18, 2);
    level.buildBlk(2, 1, 15, 18, 18, 2);
    level.buildBlk(2, 1, 16, 2, 18, 2);
    level.buildBlk(2, 1, 16, 18, 18, 2);
    level.buildBlk(2, 1, 17, 2, 18, 2);
    level.buildBlk(2, 1, 17, 18, 18, 2);
    level.buildBlk(2, 1, 18, 3, 18, 2);
    level.buildBlk(2, 1, 18, 17, 18, 2);
    level.buildBlk(2, 1, 19, 3, 18, 2);
    level.buildBlk(2, 1, 19, 17, 18, 2);
    // In row 18 the wings begin one column further in, and these single cells fill the edge. Row
    // 19 has no such cells, which rounds off the outline at columns 2 and 19.
    level.buildBlk(1, 1, 18, 2, 18, 2);
    level.buildBlk(1, 1, 18, 19, 18, 2);

    // The speckled breast and the talons.
    level.buildBlk(2, 1, 15, 8, 22, 2);
    level.buildBlk(2, 1, 15, 10, 22, 2);
    level.buildBlk(2, 1, 15, 12, 22, 2);
    // The lower breast closes row 18 between the wings. The upper part, row 15, stops at columns 8
    // and 13, and the space between the two holds the bank, the windows and the knobs.
    level.buildBlk(2, 1, 18, 5, 22, 2);
    level.buildBlk(2, 1, 18, 7, 22, 2);
    level.buildBlk(2, 1, 18, 9, 22, 2);
    level.buildBlk(2, 1, 18, 11, 22, 2);
    level.buildBlk(2, 1, 18, 13, 22, 2);
    level.buildBlk(2, 1, 18, 15, 22, 2);
    level.buildBlk(2, 1, 19, 6, 22, 2);
    level.buildBlk(2, 1, 19, 8, 22, 2);
    level.buildBlk(2, 1, 19, 10, 22, 2);
    level.buildBlk(2, 1, 19, 12, 22, 2);
    level.buildBlk(2, 1, 19, 14, 22, 2);
    level.buildBlk(1, 1, 19, 5, 22, 2);
    level.buildBlk(1, 1, 19, 16, 22, 2);
    level.buildKnob(15, 6);
    level.buildKnob(15, 15);
    level.buildKnob(17, 6);
    level.buildKnob(17, 15);
    // The three knobs that pass a 2 are not all in the breast: this one is up behind the brows,
    // next to the slot of the sliding door in column 10. The two below stand on either side of the
    // bank.
    level.buildKnob(2, 11, 2);
    level.buildKnob(16, 8, 2);
    level.buildKnob(16, 13, 2);
    // The talons are dead and lie in the lowest row, in two groups of three. Between them columns
    // 9 to 12 stay open, and so do those outside, so they shield only parts of the breast.
    level.buildDeadBlk(1, 1, 20, 6, 3);
    level.buildDeadBlk(1, 1, 20, 7, 3);
    level.buildDeadBlk(1, 1, 20, 8, 3);
    level.buildDeadBlk(1, 1, 20, 13, 3);
    level.buildDeadBlk(1, 1, 20, 14, 3);
    level.buildDeadBlk(1, 1, 20, 15, 3);

    // The owl's hoard.
    level.buildGemWindow(1, 8, 1, 3);
    level.buildGemWindow(1, 12, 1, 3);
    level.buildGemWindow(16, 4, 1, 3);
    level.buildGemWindow(16, 16, 1, 3);
    level.buildBankBlk(1, 2);
    // Two of the banks stand under the gem windows at columns 8 and 12, one in each of the rooms
    // behind the brows. Window and bank together fill rows 1 to 4 there.
    level.buildBankBlk(3, 8);
    level.buildBankBlk(3, 12);
    level.buildBankBlk(16, 10);
}

}  // namespace tolvaro
