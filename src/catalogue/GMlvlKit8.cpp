// Levels 80 to 89: the last furnaces, then belts and bumpers.
#include "catalogue/levels.h"

namespace tolvaro {

// The boiler room: the exit and the super key lie under two chimneys swept by flames. Wreck the
// furnaces, then dig down a chimney, from its side or from the portal pocket on top of it.
void buildLvl80(LevelBuilder& level) {
    // Positions here are given as row, then column, counted from 1 at the top left, and the last
    // number is the level that follows, so level 80 leads to 81. An exit is two columns wide and
    // one row high: this one takes columns 1 and 2 of row 9, right against the left wall.
    level.buildExit(9, 1, 81);
    // The ticket shares its place with the two blocks marked TIX in the coal bed, at column 17 of
    // rows 14 and 15. Move the ticket and its cover together.
    level.buildTicket(14, 17, 80);
    level.buildKey(9, 19, 154, 1);
    // The edges are the first and last column in play, both included, so 1 and 20 give twenty
    // columns with the centre line between 10 and 11. A part w columns wide that starts at column
    // c has its mirror image at first + last + 1 - w - c: a two-wide block at column 3 pairs with
    // one at 1 + 20 + 1 - 2 - 3 = 17.
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 11);
    level.paddBallSkin = 6;
    level.toolPillProb = 40;
    level.xLifeProb = 2;
    level.coinProb = 40;
    // The builders switch pill types on and never off, so a type missing from the list keeps
    // whatever value the level came in with.
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The ceiling and its four switch slots.
    level.buildDeadBlk(1, 2, 1, 4, 7);
    // The pieces two rows high, at columns 4, 7, 10 to 11, 14 and 17, hang down between the flat
    // ones and form the slots in row 2: columns 5 to 6, 8 to 9, 12 to 13 and 15 to 16. A switch is
    // two columns wide, so it fills its slot from post to post and can be reached from below.
    level.buildDeadBlk(2, 1, 1, 5, 7);
    level.buildDeadBlk(1, 2, 1, 7, 7);
    level.buildDeadBlk(2, 1, 1, 8, 7);
    level.buildDeadBlk(2, 2, 1, 10, 7);
    level.buildDeadBlk(2, 1, 1, 12, 7);
    level.buildDeadBlk(1, 2, 1, 14, 7);
    level.buildDeadBlk(2, 1, 1, 15, 7);
    level.buildDeadBlk(1, 2, 1, 17, 7);

    // The flap doors under the slots.
    level.buildFlapDoor(3, 5, 8, FlapSide::R2);
    // A flap door spans three columns, so the four doors at 5, 8, 11 and 14 close columns 5 to 16
    // without a gap. The side names the hinge: R2 puts it at the door's right end, here column 10,
    // and L2 at its left end.
    level.buildFlapDoor(3, 8, 12, FlapSide::R2);
    level.buildFlapDoor(3, 11, 12, FlapSide::L2);
    level.buildFlapDoor(3, 14, 8, FlapSide::L2);

    // The two chimney stacks.
    level.buildBlk(2, 1, 3, 1, 5);
    // Row 3 ends at column 3 on the left and begins again at 18 on the right. Columns 4 and 17
    // stay free because the upper ends of the chimneys' side lasers stand there.
    level.buildBlk(1, 1, 3, 3, 5);
    level.buildBlk(1, 1, 3, 18, 5);
    level.buildBlk(2, 1, 3, 19, 5);
    level.buildBlk(2, 1, 4, 1, 2);
    level.buildBlk(2, 1, 4, 3, 2);
    level.buildBlk(2, 1, 4, 17, 2);
    level.buildBlk(2, 1, 4, 19, 2);
    level.buildBlk(2, 1, 5, 1, 5);
    level.buildBlk(2, 1, 5, 3, 5);
    level.buildBlk(2, 1, 5, 17, 5);
    level.buildBlk(2, 1, 5, 19, 5);

    // The firebrick: three hard rows from wall to wall.
    level.buildBlk(2, 1, 6, 1, 28, 5);
    // The last number is the block's strength, and a higher one makes a harder block. In these
    // rows it is 5, while the chimney blocks above leave it to the default.
    level.buildBlk(2, 1, 6, 3, 28, 5);
    level.buildBlk(2, 1, 6, 5, 28, 5);
    level.buildBlk(2, 1, 6, 7, 28, 5);
    level.buildBlk(2, 1, 6, 9, 28, 5);
    level.buildBlk(2, 1, 6, 11, 28, 5);
    level.buildBlk(2, 1, 6, 13, 28, 5);
    level.buildBlk(2, 1, 6, 15, 28, 5);
    level.buildBlk(2, 1, 6, 17, 28, 5);
    level.buildBlk(2, 1, 6, 19, 28, 5);
    level.buildBlk(2, 1, 7, 1, 38, 5);
    level.buildBlk(2, 1, 7, 3, 38, 5);
    level.buildBlk(2, 1, 7, 5, 38, 5);
    level.buildBlk(2, 1, 7, 7, 38, 5);
    level.buildBlk(2, 1, 7, 9, 38, 5);
    level.buildBlk(2, 1, 7, 11, 38, 5);
    level.buildBlk(2, 1, 7, 13, 38, 5);
    level.buildBlk(2, 1, 7, 15, 38, 5);
    level.buildBlk(2, 1, 7, 17, 38, 5);
    level.buildBlk(2, 1, 7, 19, 38, 5);
    level.buildBlk(2, 1, 8, 1, 28, 5);
    // A single block instead of a double one: it leaves column 4 of this row empty for the lower
    // end of the side laser. Column 17 is left free in the same way by the single block at 18.
    level.buildBlk(1, 1, 8, 3, 28, 5);
    level.buildBlk(2, 1, 8, 5, 28, 5);
    level.buildBlk(2, 1, 8, 7, 28, 5);
    level.buildBlk(2, 1, 8, 9, 28, 5);
    level.buildBlk(2, 1, 8, 11, 28, 5);
    level.buildBlk(2, 1, 8, 13, 28, 5);
    level.buildBlk(2, 1, 8, 15, 28, 5);
    level.buildBlk(1, 1, 8, 18, 28, 5);
    level.buildBlk(2, 1, 8, 19, 28, 5);

    // The furnaces that shield the exit and the key from below.
    level.buildDeadBlk(1, 2, 10, 1, 7);
    // A furnace is three columns wide. With the dead posts at columns 1 and 20, the furnaces at 2
    // to 4 and 17 to 19 seal the four outer columns on both sides, and the two-column exit and key
    // in row 9 rest on that seal.
    level.buildDeadBlk(1, 2, 10, 20, 7);
    level.buildFlameFurnace(10, 2);
    level.buildFlameFurnace(10, 17, 2);

    // The fire between the furnaces.
    level.buildBlk(2, 1, 9, 6, 5);
    // Rows 9, 11, 12 and 13 leave columns 5 and 16 empty, because the coin fences that are built
    // later have their ends in those cells. Widening one of these rows by a block would cover a
    // fence's end.
    level.buildBlk(2, 1, 9, 8, 5);
    level.buildBlk(2, 1, 9, 10, 5);
    level.buildBlk(2, 1, 9, 12, 5);
    level.buildBlk(2, 1, 9, 14, 5);
    level.buildBlk(2, 1, 10, 5, 2);
    level.buildBlk(2, 1, 10, 7, 2);
    level.buildBlk(2, 1, 10, 9, 2);
    level.buildBlk(2, 1, 10, 11, 2);
    level.buildBlk(2, 1, 10, 13, 2);
    level.buildBlk(2, 1, 10, 15, 2);
    level.buildBlk(2, 1, 11, 6, 32, 2);
    level.buildBlk(2, 1, 11, 8, 32, 2);
    level.buildBlk(2, 1, 11, 10, 32, 2);
    level.buildBlk(2, 1, 11, 12, 32, 2);
    level.buildBlk(2, 1, 11, 14, 32, 2);
    level.buildBlk(2, 1, 12, 1, 2);
    level.buildBlk(2, 1, 12, 3, 2);
    level.buildBlk(2, 1, 12, 6, 2);
    level.buildBlk(2, 1, 12, 8, 2);
    level.buildBlk(2, 1, 12, 10, 2);
    level.buildBlk(2, 1, 12, 12, 2);
    level.buildBlk(2, 1, 12, 14, 2);
    level.buildBlk(2, 1, 12, 17, 2);
    level.buildBlk(2, 1, 12, 19, 2);

    // The coal bed, with the ticket buried on the right.
    level.buildBlk(2, 1, 13, 1, 32);
    level.buildBlk(2, 1, 13, 3, 32);
    level.buildBlk(2, 1, 13, 6, 32);
    level.buildBlk(2, 1, 13, 8, 32);
    level.buildBlk(2, 1, 13, 10, 32);
    level.buildBlk(2, 1, 13, 12, 32);
    level.buildBlk(2, 1, 13, 14, 32);
    level.buildBlk(2, 1, 13, 17, 32);
    level.buildBlk(2, 1, 13, 19, 32);
    level.buildBlk(2, 1, 14, 1, 28);
    level.buildBlk(2, 1, 14, 3, 38, 3);
    level.buildBlk(2, 1, 14, 5, 28);
    level.buildBlk(2, 1, 14, 7, 28);
    level.buildBlk(2, 1, 14, 9, 28);
    level.buildBlk(2, 1, 14, 11, 28);
    level.buildBlk(2, 1, 14, 13, 28);
    level.buildBlk(2, 1, 14, 15, 28);
    // The ticket reaches over two rows, so the block here and the one below it in row 15 both
    // carry TIX. The pair at column 3 has the same colour and strength but no ticket, which keeps
    // the bed symmetrical and does not give the hiding place away.
    level.buildBlk(2, 1, 14, 17, 38, 3, TIX);
    level.buildBlk(2, 1, 14, 19, 28);
    level.buildBlk(2, 1, 15, 1, 28);
    level.buildBlk(2, 1, 15, 3, 38, 3);
    level.buildBlk(2, 1, 15, 5, 28);
    level.buildBlk(2, 1, 15, 7, 28);
    level.buildBlk(2, 1, 15, 9, 28);
    level.buildBlk(2, 1, 15, 11, 28);
    level.buildBlk(2, 1, 15, 13, 28);
    level.buildBlk(2, 1, 15, 15, 28);
    level.buildBlk(2, 1, 15, 17, 38, 3, TIX);
    level.buildBlk(2, 1, 15, 19, 28);
    level.buildBlk(1, 1, 16, 5, 32);
    level.buildBlk(1, 1, 16, 6, 32);
    level.buildBlk(2, 1, 16, 7, 32);
    level.buildBlk(2, 1, 16, 9, 32);
    level.buildBlk(2, 1, 16, 11, 32);
    level.buildBlk(2, 1, 16, 13, 32);
    level.buildBlk(1, 1, 16, 15, 32);
    level.buildBlk(1, 1, 16, 16, 32);
    level.buildKnob(16, 1);
    level.buildKnob(16, 20);
    level.buildBallard(16, 2);
    level.buildBallard(16, 19);
    level.buildBallard(16, 3);
    level.buildBallard(16, 18);

