// Levels 20 to 29: rotating doors, and the first laser fences.
#include "catalogue/levels.h"

namespace tolvaro {

// A gatehouse above a thick wall. The switches under its floor open the side rooms, and the switch
// in each side room opens the exit room on the far side.
void buildLvl20(LevelBuilder& level) {
    // The notch closes the exit on three sides, with dead blocks in row 1 above it and uprights at
    // columns 9 and 12, so it is open only from below, where the first bank stands. The last
    // argument is the level that follows. Levels 21 to 29 pass their own number plus one in the
    // same way, so a level that changes its number needs a new value here.
    level.buildExit(2, 10, 21);
    level.setEdges(1, 20);
    level.setArtPanels(5, 2, 9);
    level.paddBallSkin = 3;
    level.toolPillProb = 45;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The border, with the exit in its notch.
    level.buildDeadBlk(2, 2, 1, 1, 5);
    level.buildDeadBlk(2, 1, 1, 3, 2);
    level.buildDeadBlk(2, 1, 1, 5, 2);
    level.buildDeadBlk(1, 1, 1, 7, 6);
    level.buildDeadBlk(1, 2, 1, 8, 2);
    level.buildDeadBlk(1, 2, 1, 9, 2);
    level.buildDeadBlk(2, 1, 1, 10, 2);
    level.buildDeadBlk(1, 2, 1, 12, 2);
    level.buildDeadBlk(1, 2, 1, 13, 2);
    level.buildDeadBlk(1, 1, 1, 14, 6);
    level.buildDeadBlk(2, 1, 1, 15, 2);
    level.buildDeadBlk(2, 1, 1, 17, 2);
    level.buildDeadBlk(2, 2, 1, 19, 5);
    level.buildDeadBlk(1, 2, 3, 1, 2);
    level.buildDeadBlk(1, 1, 3, 2, 6);
    level.buildDeadBlk(1, 1, 3, 19, 6);
    level.buildDeadBlk(1, 2, 3, 20, 2);
    level.buildDeadBlk(1, 2, 5, 1, 2);
    level.buildDeadBlk(1, 2, 5, 20, 2);
    level.buildDeadBlk(1, 1, 7, 1, 6);
    level.buildDeadBlk(1, 1, 7, 20, 6);

    // The exit room: two banks on a stepped floor, between two upright doors.
    level.buildDeadBlk(1, 1, 7, 9, 6);
    // The floor is dead from column 9 to 12 in row 7 and from 8 to 13 in row 8, so there is no way
    // up into the exit room. The ball has to come in sideways, past an upright door at column 7 or
    // 14.
    level.buildDeadBlk(2, 1, 7, 10, 3);
    level.buildDeadBlk(1, 1, 7, 12, 6);
    level.buildDeadBlk(1, 1, 8, 8, 6);
    level.buildDeadBlk(2, 1, 8, 9, 3);
    level.buildDeadBlk(2, 1, 8, 11, 3);
    level.buildDeadBlk(1, 1, 8, 13, 6);
    level.buildBankBlk(3, 10);
    level.buildBankBlk(5, 10);
    // The first two numbers place the switch, the next two the door, and the final 1 stands the
    // door upright. The wiring is crossed: the switch at column 17 is in the right room and works
    // the door at column 7, while the one at column 3 works the door at column 14. Uncrossed, one
    // side room would be enough to reach the exit.
    level.buildRotatingDoor(5, 17, 2, 7, 1);
    level.buildRotatingDoor(5, 3, 2, 14, 1);

    // The side rooms, and the doors that floor them.
    level.buildKnob(4, 2, 0);
    level.buildKnob(4, 19, 0);
    level.buildKnob(6, 2, 0);
    level.buildKnob(6, 19, 0);
    level.buildGemWindow(2, 3);
    level.buildGemWindow(2, 5);
    level.buildGemWindow(2, 15);
    level.buildGemWindow(2, 17);
    level.buildGemWindow(9, 10);
    // Without a fifth argument the door lies flat, seven cells long, so the two close row 8 over
    // columns 1 to 7 and 14 to 20. These switches work their own side. A full route is: switch at
    // row 9, column 8; left room; switch at row 5, column 3, which opens the right door of the
    // exit room; switch at row 9, column 12; right room; exit room.
    level.buildRotatingDoor(9, 8, 8, 1);
    level.buildRotatingDoor(9, 12, 8, 14);

    // The upper wall, in five bands.
    level.buildBlk(2, 1, 11, 1, 8, 2);
    // Ten blocks to a row leave no gap in rows 11 to 15, so the wall has to be broken through
    // before the switches in row 9 can be reached. Each band has its own colour, and all have
    // hardness 2.
    level.buildBlk(2, 1, 11, 3, 8, 2);
    level.buildBlk(2, 1, 11, 5, 8, 2);
    level.buildBlk(2, 1, 11, 7, 8, 2);
    level.buildBlk(2, 1, 11, 9, 8, 2);
    level.buildBlk(2, 1, 11, 11, 8, 2);
    level.buildBlk(2, 1, 11, 13, 8, 2);
    level.buildBlk(2, 1, 11, 15, 8, 2);
    level.buildBlk(2, 1, 11, 17, 8, 2);
    level.buildBlk(2, 1, 11, 19, 8, 2);
    level.buildBlk(2, 1, 12, 1, 14, 2);
    level.buildBlk(2, 1, 12, 3, 14, 2);
    level.buildBlk(2, 1, 12, 5, 14, 2);
    level.buildBlk(2, 1, 12, 7, 14, 2);
    level.buildBlk(2, 1, 12, 9, 14, 2);
    level.buildBlk(2, 1, 12, 11, 14, 2);
    level.buildBlk(2, 1, 12, 13, 14, 2);
    level.buildBlk(2, 1, 12, 15, 14, 2);
    level.buildBlk(2, 1, 12, 17, 14, 2);
    level.buildBlk(2, 1, 12, 19, 14, 2);
    level.buildBlk(2, 1, 13, 1, 27, 2);
    level.buildBlk(2, 1, 13, 3, 27, 2);
    level.buildBlk(2, 1, 13, 5, 27, 2);
    level.buildBlk(2, 1, 13, 7, 27, 2);
    level.buildBlk(2, 1, 13, 9, 27, 2);
    level.buildBlk(2, 1, 13, 11, 27, 2);
    level.buildBlk(2, 1, 13, 13, 27, 2);
    level.buildBlk(2, 1, 13, 15, 27, 2);
    level.buildBlk(2, 1, 13, 17, 27, 2);
    level.buildBlk(2, 1, 13, 19, 27, 2);
    level.buildBlk(2, 1, 14, 1, 2, 2);
    level.buildBlk(2, 1, 14, 3, 2, 2);
    level.buildBlk(2, 1, 14, 5, 2, 2);
    level.buildBlk(2, 1, 14, 7, 2, 2);
    level.buildBlk(2, 1, 14, 9, 2, 2);
    level.buildBlk(2, 1, 14, 11, 2, 2);
    level.buildBlk(2, 1, 14, 13, 2, 2);
    level.buildBlk(2, 1, 14, 15, 2, 2);
    level.buildBlk(2, 1, 14, 17, 2, 2);
    level.buildBlk(2, 1, 14, 19, 2, 2);
    level.buildBlk(2, 1, 15, 1, 5, 2);
    level.buildBlk(2, 1, 15, 3, 5, 2);
    level.buildBlk(2, 1, 15, 5, 5, 2);
    level.buildBlk(2, 1, 15, 7, 5, 2);
    level.buildBlk(2, 1, 15, 9, 5, 2);
    level.buildBlk(2, 1, 15, 11, 5, 2);
    level.buildBlk(2, 1, 15, 13, 5, 2);
    level.buildBlk(2, 1, 15, 15, 5, 2);
    level.buildBlk(2, 1, 15, 17, 5, 2);
    level.buildBlk(2, 1, 15, 19, 5, 2);

    // The lower wall, on a row of upright blocks.
    level.buildBlk(2, 1, 17, 1, 23, 3);
    level.buildBlk(2, 1, 17, 3, 23, 3);
    level.buildBlk(2, 1, 17, 5, 23, 3);
    level.buildBlk(2, 1, 17, 7, 23, 3);
    level.buildBlk(2, 1, 17, 9, 23, 3);
    level.buildBlk(2, 1, 17, 11, 23, 3);
    level.buildBlk(2, 1, 17, 13, 23, 3);
    level.buildBlk(2, 1, 17, 15, 23, 3);
    level.buildBlk(2, 1, 17, 17, 23, 3);
    level.buildBlk(2, 1, 17, 19, 23, 3);
    level.buildBlk(2, 1, 18, 1, 23, 3);
    level.buildBlk(2, 1, 18, 3, 23, 3);
    level.buildBlk(2, 1, 18, 5, 23, 3);
    level.buildBlk(2, 1, 18, 7, 23, 3);
    level.buildBlk(2, 1, 18, 9, 23, 3);
    level.buildBlk(2, 1, 18, 11, 23, 3);
    level.buildBlk(2, 1, 18, 13, 23, 3);
    level.buildBlk(2, 1, 18, 15, 23, 3);
    level.buildBlk(2, 1, 18, 17, 23, 3);
    level.buildBlk(2, 1, 18, 19, 23, 3);
    level.buildBlk(1, 2, 19, 1, 10, 2);
    // The colours run 10, 8, 8, 10 and repeat every four columns, five times over the twenty.
    // Neighbouring uprights of one colour therefore read as pairs.
    level.buildBlk(1, 2, 19, 2, 8, 2);
    level.buildBlk(1, 2, 19, 3, 8, 2);
    level.buildBlk(1, 2, 19, 4, 10, 2);
    level.buildBlk(1, 2, 19, 5, 10, 2);
    level.buildBlk(1, 2, 19, 6, 8, 2);
    level.buildBlk(1, 2, 19, 7, 8, 2);
    level.buildBlk(1, 2, 19, 8, 10, 2);
    level.buildBlk(1, 2, 19, 9, 10, 2);
    level.buildBlk(1, 2, 19, 10, 8, 2);
    level.buildBlk(1, 2, 19, 11, 8, 2);
    level.buildBlk(1, 2, 19, 12, 10, 2);
    level.buildBlk(1, 2, 19, 13, 10, 2);
    level.buildBlk(1, 2, 19, 14, 8, 2);
    level.buildBlk(1, 2, 19, 15, 8, 2);
    level.buildBlk(1, 2, 19, 16, 10, 2);
    level.buildBlk(1, 2, 19, 17, 10, 2);
    level.buildBlk(1, 2, 19, 18, 8, 2);
    level.buildBlk(1, 2, 19, 19, 8, 2);
    level.buildBlk(1, 2, 19, 20, 10, 2);
}

// A mine shaft between two locks. The switch at its head opens both upper doors; then the left lock
// leads to the key and the right one to the exit.
void buildLvl21(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 16, 22);
    // The key is in the top left corner and the exit in the top right, each at the end of its own
    // lock, so a player who wants both has to work both lower doors.
    level.buildKey(2, 4, 132);
    level.setEdges(1, 20);
    level.setArtPanels(2, 5, 9);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;

