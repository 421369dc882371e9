// The bonus placeholder 150 and the super-bonus levels 151 to 154.
#include "catalogue/levels.h"
#include "catalogue/placeholders.h"

namespace tolvaro {

// Lays no blocks and sets no odds or edges here: the layout comes from narrowPlaceholderLevel, so
// a change to that helper also changes this level. What this function adds is the hidden exit, and
// it does so before the helper runs.
void buildLvl150(LevelBuilder& level) {
    level.hideExit();
    narrowPlaceholderLevel(level);
}

// The treasury gate: past the safes, the windows and the turntables, a shaft between two pillars
// leads to the exit. Portals are the short way to the top corners.
void buildLvl151(LevelBuilder& level) {
    // Positions are a row and then a column, counted from 1 at the top left, and a piece is placed
    // by its top left cell. The exit fills columns 10 and 11, the middle of the twenty, and the
    // layout mirrors about it: the partner of a one-cell piece in column c stands at 21 - c and
    // that of a two-cell piece at 20 - c, so a chest at 1 answers one at 19. The last argument is
    // the level's own number, as in 152 to 154.
    level.buildExit(2, 10, 151);
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 7);
    level.paddBallSkin = 6;
    level.toolPillProb = 35;
    level.xLifeProb = 3;
    level.coinProb = 75;
    // The flags name the types that this level switches on. Types 6, 7 and 11 are not mentioned,
    // so they keep the value that the builder came with.
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The flap doors, the right pair upside down, and the turntables under the shaft.
    level.buildFlapDoor(11, 1, 6, FlapSide::L2);
    // A flap door spans three columns, so the left pair fills columns 1 to 6 and the right pair 15
    // to 20. With the hard blocks at columns 7 and 14 and the three windows from 8 to 13, which
    // are built further down, row 11 is closed from edge to edge. Shift one of these pieces and a
    // gap opens beside it.
    level.buildFlapDoor(11, 4, 6, FlapSide::R2);
    level.buildFlapDoor(11, 15, 6, FlapSide::R);
    level.buildFlapDoor(11, 18, 6);
    // Each turntable is three cells square, so the two fill columns 8 to 13 in rows 7 to 9, the
    // same width as the windows below them. The pillars end in row 6, right above, so a ball that
    // breaks up through the windows meets a turntable before it gets into the shaft.
    level.buildTurntable(7, 8, 8);
    level.buildTurntable(7, 11, 8);

    // The treasure.
    level.buildGemSafe(13, 8, 10);
    // The safes start three columns apart and together fill columns 8 to 13 from row 13 to row 15.
    // The hard blocks at columns 7 and 14 and the hard rows 16 and 17 are laid to fit that
    // footprint, so the safes can't be moved alone. Their tops face row 12, where the lower
    // portals are.
    level.buildGemSafe(13, 11, 10);
    level.buildBankBlk(7, 6);
    level.buildBankBlk(7, 14);
    level.buildChestBlk(1, 1);
    level.buildChestBlk(1, 19);
    // Two cells square, in rows 3 and 4 straight under the exit in row 2. It stands in the way of
    // a ball that climbs the middle of the shaft; columns 9 and 12 stay free on either side of it.
    level.buildXLifeBlk(3, 10);

    // The knobs and bollards.
    level.buildKnob(9, 7);
    level.buildKnob(9, 14);
    level.buildKnob(17, 6);
    level.buildKnob(17, 15);
    // The bollards in rows 1 and 2 wall off the chests, which take the two columns next to each
    // edge. That leaves the chests to be reached from row 3, where the upper stacks begin.
    level.buildBallard(1, 3);
    level.buildBallard(1, 18);
    level.buildBallard(2, 3);
    level.buildBallard(2, 18);
    level.buildBallard(9, 6);
    level.buildBallard(9, 15);
    level.buildBallard(10, 6);
    level.buildBallard(10, 15);
    level.buildBallard(17, 1);
    level.buildBallard(17, 20);

    // The pillars.
    level.buildDeadBlk(2, 2, 1, 7, 6);
    // Three pieces, each two cells square, stand at rows 1, 3 and 5, so each pillar is unbroken
    // from row 1 to row 6. The inner faces are at columns 8 and 13, which makes the shaft four
    // columns wide, 9 to 12, with the exit in its middle two.
    level.buildDeadBlk(2, 2, 1, 13, 6);
    level.buildDeadBlk(2, 2, 3, 7, 6);
    level.buildDeadBlk(2, 2, 3, 13, 6);
    level.buildDeadBlk(2, 2, 5, 7, 6);
    level.buildDeadBlk(2, 2, 5, 13, 6);

    // The windows under the turntables, and the loose gems in the top corners.
    level.buildGemWindow(10, 8, 6);
    // The last argument picks the kind of gem. By the names used for the seams of level 153, 6 is
    // sapphire and 3 is diamond, so a diamond stands here between two sapphires.
    level.buildGemWindow(10, 10, 3);
    level.buildGemWindow(10, 12, 6);
    level.placeGem(2, 4, 6);
    level.placeGem(2, 17, 6);
    level.placeGem(2, 6, 5);
    level.placeGem(2, 15, 5);