    // The embers between the bottom pockets.
    level.buildBlk(2, 1, 17, 3, 2);
    // Each row down starts one column further in: 3, then 4, 5 and 6, and the right side does the
    // same. The steps keep clear of the slanting lasers, which run from column 1 in row 17 to
    // column 5 in row 20, and from 20 to 16 on the other side.
    level.buildBlk(2, 1, 17, 5, 2);
    level.buildBlk(2, 1, 17, 7, 2);
    level.buildBlk(2, 1, 17, 9, 2);
    level.buildBlk(2, 1, 17, 11, 2);
    level.buildBlk(2, 1, 17, 13, 2);
    level.buildBlk(2, 1, 17, 15, 2);
    level.buildBlk(2, 1, 17, 17, 2);
    level.buildBlk(1, 1, 18, 4, 2);
    level.buildBlk(1, 1, 18, 5, 2);
    level.buildBlk(2, 1, 18, 6, 2);
    level.buildBlk(2, 1, 18, 8, 2);
    level.buildBlk(2, 1, 18, 10, 2);
    level.buildBlk(2, 1, 18, 12, 2);
    level.buildBlk(2, 1, 18, 14, 2);
    level.buildBlk(1, 1, 18, 16, 2);
    level.buildBlk(1, 1, 18, 17, 2);
    level.buildBlk(2, 1, 19, 5, 2);
    level.buildBlk(2, 1, 19, 7, 2);
    level.buildBlk(2, 1, 19, 9, 2);
    level.buildBlk(2, 1, 19, 11, 2);
    level.buildBlk(2, 1, 19, 13, 2);
    level.buildBlk(2, 1, 19, 15, 2);
    level.buildBlk(2, 1, 20, 6, 5);
    level.buildBlk(2, 1, 20, 8, 5);
    level.buildBlk(2, 1, 20, 10, 5);
    level.buildBlk(2, 1, 20, 12, 5);
    level.buildBlk(2, 1, 20, 14, 5);

    // The outer switches open the chimneys' sides, the inner ones the bottom pockets: a slant
    // from the wall closes a pocket's top and inner side, a laser along the bottom row its floor.
    level.buildFence(2, 5, 3, 4, 8, 4);
    // A fence takes the place of its switch first, then its two ends. Here the switch sits in the
    // slot at row 2, column 15, and the laser runs down column 17 from row 3 to row 8. The switch
    // must match a slot in the ceiling, and both ends need empty cells.
    level.buildFence(2, 15, 3, 17, 8, 17);
    level.buildFence(2, 8, 17, 1, 20, 5);
    // The same switch position as in the call before, so one hit opens the slant and the floor of
    // the left pocket together. The right pocket is tied to the slot at column 12 in the same way.
    level.buildFence(2, 8, 20, 1, 20, 5);
    level.buildFence(2, 12, 17, 20, 20, 16);
    level.buildFence(2, 12, 20, 16, 20, 20);

    // Each bottom pocket leads to the top of the far chimney.
    level.buildPortalBlks(1, 2, 19, 19);
    // The pairs cross over: the pocket at the bottom left comes out at the top right, above the
    // key, and the one at the bottom right comes out at the top left, above the exit. Swapping two
    // ends would send the ball to the chimney on its own side.
    level.buildPortalBlks(1, 19, 19, 2);

    // The coin fences.
    level.buildCoinFence(9, 5, 11, 16, 4);
    // This fence mirrors the one before it, so the two cross in the middle of the fire. The next
    // two do the same from row 13 down to row 16, where their lower ends stand in columns 4 and
    // 17, just outside the blocks of that row.
    level.buildCoinFence(11, 5, 9, 16, 4);
    level.buildCoinFence(13, 5, 16, 17, 12);
    level.buildCoinFence(16, 4, 13, 16, 12);
    level.buildCoinFence(12, 5, 12, 16, 20);

    // The spouts on the doors' hinges.
    level.buildFlameSpout(3, 7, 8, 6);
    // The spouts stand in columns 7, 10, 11 and 14, which are the hinge ends of the four doors. If
    // a door moves or changes its hinge side, its spout has to move with it.
    level.buildFlameSpout(3, 10, 7, 8, 1, 0, 2);
    level.buildFlameSpout(3, 11, 5, 8, 1, 0, 2);
    level.buildFlameSpout(3, 14, 4, 6);

    // The spouts beside the exit and the key.
    level.buildFlameSpout(9, 4, 1, 4);
    // The exit takes columns 1 and 2 and the key 19 and 20, so the spouts at 3, 4, 17 and 18 fill
    // the rest of the chimneys' width in row 9.
    level.buildFlameSpout(9, 17, 11, 4);
    level.buildFlameSpout(9, 3, 11, 6, 1, 0, 2);
    level.buildFlameSpout(9, 18, 1, 6, 1, 0, 2);
}

// The first belts: they sweep the ball out to the turntables, away from the strongroom that it must
// enter from straight below.
void buildLvl81(LevelBuilder& level) {
    // The exit takes columns 10 and 11, on the centre line of the edges 1 and 20, and nothing is
    // built directly above or below it before row 4.
    level.buildExit(2, 10, 82);
    level.setEdges(1, 20);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 10;
    level.coinProb = 20;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType9 = true;
    level.pillType11 = true;

    // The strongroom, its lining and its laser.
    level.buildDeadBlk(1, 2, 1, 7);
    // The lining stands inside the dead walls, at columns 8 and 13, and it does break, but with
    // strength 3. Below it the walls go on alone through rows 3 and 4, and the coin fence closes
    // the mouth between them in row 4.
    level.buildBlk(1, 2, 1, 8, 5, 3);
    level.buildBlk(1, 2, 1, 13, 5, 3);
    level.buildDeadBlk(1, 2, 1, 14);
    level.buildDeadBlk(1, 2, 3, 7);
    level.buildDeadBlk(1, 2, 3, 14);
    level.buildCoinFence(4, 8, 4, 13, 12);

    // The lofts and their chests.
    level.buildChestBlk(1, 1);
    // Chests are two columns wide, so those at 1, 3 and 5 fill the loft from the wall to column 6,
    // where the dead wall of the strongroom at 7 takes over. They are placed in mirrored pairs: 1
    // with 19, 3 with 17 and 5 with 15.
    level.buildChestBlk(1, 19);
    level.buildChestBlk(1, 3);
    level.buildChestBlk(1, 17);
    level.buildChestBlk(1, 5);
    level.buildChestBlk(1, 15);
    level.buildBlk(2, 1, 3, 1, 5, 3);
    level.buildBlk(2, 1, 3, 3, 5, 3);
    level.buildBlk(2, 1, 3, 5, 5, 3);
    level.buildBlk(2, 1, 3, 15, 5, 3);
    level.buildBlk(2, 1, 3, 17, 5, 3);
    level.buildBlk(2, 1, 3, 19, 5, 3);
    level.buildBlk(2, 1, 4, 1, 2);
    level.buildBlk(2, 1, 4, 3, 2);
    level.buildBlk(2, 1, 4, 5, 2);
    level.buildBlk(2, 1, 4, 15, 2);
    level.buildBlk(2, 1, 4, 17, 2);
    level.buildBlk(2, 1, 4, 19, 2);

    // The two full rows under the strongroom.
    level.buildBlk(2, 1, 5, 1, 18, 2);
    // These rows also run under the strongroom's mouth, so the straight way up to the exit has to
    // be dug through rows 6 and 5 before the coin fence is reached.
    level.buildBlk(2, 1, 5, 3, 18, 2);
    level.buildBlk(2, 1, 5, 5, 18, 2);
    level.buildBlk(2, 1, 5, 7, 18, 2);
    level.buildBlk(2, 1, 5, 9, 18, 2);
    level.buildBlk(2, 1, 5, 11, 18, 2);
    level.buildBlk(2, 1, 5, 13, 18, 2);
    level.buildBlk(2, 1, 5, 15, 18, 2);
    level.buildBlk(2, 1, 5, 17, 18, 2);
    level.buildBlk(2, 1, 5, 19, 18, 2);
    level.buildBlk(2, 1, 6, 1, 16);
    level.buildBlk(2, 1, 6, 3, 16);
    level.buildBlk(2, 1, 6, 5, 16);
    level.buildBlk(2, 1, 6, 7, 16);
    level.buildBlk(2, 1, 6, 9, 16);
    level.buildBlk(2, 1, 6, 11, 16);
    level.buildBlk(2, 1, 6, 13, 16);
    level.buildBlk(2, 1, 6, 15, 16);
    level.buildBlk(2, 1, 6, 17, 16);
    level.buildBlk(2, 1, 6, 19, 16);

    // The porch: a second laser, chests between posts and the amber windows.
    level.buildCoinFence(7, 7, 7, 14, 12);
    // The posts at 8 and 13 hold two chests between them, and the knobs and bollards below carry
    // both sides on down to row 11. The windows are two rows high and fill rows 10 and 11 between
    // these sides. The blocks next to the porch stop at column 7 and start again at 14.
    level.buildDeadBlk(1, 2, 8, 8);
    level.buildDeadBlk(1, 2, 8, 13);
    level.buildChestBlk(8, 9);
    level.buildChestBlk(8, 11);
    level.buildGemWindow(10, 9, 4);
    level.buildGemWindow(10, 11, 4);
    level.buildKnob(10, 8);
    level.buildKnob(10, 13);
    level.buildBallard(11, 8);
    level.buildBallard(11, 13);

    // The side gates: a flap door between two posts, a knob on each post.
    level.buildFlapDoor(8, 2, 4);
    // The door covers columns 17 to 19 between the posts at 16 and 20. It is passed FlapSide::R
    // because it mirrors the left door, which takes the default side; without it both doors would
    // be hinged alike and the level would lose its symmetry.
    level.buildFlapDoor(8, 17, 4, FlapSide::R);
    level.buildDeadBlk(1, 2, 9, 1);
    level.buildDeadBlk(1, 2, 9, 5);
    level.buildDeadBlk(1, 2, 9, 16);
    level.buildDeadBlk(1, 2, 9, 20);
    level.buildKnob(8, 1);
    level.buildKnob(8, 20);
    level.buildKnob(8, 5);
    level.buildKnob(8, 16);

    // The blocks around the gates.
    level.buildBlk(2, 1, 7, 1, 10);
    level.buildBlk(2, 1, 7, 3, 10);
    level.buildBlk(2, 1, 7, 5, 10);
    level.buildBlk(2, 1, 7, 15, 10);
    level.buildBlk(2, 1, 7, 17, 10);
    level.buildBlk(2, 1, 7, 19, 10);
    level.buildBlk(2, 1, 8, 6, 2);
    level.buildBlk(2, 1, 8, 14, 2);
    level.buildBlk(2, 1, 9, 6, 2);
    level.buildBlk(2, 1, 9, 14, 2);
    level.buildBlk(2, 1, 10, 6, 2);
    level.buildBlk(2, 1, 10, 14, 2);
    level.buildBlk(1, 1, 11, 1, 10);
    // With a single block at each wall, the joints of row 11 fall in the middle of the blocks of
    // row 12, where double blocks start at column 1. The level uses this bond where a row has to
    // stay level with the walls.
    level.buildBlk(2, 1, 11, 2, 10);
    level.buildBlk(2, 1, 11, 4, 10);
    level.buildBlk(2, 1, 11, 6, 10);
    level.buildBlk(2, 1, 11, 14, 10);
    level.buildBlk(2, 1, 11, 16, 10);
    level.buildBlk(2, 1, 11, 18, 10);
    level.buildBlk(1, 1, 11, 20, 10);
    level.buildBlk(2, 1, 12, 1, 16);
    level.buildBlk(2, 1, 12, 3, 16);
    level.buildBlk(2, 1, 12, 5, 16);
    level.buildBlk(2, 1, 12, 7, 16);
    level.buildBlk(2, 1, 12, 9, 16);
    level.buildBlk(2, 1, 12, 11, 16);
    level.buildBlk(2, 1, 12, 13, 16);
    level.buildBlk(2, 1, 12, 15, 16);
    level.buildBlk(2, 1, 12, 17, 16);
    level.buildBlk(2, 1, 12, 19, 16);
    level.buildBlk(2, 1, 13, 4, 18, 2);
    // Row 13 keeps to columns 4 to 17. The three cells left over at each side hold the ambers,
    // right on top of the turntables.
    level.buildBlk(2, 1, 13, 6, 18, 2);
    level.buildBlk(2, 1, 13, 8, 18, 2);
    level.buildBlk(2, 1, 13, 10, 18, 2);
    level.buildBlk(2, 1, 13, 12, 18, 2);
    level.buildBlk(2, 1, 13, 14, 18, 2);
    level.buildBlk(2, 1, 13, 16, 18, 2);

    // The turntables, with ambers along their top.
    level.buildTurntable(14, 1, 6, 1);
    // A turntable is three columns wide, so the two take columns 1 to 3 and 18 to 20 and leave 4
    // to 17 to the belts.
    level.buildTurntable(14, 18, 6, 1);
    level.placeGem(13, 1, 4);
    level.placeGem(13, 20, 4);
    level.placeGem(13, 2, 4);
    level.placeGem(13, 19, 4);
    level.placeGem(13, 3, 4);
    level.placeGem(13, 18, 4);

    // The belts and the bollards under them.
    level.buildConveyor(14, 4, 7, 1, 2);
    // A belt takes its row, column, length, direction and one more setting. Direction 1 runs left,
    // 2 up, 3 right and 4 down. With length 7 the belts cover columns 4 to 10 and 11 to 17, and
    // since they run apart from the centre, the ball is carried off to the turntable at either
    // end.
    level.buildConveyor(14, 11, 7, 3, 2);
    level.buildBallard(16, 5);
    level.buildBallard(16, 16);
    level.buildBallard(16, 8);
    level.buildBallard(16, 13);
}