    // The top band: diamonds between the key, the kill block and the exit.
    level.buildKillBlk(1, 10, 2);
    // The windows fill columns 6 to 9 and 12 to 15 of rows 1 and 2, right up to a kill block two
    // cells square. A ball that tries to cross along the top from the key to the exit runs into
    // it, and the dead blocks in rows 3 and 4 from column 8 to 13 leave no way round underneath.
    level.buildGemWindow(1, 6, 3);
    level.buildGemWindow(1, 8, 3);
    level.buildGemWindow(1, 12, 3);
    level.buildGemWindow(1, 14, 3);

    // The short rows under it.
    level.buildBlk(2, 1, 3, 3, 23);
    level.buildBlk(1, 1, 3, 5, 23);
    level.buildBlk(2, 1, 3, 6, 23);
    level.buildBlk(2, 1, 3, 14, 23);
    level.buildBlk(1, 1, 3, 16, 23);
    level.buildBlk(2, 1, 3, 17, 23);
    level.buildBlk(2, 1, 4, 3, 26);
    level.buildBlk(1, 1, 4, 5, 26);
    level.buildBlk(2, 1, 4, 6, 26);
    level.buildBlk(2, 1, 4, 14, 26);
    level.buildBlk(1, 1, 4, 16, 26);
    level.buildBlk(2, 1, 4, 17, 26);

    // The walls of the locks and of the shaft.
    level.buildDeadBlk(2, 2, 1, 1, 4);
    level.buildDeadBlk(2, 2, 1, 19, 4);
    level.buildDeadBlk(2, 2, 3, 1, 4);
    level.buildDeadBlk(2, 2, 3, 8, 4);
    level.buildDeadBlk(2, 2, 3, 10, 4);
    level.buildDeadBlk(2, 2, 3, 12, 4);
    level.buildDeadBlk(2, 2, 3, 19, 4);
    level.buildDeadBlk(2, 2, 5, 1, 4);
    // From row 5 the walls at columns 9 and 12 enclose a shaft two cells wide and run down to row
    // 10. The dead blocks in rows 3 and 4 cap it, so the switch at its head can be reached only
    // from below.
    level.buildDeadBlk(1, 2, 5, 9, 4);
    level.buildDeadBlk(1, 2, 5, 12, 4);
    level.buildDeadBlk(2, 2, 5, 19, 4);
    level.buildDeadBlk(1, 2, 7, 1, 4);
    level.buildDeadBlk(1, 2, 7, 9, 4);
    level.buildDeadBlk(1, 2, 7, 12, 4);
    level.buildDeadBlk(1, 2, 7, 20, 4);
    level.buildDeadBlk(1, 2, 9, 1, 4);
    level.buildDeadBlk(1, 2, 9, 9, 4);
    level.buildDeadBlk(1, 2, 9, 12, 4);
    level.buildDeadBlk(1, 2, 9, 20, 4);
    level.buildDeadBlk(1, 2, 11, 1, 4);
    level.buildDeadBlk(1, 2, 11, 20, 4);
    level.buildDeadBlk(2, 2, 13, 1, 4);
    level.buildDeadBlk(2, 2, 13, 19, 4);

    // The shaft.
    level.buildBlk(2, 1, 9, 10, 27, 5);
    // Six rows of hardness 5, rows 9 to 14, stand under the window in rows 7 and 8, and the switch
    // is above that in row 5. The lower four rows hang below the shaft's walls, so they can be hit
    // from the side as well.
    level.buildBlk(2, 1, 10, 10, 27, 5);
    level.buildBlk(2, 1, 11, 10, 27, 5);
    level.buildBlk(2, 1, 12, 10, 27, 5);
    level.buildBlk(2, 1, 13, 10, 27, 5);
    level.buildBlk(2, 1, 14, 10, 27, 5);
    level.buildKnob(9, 8, 0);
    level.buildKnob(9, 13, 0);
    level.buildKnob(10, 8, 0);
    level.buildKnob(10, 13, 0);
    level.buildKnob(11, 9);
    level.buildKnob(11, 12);
    level.buildGemWindow(7, 10, 3);

    // The upper doors share the shaft's switch; each lower switch works the far door.
    level.buildRotatingDoor(5, 10, 7, 2);
    // Two doors may name one switch: a hit at row 5, column 10 works both doors of row 7. The
    // doors of row 11 are crossed, since the switch at column 13 works the door at column 2 and
    // the one at column 7 the door at column 13. For the key, the ball therefore needs the shaft's
    // switch and then the lower switch on the right.
    level.buildRotatingDoor(5, 10, 7, 13);
    level.buildRotatingDoor(12, 13, 11, 2);
    level.buildRotatingDoor(12, 7, 11, 13);

    // Pit props and stacks of hard blocks.
    level.buildBlk(1, 2, 15, 1, 11, 2);
    // The pattern repeats every four columns: a soft upright, a stack two cells wide, another
    // upright. The stack is a flat block in row 15, a square one in rows 16 and 17 and a flat one
    // in row 18, all of hardness 4. The uprights have hardness 2, so they are the quicker way
    // through, although the rows have no gaps.
    level.buildBlk(2, 1, 15, 2, 14, 4);
    level.buildBlk(1, 2, 15, 4, 11, 2);
    level.buildBlk(1, 2, 15, 5, 11, 2);
    level.buildBlk(2, 1, 15, 6, 14, 4);
    level.buildBlk(1, 2, 15, 8, 11, 2);
    level.buildBlk(1, 2, 15, 9, 11, 2);
    level.buildBlk(2, 1, 15, 10, 14, 4);
    level.buildBlk(1, 2, 15, 12, 11, 2);
    level.buildBlk(1, 2, 15, 13, 11, 2);
    level.buildBlk(2, 1, 15, 14, 14, 4);
    level.buildBlk(1, 2, 15, 16, 11, 2);
    level.buildBlk(1, 2, 15, 17, 11, 2);
    level.buildBlk(2, 1, 15, 18, 14, 4);
    level.buildBlk(1, 2, 15, 20, 11, 2);
    level.buildBlk(2, 2, 16, 2, 28, 4);
    level.buildBlk(2, 2, 16, 6, 28, 4);
    level.buildBlk(2, 2, 16, 10, 28, 4);
    level.buildBlk(2, 2, 16, 14, 28, 4);
    level.buildBlk(2, 2, 16, 18, 28, 4);
    level.buildBlk(1, 2, 17, 1, 10, 2);
    level.buildBlk(1, 2, 17, 4, 10, 2);
    level.buildBlk(1, 2, 17, 5, 10, 2);
    level.buildBlk(1, 2, 17, 8, 10, 2);
    level.buildBlk(1, 2, 17, 9, 10, 2);
    level.buildBlk(1, 2, 17, 12, 10, 2);
    level.buildBlk(1, 2, 17, 13, 10, 2);
    level.buildBlk(1, 2, 17, 16, 10, 2);
    level.buildBlk(1, 2, 17, 17, 10, 2);
    level.buildBlk(1, 2, 17, 20, 10, 2);
    level.buildBlk(2, 1, 18, 2, 14, 4);
    level.buildBlk(2, 1, 18, 6, 14, 4);
    level.buildBlk(2, 1, 18, 10, 14, 4);
    level.buildBlk(2, 1, 18, 14, 14, 4);
    level.buildBlk(2, 1, 18, 18, 14, 4);

    // The bedrock.
    level.buildBlk(2, 2, 19, 1, 5, 2);
    // Ten square blocks fill rows 19 and 20. The colours 5, 2, 5, 2, 5 are mirrored in the right
    // half, so two blocks of colour 5 meet in the middle.
    level.buildBlk(2, 2, 19, 3, 2, 2);
    level.buildBlk(2, 2, 19, 5, 5, 2);
    level.buildBlk(2, 2, 19, 7, 2, 2);
    level.buildBlk(2, 2, 19, 9, 5, 2);
    level.buildBlk(2, 2, 19, 11, 5, 2);
    level.buildBlk(2, 2, 19, 13, 2, 2);
    level.buildBlk(2, 2, 19, 15, 5, 2);
    level.buildBlk(2, 2, 19, 17, 2, 2);
    level.buildBlk(2, 2, 19, 19, 5, 2);
}