    // The upper stacks, a colour to each row.
    level.buildBlk(2, 1, 3, 2, 14, 3);
    // Blocks two cells wide at columns 2 and 4 fill 2 to 5, and those at 16 and 18 fill 16 to 19,
    // in rows 3 to 10. Columns 1 and 20 are left free because the coin fences run down them. The
    // fifth argument is the colour and the sixth the hardness, which is 3 in every row of the
    // stacks.
    level.buildBlk(2, 1, 3, 4, 14, 3);
    level.buildBlk(2, 1, 3, 16, 14, 3);
    level.buildBlk(2, 1, 3, 18, 14, 3);
    level.buildBlk(2, 1, 4, 2, 18, 3);
    level.buildBlk(2, 1, 4, 4, 18, 3);
    level.buildBlk(2, 1, 4, 16, 18, 3);
    level.buildBlk(2, 1, 4, 18, 18, 3);
    level.buildBlk(2, 1, 5, 2, 20, 3);
    level.buildBlk(2, 1, 5, 4, 20, 3);
    level.buildBlk(2, 1, 5, 16, 20, 3);
    level.buildBlk(2, 1, 5, 18, 20, 3);
    level.buildBlk(2, 1, 6, 2, 13, 3);
    level.buildBlk(2, 1, 6, 4, 13, 3);
    level.buildBlk(2, 1, 6, 16, 13, 3);
    level.buildBlk(2, 1, 6, 18, 13, 3);
    level.buildBlk(2, 1, 7, 2, 19, 3);
    level.buildBlk(2, 1, 7, 4, 19, 3);
    level.buildBlk(2, 1, 7, 16, 19, 3);
    level.buildBlk(2, 1, 7, 18, 19, 3);
    level.buildBlk(2, 1, 8, 2, 15, 3);
    level.buildBlk(2, 1, 8, 4, 15, 3);
    level.buildBlk(2, 1, 8, 16, 15, 3);
    level.buildBlk(2, 1, 8, 18, 15, 3);
    level.buildBlk(2, 1, 9, 2, 12, 3);
    level.buildBlk(2, 1, 9, 4, 12, 3);
    level.buildBlk(2, 1, 9, 16, 12, 3);
    level.buildBlk(2, 1, 9, 18, 12, 3);
    level.buildBlk(2, 1, 10, 2, 17, 3);
    level.buildBlk(2, 1, 10, 4, 17, 3);
    level.buildBlk(2, 1, 10, 16, 17, 3);
    level.buildBlk(2, 1, 10, 18, 17, 3);

    // The hard blocks beside the windows and around the safes.
    level.buildBlk(1, 2, 10, 7, 22, 5);
    level.buildBlk(1, 2, 10, 14, 22, 5);
    level.buildBlk(1, 2, 14, 5, 22, 5);
    level.buildBlk(1, 2, 14, 6, 22, 5);
    level.buildBlk(1, 2, 14, 7, 22, 5);
    level.buildBlk(1, 2, 14, 14, 22, 5);
    level.buildBlk(1, 2, 14, 15, 22, 5);
    level.buildBlk(1, 2, 14, 16, 22, 5);
    // Four blocks to a row fill columns 7 to 14 right under the safes. At hardness 5, against 3 in
    // the stacks beside them, the direct way up to the safes is the slow one.
    level.buildBlk(2, 1, 16, 7, 24, 5);
    level.buildBlk(2, 1, 16, 9, 24, 5);
    level.buildBlk(2, 1, 16, 11, 24, 5);
    level.buildBlk(2, 1, 16, 13, 24, 5);
    level.buildBlk(2, 1, 17, 7, 24, 5);
    level.buildBlk(2, 1, 17, 9, 24, 5);
    level.buildBlk(2, 1, 17, 11, 24, 5);
    level.buildBlk(2, 1, 17, 13, 24, 5);

    // Each portal in the middle leads to the far top corner.
    level.buildPortalBlks(1, 5, 12, 14);
    // The pairs cross over. The portal at row 12, column 7, left of the middle, is joined to
    // column 16 at the top right, and the one at column 14 to column 5 at the top left. The ends
    // still mirror, since 21 - 7 = 14 and 21 - 5 = 16, so moving one end means moving its partner
    // in the other pair.
    level.buildPortalBlks(1, 16, 12, 7);

    // The coin fences.
    level.buildCoinFence(3, 1, 10, 1, 10);
    level.buildCoinFence(3, 20, 10, 20, 10);
    // The end posts take the two cells of row 16 that are free of blocks: the lower stacks stop at
    // column 5 and start again at 16, and the hard row fills 7 to 14. The stretch between the
    // posts runs along that hard row.
    level.buildCoinFence(16, 6, 16, 15, 5);

    // The lower stacks and the three bottom bands.
    level.buildBlk(2, 1, 14, 2, 7, 3);
    level.buildBlk(2, 1, 14, 18, 7, 3);
    level.buildBlk(2, 1, 15, 2, 7, 3);
    level.buildBlk(2, 1, 15, 18, 7, 3);
    level.buildBlk(2, 1, 16, 2, 7, 3);
    level.buildBlk(2, 1, 16, 4, 7, 3);
    level.buildBlk(2, 1, 16, 16, 7, 3);
    level.buildBlk(2, 1, 16, 18, 7, 3);
    level.buildBlk(2, 1, 17, 2, 7, 3);
    level.buildBlk(2, 1, 17, 4, 7, 3);
    level.buildBlk(2, 1, 17, 16, 7, 3);
    level.buildBlk(2, 1, 17, 18, 7, 3);
    // From here down, nine blocks to a row fill columns 2 to 19 without a gap. Columns 1 and 20
    // stay open, so a ball can slip up along either wall, but no further than the bollards in row
    // 17.
    level.buildBlk(2, 1, 18, 2, 4, 3);
    level.buildBlk(2, 1, 18, 4, 4, 3);
    level.buildBlk(2, 1, 18, 6, 4, 3);
    level.buildBlk(2, 1, 18, 8, 4, 3);
    level.buildBlk(2, 1, 18, 10, 4, 3);
    level.buildBlk(2, 1, 18, 12, 4, 3);
    level.buildBlk(2, 1, 18, 14, 4, 3);
    level.buildBlk(2, 1, 18, 16, 4, 3);
    level.buildBlk(2, 1, 18, 18, 4, 3);
    level.buildBlk(2, 1, 19, 2, 2, 3);
    level.buildBlk(2, 1, 19, 4, 2, 3);
    level.buildBlk(2, 1, 19, 6, 2, 3);
    level.buildBlk(2, 1, 19, 8, 2, 3);
    level.buildBlk(2, 1, 19, 10, 2, 3);
    level.buildBlk(2, 1, 19, 12, 2, 3);
    level.buildBlk(2, 1, 19, 14, 2, 3);
    level.buildBlk(2, 1, 19, 16, 2, 3);
    level.buildBlk(2, 1, 19, 18, 2, 3);
    level.buildBlk(2, 1, 20, 2, 5, 3);
    level.buildBlk(2, 1, 20, 4, 5, 3);
    level.buildBlk(2, 1, 20, 6, 5, 3);
    level.buildBlk(2, 1, 20, 8, 5, 3);
    level.buildBlk(2, 1, 20, 10, 5, 3);
    level.buildBlk(2, 1, 20, 12, 5, 3);
    level.buildBlk(2, 1, 20, 14, 5, 3);
    level.buildBlk(2, 1, 20, 16, 5, 3);
    level.buildBlk(2, 1, 20, 18, 5, 3);
}