// A pinwheel of two bumpers and two block fields around a pair of belts. The switch in the top left
// corner opens the exit's pocket in the top right.
void buildLvl82(LevelBuilder& level) {
    level.buildExit(2, 15, 83);
    level.buildTicket(17, 15, 82, 1);
    // Fifteen columns, so the centre is column 11 itself. The pinwheel is turned by half a circle
    // rather than mirrored: a cell at row r and column c has its partner at row 21 - r, column 22
    // - c. The upper bumper's first cell at row 6, column 5 thus answers to row 15, column 17, the
    // last cell of the lower one.
    level.setEdges(4, 18);
    level.setArtPanels(7, 6, 6);
    level.paddBallSkin = 2;
    level.toolPillProb = 30;
    level.xLifeProb = 10;
    level.coinProb = 20;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType9 = true;
    level.pillType11 = true;

    // The exit's pocket, and its switch above a turntable.
    level.buildDeadBlk(1, 2, 1, 13);
    // The posts at 13 and 18 wall the pocket through rows 1 and 2. The laser closes it below in
    // row 3 and runs from post to post, so it has to span the same two columns.
    level.buildDeadBlk(1, 2, 1, 18);
    level.buildFence(1, 4, 3, 13, 3, 18);
    level.buildTurntable(2, 4, 8, 1);

    // The chests between them.
    level.buildChestBlk(1, 7);
    // The chests fill columns 7 to 12, from the turntable under the switch, which ends at column
    // 6, to the post of the exit's pocket at 13.
    level.buildChestBlk(1, 9);
    level.buildChestBlk(1, 11);
    level.buildCoinFence(4, 7, 4, 18, 6);

    // The upper bumper in its ring of emeralds.
    level.buildPinballRound(6, 5, 0);
    // A bumper takes a square of four by four cells, here rows 6 to 9 and columns 5 to 8. The ring
    // lies one cell outside it, in rows 5 to 10 and columns 4 to 9.
    level.placeGem(5, 4, 2);
    level.placeGem(5, 5, 2);
    level.placeGem(5, 6, 2);
    level.placeGem(5, 7, 2);
    level.placeGem(5, 8, 2);
    level.placeGem(5, 9, 2);
    level.placeGem(6, 4, 2);
    // The gems at rows 6 and 9 in columns 5 and 8 lie inside the bumper's square. They fit because
    // the bumper is round and leaves the four corners of its square free.
    level.placeGem(6, 5, 2);
    level.placeGem(6, 8, 2);
    level.placeGem(6, 9, 2);
    level.placeGem(7, 4, 2);
    level.placeGem(7, 9, 2);
    level.placeGem(8, 4, 2);
    level.placeGem(8, 9, 2);
    level.placeGem(9, 4, 2);
    level.placeGem(9, 5, 2);
    level.placeGem(9, 8, 2);
    level.placeGem(9, 9, 2);
    level.placeGem(10, 4, 2);
    level.placeGem(10, 5, 2);
    level.placeGem(10, 6, 2);
    level.placeGem(10, 7, 2);
    level.placeGem(10, 8, 2);
    level.placeGem(10, 9, 2);

    // The lower bumper in its ring of rubies.
    level.buildPinballRound(12, 14, 0, 3);
    level.placeGem(11, 13, 1);
    level.placeGem(11, 14, 1);
    level.placeGem(11, 15, 1);
    level.placeGem(11, 16, 1);
    level.placeGem(11, 17, 1);
    level.placeGem(11, 18, 1);
    level.placeGem(12, 13, 1);
    level.placeGem(12, 14, 1);
    level.placeGem(12, 17, 1);
    level.placeGem(12, 18, 1);
    level.placeGem(13, 13, 1);
    level.placeGem(13, 18, 1);
    level.placeGem(14, 13, 1);
    level.placeGem(14, 18, 1);
    level.placeGem(15, 13, 1);
    level.placeGem(15, 14, 1);
    level.placeGem(15, 17, 1);
    level.placeGem(15, 18, 1);
    level.placeGem(16, 13, 1);
    level.placeGem(16, 14, 1);
    level.placeGem(16, 15, 1);
    level.placeGem(16, 16, 1);
    level.placeGem(16, 17, 1);
    level.placeGem(16, 18, 1);

    // The two block fields.
    level.buildBlk(2, 1, 5, 13, 7, 2);
    // Each field is six columns by four rows, with two blocks of colour 10 at its heart. The two
    // fields take the corners of the pinwheel that the bumpers leave: rows 5 to 8 at the right and
    // 13 to 16 at the left.
    level.buildBlk(2, 1, 5, 15, 7, 2);
    level.buildBlk(2, 1, 5, 17, 7, 2);
    level.buildBlk(2, 1, 6, 13, 7, 2);
    level.buildBlk(2, 1, 6, 15, 10, 2);
    level.buildBlk(2, 1, 6, 17, 7, 2);
    level.buildBlk(2, 1, 7, 13, 7, 2);
    level.buildBlk(2, 1, 7, 15, 10, 2);
    level.buildBlk(2, 1, 7, 17, 7, 2);
    level.buildBlk(2, 1, 8, 13, 7, 2);
    level.buildBlk(2, 1, 8, 15, 7, 2);
    level.buildBlk(2, 1, 8, 17, 7, 2);
    level.buildBlk(2, 1, 13, 4, 3, 2);
    level.buildBlk(2, 1, 13, 6, 3, 2);
    level.buildBlk(2, 1, 13, 8, 3, 2);
    level.buildBlk(2, 1, 14, 4, 3, 2);
    level.buildBlk(2, 1, 14, 6, 10, 2);
    level.buildBlk(2, 1, 14, 8, 3, 2);
    level.buildBlk(2, 1, 15, 4, 3, 2);
    level.buildBlk(2, 1, 15, 6, 10, 2);
    level.buildBlk(2, 1, 15, 8, 3, 2);
    level.buildBlk(2, 1, 16, 4, 3, 2);
    level.buildBlk(2, 1, 16, 6, 3, 2);
    level.buildBlk(2, 1, 16, 8, 3, 2);

    // The belts and the flap doors at the hub.
    level.buildConveyor(11, 2, 10, 1, 5);
    // This belt covers columns 11 to 20 and the other one 2 to 11, so they overlap at the hub and
    // run out two columns past the edges at 4 and 18. Belts are two rows deep: this one lies in
    // rows 9 and 10 and runs right, the other in rows 11 and 12 and runs left.
    level.buildConveyor(9, 11, 10, 3);
    level.buildFlapDoor(6, 10, 4, FlapSide::R);
    level.buildFlapDoor(13, 10, 4);

    // The safe between two pockets; the ticket lies in the right one.
    level.buildGemSafe(16, 10, 20);
    // The safe takes three columns and three rows, 10 to 12 and 16 to 18. That leaves room for one
    // pocket on each side, with dead walls outside, hard blocks inside them and two blocks in the
    // middle.
    level.buildDeadBlk(1, 2, 17, 4);
    level.buildBlk(1, 2, 17, 5, 28, 5);
    level.buildBlk(2, 1, 17, 6, 15, 5);
    level.buildBlk(1, 2, 17, 8, 28, 5);
    level.buildDeadBlk(1, 2, 17, 9);
    level.buildDeadBlk(1, 2, 17, 13);
    level.buildBlk(1, 2, 17, 14, 28, 5);
    // The ticket is two rows high, so the blocks in rows 17 and 18 of column 15 both carry TIX.
    // The left pocket looks just the same, with the same colours and strengths, but has no ticket.
    level.buildBlk(2, 1, 17, 15, 15, 5, TIX);
    level.buildBlk(1, 2, 17, 17, 28, 5);
    level.buildDeadBlk(1, 2, 17, 18);
    level.buildBlk(2, 1, 18, 6, 15, 5);
    level.buildBlk(2, 1, 18, 15, 15, 5, TIX);

    // The footing.
    level.buildBlk(1, 1, 19, 4, 7, 2);
    // An odd width of fifteen columns needs one single block in each row. Row 19 has it at the
    // left end and row 20 at the right, which shifts the joints and gives a bond.
    level.buildBlk(2, 1, 19, 5, 7, 2);
    level.buildBlk(2, 1, 19, 7, 7, 2);
    level.buildBlk(2, 1, 19, 9, 7, 2);
    level.buildBlk(2, 1, 19, 11, 7, 2);
    level.buildBlk(2, 1, 19, 13, 7, 2);
    level.buildBlk(2, 1, 19, 15, 7, 2);
    level.buildBlk(2, 1, 19, 17, 7, 2);
    level.buildBlk(2, 1, 20, 4, 3, 2);
    level.buildBlk(2, 1, 20, 6, 3, 2);
    level.buildBlk(2, 1, 20, 8, 3, 2);
    level.buildBlk(2, 1, 20, 10, 3, 2);
    level.buildBlk(2, 1, 20, 12, 3, 2);
    level.buildBlk(2, 1, 20, 14, 3, 2);
    level.buildBlk(2, 1, 20, 16, 3, 2);
    level.buildBlk(1, 1, 20, 18, 3, 2);
}

