// Levels 30 to 39: tickets, portals, bollards and every kind of laser.
#include "catalogue/levels.h"

namespace tolvaro {

// A lock with three switches: the two in the corners uncover the one under the pen, and that one
// opens the corridor that leads down to the exit.
void buildLvl30(LevelBuilder& level) {
    // Positions are given as row, then column, counted from the top left, so row 20 is the one
    // nearest the paddle. The third number is the level the exit leads to: 31 from level 30. The
    // exit is two columns wide and one row high, so it fills columns 10 and 11 of row 12, right
    // under the pen's lid in row 11.
    level.buildExit(12, 10, 31);
    // The two numbers are the first and last column the level uses, and the pieces below keep to
    // them. The layout is a mirror image: a piece one column wide at column c has its twin at 21 -
    // c, one two columns wide at 20 - c. The block at column 3 therefore pairs with the one at 17,
    // and moving one side alone breaks the symmetry.
    level.setEdges(2, 19);
    level.setArtPanels(4, 5, 4);
    level.paddBallSkin = 2;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    // This level writes false for the types it leaves out, but it does not assign pillType9 or
    // pillType10, so those two keep the value the builder arrives with. The other levels name just
    // the types they set to true and rely on the builder's values for the rest.
    level.pillType4 = false;
    level.pillType5 = true;
    level.pillType6 = false;
    level.pillType7 = false;
    level.pillType8 = false;

    // The corners.
    level.buildDeadBlk(2, 1, 4, 2, 3);
    // The leading numbers are width, height, row and column, so this is a ledge over columns 18
    // and 19 of row 4. It carries the corner switch that the last fence of this method puts at row
    // 3, column 18. Move one and the other has to follow.
    level.buildDeadBlk(2, 1, 4, 18, 3);
    // For an ordinary block the sixth number is its strength. 5 is the highest these levels use,
    // and the soft rows leave the number out to get the default.
    level.buildBlk(1, 1, 1, 6, 31, 5);
    level.buildBlk(1, 1, 1, 7, 31, 5);
    level.buildBlk(1, 1, 1, 14, 31, 5);
    level.buildBlk(1, 1, 1, 15, 31, 5);
    level.buildBlk(1, 1, 2, 6, 10, 5);
    level.buildBlk(1, 1, 2, 7, 10, 5);
    level.buildBlk(1, 1, 2, 14, 10, 5);
    level.buildBlk(1, 1, 2, 15, 10, 5);
    level.buildKnob(1, 2);
    level.buildKnob(1, 3);
    level.buildKnob(1, 18);
    level.buildKnob(1, 19);

    // The corridor, and the barrier across it.
    level.buildDeadBlk(1, 1, 1, 9, 3);
    level.buildDeadBlk(1, 1, 1, 12, 3);
    // Five blocks of two columns make one row from column 6 to 15. It reaches past the corridor on
    // both sides, so it crosses the laser lines at columns 8 and 13 as well as the way down
    // between them.
    level.buildBlk(2, 1, 6, 6, 24, 5);
    level.buildBlk(2, 1, 6, 8, 24, 5);
    level.buildBlk(2, 1, 6, 10, 24, 5);
    level.buildBlk(2, 1, 6, 12, 24, 5);
    level.buildBlk(2, 1, 6, 14, 24, 5);
    level.buildBankBlk(7, 10);
    // One window above two fills the corridor between the ceiling and the barrier: columns 10 and
    // 11 from row 2, then columns 9 to 12 from row 4. A window is two by two, so the lower pair
    // ends in row 5, directly on top of the barrier in row 6.
    level.buildGemWindow(2, 10, 6);
    level.buildGemWindow(4, 9, 6);
    level.buildGemWindow(4, 11, 6);

    // The pen and its lid.
    level.buildDeadBlk(1, 2, 11, 8);
    // The walls at columns 8 and 13 run from row 11 to row 14, but the floor between them lies in
    // row 13. That splits the pen in two: a cell above the floor for the exit, which is entered
    // from above through the lid, and a niche below it for the switch, which is entered from
    // underneath.
    level.buildDeadBlk(1, 2, 11, 13);
    level.buildDeadBlk(1, 2, 13, 8);
    level.buildDeadBlk(2, 1, 13, 9);
    level.buildDeadBlk(2, 1, 13, 11);
    level.buildDeadBlk(1, 2, 13, 13);
    level.buildBlk(2, 1, 11, 9, 22, 5);
    level.buildBlk(2, 1, 11, 11, 22, 5);
    // The switch is two columns wide and lies at columns 10 and 11 of row 14. The knobs fill the
    // cells left and right of it, so the niche has no free space beside the switch.
    level.buildKnob(14, 9, 2);
    level.buildKnob(14, 12, 0);

    // The side masses: a hard crust, then a softer core.
    level.buildBlk(1, 1, 10, 2, 18, 3);
    // Going up from the bottom, a ball meets strength 3 across rows 17, 16 and 15. From row 14 up
    // to row 10 just the single columns at the sides of each mass keep strength 3, while the pairs
    // between them drop to 2.
    level.buildBlk(2, 1, 10, 3, 8, 2);
    level.buildBlk(2, 1, 10, 5, 8, 2);
    level.buildBlk(1, 1, 10, 7, 18, 3);
    level.buildBlk(1, 1, 10, 14, 18, 3);
    level.buildBlk(2, 1, 10, 15, 8, 2);
    level.buildBlk(2, 1, 10, 17, 8, 2);
    level.buildBlk(1, 1, 10, 19, 18, 3);
    level.buildBlk(1, 1, 11, 2, 24, 3);
    level.buildBlk(2, 1, 11, 3, 4, 2);
    level.buildBlk(2, 1, 11, 5, 4, 2);
    level.buildBlk(1, 1, 11, 7, 24, 3);
    level.buildBlk(1, 1, 11, 14, 24, 3);
    level.buildBlk(2, 1, 11, 15, 4, 2);
    level.buildBlk(2, 1, 11, 17, 4, 2);
    level.buildBlk(1, 1, 11, 19, 24, 3);
    level.buildBlk(1, 1, 12, 2, 17, 3);
    level.buildBlk(2, 1, 12, 3, 7, 2);
    level.buildBlk(2, 1, 12, 5, 7, 2);
    level.buildBlk(1, 1, 12, 7, 17, 3);
    level.buildBlk(1, 1, 12, 14, 17, 3);
    level.buildBlk(2, 1, 12, 15, 7, 2);
    level.buildBlk(2, 1, 12, 17, 7, 2);
    level.buildBlk(1, 1, 12, 19, 17, 3);
    level.buildBlk(1, 1, 13, 2, 12, 3);
    level.buildBlk(2, 1, 13, 3, 2, 2);
    level.buildBlk(2, 1, 13, 5, 2, 2);
    level.buildBlk(1, 1, 13, 7, 12, 3);
    level.buildBlk(1, 1, 13, 14, 12, 3);
    level.buildBlk(2, 1, 13, 15, 2, 2);
    level.buildBlk(2, 1, 13, 17, 2, 2);
    level.buildBlk(1, 1, 13, 19, 12, 3);
    level.buildBlk(1, 1, 14, 2, 15, 3);
    level.buildBlk(2, 1, 14, 3, 5, 2);
    level.buildBlk(2, 1, 14, 5, 5, 2);
    level.buildBlk(1, 1, 14, 7, 15, 3);
    level.buildBlk(1, 1, 14, 14, 15, 3);
    level.buildBlk(2, 1, 14, 15, 5, 2);
    level.buildBlk(2, 1, 14, 17, 5, 2);
    level.buildBlk(1, 1, 14, 19, 15, 3);
    level.buildBlk(1, 1, 15, 2, 19, 3);
    level.buildBlk(2, 1, 15, 3, 19, 3);
    level.buildBlk(2, 1, 15, 5, 19, 3);
    level.buildBlk(1, 1, 15, 7, 19, 3);
    level.buildBlk(1, 1, 15, 14, 19, 3);
    level.buildBlk(2, 1, 15, 15, 19, 3);
    level.buildBlk(2, 1, 15, 17, 19, 3);
    level.buildBlk(1, 1, 15, 19, 19, 3);
    level.buildBlk(1, 1, 16, 2, 13, 3);
    level.buildBlk(2, 1, 16, 3, 3, 3);
    level.buildBlk(2, 1, 16, 5, 3, 3);
    level.buildBlk(1, 1, 16, 7, 13, 3);
    level.buildBlk(1, 1, 16, 14, 13, 3);
    level.buildBlk(2, 1, 16, 15, 3, 3);
    level.buildBlk(2, 1, 16, 17, 3, 3);
    level.buildBlk(1, 1, 16, 19, 13, 3);
    // Row 17 leaves out the outermost column on both sides of each mass (2, 7, 14 and 19), so the
    // masses end in notched corners.
    level.buildBlk(2, 1, 17, 3, 6, 3);
    level.buildBlk(2, 1, 17, 5, 6, 3);
    level.buildBlk(2, 1, 17, 15, 6, 3);
    level.buildBlk(2, 1, 17, 17, 6, 3);

    // The corridor's lasers share the switch under the pen.
    level.buildFence(14, 10, 1, 8, 10, 8);
    // The first two numbers are the position of the switch, the other four are the two ends of the
    // laser. Both calls name row 14, column 10, and that shared position is what ties the lines
    // down columns 8 and 13 to one switch. If the switch moves, both calls must change together,
    // along with the niche built for it.
    level.buildFence(14, 10, 1, 13, 10, 13);

    // The lasers under that switch, one for each corner.
    level.buildFence(3, 2, 15, 8, 15, 13);
    // The two lasers lie directly above each other, in rows 15 and 16 over the same columns 8 to
    // 13, and they name different switches. With one corner hit, the other line still bars the
    // niche in row 14. So both corners are needed, in either order.
    level.buildFence(3, 18, 16, 8, 16, 13);
}

// Three chambers over a machine hall. The exit tops the right mass; the switch on top of the left
// one opens the key's chamber, which is entered from the hall.
void buildLvl31(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 17, 32);
    level.buildKey(2, 8, 134);
    // Unlike the exit's, the ticket's last number is the level's own: 31 here. A ticket takes two
    // by two cells, so this one fills rows 10 and 11 of columns 3 and 4, which is just what the
    // two TIX blocks further down cover.
    level.buildTicket(10, 3, 31);
    // Nineteen columns are in use, so column 10 is the middle and the mirror rule shifts: 20 - c
    // for a piece one column wide, 19 - c for one of two. The pair at column 3 has its twin at 16.
    level.setEdges(1, 19);
    level.setArtPanels(1, 5, 8);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 0;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The chambers, and the door under the key.
    level.buildDeadBlk(2, 1, 1, 1, 3);
    level.buildDeadBlk(2, 1, 1, 3, 3);
    // These walls are two columns thick and run down to row 6 at columns 5 to 6 and 14 to 15. They
    // leave a middle chamber of seven columns, 7 to 13, and that is also the width of the door
    // that closes it from below.
    level.buildDeadBlk(2, 2, 1, 5, 4);
    level.buildDeadBlk(2, 2, 1, 14, 4);
    level.buildDeadBlk(2, 1, 1, 16, 3);
    level.buildDeadBlk(2, 1, 1, 18, 3);
    level.buildDeadBlk(2, 2, 3, 5, 4);
    level.buildDeadBlk(2, 2, 3, 14, 4);
    level.buildDeadBlk(2, 2, 5, 5, 4);
    level.buildDeadBlk(2, 2, 5, 14, 4);
    level.buildBankBlk(2, 10);
    level.buildBankBlk(2, 12);
    // The first two numbers are the switch, the last two the left end of the door. So the switch
    // at row 2, column 2 works the door in row 6 that starts at column 7 and reaches the far wall
    // at 13.
    level.buildRotatingDoor(2, 2, 6, 7);