// A chequered tower with the exit at its top. The two switches at the foot swing its doors open,
// and the way there leads through the sliding gates at the sides.
void buildLvl22(LevelBuilder& level) {
    level.buildExit(1, 10, 23);
    level.setEdges(1, 20);
    level.setArtPanels(3, 1, 2);
    level.paddBallSkin = 2;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The edge walls and the tower's walls.
    level.buildDeadBlk(2, 2, 1, 1);
    // The tower's walls are dead in rows 1 to 5, at columns 7 and 8 and at 13 and 14. Below that
    // the two upright doors carry them on from row 6 to row 12, and the vaults take over in row
    // 13. The inside, columns 9 to 12, therefore stays shut off from the sides until a door
    // swings.
    level.buildDeadBlk(2, 2, 1, 7);
    level.buildDeadBlk(1, 1, 1, 9, 3);
    level.buildDeadBlk(1, 1, 1, 12, 3);
    level.buildDeadBlk(2, 2, 1, 13);
    level.buildDeadBlk(2, 2, 1, 19);
    level.buildDeadBlk(1, 2, 3, 1, 3);
    level.buildDeadBlk(2, 2, 3, 7);
    level.buildDeadBlk(2, 2, 3, 13);
    level.buildDeadBlk(1, 2, 3, 20, 3);
    level.buildDeadBlk(1, 2, 5, 1, 3);
    level.buildDeadBlk(2, 1, 5, 7, 3);
    level.buildDeadBlk(2, 1, 5, 13, 3);
    level.buildDeadBlk(1, 2, 5, 20, 3);
    level.buildDeadBlk(1, 2, 7, 1, 3);
    level.buildDeadBlk(1, 2, 7, 20, 3);
    level.buildDeadBlk(1, 2, 9, 1, 3);
    level.buildDeadBlk(1, 2, 9, 20, 3);
    level.buildDeadBlk(1, 1, 11, 1, 3);
    level.buildDeadBlk(1, 1, 11, 20, 3);

    // The chequer under the exit.
    level.buildBlk(1, 1, 2, 9, 37);
    // The colour follows the sum of row and column, 35 when it is even and 37 when it is odd: 2 +
    // 10 = 12 gives 35 here, and 3 + 10 = 13 gives 37 one row down.
    level.buildBlk(1, 1, 2, 10, 35);
    level.buildBlk(1, 1, 2, 11, 37);
    level.buildBlk(1, 1, 2, 12, 35);
    level.buildBlk(1, 1, 3, 9, 35);
    level.buildBlk(1, 1, 3, 10, 37);
    level.buildBlk(1, 1, 3, 11, 35);
    level.buildBlk(1, 1, 3, 12, 37);
    level.buildBlk(1, 1, 4, 9, 37);
    level.buildBlk(1, 1, 4, 10, 35);
    level.buildBlk(1, 1, 4, 11, 37);
    level.buildBlk(1, 1, 4, 12, 35);
    level.buildBlk(1, 1, 5, 9, 35);
    level.buildBlk(1, 1, 5, 10, 37);
    level.buildBlk(1, 1, 5, 11, 35);
    level.buildBlk(1, 1, 5, 12, 37);

    // The tower's doors and the sliding gates.
    level.buildSlidingDoor(12, 1, 5);
    // A gate is eight cells long, so the pair covers columns 1 to 8 and 13 to 20 of row 12. Right
    // below each gate the vault row is dead except for four columns, 3 to 6 or 15 to 18, and two
    // banks fill those.
    level.buildSlidingDoor(12, 13, 5);
    // Each switch works the door on its own side: row 17, column 8 the door at column 8, and
    // column 12 the door at column 13. One of them is enough to get into the tower.
    level.buildRotatingDoor(17, 8, 6, 8, 1);
    level.buildRotatingDoor(17, 12, 6, 13, 1);

    // The side columns, under their rubies.
    level.buildBlk(2, 1, 3, 4, 8, 3);
    level.buildBlk(2, 1, 3, 16, 8, 3);
    // From row 4 to row 10 single cells of colour 17 edge a middle of colour 8. Row 7 breaks the
    // pattern with two single cells of colour 33. Knobs stand at the four corners of the column,
    // in rows 3 and 11, and take the place of the edge cells there.
    level.buildBlk(1, 1, 4, 3, 17, 3);
    level.buildBlk(2, 1, 4, 4, 8, 3);
    level.buildBlk(1, 1, 4, 6, 17, 3);
    level.buildBlk(1, 1, 4, 15, 17, 3);
    level.buildBlk(2, 1, 4, 16, 8, 3);
    level.buildBlk(1, 1, 4, 18, 17, 3);
    level.buildBlk(1, 1, 5, 3, 17, 3);
    level.buildBlk(2, 1, 5, 4, 8, 3);
    level.buildBlk(1, 1, 5, 6, 17, 3);
    level.buildBlk(1, 1, 5, 15, 17, 3);
    level.buildBlk(2, 1, 5, 16, 8, 3);
    level.buildBlk(1, 1, 5, 18, 17, 3);
    level.buildBlk(1, 1, 6, 3, 17, 3);
    level.buildBlk(2, 1, 6, 4, 8, 3);
    level.buildBlk(1, 1, 6, 6, 17, 3);
    level.buildBlk(1, 1, 6, 15, 17, 3);
    level.buildBlk(2, 1, 6, 16, 8, 3);
    level.buildBlk(1, 1, 6, 18, 17, 3);
    level.buildBlk(1, 1, 7, 3, 17, 3);
    level.buildBlk(1, 1, 7, 4, 33, 3);
    level.buildBlk(1, 1, 7, 5, 33, 3);
    level.buildBlk(1, 1, 7, 6, 17, 3);
    level.buildBlk(1, 1, 7, 15, 17, 3);
    level.buildBlk(1, 1, 7, 16, 33, 3);
    level.buildBlk(1, 1, 7, 17, 33, 3);
    level.buildBlk(1, 1, 7, 18, 17, 3);
    level.buildBlk(1, 1, 8, 3, 17, 3);
    level.buildBlk(2, 1, 8, 4, 8, 3);
    level.buildBlk(1, 1, 8, 6, 17, 3);
    level.buildBlk(1, 1, 8, 15, 17, 3);
    level.buildBlk(2, 1, 8, 16, 8, 3);
    level.buildBlk(1, 1, 8, 18, 17, 3);
    level.buildBlk(1, 1, 9, 3, 17, 3);
    level.buildBlk(2, 1, 9, 4, 8, 3);
    level.buildBlk(1, 1, 9, 6, 17, 3);
    level.buildBlk(1, 1, 9, 15, 17, 3);
    level.buildBlk(2, 1, 9, 16, 8, 3);
    level.buildBlk(1, 1, 9, 18, 17, 3);
    level.buildBlk(1, 1, 10, 3, 17, 3);
    level.buildBlk(2, 1, 10, 4, 8, 3);
    level.buildBlk(1, 1, 10, 6, 17, 3);
    level.buildBlk(1, 1, 10, 15, 17, 3);
    level.buildBlk(2, 1, 10, 16, 8, 3);
    level.buildBlk(1, 1, 10, 18, 17, 3);
    level.buildBlk(2, 1, 11, 4, 8, 3);
    level.buildBlk(2, 1, 11, 16, 8, 3);
    level.buildKnob(3, 3);
    level.buildKnob(3, 6);
    level.buildKnob(3, 15);
    level.buildKnob(3, 18);
    level.buildKnob(11, 3);
    level.buildKnob(11, 6);
    level.buildKnob(11, 15);
    level.buildKnob(11, 18);
    level.buildGemWindow(1, 3);
    level.buildGemWindow(1, 5);
    level.buildGemWindow(1, 15);
    level.buildGemWindow(1, 17);

    // The vaults, and the switch pockets under them.
    level.buildDeadBlk(2, 2, 13, 1);
    // Rows 13 and 14 are filled from edge to edge, with dead blocks between pairs of banks and
    // chests. Under them the dead blocks of rows 15 and 16 roof the pockets, and those of rows 17
    // and 18 leave only columns 8 and 9 and columns 12 and 13 open. The pockets thus face down,
    // and their switches are hit from the chequered floor.
    level.buildDeadBlk(2, 2, 13, 7);
    level.buildDeadBlk(2, 2, 13, 13);
    level.buildDeadBlk(2, 2, 13, 19);
    level.buildDeadBlk(1, 2, 15, 1, 3);
    level.buildDeadBlk(1, 2, 15, 8, 3);
    level.buildDeadBlk(2, 2, 15, 9);
    level.buildDeadBlk(2, 2, 15, 11);
    level.buildDeadBlk(1, 2, 15, 13, 3);
    level.buildDeadBlk(1, 2, 15, 20, 3);
    level.buildDeadBlk(2, 2, 17, 6);
    level.buildDeadBlk(2, 2, 17, 10);
    level.buildDeadBlk(2, 2, 17, 14);
    level.buildBankBlk(13, 3);
    level.buildBankBlk(13, 5);
    level.buildBankBlk(13, 15);
    level.buildBankBlk(13, 17);
    level.buildChestBlk(13, 9);
    level.buildChestBlk(13, 11);
    level.buildGemWindow(11, 9, 3);
    level.buildGemWindow(11, 11, 3);

    // The rubble under the gates.
    level.buildBlk(1, 1, 15, 2, 8, 3);
    // A frame of colour 8 and hardness 3 holds a loose chequer of default hardness. On the left
    // the chequer follows the floor's rule, 6 for an even sum of row and column and 7 for an odd
    // one: 15 + 3 = 18 gives 6. The right side is the mirror image, so there the rule is turned
    // round.
    level.buildBlk(1, 1, 15, 3, 6);
    level.buildBlk(1, 1, 15, 4, 7);
    level.buildBlk(1, 1, 15, 5, 6);
    level.buildBlk(1, 1, 15, 6, 7);
    level.buildBlk(1, 1, 15, 7, 8, 3);
    level.buildBlk(1, 1, 15, 14, 8, 3);
    level.buildBlk(1, 1, 15, 15, 7);
    level.buildBlk(1, 1, 15, 16, 6);
    level.buildBlk(1, 1, 15, 17, 7);
    level.buildBlk(1, 1, 15, 18, 6);
    level.buildBlk(1, 1, 15, 19, 8, 3);
    level.buildBlk(1, 1, 16, 2, 8, 3);
    level.buildBlk(1, 1, 16, 3, 7);
    level.buildBlk(1, 1, 16, 4, 6);
    level.buildBlk(1, 1, 16, 5, 7);
    level.buildBlk(1, 1, 16, 6, 6);
    level.buildBlk(1, 1, 16, 7, 8, 3);
    level.buildBlk(1, 1, 16, 14, 8, 3);
    level.buildBlk(1, 1, 16, 15, 6);
    level.buildBlk(1, 1, 16, 16, 7);
    level.buildBlk(1, 1, 16, 17, 6);
    level.buildBlk(1, 1, 16, 18, 7);
    level.buildBlk(1, 1, 16, 19, 8, 3);
    level.buildBlk(1, 1, 17, 2, 8, 3);
    level.buildBlk(1, 1, 17, 3, 6);
    level.buildBlk(1, 1, 17, 4, 7);
    level.buildBlk(1, 1, 17, 5, 8, 3);
    level.buildBlk(1, 1, 17, 16, 8, 3);
    level.buildBlk(1, 1, 17, 17, 7);
    level.buildBlk(1, 1, 17, 18, 6);
    level.buildBlk(1, 1, 17, 19, 8, 3);
    level.buildBlk(1, 1, 18, 2, 8, 3);
    level.buildBlk(1, 1, 18, 3, 7);
    level.buildBlk(1, 1, 18, 4, 6);
    level.buildBlk(1, 1, 18, 5, 8, 3);
    level.buildBlk(1, 1, 18, 16, 8, 3);
    level.buildBlk(1, 1, 18, 17, 6);
    level.buildBlk(1, 1, 18, 18, 7);
    level.buildBlk(1, 1, 18, 19, 8, 3);

    // The chequered floor.
    level.buildBlk(1, 1, 19, 1, 6);
    // Single cells fill both rows, with the two colours swapped in row 20, so no two cells of one
    // colour lie side by side. They have the default hardness.
    level.buildBlk(1, 1, 19, 2, 7);
    level.buildBlk(1, 1, 19, 3, 6);
    level.buildBlk(1, 1, 19, 4, 7);
    level.buildBlk(1, 1, 19, 5, 6);
    level.buildBlk(1, 1, 19, 6, 7);
    level.buildBlk(1, 1, 19, 7, 6);
    level.buildBlk(1, 1, 19, 8, 7);
    level.buildBlk(1, 1, 19, 9, 6);
    level.buildBlk(1, 1, 19, 10, 7);
    level.buildBlk(1, 1, 19, 11, 6);
    level.buildBlk(1, 1, 19, 12, 7);
    level.buildBlk(1, 1, 19, 13, 6);
    level.buildBlk(1, 1, 19, 14, 7);
    level.buildBlk(1, 1, 19, 15, 6);
    level.buildBlk(1, 1, 19, 16, 7);
    level.buildBlk(1, 1, 19, 17, 6);
    level.buildBlk(1, 1, 19, 18, 7);
    level.buildBlk(1, 1, 19, 19, 6);
    level.buildBlk(1, 1, 19, 20, 7);
    level.buildBlk(1, 1, 20, 1, 7);
    level.buildBlk(1, 1, 20, 2, 6);
    level.buildBlk(1, 1, 20, 3, 7);
    level.buildBlk(1, 1, 20, 4, 6);
    level.buildBlk(1, 1, 20, 5, 7);
    level.buildBlk(1, 1, 20, 6, 6);
    level.buildBlk(1, 1, 20, 7, 7);
    level.buildBlk(1, 1, 20, 8, 6);
    level.buildBlk(1, 1, 20, 9, 7);
    level.buildBlk(1, 1, 20, 10, 6);
    level.buildBlk(1, 1, 20, 11, 7);
    level.buildBlk(1, 1, 20, 12, 6);
    level.buildBlk(1, 1, 20, 13, 7);
    level.buildBlk(1, 1, 20, 14, 6);
    level.buildBlk(1, 1, 20, 15, 7);
    level.buildBlk(1, 1, 20, 16, 6);
    level.buildBlk(1, 1, 20, 17, 7);
    level.buildBlk(1, 1, 20, 18, 6);
    level.buildBlk(1, 1, 20, 19, 7);
    level.buildBlk(1, 1, 20, 20, 6);
}