// A fountain: the middle belt throws the ball up past the bumpers and the side belts bring it down.
// The exit's lane along the top is entered at its ends.
void buildLvl83(LevelBuilder& level) {
    level.buildExit(2, 10, 84);
    level.setEdges(1, 20);
    level.setArtPanels(11, 12, 8);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The exit's lane, plugged at both ends.
    level.buildXLifeBlk(1, 8);
    level.buildXLifeBlk(1, 12);
    level.buildDeadBlk(2, 2, 1, 1);
    level.buildBlk(2, 2, 1, 3, 4);
    // The blocks next to the lane, at columns 5 to 6 and 15 to 16, are its two doors. The dead
    // blocks in the corners do not break and neither does the floor in row 3 from column 7 to 14,
    // so the ball has to come in from the side, through the plugs.
    level.buildBlk(2, 2, 1, 5, 7);
    level.buildBlk(2, 2, 1, 15, 7);
    level.buildBlk(2, 2, 1, 17, 4);
    level.buildDeadBlk(2, 2, 1, 19);
    level.buildDeadBlk(2, 1, 3, 7);
    level.buildDeadBlk(2, 1, 3, 9);
    level.buildDeadBlk(2, 1, 3, 11);
    level.buildDeadBlk(2, 1, 3, 13);

    // Under the top corners.
    level.buildBlk(2, 1, 3, 1, 18, 2);
    level.buildBlk(2, 1, 3, 3, 18, 2);
    level.buildBlk(2, 1, 3, 5, 18, 2);
    level.buildBlk(2, 1, 3, 15, 18, 2);
    level.buildBlk(2, 1, 3, 17, 18, 2);
    level.buildBlk(2, 1, 3, 19, 18, 2);
    level.buildBlk(2, 1, 4, 5, 1);
    // Two upright blocks at columns 7 and 14 frame the extra lives and the window of the
    // fountain's head, which fill columns 8 to 13 between them.
    level.buildBlk(1, 2, 4, 7, 1);
    level.buildBlk(1, 2, 4, 14, 1);
    level.buildBlk(2, 1, 4, 15, 1);
    level.buildBlk(2, 1, 5, 5, 1);
    level.buildBlk(2, 1, 5, 15, 1);
    level.buildChestBlk(4, 1);
    level.buildChestBlk(4, 19);
    level.buildChestBlk(4, 3);
    level.buildChestBlk(4, 17);

    // The prizes at the head of the fountain.
    level.buildXLifeBlk(4, 8);
    level.buildXLifeBlk(4, 12);
    level.buildGemWindow(4, 10, 3);

    // The barrier of safes, posts and coin fences.
    level.buildGemSafe(6, 1, 10);
    // A safe is three columns wide and three rows high, so the two stand in rows 6 to 8 on top of
    // the outer columns, which begin in row 9. The posts at 4 and 17 close the cell between each
    // safe and the coin fences.
    level.buildGemSafe(6, 18, 10);
    level.buildDeadBlk(1, 1, 6, 4);
    level.buildDeadBlk(1, 1, 6, 17);
    level.buildCoinFence(6, 5, 6, 10, 9);
    level.buildCoinFence(6, 11, 6, 16, 12);

    // The belts.
    level.buildConveyor(7, 4, 12, 4, 3);
    // For an upright belt the length counts rows: 12 from row 7 ends in row 18, and the windows of
    // the basin start right below. Belts are two columns wide, here 10 and 11. Direction 2 makes
    // this one rise, while the belts at 4 and 16 have direction 4 and fall.
    level.buildConveyor(7, 10, 12, 2, 4);
    level.buildConveyor(7, 16, 12, 4, 3);

    // The bumpers, with a ruby at each corner.
    level.buildPinballRound(11, 6, -20, 2);
    level.buildPinballRound(11, 12, 20, 3);
    // The bumpers cover rows 11 to 14, at columns 6 to 9 and 12 to 15. The rubies take the corner
    // cells of those squares, which the round shape leaves open.
    level.placeGem(11, 6, 1);
    level.placeGem(11, 15, 1);
    level.placeGem(11, 9, 1);
    level.placeGem(11, 12, 1);
    level.placeGem(14, 6, 1);
    level.placeGem(14, 15, 1);
    level.placeGem(14, 9, 1);
    level.placeGem(14, 12, 1);

    // The lanes above and below the bumpers.
    level.buildBlk(2, 1, 8, 6, 7, 2);
    // The lanes fill what the belts and bumpers leave free: columns 6 to 9 and 12 to 15, in rows 8
    // to 10 above the bumpers and 15 to 18 below them. The two halves differ in colour, 7 on the
    // left and 4 on the right.
    level.buildBlk(2, 1, 8, 8, 7, 2);
    level.buildBlk(2, 1, 8, 12, 4, 2);
    level.buildBlk(2, 1, 8, 14, 4, 2);
    level.buildBlk(2, 1, 9, 6, 7, 2);
    level.buildBlk(2, 1, 9, 8, 7, 2);
    level.buildBlk(2, 1, 9, 12, 4, 2);
    level.buildBlk(2, 1, 9, 14, 4, 2);
    level.buildBlk(2, 1, 10, 6, 7, 2);
    level.buildBlk(2, 1, 10, 8, 7, 2);
    level.buildBlk(2, 1, 10, 12, 4, 2);
    level.buildBlk(2, 1, 10, 14, 4, 2);
    level.buildBlk(2, 1, 15, 6, 7, 2);
    level.buildBlk(2, 1, 15, 8, 7, 2);
    level.buildBlk(2, 1, 15, 12, 4, 2);
    level.buildBlk(2, 1, 15, 14, 4, 2);
    level.buildBlk(2, 1, 16, 6, 7, 2);
    level.buildBlk(2, 1, 16, 8, 7, 2);
    level.buildBlk(2, 1, 16, 12, 4, 2);
    level.buildBlk(2, 1, 16, 14, 4, 2);
    level.buildBlk(2, 1, 17, 6, 7, 2);
    level.buildBlk(2, 1, 17, 8, 7, 2);
    level.buildBlk(2, 1, 17, 12, 4, 2);
    level.buildBlk(2, 1, 17, 14, 4, 2);
    level.buildBlk(2, 1, 18, 6, 7, 2);
    level.buildBlk(2, 1, 18, 8, 7, 2);
    level.buildBlk(2, 1, 18, 12, 4, 2);
    level.buildBlk(2, 1, 18, 14, 4, 2);

    // The outer columns, in brick bond.
    level.buildBlk(2, 1, 9, 1, 18, 2);
    // Three columns take a double and a single block, and the order changes from row to row:
    // double first in the odd rows, single first in the even ones. The right side mirrors this,
    // and the colour goes with the size, 18 for doubles and 1 for singles.
    level.buildBlk(1, 1, 9, 3, 1, 2);
    level.buildBlk(1, 1, 9, 18, 1, 2);
    level.buildBlk(2, 1, 9, 19, 18, 2);
    level.buildBlk(1, 1, 10, 1, 1, 2);
    level.buildBlk(2, 1, 10, 2, 18, 2);
    level.buildBlk(2, 1, 10, 18, 18, 2);
    level.buildBlk(1, 1, 10, 20, 1, 2);
    level.buildBlk(2, 1, 11, 1, 18, 2);
    level.buildBlk(1, 1, 11, 3, 1, 2);
    level.buildBlk(1, 1, 11, 18, 1, 2);
    level.buildBlk(2, 1, 11, 19, 18, 2);
    level.buildBlk(1, 1, 12, 1, 1, 2);
    level.buildBlk(2, 1, 12, 2, 18, 2);
    level.buildBlk(2, 1, 12, 18, 18, 2);
    level.buildBlk(1, 1, 12, 20, 1, 2);
    level.buildBlk(2, 1, 13, 1, 18, 2);
    level.buildBlk(1, 1, 13, 3, 1, 2);
    level.buildBlk(1, 1, 13, 18, 1, 2);
    level.buildBlk(2, 1, 13, 19, 18, 2);
    level.buildBlk(1, 1, 14, 1, 1, 2);
    level.buildBlk(2, 1, 14, 2, 18, 2);
    level.buildBlk(2, 1, 14, 18, 18, 2);
    level.buildBlk(1, 1, 14, 20, 1, 2);
    level.buildBlk(2, 1, 15, 1, 18, 2);
    level.buildBlk(1, 1, 15, 3, 1, 2);
    level.buildBlk(1, 1, 15, 18, 1, 2);
    level.buildBlk(2, 1, 15, 19, 18, 2);
    level.buildBlk(1, 1, 16, 1, 1, 2);
    level.buildBlk(2, 1, 16, 2, 18, 2);
    level.buildBlk(2, 1, 16, 18, 18, 2);
    level.buildBlk(1, 1, 16, 20, 1, 2);
    level.buildBlk(2, 1, 17, 1, 18, 2);
    level.buildBlk(1, 1, 17, 3, 1, 2);
    level.buildBlk(1, 1, 17, 18, 1, 2);
    level.buildBlk(2, 1, 17, 19, 18, 2);
    level.buildBlk(1, 1, 18, 1, 1, 2);
    level.buildBlk(2, 1, 18, 2, 18, 2);
    level.buildBlk(2, 1, 18, 18, 18, 2);
    level.buildBlk(1, 1, 18, 20, 1, 2);

    // The basin, with a window at the foot of each belt.
    level.buildBlk(2, 1, 19, 1, 1);
    // The rows of the basin stop at columns 3, 9 and 15 and go on at 6, 12 and 18. The gaps of two
    // columns lie under the three belts, and the windows, two cells wide and high, fill them
    // through rows 19 and 20.
    level.buildBlk(1, 1, 19, 3, 1);
    level.buildBlk(2, 1, 19, 6, 1);
    level.buildBlk(2, 1, 19, 8, 1);
    level.buildBlk(2, 1, 19, 12, 1);
    level.buildBlk(2, 1, 19, 14, 1);
    level.buildBlk(1, 1, 19, 18, 1);
    level.buildBlk(2, 1, 19, 19, 1);
    level.buildBlk(1, 1, 20, 1, 10);
    level.buildBlk(2, 1, 20, 2, 10);
    level.buildBlk(2, 1, 20, 6, 10);
    level.buildBlk(2, 1, 20, 8, 10);
    level.buildBlk(2, 1, 20, 12, 10);
    level.buildBlk(2, 1, 20, 14, 10);
    level.buildBlk(2, 1, 20, 18, 10);
    level.buildBlk(1, 1, 20, 20, 10);
    level.buildGemWindow(19, 4, 5);
    level.buildGemWindow(19, 16, 5);
    level.buildGemWindow(19, 10);
}