    // The side masses.
    level.buildBlk(2, 1, 5, 1, 10, 2);
    level.buildBlk(2, 1, 5, 3, 10, 2);
    level.buildBlk(2, 1, 5, 16, 10, 2);
    level.buildBlk(2, 1, 5, 18, 10, 2);
    // Each side mass is eleven rows deep, 5 to 15, with strength 2 throughout. A ball that goes
    // straight up one side therefore has to wear down 11 x 2 = 22 before it reaches the chamber on
    // top, not counting the lower rows underneath.
    level.buildBlk(2, 1, 6, 1, 7, 2);
    level.buildBlk(2, 1, 6, 3, 7, 2);
    level.buildBlk(2, 1, 6, 16, 7, 2);
    level.buildBlk(2, 1, 6, 18, 7, 2);
    level.buildBlk(2, 1, 7, 1, 10, 2);
    level.buildBlk(2, 1, 7, 3, 10, 2);
    level.buildBlk(2, 1, 7, 16, 10, 2);
    level.buildBlk(2, 1, 7, 18, 10, 2);
    level.buildBlk(2, 1, 8, 1, 7, 2);
    level.buildBlk(2, 1, 8, 3, 7, 2);
    level.buildBlk(2, 1, 8, 16, 7, 2);
    level.buildBlk(2, 1, 8, 18, 7, 2);
    level.buildBlk(2, 1, 9, 1, 10, 2);
    level.buildBlk(2, 1, 9, 3, 10, 2);
    level.buildBlk(2, 1, 9, 16, 10, 2);
    level.buildBlk(2, 1, 9, 18, 10, 2);
    level.buildBlk(2, 1, 10, 1, 7, 2);
    // Rows 10 and 11 have nothing at column 3 in this list, because the ticket's covers below fill
    // those cells. Completing the pattern here would put two blocks in the same place.
    level.buildBlk(2, 1, 10, 16, 7, 2);
    level.buildBlk(2, 1, 10, 18, 7, 2);
    level.buildBlk(2, 1, 11, 1, 10, 2);
    level.buildBlk(2, 1, 11, 16, 10, 2);
    level.buildBlk(2, 1, 11, 18, 10, 2);
    level.buildBlk(2, 1, 12, 1, 7, 2);
    level.buildBlk(2, 1, 12, 3, 7, 2);
    level.buildBlk(2, 1, 12, 16, 7, 2);
    level.buildBlk(2, 1, 12, 18, 7, 2);
    level.buildBlk(2, 1, 13, 1, 10, 2);
    level.buildBlk(2, 1, 13, 3, 10, 2);
    level.buildBlk(2, 1, 13, 16, 10, 2);
    level.buildBlk(2, 1, 13, 18, 10, 2);
    level.buildBlk(2, 1, 14, 1, 7, 2);
    level.buildBlk(2, 1, 14, 3, 7, 2);
    level.buildBlk(2, 1, 14, 16, 7, 2);
    level.buildBlk(2, 1, 14, 18, 7, 2);
    level.buildBlk(2, 1, 15, 1, 10, 2);
    level.buildBlk(2, 1, 15, 3, 10, 2);
    level.buildBlk(2, 1, 15, 16, 10, 2);
    level.buildBlk(2, 1, 15, 18, 10, 2);

    // The ticket's covers.
    level.buildBlk(2, 1, 10, 3, 7, 2, TIX);
    // TIX marks a block as lying over the ticket. These blocks are one row high and the ticket is
    // two, so the covers in row 10 and in row 11 both carry the mark. The ticket's position and
    // its covers have to be moved together.
    level.buildBlk(2, 1, 11, 3, 10, 2, TIX);

    // The pockets: a kill block on the left, a life on the right.
    level.buildDeadBlk(1, 1, 9, 5, 3);
    // Each pocket is a bracket: a back wall, at column 5 or 15, and two arms in rows 10 and 13
    // that point towards the middle. That leaves rows 11 and 12 between the arms, with the mouth
    // facing the turntables.
    level.buildDeadBlk(1, 1, 9, 15, 3);
    level.buildDeadBlk(1, 2, 10, 5, 3);
    level.buildDeadBlk(2, 1, 10, 6, 3);
    level.buildDeadBlk(2, 1, 10, 13, 3);
    level.buildDeadBlk(1, 2, 10, 15, 3);
    level.buildDeadBlk(1, 2, 12, 5, 3);
    level.buildDeadBlk(1, 2, 12, 15, 3);
    level.buildDeadBlk(2, 1, 13, 6, 3);
    level.buildDeadBlk(2, 1, 13, 13, 3);
    level.buildKillBlk(11, 6, 2);
    level.buildXLifeBlk(11, 13);

    // The hall.
    level.buildBlk(1, 2, 7, 5, 35, 4);
    level.buildBlk(1, 2, 7, 15, 35, 4);
    level.buildKnob(14, 5);
    level.buildKnob(14, 15);
    level.buildKnob(15, 5);
    level.buildKnob(15, 15);
    level.buildGemWindow(14, 6, 4);
    level.buildGemWindow(14, 13, 4);
    // The flaps close columns 6 to 8 and 12 to 14 of row 7 and leave a gap of three columns, 9 to
    // 11, below the key's door. The left flap names its side, while the right one takes the
    // default.
    level.buildFlapDoor(7, 6, 4, FlapSide::R);
    level.buildFlapDoor(7, 12, 4);
    // A turntable is three by three. The two stand on top of each other in columns 9 to 11, rows 9
    // to 11 and 12 to 14, and the single blocks of row 15 follow directly. Bringing them closer
    // than three rows would make them overlap.
    level.buildTurntable(9, 9, 8);
    level.buildTurntable(12, 9, 8);

    // The lower rows.
    level.buildBlk(1, 1, 15, 9, 35, 2);
    level.buildBlk(1, 1, 15, 10, 35, 2);
    level.buildBlk(1, 1, 15, 11, 35, 2);
    level.buildBlk(1, 1, 16, 1, 2, 2);
    // An odd width needs single blocks to come out even. Rows 16, 18 and 20 have singles at
    // columns 1, 10 and 19 with four pairs in each half: 1 + 8 + 1 + 8 + 1 = 19. Rows 17 and 19
    // put three singles in the middle instead: 8 + 3 + 8 = 19. Alternating the two shifts the
    // joints like brickwork.
    level.buildBlk(2, 1, 16, 2, 2, 2);
    level.buildBlk(2, 1, 16, 4, 2, 2);
    level.buildBlk(2, 1, 16, 6, 2, 2);
    level.buildBlk(2, 1, 16, 8, 2, 2);
    level.buildBlk(1, 1, 16, 10, 2, 2);
    level.buildBlk(2, 1, 16, 11, 2, 2);
    level.buildBlk(2, 1, 16, 13, 2, 2);
    level.buildBlk(2, 1, 16, 15, 2, 2);
    level.buildBlk(2, 1, 16, 17, 2, 2);
    level.buildBlk(1, 1, 16, 19, 2, 2);
    level.buildBlk(2, 1, 17, 1, 5, 2);
    level.buildBlk(2, 1, 17, 3, 5, 2);
    level.buildBlk(2, 1, 17, 5, 5, 2);
    level.buildBlk(2, 1, 17, 7, 5, 2);
    level.buildBlk(1, 1, 17, 9, 5, 2);
    level.buildBlk(1, 1, 17, 10, 5, 2);
    level.buildBlk(1, 1, 17, 11, 5, 2);
    level.buildBlk(2, 1, 17, 12, 5, 2);
    level.buildBlk(2, 1, 17, 14, 5, 2);
    level.buildBlk(2, 1, 17, 16, 5, 2);
    level.buildBlk(2, 1, 17, 18, 5, 2);
    level.buildBlk(1, 1, 18, 1, 9, 2);
    level.buildBlk(2, 1, 18, 2, 9, 2);
    level.buildBlk(2, 1, 18, 4, 9, 2);
    level.buildBlk(2, 1, 18, 6, 9, 2);
    level.buildBlk(2, 1, 18, 8, 9, 2);
    level.buildBlk(1, 1, 18, 10, 9, 2);
    level.buildBlk(2, 1, 18, 11, 9, 2);
    level.buildBlk(2, 1, 18, 13, 9, 2);
    level.buildBlk(2, 1, 18, 15, 9, 2);
    level.buildBlk(2, 1, 18, 17, 9, 2);
    level.buildBlk(1, 1, 18, 19, 9, 2);
    level.buildBlk(2, 1, 19, 1, 3, 2);
    level.buildBlk(2, 1, 19, 3, 3, 2);
    level.buildBlk(2, 1, 19, 5, 3, 2);
    level.buildBlk(2, 1, 19, 7, 3, 2);
    level.buildBlk(1, 1, 19, 9, 3, 2);
    level.buildBlk(1, 1, 19, 10, 3, 2);
    level.buildBlk(1, 1, 19, 11, 3, 2);
    level.buildBlk(2, 1, 19, 12, 3, 2);
    level.buildBlk(2, 1, 19, 14, 3, 2);
    level.buildBlk(2, 1, 19, 16, 3, 2);
    level.buildBlk(2, 1, 19, 18, 3, 2);
    level.buildBlk(1, 1, 20, 1, 9, 2);
    level.buildBlk(2, 1, 20, 2, 9, 2);
    level.buildBlk(2, 1, 20, 4, 9, 2);
    level.buildBlk(2, 1, 20, 6, 9, 2);
    level.buildBlk(2, 1, 20, 8, 9, 2);
    level.buildBlk(1, 1, 20, 10, 9, 2);
    level.buildBlk(2, 1, 20, 11, 9, 2);
    level.buildBlk(2, 1, 20, 13, 9, 2);
    level.buildBlk(2, 1, 20, 15, 9, 2);
    level.buildBlk(2, 1, 20, 17, 9, 2);
    level.buildBlk(1, 1, 20, 19, 9, 2);
}