// A striped wall with a double laser through its heart. Each end hides one switch; beyond it, the
// ball has to go round the roof to the exit.
void buildLvl23(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(3, 10, 24);
    level.setEdges(1, 20);
    level.setArtPanels(2, 1, 11);
    level.paddBallSkin = 2;
    level.toolPillProb = 35;
    level.xLifeProb = 2;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType6 = true;
    level.pillType7 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The roof and the banks.
    level.buildDeadBlk(2, 2, 4, 5, 2);
    level.buildDeadBlk(2, 2, 4, 15, 2);
    // Row 5 is dead from column 5 to 16, and the ends are raised to row 4. The exit in row 3
    // stands above this tray and can't be hit from straight below; the ways past are columns 1 to
    // 4 and 17 to 20.
    level.buildDeadBlk(2, 1, 5, 7, 2);
    level.buildDeadBlk(2, 1, 5, 9, 2);
    level.buildDeadBlk(2, 1, 5, 11, 2);
    level.buildDeadBlk(2, 1, 5, 13, 2);
    level.buildBankBlk(1, 1);
    level.buildBankBlk(1, 19);

    // The upper wall.
    level.buildBlk(1, 1, 7, 1, 21, 3);
    // Colour 21 goes with hardness 3 and colour 18 with hardness 2. The stripes slant, because
    // each row is shifted one column to the left of the row above: the hard block at columns 4 and
    // 5 in row 7 is followed by 3 and 4 in row 8 and 2 and 3 in row 9. Single cells at the ends
    // make up the odd rows.
    level.buildBlk(2, 1, 7, 2, 18, 2);
    level.buildBlk(2, 1, 7, 4, 21, 3);
    level.buildBlk(2, 1, 7, 6, 18, 2);
    level.buildBlk(2, 1, 7, 8, 21, 3);
    level.buildBlk(2, 1, 7, 10, 18, 2);
    level.buildBlk(2, 1, 7, 12, 21, 3);
    level.buildBlk(2, 1, 7, 14, 18, 2);
    level.buildBlk(2, 1, 7, 16, 21, 3);
    level.buildBlk(2, 1, 7, 18, 18, 2);
    level.buildBlk(1, 1, 7, 20, 21, 3);
    level.buildBlk(2, 1, 8, 1, 18, 2);
    level.buildBlk(2, 1, 8, 3, 21, 3);
    level.buildBlk(2, 1, 8, 5, 18, 2);
    level.buildBlk(2, 1, 8, 7, 21, 3);
    level.buildBlk(2, 1, 8, 9, 18, 2);
    level.buildBlk(2, 1, 8, 11, 21, 3);
    level.buildBlk(2, 1, 8, 13, 18, 2);
    level.buildBlk(2, 1, 8, 15, 21, 3);
    level.buildBlk(2, 1, 8, 17, 18, 2);
    level.buildBlk(2, 1, 8, 19, 21, 3);
    level.buildBlk(1, 1, 9, 1, 18, 2);
    level.buildBlk(2, 1, 9, 2, 21, 3);
    level.buildBlk(2, 1, 9, 4, 18, 2);
    level.buildBlk(2, 1, 9, 6, 21, 3);
    level.buildBlk(2, 1, 9, 8, 18, 2);
    level.buildBlk(2, 1, 9, 10, 21, 3);
    level.buildBlk(2, 1, 9, 12, 18, 2);
    level.buildBlk(2, 1, 9, 14, 21, 3);
    level.buildBlk(2, 1, 9, 16, 18, 2);
    level.buildBlk(2, 1, 9, 18, 21, 3);
    level.buildBlk(1, 1, 9, 20, 18, 2);

    // The lasers and the line between them. The left switch works the upper one.
    level.buildDeadBlk(2, 2, 10, 1, 4);
    level.buildDeadBlk(2, 2, 10, 19, 4);
    // With this cell and its twin at column 18, row 11 is closed from edge to edge: dead at
    // columns 1 to 3 and 18 to 20, blocks between. The dead corners also roof the two switches in
    // row 12, so those are reached by breaking up through the lower wall.
    level.buildDeadBlk(1, 1, 11, 3, 4);
    level.buildDeadBlk(1, 1, 11, 18, 4);
    level.buildBlk(2, 1, 11, 4, 39, 3);
    level.buildBlk(2, 1, 11, 6, 39, 3);
    level.buildBlk(2, 1, 11, 8, 39, 3);
    level.buildBlk(2, 1, 11, 10, 39, 3);
    level.buildBlk(2, 1, 11, 12, 39, 3);
    level.buildBlk(2, 1, 11, 14, 39, 3);
    level.buildBlk(2, 1, 11, 16, 39, 3);
    // After the switch come the two posts, row and column each. The left switch puts out the beam
    // over the line, in row 10, and the right switch the one under it, in row 12. A ball coming
    // from below has to cross both rows, so one switch alone does not open the way.
    level.buildFence(12, 1, 10, 3, 10, 18);
    level.buildFence(12, 19, 12, 3, 12, 18);

    // The lower wall.
    level.buildBlk(1, 1, 13, 1, 18, 2);
    // The stripes carry on as if the lasers did not interrupt them. They repeat every four rows,
    // so row 13 is laid like row 9, and row 16 like rows 8 and 20. To add or drop a row without
    // breaking the slant, keep to that cycle.
    level.buildBlk(2, 1, 13, 2, 21, 3);
    level.buildBlk(2, 1, 13, 4, 18, 2);
    level.buildBlk(2, 1, 13, 6, 21, 3);
    level.buildBlk(2, 1, 13, 8, 18, 2);
    level.buildBlk(2, 1, 13, 10, 21, 3);
    level.buildBlk(2, 1, 13, 12, 18, 2);
    level.buildBlk(2, 1, 13, 14, 21, 3);
    level.buildBlk(2, 1, 13, 16, 18, 2);
    level.buildBlk(2, 1, 13, 18, 21, 3);
    level.buildBlk(1, 1, 13, 20, 18, 2);
    level.buildBlk(2, 1, 14, 1, 21, 3);
    level.buildBlk(2, 1, 14, 3, 18, 2);
    level.buildBlk(2, 1, 14, 5, 21, 3);
    level.buildBlk(2, 1, 14, 7, 18, 2);
    level.buildBlk(2, 1, 14, 9, 21, 3);
    level.buildBlk(2, 1, 14, 11, 18, 2);
    level.buildBlk(2, 1, 14, 13, 21, 3);
    level.buildBlk(2, 1, 14, 15, 18, 2);
    level.buildBlk(2, 1, 14, 17, 21, 3);
    level.buildBlk(2, 1, 14, 19, 18, 2);
    level.buildBlk(1, 1, 15, 1, 21, 3);
    level.buildBlk(2, 1, 15, 2, 18, 2);
    level.buildBlk(2, 1, 15, 4, 21, 3);
    level.buildBlk(2, 1, 15, 6, 18, 2);
    level.buildBlk(2, 1, 15, 8, 21, 3);
    level.buildBlk(2, 1, 15, 10, 18, 2);
    level.buildBlk(2, 1, 15, 12, 21, 3);
    level.buildBlk(2, 1, 15, 14, 18, 2);
    level.buildBlk(2, 1, 15, 16, 21, 3);
    level.buildBlk(2, 1, 15, 18, 18, 2);
    level.buildBlk(1, 1, 15, 20, 21, 3);
    level.buildBlk(2, 1, 16, 1, 18, 2);
    level.buildBlk(2, 1, 16, 3, 21, 3);
    level.buildBlk(2, 1, 16, 5, 18, 2);
    level.buildBlk(2, 1, 16, 7, 21, 3);
    level.buildBlk(2, 1, 16, 9, 18, 2);
    level.buildBlk(2, 1, 16, 11, 21, 3);
    level.buildBlk(2, 1, 16, 13, 18, 2);
    level.buildBlk(2, 1, 16, 15, 21, 3);
    level.buildBlk(2, 1, 16, 17, 18, 2);
    level.buildBlk(2, 1, 16, 19, 21, 3);
    level.buildBlk(1, 1, 17, 1, 18, 2);
    level.buildBlk(2, 1, 17, 2, 21, 3);
    level.buildBlk(2, 1, 17, 4, 18, 2);
    level.buildBlk(2, 1, 17, 6, 21, 3);
    level.buildBlk(2, 1, 17, 8, 18, 2);
    level.buildBlk(2, 1, 17, 10, 21, 3);
    level.buildBlk(2, 1, 17, 12, 18, 2);
    level.buildBlk(2, 1, 17, 14, 21, 3);
    level.buildBlk(2, 1, 17, 16, 18, 2);
    level.buildBlk(2, 1, 17, 18, 21, 3);
    level.buildBlk(1, 1, 17, 20, 18, 2);
    level.buildBlk(2, 1, 18, 1, 21, 3);
    level.buildBlk(2, 1, 18, 3, 18, 2);
    level.buildBlk(2, 1, 18, 5, 21, 3);
    level.buildBlk(2, 1, 18, 7, 18, 2);
    level.buildBlk(2, 1, 18, 9, 21, 3);
    level.buildBlk(2, 1, 18, 11, 18, 2);
    level.buildBlk(2, 1, 18, 13, 21, 3);
    level.buildBlk(2, 1, 18, 15, 18, 2);
    level.buildBlk(2, 1, 18, 17, 21, 3);
    level.buildBlk(2, 1, 18, 19, 18, 2);
    level.buildBlk(1, 1, 19, 1, 21, 3);
    level.buildBlk(2, 1, 19, 2, 18, 2);
    level.buildBlk(2, 1, 19, 4, 21, 3);
    level.buildBlk(2, 1, 19, 6, 18, 2);
    level.buildBlk(2, 1, 19, 8, 21, 3);
    level.buildBlk(2, 1, 19, 10, 18, 2);
    level.buildBlk(2, 1, 19, 12, 21, 3);
    level.buildBlk(2, 1, 19, 14, 18, 2);
    level.buildBlk(2, 1, 19, 16, 21, 3);
    level.buildBlk(2, 1, 19, 18, 18, 2);
    level.buildBlk(1, 1, 19, 20, 21, 3);
    level.buildBlk(2, 1, 20, 1, 18, 2);
    level.buildBlk(2, 1, 20, 3, 21, 3);
    level.buildBlk(2, 1, 20, 5, 18, 2);
    level.buildBlk(2, 1, 20, 7, 21, 3);
    level.buildBlk(2, 1, 20, 9, 18, 2);
    level.buildBlk(2, 1, 20, 11, 21, 3);
    level.buildBlk(2, 1, 20, 13, 18, 2);
    level.buildBlk(2, 1, 20, 15, 21, 3);
    level.buildBlk(2, 1, 20, 17, 18, 2);
    level.buildBlk(2, 1, 20, 19, 21, 3);
}