// A rolling mill: four belts from wall to wall shear the ball one way and then the other around a
// hard core.
void buildLvl84(LevelBuilder& level) {
    level.buildExit(1, 10, 85);
    // Fourteen columns in play. The four belts start at column 3 and are 16 long, so they reach
    // one column past the edge on either side, and no gap is left at the walls.
    level.setEdges(4, 17);
    level.setArtPanels(6, 5, 9);
    level.paddBallSkin = 3;
    level.toolPillProb = 50;
    level.xLifeProb = 5;
    level.coinProb = 70;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The exit's cell: blocks, flap doors below and a laser on each side, switched from the far
    // corner.
    level.buildBlk(1, 1, 2, 9, 2, 3);
    // The exit takes columns 10 and 11 of row 1. These two rows cover it from column 9 to 12, with
    // the softer way in left to no side: all six blocks have strength 3.
    level.buildBlk(2, 1, 2, 10, 5, 3);
    level.buildBlk(1, 1, 2, 12, 2, 3);
    level.buildBlk(1, 1, 3, 9, 2, 3);
    level.buildBlk(2, 1, 3, 10, 5, 3);
    level.buildBlk(1, 1, 3, 12, 2, 3);
    level.buildFlapDoor(4, 8, 6, FlapSide::L2);
    // The doors meet under the middle of the cell, at columns 10 and 11, and their hinges are at
    // the outer ends, 8 and 13, in line with the two lasers.
    level.buildFlapDoor(4, 11, 6, FlapSide::R2);
    level.buildFence(1, 15, 1, 8, 4, 8);
    // The switches are crossed on purpose of play: this one in the left corner opens the laser on
    // the right at column 13, and the one at column 15 opens the laser at column 8. A ball that
    // has just hit a switch therefore finds the near side still closed.
    level.buildFence(1, 5, 1, 13, 4, 13);

    // The corners: a switch between posts, above two chests.
    level.buildDeadBlk(1, 2, 1, 4, 4);
    // The posts beside each switch differ in height. The one at the wall is two rows high, the
    // inner one a single row, so the chest below can still be struck from the inner side.
    level.buildDeadBlk(1, 1, 1, 7, 4);
    level.buildDeadBlk(1, 1, 1, 14, 4);
    level.buildDeadBlk(1, 2, 1, 17, 4);
    // The wall posts are built in two parts, rows 1 to 2 and 4 to 5. The cell between them in row
    // 3 is where the coin fence ends, at columns 4 and 17.
    level.buildDeadBlk(1, 2, 4, 4, 4);
    level.buildDeadBlk(1, 2, 4, 17, 4);
    level.buildBlk(2, 1, 6, 5, 2, 3);
    level.buildBlk(2, 1, 6, 15, 2, 3);
    level.buildChestBlk(2, 5);
    level.buildChestBlk(2, 15);
    level.buildChestBlk(4, 5);
    level.buildChestBlk(4, 15);
    level.buildKnob(6, 4, 0);
    level.buildKnob(6, 17, 0);
    level.buildCoinFence(3, 4, 3, 17, 8);

    // The upper belts run left, the lower ones right.
    level.buildConveyor(7, 3, 16, 1, 4);
    // This belt names no direction and relies on the default, which runs left like the belt above
    // it. The two lower belts have to pass 3 to run right.
    level.buildConveyor(9, 3, 16);
    level.buildConveyor(14, 3, 16, 3);
    level.buildConveyor(16, 3, 16, 3, 4);

    // The core, with a flap door on either side.
    level.buildBlk(2, 1, 11, 7, 30, 5);
    level.buildBlk(2, 1, 11, 9, 30, 5);
    level.buildBlk(2, 1, 11, 11, 30, 5);
    level.buildBlk(2, 1, 11, 13, 30, 5);
    // The middle row is one column shorter at each end than those above and below. The notches at
    // columns 7 and 14 hold the ends of the coin fence that runs through the core.
    level.buildBlk(2, 1, 12, 8, 32, 5);
    level.buildBlk(2, 1, 12, 10, 32, 5);
    level.buildBlk(2, 1, 12, 12, 32, 5);
    level.buildBlk(2, 1, 13, 7, 30, 5);
    level.buildBlk(2, 1, 13, 9, 30, 5);
    level.buildBlk(2, 1, 13, 11, 30, 5);
    level.buildBlk(2, 1, 13, 13, 30, 5);
    level.buildFlapDoor(11, 4, 4, FlapSide::L2);
    // The doors fill the three columns between the core and the edges, 4 to 6 and 15 to 17, and
    // are hinged at the outer ends, next to the walls.
    level.buildFlapDoor(11, 15, 4, FlapSide::R2);
    level.buildCoinFence(12, 7, 12, 14, 12);

    // The three bottom rows, softer towards the paddle.
    level.buildBlk(2, 1, 18, 4, 32, 4);
    // The strengths are 4, 3 and 2 from row 18 down to row 20, so the ball breaks through the
    // lowest row soonest and slows down as it digs.
    level.buildBlk(2, 1, 18, 6, 32, 4);
    level.buildBlk(2, 1, 18, 8, 32, 4);
    level.buildBlk(2, 1, 18, 10, 32, 4);
    level.buildBlk(2, 1, 18, 12, 32, 4);
    level.buildBlk(2, 1, 18, 14, 32, 4);
    level.buildBlk(2, 1, 18, 16, 32, 4);
    level.buildBlk(2, 1, 19, 4, 2, 3);
    level.buildBlk(2, 1, 19, 6, 2, 3);
    level.buildBlk(2, 1, 19, 8, 2, 3);
    level.buildBlk(2, 1, 19, 10, 2, 3);
    level.buildBlk(2, 1, 19, 12, 2, 3);
    level.buildBlk(2, 1, 19, 14, 2, 3);
    level.buildBlk(2, 1, 19, 16, 2, 3);
    level.buildBlk(2, 1, 20, 4, 5, 2);
    level.buildBlk(2, 1, 20, 6, 5, 2);
    level.buildBlk(2, 1, 20, 8, 5, 2);
    level.buildBlk(2, 1, 20, 10, 5, 2);
    level.buildBlk(2, 1, 20, 12, 5, 2);
    level.buildBlk(2, 1, 20, 14, 5, 2);
    level.buildBlk(2, 1, 20, 16, 5, 2);
}

// A keep with a moat of belts: the exit lies in the very middle, behind an outer wall, the moat, a
// ring and a box.
void buildLvl85(LevelBuilder& level) {
    level.buildExit(8, 10, 86);
    level.setEdges(1, 20);
    level.setArtPanels(3, 2, 3);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 3;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The box around the exit.
    level.buildBlk(2, 2, 6, 8, 17, 3);
    // The exit fills columns 10 and 11 of row 8, and the box closes round it in rows 6 to 10 and
    // columns 8 to 13. Beside the exit the blocks are one row high, so that the large ones above
    // and below it line up with its edges.
    level.buildBlk(2, 2, 6, 10, 15, 3);
    level.buildBlk(2, 2, 6, 12, 17, 3);
    level.buildBlk(2, 1, 8, 8, 15, 3);
    level.buildBlk(2, 1, 8, 12, 15, 3);
    level.buildBlk(2, 2, 9, 8, 17, 3);
    level.buildBlk(2, 2, 9, 10, 15, 3);
    level.buildBlk(2, 2, 9, 12, 17, 3);

    // The ring and the coin fences along it.
    level.buildBlk(2, 1, 5, 8, 30, 2);
    // The ring goes once round the box, in rows 5 and 11 and columns 7 and 14. Its four corner
    // cells stay empty, since the coin fences have their ends there.
    level.buildBlk(2, 1, 5, 10, 30, 2);
    level.buildBlk(2, 1, 5, 12, 30, 2);
    level.buildBlk(1, 2, 6, 7, 30, 2);
    level.buildBlk(1, 2, 6, 14, 30, 2);
    level.buildBlk(1, 1, 8, 7, 30, 2);
    level.buildBlk(1, 1, 8, 14, 30, 2);
    level.buildBlk(1, 2, 9, 7, 30, 2);
    level.buildBlk(1, 2, 9, 14, 30, 2);
    level.buildBlk(2, 1, 11, 8, 30, 2);
    level.buildBlk(2, 1, 11, 10, 30, 2);
    level.buildBlk(2, 1, 11, 12, 30, 2);
    level.buildCoinFence(5, 7, 5, 14, 8);
    // Neighbouring fences share a corner cell, such as row 5, column 14, so the four together
    // close the whole square around the ring.
    level.buildCoinFence(5, 14, 11, 14, 8);
    level.buildCoinFence(11, 7, 11, 14, 8);
    level.buildCoinFence(5, 7, 11, 7, 8);

    // The moat, with a pearl window at each corner.
    level.buildConveyor(3, 7, 8, 1, 4);
    // The belts lie between the ring and the outer wall, two cells deep on all sides. The top one
    // runs left, this one right, and both upright ones run down, so the moat does not carry the
    // ball round in a circle. The windows fill the corners, where no belt reaches.
    level.buildConveyor(12, 7, 8, 3, 4);
    level.buildConveyor(5, 5, 7, 4, 4);
    level.buildConveyor(5, 15, 7, 4, 4);
    level.buildGemWindow(3, 5, 5);
    level.buildGemWindow(3, 15, 5);
    level.buildGemWindow(12, 5, 5);
    level.buildGemWindow(12, 15, 5);

    // The chequered outer wall: the top, around the switch.
    level.buildBlk(2, 2, 1, 1, 28, 2);
    // Colours 28 and 21 change places from block to block and from row to row. The right half
    // mirrors the left, so it does not carry the pattern on: next to the centre line two equal
    // blocks meet, as at columns 9 and 11 of row 19.
    level.buildBlk(2, 2, 1, 3, 21, 2);
    level.buildBlk(2, 2, 1, 5, 28, 2);
    level.buildBlk(2, 2, 1, 7, 21, 2);
    level.buildBlk(1, 1, 1, 9, 30, 2);
    level.buildBlk(1, 1, 1, 12, 30, 2);
    level.buildBlk(2, 2, 1, 13, 21, 2);
    level.buildBlk(2, 2, 1, 15, 28, 2);
    level.buildBlk(2, 2, 1, 17, 21, 2);
    level.buildBlk(2, 2, 1, 19, 28, 2);
    // The switch sits at columns 10 and 11 of row 1. This row closes it off from below and the
    // single blocks at 9 and 12 from the sides, so a way has to be broken before the ball can
    // reach it.
    level.buildBlk(2, 1, 2, 9, 30, 2);
    level.buildBlk(2, 1, 2, 11, 30, 2);

    // Its sides.
    level.buildBlk(2, 2, 3, 1, 21, 2);
    level.buildBlk(2, 2, 3, 3, 28, 2);
    level.buildBlk(2, 2, 3, 17, 28, 2);
    level.buildBlk(2, 2, 3, 19, 21, 2);
    level.buildBlk(2, 2, 5, 1, 28, 2);
    level.buildBlk(2, 2, 5, 3, 21, 2);
    level.buildBlk(2, 2, 5, 17, 21, 2);
    level.buildBlk(2, 2, 5, 19, 28, 2);
    level.buildBlk(2, 2, 7, 1, 21, 2);
    level.buildBlk(2, 2, 7, 3, 28, 2);
    level.buildBlk(2, 2, 7, 17, 28, 2);
    level.buildBlk(2, 2, 7, 19, 21, 2);
    level.buildBlk(2, 2, 9, 1, 28, 2);
    level.buildBlk(2, 2, 9, 3, 21, 2);
    level.buildBlk(2, 2, 9, 17, 21, 2);
    level.buildBlk(2, 2, 9, 19, 28, 2);
    level.buildBlk(2, 2, 11, 1, 21, 2);
    level.buildBlk(2, 2, 11, 3, 28, 2);
    level.buildBlk(2, 2, 11, 17, 28, 2);
    level.buildBlk(2, 2, 11, 19, 21, 2);
    level.buildBlk(2, 2, 13, 1, 28, 2);
    level.buildBlk(2, 2, 13, 3, 21, 2);
    level.buildBlk(2, 2, 13, 17, 21, 2);
    level.buildBlk(2, 2, 13, 19, 28, 2);
    level.buildBlk(2, 2, 15, 1, 21, 2);
    level.buildBlk(2, 2, 15, 3, 28, 2);
    level.buildBlk(2, 2, 15, 17, 28, 2);
    level.buildBlk(2, 2, 15, 19, 21, 2);

    // Its foot, with two diamond windows.
    level.buildBlk(2, 2, 17, 1, 28, 2);
    level.buildBlk(2, 2, 17, 3, 21, 2);
    level.buildBlk(2, 2, 17, 5, 28, 2);
    level.buildBlk(2, 2, 17, 7, 21, 2);
    level.buildBlk(2, 2, 17, 13, 21, 2);
    level.buildBlk(2, 2, 17, 15, 28, 2);
    level.buildBlk(2, 2, 17, 17, 21, 2);
    level.buildBlk(2, 2, 17, 19, 28, 2);
    level.buildBlk(2, 2, 19, 1, 21, 2);
    level.buildBlk(2, 2, 19, 3, 28, 2);
    level.buildBlk(2, 2, 19, 5, 21, 2);
    level.buildBlk(2, 2, 19, 7, 28, 2);
    level.buildBlk(2, 2, 19, 9, 21, 2);
    level.buildBlk(2, 2, 19, 11, 21, 2);
    level.buildBlk(2, 2, 19, 13, 28, 2);
    level.buildBlk(2, 2, 19, 15, 21, 2);
    level.buildBlk(2, 2, 19, 17, 28, 2);
    level.buildBlk(2, 2, 19, 19, 21, 2);
    level.buildGemWindow(17, 9, 3);
    level.buildGemWindow(17, 11, 3);

    // The treasury, under the laser that the switch at the top works.
    level.buildDeadBlk(2, 1, 14, 6);
    // The dead pieces at 6, 10 and 14 roof the three banks in the row below, and the chests stand
    // in the gaps at 8 and 12, which are the ways in from above.
    level.buildDeadBlk(2, 1, 14, 10);
    level.buildDeadBlk(2, 1, 14, 14);
    level.buildDeadBlk(1, 2, 15, 5);
    level.buildDeadBlk(1, 2, 15, 16);
    level.buildChestBlk(14, 8);
    level.buildChestBlk(14, 12);
    level.buildBankBlk(15, 6);
    level.buildBankBlk(15, 14);
    level.buildBankBlk(15, 10);
    // The laser runs along row 14, from column 5 to 16. The upright posts start only in row 15, so
    // the cells above them are free for its ends.
    level.buildFence(1, 10, 14, 5, 14, 16);
}