// A bell with a switch under each shoulder. A switch unseals the mass on its side, and that mass is
// the way up to the barrier and the exit.
void buildLvl32(LevelBuilder& level) {
    level.buildExit(1, 10, 33);
    level.buildTicket(5, 8, 32);
    level.setEdges(1, 20);
    level.setArtPanels(4, 2, 9);
    level.paddBallSkin = 3;
    level.toolPillProb = 35;
    level.xLifeProb = 0;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType6 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The top: treasure behind two lasers that take turns.
    level.buildBankBlk(1, 3);
    level.buildBankBlk(1, 17);
    level.buildChestBlk(1, 1);
    level.buildChestBlk(1, 19);
    level.buildKnob(3, 9, 2);
    level.buildKnob(3, 12, 2);
    level.buildGemWindow(1, 8, 5);
    level.buildGemWindow(1, 12, 5);
    level.buildTimerFence(3, 1, 3, 7, 16);
    // The two lasers have the same length, seven columns, and the same 16. The trailing 0 is the
    // one difference besides position, and it is what makes them alternate; without it they would
    // run in step. Columns 8 to 13 lie outside both lines, so the way up to the exit at columns 10
    // and 11 is not barred by them.
    level.buildTimerFence(3, 14, 3, 20, 16, 0);

    // The barrier, with the ticket in it.
    level.buildBlk(1, 1, 5, 1, 8, 3);
    level.buildBlk(2, 1, 5, 2, 8, 3);
    level.buildBlk(2, 1, 5, 4, 8, 3);
    level.buildBlk(2, 1, 5, 6, 8, 3);
    // The singles at columns 1, 10, 11 and 20 are there to shift the pairs onto even columns in
    // the left half. That puts one pair exactly over columns 8 and 9, where the ticket lies, and
    // the row still adds up to 1 + 8 + 1 + 1 + 8 + 1 = 20.
    level.buildBlk(2, 1, 5, 8, 8, 3, TIX);
    level.buildBlk(1, 1, 5, 10, 8, 3);
    level.buildBlk(1, 1, 5, 11, 8, 3);
    level.buildBlk(2, 1, 5, 12, 8, 3);
    level.buildBlk(2, 1, 5, 14, 8, 3);
    level.buildBlk(2, 1, 5, 16, 8, 3);
    level.buildBlk(2, 1, 5, 18, 8, 3);
    level.buildBlk(1, 1, 5, 20, 8, 3);
    level.buildBlk(1, 1, 6, 1, 7);
    level.buildBlk(2, 1, 6, 2, 7);
    level.buildBlk(2, 1, 6, 4, 7);
    level.buildBlk(2, 1, 6, 6, 7);
    // The other blocks of this row leave the strength to the default. It is spelled out here
    // because TIX comes after it in the argument list and cannot be given without it.
    level.buildBlk(2, 1, 6, 8, 7, 1, TIX);
    level.buildBlk(1, 1, 6, 10, 7);
    level.buildBlk(1, 1, 6, 11, 7);
    level.buildBlk(2, 1, 6, 12, 7);
    level.buildBlk(2, 1, 6, 14, 7);
    level.buildBlk(2, 1, 6, 16, 7);
    level.buildBlk(2, 1, 6, 18, 7);
    level.buildBlk(1, 1, 6, 20, 7);

    // The bell.
    level.buildDeadBlk(1, 1, 7, 6, 5);
    // The roof in row 7 is one row thick over the shoulders and two rows thick over columns 9 to
    // 12. That leaves a recess in row 8 on either side of the thick part, columns 7 to 8 and 13 to
    // 14, where the two switches lie. The walls at columns 6 and 15 go down to row 13, so the
    // recesses are reached through the open bottom.
    level.buildDeadBlk(2, 1, 7, 7, 2);
    level.buildDeadBlk(2, 2, 7, 9, 5);
    level.buildDeadBlk(2, 2, 7, 11, 5);
    level.buildDeadBlk(2, 1, 7, 13, 2);
    level.buildDeadBlk(1, 1, 7, 15, 5);
    level.buildDeadBlk(1, 2, 8, 6, 2);
    level.buildDeadBlk(1, 2, 8, 15, 2);
    level.buildDeadBlk(1, 2, 10, 6, 2);
    level.buildDeadBlk(1, 2, 10, 15, 2);
    level.buildDeadBlk(1, 2, 12, 6, 2);
    level.buildDeadBlk(1, 2, 12, 15, 2);

    // The stack inside it.
    level.buildBlk(2, 1, 10, 8, 23, 2);
    // The stack plugs the bell from wall to wall in rows 11 to 14 and hangs out of it in rows 15
    // and 16. Straight up column 7 there are five blocks of strength 2, the tall one at the bottom
    // and one in each of rows 14 to 11, so 10 in total before the switch is in reach. Row 10 is
    // narrower and leaves columns 7 and 14 free below the switches.
    level.buildBlk(2, 1, 10, 10, 23, 2);
    level.buildBlk(2, 1, 10, 12, 23, 2);
    level.buildBlk(2, 1, 11, 7, 28, 2);
    level.buildBlk(2, 1, 11, 9, 28, 2);
    level.buildBlk(2, 1, 11, 11, 28, 2);
    level.buildBlk(2, 1, 11, 13, 28, 2);
    level.buildBlk(2, 1, 12, 7, 22, 2);
    level.buildBlk(2, 1, 12, 9, 22, 2);
    level.buildBlk(2, 1, 12, 11, 22, 2);
    level.buildBlk(2, 1, 12, 13, 22, 2);
    level.buildBlk(2, 1, 13, 7, 28, 2);
    level.buildBlk(2, 1, 13, 9, 28, 2);
    level.buildBlk(2, 1, 13, 11, 28, 2);
    level.buildBlk(2, 1, 13, 13, 28, 2);
    level.buildBlk(2, 1, 14, 7, 22, 2);
    level.buildBlk(2, 1, 14, 9, 22, 2);
    level.buildBlk(2, 1, 14, 11, 22, 2);
    level.buildBlk(2, 1, 14, 13, 22, 2);
    level.buildBlk(1, 2, 15, 7, 23, 2);
    level.buildBlk(2, 1, 15, 8, 23, 2);
    level.buildBlk(2, 1, 15, 10, 23, 2);
    level.buildBlk(2, 1, 15, 12, 23, 2);
    level.buildBlk(1, 2, 15, 14, 23, 2);
    level.buildBlk(2, 1, 16, 8, 23, 2);
    level.buildBlk(2, 1, 16, 10, 23, 2);
    level.buildBlk(2, 1, 16, 12, 23, 2);

    // The side masses and their seals.
    level.buildBlk(1, 2, 7, 1, 14, 3);
    // The masses are laid in three layers of upright blocks, from rows 7, 9 and 11. The harder
    // pieces form a pattern: strength 3 on the outer columns of the top layer, 2 on the outer
    // columns of the next, and 2 in the centre column of the lowest.
    level.buildBlk(1, 2, 7, 2, 9);
    level.buildBlk(1, 2, 7, 3, 9);
    level.buildBlk(1, 2, 7, 4, 9);
    level.buildBlk(1, 2, 7, 5, 14, 3);
    level.buildBlk(1, 2, 7, 16, 14, 3);
    level.buildBlk(1, 2, 7, 17, 9);
    level.buildBlk(1, 2, 7, 18, 9);
    level.buildBlk(1, 2, 7, 19, 9);
    level.buildBlk(1, 2, 7, 20, 14, 3);
    level.buildBlk(1, 2, 9, 1, 10, 2);
    level.buildBlk(1, 2, 9, 2, 9);
    level.buildBlk(1, 2, 9, 3, 9);
    level.buildBlk(1, 2, 9, 4, 9);
    level.buildBlk(1, 2, 9, 5, 10, 2);
    level.buildBlk(1, 2, 9, 16, 10, 2);
    level.buildBlk(1, 2, 9, 17, 9);
    level.buildBlk(1, 2, 9, 18, 9);
    level.buildBlk(1, 2, 9, 19, 9);
    level.buildBlk(1, 2, 9, 20, 10, 2);
    level.buildBlk(1, 2, 11, 1, 9);
    level.buildBlk(1, 2, 11, 2, 9);
    level.buildBlk(1, 2, 11, 3, 10, 2);
    level.buildBlk(1, 2, 11, 4, 9);
    level.buildBlk(1, 2, 11, 5, 9);
    level.buildBlk(1, 2, 11, 16, 9);
    level.buildBlk(1, 2, 11, 17, 9);
    level.buildBlk(1, 2, 11, 18, 10, 2);
    level.buildBlk(1, 2, 11, 19, 9);
    level.buildBlk(1, 2, 11, 20, 9);
    // This laser runs the full width of the left mass, from column 1 to the bell's wall at column
    // 6, in row 14. The mass ends in row 12, so from below the line has to be crossed before a
    // block of it can be hit. The switch named first is the one in the left recess; the call below
    // mirrors both.
    level.buildFence(8, 7, 14, 1, 14, 6);
    level.buildFence(8, 13, 14, 15, 14, 20);

    // The soft rows under the seals.
    level.buildBlk(2, 1, 15, 1, 5);
    // These rows use the default strength. They fill columns 1 to 6 and 15 to 20 beside the foot
    // of the stack, so rows 15 and 16 run unbroken over all twenty columns.
    level.buildBlk(2, 1, 15, 3, 5);
    level.buildBlk(2, 1, 15, 5, 5);
    level.buildBlk(2, 1, 15, 15, 5);
    level.buildBlk(2, 1, 15, 17, 5);
    level.buildBlk(2, 1, 15, 19, 5);
    level.buildBlk(2, 1, 16, 1, 5);
    level.buildBlk(2, 1, 16, 3, 5);
    level.buildBlk(2, 1, 16, 5, 5);
    level.buildBlk(2, 1, 16, 15, 5);
    level.buildBlk(2, 1, 16, 17, 5);
    level.buildBlk(2, 1, 16, 19, 5);

    // The hem.
    level.buildBlk(1, 1, 18, 1, 14, 3);
    level.buildBlk(1, 1, 18, 2, 14, 3);
    level.buildBlk(1, 1, 18, 3, 14, 3);
    // Three singles at each end and seven pairs between them give 3 + 14 + 3 = 20 columns. Row 17
    // above stays empty, which separates the hem from the bell.
    level.buildBlk(2, 1, 18, 4, 1, 2);
    level.buildBlk(2, 1, 18, 6, 1, 2);
    level.buildBlk(2, 1, 18, 8, 1, 2);
    level.buildBlk(2, 1, 18, 10, 1, 2);
    level.buildBlk(2, 1, 18, 12, 1, 2);
    level.buildBlk(2, 1, 18, 14, 1, 2);
    level.buildBlk(2, 1, 18, 16, 1, 2);
    level.buildBlk(1, 1, 18, 18, 14, 3);
    level.buildBlk(1, 1, 18, 19, 14, 3);
    level.buildBlk(1, 1, 18, 20, 14, 3);
    level.buildBlk(1, 1, 19, 1, 10, 2);
    level.buildBlk(1, 1, 19, 2, 10, 2);
    level.buildBlk(1, 1, 19, 3, 10, 2);
    level.buildBlk(1, 1, 19, 4, 10, 2);
    level.buildBlk(1, 1, 19, 5, 10, 2);
    level.buildBlk(1, 1, 19, 6, 10, 2);
    level.buildBlk(1, 1, 19, 7, 10, 2);
    level.buildBlk(1, 1, 19, 8, 10, 2);
    level.buildBlk(1, 1, 19, 9, 10, 2);
    level.buildBlk(1, 1, 19, 10, 10, 2);
    level.buildBlk(1, 1, 19, 11, 10, 2);
    level.buildBlk(1, 1, 19, 12, 10, 2);
    level.buildBlk(1, 1, 19, 13, 10, 2);
    level.buildBlk(1, 1, 19, 14, 10, 2);
    level.buildBlk(1, 1, 19, 15, 10, 2);
    level.buildBlk(1, 1, 19, 16, 10, 2);
    level.buildBlk(1, 1, 19, 17, 10, 2);
    level.buildBlk(1, 1, 19, 18, 10, 2);
    level.buildBlk(1, 1, 19, 19, 10, 2);
    level.buildBlk(1, 1, 19, 20, 10, 2);
    level.buildBlk(1, 1, 20, 1, 14, 3);
    // Between two ends of strength 3 the lowest row has the default strength, so it opens more
    // easily than the strength 2 row above it.
    level.buildBlk(1, 1, 20, 2, 9);
    level.buildBlk(1, 1, 20, 3, 9);
    level.buildBlk(1, 1, 20, 4, 9);
    level.buildBlk(1, 1, 20, 5, 9);
    level.buildBlk(1, 1, 20, 6, 9);
    level.buildBlk(1, 1, 20, 7, 9);
    level.buildBlk(1, 1, 20, 8, 9);
    level.buildBlk(1, 1, 20, 9, 9);
    level.buildBlk(1, 1, 20, 10, 9);
    level.buildBlk(1, 1, 20, 11, 9);
    level.buildBlk(1, 1, 20, 12, 9);
    level.buildBlk(1, 1, 20, 13, 9);
    level.buildBlk(1, 1, 20, 14, 9);
    level.buildBlk(1, 1, 20, 15, 9);
    level.buildBlk(1, 1, 20, 16, 9);
    level.buildBlk(1, 1, 20, 17, 9);
    level.buildBlk(1, 1, 20, 18, 9);
    level.buildBlk(1, 1, 20, 19, 9);
    level.buildBlk(1, 1, 20, 20, 14, 3);
}

