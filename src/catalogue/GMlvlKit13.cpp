// Bonus levels 131 to 139: no exit, one ball, and lives and treasure to be emptied out.
#include "catalogue/levels.h"

namespace tolvaro {

// A birthday cake with the prizes baked in. Eat it from below: the candle flames are kill blocks.
void buildLvl131(LevelBuilder& level) {
    // Level 130 leads here, but nothing in this level calls buildExit, so no next level is named.
    // The eight builders below do the same.
    level.hideExit();
    // The two numbers are the outermost columns in use. Blocks take width and height first, then
    // row and column, so a block two wide at column 16 covers 16 and 17 and just meets the right
    // edge. If the edges move, the layout has to move with them.
    level.setEdges(4, 17);
    level.setArtPanels(1, 2, 8);
    level.paddBallSkin = 7;
    // The three chances are the same in all nine bonus levels, except that level 138 raises
    // toolPillProb to 25.
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    // The pill flags vary by level. Type 2 is on in all nine; 131 to 134 add type 5, while 135 and
    // 136 add type 7 in its place.
    level.pillType2 = true;
    level.pillType5 = true;

    // The candles.
    level.buildKillBlk(1, 6, 2);
    // The cake is symmetrical about the line between columns 10 and 11. A piece two wide at column
    // c has its twin at 20 - c, so 6 pairs with 14 and 10 with itself; a piece one wide pairs with
    // 21 - c. The later levels keep mostly to the same sum, so move pieces in pairs.
    level.buildKillBlk(1, 10, 2);
    level.buildKillBlk(1, 14, 2);
    // Each candle is a column of five dead blocks on rows 3 to 7. Rows 4 and 6 pass an extra 3,
    // which gives the stripes.
    level.buildDeadBlk(2, 1, 3, 6);
    level.buildDeadBlk(2, 1, 3, 10);
    level.buildDeadBlk(2, 1, 3, 14);
    level.buildDeadBlk(2, 1, 5, 6);
    level.buildDeadBlk(2, 1, 5, 10);
    level.buildDeadBlk(2, 1, 5, 14);
    level.buildDeadBlk(2, 1, 7, 6);
    level.buildDeadBlk(2, 1, 7, 10);
    level.buildDeadBlk(2, 1, 7, 14);
    level.buildDeadBlk(2, 1, 4, 6, 3);
    level.buildDeadBlk(2, 1, 4, 10, 3);
    level.buildDeadBlk(2, 1, 4, 14, 3);
    level.buildDeadBlk(2, 1, 6, 6, 3);
    level.buildDeadBlk(2, 1, 6, 10, 3);
    level.buildDeadBlk(2, 1, 6, 14, 3);

    // The top tier, hard enough to keep the ball from the flames for a while.
    level.buildBlk(2, 1, 8, 6, 30, 4);
    // Five blocks fill columns 6 to 15, so all three candles stand on this tier. The closing 4 is
    // the hardness, twice that of the tiers below.
    level.buildBlk(2, 1, 8, 8, 30, 4);
    level.buildBlk(2, 1, 8, 10, 30, 4);
    level.buildBlk(2, 1, 8, 12, 30, 4);
    level.buildBlk(2, 1, 8, 14, 30, 4);
    level.buildBlk(2, 1, 9, 6, 4, 4);
    level.buildBlk(2, 1, 9, 8, 4, 4);
    level.buildBlk(2, 1, 9, 10, 4, 4);
    level.buildBlk(2, 1, 9, 12, 4, 4);
    level.buildBlk(2, 1, 9, 14, 4, 4);

    // The icing on the lower tiers.
    level.buildBlk(2, 1, 10, 5, 30, 2);
    // This tier is one column wider on each side than the one above, from 5 to 16, which leaves
    // columns 4 and 17 open down to row 12.
    level.buildBlk(2, 1, 10, 7, 30, 2);
    level.buildBlk(2, 1, 10, 9, 30, 2);
    level.buildBlk(2, 1, 10, 11, 30, 2);
    level.buildBlk(2, 1, 10, 13, 30, 2);
    level.buildBlk(2, 1, 10, 15, 30, 2);
    // Row 13 runs from 4 to 17, edge to edge, and so do the rows beneath it. A ball from below has
    // to break through here before it can get round the sides of the upper tiers.
    level.buildBlk(2, 1, 13, 4, 30, 2);
    level.buildBlk(2, 1, 13, 6, 30, 2);
    level.buildBlk(2, 1, 13, 8, 30, 2);
    level.buildBlk(2, 1, 13, 10, 30, 2);
    level.buildBlk(2, 1, 13, 12, 30, 2);
    level.buildBlk(2, 1, 13, 14, 30, 2);
    level.buildBlk(2, 1, 13, 16, 30, 2);

    // The strawberry tier.
    level.buildBlk(2, 1, 11, 5, 27, 2);
    // The row skips columns 7 to 8 and 13 to 14, and row 12 skips them too. The gaps are two by
    // two, the room each life below takes up.
    level.buildBlk(2, 1, 11, 9, 27, 2);
    level.buildBlk(2, 1, 11, 11, 27, 2);
    level.buildBlk(2, 1, 11, 15, 27, 2);
    level.buildBlk(2, 1, 12, 5, 27, 2);
    level.buildBlk(2, 1, 12, 9, 27, 2);
    level.buildBlk(2, 1, 12, 11, 27, 2);
    level.buildBlk(2, 1, 12, 15, 27, 2);
    level.bonusXLife(11, 7);
    level.bonusXLife(11, 13);

    // The chocolate tier.
    level.buildBlk(2, 1, 14, 4, 32);
    // Columns 6 to 7 and 14 to 15 stay free on rows 14 and 15 for the two banks, which complete
    // the full-width tier.
    level.buildBlk(2, 1, 14, 8, 32);
    level.buildBlk(2, 1, 14, 10, 32);
    level.buildBlk(2, 1, 14, 12, 32);
    level.buildBlk(2, 1, 14, 16, 32);
    level.buildBlk(2, 1, 15, 4, 32);
    level.buildBlk(2, 1, 15, 8, 32);
    level.buildBlk(2, 1, 15, 10, 32);
    level.buildBlk(2, 1, 15, 12, 32);
    level.buildBlk(2, 1, 15, 16, 32);
    level.buildBankBlk(14, 6);
    level.buildBankBlk(14, 14);

    // The plate.
    level.buildDeadBlk(1, 1, 16, 4);
    // The dead blocks cover the two outer columns on each side, so the ball has to enter through
    // columns 6 to 15. The single blocks next to them are harder than the three wide ones in the
    // middle.
    level.buildDeadBlk(1, 1, 16, 5);
    level.buildDeadBlk(1, 1, 16, 16);
    level.buildDeadBlk(1, 1, 16, 17);
    level.buildBlk(1, 1, 16, 6, 6, 3);
    level.buildBlk(1, 1, 16, 7, 6, 3);
    level.buildBlk(1, 1, 16, 14, 6, 3);
    level.buildBlk(1, 1, 16, 15, 6, 3);
    level.buildBlk(2, 1, 16, 8, 6);
    level.buildBlk(2, 1, 16, 10, 6);
    level.buildBlk(2, 1, 16, 12, 6);
}

// A heart-shaped locket on a rail, with the chest and both lives at its core.
void buildLvl132(LevelBuilder& level) {
    level.hideExit();
    // Columns 2 to 19 are in use, and the nine dead blocks of the rail fill row 1 from end to end.
    level.setEdges(2, 19);
    level.setArtPanels(2, 1, 8);
    level.paddBallSkin = 7;
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;

    // The rail and the hanger.
    level.buildDeadBlk(2, 1, 1, 2, 3);
    level.buildDeadBlk(2, 1, 1, 4, 3);
    level.buildDeadBlk(2, 1, 1, 6, 3);
    level.buildDeadBlk(2, 1, 1, 8, 3);
    level.buildDeadBlk(2, 1, 1, 10, 3);
    level.buildDeadBlk(2, 1, 1, 12, 3);
    level.buildDeadBlk(2, 1, 1, 14, 3);
    level.buildDeadBlk(2, 1, 1, 16, 3);
    level.buildDeadBlk(2, 1, 1, 18, 3);
    // The hanger is two dead blocks deep, on rows 2 to 5 at columns 10 and 11, and comes down into
    // the notch of the heart.
    level.buildDeadBlk(2, 2, 2, 10, 3);
    level.buildDeadBlk(2, 2, 4, 10, 3);

    // The rim.
    level.buildBlk(2, 2, 2, 3, 37, 3);
    level.buildBlk(2, 2, 2, 5, 37, 3);
    level.buildBlk(2, 2, 2, 7, 37, 3);
    level.buildBlk(2, 2, 2, 13, 37, 3);
    level.buildBlk(2, 2, 2, 15, 37, 3);
    level.buildBlk(2, 2, 2, 17, 37, 3);
    // From here down everything stands on a grid of two-by-two cells. Rim, lining and keepsakes
    // together close each row: row 4 spans columns 2 to 19 with the hanger in the middle, and so
    // do rows 6 and 8.
    level.buildBlk(2, 2, 4, 2, 37, 3);
    level.buildBlk(2, 2, 4, 8, 37, 3);
    level.buildBlk(2, 2, 4, 12, 37, 3);
    level.buildBlk(2, 2, 4, 18, 37, 3);
    level.buildBlk(2, 2, 6, 2, 37, 3);
    level.buildBlk(2, 2, 6, 10, 37, 3);
    level.buildBlk(2, 2, 6, 18, 37, 3);
    level.buildBlk(2, 2, 8, 2, 37, 3);
    level.buildBlk(2, 2, 8, 18, 37, 3);
    // From row 10 the heart draws in: columns 3 to 18 here, then 5 to 16, 7 to 14 and 9 to 12.
    // Each pair of rim blocks marks the ends of its row.
    level.buildBlk(2, 2, 10, 3, 37, 3);
    level.buildBlk(2, 2, 10, 17, 37, 3);
    level.buildBlk(2, 2, 12, 5, 37, 3);
    level.buildBlk(2, 2, 12, 15, 37, 3);
    level.buildBlk(2, 2, 14, 7, 37, 3);
    level.buildBlk(2, 2, 14, 13, 37, 3);
    level.buildBlk(2, 2, 16, 9, 37, 3);
    level.buildBlk(2, 2, 16, 11, 37, 3);
    // The tip is a single block at the foot of the heart, a step harder than the rest of the rim.
    level.buildBlk(2, 2, 18, 10, 37, 4);

    // The lining.
    level.buildBlk(2, 2, 4, 4, 24, 2);
    // The lining fills what the rim leaves free, except for five cells: 6, 10 and 14 on row 8, and
    // 7 and 13 on row 12. Those are kept for the keepsakes, so a block added there would overlap
    // one.
    level.buildBlk(2, 2, 4, 6, 24, 2);
    level.buildBlk(2, 2, 4, 14, 24, 2);
    level.buildBlk(2, 2, 4, 16, 24, 2);
    level.buildBlk(2, 2, 6, 4, 24, 2);
    level.buildBlk(2, 2, 6, 8, 24, 2);
    level.buildBlk(2, 2, 6, 12, 24, 2);
    level.buildBlk(2, 2, 6, 16, 24, 2);
    level.buildBlk(2, 2, 8, 4, 24, 2);
    level.buildBlk(2, 2, 8, 16, 24, 2);
    level.buildBlk(2, 2, 10, 5, 24, 2);
    level.buildBlk(2, 2, 10, 15, 24, 2);
    level.buildBlk(2, 2, 12, 9, 24, 2);
    level.buildBlk(2, 2, 12, 11, 24, 2);
    level.buildBlk(2, 2, 14, 9, 24, 2);
    level.buildBlk(2, 2, 14, 11, 24, 2);
    // A second, paler layer lies closer in. The blocks at 8 and 12 on row 8 stand on either side
    // of the chest, and those at 9 and 11 on row 10 cover it from below.
    level.buildBlk(2, 2, 6, 6, 30, 3);
    level.buildBlk(2, 2, 6, 14, 30, 3);
    level.buildBlk(2, 2, 8, 8, 30, 3);
    level.buildBlk(2, 2, 8, 12, 30, 3);
    level.buildBlk(2, 2, 10, 7, 30, 2);
    level.buildBlk(2, 2, 10, 9, 30, 2);
    level.buildBlk(2, 2, 10, 11, 30, 2);
    level.buildBlk(2, 2, 10, 13, 30, 2);

    // The keepsakes.
    level.bonusXLife(8, 6);
    level.bonusXLife(8, 14);
    // The chest has the middle cell of row 8, with a block and then a life on each side of it.
    level.buildChestBlk(8, 10);
    level.buildBankBlk(12, 7);
    level.buildBankBlk(12, 13);
}

// A museum by night. Climb the steps and switch off the alarm beams to rob the two wings.
void buildLvl133(LevelBuilder& level) {
    level.hideExit();
    // Sixteen columns are in use, 3 to 18, and the outer columns of the two wings stand right on
    // the edges.
    level.setEdges(3, 18);
    level.setArtPanels(2, 1, 8);
    level.paddBallSkin = 7;
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;

    // The pediment and its pearl.
    level.buildBlk(2, 1, 1, 8, 37, 2);
    level.buildBlk(2, 1, 1, 10, 37, 2);
    level.buildBlk(2, 1, 1, 12, 37, 2);
    level.buildBlk(2, 1, 2, 8, 37, 2);
    level.buildBlk(2, 1, 2, 10, 37, 2);
    level.buildBlk(2, 1, 2, 12, 37, 2);
    level.buildBlk(2, 1, 3, 6, 37, 2);
    level.buildBlk(2, 1, 3, 8, 37, 2);
    level.buildBlk(2, 1, 3, 12, 37, 2);
    level.buildBlk(2, 1, 3, 14, 37, 2);
    level.buildBlk(2, 1, 4, 4, 37, 2);
    level.buildBlk(2, 1, 4, 6, 37, 2);
    level.buildBlk(2, 1, 4, 8, 37, 2);
    level.buildBlk(2, 1, 4, 12, 37, 2);
    level.buildBlk(2, 1, 4, 14, 37, 2);
    level.buildBlk(2, 1, 4, 16, 37, 2);
    // The single blocks smooth the slope of the pediment. Row 2, for instance, has wide blocks on
    // 8 to 13, and the singles at 7 and 14 bring it to eight columns.
    level.buildBlk(1, 1, 2, 7, 37, 2);
    level.buildBlk(1, 1, 2, 14, 37, 2);
    level.buildBlk(1, 1, 3, 5, 37, 2);
    level.buildBlk(1, 1, 3, 16, 37, 2);
    level.buildBlk(1, 1, 4, 3, 37, 2);
    level.buildBlk(1, 1, 4, 18, 37, 2);
    // These two stand apart on row 3, above the ends of row 4, with an empty column between each
    // of them and the slope.
    level.buildDeadBlk(1, 1, 3, 3, 2);
    level.buildDeadBlk(1, 1, 3, 18, 2);
    // The window takes rows 3 and 4 at columns 10 and 11, which the block rows above leave out.
    level.buildGemWindow(3, 10, 5, 3);
    // The hall's own roof is made of ordinary blocks, unlike the dead roofs of the wings, so it
    // can also be broken from above.
    level.buildBlk(2, 1, 5, 8, 15, 2);
    level.buildBlk(2, 1, 5, 10, 15, 2);
    level.buildBlk(2, 1, 5, 12, 15, 2);

    // The wings' roofs and columns: the beams are the only way in.
    level.buildDeadBlk(2, 1, 5, 4, 2);
    level.buildDeadBlk(2, 1, 5, 6, 2);
    level.buildDeadBlk(2, 1, 5, 14, 2);
    level.buildDeadBlk(2, 1, 5, 16, 2);
    // Dead blocks two high are stacked three deep at columns 3, 8, 13 and 18, so each column runs
    // from row 6 to row 11. That leaves two wings four columns wide, 4 to 7 and 14 to 17, and an
    // open hall on 9 to 12 between them.
    level.buildDeadBlk(1, 2, 6, 3, 2);
    level.buildDeadBlk(1, 2, 6, 8, 2);
    level.buildDeadBlk(1, 2, 6, 13, 2);
    level.buildDeadBlk(1, 2, 6, 18, 2);
    level.buildDeadBlk(1, 2, 8, 3, 2);
    level.buildDeadBlk(1, 2, 8, 8, 2);
    level.buildDeadBlk(1, 2, 8, 13, 2);
    level.buildDeadBlk(1, 2, 8, 18, 2);
    level.buildDeadBlk(1, 2, 10, 3, 2);
    level.buildDeadBlk(1, 2, 10, 8, 2);
    level.buildDeadBlk(1, 2, 10, 13, 2);
    level.buildDeadBlk(1, 2, 10, 18, 2);

    // The wings, each behind a beam with its switch before it.
    level.buildFence(14, 5, 12, 3, 12, 8);
    // The first pair of numbers places the switch, the other two pairs the ends of the beam. This
    // beam runs along row 12 from column 13 to 18, just under the feet of the right wing's
    // columns, with the switch two rows lower. If a column moves, the beam end has to follow or it
    // leaves a gap.
    level.buildFence(14, 15, 12, 13, 12, 18);
    level.buildGemWindow(6, 4, 4);
    level.buildGemWindow(6, 16, 4);
    level.buildGemWindow(8, 4, 2, 3);
    level.buildGemWindow(8, 16, 2, 3);
    // The bank and the life stand on the inner side of each wing and the windows on the outer
    // side. Together they fill rows 6 to 9, and rows 10 and 11 stay empty above the beam.
    level.buildBankBlk(6, 6);
    level.buildBankBlk(6, 14);
    level.bonusXLife(8, 6);
    level.bonusXLife(8, 14);

    // The statue in the hall, and the chest behind it.
    level.buildBlk(2, 2, 8, 10, 16, 3);
    // One block on top of two forms the statue, which fills the hall's four columns on rows 10 and
    // 11 and so bars the chest from below.
    level.buildBlk(2, 2, 10, 9, 16, 3);
    level.buildBlk(2, 2, 10, 11, 16, 3);
    level.buildChestBlk(6, 10);

    // The lamps and the steps.
    level.buildKnob(14, 3, 2);
    // The knobs leave columns 5 to 6 and 15 to 16 clear for the switches on the same row.
    level.buildKnob(14, 9, 2);
    level.buildKnob(14, 12, 2);
    level.buildKnob(14, 18, 2);
    level.buildBlk(2, 1, 15, 8, 30, 2);
    level.buildBlk(2, 1, 15, 10, 30, 2);
    level.buildBlk(2, 1, 15, 12, 30, 2);
    // The stairs widen downwards: 6 columns on row 15, then 12, 14 and 16. Rows 18 and 19 reach
    // both edges, so the first way up has to be broken open.
    level.buildBlk(2, 1, 16, 5, 30);
    level.buildBlk(2, 1, 16, 7, 30);
    level.buildBlk(2, 1, 16, 9, 30);
    level.buildBlk(2, 1, 16, 11, 30);
    level.buildBlk(2, 1, 16, 13, 30);
    level.buildBlk(2, 1, 16, 15, 30);
    level.buildBlk(2, 1, 18, 3, 30);
    level.buildBlk(2, 1, 18, 5, 30);
    level.buildBlk(2, 1, 18, 7, 30);
    level.buildBlk(2, 1, 18, 9, 30);
    level.buildBlk(2, 1, 18, 11, 30);
    level.buildBlk(2, 1, 18, 13, 30);
    level.buildBlk(2, 1, 18, 15, 30);
    level.buildBlk(2, 1, 18, 17, 30);
    // The darker rows start at an even column and the pale ones at an odd column, so the joints
    // are staggered as in brickwork.
    level.buildBlk(2, 1, 17, 4, 8);
    level.buildBlk(2, 1, 17, 6, 8);
    level.buildBlk(2, 1, 17, 8, 8);
    level.buildBlk(2, 1, 17, 10, 8);
    level.buildBlk(2, 1, 17, 12, 8);
    level.buildBlk(2, 1, 17, 14, 8);
    level.buildBlk(2, 1, 17, 16, 8);
    level.buildBlk(2, 1, 19, 4, 8);
    level.buildBlk(2, 1, 19, 6, 8);
    level.buildBlk(2, 1, 19, 8, 8);
    level.buildBlk(2, 1, 19, 10, 8);
    level.buildBlk(2, 1, 19, 12, 8);
    level.buildBlk(2, 1, 19, 14, 8);
    level.buildBlk(2, 1, 19, 16, 8);
    // Row 19 starts its wide blocks at column 4, so one single block at each end is needed to
    // reach the edges at 3 and 18.
    level.buildBlk(1, 1, 19, 3, 8, 2);
    level.buildBlk(1, 1, 19, 18, 8, 2);
}

// A rainbow balloon with four lives aboard and banks for sandbags. The sliding door is its mouth.
void buildLvl134(LevelBuilder& level) {
    level.hideExit();
    level.setEdges(3, 18);
    level.setArtPanels(2, 1, 8);
    level.paddBallSkin = 7;
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;

    // The envelope, from the crown down.
    level.buildBlk(2, 1, 1, 10, 37, 4);
    // The crown block is the hardest of the envelope. The last number falls from 4 to 3 on the top
    // two rows, then to 2 down to row 10, and is left out below that, so the balloon is softest
    // near its mouth.
    level.buildBlk(2, 1, 1, 8, 37, 3);
    level.buildBlk(2, 1, 1, 12, 37, 3);
    level.buildBlk(2, 1, 2, 6, 37, 3);
    level.buildBlk(2, 1, 2, 8, 37, 3);
    level.buildBlk(2, 1, 2, 10, 37, 3);
    level.buildBlk(2, 1, 2, 12, 37, 3);
    level.buildBlk(2, 1, 2, 14, 37, 3);
    // The fifth number gives the colour band, and each band takes two rows, apart from the lowest,
    // which takes rows 11 to 13. The six bands are 37, 2, 5, 3, 1 and 4 from the top.
    level.buildBlk(2, 1, 3, 5, 2, 2);
    level.buildBlk(2, 1, 3, 7, 2, 2);
    level.buildBlk(2, 1, 3, 9, 2, 2);
    level.buildBlk(2, 1, 3, 11, 2, 2);
    level.buildBlk(2, 1, 3, 13, 2, 2);
    level.buildBlk(2, 1, 3, 15, 2, 2);
    level.buildBlk(2, 1, 4, 4, 2, 2);
    level.buildBlk(2, 1, 4, 6, 2, 2);
    level.buildBlk(2, 1, 4, 8, 2, 2);
    level.buildBlk(2, 1, 4, 10, 2, 2);
    level.buildBlk(2, 1, 4, 12, 2, 2);
    level.buildBlk(2, 1, 4, 14, 2, 2);
    level.buildBlk(2, 1, 4, 16, 2, 2);
    level.buildBlk(2, 1, 5, 3, 5, 2);
    level.buildBlk(2, 1, 5, 5, 5, 2);
    level.buildBlk(2, 1, 5, 7, 5, 2);
    level.buildBlk(2, 1, 5, 9, 5, 2);
    level.buildBlk(2, 1, 5, 11, 5, 2);
    level.buildBlk(2, 1, 5, 13, 5, 2);
    level.buildBlk(2, 1, 5, 15, 5, 2);
    level.buildBlk(2, 1, 5, 17, 5, 2);
    level.buildBlk(2, 1, 6, 3, 5, 2);
    // Rows 6 and 7 leave out columns 7 to 8 and 13 to 14, where two of the lives go.
    level.buildBlk(2, 1, 6, 5, 5, 2);
    level.buildBlk(2, 1, 6, 9, 5, 2);
    level.buildBlk(2, 1, 6, 11, 5, 2);
    level.buildBlk(2, 1, 6, 15, 5, 2);
    level.buildBlk(2, 1, 6, 17, 5, 2);
    level.buildBlk(2, 1, 7, 3, 3, 2);
    level.buildBlk(2, 1, 7, 5, 3, 2);
    level.buildBlk(2, 1, 7, 9, 3, 2);
    level.buildBlk(2, 1, 7, 11, 3, 2);
    level.buildBlk(2, 1, 7, 15, 3, 2);
    level.buildBlk(2, 1, 7, 17, 3, 2);
    level.buildBlk(2, 1, 8, 4, 3, 2);
    level.buildBlk(2, 1, 8, 6, 3, 2);
    level.buildBlk(2, 1, 8, 8, 3, 2);
    level.buildBlk(2, 1, 8, 10, 3, 2);
    level.buildBlk(2, 1, 8, 12, 3, 2);
    level.buildBlk(2, 1, 8, 14, 3, 2);
    level.buildBlk(2, 1, 8, 16, 3, 2);
    level.buildBlk(1, 1, 8, 3, 3, 2);
    level.buildBlk(1, 1, 8, 18, 3, 2);
    // Rows 9 and 10 have three gaps two columns wide, at 6, 10 and 14: a life, the chest and
    // another life.
    level.buildBlk(2, 1, 9, 4, 1, 2);
    level.buildBlk(2, 1, 9, 8, 1, 2);
    level.buildBlk(2, 1, 9, 12, 1, 2);
    level.buildBlk(2, 1, 9, 16, 1, 2);
    level.buildBlk(2, 1, 10, 4, 1, 2);
    level.buildBlk(2, 1, 10, 8, 1, 2);
    level.buildBlk(2, 1, 10, 12, 1, 2);
    level.buildBlk(2, 1, 10, 16, 1, 2);
    level.buildBlk(1, 1, 9, 3, 1, 2);
    level.buildBlk(1, 1, 9, 18, 1, 2);
    // Below this point the envelope closes in towards the mouth, with single blocks at both ends
    // of each row to round it off: 4 to 17 here, 5 to 16 on row 12 and 6 to 15 on row 13.
    level.buildBlk(2, 1, 11, 5, 4);
    level.buildBlk(2, 1, 11, 7, 4);
    level.buildBlk(2, 1, 11, 9, 4);
    level.buildBlk(2, 1, 11, 11, 4);
    level.buildBlk(2, 1, 11, 13, 4);
    level.buildBlk(2, 1, 11, 15, 4);
    level.buildBlk(2, 1, 12, 6, 4);
    level.buildBlk(2, 1, 12, 8, 4);
    level.buildBlk(2, 1, 12, 10, 4);
    level.buildBlk(2, 1, 12, 12, 4);
    level.buildBlk(2, 1, 12, 14, 4);
    level.buildBlk(1, 1, 11, 4, 4);
    level.buildBlk(1, 1, 11, 17, 4);
    level.buildBlk(1, 1, 12, 5, 4);
    level.buildBlk(1, 1, 12, 16, 4);
    level.buildBlk(1, 1, 13, 6, 4);
    level.buildBlk(1, 1, 13, 15, 4);

    // What it carries.
    level.bonusXLife(6, 7);
    level.bonusXLife(6, 13);
    level.bonusXLife(9, 6);
    level.bonusXLife(9, 14);
    level.buildChestBlk(9, 10);

    // The mouth, the burner and the ropes.
    level.buildSlidingDoor(13, 7, 6);
    // The door fills columns 7 to 14 of row 13, between the last two single blocks of the
    // envelope. The space beneath it is shut in by the ropes on both sides and by the basket
    // below, so a ball from the foot of the level has to break the basket before it can reach the
    // door.
    level.buildDeadBlk(2, 1, 15, 10, 3);
    level.buildDeadBlk(1, 1, 14, 7, 7);
    level.buildDeadBlk(1, 1, 14, 14, 7);
    level.buildDeadBlk(1, 1, 15, 7, 7);
    level.buildDeadBlk(1, 1, 15, 14, 7);
    // The ropes turn outwards here. Two dead blocks on each side of row 16 cover the tops of the
    // sandbags, so those can be hit from the side or below but not from above.
    level.buildDeadBlk(1, 1, 16, 6, 7);
    level.buildDeadBlk(1, 1, 16, 7, 7);
    level.buildDeadBlk(1, 1, 16, 14, 7);
    level.buildDeadBlk(1, 1, 16, 15, 7);

    // The basket and the sandbags.
    level.buildBlk(2, 2, 16, 8, 32, 2);
    // Six blocks, three across and two down, make the basket, on columns 8 to 13 and rows 16 to
    // 19. Its top row closes the gap between the ropes.
    level.buildBlk(2, 2, 16, 10, 32, 2);
    level.buildBlk(2, 2, 16, 12, 32, 2);
    level.buildBlk(2, 2, 18, 8, 32, 2);
    level.buildBlk(2, 2, 18, 10, 32, 2);
    level.buildBlk(2, 2, 18, 12, 32, 2);
    level.buildBankBlk(17, 6);
    level.buildBankBlk(17, 14);
}

// A flying saucer. The portal at the foot of its beam takes the ball straight up into the cockpit.
void buildLvl135(LevelBuilder& level) {
    level.hideExit();
    // The saucer uses the full width, columns 1 to 20.
    level.setEdges(1, 20);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType7 = true;

    // The dome and the cockpit.
    level.buildDeadBlk(2, 1, 1, 7);
    // The dead blocks form an arch that meets at its corners: 7 to 14 on row 1, 5 to 6 and 15 to
    // 16 on row 2, then columns 4 and 17 down to row 6. The cockpit can therefore be broken into
    // only through its floor.
    level.buildDeadBlk(2, 1, 1, 9);
    level.buildDeadBlk(2, 1, 1, 11);
    level.buildDeadBlk(2, 1, 1, 13);
    level.buildDeadBlk(2, 1, 2, 5);
    level.buildDeadBlk(2, 1, 2, 15);
    level.buildDeadBlk(1, 2, 3, 4);
    level.buildDeadBlk(1, 2, 3, 17);
    level.buildDeadBlk(1, 2, 5, 4);
    level.buildDeadBlk(1, 2, 5, 17);
    level.buildBlk(2, 2, 3, 5, 6, 2);
    level.buildBlk(2, 2, 3, 15, 6, 2);
    // The floor of the cockpit is rows 5 and 6. Four wide blocks fill columns 7 to 14, and two
    // single ones on each side carry it to the dead walls.
    level.buildBlk(2, 2, 5, 7, 6, 2);
    level.buildBlk(2, 2, 5, 9, 6, 2);
    level.buildBlk(2, 2, 5, 11, 6, 2);
    level.buildBlk(2, 2, 5, 13, 6, 2);
    level.buildBlk(1, 2, 5, 5, 6, 2);
    level.buildBlk(1, 2, 5, 6, 6, 2);
    level.buildBlk(1, 2, 5, 15, 6, 2);
    level.buildBlk(1, 2, 5, 16, 6, 2);
    // The chest shares the cockpit with the upper portal at row 3, column 8, so a ball that comes
    // through arrives beside it.
    level.buildChestBlk(2, 10);
    level.buildKnob(3, 13, 2);

    // The hull and its crew.
    level.buildBlk(2, 2, 7, 3, 40, 2);
    level.buildBlk(2, 2, 7, 7, 40, 2);
    level.buildBlk(2, 2, 7, 9, 40, 2);
    level.buildBlk(2, 2, 7, 11, 40, 2);
    level.buildBlk(2, 2, 7, 13, 40, 2);
    level.buildBlk(2, 2, 7, 17, 40, 2);
    level.buildBlk(2, 2, 11, 2, 40, 2);
    level.buildBlk(2, 2, 11, 4, 40, 2);
    level.buildBlk(2, 2, 11, 6, 40, 2);
    level.buildBlk(2, 2, 11, 8, 40, 2);
    level.buildBlk(2, 2, 11, 12, 40, 2);
    level.buildBlk(2, 2, 11, 14, 40, 2);
    level.buildBlk(2, 2, 11, 16, 40, 2);
    level.buildBlk(2, 2, 11, 18, 40, 2);
    // Single blocks at the ends make up the odd column on each side: rows 7 and 8 run from 2 to
    // 19, rows 11 and 12 from 1 to 20.
    level.buildBlk(1, 2, 7, 2, 40, 3);
    level.buildBlk(1, 2, 7, 19, 40, 3);
    level.buildBlk(1, 2, 11, 1, 40, 3);
    level.buildBlk(1, 2, 11, 20, 40, 3);
    // The lives sit in gaps left in the hull, two above the rim and one in the middle below it,
    // over the beam.
    level.bonusXLife(7, 5);
    level.bonusXLife(7, 15);
    level.bonusXLife(11, 10);

    // The rim and its portholes.
    level.buildBlk(2, 2, 9, 1, 37, 3);
    // The rim is full from wall to wall on rows 9 and 10, with four windows set between its six
    // blocks. Rows 11 to 14 are full as well, so the portal spares the ball a climb through ten
    // rows, from 14 up to 5.
    level.buildBlk(2, 2, 9, 5, 37, 3);
    level.buildBlk(2, 2, 9, 9, 37, 3);
    level.buildBlk(2, 2, 9, 11, 37, 3);
    level.buildBlk(2, 2, 9, 15, 37, 3);
    level.buildBlk(2, 2, 9, 19, 37, 3);
    level.buildGemWindow(9, 3);
    level.buildGemWindow(9, 17);
    level.buildGemWindow(9, 7, 2);
    level.buildGemWindow(9, 13, 5);

    // The belly and the landing legs.
    level.buildBlk(2, 2, 13, 4, 4, 3);
    level.buildBlk(2, 2, 13, 6, 4, 3);
    level.buildBlk(2, 2, 13, 8, 4, 3);
    level.buildBlk(2, 2, 13, 10, 4, 3);
    level.buildBlk(2, 2, 13, 12, 4, 3);
    level.buildBlk(2, 2, 13, 14, 4, 3);
    level.buildBlk(2, 2, 13, 16, 4, 3);
    level.buildBlk(1, 2, 13, 3, 4, 2);
    level.buildBlk(1, 2, 13, 18, 4, 2);
    // The banks close the last two columns at each end of the belly. Without them a ball could
    // pass up the sides to the hull.
    level.buildBankBlk(13, 1);
    level.buildBankBlk(13, 19);
    // Each leg is three dead blocks on a diagonal, one column further out on each row: 4, 3, 2 on
    // the left and 17, 18, 19 on the right. The feet on row 18 are ordinary blocks.
    level.buildDeadBlk(1, 1, 15, 4);
    level.buildDeadBlk(1, 1, 15, 17);
    level.buildDeadBlk(1, 1, 16, 3);
    level.buildDeadBlk(1, 1, 16, 18);
    level.buildDeadBlk(1, 1, 17, 2);
    level.buildDeadBlk(1, 1, 17, 19);
    level.buildBlk(2, 1, 18, 1, 37, 2);
    level.buildBlk(2, 1, 18, 19, 37, 2);

    // The beam.
    level.buildBlk(2, 2, 15, 8, 5);
    // The beam spreads as it falls: 8 columns wide on rows 15 to 18, then from 6 to 15 on row 19
    // and from 5 to 16 on row 20. Its wide blocks leave out the last number, so it is softer than
    // the ship above.
    level.buildBlk(2, 2, 15, 10, 5);
    level.buildBlk(2, 2, 15, 12, 5);
    level.buildBlk(2, 2, 17, 7, 5);
    level.buildBlk(2, 2, 17, 9, 5);
    level.buildBlk(2, 2, 17, 11, 5);
    level.buildBlk(2, 2, 17, 13, 5);
    level.buildBlk(1, 2, 15, 7, 5, 2);
    level.buildBlk(1, 2, 15, 14, 5, 2);
    level.buildBlk(2, 1, 19, 6, 5);
    level.buildBlk(2, 1, 19, 8, 5);
    // Columns 10 and 11 are skipped here, and 9 to 12 on the row below, to make room for the
    // portal.
    level.buildBlk(2, 1, 19, 12, 5);
    level.buildBlk(2, 1, 19, 14, 5);
    level.buildBlk(2, 1, 20, 5, 5);
    level.buildBlk(2, 1, 20, 7, 5);
    level.buildBlk(2, 1, 20, 13, 5);
    level.buildBlk(2, 1, 20, 15, 5);
    // The first two numbers place the portal in the gap at the foot of the beam, the last two
    // place its partner in the cockpit. Both spots have to be kept free of blocks.
    level.buildPortalBlks(19, 10, 3, 8);

    // The stars.
    level.buildKnob(2, 2);
    level.buildKnob(2, 19);
    level.buildKnob(15, 1);
    level.buildKnob(15, 20);
    // These two stand beside the beam and pass a 0 that the four outer stars leave out.
    level.buildKnob(17, 5, 0);
    level.buildKnob(17, 16, 0);
}

// The big top. The ticket waits in the ring, past the bollards of the queue; two lives fly above
// the canvas.
void buildLvl136(LevelBuilder& level) {
    level.hideExit();
    // The ticket is placed by row and column and carries the number of its own level, as in 137
    // and 138. It rests on the counter at row 13, so the two have to be moved together.
    level.buildTicket(12, 10, 136, 1);
    level.setEdges(3, 18);
    level.setArtPanels(1, 2, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType7 = true;

    // The canvas: dark stripes, pale stripes and the valance.
    level.buildBlk(1, 1, 2, 10, 37, 2);
    // The canvas is laid in single cells because its slope gains one column on each side per row
    // while the stripes are two wide. On row 4, for example, the dark stripe at column 7 is cut to
    // one cell, and row 5 completes it with column 6.
    level.buildBlk(1, 1, 2, 11, 37, 2);
    level.buildBlk(1, 1, 3, 10, 37, 2);
    level.buildBlk(1, 1, 3, 11, 37, 2);
    level.buildBlk(1, 1, 4, 7, 37, 2);
    level.buildBlk(1, 1, 4, 10, 37, 2);
    level.buildBlk(1, 1, 4, 11, 37, 2);
    level.buildBlk(1, 1, 4, 14, 37, 2);
    level.buildBlk(1, 1, 5, 6, 37, 2);
    level.buildBlk(1, 1, 5, 7, 37, 2);
    level.buildBlk(1, 1, 5, 10, 37, 2);
    level.buildBlk(1, 1, 5, 11, 37, 2);
    level.buildBlk(1, 1, 5, 14, 37, 2);
    level.buildBlk(1, 1, 5, 15, 37, 2);
    level.buildBlk(1, 1, 6, 6, 37, 2);
    level.buildBlk(1, 1, 6, 7, 37, 2);
    level.buildBlk(1, 1, 6, 10, 37, 2);
    level.buildBlk(1, 1, 6, 11, 37, 2);
    level.buildBlk(1, 1, 6, 14, 37, 2);
    level.buildBlk(1, 1, 6, 15, 37, 2);
    level.buildBlk(1, 1, 7, 6, 37, 2);
    level.buildBlk(1, 1, 7, 7, 37, 2);
    level.buildBlk(1, 1, 7, 10, 37, 2);
    level.buildBlk(1, 1, 7, 11, 37, 2);
    level.buildBlk(1, 1, 7, 14, 37, 2);
    level.buildBlk(1, 1, 7, 15, 37, 2);
    // The pale stripes take columns 4 to 5, 8 to 9, 12 to 13 and 16 to 17, the dark ones the pairs
    // between. A cell keeps its stripe by its column, whatever the row.
    level.buildBlk(1, 1, 2, 9, 30);
    level.buildBlk(1, 1, 2, 12, 30);
    level.buildBlk(1, 1, 3, 8, 30);
    level.buildBlk(1, 1, 3, 9, 30);
    level.buildBlk(1, 1, 3, 12, 30);
    level.buildBlk(1, 1, 3, 13, 30);
    level.buildBlk(1, 1, 4, 8, 30);
    level.buildBlk(1, 1, 4, 9, 30);
    level.buildBlk(1, 1, 4, 12, 30);
    level.buildBlk(1, 1, 4, 13, 30);
    level.buildBlk(1, 1, 5, 8, 30);
    level.buildBlk(1, 1, 5, 9, 30);
    level.buildBlk(1, 1, 5, 12, 30);
    level.buildBlk(1, 1, 5, 13, 30);
    level.buildBlk(1, 1, 6, 5, 30);
    level.buildBlk(1, 1, 6, 8, 30);
    level.buildBlk(1, 1, 6, 9, 30);
    level.buildBlk(1, 1, 6, 12, 30);
    level.buildBlk(1, 1, 6, 13, 30);
    level.buildBlk(1, 1, 6, 16, 30);
    level.buildBlk(1, 1, 7, 4, 30);
    level.buildBlk(1, 1, 7, 5, 30);
    level.buildBlk(1, 1, 7, 8, 30);
    level.buildBlk(1, 1, 7, 9, 30);
    level.buildBlk(1, 1, 7, 12, 30);
    level.buildBlk(1, 1, 7, 13, 30);
    level.buildBlk(1, 1, 7, 16, 30);
    level.buildBlk(1, 1, 7, 17, 30);
    // The valance fills row 8 from edge to edge. With row 7 and the tops of the poles above it, it
    // bars the way to the two lives at row 2 until some of the canvas is gone.
    level.buildBlk(2, 1, 8, 3, 1, 2);
    level.buildBlk(2, 1, 8, 5, 1, 2);
    level.buildBlk(2, 1, 8, 7, 1, 2);
    level.buildBlk(2, 1, 8, 9, 1, 2);
    level.buildBlk(2, 1, 8, 11, 1, 2);
    level.buildBlk(2, 1, 8, 13, 1, 2);
    level.buildBlk(2, 1, 8, 15, 1, 2);
    level.buildBlk(2, 1, 8, 17, 1, 2);

    // The poles and the pegs.
    level.buildDeadBlk(1, 2, 6, 3, 3);
    level.buildDeadBlk(1, 2, 6, 18, 3);
    // From here the poles run down the edges without a break, rows 9 to 17.
    level.buildDeadBlk(1, 2, 9, 3, 3);
    level.buildDeadBlk(1, 2, 9, 18, 3);
    level.buildDeadBlk(1, 2, 11, 3, 3);
    level.buildDeadBlk(1, 2, 11, 18, 3);
    level.buildDeadBlk(1, 2, 13, 3, 3);
    level.buildDeadBlk(1, 2, 13, 18, 3);
    level.buildDeadBlk(1, 2, 15, 3, 3);
    level.buildDeadBlk(1, 2, 15, 18, 3);
    level.buildDeadBlk(1, 1, 1, 10, 3);
    level.buildDeadBlk(1, 1, 1, 11, 3);
    level.buildDeadBlk(1, 1, 17, 3, 3);
    // The pegs at 6 and 15 stand right under the curtains and close the foot of each. The two
    // columns between the pegs on either side are left open, so the stalls can be attacked from
    // below.
    level.buildDeadBlk(1, 1, 17, 6, 3);
    level.buildDeadBlk(1, 1, 17, 15, 3);
    level.buildDeadBlk(1, 1, 17, 18, 3);

    // The curtains before the side stalls.
    level.buildSlidingDoor(9, 6, 6, 1);
    // The closing 1 stands the door upright. It fills rows 9 to 16 of column 15, whereas the door
    // in level 134, without that number, lies along its row.
    level.buildSlidingDoor(9, 15, 6, 1);
    // This block and its twin are the floors of the stalls. Behind them are a life and a window
    // each, which can be reached through here or past the curtain.
    level.buildBlk(2, 2, 15, 4, 4, 2);
    level.buildBlk(2, 2, 15, 16, 4, 2);

    // The prizes.
    level.bonusXLife(2, 4);
    level.bonusXLife(2, 16);
    level.bonusXLife(12, 4);
    level.bonusXLife(12, 16);
    // The four windows and two banks hang in a row directly under the valance, on rows 9 and 10.
    // The curtains take columns 6 and 15 between them.
    level.buildGemWindow(9, 4);
    level.buildGemWindow(9, 7);
    level.buildGemWindow(9, 13);
    level.buildGemWindow(9, 16);
    level.buildBankBlk(9, 9);
    level.buildBankBlk(9, 11);
    level.buildKnob(12, 8);
    level.buildKnob(12, 13);

    // The ticket's counter, the ring and the queue.
    level.buildBlk(1, 1, 13, 10, 15, 2, 2);
    // Two single cells make the counter. Their seventh number, a plain 2, stands in the place
    // where levels 137 and 138 pass TIX for the blocks around their tickets.
    level.buildBlk(1, 1, 13, 11, 15, 2, 2);
    // The ring is closed from below by this double row and the harder row 17, both on columns 7 to
    // 14. The ball has to break through them or slip in past a curtain to get at the ticket.
    level.buildBlk(2, 2, 15, 7, 5);
    level.buildBlk(2, 2, 15, 9, 5);
    level.buildBlk(2, 2, 15, 11, 5);
    level.buildBlk(2, 2, 15, 13, 5);
    level.buildBlk(2, 1, 17, 7, 37, 2);
    level.buildBlk(2, 1, 17, 9, 37, 2);
    level.buildBlk(2, 1, 17, 11, 37, 2);
    level.buildBlk(2, 1, 17, 13, 37, 2);
    level.buildBallard(19, 6);
    // The bollards stand three columns apart, at 6, 9, 12 and 15, so the gaps between them are two
    // columns wide.
    level.buildBallard(19, 9);
    level.buildBallard(19, 12);
    level.buildBallard(19, 15);
}

// A fir tree trimmed with lasers that blink left and right in turn. The ticket hangs on its trunk.
void buildLvl137(LevelBuilder& level) {
    level.hideExit();
    // The ticket takes columns 10 and 11 of row 18, where the snow leaves a gap for it. The trunk
    // block just below is tagged TIX, so ticket, gap and trunk belong together.
    level.buildTicket(18, 10, 137, 1);
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 7);
    level.paddBallSkin = 5;
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;

    // The star, and the night sky.
    level.buildDeadBlk(2, 2, 1, 10, 3);
    level.buildGemWindow(1, 1, 6);
    level.buildGemWindow(1, 19, 6);

    // The boughs.
    level.buildBlk(2, 1, 3, 9, 3, 2);
    // The tree has four tiers of four rows, each ending in a row of snow: 3 to 6, 7 to 10, 11 to
    // 14 and 15 to 18. After each snow row the boughs draw in and spread again. Gaps in a row are
    // filled further down by lights, baubles, knobs and lives.
    level.buildBlk(2, 1, 3, 11, 3, 2);
    level.buildBlk(2, 1, 4, 8, 3, 2);
    level.buildBlk(2, 1, 4, 10, 3, 2);
    level.buildBlk(2, 1, 4, 12, 3, 2);
    level.buildBlk(2, 1, 5, 7, 3, 2);
    level.buildBlk(2, 1, 5, 10, 3, 2);
    level.buildBlk(2, 1, 5, 13, 3, 2);
    level.buildBlk(2, 1, 7, 7, 3, 2);
    // On this row the gaps at 9 and 12 are for knobs, while on row 5 the same two columns hold
    // lights.
    level.buildBlk(2, 1, 7, 10, 3, 2);
    level.buildBlk(2, 1, 7, 13, 3, 2);
    level.buildBlk(2, 1, 8, 7, 3, 2);
    level.buildBlk(2, 1, 8, 9, 3, 2);
    level.buildBlk(2, 1, 8, 11, 3, 2);
    level.buildBlk(2, 1, 8, 13, 3, 2);
    level.buildBlk(2, 1, 9, 5, 3, 2);
    level.buildBlk(2, 1, 9, 8, 3, 2);
    level.buildBlk(2, 1, 9, 10, 3, 2);
    level.buildBlk(2, 1, 9, 12, 3, 2);
    level.buildBlk(2, 1, 9, 15, 3, 2);
    level.buildBlk(2, 1, 11, 5, 3, 2);
    level.buildBlk(2, 1, 11, 9, 3, 2);
    level.buildBlk(2, 1, 11, 11, 3, 2);
    level.buildBlk(2, 1, 11, 15, 3, 2);
    level.buildBlk(2, 1, 12, 5, 3, 2);
    level.buildBlk(2, 1, 12, 9, 3, 2);
    level.buildBlk(2, 1, 12, 11, 3, 2);
    level.buildBlk(2, 1, 12, 15, 3, 2);
    level.buildBlk(2, 1, 13, 3, 3, 2);
    level.buildBlk(2, 1, 13, 6, 3, 2);
    level.buildBlk(2, 1, 13, 9, 3, 2);
    level.buildBlk(2, 1, 13, 11, 3, 2);
    level.buildBlk(2, 1, 13, 14, 3, 2);
    level.buildBlk(2, 1, 13, 17, 3, 2);
    // The lowest tier leaves out the last number, as does its snow, so it is softer than the three
    // above it.
    level.buildBlk(2, 1, 15, 4, 3);
    level.buildBlk(2, 1, 15, 7, 3);
    level.buildBlk(2, 1, 15, 9, 3);
    level.buildBlk(2, 1, 15, 11, 3);
    level.buildBlk(2, 1, 15, 13, 3);
    level.buildBlk(2, 1, 15, 16, 3);
    level.buildBlk(2, 1, 16, 4, 3);
    level.buildBlk(2, 1, 16, 6, 3);
    level.buildBlk(2, 1, 16, 9, 3);
    level.buildBlk(2, 1, 16, 11, 3);
    level.buildBlk(2, 1, 16, 14, 3);
    level.buildBlk(2, 1, 16, 16, 3);
    level.buildBlk(2, 1, 17, 2, 3);
    level.buildBlk(2, 1, 17, 4, 3);
    level.buildBlk(2, 1, 17, 6, 3);
    level.buildBlk(2, 1, 17, 8, 3);
    level.buildBlk(2, 1, 17, 10, 3);
    level.buildBlk(2, 1, 17, 12, 3);
    level.buildBlk(2, 1, 17, 14, 3);
    level.buildBlk(2, 1, 17, 16, 3);
    level.buildBlk(2, 1, 17, 18, 3);

    // The snow on them.
    level.buildBlk(2, 1, 6, 6, 30, 2);
    // Each snow row is wider than the one before: 6 to 15 here, 4 to 17 on row 10, 2 to 19 on row
    // 14 and all twenty columns on row 18.
    level.buildBlk(2, 1, 6, 8, 30, 2);
    level.buildBlk(2, 1, 6, 10, 30, 2);
    level.buildBlk(2, 1, 6, 12, 30, 2);
    level.buildBlk(2, 1, 6, 14, 30, 2);
    level.buildBlk(2, 1, 10, 4, 30, 2);
    level.buildBlk(2, 1, 10, 6, 30, 2);
    level.buildBlk(2, 1, 10, 8, 30, 2);
    level.buildBlk(2, 1, 10, 10, 30, 2);
    level.buildBlk(2, 1, 10, 12, 30, 2);
    level.buildBlk(2, 1, 10, 14, 30, 2);
    level.buildBlk(2, 1, 10, 16, 30, 2);
    level.buildBlk(2, 1, 14, 2, 30, 2);
    level.buildBlk(2, 1, 14, 4, 30, 2);
    level.buildBlk(2, 1, 14, 6, 30, 2);
    level.buildBlk(2, 1, 14, 8, 30, 2);
    level.buildBlk(2, 1, 14, 10, 30, 2);
    level.buildBlk(2, 1, 14, 12, 30, 2);
    level.buildBlk(2, 1, 14, 14, 30, 2);
    level.buildBlk(2, 1, 14, 16, 30, 2);
    level.buildBlk(2, 1, 14, 18, 30, 2);
    level.buildBlk(2, 1, 18, 1, 30);
    level.buildBlk(2, 1, 18, 3, 30);
    level.buildBlk(2, 1, 18, 5, 30);
    level.buildBlk(2, 1, 18, 7, 30);
    level.buildBlk(2, 1, 18, 13, 30);
    level.buildBlk(2, 1, 18, 15, 30);
    level.buildBlk(2, 1, 18, 17, 30);
    level.buildBlk(2, 1, 18, 19, 30);
    // The single blocks at 9 and 12 frame the ticket and complete the row. Row 18 then runs from
    // wall to wall, and the tree above it is closed to a ball from below until the row is
    // breached.
    level.buildBlk(1, 1, 18, 9, 30);
    level.buildBlk(1, 1, 18, 12, 30);

    // The lights, the baubles and the lives.
    level.buildBlk(1, 1, 5, 9, 37, 2);
    // Lights and baubles are single cells that finish the rows of boughs. Row 8, for instance, has
    // wide blocks on 7 to 14 and gets its ends at 6 and 15 from two baubles.
    level.buildBlk(1, 1, 5, 12, 37, 2);
    level.buildBlk(1, 1, 9, 7, 37, 2);
    level.buildBlk(1, 1, 9, 14, 37, 2);
    level.buildBlk(1, 1, 12, 4, 37, 2);
    level.buildBlk(1, 1, 12, 17, 37, 2);
    level.buildBlk(1, 1, 16, 3, 37, 2);
    level.buildBlk(1, 1, 16, 18, 37, 2);
    level.buildBlk(1, 1, 8, 6, 5);
    level.buildBlk(1, 1, 8, 15, 5);
    level.buildBlk(1, 1, 13, 8, 5);
    level.buildBlk(1, 1, 13, 13, 5);
    level.buildBlk(1, 1, 15, 6, 5);
    level.buildBlk(1, 1, 15, 15, 5);
    level.buildKnob(7, 9, 2);
    level.buildKnob(7, 12, 2);
    level.buildKnob(13, 5, 2);
    level.buildKnob(13, 16, 2);
    level.buildKnob(16, 8, 2);
    level.buildKnob(16, 13, 2);
    // Two of the six lives hang in the sky at the walls, two are set in the third tier and two lie
    // among the presents on the floor.
    level.bonusXLife(6, 1);
    level.bonusXLife(6, 19);
    level.bonusXLife(11, 7);
    level.bonusXLife(11, 13);
    level.bonusXLife(19, 4);
    level.bonusXLife(19, 16);

    // The tinsel on the left starts four seconds after the tinsel on the right.
    level.buildTimerFence(2, 9, 6, 5, 8, 1, 4);
    // Each fence follows the slope of its tier one column outside it. Here row 7 begins at column
    // 7 and the snow of row 10 at column 4, so the fence goes from column 6 to column 3. If a tier
    // is widened, its fence has to move out too.
    level.buildTimerFence(7, 6, 10, 3, 8, 1, 4);
    level.buildTimerFence(11, 4, 14, 1, 8, 1, 4);
    level.buildTimerFence(15, 3, 17, 1, 8, 1, 4);
    // The right side mirrors the left, with column c becoming 21 - c, and leaves out the last two
    // numbers. The closing 4 on the left is the delay, and all four fences on that side need the
    // same one to blink together.
    level.buildTimerFence(2, 12, 6, 16, 8);
    level.buildTimerFence(7, 15, 10, 18, 8);
    level.buildTimerFence(11, 17, 14, 20, 8);
    level.buildTimerFence(15, 18, 17, 20, 8);

    // The trunk and the presents.
    level.buildBlk(2, 2, 19, 10, 32, 2, TIX);
    // The presents stand on rows 19 and 20 beside the trunk, with the two lower lives between the
    // windows on each side. Columns 8 to 9 and 12 to 13 stay open next to the trunk.
    level.buildGemWindow(19, 2, 3);
    level.buildGemWindow(19, 18, 3);
    level.buildGemWindow(19, 6, 2);
    level.buildGemWindow(19, 14, 5);
    level.buildBankBlk(2, 4);
    level.buildBankBlk(2, 16);
}

// A walled garden on two terraces, with emerald lawns, turntables for sprinklers and flaps for
// gates.
void buildLvl138(LevelBuilder& level) {
    level.hideExit();
    // The ticket is off centre, at columns 7 and 8 of row 19. It lies across the joint of the two
    // beds there, 6 to 7 and 8 to 9, so both of them are tagged TIX.
    level.buildTicket(19, 7, 138, 1);
    level.setEdges(1, 20);
    level.setArtPanels(8, 10, 7);
    level.paddBallSkin = 5;
    level.toolPillProb = 25;
    level.xLifeProb = 5;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;

    // The wall and its roses.
    level.buildDeadBlk(1, 1, 1, 1, 2);
    level.buildDeadBlk(1, 1, 1, 2, 2);
    level.buildDeadBlk(1, 1, 1, 19, 2);
    level.buildDeadBlk(1, 1, 1, 20, 2);
    level.buildDeadBlk(1, 1, 7, 1, 2);
    level.buildDeadBlk(1, 1, 7, 2, 2);
    level.buildDeadBlk(1, 1, 7, 19, 2);
    level.buildDeadBlk(1, 1, 7, 20, 2);
    // The side walls are dead blocks two high on rows 2 to 5 and again on 11 to 14. Between the
    // terraces, at rows 8 to 10, the hedge itself reaches the walls.
    level.buildDeadBlk(1, 2, 2, 1, 2);
    level.buildDeadBlk(1, 2, 2, 20, 2);
    level.buildDeadBlk(1, 2, 4, 1, 2);
    level.buildDeadBlk(1, 2, 4, 20, 2);
    level.buildDeadBlk(1, 2, 11, 1, 2);
    level.buildDeadBlk(1, 2, 11, 20, 2);
    level.buildDeadBlk(1, 2, 13, 1, 2);
    level.buildDeadBlk(1, 2, 13, 20, 2);
    // The roses fill columns 3 to 18 and join the dead corners, so row 1 is closed all the way
    // across.
    level.buildBlk(2, 1, 1, 3, 37, 3);
    level.buildBlk(2, 1, 1, 5, 37, 3);
    level.buildBlk(2, 1, 1, 7, 37, 3);
    level.buildBlk(2, 1, 1, 9, 37, 3);
    level.buildBlk(2, 1, 1, 11, 37, 3);
    level.buildBlk(2, 1, 1, 13, 37, 3);
    level.buildBlk(2, 1, 1, 15, 37, 3);
    level.buildBlk(2, 1, 1, 17, 37, 3);

    // The four lawns and their sprinklers.
    level.placeGem(3, 6, 2);
    // Each lawn is a square of three by three gems, placed one cell at a time, which makes 36 in
    // all. The upper two lie on rows 3 to 5 towards the middle, the lower two on rows 11 to 13
    // along the walls.
    level.placeGem(3, 7, 2);
    level.placeGem(3, 8, 2);
    level.placeGem(3, 13, 2);
    level.placeGem(3, 14, 2);
    level.placeGem(3, 15, 2);
    level.placeGem(4, 6, 2);
    level.placeGem(4, 7, 2);
    level.placeGem(4, 8, 2);
    level.placeGem(4, 13, 2);
    level.placeGem(4, 14, 2);
    level.placeGem(4, 15, 2);
    level.placeGem(5, 6, 2);
    level.placeGem(5, 7, 2);
    level.placeGem(5, 8, 2);
    level.placeGem(5, 13, 2);
    level.placeGem(5, 14, 2);
    level.placeGem(5, 15, 2);
    level.placeGem(11, 2, 2);
    level.placeGem(11, 3, 2);
    level.placeGem(11, 4, 2);
    level.placeGem(11, 17, 2);
    level.placeGem(11, 18, 2);
    level.placeGem(11, 19, 2);
    level.placeGem(12, 2, 2);
    level.placeGem(12, 3, 2);
    level.placeGem(12, 4, 2);
    level.placeGem(12, 17, 2);
    level.placeGem(12, 18, 2);
    level.placeGem(12, 19, 2);
    level.placeGem(13, 2, 2);
    level.placeGem(13, 3, 2);
    level.placeGem(13, 4, 2);
    level.placeGem(13, 17, 2);
    level.placeGem(13, 18, 2);
    level.placeGem(13, 19, 2);
    // A turntable is three columns wide, so its twin is at 19 - c: 2 pairs with 17, and 6 with 13.
    // On the upper terrace the turntables are by the walls and the lawns further in; on the lower
    // one they change places.
    level.buildTurntable(3, 2, 4);
    level.buildTurntable(3, 17, 4);
    // The lower pair passes an extra 1 that the upper pair leaves out.
    level.buildTurntable(11, 6, 4, 1);
    level.buildTurntable(11, 13, 4, 1);

    // The upper hedge, its borders and its gates.
    level.buildBlk(2, 1, 7, 3, 33, 2);
    // The hedge leaves columns 5 to 7 and 14 to 16 free on every row from 6 to 10. These two
    // shafts join the terraces, and a block placed in one would stop up the gate.
    level.buildBlk(2, 1, 7, 8, 33, 2);
    level.buildBlk(2, 1, 7, 10, 33, 2);
    level.buildBlk(2, 1, 7, 12, 33, 2);
    level.buildBlk(2, 1, 7, 17, 33, 2);
    level.buildBlk(2, 1, 8, 1, 33, 2);
    level.buildBlk(2, 1, 8, 10, 33, 2);
    level.buildBlk(2, 1, 8, 19, 33, 2);
    // Rows 8 and 9 also have gaps at 3, 8, 12 and 17, two columns wide, for the lives and banks
    // placed at the end.
    level.buildBlk(2, 1, 9, 1, 33, 2);
    level.buildBlk(2, 1, 9, 10, 33, 2);
    level.buildBlk(2, 1, 9, 19, 33, 2);
    level.buildBlk(2, 1, 6, 1, 27, 3);
    level.buildBlk(2, 1, 6, 3, 27, 3);
    level.buildBlk(2, 1, 6, 8, 27, 3);
    level.buildBlk(2, 1, 6, 10, 27, 3);
    level.buildBlk(2, 1, 6, 12, 27, 3);
    level.buildBlk(2, 1, 6, 17, 27, 3);
    level.buildBlk(2, 1, 6, 19, 27, 3);
    level.buildBlk(2, 1, 10, 1, 27, 3);
    level.buildBlk(2, 1, 10, 3, 27, 3);
    level.buildBlk(2, 1, 10, 8, 27, 3);
    level.buildBlk(2, 1, 10, 10, 27, 3);
    level.buildBlk(2, 1, 10, 12, 27, 3);
    level.buildBlk(2, 1, 10, 17, 27, 3);
    level.buildBlk(2, 1, 10, 19, 27, 3);
    // The gates are three columns wide and fill the shafts exactly, 5 to 7 here and 14 to 16 on
    // the other side. The sides are opposite, R on the left and L on the right, to keep the garden
    // symmetrical.
    level.buildFlapDoor(7, 5, 6, FlapSide::R, 1);
    level.buildFlapDoor(7, 14, 6, FlapSide::L, 1);

    // The lower hedge, its borders and its gates. The ticket lies under the front bed on the left.
    level.buildBlk(2, 1, 15, 4, 3, 2);
    // This hedge covers columns 4 to 17 and leaves three columns free at each wall. The two lower
    // gates go there and open the way to the lawns on rows 11 to 13.
    level.buildBlk(2, 1, 15, 6, 3, 2);
    level.buildBlk(2, 1, 15, 8, 3, 2);
    level.buildBlk(2, 1, 15, 10, 3, 2);
    level.buildBlk(2, 1, 15, 12, 3, 2);
    level.buildBlk(2, 1, 15, 14, 3, 2);
    level.buildBlk(2, 1, 15, 16, 3, 2);
    // The front beds stand in two groups, 6 to 9 and 12 to 15. The gap between them and the ends
    // outside them are left open.
    level.buildBlk(2, 1, 18, 6, 9);
    level.buildBlk(2, 1, 18, 8, 9);
    level.buildBlk(2, 1, 18, 12, 9);
    level.buildBlk(2, 1, 18, 14, 9);
    level.buildBlk(2, 1, 14, 5, 5, 2);
    level.buildBlk(2, 1, 14, 7, 5, 2);
    level.buildBlk(2, 1, 14, 9, 5, 2);
    level.buildBlk(2, 1, 14, 11, 5, 2);
    level.buildBlk(2, 1, 14, 13, 5, 2);
    level.buildBlk(2, 1, 14, 15, 5, 2);
    level.buildBlk(2, 1, 19, 12, 5, 2);
    level.buildBlk(2, 1, 19, 14, 5, 2);
    level.buildBlk(2, 1, 19, 6, 5, 2, TIX);
    level.buildBlk(2, 1, 19, 8, 5, 2, TIX);
    level.buildFlapDoor(15, 1, 6, FlapSide::R);
    // The gate on the right leaves the side out, while its twin on the left names R.
    level.buildFlapDoor(15, 18, 6);

    // The diamonds make up most of the takings, so they stand at the front.
    level.buildGemWindow(16, 4, 3);
    // The three windows are at 4, 10 and 16, just where the front beds leave gaps, so the ball can
    // reach them from below without breaking a bed first.
    level.buildGemWindow(16, 10, 3);
    level.buildGemWindow(16, 16, 3);
    level.buildBankBlk(2, 9);
    level.buildBankBlk(2, 11);
    level.buildBankBlk(8, 8);
    level.buildBankBlk(8, 12);
    // These banks, and the lives at 6 and 14 on the same row, stand behind the front beds. With
    // the windows they fill columns 4 to 17 on rows 16 and 17.
    level.buildBankBlk(16, 8);
    level.buildBankBlk(16, 12);
    level.bonusXLife(4, 10);
    level.bonusXLife(8, 3);
    level.bonusXLife(8, 17);
    level.bonusXLife(12, 10);
    level.bonusXLife(16, 6);
    level.bonusXLife(16, 14);
}

// A crown set with jewels and edged with coin fences, which pay for every touch.
void buildLvl139(LevelBuilder& level) {
    level.hideExit();
    level.setEdges(1, 20);
    level.setArtPanels(11, 12, 7);
    level.paddBallSkin = 7;
    level.toolPillProb = 15;
    level.xLifeProb = 5;
    level.coinProb = 50;
    // This level turns on five pill types, more than any other bonus level. Type 10 appears in no
    // other of them.
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The three points and their tips.
    level.buildDeadBlk(1, 1, 1, 1, 3);
    level.buildDeadBlk(1, 1, 1, 10, 3);
    level.buildDeadBlk(1, 1, 1, 11, 3);
    level.buildDeadBlk(1, 1, 1, 20, 3);
    level.buildDeadBlk(1, 1, 19, 1, 3);
    level.buildDeadBlk(1, 1, 19, 20, 3);
    level.buildBlk(2, 1, 2, 10, 15, 3);
    // The outer points hug the walls and grow from one column to two as they come down. The middle
    // point goes from two columns to four and then six, at 8 to 13 on rows 7 and 8.
    level.buildBlk(2, 1, 5, 1, 15, 3);
    level.buildBlk(2, 1, 5, 19, 15, 3);
    level.buildBlk(2, 1, 6, 1, 15, 3);
    level.buildBlk(2, 1, 6, 19, 15, 3);
    level.buildBlk(2, 1, 7, 8, 15, 3);
    level.buildBlk(2, 1, 7, 10, 15, 3);
    level.buildBlk(2, 1, 7, 12, 15, 3);
    level.buildBlk(2, 1, 8, 8, 15, 3);
    level.buildBlk(2, 1, 8, 10, 15, 3);
    level.buildBlk(2, 1, 8, 12, 15, 3);
    // Ten blocks fill row 9, the base on which all three points stand. From here to row 18 every
    // row is occupied from wall to wall, so the points are reached last.
    level.buildBlk(2, 1, 9, 1, 15, 3);
    level.buildBlk(2, 1, 9, 3, 15, 3);
    level.buildBlk(2, 1, 9, 5, 15, 3);
    level.buildBlk(2, 1, 9, 7, 15, 3);
    level.buildBlk(2, 1, 9, 9, 15, 3);
    level.buildBlk(2, 1, 9, 11, 15, 3);
    level.buildBlk(2, 1, 9, 13, 15, 3);
    level.buildBlk(2, 1, 9, 15, 15, 3);
    level.buildBlk(2, 1, 9, 17, 15, 3);
    level.buildBlk(2, 1, 9, 19, 15, 3);
    level.buildBlk(1, 2, 3, 1, 15, 3);
    level.buildBlk(1, 2, 3, 20, 15, 3);
    // The flanks at 9 and 12 leave columns 10 and 11 free on rows 5 and 6 for the window in the
    // middle point.
    level.buildBlk(1, 2, 5, 9, 15, 3);
    level.buildBlk(1, 2, 5, 12, 15, 3);
    level.buildBlk(1, 2, 7, 1, 15, 3);
    level.buildBlk(1, 2, 7, 20, 15, 3);
    level.buildBlk(2, 2, 3, 10, 15, 4);

    // The fences along their edges.
    level.buildCoinFence(3, 2, 8, 5, 6);
    // The fences line the two valleys between the points. In the left one they start at columns 2
    // and 9 on row 3 and close in to 5 and 6 on row 8, with a window hanging between them. The
    // closing 0, given to the inner fence of each valley, puts it out of step with the outer one,
    // as in the fringe below.
    level.buildCoinFence(3, 9, 8, 6, 6, 0);
    level.buildCoinFence(3, 12, 8, 15, 6, 0);
    level.buildCoinFence(3, 19, 8, 16, 6);

    // The velvet band.
    level.buildBlk(2, 1, 10, 1, 37, 3);
    // Rows 10 and 13 are the two borders of the band, each ten wide blocks long. The settings
    // between them are on rows 11 and 12.
    level.buildBlk(2, 1, 10, 3, 37, 3);
    level.buildBlk(2, 1, 10, 5, 37, 3);
    level.buildBlk(2, 1, 10, 7, 37, 3);
    level.buildBlk(2, 1, 10, 9, 37, 3);
    level.buildBlk(2, 1, 10, 11, 37, 3);
    level.buildBlk(2, 1, 10, 13, 37, 3);
    level.buildBlk(2, 1, 10, 15, 37, 3);
    level.buildBlk(2, 1, 10, 17, 37, 3);
    level.buildBlk(2, 1, 10, 19, 37, 3);
    level.buildBlk(2, 1, 13, 1, 37, 3);
    level.buildBlk(2, 1, 13, 3, 37, 3);
    level.buildBlk(2, 1, 13, 5, 37, 3);
    level.buildBlk(2, 1, 13, 7, 37, 3);
    level.buildBlk(2, 1, 13, 9, 37, 3);
    level.buildBlk(2, 1, 13, 11, 37, 3);
    level.buildBlk(2, 1, 13, 13, 37, 3);
    level.buildBlk(2, 1, 13, 15, 37, 3);
    level.buildBlk(2, 1, 13, 17, 37, 3);
    level.buildBlk(2, 1, 13, 19, 37, 3);
    // The single uprights divide the band into seven settings two columns wide, starting at 1, 4,
    // 7, 10, 13, 16 and 19. Lives and windows take turns in them, a life at each end. The sum is 7
    // × 2 + 6 = 20 columns, so there is no room for another.
    level.buildBlk(1, 2, 11, 3, 37, 2);
    level.buildBlk(1, 2, 11, 6, 37, 2);
    level.buildBlk(1, 2, 11, 9, 37, 2);
    level.buildBlk(1, 2, 11, 12, 37, 2);
    level.buildBlk(1, 2, 11, 15, 37, 2);
    level.buildBlk(1, 2, 11, 18, 37, 2);

    // The gold band.
    level.buildBlk(2, 2, 14, 3, 15, 3);
    // Rows 14 and 15 have gaps at 1, 5, 8, 12, 15 and 19, two columns each: four windows and two
    // lives fill them.
    level.buildBlk(2, 2, 14, 17, 15, 3);
    level.buildBlk(1, 2, 14, 7, 15, 3);
    level.buildBlk(1, 2, 14, 14, 15, 3);
    level.buildBlk(2, 1, 14, 10, 15, 3);
    level.buildBlk(2, 1, 15, 10, 15, 3);
    // The lower border of the gold band is a step softer than the rest of it.
    level.buildBlk(2, 1, 16, 1, 15, 2);
    level.buildBlk(2, 1, 16, 3, 15, 2);
    level.buildBlk(2, 1, 16, 5, 15, 2);
    level.buildBlk(2, 1, 16, 7, 15, 2);
    level.buildBlk(2, 1, 16, 9, 15, 2);
    level.buildBlk(2, 1, 16, 11, 15, 2);
    level.buildBlk(2, 1, 16, 13, 15, 2);
    level.buildBlk(2, 1, 16, 15, 15, 2);
    level.buildBlk(2, 1, 16, 17, 15, 2);
    level.buildBlk(2, 1, 16, 19, 15, 2);

    // The jewels and the prizes.
    level.buildGemWindow(5, 10, 3);
    level.buildGemWindow(11, 10, 3);
    level.buildGemWindow(7, 2);
    level.buildGemWindow(7, 18);
    // These two hang in the valleys between the points, over the narrow ends of the coin fences.
    level.buildGemWindow(4, 5, 5);
    level.buildGemWindow(4, 15, 5);
    level.buildGemWindow(11, 4, 5);
    level.buildGemWindow(11, 16, 5);
    level.buildGemWindow(14, 1, 2);
    level.buildGemWindow(14, 19, 2);
    level.buildGemWindow(14, 5, 4);
    level.buildGemWindow(14, 15, 4);
    level.bonusXLife(11, 1);
    level.bonusXLife(11, 7);
    level.bonusXLife(11, 13);
    level.bonusXLife(11, 19);
    level.bonusXLife(14, 8);
    level.bonusXLife(14, 12);
    // The banks are in the top rows between the tips, above the mouths of the valleys, so the ball
    // has to come all the way up for them.
    level.buildBankBlk(1, 3);
    level.buildBankBlk(1, 7);
    level.buildBankBlk(1, 13);
    level.buildBankBlk(1, 17);

    // The ermine, spotted with knobs.
    level.buildBlk(2, 1, 17, 2, 30);
    // Row 17 leaves six single cells for the knobs, at 1, 5, 8, 13, 16 and 20. The single blocks
    // at 4 and 17 even out the count, and with the knobs the row is full.
    level.buildBlk(2, 1, 17, 6, 30);
    level.buildBlk(2, 1, 17, 9, 30);
    level.buildBlk(2, 1, 17, 11, 30);
    level.buildBlk(2, 1, 17, 14, 30);
    level.buildBlk(2, 1, 17, 18, 30);
    // Row 18 is unbroken and soft, the first row a ball from below has to get through.
    level.buildBlk(2, 1, 18, 1, 30);
    level.buildBlk(2, 1, 18, 3, 30);
    level.buildBlk(2, 1, 18, 5, 30);
    level.buildBlk(2, 1, 18, 7, 30);
    level.buildBlk(2, 1, 18, 9, 30);
    level.buildBlk(2, 1, 18, 11, 30);
    level.buildBlk(2, 1, 18, 13, 30);
    level.buildBlk(2, 1, 18, 15, 30);
    level.buildBlk(2, 1, 18, 17, 30);
    level.buildBlk(2, 1, 18, 19, 30);
    level.buildBlk(1, 1, 17, 4, 30, 2);
    level.buildBlk(1, 1, 17, 17, 30, 2);
    level.buildKnob(2, 1);
    level.buildKnob(2, 20);
    level.buildKnob(17, 8);
    level.buildKnob(17, 13);
    // The third number sorts the knobs: 0 for the ones by the middle tip and at the ends of row
    // 17, 2 for 5 and 16 on that row, and none for the other four.
    level.buildKnob(1, 9, 0);
    level.buildKnob(1, 12, 0);
    level.buildKnob(17, 1, 0);
    level.buildKnob(17, 20, 0);
    level.buildKnob(17, 5, 2);
    level.buildKnob(17, 16, 2);

    // The fringe: the middle fence is lit while the outer two are dark.
    level.buildBallard(19, 4);
    // The bollards at 7 and 14 stand directly above the two gaps in the fringe, and those at 4 and
    // 17 above its outer fences.
    level.buildBallard(19, 7);
    level.buildBallard(19, 14);
    level.buildBallard(19, 17);
    // Each fence is six columns long: 1 to 6, 8 to 13 and 15 to 20. That leaves columns 7 and 14
    // open at all times. The two outer fences need the same closing 0 to stay in step with each
    // other.
    level.buildCoinFence(20, 1, 20, 6, 6, 0);
    level.buildCoinFence(20, 8, 20, 13, 6);
    level.buildCoinFence(20, 15, 20, 20, 6, 0);
}

}  // namespace tolvaro