// A lift shaft on a bank of rising belts. The ball climbs a side lane to a corner switch, crosses
// the laser that it opens and waits for the shaft's door.
void buildLvl86(LevelBuilder& level) {
    level.buildExit(4, 10, 87);
    level.setEdges(2, 19);
    level.setArtPanels(4, 6, 4);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 2;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The shaft and its doors.
    level.buildDeadBlk(2, 1, 1, 10, 6);
    // Seen from the top, the shaft holds the cap in row 1, a life in rows 2 and 3, the exit in row
    // 4, a second life in rows 5 and 6 and a dead foot in rows 7 and 8. It cannot be entered from
    // above or below, but from the sides, through columns 9 and 12.
    level.buildDeadBlk(2, 2, 7, 10, 6);
    level.buildXLifeBlk(2, 10);
    level.buildXLifeBlk(5, 10);
    level.buildSlidingDoor(1, 9, 10, 1, 1, 5);
    level.buildSlidingDoor(1, 12, 10, 1, 1);

    // The ceiling.
    level.buildDeadBlk(2, 1, 1, 2, 6);
    // The gaps in the ceiling are needed: columns 6 and 15 take the upper ends of the lasers, and
    // columns 9 and 12 the sliding doors, both of which start in row 1.
    level.buildDeadBlk(2, 1, 1, 4, 6);
    level.buildDeadBlk(2, 1, 1, 7, 6);
    level.buildDeadBlk(2, 1, 1, 13, 6);
    level.buildDeadBlk(2, 1, 1, 16, 6);
    level.buildDeadBlk(2, 1, 1, 18, 6);

    // The upper sides.
    level.buildBlk(2, 1, 2, 4, 3, 2);
    level.buildBlk(2, 1, 2, 16, 3, 2);
    // The odd rows have single blocks at both ends and the even ones two doubles, which gives a
    // bond over columns 2 to 5. Row 2 has a block at 4 alone, because the switch takes columns 2
    // and 3.
    level.buildBlk(1, 1, 3, 2, 9);
    level.buildBlk(2, 1, 3, 3, 9);
    level.buildBlk(1, 1, 3, 5, 9);
    level.buildBlk(1, 1, 3, 16, 9);
    level.buildBlk(2, 1, 3, 17, 9);
    level.buildBlk(1, 1, 3, 19, 9);
    level.buildBlk(2, 1, 4, 2, 3);
    level.buildBlk(2, 1, 4, 4, 3);
    level.buildBlk(2, 1, 4, 16, 3);
    level.buildBlk(2, 1, 4, 18, 3);
    level.buildBlk(1, 1, 5, 2, 9);
    level.buildBlk(2, 1, 5, 3, 9);
    level.buildBlk(1, 1, 5, 5, 9);
    level.buildBlk(1, 1, 5, 16, 9);
    level.buildBlk(2, 1, 5, 17, 9);
    level.buildBlk(1, 1, 5, 19, 9);
    level.buildBlk(2, 1, 6, 2, 3);
    level.buildBlk(2, 1, 6, 4, 3);
    level.buildBlk(2, 1, 6, 16, 3);
    level.buildBlk(2, 1, 6, 18, 3);
    level.buildBlk(1, 1, 7, 2, 9);
    level.buildBlk(2, 1, 7, 3, 9);
    level.buildBlk(1, 1, 7, 5, 9);
    level.buildBlk(1, 1, 7, 16, 9);
    level.buildBlk(2, 1, 7, 17, 9);
    level.buildBlk(1, 1, 7, 19, 9);

    // The columns that the lasers run through, and the landings behind them.
    level.buildBlk(1, 1, 2, 6, 14, 3);
    level.buildBlk(2, 1, 2, 7, 6);
    level.buildBlk(2, 1, 2, 13, 6);
    level.buildBlk(1, 1, 2, 15, 14, 3);
    level.buildBlk(1, 1, 3, 6, 14, 3);
    level.buildBlk(2, 1, 3, 7, 6);
    level.buildBlk(2, 1, 3, 13, 6);
    level.buildBlk(1, 1, 3, 15, 14, 3);
    // Row 4 has no block at column 6 or 15. The upper and the lower laser of each column meet in
    // that cell, so it has to stay empty.
    level.buildBlk(2, 1, 4, 7, 10);
    level.buildBlk(2, 1, 4, 13, 10);
    level.buildBlk(1, 1, 5, 6, 14, 3);
    level.buildBlk(2, 1, 5, 7, 10);
    level.buildBlk(2, 1, 5, 13, 10);
    level.buildBlk(1, 1, 5, 15, 14, 3);
    level.buildBlk(1, 1, 6, 6, 14, 3);
    level.buildBlk(2, 1, 6, 7, 6);
    level.buildBlk(2, 1, 6, 13, 6);
    level.buildBlk(1, 1, 6, 15, 14, 3);
    level.buildBlk(1, 1, 7, 6, 14, 3);
    level.buildBlk(2, 1, 7, 7, 6);
    level.buildBlk(2, 1, 7, 13, 6);
    level.buildBlk(1, 1, 7, 15, 14, 3);

    // Each switch works the lower laser on its own side and the upper one on the far side.
    level.buildFence(2, 2, 4, 6, 8, 6);
    // The left switch puts out column 6 from row 4 to 8 and column 15 from row 1 to 4. A ball
    // coming up the left lane can thus cross to the landing at columns 7 and 8 low down on its own
    // side, while the upper part of column 6 stays shut until the right switch is hit.
    level.buildFence(2, 2, 1, 15, 4, 15);
    level.buildFence(2, 18, 4, 15, 8, 15);
    level.buildFence(2, 18, 1, 6, 4, 6);

    // The coin fences across the lanes, strung with ambers and pearls.
    level.placeGem(8, 2, 4);
    // Columns 6 and 15 are left out of the string of gems, since the lower lasers end there in row
    // 8.
    level.placeGem(8, 19, 4);
    level.placeGem(8, 3, 5);
    level.placeGem(8, 18, 5);
    level.placeGem(8, 4, 4);
    level.placeGem(8, 17, 4);
    level.placeGem(8, 5, 5);
    level.placeGem(8, 16, 5);
    level.placeGem(8, 7, 4);
    level.placeGem(8, 14, 4);
    // The fences reach from outside the edges, at columns 1 and 20, to the inner side of the
    // landings at 8 and 13, so lane, laser and landing are all crossed.
    level.buildCoinFence(8, 1, 8, 8, 6);
    level.buildCoinFence(8, 13, 8, 20, 6);

    // The side pockets.
    level.placeGem(9, 2, 5);
    level.placeGem(9, 19, 5);
    level.placeGem(9, 3, 4);
    level.placeGem(9, 18, 4);
    level.buildGemWindow(10, 2, 3);
    level.buildGemWindow(10, 18, 3);
    level.buildGemWindow(12, 2, 5);
    level.buildGemWindow(12, 18, 5);
    level.placeGem(14, 2, 4);
    level.placeGem(14, 19, 4);
    level.placeGem(14, 3, 5);
    level.placeGem(14, 18, 5);

    // The belts, their chests and the cross of coin fences.
    level.buildConveyor(9, 6, 10, 2, 5);
    // Five belts of two columns each, at 6, 8, 10, 12 and 14, make one rising bed from column 6 to
    // 15 and from row 9 to row 18. The last setting changes between 5 and 3, so neighbouring belts
    // do not behave alike.
    level.buildConveyor(9, 8, 10, 2, 3);
    level.buildConveyor(9, 10, 10, 2, 5);
    level.buildConveyor(9, 12, 10, 2, 3);
    level.buildConveyor(9, 14, 10, 2, 5);
    level.buildChestBlk(11, 10);
    // The four chests form a diamond on the bed, around the point where the two coin fences cross.
    level.buildChestBlk(13, 6);
    level.buildChestBlk(13, 14);
    level.buildChestBlk(15, 10);
    level.buildCoinFence(10, 6, 17, 15, 12);
    level.buildCoinFence(17, 6, 10, 15, 12);

    // The lanes and the flap doors at their feet.
    level.buildBlk(2, 1, 9, 4, 3, 2);
    // The lanes are columns 4 and 5 with their mirror image, between the side pockets and the
    // belts. From row 15 on they widen to the edge, and the doors at columns 3 to 5 and 16 to 18
    // close them from below, hinged on the side of the belts.
    level.buildBlk(2, 1, 9, 16, 3, 2);
    level.buildBlk(2, 1, 10, 4, 6, 2);
    level.buildBlk(2, 1, 10, 16, 6, 2);
    level.buildBlk(2, 1, 11, 4, 3, 2);
    level.buildBlk(2, 1, 11, 16, 3, 2);
    level.buildBlk(2, 1, 12, 4, 6, 2);
    level.buildBlk(2, 1, 12, 16, 6, 2);
    level.buildBlk(2, 1, 13, 4, 3, 2);
    level.buildBlk(2, 1, 13, 16, 3, 2);
    level.buildBlk(2, 1, 14, 4, 6, 2);
    level.buildBlk(2, 1, 14, 16, 6, 2);
    level.buildBlk(1, 1, 15, 2, 3, 2);
    level.buildBlk(2, 1, 15, 3, 3, 2);
    level.buildBlk(1, 1, 15, 5, 3, 2);
    level.buildBlk(1, 1, 15, 16, 3, 2);
    level.buildBlk(2, 1, 15, 17, 3, 2);
    level.buildBlk(1, 1, 15, 19, 3, 2);
    level.buildBlk(1, 1, 16, 2, 6, 2);
    level.buildBlk(1, 1, 16, 19, 6, 2);
    level.buildBlk(1, 1, 17, 2, 3, 2);
    level.buildBlk(1, 1, 17, 19, 3, 2);
    level.buildFlapDoor(16, 3, 6, FlapSide::R2);
    level.buildFlapDoor(16, 16, 6, FlapSide::L2);
    level.placeGem(18, 2, 4);
    level.placeGem(18, 19, 4);
}