// An airlock at each lower corner. In each pocket one switch opens the way and its neighbour shuts
// it again; the exit lies among four turntables, under a treasure room.
void buildLvl24(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(10, 10, 25);
    level.setEdges(1, 20);
    level.setArtPanels(1, 2, 8);
    level.paddBallSkin = 3;
    level.toolPillProb = 50;
    level.xLifeProb = 0;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType5 = true;

    // The treasure room.
    level.buildDeadBlk(2, 2, 1, 8, 4);
    // Dead blocks roof the room over columns 8 to 13. Under them come the chest, the two lives and
    // a floor of three windows in rows 7 and 8, so from below the room is opened by breaking a
    // window.
    level.buildDeadBlk(2, 2, 1, 10, 4);
    level.buildDeadBlk(2, 2, 1, 12, 4);
    level.buildChestBlk(3, 10);
    level.buildXLifeBlk(5, 8);
    level.buildXLifeBlk(5, 12);
    level.buildGemWindow(7, 8, 6);
    level.buildGemWindow(7, 10, 6);
    level.buildGemWindow(7, 12, 6);
    // The fourth argument stands these doors upright: eight cells long, they close columns 7 and
    // 14 from row 1 to row 8, the full height of the room. While they are open the treasure can be
    // reached from the side strips.
    level.buildSlidingDoor(1, 7, 8, 1, 1);
    level.buildSlidingDoor(1, 14, 8, 1, 1);

    // The turntables round the exit.
    level.buildTurntable(9, 7, 12, 1);
    // The four turntables fill rows 9 to 14 at columns 7 to 9 and 12 to 14. Between them a passage
    // two cells wide, columns 10 and 11, leads to the exit in row 10.
    level.buildTurntable(9, 12, 12, 1);
    level.buildTurntable(12, 7, 12, 1);
    level.buildTurntable(12, 12, 12, 1);

    // The side strips, softer towards the bottom.
    level.buildBlk(2, 2, 1, 1, 22, 4);
    // Square blocks alternate with open places, so the ball can work its way up without breaking
    // each one. The hardness is 4 in rows 1 to 4, 3 in rows 5 to 8 and 2 below that, and the
    // colour changes along with it, though rows 9 to 16 have two colours. Banks, knobs and windows
    // fill some of the open places.
    level.buildBlk(2, 2, 1, 5, 22, 4);
    level.buildBlk(2, 2, 1, 15, 22, 4);
    level.buildBlk(2, 2, 1, 19, 22, 4);
    level.buildBlk(2, 2, 3, 3, 22, 4);
    level.buildBlk(2, 2, 3, 17, 22, 4);
    level.buildBlk(2, 2, 5, 1, 19, 3);
    level.buildBlk(2, 2, 5, 5, 19, 3);
    level.buildBlk(2, 2, 5, 15, 19, 3);
    level.buildBlk(2, 2, 5, 19, 19, 3);
    level.buildBlk(2, 2, 7, 3, 19, 3);
    level.buildBlk(2, 2, 7, 17, 19, 3);
    level.buildBlk(2, 2, 9, 1, 18, 2);
    level.buildBlk(2, 2, 9, 5, 18, 2);
    level.buildBlk(2, 2, 9, 15, 18, 2);
    level.buildBlk(2, 2, 9, 19, 18, 2);
    level.buildBlk(2, 2, 11, 3, 18, 2);
    level.buildBlk(2, 2, 11, 17, 18, 2);
    level.buildBlk(2, 2, 13, 1, 12, 2);
    level.buildBlk(2, 2, 13, 5, 12, 2);
    level.buildBlk(2, 2, 13, 15, 12, 2);
    level.buildBlk(2, 2, 13, 19, 12, 2);
    level.buildBlk(2, 2, 15, 3, 12, 2);
    level.buildBlk(2, 2, 15, 17, 12, 2);
    level.buildBankBlk(3, 1);
    level.buildBankBlk(3, 5);
    level.buildBankBlk(3, 15);
    level.buildBankBlk(3, 19);
    level.buildKnob(7, 1);
    level.buildKnob(7, 20);
    level.buildKnob(11, 1);
    level.buildKnob(11, 20);
    level.buildKnob(15, 1);
    level.buildKnob(15, 20);
    level.buildGemWindow(1, 3, 6);
    level.buildGemWindow(1, 17, 6);

    // The floor and the two pockets, and walls that send the ball on up the strips.
    level.buildDeadBlk(1, 2, 15, 5, 4);
    level.buildDeadBlk(1, 2, 15, 16, 4);
    level.buildDeadBlk(1, 2, 18, 5, 4);
    // These blocks roof the pockets in row 18. Below them, row 19 is just wide enough on each side
    // for two switches, at columns 6 and 8 on the left and 12 and 14 on the right, between the
    // outer wall and the dead block in the middle.
    level.buildDeadBlk(2, 1, 18, 6, 4);
    level.buildDeadBlk(2, 1, 18, 8, 4);
    level.buildDeadBlk(2, 1, 18, 12, 4);
    level.buildDeadBlk(2, 1, 18, 14, 4);
    level.buildDeadBlk(1, 2, 18, 16, 4);
    level.buildDeadBlk(2, 2, 19, 10, 3);
    level.buildKnob(17, 6, 0);
    level.buildKnob(17, 15, 0);

    // The airlocks. The outer switch of a pocket works the lower laser.
    level.buildFence(19, 6, 20, 1, 20, 5);
    // The closing 0 starts this laser unlit, while the one in row 20 starts lit. On the left, a
    // hit at column 6 puts out the lower laser and lets the ball into the strip; a hit at column 8
    // lights the upper one in row 17 and bars the strip again. The posts at column 5 fill the gaps
    // in the wall there, in rows 17 and 20.
    level.buildFence(19, 8, 17, 1, 17, 5, 0);
    level.buildFence(19, 14, 20, 16, 20, 20);
    level.buildFence(19, 12, 17, 16, 17, 20, 0);
}

// Three lanes under a row of flaps, with two treasure rooms wedged between them. The middle lane is
// the short, hard way to the exit.
void buildLvl25(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 10, 26);
    // The key is inside the left treasure room, over its life block, so it is reached through that
    // room's laser or through the doorstep and the flap.
    level.buildKey(8, 7, 133);
    level.setEdges(4, 17);
    level.setArtPanels(5, 4, 10);
    level.paddBallSkin = 3;
    level.toolPillProb = 50;
    level.xLifeProb = 0;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType10 = true;

    // The exit room, and the caps of the outer lanes.
    level.buildDeadBlk(2, 2, 1, 6);
    level.buildDeadBlk(2, 2, 1, 14);
    level.buildDeadBlk(2, 1, 3, 6);
    level.buildDeadBlk(2, 1, 3, 14);
    level.buildBlk(2, 1, 2, 4, 38, 3);
    level.buildBlk(2, 1, 2, 16, 38, 3);
    level.buildBlk(2, 1, 3, 4, 40, 3);
    level.buildBlk(2, 1, 3, 16, 40, 3);
    // The right lane ends in kill blocks across both of its columns in row 1, behind the cap. The
    // left lane looks the same from below but ends in a switch, at row 1, column 4.
    level.buildKillBlk(1, 16);
    level.buildKillBlk(1, 17);

    // The upper flaps: the middle is open while the outer lanes are shut.
    level.buildKnob(4, 7);
    level.buildKnob(4, 14);
    level.buildFlapDoor(4, 4, 6, FlapSide::R2);
    // The fifth argument starts the two middle flaps in the opposite position. All four doors are
    // given the same 6, so the middle and the outer pair stay opposed. With the knobs at columns 7
    // and 14, the flaps close row 4 from edge to edge.
    level.buildFlapDoor(4, 8, 6, FlapSide::L2, 1);
    level.buildFlapDoor(4, 11, 6, FlapSide::R2, 1);
    level.buildFlapDoor(4, 15, 6, FlapSide::L2);

    // The middle lane.
    level.buildDeadBlk(1, 1, 7, 9);
    level.buildDeadBlk(1, 1, 7, 12);
    level.buildDeadBlk(1, 2, 8, 9);
    level.buildDeadBlk(1, 2, 8, 12);
    level.buildDeadBlk(1, 1, 10, 9);
    level.buildDeadBlk(1, 1, 10, 12);
    // Eight rows of hardness 5, from row 7 to row 14, fill the lane between the walls at columns 9
    // and 12. The two alternating colours only mark the rows.
    level.buildBlk(2, 1, 7, 10, 27, 5);
    level.buildBlk(2, 1, 8, 10, 28, 5);
    level.buildBlk(2, 1, 9, 10, 27, 5);
    level.buildBlk(2, 1, 10, 10, 28, 5);
    level.buildBlk(2, 1, 11, 10, 27, 5);
    level.buildBlk(2, 1, 12, 10, 28, 5);
    level.buildBlk(2, 1, 13, 10, 27, 5);
    level.buildBlk(2, 1, 14, 10, 28, 5);
    level.buildKnob(11, 9, 2);
    level.buildKnob(11, 12, 2);

    // The two rooms. The left one's doorstep is two blocks deep.
    level.buildDeadBlk(2, 1, 7, 7);
    level.buildDeadBlk(2, 1, 7, 13);
    level.buildBlk(2, 1, 14, 13, 20, 5);
    level.buildChestBlk(9, 13);
    level.buildXLifeBlk(9, 7);
    level.buildBlk(2, 1, 14, 7, 15, 5);
    // This block stands in the same cells as the one before it, row 14, columns 7 and 8. When one
    // is gone the other still bars the step, so the way into the left room from below takes twice
    // the work of the right one.
    level.buildBlk(2, 1, 14, 7, 20, 5);
    level.buildFlapDoor(11, 6, 8, FlapSide::R2);
    level.buildFlapDoor(11, 13, 8, FlapSide::L2);
    // The rooms open in a chain. The switch at the top of the left lane, row 1, column 4, puts out
    // the laser at column 15, the outer side of the right room. Inside that room, row 8, column 13
    // puts out the laser at column 6, the outer side of the left room, where the key is. Swapping
    // the two switches would lock each behind its own laser.
    level.buildFence(8, 13, 7, 6, 14, 6);
    level.buildFence(1, 4, 7, 15, 14, 15);

    // The outer lanes, harder towards the top.
    level.buildBlk(2, 1, 7, 4, 26, 4);
    // Working upwards, the hardness goes from the default in rows 16 to 18 to 2 in rows 14 and 15,
    // 3 in rows 8 to 13 and 4 in row 7, just below the flaps. Both lanes match row by row.
    level.buildBlk(2, 1, 7, 16, 26, 4);
    level.buildBlk(2, 1, 8, 4, 23, 3);
    level.buildBlk(2, 1, 8, 16, 23, 3);
    level.buildBlk(2, 1, 9, 4, 23, 3);
    level.buildBlk(2, 1, 9, 16, 23, 3);
    level.buildBlk(2, 1, 10, 4, 21, 3);
    level.buildBlk(2, 1, 10, 16, 21, 3);
    level.buildBlk(2, 1, 11, 4, 21, 3);
    level.buildBlk(2, 1, 11, 16, 21, 3);
    level.buildBlk(2, 1, 12, 4, 14, 3);
    level.buildBlk(2, 1, 12, 16, 14, 3);
    level.buildBlk(2, 1, 13, 4, 14, 3);
    level.buildBlk(2, 1, 13, 16, 14, 3);
    level.buildBlk(2, 1, 14, 4, 5, 2);
    level.buildBlk(2, 1, 14, 16, 5, 2);
    level.buildBlk(2, 1, 15, 4, 5, 2);
    level.buildBlk(2, 1, 15, 16, 5, 2);
    level.buildBlk(2, 1, 16, 4, 1);
    level.buildBlk(2, 1, 16, 16, 1);
    level.buildBlk(2, 1, 17, 4, 1);
    level.buildBlk(2, 1, 17, 16, 1);
    level.buildBlk(2, 1, 18, 4, 1);
    level.buildBlk(2, 1, 18, 16, 1);

    // The funnel.
    level.buildDeadBlk(1, 1, 16, 6);
    // The walls step inwards, from columns 6 and 15 in row 16 to 7 and 14 from row 17 on. The rows
    // between them shrink with the knobs: eight cells in row 16, six in row 17 and four in row 18.
    level.buildDeadBlk(1, 1, 16, 15);
    level.buildDeadBlk(2, 2, 17, 6);
    level.buildDeadBlk(2, 2, 17, 14);
    level.buildDeadBlk(2, 2, 19, 6);
    level.buildDeadBlk(2, 2, 19, 14);
    level.buildBlk(2, 1, 16, 7, 14, 3);
    level.buildBlk(2, 1, 16, 9, 14, 3);
    level.buildBlk(2, 1, 16, 11, 14, 3);
    level.buildBlk(2, 1, 16, 13, 14, 3);
    level.buildBlk(2, 1, 17, 8, 2, 2);
    level.buildBlk(2, 1, 17, 10, 2, 2);
    level.buildBlk(2, 1, 17, 12, 2, 2);
    level.buildBlk(2, 1, 18, 9, 14, 3);
    level.buildBlk(2, 1, 18, 11, 14, 3);
    level.buildKnob(15, 6);
    level.buildKnob(15, 15);
    level.buildKnob(18, 8, 0);
    level.buildKnob(18, 13, 0);
    level.buildKnob(19, 8);
    level.buildKnob(19, 13);
}