// The emerald casket: a ring of gems, a box of timer fences and eight windows around a penned exit,
// whose switch is hidden under the top window.
void buildLvl152(LevelBuilder& level) {
    // Rows 6 to 11 and columns 8 to 13 divide into nine places, each two cells square. Eight of
    // them hold windows and the middle one holds the exit. The exit is one row high, so the cap
    // fills row 8 and the exit row 9 of that place.
    level.buildExit(9, 10, 152);
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 6);
    level.paddBallSkin = 6;
    level.toolPillProb = 35;
    level.xLifeProb = 5;
    level.coinProb = 75;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The upper bands.
    level.buildBlk(2, 1, 1, 1, 13, 3);
    // Ten blocks, two cells wide, fill the whole width. The three rows share one hardness and put
    // colour 19 between two rows of colour 13; rows 14 to 16 repeat the pattern below the box.
    level.buildBlk(2, 1, 1, 3, 13, 3);
    level.buildBlk(2, 1, 1, 5, 13, 3);
    level.buildBlk(2, 1, 1, 7, 13, 3);
    level.buildBlk(2, 1, 1, 9, 13, 3);
    level.buildBlk(2, 1, 1, 11, 13, 3);
    level.buildBlk(2, 1, 1, 13, 13, 3);
    level.buildBlk(2, 1, 1, 15, 13, 3);
    level.buildBlk(2, 1, 1, 17, 13, 3);
    level.buildBlk(2, 1, 1, 19, 13, 3);
    level.buildBlk(2, 1, 2, 1, 19, 3);
    level.buildBlk(2, 1, 2, 3, 19, 3);
    level.buildBlk(2, 1, 2, 5, 19, 3);
    level.buildBlk(2, 1, 2, 7, 19, 3);
    level.buildBlk(2, 1, 2, 9, 19, 3);
    level.buildBlk(2, 1, 2, 11, 19, 3);
    level.buildBlk(2, 1, 2, 13, 19, 3);
    level.buildBlk(2, 1, 2, 15, 19, 3);
    level.buildBlk(2, 1, 2, 17, 19, 3);
    level.buildBlk(2, 1, 2, 19, 19, 3);
    level.buildBlk(2, 1, 3, 1, 13, 3);
    level.buildBlk(2, 1, 3, 3, 13, 3);
    level.buildBlk(2, 1, 3, 5, 13, 3);
    level.buildBlk(2, 1, 3, 7, 13, 3);
    level.buildBlk(2, 1, 3, 9, 13, 3);
    level.buildBlk(2, 1, 3, 11, 13, 3);
    level.buildBlk(2, 1, 3, 13, 13, 3);
    level.buildBlk(2, 1, 3, 15, 13, 3);
    level.buildBlk(2, 1, 3, 17, 13, 3);
    level.buildBlk(2, 1, 3, 19, 13, 3);

    // The exit's cap and the windows around it.
    level.buildDeadBlk(2, 1, 8, 10, 5);
    // The four corner windows hold diamonds and the four on the sides hold emeralds. The corner
    // posts of the pen fall in cells that windows cover as well: the post at row 8, column 9 lies
    // inside the window at row 8, column 8. The windows and the pen therefore have to be moved
    // together.
    level.buildGemWindow(6, 8, 3);
    level.buildGemWindow(6, 12, 3);
    level.buildGemWindow(10, 8, 3);
    level.buildGemWindow(10, 12, 3);
    level.buildGemWindow(8, 8, 2);
    level.buildGemWindow(8, 12, 2);
    level.buildGemWindow(10, 10, 2);

    // The ring of emeralds.
    level.placeGem(4, 6, 2);
    // The ring is ten cells on a side, rows 4 to 13 and columns 6 to 15, which makes 10 + 8 x 2 +
    // 10 = 36 gems. It lies one cell outside the box's outline in rows 5 and 12 and columns 7 and
    // 14, so a larger box would run into it.
    level.placeGem(4, 7, 2);
    level.placeGem(4, 8, 2);
    level.placeGem(4, 9, 2);
    level.placeGem(4, 10, 2);
    level.placeGem(4, 11, 2);
    level.placeGem(4, 12, 2);
    level.placeGem(4, 13, 2);
    level.placeGem(4, 14, 2);
    level.placeGem(4, 15, 2);
    level.placeGem(5, 6, 2);
    level.placeGem(5, 15, 2);
    level.placeGem(6, 6, 2);
    level.placeGem(6, 15, 2);
    level.placeGem(7, 6, 2);
    level.placeGem(7, 15, 2);
    level.placeGem(8, 6, 2);
    level.placeGem(8, 15, 2);
    level.placeGem(9, 6, 2);
    level.placeGem(9, 15, 2);
    level.placeGem(10, 6, 2);
    level.placeGem(10, 15, 2);
    level.placeGem(11, 6, 2);
    level.placeGem(11, 15, 2);
    level.placeGem(12, 6, 2);
    level.placeGem(12, 15, 2);
    level.placeGem(13, 6, 2);
    level.placeGem(13, 7, 2);
    level.placeGem(13, 8, 2);
    level.placeGem(13, 9, 2);
    level.placeGem(13, 10, 2);
    level.placeGem(13, 11, 2);
    level.placeGem(13, 12, 2);
    level.placeGem(13, 13, 2);
    level.placeGem(13, 14, 2);
    level.placeGem(13, 15, 2);

    // The box's outline.
    level.buildBlk(2, 1, 5, 8, 5, 2);
    // The outline leaves out its four corner cells, rows 5 and 12 at columns 7 and 14, because the
    // timer fences have their posts there. Three blocks cover columns 8 to 13 at the top and
    // bottom, and three uprights cover rows 6 to 11 on each side.
    level.buildBlk(2, 1, 5, 10, 5, 2);
    level.buildBlk(2, 1, 5, 12, 5, 2);
    level.buildBlk(1, 2, 6, 7, 5, 2);
    level.buildBlk(1, 2, 6, 14, 5, 2);
    level.buildBlk(1, 2, 8, 7, 5, 2);
    level.buildBlk(1, 2, 8, 14, 5, 2);
    level.buildBlk(1, 2, 10, 7, 5, 2);
    level.buildBlk(1, 2, 10, 14, 5, 2);
    level.buildBlk(2, 1, 12, 8, 5, 2);
    level.buildBlk(2, 1, 12, 10, 5, 2);
    level.buildBlk(2, 1, 12, 12, 5, 2);

    // The pen, and the window that hides its switch.
    level.buildFence(7, 10, 8, 9, 11, 9);
    // The three lasers name the same switch, at row 7, column 10, so one hit works the left, right
    // and lower side together. They meet in the posts of row 11, and the dead cap joins the upper
    // posts in row 8, so the exit is shut in on all four sides. A side that was given another
    // switch would stay lit on its own.
    level.buildFence(7, 10, 8, 12, 11, 12);
    level.buildFence(7, 10, 11, 9, 11, 12);
    level.buildGemWindow(6, 10, 2);

    // The box's sides change one after another, clockwise from the left.
    level.buildTimerFence(5, 7, 12, 7, 8);
    // Every corner post is shared by two sides, so the four fences close a full loop. They have
    // the same 8 and differ in the last argument: none on the left, then 2, 4 and 6. Steps of 8 /
    // 4 = 2 spread the changes evenly round the box, so a different 8 needs different steps.
    level.buildTimerFence(5, 7, 5, 14, 8, 1, 2);
    level.buildTimerFence(5, 14, 12, 14, 8, 1, 4);
    level.buildTimerFence(12, 7, 12, 14, 8, 1, 6);

    // The wings.
    level.buildBlk(2, 1, 6, 1, 14, 2);
    level.buildBlk(2, 1, 6, 3, 14, 2);
    // A wing is five cells wide: two blocks of two cells and this single cell, which faces the
    // ring of gems and has hardness 3 where the rest has 2. Colour 18 draws a wedge in the wing,
    // with one block in rows 7 and 10, two in rows 8 and 9 and none in rows 6 and 11.
    level.buildBlk(1, 1, 6, 5, 22, 3);
    level.buildBlk(1, 1, 6, 16, 22, 3);
    level.buildBlk(2, 1, 6, 17, 14, 2);
    level.buildBlk(2, 1, 6, 19, 14, 2);
    level.buildBlk(2, 1, 7, 1, 14, 2);
    level.buildBlk(2, 1, 7, 3, 18, 2);
    level.buildBlk(1, 1, 7, 5, 22, 3);
    level.buildBlk(1, 1, 7, 16, 22, 3);
    level.buildBlk(2, 1, 7, 17, 18, 2);
    level.buildBlk(2, 1, 7, 19, 14, 2);
    level.buildBlk(2, 1, 8, 1, 18, 2);
    level.buildBlk(2, 1, 8, 3, 18, 2);
    level.buildBlk(1, 1, 8, 5, 22, 3);
    level.buildBlk(1, 1, 8, 16, 22, 3);
    level.buildBlk(2, 1, 8, 17, 18, 2);
    level.buildBlk(2, 1, 8, 19, 18, 2);
    level.buildBlk(2, 1, 9, 1, 18, 2);
    level.buildBlk(2, 1, 9, 3, 18, 2);
    level.buildBlk(1, 1, 9, 5, 22, 3);
    level.buildBlk(1, 1, 9, 16, 22, 3);
    level.buildBlk(2, 1, 9, 17, 18, 2);
    level.buildBlk(2, 1, 9, 19, 18, 2);
    level.buildBlk(2, 1, 10, 1, 14, 2);
    level.buildBlk(2, 1, 10, 3, 18, 2);
    level.buildBlk(1, 1, 10, 5, 22, 3);
    level.buildBlk(1, 1, 10, 16, 22, 3);
    level.buildBlk(2, 1, 10, 17, 18, 2);
    level.buildBlk(2, 1, 10, 19, 14, 2);
    level.buildBlk(2, 1, 11, 1, 14, 2);
    level.buildBlk(2, 1, 11, 3, 14, 2);
    level.buildBlk(1, 1, 11, 5, 22, 3);
    level.buildBlk(1, 1, 11, 16, 22, 3);
    level.buildBlk(2, 1, 11, 17, 14, 2);
    level.buildBlk(2, 1, 11, 19, 14, 2);

    // The lower bands.
    level.buildBlk(2, 1, 14, 1, 13, 3);
    level.buildBlk(2, 1, 14, 3, 13, 3);
    level.buildBlk(2, 1, 14, 5, 13, 3);
    level.buildBlk(2, 1, 14, 7, 13, 3);
    level.buildBlk(2, 1, 14, 9, 13, 3);
    level.buildBlk(2, 1, 14, 11, 13, 3);
    level.buildBlk(2, 1, 14, 13, 13, 3);
    level.buildBlk(2, 1, 14, 15, 13, 3);
    level.buildBlk(2, 1, 14, 17, 13, 3);
    level.buildBlk(2, 1, 14, 19, 13, 3);
    level.buildBlk(2, 1, 15, 1, 19, 3);
    level.buildBlk(2, 1, 15, 3, 19, 3);
    level.buildBlk(2, 1, 15, 5, 19, 3);
    level.buildBlk(2, 1, 15, 7, 19, 3);
    level.buildBlk(2, 1, 15, 9, 19, 3);
    level.buildBlk(2, 1, 15, 11, 19, 3);
    level.buildBlk(2, 1, 15, 13, 19, 3);
    level.buildBlk(2, 1, 15, 15, 19, 3);
    level.buildBlk(2, 1, 15, 17, 19, 3);
    level.buildBlk(2, 1, 15, 19, 19, 3);
    level.buildBlk(2, 1, 16, 1, 13, 3);
    level.buildBlk(2, 1, 16, 3, 13, 3);
    level.buildBlk(2, 1, 16, 5, 13, 3);
    level.buildBlk(2, 1, 16, 7, 13, 3);
    level.buildBlk(2, 1, 16, 9, 13, 3);
    level.buildBlk(2, 1, 16, 11, 13, 3);
    level.buildBlk(2, 1, 16, 13, 13, 3);
    level.buildBlk(2, 1, 16, 15, 13, 3);
    level.buildBlk(2, 1, 16, 17, 13, 3);
    level.buildBlk(2, 1, 16, 19, 13, 3);
    // Rows 17 and 18 hold nothing but the two piers, so these last two rows form a slab of their
    // own. They have hardness 2, against 3 in the bands above the gap.
    level.buildBlk(2, 1, 19, 1, 14, 2);
    level.buildBlk(2, 1, 19, 3, 14, 2);
    level.buildBlk(2, 1, 19, 5, 14, 2);
    level.buildBlk(2, 1, 19, 7, 14, 2);
    level.buildBlk(2, 1, 19, 9, 14, 2);
    level.buildBlk(2, 1, 19, 11, 14, 2);
    level.buildBlk(2, 1, 19, 13, 14, 2);
    level.buildBlk(2, 1, 19, 15, 14, 2);
    level.buildBlk(2, 1, 19, 17, 14, 2);
    level.buildBlk(2, 1, 19, 19, 14, 2);
    level.buildBlk(2, 1, 20, 1, 37, 2);
    level.buildBlk(2, 1, 20, 3, 37, 2);
    level.buildBlk(2, 1, 20, 5, 37, 2);
    level.buildBlk(2, 1, 20, 7, 37, 2);
    level.buildBlk(2, 1, 20, 9, 37, 2);
    level.buildBlk(2, 1, 20, 11, 37, 2);
    level.buildBlk(2, 1, 20, 13, 37, 2);
    level.buildBlk(2, 1, 20, 15, 37, 2);
    level.buildBlk(2, 1, 20, 17, 37, 2);
    level.buildBlk(2, 1, 20, 19, 37, 2);

    // The lives and banks above and below the wings.
    level.buildXLifeBlk(4, 1);
    // These pieces are two cells square, so they fill rows 4 and 5 over the wings and rows 12 and
    // 13 under them. Columns 5 and 16 stay open beside them, next to the ring of gems.
    level.buildXLifeBlk(4, 19);
    level.buildBankBlk(4, 3);
    level.buildBankBlk(4, 17);
    level.buildBankBlk(12, 1);
    level.buildBankBlk(12, 19);
    level.buildBankBlk(12, 3);
    level.buildBankBlk(12, 17);

    // The two piers between the lower bands.
    level.buildDeadBlk(2, 2, 17, 5, 5);
    level.buildDeadBlk(2, 2, 17, 15, 5);
}