// The counting house and its chimney: the key and the switch lie beyond the belts on the left, the
// exit up the shaft on the right, behind a kill laser and two windows.
void buildLvl87(LevelBuilder& level) {
    level.buildExit(2, 17, 88);
    level.buildKey(2, 5, 141);
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 7);
    level.paddBallSkin = 2;
    level.toolPillProb = 50;
    level.xLifeProb = 2;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The shaft.
    level.buildDeadBlk(1, 2, 1, 15, 8);
    // The walls at columns 15 and 20 leave four columns inside. From row 10 down the dead blocks
    // are two wide and narrow the way to columns 17 and 18, just the width of the exit and of the
    // two windows, which stand in it one above the other.
    level.buildDeadBlk(2, 1, 1, 16, 8);
    level.buildDeadBlk(2, 1, 1, 18, 8);
    level.buildDeadBlk(1, 2, 1, 20, 8);
    level.buildDeadBlk(1, 2, 3, 15, 8);
    level.buildDeadBlk(1, 2, 3, 20, 8);
    level.buildDeadBlk(1, 2, 5, 15, 8);
    level.buildDeadBlk(1, 2, 5, 20, 8);
    level.buildDeadBlk(1, 2, 7, 15, 8);
    level.buildDeadBlk(1, 2, 7, 20, 8);
    // The walls above come in pieces two rows high, which end in row 8. A single cell on each side
    // fills row 9, so that no gap opens above the narrow part.
    level.buildDeadBlk(1, 1, 9, 15, 8);
    level.buildDeadBlk(1, 1, 9, 20, 8);
    level.buildDeadBlk(2, 2, 10, 15, 8);
    level.buildDeadBlk(2, 2, 10, 19, 8);
    level.buildDeadBlk(2, 2, 12, 15, 8);
    level.buildDeadBlk(2, 2, 12, 19, 8);
    level.buildGemWindow(10, 17, 6);
    level.buildGemWindow(12, 17, 3);
    level.buildXLifeBlk(5, 17);
    // The switch lies in the gallery, at row 2, column 9, far from its laser. The laser runs up
    // column 19 from row 9 to row 2, inside the shaft and right beside the exit at 17 and 18, so
    // the gallery should be visited before the shaft.
    level.buildKillFence(2, 9, 9, 19, 2, 19);

    // The gallery of the key and the switch.
    level.buildDeadBlk(1, 2, 1, 1, 8);
    // The dead row covers columns 4 to 11. Below it the bollards at 4 and 7 hold the key between
    // them and those at 8 and 11 the switch, each two columns wide, so both are open downwards,
    // towards the belts.
    level.buildDeadBlk(2, 1, 1, 4, 8);
    level.buildDeadBlk(2, 1, 1, 6, 8);
    level.buildDeadBlk(2, 1, 1, 8, 8);
    level.buildDeadBlk(2, 1, 1, 10, 8);
    level.buildDeadBlk(1, 2, 1, 14, 8);
    level.buildChestBlk(1, 2);
    level.buildChestBlk(1, 12);
    level.buildBallard(2, 4);
    level.buildBallard(2, 7);
    level.buildBallard(2, 8);
    level.buildBallard(2, 11);

    // The belts, the banks and the coin fences across them.
    level.buildConveyor(3, 1, 14, 1, 3);
    // The belts span columns 1 to 14, from the wall to the shaft, and run left, right and left
    // again. At two rows each they take rows 3 to 4, 6 to 7 and 9 to 10, and the rows between
    // them, 5 and 8, are the ones the coin fences use.
    level.buildConveyor(6, 1, 14, 3, 5);
    level.buildConveyor(9, 1, 14, 1, 3);
    level.buildBankBlk(5, 2);
    level.buildBankBlk(5, 5);
    level.buildBankBlk(5, 9);
    level.buildBankBlk(5, 12);
    level.buildBankBlk(7, 2);
    level.buildBankBlk(7, 5);
    level.buildBankBlk(7, 9);
    level.buildBankBlk(7, 12);
    level.buildCoinFence(5, 1, 5, 14, 7);
    level.buildCoinFence(8, 1, 8, 14, 11);

    // The gate of turntables.
    level.buildDeadBlk(1, 2, 11, 1, 8);
    level.buildDeadBlk(1, 2, 11, 14, 8);
    level.buildDeadBlk(1, 1, 13, 1, 8);
    level.buildDeadBlk(1, 1, 13, 14, 8);
    // Four turntables of three columns fill the gate from column 2 to 13 with no gap between the
    // posts, so whatever goes up to the belts has to pass a turntable.
    level.buildTurntable(11, 2, 8);
    level.buildTurntable(11, 5, 8);
    level.buildTurntable(11, 8, 8);
    level.buildTurntable(11, 11, 8);

    // The rainbow underneath.
    level.buildDeadBlk(2, 2, 14, 1, 8);
    // The dead block covers columns 1 and 2 of rows 14 and 15, so the blocks of these rows begin
    // at column 3. From row 16 on the rows start at column 1. The top two rows have strengths 3
    // and 2, and the ones below use the default.
    level.buildBlk(2, 1, 14, 3, 4, 3);
    level.buildBlk(2, 1, 14, 5, 4, 3);
    level.buildBlk(2, 1, 14, 7, 4, 3);
    level.buildBlk(2, 1, 14, 9, 4, 3);
    level.buildBlk(2, 1, 14, 11, 4, 3);
    level.buildBlk(2, 1, 14, 13, 4, 3);
    level.buildBlk(2, 1, 14, 15, 4, 3);
    level.buildBlk(2, 1, 14, 17, 4, 3);
    level.buildBlk(2, 1, 14, 19, 4, 3);
    level.buildBlk(2, 1, 15, 3, 8, 2);
    level.buildBlk(2, 1, 15, 5, 8, 2);
    level.buildBlk(2, 1, 15, 7, 8, 2);
    level.buildBlk(2, 1, 15, 9, 8, 2);
    level.buildBlk(2, 1, 15, 11, 8, 2);
    level.buildBlk(2, 1, 15, 13, 8, 2);
    level.buildBlk(2, 1, 15, 15, 8, 2);
    level.buildBlk(2, 1, 15, 17, 8, 2);
    level.buildBlk(2, 1, 15, 19, 8, 2);
    level.buildBlk(2, 1, 16, 1, 1);
    level.buildBlk(2, 1, 16, 3, 1);
    level.buildBlk(2, 1, 16, 5, 1);
    level.buildBlk(2, 1, 16, 7, 1);
    level.buildBlk(2, 1, 16, 9, 1);
    level.buildBlk(2, 1, 16, 11, 1);
    level.buildBlk(2, 1, 16, 13, 1);
    level.buildBlk(2, 1, 16, 15, 1);
    level.buildBlk(2, 1, 16, 17, 1);
    level.buildBlk(2, 1, 16, 19, 1);
    level.buildBlk(2, 1, 17, 1, 3);
    level.buildBlk(2, 1, 17, 3, 3);
    level.buildBlk(2, 1, 17, 5, 3);
    level.buildBlk(2, 1, 17, 7, 3);
    level.buildBlk(2, 1, 17, 9, 3);
    level.buildBlk(2, 1, 17, 11, 3);
    level.buildBlk(2, 1, 17, 13, 3);
    level.buildBlk(2, 1, 17, 15, 3);
    level.buildBlk(2, 1, 17, 17, 3);
    level.buildBlk(2, 1, 17, 19, 3);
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
    level.buildBlk(2, 1, 19, 1, 2);
    level.buildBlk(2, 1, 19, 3, 2);
    level.buildBlk(2, 1, 19, 5, 2);
    level.buildBlk(2, 1, 19, 7, 2);
    level.buildBlk(2, 1, 19, 9, 2);
    level.buildBlk(2, 1, 19, 11, 2);
    level.buildBlk(2, 1, 19, 13, 2);
    level.buildBlk(2, 1, 19, 15, 2);
    level.buildBlk(2, 1, 19, 17, 2);
    level.buildBlk(2, 1, 19, 19, 2);
    level.buildBlk(2, 1, 20, 1, 7);
    level.buildBlk(2, 1, 20, 3, 7);
    level.buildBlk(2, 1, 20, 5, 7);
    level.buildBlk(2, 1, 20, 7, 7);
    level.buildBlk(2, 1, 20, 9, 7);
    level.buildBlk(2, 1, 20, 11, 7);
    level.buildBlk(2, 1, 20, 13, 7);
    level.buildBlk(2, 1, 20, 15, 7);
    level.buildBlk(2, 1, 20, 17, 7);
    level.buildBlk(2, 1, 20, 19, 7);
}