// The exit lies in a sealed keep. The way in is up an outer lane and through the portal in its
// corner, then down the column in the middle.
void buildLvl33(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(10, 10, 34);
    level.buildTicket(1, 10, 33);
    level.setEdges(2, 19);
    level.setArtPanels(5, 3, 9);
    level.paddBallSkin = 1;
    level.toolPillProb = 20;
    level.xLifeProb = 0;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The battlements, with the ticket under the middle block.
    level.buildBlk(2, 2, 1, 6, 1, 3);
    level.buildBlk(2, 2, 1, 8, 1, 3);
    // The ticket is as large as one of these blocks, two by two, so a single TIX cover at the
    // ticket's own position hides it completely.
    level.buildBlk(2, 2, 1, 10, 1, 3, TIX);
    level.buildBlk(2, 2, 1, 12, 1, 3);
    level.buildBlk(2, 2, 1, 14, 1, 3);

    // The keep.
    level.buildDeadBlk(1, 2, 3, 5, 4);
    level.buildDeadBlk(1, 2, 3, 16, 4);
    // The outer walls at columns 5 and 16 run from row 3 to row 10 and stand on a floor two rows
    // thick, rows 11 and 12. Since the floor spans both walls, the exit in row 10 cannot be
    // reached from straight below.
    level.buildDeadBlk(1, 2, 5, 5, 4);
    level.buildDeadBlk(1, 2, 5, 16, 4);
    level.buildDeadBlk(1, 2, 7, 5, 4);
    level.buildDeadBlk(1, 2, 7, 16, 4);
    // The inner walls at columns 9 and 12, rows 8 to 10, close the exit in on both sides. With the
    // floor below, that leaves the top as the pen's one opening, and the column ends in it.
    level.buildDeadBlk(1, 1, 8, 9, 4);
    level.buildDeadBlk(1, 1, 8, 12, 4);
    level.buildDeadBlk(1, 2, 9, 5, 4);
    level.buildDeadBlk(1, 2, 9, 9, 4);
    level.buildDeadBlk(1, 2, 9, 12, 4);
    level.buildDeadBlk(1, 2, 9, 16, 4);
    level.buildDeadBlk(2, 2, 11, 5, 4);
    level.buildDeadBlk(2, 2, 11, 7, 4);
    level.buildDeadBlk(2, 2, 11, 9, 4);
    level.buildDeadBlk(2, 2, 11, 11, 4);
    level.buildDeadBlk(2, 2, 11, 13, 4);
    level.buildDeadBlk(2, 2, 11, 15, 4);
    level.buildKnob(1, 5);
    level.buildKnob(1, 16);
    level.buildKnob(2, 5);
    level.buildKnob(2, 16);
    level.buildKnob(3, 6);
    level.buildKnob(3, 15);
    level.buildKnob(7, 9);
    level.buildKnob(7, 12);

    // The column, down to the pen.
    level.buildBlk(1, 1, 3, 9, 19);
    // The two pieces at columns 9 and 12 widen just the head of the column. Below it are pairs of
    // strength 2 in rows 3 to 7, 5 x 2 = 10 from top to bottom, and then one large block of
    // default strength in the pen, directly on the exit.
    level.buildBlk(2, 1, 3, 10, 19, 2);
    level.buildBlk(1, 1, 3, 12, 19);
    level.buildBlk(2, 1, 4, 10, 19, 2);
    level.buildBlk(2, 1, 5, 10, 19, 2);
    level.buildBlk(2, 1, 6, 10, 19, 2);
    level.buildBlk(2, 1, 7, 10, 19, 2);
    level.buildBlk(2, 2, 8, 10, 23);

    // The outer lanes.
    level.buildBlk(2, 1, 6, 2, 2);
    // Each lane is three columns wide, so a row is a pair and a single. Swapping their order from
    // row to row staggers the joints; rows 12 and 13 repeat the same order. The strength is the
    // default all the way up, from row 16 to row 6.
    level.buildBlk(1, 1, 6, 4, 2);
    level.buildBlk(1, 1, 6, 17, 2);
    level.buildBlk(2, 1, 6, 18, 2);
    level.buildBlk(1, 1, 7, 2, 2);
    level.buildBlk(2, 1, 7, 3, 2);
    level.buildBlk(2, 1, 7, 17, 2);
    level.buildBlk(1, 1, 7, 19, 2);
    level.buildBlk(2, 1, 8, 2, 2);
    level.buildBlk(1, 1, 8, 4, 2);
    level.buildBlk(1, 1, 8, 17, 2);
    level.buildBlk(2, 1, 8, 18, 2);
    level.buildBlk(1, 1, 9, 2, 2);
    level.buildBlk(2, 1, 9, 3, 2);
    level.buildBlk(2, 1, 9, 17, 2);
    level.buildBlk(1, 1, 9, 19, 2);
    level.buildBlk(2, 1, 10, 2, 2);
    level.buildBlk(1, 1, 10, 4, 2);
    level.buildBlk(1, 1, 10, 17, 2);
    level.buildBlk(2, 1, 10, 18, 2);
    level.buildBlk(1, 1, 11, 2, 2);
    level.buildBlk(2, 1, 11, 3, 2);
    level.buildBlk(2, 1, 11, 17, 2);
    level.buildBlk(1, 1, 11, 19, 2);
    level.buildBlk(2, 1, 12, 2, 2);
    level.buildBlk(1, 1, 12, 4, 2);
    level.buildBlk(1, 1, 12, 17, 2);
    level.buildBlk(2, 1, 12, 18, 2);
    level.buildBlk(2, 1, 13, 2, 2);
    level.buildBlk(1, 1, 13, 4, 2);
    level.buildBlk(1, 1, 13, 17, 2);
    level.buildBlk(2, 1, 13, 18, 2);
    level.buildBlk(1, 1, 14, 2, 2);
    level.buildBlk(2, 1, 14, 3, 2);
    level.buildBlk(2, 1, 14, 17, 2);
    level.buildBlk(1, 1, 14, 19, 2);
    level.buildBlk(2, 1, 15, 2, 2);
    level.buildBlk(1, 1, 15, 4, 2);
    level.buildBlk(1, 1, 15, 17, 2);
    level.buildBlk(2, 1, 15, 18, 2);
    level.buildBlk(1, 1, 16, 2, 2);
    level.buildBlk(2, 1, 16, 3, 2);
    level.buildBlk(1, 1, 16, 5, 2);
    level.buildBlk(1, 1, 16, 16, 2);
    level.buildBlk(2, 1, 16, 17, 2);
    level.buildBlk(1, 1, 16, 19, 2);

    // Their flaps, and the portals into the keep.
    level.buildFlapDoor(3, 2, 8, FlapSide::L, 1);
    // The flap spans the lane's three columns, 17 to 19, in row 3. The portal sits above it in the
    // middle of the lane, at column 18 of row 1, so a ball that has come up past the flap is close
    // to the portal.
    level.buildFlapDoor(3, 17, 8, FlapSide::R, 1);
    level.buildPortalBlks(1, 3, 9, 7);
    // The numbers are the two ends as row and column pairs. From row 1, column 18 this one leads
    // to row 9, column 14, halfway between the pen's wall at 12 and the keep's at 16; the left one
    // lands at column 7 in the same way. Both come out beside the pen, so the ball must still
    // climb over its wall and come down the column.
    level.buildPortalBlks(1, 18, 9, 14);

    // The cellar under the floor.
    level.buildBlk(2, 1, 13, 6, 27, 3);
    // This is the strongest block of the level, at 5, directly under the keep's floor. Breaking it
    // does not open a short cut, because the floor above it in rows 11 and 12 is made of dead
    // blocks.
    level.buildBlk(2, 1, 13, 10, 28, 5);
    level.buildBlk(2, 1, 13, 14, 27, 3);
    level.buildBlk(1, 1, 14, 5, 23, 2);
    level.buildBlk(2, 1, 14, 6, 27, 3);
    level.buildBlk(1, 1, 14, 10, 27, 3);
    level.buildBlk(1, 1, 14, 11, 27, 3);
    level.buildBlk(2, 1, 14, 14, 27, 3);
    level.buildBlk(1, 1, 14, 16, 23, 2);
    level.buildBlk(1, 1, 15, 5, 23, 2);
    level.buildBlk(2, 1, 15, 6, 27, 3);
    level.buildBlk(2, 1, 15, 8, 27, 3);
    level.buildBlk(1, 1, 15, 10, 27, 3);
    level.buildBlk(1, 1, 15, 11, 27, 3);
    level.buildBlk(2, 1, 15, 12, 27, 3);
    level.buildBlk(2, 1, 15, 14, 27, 3);
    level.buildBlk(1, 1, 15, 16, 23, 2);
    level.buildBlk(2, 1, 16, 6, 23, 2);
    level.buildBlk(2, 1, 16, 8, 23, 2);
    level.buildBlk(1, 1, 16, 10, 23, 2);
    level.buildBlk(1, 1, 16, 11, 23, 2);
    level.buildBlk(2, 1, 16, 12, 23, 2);
    level.buildBlk(2, 1, 16, 14, 23, 2);
    level.buildKnob(13, 5);
    level.buildKnob(13, 16);
    level.buildGemWindow(13, 8, 4);
    level.buildGemWindow(13, 12, 4);

    // The ground.
    level.buildBlk(2, 1, 17, 2, 5);
    level.buildBlk(2, 1, 17, 4, 5);
    level.buildBlk(2, 1, 17, 6, 5);
    level.buildBlk(2, 1, 17, 8, 5);
    level.buildBlk(2, 1, 17, 10, 5);
    level.buildBlk(2, 1, 17, 12, 5);
    level.buildBlk(2, 1, 17, 14, 5);
    level.buildBlk(2, 1, 17, 16, 5);
    level.buildBlk(2, 1, 17, 18, 5);
    level.buildBlk(2, 1, 18, 2, 14);
    level.buildBlk(1, 1, 18, 4, 14);
    level.buildBlk(1, 1, 18, 5, 14);
    level.buildBlk(2, 1, 18, 6, 14);
    level.buildBlk(1, 1, 18, 8, 14);
    level.buildBlk(1, 1, 18, 9, 14);
    level.buildBlk(2, 1, 18, 10, 14);
    level.buildBlk(1, 1, 18, 12, 14);
    level.buildBlk(1, 1, 18, 13, 14);
    level.buildBlk(2, 1, 18, 14, 14);
    level.buildBlk(1, 1, 18, 16, 14);
    level.buildBlk(1, 1, 18, 17, 14);
    level.buildBlk(2, 1, 18, 18, 14);
    // The lowest two rows are built as frames: uprights two rows high, with flat pairs of one row
    // stacked between them. The pairs therefore appear twice, once for row 19 and once for row 20,
    // while the uprights are listed just once.
    level.buildBlk(1, 2, 19, 2, 5);
    level.buildBlk(2, 1, 19, 3, 2);
    level.buildBlk(1, 2, 19, 5, 5);
    level.buildBlk(1, 2, 19, 6, 5);
    level.buildBlk(2, 1, 19, 7, 2);
    level.buildBlk(1, 2, 19, 9, 5);
    level.buildBlk(1, 2, 19, 10, 5);
    level.buildBlk(1, 2, 19, 11, 5);
    level.buildBlk(1, 2, 19, 12, 5);
    level.buildBlk(2, 1, 19, 13, 2);
    level.buildBlk(1, 2, 19, 15, 5);
    level.buildBlk(1, 2, 19, 16, 5);
    level.buildBlk(2, 1, 19, 17, 2);
    level.buildBlk(1, 2, 19, 19, 5);
    level.buildBlk(2, 1, 20, 3, 2);
    level.buildBlk(2, 1, 20, 7, 2);
    level.buildBlk(2, 1, 20, 13, 2);
    level.buildBlk(2, 1, 20, 17, 2);
}

// An open lattice of blocks, knobs and bollards, like a pin table. The marked block readies the
// ticket above it.
void buildLvl34(LevelBuilder& level) {
    level.buildExit(2, 10, 35);
    // The trailing 1 makes this a ticket that has to be readied first; the other levels' tickets
    // stop after three numbers. Its partner is the block at row 8, column 5, which goes on with 4
    // and 1 after its strength, something no other block here does. The two calls belong together.
    level.buildTicket(7, 5, 34, 1);
    // Seventeen columns are in use, with column 11 in the middle, so a piece one column wide has
    // its twin at 22 - c. For instance 5 pairs with 17.
    level.setEdges(3, 19);
    level.setArtPanels(3, 4, 2);
    level.paddBallSkin = 2;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;

    // The blocks.
    level.buildBlk(1, 1, 1, 5, 27, 3);
    // The lattice uses rows 1, 5, 8, 11, 14, 17 and 20 and, in those rows, the nine odd columns
    // from 3 to 19. Blocks stand at 5, 9, 13 and 17 in one row and at 3, 7, 11, 15 and 19 in the
    // next. Knobs or bollards fill the other odd columns, so no two blocks are neighbours in a
    // row.
    level.buildBlk(1, 1, 1, 9, 27, 3);
    level.buildBlk(1, 1, 1, 13, 27, 3);
    level.buildBlk(1, 1, 1, 17, 27, 3);
    level.buildBlk(1, 1, 5, 3, 2, 3);
    level.buildBlk(1, 1, 5, 7, 17, 3);
    level.buildBlk(1, 1, 5, 11, 2, 3);
    level.buildBlk(1, 1, 5, 15, 17, 3);
    level.buildBlk(1, 1, 5, 19, 2, 3);
    // Row 8 lists three blocks here instead of four. The place at column 5 is kept for the block
    // that readies the ticket, which is built separately.
    level.buildBlk(1, 1, 8, 9, 15, 3);
    level.buildBlk(1, 1, 8, 13, 15, 3);
    level.buildBlk(1, 1, 8, 17, 15, 3);
    level.buildBlk(1, 1, 11, 3, 3, 3);
    level.buildBlk(1, 1, 11, 7, 23, 3);
    level.buildBlk(1, 1, 11, 11, 3, 3);
    level.buildBlk(1, 1, 11, 15, 23, 3);
    level.buildBlk(1, 1, 11, 19, 3, 3);
    level.buildBlk(1, 1, 14, 5, 26, 3);
    level.buildBlk(1, 1, 14, 9, 26, 3);
    level.buildBlk(1, 1, 14, 13, 26, 3);
    level.buildBlk(1, 1, 14, 17, 26, 3);
    level.buildBlk(1, 1, 17, 3, 11, 3);
    level.buildBlk(1, 1, 17, 7, 28, 3);
    level.buildBlk(1, 1, 17, 11, 11, 3);
    level.buildBlk(1, 1, 17, 15, 28, 3);
    level.buildBlk(1, 1, 17, 19, 11, 3);
    level.buildBlk(1, 1, 20, 5, 14, 3);
    level.buildBlk(1, 1, 20, 9, 14, 3);
    level.buildBlk(1, 1, 20, 13, 14, 3);
    level.buildBlk(1, 1, 20, 17, 14, 3);

    // The block that readies the ticket.
    level.buildBlk(1, 1, 8, 5, 15, 3, 4, 1);

    // The knobs, in every second row.
    level.buildKnob(5, 5);
    // A knob row has five blocks at columns 3, 7, 11, 15 and 19. Four knobs fill the gaps between
    // them, which gives the nine places of the lattice: 5 + 4 = 9.
    level.buildKnob(5, 9);
    level.buildKnob(5, 13);
    level.buildKnob(5, 17);
    level.buildKnob(11, 5);
    level.buildKnob(11, 9);
    level.buildKnob(11, 13);
    level.buildKnob(11, 17);
    level.buildKnob(17, 5);
    level.buildKnob(17, 9);
    level.buildKnob(17, 13);
    level.buildKnob(17, 17);

    // The bollards, in the rows between.
    level.buildBallard(1, 3);
    // Here the count is the other way round: five bollards with four blocks between them. The even
    // columns stay free, which leaves gaps one column wide between neighbours.
    level.buildBallard(1, 7);
    level.buildBallard(1, 11);
    level.buildBallard(1, 15);
    level.buildBallard(1, 19);
    level.buildBallard(8, 3);
    level.buildBallard(8, 7);
    level.buildBallard(8, 11);
    level.buildBallard(8, 15);
    level.buildBallard(8, 19);
    level.buildBallard(14, 3);
    level.buildBallard(14, 7);
    level.buildBallard(14, 11);
    level.buildBallard(14, 15);
    level.buildBallard(14, 19);
    level.buildBallard(20, 3);
    level.buildBallard(20, 7);
    level.buildBallard(20, 11);
    level.buildBallard(20, 15);
    level.buildBallard(20, 19);

    // The treasure.
    level.buildBankBlk(6, 16);
    // The lattice rows are three apart from row 5 on, so two free rows lie between them. That is
    // just the height of a window: this one fills rows 12 and 13, between the lattice rows 11 and
    // 14. The bank at row 6 fits between rows 5 and 8 in the same way.
    level.buildGemWindow(12, 6, 5);
    level.buildGemWindow(12, 15, 4);
}