// A mine: seams of treasure between strata of blocks, under an eight-pointed star of coin fences.
void buildLvl153(LevelBuilder& level) {
    // The exit is off centre, in columns 13 and 14. The rocks at columns 10 and 16 are two cells
    // wide, so columns 12 and 15 are open on either side of it, while row 4 below runs unbroken
    // from edge to edge.
    level.buildExit(2, 13, 153);
    level.setEdges(1, 20);
    level.setArtPanels(5, 4, 9);
    level.paddBallSkin = 6;
    level.toolPillProb = 35;
    level.xLifeProb = 5;
    level.coinProb = 75;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The lives and banks.
    level.buildXLifeBlk(2, 6);
    level.buildXLifeBlk(10, 10);
    level.buildBankBlk(2, 2);
    // In the seams of rows 6 and 14 the banks at columns 7 and 13 alternate with windows at 4, 10
    // and 16: a piece every three columns, each two cells wide, with one open column between
    // neighbours. The middle seam keeps the same step, with a life at column 10 between two
    // windows.
    level.buildBankBlk(6, 7);
    level.buildBankBlk(6, 13);
    level.buildBankBlk(14, 7);
    level.buildBankBlk(14, 13);

    // The rocks beside the exit and at the ends of the middle seam.
    level.buildDeadBlk(2, 2, 2, 10, 8);
    level.buildDeadBlk(2, 2, 2, 16, 8);
    level.buildDeadBlk(2, 2, 10, 1, 8);
    level.buildDeadBlk(2, 2, 10, 19, 8);

    // The seams: sapphires, diamonds and ambers.
    level.buildGemWindow(6, 4, 6);
    level.buildGemWindow(6, 10, 6);
    level.buildGemWindow(6, 16, 6);
    level.buildGemWindow(10, 7, 3);
    level.buildGemWindow(10, 13, 3);
    level.buildGemWindow(14, 4, 4);
    level.buildGemWindow(14, 10, 4);
    level.buildGemWindow(14, 16, 4);

    // The hard strata. A cell is left open wherever a point of the star stands.
    level.buildBlk(2, 1, 1, 1, 14, 3);
    level.buildBlk(2, 1, 1, 3, 14, 3);
    level.buildBlk(2, 1, 1, 5, 14, 3);
    level.buildBlk(2, 1, 1, 7, 14, 3);
    // A single cell in place of a double one leaves column 9 open for the star's point in row 1.
    // The other one-cell blocks do the same: column 4 in row 5 frees column 3, and column 19 in
    // row 9 frees column 20. Moving a point of the star therefore means moving the one-cell block
    // beside it. The point in row 3 lies in a seam and needs none.
    level.buildBlk(1, 1, 1, 10, 14, 3);
    level.buildBlk(2, 1, 1, 11, 14, 3);
    level.buildBlk(2, 1, 1, 13, 14, 3);
    level.buildBlk(2, 1, 1, 15, 14, 3);
    level.buildBlk(2, 1, 1, 17, 14, 3);
    level.buildBlk(2, 1, 1, 19, 14, 3);
    level.buildBlk(2, 1, 4, 1, 14, 3);
    level.buildBlk(2, 1, 4, 3, 14, 3);
    level.buildBlk(2, 1, 4, 5, 14, 3);
    level.buildBlk(2, 1, 4, 7, 14, 3);
    level.buildBlk(2, 1, 4, 9, 14, 3);
    level.buildBlk(2, 1, 4, 11, 14, 3);
    level.buildBlk(2, 1, 4, 13, 14, 3);
    level.buildBlk(2, 1, 4, 15, 14, 3);
    level.buildBlk(2, 1, 4, 17, 14, 3);
    level.buildBlk(2, 1, 4, 19, 14, 3);
    level.buildBlk(2, 1, 5, 1, 17, 3);
    level.buildBlk(1, 1, 5, 4, 17, 3);
    level.buildBlk(2, 1, 5, 5, 17, 3);
    level.buildBlk(2, 1, 5, 7, 17, 3);
    level.buildBlk(2, 1, 5, 9, 17, 3);
    level.buildBlk(2, 1, 5, 11, 17, 3);
    level.buildBlk(2, 1, 5, 13, 17, 3);
    level.buildBlk(2, 1, 5, 15, 17, 3);
    level.buildBlk(2, 1, 5, 17, 17, 3);
    level.buildBlk(2, 1, 5, 19, 17, 3);
    level.buildBlk(2, 1, 8, 1, 14, 3);
    level.buildBlk(2, 1, 8, 3, 14, 3);
    level.buildBlk(2, 1, 8, 5, 14, 3);
    level.buildBlk(2, 1, 8, 7, 14, 3);
    level.buildBlk(2, 1, 8, 9, 14, 3);
    level.buildBlk(2, 1, 8, 11, 14, 3);
    level.buildBlk(2, 1, 8, 13, 14, 3);
    level.buildBlk(2, 1, 8, 15, 14, 3);
    level.buildBlk(2, 1, 8, 17, 14, 3);
    level.buildBlk(2, 1, 8, 19, 14, 3);
    level.buildBlk(2, 1, 9, 1, 17, 3);
    level.buildBlk(2, 1, 9, 3, 17, 3);
    level.buildBlk(2, 1, 9, 5, 17, 3);
    level.buildBlk(2, 1, 9, 7, 17, 3);
    level.buildBlk(2, 1, 9, 9, 17, 3);
    level.buildBlk(2, 1, 9, 11, 17, 3);
    level.buildBlk(2, 1, 9, 13, 17, 3);
    level.buildBlk(2, 1, 9, 15, 17, 3);
    level.buildBlk(2, 1, 9, 17, 17, 3);
    level.buildBlk(1, 1, 9, 19, 17, 3);
    level.buildBlk(1, 1, 12, 2, 14, 3);
    level.buildBlk(2, 1, 12, 3, 14, 3);
    level.buildBlk(2, 1, 12, 5, 14, 3);
    level.buildBlk(2, 1, 12, 7, 14, 3);
    level.buildBlk(2, 1, 12, 9, 14, 3);
    level.buildBlk(2, 1, 12, 11, 14, 3);
    level.buildBlk(2, 1, 12, 13, 14, 3);
    level.buildBlk(2, 1, 12, 15, 14, 3);
    level.buildBlk(2, 1, 12, 17, 14, 3);
    level.buildBlk(2, 1, 12, 19, 14, 3);
    level.buildBlk(2, 1, 13, 1, 17, 3);
    level.buildBlk(2, 1, 13, 3, 17, 3);
    level.buildBlk(2, 1, 13, 5, 17, 3);
    level.buildBlk(2, 1, 13, 7, 17, 3);
    level.buildBlk(2, 1, 13, 9, 17, 3);
    level.buildBlk(2, 1, 13, 11, 17, 3);
    level.buildBlk(2, 1, 13, 13, 17, 3);
    level.buildBlk(2, 1, 13, 15, 17, 3);
    level.buildBlk(2, 1, 13, 17, 17, 3);
    level.buildBlk(2, 1, 13, 19, 17, 3);
    level.buildBlk(2, 1, 16, 1, 14, 3);
    level.buildBlk(2, 1, 16, 3, 14, 3);
    level.buildBlk(2, 1, 16, 5, 14, 3);
    level.buildBlk(2, 1, 16, 7, 14, 3);
    level.buildBlk(2, 1, 16, 9, 14, 3);
    level.buildBlk(2, 1, 16, 11, 14, 3);
    level.buildBlk(2, 1, 16, 13, 14, 3);
    level.buildBlk(2, 1, 16, 15, 14, 3);
    level.buildBlk(1, 1, 16, 17, 14, 3);
    level.buildBlk(2, 1, 16, 19, 14, 3);

    // The soft strata at the bottom.
    level.buildBlk(2, 1, 18, 1, 35, 2);
    level.buildBlk(2, 1, 18, 3, 35, 2);
    level.buildBlk(1, 1, 18, 6, 35, 2);
    level.buildBlk(2, 1, 18, 7, 35, 2);
    level.buildBlk(2, 1, 18, 9, 35, 2);
    level.buildBlk(2, 1, 18, 11, 35, 2);
    level.buildBlk(2, 1, 18, 13, 35, 2);
    level.buildBlk(2, 1, 18, 15, 35, 2);
    level.buildBlk(2, 1, 18, 17, 35, 2);
    level.buildBlk(2, 1, 18, 19, 35, 2);
    level.buildBlk(2, 1, 19, 1, 35, 2);
    level.buildBlk(2, 1, 19, 3, 35, 2);
    level.buildBlk(2, 1, 19, 5, 35, 2);
    level.buildBlk(2, 1, 19, 7, 35, 2);
    level.buildBlk(2, 1, 19, 9, 35, 2);
    level.buildBlk(2, 1, 19, 11, 35, 2);
    level.buildBlk(2, 1, 19, 13, 35, 2);
    level.buildBlk(2, 1, 19, 15, 35, 2);
    level.buildBlk(2, 1, 19, 17, 35, 2);
    level.buildBlk(2, 1, 19, 19, 35, 2);
    // No hardness is given in this row, so the blocks take the builder's default, after 3 in the
    // upper strata and 2 in rows 18 and 19.
    level.buildBlk(2, 1, 20, 1, 5);
    level.buildBlk(2, 1, 20, 3, 5);
    level.buildBlk(2, 1, 20, 5, 5);
    level.buildBlk(2, 1, 20, 7, 5);
    level.buildBlk(2, 1, 20, 9, 5);
    level.buildBlk(1, 1, 20, 11, 5);
    level.buildBlk(2, 1, 20, 13, 5);
    level.buildBlk(2, 1, 20, 15, 5);
    level.buildBlk(2, 1, 20, 17, 5);
    level.buildBlk(2, 1, 20, 19, 5);

    // The star, drawn in one stroke.
    level.buildCoinFence(1, 9, 16, 18, 8);
    // Each stroke starts where the one before it ended, and the eighth returns to row 1, column 9.
    // Every point is thus named in two calls: row 16, column 18 ends the first stroke and starts
    // this one. Change one of the two alone and the star is broken open there.
    level.buildCoinFence(16, 18, 12, 1, 9);
    level.buildCoinFence(12, 1, 3, 18, 12);
    level.buildCoinFence(3, 18, 20, 12, 4);
    level.buildCoinFence(20, 12, 5, 3, 10);
    level.buildCoinFence(5, 3, 9, 20, 6);
    level.buildCoinFence(9, 20, 18, 5, 7);
    level.buildCoinFence(18, 5, 1, 9, 5);
}