// A ladder of seven lasers under the exit, all on one switch. The switch is at the top of the tower
// next door.
void buildLvl26(LevelBuilder& level) {
    level.buildExit(2, 8, 27);
    level.setEdges(5, 18);
    level.setArtPanels(4, 3, 9);
    level.paddBallSkin = 1;
    level.toolPillProb = 35;
    level.xLifeProb = 0;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType6 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The exit room and the switch room.
    level.buildDeadBlk(1, 2, 1, 5);
    level.buildDeadBlk(1, 2, 1, 12);
    level.buildDeadBlk(1, 2, 3, 5);
    level.buildDeadBlk(1, 2, 3, 12);
    // Row 5 is the floor of both rooms, of hardness 2. The left part, columns 5 to 10, is the last
    // thing between the ladder and the exit once the lasers are out.
    level.buildBlk(2, 1, 5, 5, 17, 2);
    level.buildBlk(2, 1, 5, 7, 17, 2);
    level.buildBlk(2, 1, 5, 9, 17, 2);
    // The foot of the wall between the rooms: a ball breaking along the row under it would roll
    // from the tower into the exit room, since nothing that stands below that row can close it.
    level.buildDeadBlk(2, 1, 5, 11);
    level.buildBlk(2, 1, 5, 13, 17, 2);
    level.buildBlk(2, 1, 5, 15, 17, 2);
    level.buildBlk(2, 1, 5, 17, 17, 2);
    // The windows in rows 3 and 4 cover columns 14 to 17, right under the switch at row 1, column
    // 15. Columns 13 and 18 are free, so a ball can also pass beside them.
    level.buildGemWindow(3, 14, 4);
    level.buildGemWindow(3, 16, 4);

    // The tower.
    level.buildBlk(1, 1, 6, 13, 14, 3);
    // The tower is laid like brickwork. Even rows start and end with a single cell and odd rows
    // hold three doubles, so the joints never line up from one row to the next. The colour changes
    // every two rows, and the hardness is 3 from row 6 to row 18.
    level.buildBlk(2, 1, 6, 14, 14, 3);
    level.buildBlk(2, 1, 6, 16, 14, 3);
    level.buildBlk(1, 1, 6, 18, 14, 3);
    level.buildBlk(2, 1, 7, 13, 14, 3);
    level.buildBlk(2, 1, 7, 15, 14, 3);
    level.buildBlk(2, 1, 7, 17, 14, 3);
    level.buildBlk(1, 1, 8, 13, 8, 3);
    level.buildBlk(2, 1, 8, 14, 8, 3);
    level.buildBlk(2, 1, 8, 16, 8, 3);
    level.buildBlk(1, 1, 8, 18, 8, 3);
    level.buildBlk(2, 1, 9, 13, 8, 3);
    level.buildBlk(2, 1, 9, 15, 8, 3);
    level.buildBlk(2, 1, 9, 17, 8, 3);
    level.buildBlk(1, 1, 10, 13, 1, 3);
    level.buildBlk(2, 1, 10, 14, 1, 3);
    level.buildBlk(2, 1, 10, 16, 1, 3);
    level.buildBlk(1, 1, 10, 18, 1, 3);
    level.buildBlk(2, 1, 11, 13, 1, 3);
    level.buildBlk(2, 1, 11, 15, 1, 3);
    level.buildBlk(2, 1, 11, 17, 1, 3);
    level.buildBlk(1, 1, 12, 13, 6, 3);
    level.buildBlk(2, 1, 12, 14, 6, 3);
    level.buildBlk(2, 1, 12, 16, 6, 3);
    level.buildBlk(1, 1, 12, 18, 6, 3);
    level.buildBlk(2, 1, 13, 13, 6, 3);
    level.buildBlk(2, 1, 13, 15, 6, 3);
    level.buildBlk(2, 1, 13, 17, 6, 3);
    level.buildBlk(1, 1, 14, 13, 23, 3);
    level.buildBlk(2, 1, 14, 14, 23, 3);
    level.buildBlk(2, 1, 14, 16, 23, 3);
    level.buildBlk(1, 1, 14, 18, 23, 3);
    level.buildBlk(2, 1, 15, 13, 23, 3);
    level.buildBlk(2, 1, 15, 15, 23, 3);
    level.buildBlk(2, 1, 15, 17, 23, 3);
    level.buildBlk(1, 1, 16, 13, 9, 3);
    level.buildBlk(2, 1, 16, 14, 9, 3);
    level.buildBlk(2, 1, 16, 16, 9, 3);
    level.buildBlk(1, 1, 16, 18, 9, 3);
    level.buildBlk(2, 1, 17, 13, 9, 3);
    level.buildBlk(2, 1, 17, 15, 9, 3);
    level.buildBlk(2, 1, 17, 17, 9, 3);
    level.buildBlk(1, 1, 18, 13, 15, 3);
    level.buildBlk(2, 1, 18, 14, 15, 3);
    level.buildBlk(2, 1, 18, 16, 15, 3);
    level.buildBlk(1, 1, 18, 18, 15, 3);

    // The ladder.
    level.buildDeadBlk(1, 1, 7, 5);
    // Dead cells and knobs fill the odd rows from 7 to 17 between the laser posts, so columns 5
    // and 12 are solid down the whole ladder. The ball can't step round a beam's end or cross from
    // the tower between two rungs.
    level.buildDeadBlk(1, 1, 9, 5);
    level.buildDeadBlk(1, 1, 11, 5);
    level.buildDeadBlk(1, 1, 13, 5);
    level.buildDeadBlk(1, 1, 15, 5);
    level.buildDeadBlk(1, 1, 17, 5);
    level.buildKnob(7, 12);
    level.buildKnob(9, 12);
    level.buildKnob(11, 12);
    level.buildKnob(13, 12);
    level.buildKnob(15, 12);
    level.buildKnob(17, 12);
    level.buildFence(1, 15, 6, 5, 6, 12);
    // Every rung names the switch at row 1, column 15, so one hit puts out all seven, on the even
    // rows from 6 to 18. A rung with another switch would by itself keep the ladder shut.
    level.buildFence(1, 15, 8, 5, 8, 12);
    level.buildFence(1, 15, 10, 5, 10, 12);
    level.buildFence(1, 15, 12, 5, 12, 12);
    level.buildFence(1, 15, 14, 5, 14, 12);
    level.buildFence(1, 15, 16, 5, 16, 12);
    level.buildFence(1, 15, 18, 5, 18, 12);

    // The ground.
    level.buildBlk(2, 1, 19, 5, 17, 2);
    // The ground runs under the ladder and the tower alike, two rows of seven blocks over the full
    // width between the edges at 5 and 18.
    level.buildBlk(2, 1, 19, 7, 17, 2);
    level.buildBlk(2, 1, 19, 9, 17, 2);
    level.buildBlk(2, 1, 19, 11, 17, 2);
    level.buildBlk(2, 1, 19, 13, 17, 2);
    level.buildBlk(2, 1, 19, 15, 17, 2);
    level.buildBlk(2, 1, 19, 17, 17, 2);
    level.buildBlk(2, 1, 20, 5, 17, 2);
    level.buildBlk(2, 1, 20, 7, 17, 2);
    level.buildBlk(2, 1, 20, 9, 17, 2);
    level.buildBlk(2, 1, 20, 11, 17, 2);
    level.buildBlk(2, 1, 20, 13, 17, 2);
    level.buildBlk(2, 1, 20, 15, 17, 2);
    level.buildBlk(2, 1, 20, 17, 17, 2);
}