// A pinball table under two kill lasers: put both out in the side pockets before the bumpers send
// the ball up to the doors.
void buildLvl88(LevelBuilder& level) {
    level.buildExit(1, 10, 89);
    // Twelve columns in play. The bumpers start at column 4 and end at 17, so they stand one
    // column into the walls, as do the ends of both kill lasers, which leaves no gap at the sides.
    level.setEdges(5, 16);
    level.setArtPanels(1, 2, 5);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 2;
    level.coinProb = 20;
    level.pillType2 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The exit's chamber and its two doors.
    level.buildDeadBlk(2, 2, 1, 5, 5);
    // Dead blocks hold columns 5 and 6 and their mirror image from row 1 to row 4. This leaves an
    // opening of eight columns, 7 to 14, which the two sliding doors cross in rows 2 and 3, one
    // behind the other.
    level.buildDeadBlk(2, 1, 1, 7, 5);
    level.buildDeadBlk(2, 1, 1, 13, 5);
    level.buildDeadBlk(2, 2, 1, 15, 5);
    level.buildDeadBlk(2, 1, 3, 5, 5);
    level.buildDeadBlk(2, 1, 3, 15, 5);
    level.buildDeadBlk(2, 1, 4, 5, 5);
    level.buildDeadBlk(2, 1, 4, 15, 5);
    level.buildSlidingDoor(2, 7, 20);
    level.buildSlidingDoor(3, 7, 10);
    level.buildXLifeBlk(2, 10);
    level.buildBlk(1, 1, 5, 5, 34, 3);
    level.buildBlk(2, 1, 5, 6, 34, 3);
    level.buildBlk(2, 1, 5, 8, 34, 3);
    level.buildBlk(2, 1, 5, 10, 34, 3);
    level.buildBlk(2, 1, 5, 12, 34, 3);
    level.buildBlk(2, 1, 5, 14, 34, 3);
    level.buildBlk(1, 1, 5, 16, 34, 3);

    // The kill lasers: the left switch works the upper one, the right switch the lower.
    level.buildKillFence(15, 5, 6, 4, 6, 17);
    // The lasers lie in rows 6 and 7, straight above the bumpers and turntables in row 8. A ball
    // thrown up while either one burns meets it before it gets to the blocks in row 5.
    level.buildKillFence(15, 15, 7, 4, 7, 17);

    // The bumpers, and the turntables between them.
    level.buildPinballRound(8, 4, -20, 3);
    level.buildPinballRound(8, 14, 20, 3);
    level.buildTurntable(8, 8, 8);
    level.buildTurntable(8, 11, 8);

    // The treasure on top of the core.
    level.buildBankBlk(12, 5);
    level.buildBankBlk(12, 15);
    level.buildChestBlk(12, 8);
    level.buildChestBlk(12, 12);
    level.buildChestBlk(12, 10);
    level.buildKnob(14, 8, 0);
    level.buildKnob(14, 13, 0);
    level.buildGemWindow(14, 10);

    // The core.
    level.buildBlk(1, 1, 14, 9, 34, 3);
    // The window takes columns 10 and 11 of rows 14 and 15. Row 14 adds single blocks because the
    // knobs stand at its ends, and row 15 has doubles, so both rows fill columns 8 to 13.
    level.buildBlk(1, 1, 14, 12, 34, 3);
    level.buildBlk(2, 1, 15, 8, 34, 3);
    level.buildBlk(2, 1, 15, 12, 34, 3);
    level.buildBlk(1, 1, 16, 8, 37, 2);
    level.buildBlk(2, 1, 16, 9, 37, 2);
    level.buildBlk(2, 1, 16, 11, 37, 2);
    level.buildBlk(1, 1, 16, 13, 37, 2);
    level.buildBlk(1, 1, 17, 8, 37, 2);
    level.buildBlk(1, 1, 17, 9, 37, 2);
    level.buildBlk(2, 1, 17, 10, 37, 2);
    level.buildBlk(1, 1, 17, 12, 37, 2);
    level.buildBlk(1, 1, 17, 13, 37, 2);
    level.buildBlk(1, 1, 18, 8, 37, 2);
    level.buildBlk(2, 1, 18, 9, 37, 2);
    level.buildBlk(2, 1, 18, 11, 37, 2);
    level.buildBlk(1, 1, 18, 13, 37, 2);

    // The switches' pockets.
    level.buildDeadBlk(2, 1, 14, 5, 5);
    // Each pocket has a dead roof over columns 5 to 6 or 15 to 16 and a dead wall towards the
    // core. The switch lies right under the roof in row 15, so it can be hit from below alone,
    // through the flap door in row 16.
    level.buildDeadBlk(1, 2, 14, 7, 5);
    level.buildDeadBlk(1, 2, 14, 14, 5);
    level.buildDeadBlk(2, 1, 14, 15, 5);
    level.buildFlapDoor(16, 5, 6);
    level.buildFlapDoor(16, 14, 6, FlapSide::R);

    // The two bottom rows.
    level.buildBlk(1, 1, 19, 5, 31);
    level.buildBlk(2, 1, 19, 6, 31);
    level.buildBlk(2, 1, 19, 8, 31);
    level.buildBlk(2, 1, 19, 10, 31);
    level.buildBlk(2, 1, 19, 12, 31);
    level.buildBlk(2, 1, 19, 14, 31);
    level.buildBlk(1, 1, 19, 16, 31);
    level.buildBlk(1, 1, 20, 5, 36);
    level.buildBlk(2, 1, 20, 6, 36);
    level.buildBlk(2, 1, 20, 8, 36);
    level.buildBlk(2, 1, 20, 10, 36);
    level.buildBlk(2, 1, 20, 12, 36);
    level.buildBlk(2, 1, 20, 14, 36);
    level.buildBlk(1, 1, 20, 16, 36);
}

// A butterfly of flap doors between live walls. Here the switches are the trap: each takes away the
// guard in front of a kill laser.
void buildLvl89(LevelBuilder& level) {
    level.buildExit(4, 10, 90);
    // Sixteen columns in play, but the block field keeps to 5 to 16. Columns 3, 4, 17 and 18 are
    // left for the lasers and their guards.
    level.setEdges(3, 18);
    level.setArtPanels(12, 11, 12);
    level.paddBallSkin = 4;
    level.toolPillProb = 30;
    level.xLifeProb = 2;
    level.coinProb = 20;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType5 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The butterfly around the exit.
    level.buildFlapDoor(1, 7, 6);
    // The upper doors are hinged at the outer ends, columns 7 and 14, and the lower ones at the
    // inner ends, 9 and 12. This gives the four wings their shape, with the exit in the body
    // between them.
    level.buildFlapDoor(1, 12, 6, FlapSide::R);
    level.buildFlapDoor(5, 7, 6, FlapSide::R2);
    level.buildFlapDoor(5, 12, 6, FlapSide::L2);
    level.buildDeadBlk(2, 1, 4, 7, 4);
    level.buildDeadBlk(2, 1, 4, 13, 4);
    level.buildXLifeBlk(2, 10);
    // The bollards stand directly under the exit in row 5, and the window below them shields the
    // same two columns.
    level.buildBallard(5, 10);
    level.buildBallard(5, 11);
    level.buildGemWindow(6, 10);

    // The top corners, and the windows that shelter the switches.
    level.buildDeadBlk(2, 1, 1, 3, 4);
    level.buildDeadBlk(2, 1, 1, 17, 4);
    // The switches lie in row 4 at columns 5 and 15. The windows above fill rows 2 and 3 of the
    // same columns and those below rows 5 and 6, so the switches are covered from both directions
    // as long as the windows hold.
    level.buildGemWindow(2, 5, 5);
    level.buildGemWindow(2, 15, 5);
    level.buildGemWindow(5, 5);
    level.buildGemWindow(5, 15);
    level.buildKnob(9, 8, 0);
    level.buildKnob(9, 13, 0);

    // The block field, in chevrons that point at the exit.
    level.buildBlk(2, 1, 10, 5, 20, 2);
    // Colours go in the order 20, 11, 14, two blocks of each. Read the left half of a row from the
    // edge inwards: row 10 is 20, 20, 11, row 11 is 20, 11, 11 and row 12 is 11, 11, 14, one step
    // further each time. The right half mirrors it, and the pattern repeats after six rows, so row
    // 16 is like row 10.
    level.buildBlk(2, 1, 10, 7, 20, 2);
    level.buildBlk(2, 1, 10, 9, 11, 2);
    level.buildBlk(2, 1, 10, 11, 11, 2);
    level.buildBlk(2, 1, 10, 13, 20, 2);
    level.buildBlk(2, 1, 10, 15, 20, 2);
    level.buildBlk(2, 1, 11, 5, 20, 2);
    level.buildBlk(2, 1, 11, 7, 11, 2);
    level.buildBlk(2, 1, 11, 9, 11, 2);
    level.buildBlk(2, 1, 11, 11, 11, 2);
    level.buildBlk(2, 1, 11, 13, 11, 2);
    level.buildBlk(2, 1, 11, 15, 20, 2);
    level.buildBlk(2, 1, 12, 5, 11, 2);
    level.buildBlk(2, 1, 12, 7, 11, 2);
    level.buildBlk(2, 1, 12, 9, 14, 2);
    level.buildBlk(2, 1, 12, 11, 14, 2);
    level.buildBlk(2, 1, 12, 13, 11, 2);
    level.buildBlk(2, 1, 12, 15, 11, 2);
    level.buildBlk(2, 1, 13, 5, 11, 2);
    level.buildBlk(2, 1, 13, 7, 14, 2);
    level.buildBlk(2, 1, 13, 9, 14, 2);
    level.buildBlk(2, 1, 13, 11, 14, 2);
    level.buildBlk(2, 1, 13, 13, 14, 2);
    level.buildBlk(2, 1, 13, 15, 11, 2);
    level.buildBlk(2, 1, 14, 5, 14, 2);
    level.buildBlk(2, 1, 14, 7, 14, 2);
    level.buildBlk(2, 1, 14, 9, 20, 2);
    level.buildBlk(2, 1, 14, 11, 20, 2);
    level.buildBlk(2, 1, 14, 13, 14, 2);
    level.buildBlk(2, 1, 14, 15, 14, 2);
    level.buildBlk(2, 1, 15, 5, 14, 2);
    level.buildBlk(2, 1, 15, 7, 20, 2);
    level.buildBlk(2, 1, 15, 9, 20, 2);
    level.buildBlk(2, 1, 15, 11, 20, 2);
    level.buildBlk(2, 1, 15, 13, 20, 2);
    level.buildBlk(2, 1, 15, 15, 14, 2);
    level.buildBlk(2, 1, 16, 5, 20, 2);
    level.buildBlk(2, 1, 16, 7, 20, 2);
    level.buildBlk(2, 1, 16, 9, 11, 2);
    level.buildBlk(2, 1, 16, 11, 11, 2);
    level.buildBlk(2, 1, 16, 13, 20, 2);
    level.buildBlk(2, 1, 16, 15, 20, 2);
    level.buildBlk(2, 1, 17, 5, 20, 2);
    level.buildBlk(2, 1, 17, 7, 11, 2);
    level.buildBlk(2, 1, 17, 9, 11, 2);
    level.buildBlk(2, 1, 17, 11, 11, 2);
    level.buildBlk(2, 1, 17, 13, 11, 2);
    level.buildBlk(2, 1, 17, 15, 20, 2);
    level.buildBlk(2, 1, 18, 5, 11, 2);
    level.buildBlk(2, 1, 18, 7, 11, 2);
    level.buildBlk(2, 1, 18, 9, 14, 2);
    level.buildBlk(2, 1, 18, 11, 14, 2);
    level.buildBlk(2, 1, 18, 13, 11, 2);
    level.buildBlk(2, 1, 18, 15, 11, 2);
    level.buildBlk(2, 1, 19, 5, 11, 2);
    level.buildBlk(2, 1, 19, 7, 14, 2);
    level.buildBlk(2, 1, 19, 9, 14, 2);
    level.buildBlk(2, 1, 19, 11, 14, 2);
    level.buildBlk(2, 1, 19, 13, 14, 2);
    level.buildBlk(2, 1, 19, 15, 11, 2);
    level.buildBlk(2, 1, 20, 5, 14, 2);
    level.buildBlk(2, 1, 20, 7, 14, 2);
    level.buildBlk(2, 1, 20, 9, 20, 2);
    level.buildBlk(2, 1, 20, 11, 20, 2);
    level.buildBlk(2, 1, 20, 13, 14, 2);
    level.buildBlk(2, 1, 20, 15, 14, 2);

    // The slanting timer fences, which pass behind the switches.
    level.buildTimerFence(1, 6, 20, 3, 12);
    // The fences lean outwards from columns 6 and 15 at the top to 3 and 18 at the bottom. In row
    // 4 the left one has moved 3 * 3 / 19, about half a column, and so passes between columns 5
    // and 6, where the switch is.
    level.buildTimerFence(1, 15, 20, 18, 12);

    // The kill lasers, whose switches lie beyond the walls, and their guards.
    level.buildKillFence(1, 1, 2, 3, 19, 3);
    // The switch positions at columns 1 and 19 lie outside the edges 3 and 18, where the ball does
    // not play, so these lasers are meant to burn for the whole level.
    level.buildKillFence(1, 19, 2, 18, 19, 18);
    // The guards stand in columns 4 and 17, one column inside the kill lasers, and reach from row
    // 2 to row 20, a row further down than the lasers do. Hitting a switch removes the guard on
    // its own side and lays the kill laser behind it bare.
    level.buildFence(4, 5, 2, 4, 20, 4);
    level.buildFence(4, 15, 2, 17, 20, 17);
}

}  // namespace tolvaro