// The jackpot table: four bumpers and a web of coin fences, with the exit behind two sliding doors
// that keep different time.
void buildLvl154(LevelBuilder& level) {
    // The exit takes columns 6 and 7 of the top row. The frame's dead blocks stop at column 4 and
    // start again at 9; the cells between, 5 and 8, are taken by the posts of the two diagonals
    // built last, so those fences also close the exit's sides.
    level.buildExit(1, 6, 154);
    level.setEdges(1, 20);
    level.setArtPanels(11, 12, 6);
    level.paddBallSkin = 8;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType9 = true;
    level.pillType10 = true;
    level.pillType11 = true;

    // The group under the safes.
    level.buildBlk(2, 1, 5, 14, 10, 3);
    // Colours 10 and 16 change places from block to block and from row to row, three blocks wide
    // and four rows deep. The hardness is 3 for both, so the chequer is for the eye alone.
    level.buildBlk(2, 1, 5, 16, 16, 3);
    level.buildBlk(2, 1, 5, 18, 10, 3);
    level.buildBlk(2, 1, 6, 14, 16, 3);
    level.buildBlk(2, 1, 6, 16, 10, 3);
    level.buildBlk(2, 1, 6, 18, 16, 3);
    level.buildBlk(2, 1, 7, 14, 10, 3);
    level.buildBlk(2, 1, 7, 16, 16, 3);
    level.buildBlk(2, 1, 7, 18, 10, 3);
    level.buildBlk(2, 1, 8, 14, 16, 3);
    level.buildBlk(2, 1, 8, 16, 10, 3);
    level.buildBlk(2, 1, 8, 18, 16, 3);

    // The group in the lower middle, and the row that it stands on.
    level.buildBlk(2, 1, 11, 8, 24, 3);
    level.buildBlk(2, 1, 11, 10, 24, 3);
    level.buildBlk(2, 1, 11, 12, 24, 3);
    level.buildBlk(2, 1, 12, 8, 24, 3);
    // Colour 25 marks the two blocks in the heart of the group, in rows 12 and 13, inside a frame
    // of colour 24. They are no harder than the rest.
    level.buildBlk(2, 1, 12, 10, 25, 3);
    level.buildBlk(2, 1, 12, 12, 24, 3);
    level.buildBlk(2, 1, 13, 8, 24, 3);
    level.buildBlk(2, 1, 13, 10, 25, 3);
    level.buildBlk(2, 1, 13, 12, 24, 3);
    level.buildBlk(2, 1, 14, 8, 24, 3);
    level.buildBlk(2, 1, 14, 10, 24, 3);
    level.buildBlk(2, 1, 14, 12, 24, 3);
    level.buildBlk(2, 1, 15, 2, 19, 3);
    // Nine blocks fill columns 2 to 19 and leave the end cells of the row free. The posts of the
    // lower coin fence take those cells, columns 1 and 20.
    level.buildBlk(2, 1, 15, 4, 19, 3);
    level.buildBlk(2, 1, 15, 6, 19, 3);
    level.buildBlk(2, 1, 15, 8, 19, 3);
    level.buildBlk(2, 1, 15, 10, 19, 3);
    level.buildBlk(2, 1, 15, 12, 19, 3);
    level.buildBlk(2, 1, 15, 14, 19, 3);
    level.buildBlk(2, 1, 15, 16, 19, 3);
    level.buildBlk(2, 1, 15, 18, 19, 3);

    // The five bottom rows, softer towards the paddle.
    level.buildBlk(2, 1, 16, 2, 34, 3);
    level.buildBlk(2, 1, 16, 4, 34, 3);
    level.buildBlk(2, 1, 16, 6, 34, 3);
    level.buildBlk(2, 1, 16, 8, 34, 3);
    level.buildBlk(2, 1, 16, 10, 34, 3);
    level.buildBlk(2, 1, 16, 12, 34, 3);
    level.buildBlk(2, 1, 16, 14, 34, 3);
    level.buildBlk(2, 1, 16, 16, 34, 3);
    level.buildBlk(2, 1, 16, 18, 34, 3);
    level.buildBlk(2, 1, 17, 2, 31, 3);
    level.buildBlk(2, 1, 17, 4, 31, 3);
    level.buildBlk(2, 1, 17, 6, 31, 3);
    level.buildBlk(2, 1, 17, 8, 31, 3);
    level.buildBlk(2, 1, 17, 10, 31, 3);
    level.buildBlk(2, 1, 17, 12, 31, 3);
    level.buildBlk(2, 1, 17, 14, 31, 3);
    level.buildBlk(2, 1, 17, 16, 31, 3);
    level.buildBlk(2, 1, 17, 18, 31, 3);
    level.buildBlk(2, 1, 18, 2, 36, 2);
    level.buildBlk(2, 1, 18, 4, 36, 2);
    level.buildBlk(2, 1, 18, 6, 36, 2);
    level.buildBlk(2, 1, 18, 8, 36, 2);
    level.buildBlk(2, 1, 18, 10, 36, 2);
    level.buildBlk(2, 1, 18, 12, 36, 2);
    level.buildBlk(2, 1, 18, 14, 36, 2);
    level.buildBlk(2, 1, 18, 16, 36, 2);
    level.buildBlk(2, 1, 18, 18, 36, 2);
    level.buildBlk(2, 1, 19, 2, 33, 2);
    level.buildBlk(2, 1, 19, 4, 33, 2);
    level.buildBlk(2, 1, 19, 6, 33, 2);
    level.buildBlk(2, 1, 19, 8, 33, 2);
    level.buildBlk(2, 1, 19, 10, 33, 2);
    level.buildBlk(2, 1, 19, 12, 33, 2);
    level.buildBlk(2, 1, 19, 14, 33, 2);
    level.buildBlk(2, 1, 19, 16, 33, 2);
    level.buildBlk(2, 1, 19, 18, 33, 2);
    // The hardness falls from 3 in rows 16 and 17 to 2 in rows 18 and 19, and here it is left at
    // the builder's default.
    level.buildBlk(2, 1, 20, 2, 32);
    level.buildBlk(2, 1, 20, 4, 32);
    level.buildBlk(2, 1, 20, 6, 32);
    level.buildBlk(2, 1, 20, 8, 32);
    level.buildBlk(2, 1, 20, 10, 32);
    level.buildBlk(2, 1, 20, 12, 32);
    level.buildBlk(2, 1, 20, 14, 32);
    level.buildBlk(2, 1, 20, 16, 32);
    level.buildBlk(2, 1, 20, 18, 32);

    // The treasure.
    level.buildGemSafe(1, 15, 20);
    level.buildGemSafe(1, 18, 20);
    level.buildXLifeBlk(2, 6);
    level.buildChestBlk(5, 6);
    level.buildChestBlk(5, 8);
    level.buildChestBlk(7, 7);
    level.buildChestBlk(9, 3);
    level.buildChestBlk(9, 17);
    level.buildBankBlk(2, 13);
    level.buildBankBlk(9, 5);
    level.buildBankBlk(9, 15);
    // Rows 9 and 10 hold one line of treasure from column 3 to 18: chest, bank, four windows,
    // bank, chest. With the posts at the side walls, columns 2 and 19 are the gaps that a ball can
    // slip through without breaking anything.
    level.buildGemWindow(9, 7, 3);
    level.buildGemWindow(9, 9, 3);
    level.buildGemWindow(9, 11, 3);
    level.buildGemWindow(9, 13, 3);

    // The exit's doors, and the row of gems under them.
    level.buildSlidingDoor(2, 3, 6);
    // Each door is eight cells long and fills columns 3 to 10, exactly between the frame blocks at
    // 1 and 11. The doors are given 6 and 4, so they drift in and out of step, and the way is
    // clear while both stand open. The life block lies in these same two rows, at columns 6 and 7.
    level.buildSlidingDoor(3, 3, 4);
    level.placeGem(4, 3);
    level.placeGem(4, 4);
    level.placeGem(4, 5);
    level.placeGem(4, 6);
    level.placeGem(4, 7);
    level.placeGem(4, 8);
    level.placeGem(4, 9);
    level.placeGem(4, 10);
    level.placeGem(4, 11);
    level.placeGem(4, 12);
    level.placeGem(4, 13);
    level.placeGem(4, 14);
    level.placeGem(4, 15);
    level.placeGem(4, 16);
    level.placeGem(4, 17);
    level.placeGem(4, 18);

    // The doors' frame, and the posts at the side walls.
    level.buildDeadBlk(2, 1, 1, 1);
    level.buildDeadBlk(2, 1, 1, 3);
    level.buildDeadBlk(2, 1, 1, 9);
    level.buildDeadBlk(2, 1, 1, 11);
    level.buildDeadBlk(2, 1, 2, 1);
    level.buildDeadBlk(2, 1, 2, 11);
    level.buildDeadBlk(2, 1, 3, 1);
    level.buildDeadBlk(2, 1, 3, 11);
    level.buildDeadBlk(1, 2, 9, 1);
    level.buildDeadBlk(1, 2, 9, 20);

    // The bumpers, worth more the higher they stand. None is close enough to a wall to make a
    // nook that a beam could push the ball into.
    level.buildPinballRound(11, 3, 0);
    // The last argument is what a bumper is worth: the two in row 11 have the default and 2, the
    // two in row 5 have 3 and 4. On the left they start at columns 3 and 2, which keeps column 1
    // free along the wall.
    level.buildPinballRound(11, 15, 0, 2);
    level.buildPinballRound(5, 10, 0, 3);
    level.buildPinballRound(5, 2, 0, 4);

    // The coin fences along the gems and the block row, and a post under the upper one's end.
    level.buildCoinFence(4, 1, 4, 20, 16);
    level.buildCoinFence(15, 1, 15, 20, 16);
    level.buildDeadBlk(1, 2, 5, 20);

    // The diagonals: two from the exit's posts, two crossing lower down.
    level.buildCoinFence(1, 5, 11, 1, 8);
    // The ends of the diagonals fit round the side posts in rows 9 and 10. This pair comes down to
    // row 11, just below the posts, and the crossing pair starts in row 8, just above them.
    // Lengthening a side post would put it in the cell of a fence's end.
    level.buildCoinFence(1, 8, 11, 20, 8);
    level.buildCoinFence(8, 1, 14, 20, 20);
    level.buildCoinFence(8, 20, 14, 1, 20);
}

}  // namespace tolvaro