// Four pens behind two long lasers. The exit is reached over the top and down the left strip; the
// key needs the switch at the foot of the right strip.
void buildLvl27(LevelBuilder& level) {
    level.buildExit(14, 3, 28);
    // The exit and the key are in the two left pens, one above the other. The dead row 16 parts
    // them: the exit's pen opens upwards and the key's pen opens downwards.
    level.buildKey(18, 3, 133);
    level.setEdges(1, 20);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;

    // The top switch in its cradle, over two flaps.
    level.buildBlk(2, 1, 1, 8, 10, 3);
    // The blocks on both sides in row 1 and the one below in row 2 enclose the switch at row 1,
    // column 10. One of them has to go before the switch can be hit.
    level.buildBlk(2, 1, 1, 12, 10, 3);
    level.buildBlk(2, 1, 2, 10, 10, 3);
    level.buildKnob(1, 1);
    level.buildKnob(1, 2);
    level.buildKnob(1, 3);
    level.buildKnob(1, 18);
    level.buildKnob(1, 19);
    level.buildKnob(1, 20);
    // Two flaps, each three cells wide, fill columns 8 to 13, the whole space between the long
    // lasers at columns 7 and 14. The way up the middle is therefore open only when a flap is.
    level.buildFlapDoor(4, 8, 10, FlapSide::L2);
    level.buildFlapDoor(4, 11, 10, FlapSide::R2);

    // The chequer.
    level.buildBlk(2, 2, 1, 4, 3, 3);
    // The blocks sit at column 4 in one pair of rows and at columns 2 and 6 in the next, mirrored
    // on the right, so half of the places stay open. All have hardness 3; only the colour changes,
    // from 3 at the top to 5 and 7 by turns.
    level.buildBlk(2, 2, 1, 16, 3, 3);
    level.buildBlk(2, 2, 3, 2, 3, 3);
    level.buildBlk(2, 2, 3, 6, 3, 3);
    level.buildBlk(2, 2, 3, 14, 3, 3);
    level.buildBlk(2, 2, 3, 18, 3, 3);
    level.buildBlk(2, 2, 5, 4, 5, 3);
    level.buildBlk(2, 2, 5, 16, 5, 3);
    level.buildBlk(2, 2, 7, 2, 7, 3);
    level.buildBlk(2, 2, 7, 6, 7, 3);
    level.buildBlk(2, 2, 7, 14, 7, 3);
    level.buildBlk(2, 2, 7, 18, 7, 3);
    level.buildBlk(2, 2, 9, 4, 5, 3);
    level.buildBlk(2, 2, 9, 16, 5, 3);
    level.buildBlk(2, 2, 11, 2, 7, 3);
    level.buildBlk(2, 2, 11, 6, 7, 3);
    level.buildBlk(2, 2, 11, 14, 7, 3);
    level.buildBlk(2, 2, 11, 18, 7, 3);

    // The centre.
    level.buildBlk(2, 2, 7, 8, 10, 3);
    // Nine places, each two cells square, fill rows 7 to 12 between columns 8 and 13. Blocks take
    // the corners and the middle, banks the top and the sides, and a window the bottom.
    level.buildBlk(2, 2, 7, 12, 10, 3);
    level.buildBlk(2, 2, 9, 10, 10, 3);
    level.buildBlk(2, 2, 11, 8, 10, 3);
    level.buildBlk(2, 2, 11, 12, 10, 3);
    level.buildBankBlk(7, 10);
    level.buildBankBlk(9, 8);
    level.buildBankBlk(9, 12);
    level.buildGemWindow(11, 10, 4);

    // The column under it.
    level.buildBlk(1, 2, 13, 9, 7, 3);
    // The column is solid from row 13 to row 20 over columns 9 to 12. Single uprights flank a
    // square block at both ends, and square blocks side by side fill the rows between, so the ends
    // mirror each other.
    level.buildBlk(2, 2, 13, 10, 3, 3);
    level.buildBlk(1, 2, 13, 12, 7, 3);
    level.buildBlk(2, 2, 15, 9, 5, 3);
    level.buildBlk(2, 2, 15, 11, 5, 3);
    level.buildBlk(2, 2, 17, 9, 5, 3);
    level.buildBlk(2, 2, 17, 11, 5, 3);
    level.buildBlk(1, 2, 19, 9, 7, 3);
    level.buildBlk(2, 2, 19, 10, 3, 3);
    level.buildBlk(1, 2, 19, 12, 7, 3);

    // The pens, the upper ones narrow at the mouth.
    level.buildDeadBlk(1, 1, 13, 1, 4);
    // The dead cells at columns 1, 2, 5 and 6 of row 13 leave the mouth of the upper left pen open
    // at 3 and 4, over the exit. On the right the mouth is at 17 and 18, and a switch lies in it.
    // The lower pens have no floor of blocks: the lasers in row 19 close them.
    level.buildDeadBlk(1, 1, 13, 2, 4);
    level.buildDeadBlk(1, 1, 13, 5, 4);
    level.buildDeadBlk(1, 1, 13, 6, 4);
    level.buildDeadBlk(1, 1, 13, 15, 4);
    level.buildDeadBlk(1, 1, 13, 16, 4);
    level.buildDeadBlk(1, 1, 13, 19, 4);
    level.buildDeadBlk(1, 1, 13, 20, 4);
    level.buildDeadBlk(1, 2, 14, 1, 4);
    level.buildDeadBlk(1, 2, 14, 6, 4);
    level.buildDeadBlk(1, 2, 14, 15, 4);
    level.buildDeadBlk(1, 2, 14, 20, 4);
    level.buildDeadBlk(2, 1, 16, 1, 4);
    level.buildDeadBlk(2, 1, 16, 3, 4);
    level.buildDeadBlk(2, 1, 16, 5, 4);
    level.buildDeadBlk(2, 1, 16, 15, 4);
    level.buildDeadBlk(2, 1, 16, 17, 4);
    level.buildDeadBlk(2, 1, 16, 19, 4);
    level.buildDeadBlk(1, 2, 17, 1, 4);
    level.buildDeadBlk(1, 2, 17, 6, 4);
    level.buildDeadBlk(1, 2, 17, 15, 4);
    level.buildDeadBlk(1, 2, 17, 20, 4);
    level.buildKnob(18, 2, 0);
    level.buildKnob(18, 5, 2);
    level.buildKnob(18, 16, 2);
    level.buildKnob(18, 19, 0);

    // The top switch opens the lower right pen, whose switch puts out the left laser.
    level.buildFence(1, 10, 19, 15, 19, 20);
    // The left laser runs down column 7 from row 4 to row 20. It leaves rows 1 to 3 clear, so a
    // ball can always go over the top into the left strip and reach the exit without a switch;
    // putting the laser out only saves that detour.
    level.buildFence(18, 17, 4, 7, 20, 7);

    // The switch in the upper right pen puts out the right laser and opens the key's pen.
    level.buildFence(13, 17, 4, 14, 20, 14);
    // Both calls name the switch at row 13, column 17, so a single hit clears column 14 and also
    // opens the key's pen along row 19. The ball comes to that switch from above, down the right
    // strip.
    level.buildFence(13, 17, 19, 1, 19, 6);
}

// A quarry of sloping strata, loose under the exit and tight on the left, where four mines lie
// buried.
void buildLvl28(LevelBuilder& level) {
    level.buildExit(2, 15, 29);
    level.setEdges(4, 17);
    level.setArtPanels(2, 6, 12);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 0;
    // Both this and the chance of an extra life are set to zero, which none of the other levels
    // from 20 to 29 does. The coins and gems of this level have to come from the treasure that is
    // laid out below.
    level.coinProb = 0;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType8 = true;

    // The upper strata.
    level.buildBlk(2, 1, 3, 4, 15, 2);
    // The gaps in the rows are part of the plan, since the gems, chest, banks, windows and mines
    // built further down go into them. The first one, column 8 of row 3, holds a mine. Before
    // moving or widening a block, check those calls for the same cells.
    level.buildBlk(2, 1, 3, 6, 15, 2);
    level.buildBlk(2, 1, 3, 9, 15, 2);
    level.buildBlk(2, 1, 3, 12, 15, 2);
    level.buildBlk(2, 1, 3, 15, 17, 2);
    level.buildBlk(2, 1, 4, 4, 15, 2);
    level.buildBlk(2, 1, 4, 8, 15, 2);
    level.buildBlk(2, 1, 4, 10, 15, 2);
    level.buildBlk(2, 1, 4, 15, 17, 2);
    level.buildBlk(2, 1, 5, 4, 15, 2);
    level.buildBlk(2, 1, 5, 8, 17, 2);
    level.buildBlk(2, 1, 5, 10, 17, 2);
    level.buildBlk(2, 1, 5, 16, 17, 2);
    level.buildBlk(2, 1, 6, 5, 17, 2);
    level.buildBlk(2, 1, 6, 7, 17, 2);
    level.buildBlk(2, 1, 6, 9, 17, 2);
    level.buildBlk(2, 1, 6, 15, 14, 2);
    level.buildBlk(2, 1, 7, 4, 17, 2);
    level.buildBlk(2, 1, 7, 6, 17, 2);
    level.buildBlk(2, 1, 7, 9, 17, 2);
    level.buildBlk(2, 1, 7, 11, 14, 2);
    level.buildBlk(2, 1, 7, 14, 14, 2);
    level.buildBlk(1, 1, 7, 17, 14, 2);
    level.buildBlk(1, 1, 8, 4, 17, 2);
    level.buildBlk(2, 1, 8, 5, 17, 2);
    level.buildBlk(2, 1, 8, 7, 14, 2);
    level.buildBlk(2, 1, 8, 9, 14, 2);
    level.buildBlk(2, 1, 8, 12, 14, 2);
    level.buildBlk(2, 1, 8, 15, 8, 2);
    level.buildBlk(2, 1, 9, 4, 14, 2);
    level.buildBlk(2, 1, 9, 6, 14, 2);
    level.buildBlk(2, 1, 9, 10, 14, 2);
    level.buildBlk(2, 1, 9, 13, 8, 2);
    level.buildBlk(2, 1, 10, 5, 14, 2);
    level.buildBlk(2, 1, 10, 10, 8, 2);
    level.buildBlk(2, 1, 10, 12, 8, 2);
    level.buildBlk(2, 1, 10, 15, 8, 2);

    // The lower strata.
    level.buildBlk(2, 1, 11, 4, 14, 2);
    // The slope is drawn by colour. Each colour starts higher up on the right than on the left: 14
    // begins in row 6 at column 15 but only in row 9 at column 4. The hardness is 2 for every
    // block of the level, so the strata differ in looks and spacing only.
    level.buildBlk(2, 1, 11, 6, 8, 2);
    level.buildBlk(2, 1, 11, 8, 8, 2);
    level.buildBlk(2, 1, 11, 11, 8, 2);
    level.buildBlk(1, 1, 11, 17, 3, 2);
    level.buildBlk(2, 1, 12, 5, 8, 2);
    level.buildBlk(2, 1, 12, 7, 8, 2);
    level.buildBlk(2, 1, 12, 9, 8, 2);
    level.buildBlk(2, 1, 12, 12, 3, 2);
    level.buildBlk(2, 1, 12, 16, 3, 2);
    level.buildBlk(2, 1, 13, 4, 8, 2);
    level.buildBlk(2, 1, 13, 8, 3, 2);
    level.buildBlk(2, 1, 13, 10, 3, 2);
    level.buildBlk(2, 1, 13, 13, 3, 2);
    level.buildBlk(2, 1, 14, 4, 3, 2);
    level.buildBlk(2, 1, 14, 9, 3, 2);
    level.buildBlk(2, 1, 14, 11, 3, 2);
    level.buildBlk(2, 1, 14, 14, 5, 2);
    level.buildBlk(1, 1, 14, 17, 5, 2);
    level.buildBlk(2, 1, 15, 5, 3, 2);
    level.buildBlk(2, 1, 15, 7, 3, 2);
    level.buildBlk(2, 1, 15, 9, 5, 2);
    level.buildBlk(2, 1, 15, 12, 5, 2);
    level.buildBlk(2, 1, 15, 16, 5, 2);
    level.buildBlk(2, 1, 16, 6, 5, 2);
    level.buildBlk(2, 1, 16, 9, 5, 2);
    level.buildBlk(2, 1, 16, 12, 5, 2);
    level.buildBlk(2, 1, 16, 15, 7, 2);
    level.buildBlk(2, 1, 17, 7, 5, 2);
    level.buildBlk(2, 1, 17, 9, 5, 2);
    level.buildBlk(2, 1, 17, 12, 7, 2);
    level.buildBlk(2, 1, 17, 15, 7, 2);
    level.buildBlk(2, 1, 18, 5, 5, 2);
    level.buildBlk(2, 1, 18, 8, 7, 2);
    level.buildBlk(2, 1, 18, 11, 7, 2);
    level.buildBlk(1, 1, 18, 14, 7, 2);
    level.buildBlk(2, 1, 18, 16, 7, 2);

    // The treasure.
    level.buildBankBlk(11, 14);
    // The pieces fit the gaps exactly. This bank takes columns 4 and 5 of rows 16 and 17, which is
    // why row 16 starts at column 6 and row 17 at column 7. The single gems lie in one-cell gaps
    // such as column 11 of row 12, between blocks at 9 and 12.
    level.buildBankBlk(16, 4);
    level.buildChestBlk(5, 13);
    level.placeGem(4, 13, 4);
    level.placeGem(6, 11, 5);
    level.placeGem(9, 16, 4);
    level.placeGem(12, 11, 4);
    level.placeGem(13, 16, 5);
    level.placeGem(15, 14, 4);
    level.buildGemWindow(9, 8, 4);
    level.buildGemWindow(13, 6, 5);

    // The mines.
    level.buildKillBlk(3, 8);
    // The mines lie in columns 4 to 8, in rows 3 to 7. The last one is given a size of 2 and so
    // fills columns 6 and 7 in rows 4 and 5, the gap that the strata leave there. With blocks
    // packed against them, a ball that breaks through on the left soon touches one.
    level.buildKillBlk(6, 4);
    level.buildKillBlk(7, 8);
    level.buildKillBlk(4, 6, 2);
}