// A cage of lasers round the super key. Each corner switch holds half of it, and only the portals
// lead to the switches.
void buildLvl35(LevelBuilder& level) {
    level.buildExit(2, 10, 36);
    // The key lies directly under the exit, in the same columns, at the top end of the corridor.
    // The trailing 1 is what marks it as the super key; the ordinary keys of levels 31 and 38 do
    // without it.
    level.buildKey(3, 10, 151, 1);
    level.buildTicket(13, 10, 35);
    level.setEdges(1, 20);
    level.setArtPanels(2, 1, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType8 = true;

    // The ceiling, and the floors of the outer lanes.
    level.buildDeadBlk(2, 1, 1, 1);
    level.buildDeadBlk(2, 1, 1, 3);
    level.buildDeadBlk(2, 1, 1, 5);
    level.buildDeadBlk(2, 1, 1, 7);
    level.buildDeadBlk(2, 1, 1, 9);
    level.buildDeadBlk(2, 1, 1, 11);
    level.buildDeadBlk(2, 1, 1, 13);
    level.buildDeadBlk(2, 1, 1, 15);
    level.buildDeadBlk(2, 1, 1, 17);
    level.buildDeadBlk(2, 1, 1, 19);
    // The second layer of the ceiling has three gaps. Columns 10 and 11 hold the exit. Columns 2
    // to 4 and 17 to 19 each hold a switch two columns wide and a knob beside it.
    level.buildDeadBlk(1, 1, 2, 1);
    level.buildDeadBlk(2, 1, 2, 5);
    level.buildDeadBlk(2, 1, 2, 7);
    level.buildDeadBlk(1, 1, 2, 9);
    level.buildDeadBlk(1, 1, 2, 12);
    level.buildDeadBlk(2, 1, 2, 13);
    level.buildDeadBlk(2, 1, 2, 15);
    level.buildDeadBlk(1, 1, 2, 20);
    // The floors in row 18 close the outer lanes from below, columns 1 to 5 and 16 to 20, while
    // columns 6 to 15 stay open. Together with the lasers along the lanes, that is why a ball can
    // enter the inner lanes from the paddle but needs a portal for the outer ones.
    level.buildDeadBlk(2, 1, 18, 1);
    level.buildDeadBlk(2, 1, 18, 3);
    level.buildDeadBlk(1, 1, 18, 5);
    level.buildDeadBlk(1, 1, 18, 16);
    level.buildDeadBlk(2, 1, 18, 17);
    level.buildDeadBlk(2, 1, 18, 19);
    level.buildKnob(2, 4, 0);
    level.buildKnob(2, 17, 2);

    // The corridor, with the ticket in it.
    level.buildBlk(2, 1, 4, 10, 36, 3);
    // Thirteen blocks are stacked from row 4 to row 16. The top one has strength 3 and the other
    // twelve 2, so the whole way up to the key costs 3 + 12 x 2 = 27.
    level.buildBlk(2, 1, 5, 10, 18, 2);
    level.buildBlk(2, 1, 6, 10, 18, 2);
    level.buildBlk(2, 1, 7, 10, 22, 2);
    level.buildBlk(2, 1, 8, 10, 22, 2);
    level.buildBlk(2, 1, 9, 10, 12, 2);
    level.buildBlk(2, 1, 10, 10, 12, 2);
    level.buildBlk(2, 1, 11, 10, 19, 2);
    level.buildBlk(2, 1, 12, 10, 19, 2);
    level.buildBlk(2, 1, 13, 10, 13, 2, TIX);
    // The ticket reaches from row 13 into row 14, so this second flat block needs the TIX mark as
    // well.
    level.buildBlk(2, 1, 14, 10, 13, 2, TIX);
    level.buildBlk(2, 1, 15, 10, 19, 2);
    level.buildBlk(2, 1, 16, 10, 19, 2);

    // The inner lanes.
    level.buildBlk(1, 1, 5, 7, 8, 3);
    // The blocks stand in the middle of a lane three columns wide, between the laser lines at 5
    // and 9 or 12 and 16. That leaves a free column on either side for a ball to slip past. They
    // have strength 3 down to row 10 and 2 from row 11 on.
    level.buildBlk(1, 1, 5, 14, 8, 3);
    level.buildBlk(1, 1, 6, 7, 8, 3);
    level.buildBlk(1, 1, 6, 14, 8, 3);
    level.buildBlk(1, 1, 7, 7, 8, 3);
    level.buildBlk(1, 1, 7, 14, 8, 3);
    level.buildBlk(1, 1, 8, 7, 9, 3);
    level.buildBlk(1, 1, 8, 14, 9, 3);
    level.buildBlk(1, 1, 9, 7, 9, 3);
    level.buildBlk(1, 1, 9, 14, 9, 3);
    level.buildBlk(1, 1, 10, 7, 9, 3);
    level.buildBlk(1, 1, 10, 14, 9, 3);
    level.buildBlk(1, 1, 11, 7, 10, 2);
    level.buildBlk(1, 1, 11, 14, 10, 2);
    level.buildBlk(1, 1, 12, 7, 10, 2);
    level.buildBlk(1, 1, 12, 14, 10, 2);
    level.buildBlk(1, 1, 13, 7, 10, 2);
    level.buildBlk(1, 1, 13, 14, 10, 2);
    level.buildBlk(1, 1, 14, 7, 14, 2);
    level.buildBlk(1, 1, 14, 14, 14, 2);
    level.buildBlk(1, 1, 15, 7, 14, 2);
    level.buildBlk(1, 1, 15, 14, 14, 2);
    level.buildBlk(1, 1, 16, 7, 14, 2);
    level.buildBlk(1, 1, 16, 14, 14, 2);

    // The outer lanes, and the portals that lead to them.
    level.buildBlk(1, 1, 5, 3, 2, 2);
    level.buildBlk(1, 1, 5, 18, 2, 2);
    level.buildBlk(1, 1, 6, 3, 2, 2);
    level.buildBlk(1, 1, 6, 18, 2, 2);
    level.buildBlk(1, 1, 7, 3, 2, 2);
    level.buildBlk(1, 1, 7, 18, 2, 2);
    level.buildBlk(1, 1, 8, 3, 2, 2);
    level.buildBlk(1, 1, 8, 18, 2, 2);
    level.buildBlk(1, 1, 9, 3, 5, 2);
    level.buildBlk(1, 1, 9, 18, 5, 2);
    level.buildBlk(1, 1, 10, 3, 5, 2);
    level.buildBlk(1, 1, 10, 18, 5, 2);
    level.buildBlk(1, 1, 11, 3, 5, 2);
    level.buildBlk(1, 1, 11, 18, 5, 2);
    level.buildBlk(1, 1, 12, 3, 7, 2);
    level.buildBlk(1, 1, 12, 18, 7, 2);
    level.buildBlk(1, 1, 13, 3, 7, 2);
    level.buildBlk(1, 1, 13, 18, 7, 2);
    level.buildBlk(1, 1, 14, 3, 7, 2);
    level.buildBlk(1, 1, 14, 18, 7, 2);
    level.buildBlk(1, 1, 15, 3, 7, 2);
    level.buildBlk(1, 1, 15, 18, 7, 2);
    // The portal takes a ball from the top of the inner lane, row 3, to the bottom of the outer
    // lane on the same side, row 17. From there it has to climb past the blocks in rows 15 to 5 to
    // reach the switch in row 2.
    level.buildPortalBlks(3, 7, 17, 3);
    level.buildPortalBlks(3, 14, 17, 18);

    // The left switch's lasers.
    level.buildFence(2, 2, 3, 1, 17, 1);
    // One switch works five lines, because five calls name the same position. Columns 1 and 5 are
    // the two sides of its own lane. Columns 9 and 12 and the line across row 17 enclose the
    // corridor, of which this switch controls one of two layers.
    level.buildFence(2, 2, 3, 5, 17, 5);
    level.buildFence(2, 2, 3, 9, 17, 9);
    level.buildFence(2, 2, 3, 12, 17, 12);
    level.buildFence(2, 2, 17, 9, 17, 12);

    // The right switch's lasers. Those round the corridor double the left one's.
    level.buildFence(2, 18, 3, 20, 17, 20);
    level.buildFence(2, 18, 3, 16, 17, 16);
    // The three corridor lines are built a second time on the same cells, now tied to the other
    // switch. Each of those lines is clear only after both switches have been hit. Dropping one
    // copy as a duplicate would let a single switch open that side of the corridor.
    level.buildFence(2, 18, 3, 9, 17, 9);
    level.buildFence(2, 18, 3, 12, 17, 12);
    level.buildFence(2, 18, 17, 9, 17, 12);

    // The knobs and bollards that stand on the lasers.
    level.buildBallard(7, 5);
    // In rows 7 and 13 the bollards stand on the inner side of the outer lanes, columns 5 and 16,
    // and the knobs on the outer side, columns 1 and 20. They have to stay in the columns of the
    // lasers if those move.
    level.buildBallard(7, 16);
    level.buildBallard(13, 5);
    level.buildBallard(13, 16);
    level.buildKnob(7, 1);
    level.buildKnob(7, 20);
    level.buildKnob(13, 1);
    level.buildKnob(13, 20);

    // The doorstep.
    level.buildBlk(2, 1, 19, 5, 31, 3);
    // Six pairs cover columns 5 to 16, wider than the opening between the two floors in row 18. A
    // ball from the paddle has to get through strength 2 in row 20 and 3 in row 19 before it
    // reaches the inner lanes straight on.
    level.buildBlk(2, 1, 19, 7, 31, 3);
    level.buildBlk(2, 1, 19, 9, 31, 3);
    level.buildBlk(2, 1, 19, 11, 31, 3);
    level.buildBlk(2, 1, 19, 13, 31, 3);
    level.buildBlk(2, 1, 19, 15, 31, 3);
    level.buildBlk(2, 1, 20, 5, 15, 2);
    level.buildBlk(2, 1, 20, 7, 15, 2);
    level.buildBlk(2, 1, 20, 9, 15, 2);
    level.buildBlk(2, 1, 20, 11, 15, 2);
    level.buildBlk(2, 1, 20, 13, 15, 2);
    level.buildBlk(2, 1, 20, 15, 15, 2);
}

// A safe within a safe. Both corner switches open the top area, whose switch puts out the lasers
// round the exit's box.
void buildLvl36(LevelBuilder& level) {
    level.buildExit(10, 10, 37);
    level.setEdges(1, 20);
    level.setArtPanels(4, 1, 3);
    level.paddBallSkin = 2;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType8 = true;

    // The ceiling and the corners.
    level.buildDeadBlk(1, 2, 1, 1, 4);
    level.buildDeadBlk(2, 1, 1, 2);
    level.buildDeadBlk(2, 1, 1, 4);
    level.buildDeadBlk(2, 1, 1, 6);
    level.buildDeadBlk(2, 1, 1, 8);
    level.buildDeadBlk(2, 1, 1, 10);
    level.buildDeadBlk(2, 1, 1, 12);
    level.buildDeadBlk(2, 1, 1, 14);
    level.buildDeadBlk(2, 1, 1, 16);
    level.buildDeadBlk(2, 1, 1, 18);
    level.buildDeadBlk(1, 2, 1, 20, 4);
    // These short walls at columns 5 and 16, with a knob under each, separate the corner switches
    // from the top area. The switches lie outside them at columns 3 and 17 of row 2, so they can
    // be hit while the laser in row 5 still shuts the area between.
    level.buildDeadBlk(1, 2, 2, 5, 4);
    level.buildDeadBlk(1, 2, 2, 16, 4);
    level.buildKnob(2, 2, 2);
    level.buildKnob(2, 19, 2);
    level.buildKnob(4, 5, 0);
    level.buildKnob(4, 16, 0);

    // The top area, shut by one laser for each corner switch. The box's switch sits in the notch
    // between the banks, and the coin knobs under the banks narrow the way up to it, so that a
    // ball bouncing back up from the box rarely finds it again.
    level.buildBankBlk(2, 6);
    level.buildBankBlk(2, 8);
    level.buildBankBlk(2, 12);
    level.buildBankBlk(2, 14);
    level.buildKnob(4, 9);
    level.buildKnob(4, 12);
    level.buildFence(2, 3, 5, 5, 5, 16);
    // This line lies on the very same cells as the one before, row 5 from column 5 to 16, and
    // differs just in its switch. One corner removes one layer, and the other layer still bars the
    // way. Both calls are needed, although they look like a repetition.
    level.buildFence(2, 17, 5, 5, 5, 16);

    // The box.
    level.buildBlk(2, 1, 8, 8, 31, 5);
    // The box is two shells around the exit in row 10: an outer ring over columns 8 to 13 and rows
    // 8 to 12, and an inner one directly round the exit. Every block has strength 5. Straight up
    // column 10, a ball needs 5 for row 12 and 5 for row 11, so 10 in total.
    level.buildBlk(2, 1, 8, 10, 31, 5);
    level.buildBlk(2, 1, 8, 12, 31, 5);
    level.buildBlk(1, 2, 9, 8, 31, 5);
    level.buildBlk(2, 1, 9, 9, 36, 5);
    level.buildBlk(2, 1, 9, 11, 36, 5);
    level.buildBlk(1, 2, 9, 13, 31, 5);
    level.buildBlk(1, 1, 10, 9, 36, 5);
    level.buildBlk(1, 1, 10, 12, 36, 5);
    level.buildBlk(1, 1, 11, 8, 31, 5);
    level.buildBlk(2, 1, 11, 9, 36, 5);
    level.buildBlk(2, 1, 11, 11, 36, 5);
    level.buildBlk(1, 1, 11, 13, 31, 5);
    level.buildBlk(2, 1, 12, 8, 31, 5);
    level.buildBlk(2, 1, 12, 10, 31, 5);
    level.buildBlk(2, 1, 12, 12, 31, 5);

    // The lasers round it.
    level.buildFence(3, 10, 7, 7, 7, 14);
    // The four lines form a square one cell outside the box: rows 7 and 13, columns 7 and 14.
    // Neighbouring lines share their corner cells, so the ring has no gap. They all name row 3,
    // column 10, so one switch clears the whole ring.
    level.buildFence(3, 10, 7, 14, 13, 14);
    level.buildFence(3, 10, 13, 7, 13, 14);
    level.buildFence(3, 10, 7, 7, 13, 7);

    // The side masses.
    level.buildBlk(2, 1, 3, 2, 12, 2);
    // Down to row 5 the masses are just two columns wide, below the corner switches. From row 6 on
    // a second pair is added on the inner side, which makes them four. The outer pair has strength
    // 3 from row 5 down, the inner one 2, so the softer way up is nearer the middle.
    level.buildBlk(2, 1, 3, 18, 12, 2);
    level.buildBlk(2, 1, 4, 2, 12, 2);
    level.buildBlk(2, 1, 4, 18, 12, 2);
    level.buildBlk(2, 1, 5, 2, 22, 3);
    level.buildBlk(2, 1, 5, 18, 22, 3);
    level.buildBlk(2, 1, 6, 2, 22, 3);
    level.buildBlk(2, 1, 6, 4, 12, 2);
    level.buildBlk(2, 1, 6, 16, 12, 2);
    level.buildBlk(2, 1, 6, 18, 22, 3);
    level.buildBlk(2, 1, 7, 2, 22, 3);
    level.buildBlk(2, 1, 7, 4, 12, 2);
    level.buildBlk(2, 1, 7, 16, 12, 2);
    level.buildBlk(2, 1, 7, 18, 22, 3);
    level.buildBlk(2, 1, 8, 2, 22, 3);
    level.buildBlk(2, 1, 8, 4, 12, 2);
    level.buildBlk(2, 1, 8, 16, 12, 2);
    level.buildBlk(2, 1, 8, 18, 22, 3);
    level.buildBlk(2, 1, 9, 2, 22, 3);
    level.buildBlk(2, 1, 9, 4, 12, 2);
    level.buildBlk(2, 1, 9, 16, 12, 2);
    level.buildBlk(2, 1, 9, 18, 22, 3);
    level.buildBlk(2, 1, 10, 2, 18, 3);
    level.buildBlk(2, 1, 10, 4, 19, 2);
    level.buildBlk(2, 1, 10, 16, 19, 2);
    level.buildBlk(2, 1, 10, 18, 18, 3);
    level.buildBlk(2, 1, 11, 2, 18, 3);
    level.buildBlk(2, 1, 11, 4, 19, 2);
    level.buildBlk(2, 1, 11, 16, 19, 2);
    level.buildBlk(2, 1, 11, 18, 18, 3);
    level.buildBlk(2, 1, 12, 2, 18, 3);
    level.buildBlk(2, 1, 12, 4, 19, 2);
    level.buildBlk(2, 1, 12, 16, 19, 2);
    level.buildBlk(2, 1, 12, 18, 18, 3);
    level.buildBlk(2, 1, 13, 2, 18, 3);
    level.buildBlk(2, 1, 13, 4, 19, 2);
    level.buildBlk(2, 1, 13, 16, 19, 2);
    level.buildBlk(2, 1, 13, 18, 18, 3);
    level.buildBlk(2, 1, 14, 2, 18, 3);
    level.buildBlk(2, 1, 14, 4, 13, 2);
    level.buildBlk(2, 1, 14, 16, 13, 2);
    level.buildBlk(2, 1, 14, 18, 18, 3);
    level.buildBlk(2, 1, 15, 2, 18, 3);
    level.buildBlk(2, 1, 15, 4, 13, 2);
    level.buildBlk(2, 1, 15, 16, 13, 2);
    level.buildBlk(2, 1, 15, 18, 18, 3);
    level.buildBlk(2, 1, 16, 2, 18, 3);
    level.buildBlk(2, 1, 16, 4, 13, 2);
    level.buildBlk(2, 1, 16, 16, 13, 2);
    level.buildBlk(2, 1, 16, 18, 18, 3);
    level.buildBlk(2, 1, 17, 2, 18, 3);
    level.buildBlk(2, 1, 17, 4, 13, 2);
    level.buildBlk(2, 1, 17, 16, 13, 2);
    level.buildBlk(2, 1, 17, 18, 18, 3);

    // The chequer under the box.
    level.buildBlk(2, 2, 14, 6, 11, 3);
    // Solid blocks and gem windows are both two by two and swap places between the two layers:
    // blocks at columns 6, 10 and 14 above, at 8 and 12 below. Five pieces per layer fill columns
    // 6 to 15, exactly the space between the side masses.
    level.buildBlk(2, 2, 14, 10, 11, 3);
    level.buildBlk(2, 2, 14, 14, 11, 3);
    level.buildBlk(2, 2, 16, 8, 11, 3);
    level.buildBlk(2, 2, 16, 12, 11, 3);
    level.buildGemWindow(14, 8, 4);
    level.buildGemWindow(14, 12, 4);
    level.buildGemWindow(16, 6, 4);
    level.buildGemWindow(16, 10, 4);
    level.buildGemWindow(16, 14, 4);

    // The bollards and the bottom row.
    level.buildBlk(2, 1, 20, 1, 5);
    level.buildBlk(2, 1, 20, 3, 7);
    level.buildBlk(2, 1, 20, 5, 5);
    level.buildBlk(2, 1, 20, 7, 7);
    level.buildBlk(2, 1, 20, 9, 5);
    level.buildBlk(2, 1, 20, 11, 5);
    level.buildBlk(2, 1, 20, 13, 7);
    level.buildBlk(2, 1, 20, 15, 5);
    level.buildBlk(2, 1, 20, 17, 7);
    level.buildBlk(2, 1, 20, 19, 5);
    // The bollards stand in every second column at each side and leave columns 8 to 13 open. That
    // gap is exactly as wide as the box above it.
    level.buildBallard(18, 1);
    level.buildBallard(18, 3);
    level.buildBallard(18, 5);
    level.buildBallard(18, 7);
    level.buildBallard(18, 14);
    level.buildBallard(18, 16);
    level.buildBallard(18, 18);
    level.buildBallard(18, 20);
}

// One wall with four kinds of laser through it. The red one kills, and its switch lies straight
// above the paddle.
void buildLvl37(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 10, 38);
    level.buildTicket(7, 15, 37);
    level.setEdges(1, 20);
    level.setArtPanels(6, 5, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 60;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // Above the wall.
    level.buildBankBlk(1, 4);
    level.buildBankBlk(1, 16);
    level.buildChestBlk(1, 1);
    level.buildChestBlk(1, 19);
    // The turntables take columns 7 to 9 and 12 to 14, three rows high. Between them columns 10
    // and 11 stay free for the exit in row 2.
    level.buildTurntable(1, 7, 14);
    level.buildTurntable(1, 12, 14);

    // Down to the switch laser.
    level.buildBlk(2, 1, 4, 1, 7, 2);
    level.buildBlk(2, 1, 4, 3, 7, 2);
    level.buildBlk(2, 1, 4, 5, 7, 2);
    level.buildBlk(2, 1, 4, 7, 7, 2);
    level.buildBlk(2, 1, 4, 9, 7, 2);
    level.buildBlk(2, 1, 4, 11, 7, 2);
    level.buildBlk(2, 1, 4, 13, 7, 2);
    level.buildBlk(2, 1, 4, 15, 7, 2);
    level.buildBlk(2, 1, 4, 17, 7, 2);
    level.buildBlk(2, 1, 4, 19, 7, 2);
    level.buildBlk(2, 1, 5, 1, 5);
    level.buildBlk(2, 1, 5, 3, 5);
    level.buildBlk(2, 1, 5, 5, 5);
    level.buildBlk(2, 1, 5, 7, 5);
    level.buildBlk(2, 1, 5, 9, 5);
    level.buildBlk(2, 1, 5, 11, 5);
    level.buildBlk(2, 1, 5, 13, 5);
    level.buildBlk(2, 1, 5, 15, 5);
    level.buildBlk(2, 1, 5, 17, 5);
    level.buildBlk(2, 1, 5, 19, 5);
    // In the four rows that carry a laser the blocks start at column 2 and stop at 19. Columns 1
    // and 20 are left to the ends of the laser, hence the singles on both sides: 1 + 8 x 2 + 1 =
    // 18. Rows without a laser are ten plain pairs.
    level.buildBlk(1, 1, 6, 2, 9, 2);
    level.buildBlk(2, 1, 6, 3, 9, 2);
    level.buildBlk(2, 1, 6, 5, 9, 2);
    level.buildBlk(2, 1, 6, 7, 9, 2);
    level.buildBlk(2, 1, 6, 9, 9, 2);
    level.buildBlk(2, 1, 6, 11, 9, 2);
    level.buildBlk(2, 1, 6, 13, 9, 2);
    level.buildBlk(2, 1, 6, 15, 9, 2);
    level.buildBlk(2, 1, 6, 17, 9, 2);
    level.buildBlk(1, 1, 6, 19, 9, 2);
    // The switch named here, at row 10, column 10, lies inside the wall, four rows below the laser
    // it controls. A ball coming from the paddle can thus reach it before it has to cross this
    // line.
    level.buildFence(10, 10, 6, 1, 6, 20);

    // Down to the timer laser, with the ticket.
    level.buildBlk(2, 1, 7, 1, 19);
    level.buildBlk(2, 1, 7, 3, 19);
    level.buildBlk(2, 1, 7, 5, 19);
    level.buildBlk(2, 1, 7, 7, 19);
    level.buildBlk(2, 1, 7, 9, 19);
    level.buildBlk(2, 1, 7, 11, 19);
    level.buildBlk(2, 1, 7, 13, 19);
    level.buildBlk(2, 1, 7, 15, 19, 1, TIX);
    level.buildBlk(2, 1, 7, 17, 19);
    level.buildBlk(2, 1, 7, 19, 19);
    level.buildBlk(2, 1, 8, 1, 4, 2);
    level.buildBlk(2, 1, 8, 3, 4, 2);
    level.buildBlk(2, 1, 8, 5, 4, 2);
    level.buildBlk(2, 1, 8, 7, 4, 2);
    level.buildBlk(2, 1, 8, 9, 4, 2);
    level.buildBlk(2, 1, 8, 11, 4, 2);
    level.buildBlk(2, 1, 8, 13, 4, 2);
    level.buildBlk(2, 1, 8, 15, 4, 2, TIX);
    level.buildBlk(2, 1, 8, 17, 4, 2);
    level.buildBlk(2, 1, 8, 19, 4, 2);
    level.buildBlk(1, 1, 9, 2, 32);
    level.buildBlk(2, 1, 9, 3, 32);
    level.buildBlk(2, 1, 9, 5, 32);
    level.buildBlk(2, 1, 9, 7, 32);
    level.buildBlk(2, 1, 9, 9, 32);
    level.buildBlk(2, 1, 9, 11, 32);
    level.buildBlk(2, 1, 9, 13, 32);
    level.buildBlk(2, 1, 9, 15, 32);
    level.buildBlk(2, 1, 9, 17, 32);
    level.buildBlk(1, 1, 9, 19, 32);
    // Timer and coin lasers are given just their two ends and a number, with no switch position.
    // So there is no place elsewhere in the level that has to match them.
    level.buildTimerFence(9, 1, 9, 20, 12);

    // Down to the coin laser, with the switch of the top laser.
    level.buildBlk(2, 1, 10, 1, 31, 2);
    level.buildBlk(2, 1, 10, 3, 31, 2);
    level.buildBlk(2, 1, 10, 5, 31, 2);
    level.buildBlk(2, 1, 10, 7, 31, 2);
    // The singles at columns 9 and 12 leave columns 10 and 11 empty in this row for the switch of
    // the laser in row 6. Replacing them with pairs would cover it.
    level.buildBlk(1, 1, 10, 9, 31, 2);
    level.buildBlk(1, 1, 10, 12, 31, 2);
    level.buildBlk(2, 1, 10, 13, 31, 2);
    level.buildBlk(2, 1, 10, 15, 31, 2);
    level.buildBlk(2, 1, 10, 17, 31, 2);
    level.buildBlk(2, 1, 10, 19, 31, 2);
    level.buildBlk(1, 1, 11, 2, 36);
    level.buildBlk(2, 1, 11, 3, 36);
    level.buildBlk(2, 1, 11, 5, 36);
    level.buildBlk(2, 1, 11, 7, 36);
    level.buildBlk(2, 1, 11, 9, 36);
    level.buildBlk(2, 1, 11, 11, 36);
    level.buildBlk(2, 1, 11, 13, 36);
    level.buildBlk(2, 1, 11, 15, 36);
    level.buildBlk(2, 1, 11, 17, 36);
    level.buildBlk(1, 1, 11, 19, 36);
    // This line lies one row below the switch in row 10, so it has to be dealt with before the
    // switch can be reached from below. Seen from the paddle, the lasers come in the order kill,
    // coin, timer and switch, in rows 15, 11, 9 and 6.
    level.buildCoinFence(11, 1, 11, 20, 6);

    // Down to the kill laser.
    level.buildBlk(2, 1, 12, 1, 39, 2);
    level.buildBlk(2, 1, 12, 3, 39, 2);
    level.buildBlk(2, 1, 12, 5, 39, 2);
    level.buildBlk(2, 1, 12, 7, 39, 2);
    level.buildBlk(2, 1, 12, 9, 39, 2);
    level.buildBlk(2, 1, 12, 11, 39, 2);
    level.buildBlk(2, 1, 12, 13, 39, 2);
    level.buildBlk(2, 1, 12, 15, 39, 2);
    level.buildBlk(2, 1, 12, 17, 39, 2);
    level.buildBlk(2, 1, 12, 19, 39, 2);
    level.buildBlk(2, 1, 13, 1, 29);
    level.buildBlk(2, 1, 13, 3, 29);
    level.buildBlk(2, 1, 13, 5, 29);
    level.buildBlk(2, 1, 13, 7, 29);
    level.buildBlk(2, 1, 13, 9, 29);
    level.buildBlk(2, 1, 13, 11, 29);
    level.buildBlk(2, 1, 13, 13, 29);
    level.buildBlk(2, 1, 13, 15, 29);
    level.buildBlk(2, 1, 13, 17, 29);
    level.buildBlk(2, 1, 13, 19, 29);
    level.buildBlk(2, 1, 14, 1, 25, 2);
    level.buildBlk(2, 1, 14, 3, 25, 2);
    level.buildBlk(2, 1, 14, 5, 25, 2);
    level.buildBlk(2, 1, 14, 7, 25, 2);
    level.buildBlk(2, 1, 14, 9, 25, 2);
    level.buildBlk(2, 1, 14, 11, 25, 2);
    level.buildBlk(2, 1, 14, 13, 25, 2);
    level.buildBlk(2, 1, 14, 15, 25, 2);
    level.buildBlk(2, 1, 14, 17, 25, 2);
    level.buildBlk(2, 1, 14, 19, 25, 2);
    level.buildBlk(1, 1, 15, 2, 18);
    level.buildBlk(2, 1, 15, 3, 18);
    level.buildBlk(2, 1, 15, 5, 18);
    level.buildBlk(2, 1, 15, 7, 18);
    level.buildBlk(2, 1, 15, 9, 18);
    level.buildBlk(2, 1, 15, 11, 18);
    level.buildBlk(2, 1, 15, 13, 18);
    level.buildBlk(2, 1, 15, 15, 18);
    level.buildBlk(2, 1, 15, 17, 18);
    level.buildBlk(1, 1, 15, 19, 18);
    // The switch for this line lies outside the wall, at row 18, column 10, three rows below the
    // laser. It can therefore be hit before a ball gets up to the line, which is what makes the
    // wall passable in the right order.
    level.buildKillFence(18, 10, 15, 1, 15, 20);

    // The bottom row, and the shield round the kill laser's switch.
    level.buildDeadBlk(2, 1, 17, 10, 4);
    level.buildBlk(2, 1, 16, 1, 35);
    level.buildBlk(2, 1, 16, 3, 35);
    level.buildBlk(2, 1, 16, 5, 35);
    level.buildBlk(2, 1, 16, 7, 35);
    level.buildBlk(2, 1, 16, 9, 35);
    level.buildBlk(2, 1, 16, 11, 35);
    level.buildBlk(2, 1, 16, 13, 35);
    level.buildBlk(2, 1, 16, 15, 35);
    level.buildBlk(2, 1, 16, 17, 35);
    level.buildBlk(2, 1, 16, 19, 35);
    // The dead block in row 17 covers the switch from above, and bollards and knobs close its
    // sides down to row 19. What remains is a shaft of two columns, 10 and 11, open towards the
    // paddle. The bollards in row 20 narrow the approach to the same two columns, so the shot has
    // to come from nearly straight below.
    level.buildBallard(17, 9);
    level.buildBallard(17, 12);
    level.buildBallard(20, 8);
    level.buildBallard(20, 9);
    level.buildBallard(20, 12);
    level.buildBallard(20, 13);
    level.buildKnob(18, 9, 0);
    level.buildKnob(18, 12, 2);
    level.buildKnob(19, 9);
    level.buildKnob(19, 12);
}

// A treasury between two locked chambers. Its switches are crossed: the left one opens the exit's
// chamber and the right one the key's.
void buildLvl38(LevelBuilder& level) {
    level.buildExit(2, 17, 39);
    level.buildKey(2, 3, 135);
    level.setEdges(1, 20);
    level.setArtPanels(5, 3, 4);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 2;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The chambers' walls.
    level.buildDeadBlk(2, 2, 1, 1, 4);
    level.buildDeadBlk(2, 1, 1, 3, 4);
    level.buildDeadBlk(1, 1, 1, 5, 4);
    level.buildDeadBlk(2, 2, 1, 6, 4);
    level.buildDeadBlk(2, 2, 1, 10, 4);
    level.buildDeadBlk(2, 2, 1, 14, 4);
    level.buildDeadBlk(1, 1, 1, 16, 4);
    level.buildDeadBlk(2, 1, 1, 17, 4);
    level.buildDeadBlk(2, 2, 1, 19, 4);
    level.buildDeadBlk(1, 2, 3, 1, 4);
    level.buildDeadBlk(1, 2, 3, 7, 4);
    level.buildDeadBlk(1, 2, 3, 14, 4);
    level.buildDeadBlk(1, 2, 3, 20, 4);
    level.buildDeadBlk(1, 2, 5, 1, 4);
    level.buildDeadBlk(1, 2, 5, 7, 4);
    level.buildDeadBlk(1, 2, 5, 14, 4);
    level.buildDeadBlk(1, 2, 5, 20, 4);
    // The walls at columns 1, 7, 14 and 20 stop after row 6 and go on in row 8. The missing row 7
    // is where the two doors lie, and their seven columns include the wall columns themselves.
    // Closing that gap would put walls into the doors.
    level.buildDeadBlk(1, 2, 8, 1, 4);
    level.buildDeadBlk(1, 2, 8, 7, 4);
    level.buildDeadBlk(1, 2, 8, 14, 4);
    level.buildDeadBlk(1, 2, 8, 20, 4);

    // The side chambers and their doors.
    level.buildBlk(2, 1, 3, 2, 18, 2);
    // A pair, a single and a pair fill the five columns between the chamber's walls. Two such rows
    // of strength 2 still lie under the key and the exit once the door below is open.
    level.buildBlk(1, 1, 3, 4, 11, 2);
    level.buildBlk(2, 1, 3, 5, 18, 2);
    level.buildBlk(2, 1, 3, 15, 18, 2);
    level.buildBlk(1, 1, 3, 17, 11, 2);
    level.buildBlk(2, 1, 3, 18, 18, 2);
    level.buildBlk(2, 1, 4, 2, 18, 2);
    level.buildBlk(1, 1, 4, 4, 11, 2);
    level.buildBlk(2, 1, 4, 5, 18, 2);
    level.buildBlk(2, 1, 4, 15, 18, 2);
    level.buildBlk(1, 1, 4, 17, 11, 2);
    level.buildBlk(2, 1, 4, 18, 18, 2);
    level.buildKnob(2, 5, 0);
    level.buildKnob(2, 16, 2);
    level.buildRotatingDoor(1, 12, 7, 1);
    // This is where the crossing is made: the switch at column 8, on the left, goes with the door
    // that starts at column 14, on the right. The call before it links column 12 with the door at
    // column 1. Key and exit could not change sides without these pairs changing too.
    level.buildRotatingDoor(1, 8, 7, 14);

    // The treasury. The bollards under the switches keep a ball that crosses the chamber off
    // them: each switch is reached beside the wall, past the end of the row.
    level.buildBlk(2, 2, 8, 8, 28, 2);
    // Three large blocks fill the treasury's whole width, columns 8 to 13, and form its floor in
    // rows 8 and 9. The banks and the chest are stacked on top of them without a gap, up to row 4.
    level.buildBlk(2, 2, 8, 10, 28, 2);
    level.buildBlk(2, 2, 8, 12, 28, 2);
    level.buildBankBlk(4, 8);
    level.buildBankBlk(4, 12);
    level.buildBankBlk(6, 8);
    level.buildBankBlk(6, 10);
    level.buildBankBlk(6, 12);
    // The switches in row 1 are two columns wide, 8 to 9 and 12 to 13. The bollards cover columns
    // 9 to 12, so just the outer cell of each switch has a free cell under it in row 3, at column
    // 8 or 13.
    level.buildBallard(3, 9);
    level.buildBallard(3, 10);
    level.buildBallard(3, 11);
    level.buildBallard(3, 12);
    level.buildChestBlk(4, 10);

    // The four full rows.
    level.buildBlk(2, 1, 10, 1, 1);
    // The rows get harder downwards: default strength in rows 10 and 11, then 2 in row 12 and 3 in
    // row 13. A ball from the paddle meets the hardest of the four first.
    level.buildBlk(2, 1, 10, 3, 1);
    level.buildBlk(2, 1, 10, 5, 1);
    level.buildBlk(2, 1, 10, 7, 1);
    level.buildBlk(2, 1, 10, 9, 1);
    level.buildBlk(2, 1, 10, 11, 1);
    level.buildBlk(2, 1, 10, 13, 1);
    level.buildBlk(2, 1, 10, 15, 1);
    level.buildBlk(2, 1, 10, 17, 1);
    level.buildBlk(2, 1, 10, 19, 1);
    level.buildBlk(2, 1, 11, 1, 1);
    level.buildBlk(2, 1, 11, 3, 1);
    level.buildBlk(2, 1, 11, 5, 1);
    level.buildBlk(2, 1, 11, 7, 1);
    level.buildBlk(2, 1, 11, 9, 1);
    level.buildBlk(2, 1, 11, 11, 1);
    level.buildBlk(2, 1, 11, 13, 1);
    level.buildBlk(2, 1, 11, 15, 1);
    level.buildBlk(2, 1, 11, 17, 1);
    level.buildBlk(2, 1, 11, 19, 1);
    level.buildBlk(2, 1, 12, 1, 3, 2);
    level.buildBlk(2, 1, 12, 3, 3, 2);
    level.buildBlk(2, 1, 12, 5, 3, 2);
    level.buildBlk(2, 1, 12, 7, 3, 2);
    level.buildBlk(2, 1, 12, 9, 3, 2);
    level.buildBlk(2, 1, 12, 11, 3, 2);
    level.buildBlk(2, 1, 12, 13, 3, 2);
    level.buildBlk(2, 1, 12, 15, 3, 2);
    level.buildBlk(2, 1, 12, 17, 3, 2);
    level.buildBlk(2, 1, 12, 19, 3, 2);
    level.buildBlk(2, 1, 13, 1, 27, 3);
    level.buildBlk(2, 1, 13, 3, 27, 3);
    level.buildBlk(2, 1, 13, 5, 27, 3);
    level.buildBlk(2, 1, 13, 7, 27, 3);
    level.buildBlk(2, 1, 13, 9, 27, 3);
    level.buildBlk(2, 1, 13, 11, 27, 3);
    level.buildBlk(2, 1, 13, 13, 27, 3);
    level.buildBlk(2, 1, 13, 15, 27, 3);
    level.buildBlk(2, 1, 13, 17, 27, 3);
    level.buildBlk(2, 1, 13, 19, 27, 3);

    // The turntables' pockets.
    level.buildBlk(2, 1, 14, 1, 14, 2);
    level.buildBlk(2, 1, 14, 3, 14, 2);
    // This pillar in columns 10 and 11 has the default strength, while the masses at the sides
    // have 2. Between them lie two pockets, columns 5 to 9 and 12 to 16, five columns wide and
    // five rows high.
    level.buildBlk(2, 1, 14, 10, 1);
    level.buildBlk(2, 1, 14, 17, 14, 2);
    level.buildBlk(2, 1, 14, 19, 14, 2);
    level.buildBlk(2, 1, 15, 1, 11, 2);
    level.buildBlk(2, 1, 15, 3, 11, 2);
    level.buildBlk(2, 1, 15, 10, 1);
    level.buildBlk(2, 1, 15, 17, 11, 2);
    level.buildBlk(2, 1, 15, 19, 11, 2);
    level.buildBlk(2, 1, 16, 1, 14, 2);
    level.buildBlk(2, 1, 16, 3, 14, 2);
    level.buildBlk(2, 1, 16, 10, 1);
    level.buildBlk(2, 1, 16, 17, 14, 2);
    level.buildBlk(2, 1, 16, 19, 14, 2);
    level.buildBlk(2, 1, 17, 1, 11, 2);
    level.buildBlk(2, 1, 17, 3, 11, 2);
    level.buildBlk(2, 1, 17, 10, 1);
    level.buildBlk(2, 1, 17, 17, 11, 2);
    level.buildBlk(2, 1, 17, 19, 11, 2);
    level.buildBlk(2, 1, 18, 1, 14, 2);
    level.buildBlk(2, 1, 18, 3, 14, 2);
    level.buildBlk(2, 1, 18, 10, 1);
    level.buildBlk(2, 1, 18, 17, 14, 2);
    level.buildBlk(2, 1, 18, 19, 14, 2);
    level.buildTurntable(15, 6, 5);
    // A turntable of three by three in the middle of a pocket of five by five leaves one free cell
    // all round: here columns 12 and 16, rows 14 and 18. A ball can circle it.
    level.buildTurntable(15, 13, 5);

    // The bottom rows.
    level.buildBlk(2, 1, 19, 1, 5);
    // The last two rows are full width and of default strength, so the first hits of the level
    // open the way to the turntables quickly.
    level.buildBlk(2, 1, 19, 3, 5);
    level.buildBlk(2, 1, 19, 5, 5);
    level.buildBlk(2, 1, 19, 7, 5);
    level.buildBlk(2, 1, 19, 9, 5);
    level.buildBlk(2, 1, 19, 11, 5);
    level.buildBlk(2, 1, 19, 13, 5);
    level.buildBlk(2, 1, 19, 15, 5);
    level.buildBlk(2, 1, 19, 17, 5);
    level.buildBlk(2, 1, 19, 19, 5);
    level.buildBlk(2, 1, 20, 1, 5);
    level.buildBlk(2, 1, 20, 3, 5);
    level.buildBlk(2, 1, 20, 5, 5);
    level.buildBlk(2, 1, 20, 7, 5);
    level.buildBlk(2, 1, 20, 9, 5);
    level.buildBlk(2, 1, 20, 11, 5);
    level.buildBlk(2, 1, 20, 13, 5);
    level.buildBlk(2, 1, 20, 15, 5);
    level.buildBlk(2, 1, 20, 17, 5);
    level.buildBlk(2, 1, 20, 19, 5);
}

// A bank of organ pipes with a coin laser down each thin one. The exit is straight up through the
// hard mass on the left; the ambers on top hide a kill laser.
void buildLvl39(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 5, 40);
    level.buildTicket(9, 16, 39);
    // The sixteen columns are shared out between two structures: the mass takes six, 3 to 8, and
    // the pipes ten, 9 to 18. This level has no mirror image, so nothing here has a twin to keep
    // in step.
    level.setEdges(3, 18);
    level.setArtPanels(4, 3, 3);
    level.paddBallSkin = 2;
    level.toolPillProb = 45;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The mass under the exit.
    level.buildBlk(2, 2, 5, 3, 1, 4);
    // These are the blocks straight below the exit, which lies at columns 5 and 6. Five of them
    // are stacked from row 5 to row 14, each with strength 4, so the direct way up costs 5 x 4 =
    // 20.
    level.buildBlk(2, 2, 5, 5, 2, 4);
    level.buildBlk(2, 2, 5, 7, 1, 4);
    level.buildBlk(2, 2, 7, 3, 2, 4);
    level.buildBlk(2, 2, 7, 5, 1, 4);
    level.buildBlk(2, 2, 7, 7, 2, 4);
    level.buildBlk(2, 2, 9, 3, 1, 4);
    level.buildBlk(2, 2, 9, 5, 2, 4);
    level.buildBlk(2, 2, 9, 7, 1, 4);
    level.buildBlk(2, 2, 11, 3, 2, 4);
    level.buildBlk(2, 2, 11, 5, 1, 4);
    level.buildBlk(2, 2, 11, 7, 2, 4);
    level.buildBlk(2, 2, 13, 3, 1, 4);
    level.buildBlk(2, 2, 13, 5, 2, 4);
    level.buildBlk(2, 2, 13, 7, 1, 4);
    level.buildBallard(4, 4);
    // Bollards and knobs fill row 4 above the mass except for columns 5 and 6. That leaves an
    // opening exactly as wide as the exit two rows higher.
    level.buildBallard(4, 7);
    level.buildKnob(4, 3, 2);
    level.buildKnob(4, 8, 0);

    // The pipes, with the ticket in the last thick one.
    level.buildBlk(1, 2, 5, 9, 28, 2);
    level.buildBlk(2, 2, 5, 10, 35, 4);
    // Thin pipes of one column stand at 9, 12, 15 and 18, with thick ones of two columns between
    // them, starting at 10, 13 and 16. The thin ones have strength 2. The thick ones have 4, apart
    // from the ticket's cover, but no laser runs through them.
    level.buildBlk(1, 2, 5, 12, 28, 2);
    level.buildBlk(2, 2, 5, 13, 35, 4);
    level.buildBlk(1, 2, 5, 15, 28, 2);
    level.buildBlk(2, 2, 5, 16, 35, 4);
    level.buildBlk(1, 2, 5, 18, 28, 2);
    level.buildBlk(1, 2, 7, 9, 28, 2);
    level.buildBlk(2, 2, 7, 10, 3, 4);
    level.buildBlk(1, 2, 7, 12, 28, 2);
    level.buildBlk(2, 2, 7, 13, 5, 4);
    level.buildBlk(1, 2, 7, 15, 28, 2);
    level.buildBlk(2, 2, 7, 16, 27, 4);
    level.buildBlk(1, 2, 7, 18, 28, 2);
    level.buildBlk(1, 2, 9, 9, 28, 2);
    level.buildBlk(2, 2, 9, 10, 3, 4);
    level.buildBlk(1, 2, 9, 12, 28, 2);
    level.buildBlk(2, 2, 9, 13, 5, 4);
    level.buildBlk(1, 2, 9, 15, 28, 2);
    // This cover breaks the pattern of its pipe with strength 2 instead of 4. It is two by two
    // like the ticket, so one TIX mark is enough.
    level.buildBlk(2, 2, 9, 16, 23, 2, TIX);
    level.buildBlk(1, 2, 9, 18, 28, 2);
    level.buildBlk(1, 2, 11, 9, 28, 2);
    level.buildBlk(2, 2, 11, 10, 3, 4);
    level.buildBlk(1, 2, 11, 12, 28, 2);
    level.buildBlk(2, 2, 11, 13, 5, 4);
    level.buildBlk(1, 2, 11, 15, 28, 2);
    level.buildBlk(2, 2, 11, 16, 27, 4);
    level.buildBlk(1, 2, 11, 18, 28, 2);
    level.buildBlk(1, 2, 13, 9, 28, 2);
    level.buildBlk(2, 2, 13, 10, 35, 4);
    level.buildBlk(1, 2, 13, 12, 28, 2);
    level.buildBlk(2, 2, 13, 13, 35, 4);
    level.buildBlk(1, 2, 13, 15, 28, 2);
    level.buildBlk(2, 2, 13, 16, 35, 4);
    level.buildBlk(1, 2, 13, 18, 28, 2);

    // The coin lasers.
    level.buildCoinFence(4, 9, 15, 9, 12);
    // The pipes fill rows 5 to 14, and each laser starts one row above and ends one row below, in
    // rows 4 and 15, so its ends are clear of the blocks. The last number differs from pipe to
    // pipe: 12, 8, 12 and 4 from left to right.
    level.buildCoinFence(4, 12, 15, 12, 8);
    level.buildCoinFence(4, 15, 15, 15, 12);
    level.buildCoinFence(4, 18, 15, 18, 4);

    // The cubicles and the kill laser over them. Its switch is at the bottom left.
    level.buildDeadBlk(1, 2, 2, 9, 4);
    // Three walls at columns 9, 12 and 15 make two cubicles, each two columns wide and filled by a
    // gem window. The breakable blocks in row 1 lie over them, and the kill laser runs through
    // that same row from column 9 to 15.
    level.buildDeadBlk(1, 2, 2, 12, 4);
    level.buildDeadBlk(1, 2, 2, 15, 4);
    level.buildBlk(2, 1, 1, 10, 39, 2);
    level.buildBlk(1, 1, 1, 12, 39, 2);
    level.buildBlk(2, 1, 1, 13, 39, 2);
    level.buildBallard(20, 3);
    // The two bollards flank the kill laser's switch, which takes columns 4 and 5 of row 20. The
    // switch is named in the fence call below, so the three positions have to be moved together.
    level.buildBallard(20, 6);
    level.buildGemWindow(2, 10, 4);
    level.buildGemWindow(2, 13, 4);
    level.buildKillFence(20, 4, 1, 9, 1, 15);

    // The safes, the lower one fenced in.
    level.buildBallard(16, 15);
    // The bollards make an L: down column 15 from row 16 and along row 20 to column 18. Column 18
    // is the last one in use, so the safe in rows 17 to 19 is closed on the left, on the right and
    // from below. A ball gets to it from above, through row 16.
    level.buildBallard(17, 15);
    level.buildBallard(18, 15);
    level.buildBallard(19, 15);
    level.buildBallard(20, 15);
    level.buildBallard(20, 16);
    level.buildBallard(20, 17);
    level.buildBallard(20, 18);
    level.buildGemSafe(1, 16);
    level.buildGemSafe(17, 16);

    // The pen and the flaps.
    level.buildBlk(2, 1, 17, 9, 9, 2);
    // Four rows of two pairs fill columns 9 to 12 with strength 2, so going straight up through
    // them costs 4 x 2 = 8. The pen lies under the first pipes, two rows below their lasers' lower
    // ends.
    level.buildBlk(2, 1, 17, 11, 9, 2);
    level.buildBlk(2, 1, 18, 9, 10, 2);
    level.buildBlk(2, 1, 18, 11, 10, 2);
    level.buildBlk(2, 1, 19, 9, 9, 2);
    level.buildBlk(2, 1, 19, 11, 9, 2);
    level.buildBlk(2, 1, 20, 9, 10, 2);
    level.buildBlk(2, 1, 20, 11, 10, 2);
    level.buildBallard(17, 13);
    level.buildBallard(18, 8);
    level.buildBallard(18, 13);
    level.buildBallard(19, 8);
    level.buildBallard(19, 13);
    level.buildBallard(20, 8);
    level.buildBallard(20, 13);
    level.buildFlapDoor(15, 3, 4, FlapSide::L2);
    // The two flaps lie side by side, columns 3 to 5 and 6 to 8, and so cover the whole underside
    // of the hard mass directly below its last row. Both are given the same side, L2, rather than
    // mirroring each other.
    level.buildFlapDoor(15, 6, 4, FlapSide::L2);
}

}  // namespace tolvaro