// A spinning top: a hard point, a wide rim and a strongroom for a handle. The exit is reached up
// the side lanes, when their flaps swing open.
void buildLvl29(LevelBuilder& level) {
    level.buildExit(2, 10, 30);
    level.setEdges(3, 18);
    level.setArtPanels(6, 4, 8);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 0;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType5 = true;
    level.pillType8 = true;

    // The side walls, and the blocks that part the lanes from the top band.
    level.buildDeadBlk(1, 2, 1, 3);
    // The dead side walls stop at row 8. Knobs take over in rows 9 and 10, so the lanes are closed
    // towards the edges down to the lower flaps.
    level.buildDeadBlk(1, 2, 1, 18);
    level.buildDeadBlk(1, 2, 3, 3);
    level.buildDeadBlk(1, 2, 3, 18);
    level.buildDeadBlk(1, 2, 5, 3);
    level.buildDeadBlk(1, 2, 5, 18);
    level.buildDeadBlk(1, 2, 7, 3);
    level.buildDeadBlk(1, 2, 7, 18);
    level.buildBlk(2, 1, 3, 4, 7, 2);
    level.buildBlk(2, 1, 3, 6, 7, 2);
    level.buildBlk(2, 1, 3, 14, 7, 2);
    level.buildBlk(2, 1, 3, 16, 7, 2);
    level.buildBlk(2, 1, 4, 4, 7, 2);
    level.buildBlk(2, 1, 4, 6, 7, 2);
    level.buildBlk(2, 1, 4, 14, 7, 2);
    level.buildBlk(2, 1, 4, 16, 7, 2);
    // Row 5 is one cell shorter on each side than rows 3 and 4, because the banks of the
    // strongroom start at column 7 here. The single cells at 6 and 15 make up the difference.
    level.buildBlk(2, 1, 5, 4, 7, 2);
    level.buildBlk(1, 1, 5, 6, 7, 2);
    level.buildBlk(1, 1, 5, 15, 7, 2);
    level.buildBlk(2, 1, 5, 16, 7, 2);

    // The strongroom.
    level.buildDeadBlk(2, 2, 3, 8);
    // Three dead blocks roof the room over columns 8 to 13, which also hides the banks from the
    // exit's side. Row 8 has dead corners and two windows in between, at columns 9 to 12.
    level.buildDeadBlk(2, 2, 3, 10);
    level.buildDeadBlk(2, 2, 3, 12);
    level.buildDeadBlk(2, 2, 8, 7);
    level.buildDeadBlk(2, 2, 8, 13);
    level.buildBankBlk(5, 7);
    level.buildBankBlk(5, 9);
    level.buildBankBlk(5, 11);
    level.buildBankBlk(5, 13);
    level.buildGemWindow(8, 9, 4);
    level.buildGemWindow(8, 11, 4);
    // Eight cells long, the door closes row 7 under all four banks, columns 7 to 14. A ball from
    // below needs one of the windows broken and the door open at the same moment.
    level.buildSlidingDoor(7, 7, 5);

    // The gates of the lanes.
    level.buildKnob(9, 3, 0);
    level.buildKnob(9, 18, 0);
    level.buildKnob(10, 3, 0);
    level.buildKnob(10, 18, 0);
    // Each lane is three cells wide, columns 4 to 6 or 15 to 17, the span of one flap, and has a
    // flap at both ends, in rows 6 and 11. All four are given the same 4 and no starting position,
    // so nothing here sets the two ends of a lane against each other.
    level.buildFlapDoor(6, 4, 4);
    level.buildFlapDoor(11, 4, 4, FlapSide::L2);
    level.buildFlapDoor(6, 15, 4, FlapSide::R);
    level.buildFlapDoor(11, 15, 4, FlapSide::R2);

    // Two knobs, hidden under the chequer.
    level.buildKnob(12, 8);
    // Both knobs share a cell with a block of the chequer: column 8 with the block at row 12,
    // column 8, and column 13 with the right half of the block at column 12. They come into play
    // when those blocks are gone.
    level.buildKnob(12, 13);

    // The chequer.
    level.buildDeadBlk(1, 2, 10, 7);
    // The dead uprights at columns 7 and 14 run from row 10 to row 13 and part the chequer from
    // the lanes. Between them the blocks alternate, two at the sides in rows 10 and 12 and one in
    // the middle in rows 11 and 13.
    level.buildDeadBlk(1, 2, 10, 14);
    level.buildDeadBlk(1, 2, 12, 7);
    level.buildDeadBlk(1, 2, 12, 14);
    level.buildBlk(2, 1, 10, 8, 9, 2);
    level.buildBlk(2, 1, 10, 12, 9, 2);
    level.buildBlk(2, 1, 11, 10, 9, 2);
    level.buildBlk(2, 1, 12, 8, 9, 2);
    level.buildBlk(2, 1, 12, 12, 9, 2);
    level.buildBlk(2, 1, 13, 10, 9, 2);

    // The rim.
    level.buildBlk(2, 1, 14, 3, 1, 2);
    level.buildBlk(2, 1, 14, 5, 1, 2);
    level.buildBlk(2, 1, 14, 7, 1, 2);
    level.buildBlk(2, 1, 14, 9, 1, 2);
    level.buildBlk(2, 1, 14, 11, 1, 2);
    level.buildBlk(2, 1, 14, 13, 1, 2);
    level.buildBlk(2, 1, 14, 15, 1, 2);
    level.buildBlk(2, 1, 14, 17, 1, 2);
    // This row is one cell short at each end, where knobs stand at columns 3 and 18. Rows 14 and
    // 16 run the full width from edge to edge, so the rim has to be broken through to reach the
    // lanes.
    level.buildBlk(2, 1, 15, 4, 27, 2);
    level.buildBlk(2, 1, 15, 6, 27, 2);
    level.buildBlk(2, 1, 15, 8, 27, 2);
    level.buildBlk(2, 1, 15, 10, 27, 2);
    level.buildBlk(2, 1, 15, 12, 27, 2);
    level.buildBlk(2, 1, 15, 14, 27, 2);
    level.buildBlk(2, 1, 15, 16, 27, 2);
    level.buildBlk(2, 1, 16, 3, 1, 2);
    level.buildBlk(2, 1, 16, 5, 1, 2);
    level.buildBlk(2, 1, 16, 7, 1, 2);
    level.buildBlk(2, 1, 16, 9, 1, 2);
    level.buildBlk(2, 1, 16, 11, 1, 2);
    level.buildBlk(2, 1, 16, 13, 1, 2);
    level.buildBlk(2, 1, 16, 15, 1, 2);
    level.buildBlk(2, 1, 16, 17, 1, 2);
    level.buildKnob(15, 3);
    level.buildKnob(15, 18);

    // The point, between two turntables.
    level.buildBlk(2, 1, 17, 5, 39, 5);
    // The point narrows from twelve cells in row 17 to six in row 19 and four in row 20. Row 18 is
    // hollow: blocks at 6 and 14, knobs at 8 and 13, and nothing from column 9 to 12. At hardness
    // 5, against 2 in the rim, it pays to go round the point.
    level.buildBlk(2, 1, 17, 7, 39, 5);
    level.buildBlk(2, 1, 17, 9, 39, 5);
    level.buildBlk(2, 1, 17, 11, 39, 5);
    level.buildBlk(2, 1, 17, 13, 39, 5);
    level.buildBlk(2, 1, 17, 15, 39, 5);
    level.buildBlk(2, 1, 18, 6, 39, 5);
    level.buildBlk(2, 1, 18, 14, 39, 5);
    level.buildBlk(2, 1, 19, 8, 39, 5);
    level.buildBlk(2, 1, 19, 10, 39, 5);
    level.buildBlk(2, 1, 19, 12, 39, 5);
    level.buildBlk(2, 1, 20, 9, 39, 5);
    level.buildBlk(2, 1, 20, 11, 39, 5);
    level.buildKnob(18, 8);
    level.buildKnob(18, 13);
    // The turntables take the corners that the point leaves free, columns 3 to 5 and 16 to 18 in
    // rows 18 to 20, so a ball going round the point passes one of them on its way to the rim.
    level.buildTurntable(18, 3, 12);
    level.buildTurntable(18, 16, 12);
}

}  // namespace tolvaro
