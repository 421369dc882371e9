// Levels 40 to 49: exits guarded by lasers, doors and portals.
#include "catalogue/levels.h"

namespace tolvaro {

// Four packed boxes around a channel with two doors. The doors' switches lie in the sealed upper
// boxes, and each of those is entered by the portal in the lower box across from it.
void buildLvl40(LevelBuilder& level) {
    level.buildExit(3, 9, 41);
    level.setEdges(1, 20);
    level.setArtPanels(4, 7, 2);
    level.paddBallSkin = 1;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = false;
    level.pillType4 = false;
    level.pillType5 = false;
    level.pillType6 = false;
    level.pillType7 = false;
    level.pillType8 = false;
    level.pillType9 = true;

    // The channel's walls, with a gap for each door's post, and the floors of the upper boxes.
    level.buildDeadBlk(1, 2, 1, 7, 3);
    level.buildDeadBlk(1, 2, 1, 14, 3);
    level.buildDeadBlk(1, 2, 3, 7, 3);
    level.buildDeadBlk(1, 2, 3, 14, 3);
    level.buildDeadBlk(1, 2, 5, 7, 3);
    level.buildDeadBlk(1, 2, 5, 14, 3);
    level.buildDeadBlk(1, 2, 7, 14, 3);
    level.buildDeadBlk(1, 2, 8, 7, 3);
    level.buildDeadBlk(2, 1, 9, 1, 3);
    level.buildDeadBlk(2, 1, 9, 3, 3);
    level.buildDeadBlk(2, 1, 9, 5, 3);
    level.buildDeadBlk(1, 2, 9, 14, 3);
    level.buildDeadBlk(2, 1, 9, 15, 3);
    level.buildDeadBlk(2, 1, 9, 17, 3);
    level.buildDeadBlk(2, 1, 9, 19, 3);
    level.buildDeadBlk(1, 2, 10, 7, 3);
    level.buildDeadBlk(1, 2, 11, 14, 3);
    level.buildDeadBlk(1, 2, 12, 7, 3);
    level.buildDeadBlk(1, 1, 13, 14, 3);
    level.buildDeadBlk(1, 2, 14, 7, 3);
    level.buildDeadBlk(1, 2, 15, 14, 3);
    level.buildDeadBlk(1, 2, 16, 7, 3);
    level.buildDeadBlk(1, 1, 17, 14, 3);

    // The channel: the ledge under the exit, the two doors and an extra life between them.
    level.buildDeadBlk(2, 1, 4, 8, 4);
    level.buildDeadBlk(1, 1, 4, 10, 4);
    level.buildKnob(1, 11);
    level.buildRotatingDoor(1, 5, 7, 7);
    level.buildXLifeBlk(10, 10);
    level.buildRotatingDoor(1, 15, 14, 8);

    // The upper left box, around the upper door's switch.
    level.buildBlk(2, 1, 1, 1, 25, 3);
    level.buildBlk(2, 1, 1, 3, 25, 3);
    level.buildBlk(2, 1, 2, 1, 25, 3);
    level.buildBlk(2, 1, 2, 3, 25, 3);
    level.buildBlk(2, 1, 3, 1, 4, 3);
    level.buildBlk(1, 1, 3, 4, 13, 3);
    level.buildBlk(2, 1, 3, 5, 4, 3);
    level.buildBlk(1, 1, 4, 1, 13, 3);
    level.buildBlk(2, 1, 4, 5, 4, 3);
    level.buildBlk(1, 1, 5, 1, 13, 3);
    level.buildBlk(2, 1, 5, 5, 4, 3);
    level.buildBlk(1, 1, 6, 1, 13, 3);
    level.buildBlk(2, 1, 6, 5, 4, 3);
    level.buildBlk(2, 1, 7, 1, 4, 3);
    level.buildBlk(1, 1, 7, 4, 13, 3);
    level.buildBlk(2, 1, 7, 5, 4, 3);
    level.buildBlk(2, 1, 8, 1, 25, 3);
    level.buildBlk(2, 1, 8, 3, 25, 3);
    level.buildBlk(2, 1, 8, 5, 25, 3);

    // The upper right box, around the lower door's switch.
    level.buildBlk(2, 1, 1, 17, 25, 3);
    level.buildBlk(2, 1, 1, 19, 25, 3);
    level.buildBlk(2, 1, 2, 17, 25, 3);
    level.buildBlk(2, 1, 2, 19, 25, 3);
    level.buildBlk(2, 1, 3, 15, 18, 3);
    level.buildBlk(1, 1, 3, 17, 19, 3);
    level.buildBlk(2, 1, 3, 19, 18, 3);
    level.buildBlk(2, 1, 4, 15, 18, 3);
    level.buildBlk(1, 1, 4, 20, 19, 3);
    level.buildBlk(2, 1, 5, 15, 18, 3);
    level.buildBlk(1, 1, 5, 20, 19, 3);
    level.buildBlk(2, 1, 6, 15, 18, 3);
    level.buildBlk(1, 1, 6, 20, 19, 3);
    level.buildBlk(2, 1, 7, 15, 18, 3);
    level.buildBlk(1, 1, 7, 17, 19, 3);
    level.buildBlk(2, 1, 7, 19, 18, 3);
    level.buildBlk(2, 1, 8, 15, 25, 3);
    level.buildBlk(2, 1, 8, 17, 25, 3);
    level.buildBlk(2, 1, 8, 19, 25, 3);

    // The lower left box.
    level.buildBlk(2, 1, 10, 1, 25, 3);
    level.buildBlk(2, 1, 10, 3, 25, 3);
    level.buildBlk(2, 1, 10, 5, 25, 3);
    level.buildBlk(2, 1, 11, 1, 18, 3);
    level.buildBlk(1, 1, 11, 4, 19, 3);
    level.buildBlk(2, 1, 11, 5, 18, 3);
    level.buildBlk(1, 1, 12, 1, 19, 3);
    level.buildBlk(2, 1, 12, 5, 18, 3);
    level.buildBlk(1, 1, 13, 1, 19, 3);
    level.buildBlk(2, 1, 13, 5, 18, 3);
    level.buildBlk(1, 1, 14, 1, 19, 3);
    level.buildBlk(2, 1, 14, 5, 18, 3);
    level.buildBlk(2, 1, 15, 1, 18, 3);
    level.buildBlk(1, 1, 15, 4, 19, 3);
    level.buildBlk(2, 1, 15, 5, 18, 3);
    level.buildBlk(2, 1, 16, 1, 18, 3);
    level.buildBlk(2, 1, 16, 3, 18, 3);
    level.buildBlk(2, 1, 16, 5, 18, 3);
    level.buildBlk(2, 1, 17, 1, 25, 3);
    level.buildBlk(2, 1, 17, 3, 25, 3);
    level.buildBlk(2, 1, 17, 5, 25, 3);

    // The lower right box.
    level.buildBlk(2, 1, 10, 15, 25, 3);
    level.buildBlk(2, 1, 10, 17, 25, 3);
    level.buildBlk(2, 1, 10, 19, 25, 3);
    level.buildBlk(2, 1, 11, 15, 4, 3);
    level.buildBlk(1, 1, 11, 17, 13, 3);
    level.buildBlk(2, 1, 11, 19, 4, 3);
    level.buildBlk(2, 1, 12, 15, 4, 3);
    level.buildBlk(1, 1, 12, 20, 13, 3);
    level.buildBlk(2, 1, 13, 15, 4, 3);
    level.buildBlk(1, 1, 13, 20, 13, 3);
    level.buildBlk(2, 1, 14, 15, 4, 3);
    level.buildBlk(1, 1, 14, 20, 13, 3);
    level.buildBlk(2, 1, 15, 15, 4, 3);
    level.buildBlk(1, 1, 15, 17, 13, 3);
    level.buildBlk(2, 1, 15, 19, 4, 3);
    level.buildBlk(2, 1, 16, 15, 4, 3);
    level.buildBlk(2, 1, 16, 17, 4, 3);
    level.buildBlk(2, 1, 16, 19, 4, 3);
    level.buildBlk(2, 1, 17, 15, 25, 3);
    level.buildBlk(2, 1, 17, 17, 25, 3);
    level.buildBlk(2, 1, 17, 19, 25, 3);

    // The portals cross over, between boxes of the same colours.
    level.buildPortalBlks(13, 3, 5, 18);
    level.buildPortalBlks(13, 18, 5, 3);
}

// Two sealed rooms over a floor that only portals cross. The door to the exit is worked from the
// right-hand room, where its switch lies behind two lasers.
void buildLvl41(LevelBuilder& level) {
    level.buildExit(2, 9, 42);
    level.setEdges(3, 19);
    level.setArtPanels(6, 5, 3);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;

    // The floor, and the wall between the two rooms.
    level.buildDeadBlk(2, 2, 1, 12, 8);
    level.buildDeadBlk(2, 2, 3, 12, 8);
    level.buildDeadBlk(2, 2, 5, 12, 8);
    level.buildDeadBlk(2, 2, 7, 12, 8);
    level.buildDeadBlk(2, 2, 9, 12, 8);
    level.buildDeadBlk(2, 2, 11, 12, 8);
    level.buildDeadBlk(2, 1, 12, 3, 8);
    level.buildDeadBlk(2, 1, 12, 5, 8);
    level.buildDeadBlk(2, 1, 12, 7, 8);
    level.buildDeadBlk(2, 1, 12, 9, 8);
    level.buildDeadBlk(1, 1, 12, 11, 8);
    level.buildDeadBlk(2, 1, 12, 14, 8);
    level.buildDeadBlk(2, 1, 12, 16, 8);
    level.buildDeadBlk(2, 1, 12, 18, 8);

    // The exit's compartment.
    level.buildGemWindow(1, 3, 5);
    level.buildChestBlk(1, 5);
    level.buildGemWindow(1, 7, 5);
    level.buildKnob(1, 11);
    level.buildBallard(3, 4);
    level.buildBallard(3, 6);
    level.buildBlk(2, 1, 3, 8, 27);
    level.buildBlk(2, 1, 3, 10, 27);

    // Its door, between two knobs.
    level.buildKnob(5, 3);
    level.buildRotatingDoor(1, 16, 5, 4);
    level.buildKnob(5, 11);

    // The left room's blocks; the kill laser's switch lies in their gap.
    level.buildBlk(2, 1, 7, 3, 18, 3);
    level.buildBlk(1, 1, 7, 7, 14, 2);
    level.buildBlk(2, 1, 7, 8, 14, 2);
    level.buildBlk(2, 1, 7, 10, 18, 3);
    level.buildBlk(2, 1, 8, 3, 18, 3);
    level.buildBlk(2, 1, 8, 5, 14, 2);
    level.buildBlk(1, 1, 8, 7, 14, 2);
    level.buildBlk(2, 1, 8, 8, 14, 2);
    level.buildBlk(2, 1, 8, 10, 18, 3);

    // The right room: banks beside the door's switch, both lasers, and turntables before them.
    level.buildBankBlk(1, 14);
    level.buildBankBlk(1, 18);
    level.buildKillFence(7, 5, 3, 14, 3, 19);
    level.buildFence(13, 12, 4, 14, 4, 19);
    level.buildTurntable(5, 14, 6);
    level.buildTurntable(5, 17, 6);
    level.buildBlk(2, 1, 8, 14, 14, 2);
    level.buildBlk(2, 1, 8, 16, 14, 2);
    level.buildBlk(2, 1, 8, 18, 14, 2);

    // The portals through the floor, and a knob at each end of their row.
    level.buildPortalBlks(14, 5, 10, 4);
    level.buildPortalBlks(14, 8, 10, 7);
    level.buildPortalBlks(14, 11, 10, 10);
    level.buildPortalBlks(14, 14, 10, 15);
    level.buildPortalBlks(14, 17, 10, 18);
    level.buildKnob(14, 3);
    level.buildKnob(14, 19);

    // The brick wall at the bottom.
    level.buildBlk(2, 1, 16, 3, 1, 2);
    level.buildBlk(2, 1, 16, 5, 1, 2);
    level.buildBlk(2, 1, 16, 7, 1, 2);
    level.buildBlk(2, 1, 16, 9, 1, 2);
    level.buildBlk(2, 1, 16, 11, 1, 2);
    level.buildBlk(2, 1, 16, 13, 1, 2);
    level.buildBlk(2, 1, 16, 15, 1, 2);
    level.buildBlk(2, 1, 16, 17, 1, 2);
    level.buildBlk(1, 1, 16, 19, 1, 2);
    level.buildBlk(1, 1, 17, 3, 3, 2);
    level.buildBlk(2, 1, 17, 4, 3, 2);
    level.buildBlk(2, 1, 17, 6, 3, 2);
    level.buildBlk(2, 1, 17, 8, 3, 2);
    level.buildBlk(2, 1, 17, 10, 3, 2);
    level.buildBlk(2, 1, 17, 12, 3, 2);
    level.buildBlk(2, 1, 17, 14, 3, 2);
    level.buildBlk(2, 1, 17, 16, 3, 2);
    level.buildBlk(2, 1, 17, 18, 3, 2);
    level.buildBlk(2, 1, 18, 3, 9, 2);
    level.buildBlk(2, 1, 18, 5, 9, 2);
    level.buildBlk(2, 1, 18, 7, 9, 2);
    level.buildBlk(2, 1, 18, 9, 9, 2);
    level.buildBlk(2, 1, 18, 11, 9, 2);
    level.buildBlk(2, 1, 18, 13, 9, 2);
    level.buildBlk(2, 1, 18, 15, 9, 2);
    level.buildBlk(2, 1, 18, 17, 9, 2);
    level.buildBlk(1, 1, 18, 19, 9, 2);
    level.buildBlk(1, 1, 19, 3, 5, 2);
    level.buildBlk(2, 1, 19, 4, 5, 2);
    level.buildBlk(2, 1, 19, 6, 5, 2);
    level.buildBlk(2, 1, 19, 8, 5, 2);
    level.buildBlk(2, 1, 19, 10, 5, 2);
    level.buildBlk(2, 1, 19, 12, 5, 2);
    level.buildBlk(2, 1, 19, 14, 5, 2);
    level.buildBlk(2, 1, 19, 16, 5, 2);
    level.buildBlk(2, 1, 19, 18, 5, 2);
    level.buildBlk(2, 1, 20, 3, 2, 2);
    level.buildBlk(2, 1, 20, 5, 2, 2);
    level.buildBlk(2, 1, 20, 7, 2, 2);
    level.buildBlk(2, 1, 20, 9, 2, 2);
    level.buildBlk(2, 1, 20, 11, 2, 2);
    level.buildBlk(2, 1, 20, 13, 2, 2);
    level.buildBlk(2, 1, 20, 15, 2, 2);
    level.buildBlk(2, 1, 20, 17, 2, 2);
    level.buildBlk(1, 1, 20, 19, 2, 2);
}

// A chamber of lasers between two towers. The switches above the towers strip its sides and floor;
// the switch in the floor opens the way to the exit.
void buildLvl42(LevelBuilder& level) {
    level.buildExit(2, 10, 43);
    level.setEdges(1, 20);
    level.setArtPanels(5, 6, 4);
    level.paddBallSkin = 3;
    level.toolPillProb = 50;
    level.xLifeProb = 5;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType5 = true;
    level.pillType9 = true;

    // The pillars beside the exit, and the blocks under it.
    level.buildDeadBlk(2, 2, 1, 5);
    level.buildDeadBlk(2, 2, 1, 15);
    level.buildDeadBlk(2, 1, 3, 5);
    level.buildDeadBlk(2, 1, 3, 15);
    level.buildBlk(2, 1, 4, 7, 19);
    level.buildBlk(2, 1, 4, 9, 18);
    level.buildBlk(2, 1, 4, 11, 18);
    level.buildBlk(2, 1, 4, 13, 19);
    level.buildBlk(2, 1, 5, 7, 18);
    level.buildBlk(2, 1, 5, 9, 19);
    level.buildBlk(2, 1, 5, 11, 19);
    level.buildBlk(2, 1, 5, 13, 18);
    level.buildBlk(2, 1, 6, 7, 19);
    level.buildBlk(2, 1, 6, 9, 18);
    level.buildBlk(2, 1, 6, 11, 18);
    level.buildBlk(2, 1, 6, 13, 19);

    // The left tower.
    level.buildBlk(2, 1, 4, 1, 5, 2);
    level.buildBlk(2, 1, 4, 3, 5, 2);
    level.buildBlk(2, 1, 5, 1, 5, 2);
    level.buildBlk(2, 1, 5, 3, 5, 2);
    level.buildBlk(2, 1, 6, 1, 7, 2);
    level.buildBlk(2, 1, 6, 3, 7, 2);
    level.buildBlk(2, 1, 7, 1, 7, 2);
    level.buildBlk(2, 1, 7, 3, 7, 2);
    level.buildBlk(2, 1, 8, 1, 5, 2);
    level.buildBlk(2, 1, 8, 3, 5, 2);
    level.buildBlk(2, 1, 9, 1, 5, 2);
    level.buildBlk(2, 1, 9, 3, 5, 2);
    level.buildBlk(2, 1, 10, 1, 7, 2);
    level.buildBlk(2, 1, 10, 3, 7, 2);
    level.buildBlk(2, 1, 11, 1, 7, 2);
    level.buildBlk(2, 1, 11, 3, 7, 2);
    level.buildBlk(2, 1, 12, 1, 5, 2);
    level.buildBlk(2, 1, 12, 3, 5, 2);
    level.buildBlk(2, 1, 13, 1, 5, 2);
    level.buildBlk(2, 1, 13, 3, 5, 2);
    level.buildBlk(2, 1, 14, 1, 7, 2);
    level.buildBlk(2, 1, 14, 3, 7, 2);
    level.buildBlk(2, 1, 15, 1, 7, 2);
    level.buildBlk(2, 1, 15, 3, 7, 2);
    level.buildBlk(2, 1, 16, 1, 18);
    level.buildBlk(2, 1, 16, 3, 18);
    level.buildBlk(2, 1, 17, 1, 18);
    level.buildBlk(2, 1, 17, 3, 18);
    level.buildBlk(2, 1, 18, 1, 19);
    level.buildBlk(2, 1, 18, 3, 19);
    level.buildBlk(2, 1, 19, 1, 19);
    level.buildBlk(2, 1, 19, 3, 19);

    // The right tower.
    level.buildBlk(2, 1, 4, 17, 5, 2);
    level.buildBlk(2, 1, 4, 19, 5, 2);
    level.buildBlk(2, 1, 5, 17, 5, 2);
    level.buildBlk(2, 1, 5, 19, 5, 2);
    level.buildBlk(2, 1, 6, 17, 7, 2);
    level.buildBlk(2, 1, 6, 19, 7, 2);
    level.buildBlk(2, 1, 7, 17, 7, 2);
    level.buildBlk(2, 1, 7, 19, 7, 2);
    level.buildBlk(2, 1, 8, 17, 5, 2);
    level.buildBlk(2, 1, 8, 19, 5, 2);
    level.buildBlk(2, 1, 9, 17, 5, 2);
    level.buildBlk(2, 1, 9, 19, 5, 2);
    level.buildBlk(2, 1, 10, 17, 7, 2);
    level.buildBlk(2, 1, 10, 19, 7, 2);
    level.buildBlk(2, 1, 11, 17, 7, 2);
    level.buildBlk(2, 1, 11, 19, 7, 2);
    level.buildBlk(2, 1, 12, 17, 5, 2);
    level.buildBlk(2, 1, 12, 19, 5, 2);
    level.buildBlk(2, 1, 13, 17, 5, 2);
    level.buildBlk(2, 1, 13, 19, 5, 2);
    level.buildBlk(2, 1, 14, 17, 7, 2);
    level.buildBlk(2, 1, 14, 19, 7, 2);
    level.buildBlk(2, 1, 15, 17, 7, 2);
    level.buildBlk(2, 1, 15, 19, 7, 2);
    level.buildBlk(2, 1, 16, 17, 18);
    level.buildBlk(2, 1, 16, 19, 18);
    level.buildBlk(2, 1, 17, 17, 18);
    level.buildBlk(2, 1, 17, 19, 18);
    level.buildBlk(2, 1, 18, 17, 19);
    level.buildBlk(2, 1, 18, 19, 19);
    level.buildBlk(2, 1, 19, 17, 19);
    level.buildBlk(2, 1, 19, 19, 19);

    // The island in the chamber.
    level.buildBlk(1, 1, 10, 8, 35, 3);
    level.buildBlk(1, 1, 10, 9, 35, 3);
    level.buildBlk(2, 1, 10, 10, 39, 3);
    level.buildBlk(1, 1, 10, 12, 35, 3);
    level.buildBlk(1, 1, 10, 13, 35, 3);
    level.buildBlk(1, 1, 11, 8, 35, 3);
    level.buildBlk(1, 1, 11, 9, 35, 3);
    level.buildBlk(2, 1, 11, 10, 39, 3);
    level.buildBlk(1, 1, 11, 12, 35, 3);
    level.buildBlk(1, 1, 11, 13, 35, 3);

    // The left switch works the outer uprights and the roof of the slot.
    level.buildFence(3, 3, 4, 5, 7, 5);
    level.buildFence(3, 3, 4, 16, 7, 16);
    level.buildFence(3, 3, 14, 5, 14, 16);

    // The right switch works the inner uprights and the floor of the slot.
    level.buildFence(3, 17, 4, 6, 7, 6);
    level.buildFence(3, 17, 4, 15, 7, 15);
    level.buildFence(3, 17, 16, 5, 16, 16);

    // The slot's ends; its switch works the laser under the exit's blocks.
    level.buildDeadBlk(1, 1, 15, 5, 5);
    level.buildDeadBlk(1, 1, 15, 16, 5);
    level.buildFence(15, 10, 7, 6, 7, 15);

    // Portals from the bottom to the far side of the chamber.
    level.buildPortalBlks(20, 6, 8, 14);
    level.buildPortalBlks(20, 9, 8, 12);
    level.buildPortalBlks(20, 12, 8, 9);
    level.buildPortalBlks(20, 15, 8, 7);
}

// A strongbox with two sliding doors. The switches under it lift the crossed lasers, and the
// switches hidden under the banks above those lift the lasers before its doors.
void buildLvl43(LevelBuilder& level) {
    level.buildExit(9, 10, 44);
    level.buildTicket(9, 3, 43);
    level.setEdges(1, 20);
    level.setArtPanels(7, 4, 10);
    level.paddBallSkin = 2;
    level.toolPillProb = 40;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType6 = true;
    level.pillType7 = true;
    level.pillType9 = true;

    // The ceiling, its keystone and the banks in its notches.
    level.buildDeadBlk(2, 2, 1, 1);
    level.buildDeadBlk(2, 2, 1, 3);
    level.buildDeadBlk(1, 2, 1, 5);
    level.buildDeadBlk(2, 2, 1, 8);
    level.buildDeadBlk(2, 2, 1, 10);
    level.buildDeadBlk(2, 2, 1, 12);
    level.buildDeadBlk(1, 2, 1, 16);
    level.buildDeadBlk(2, 2, 1, 17);
    level.buildDeadBlk(2, 2, 1, 19);
    level.buildDeadBlk(2, 2, 3, 10, 3);
    level.buildBankBlk(1, 6);
    level.buildBankBlk(1, 14);

    // The strongbox: roof and floor, the doors and their caps.
    level.buildDeadBlk(1, 1, 6, 7, 5);
    level.buildDeadBlk(1, 1, 6, 8, 5);
    level.buildDeadBlk(1, 1, 6, 13, 5);
    level.buildDeadBlk(1, 1, 6, 14, 5);
    level.buildDeadBlk(2, 2, 7, 9, 8);
    level.buildDeadBlk(2, 2, 7, 11, 8);
    level.buildDeadBlk(2, 2, 13, 9, 8);
    level.buildDeadBlk(2, 2, 13, 11, 8);
    level.buildDeadBlk(2, 1, 15, 7, 5);
    level.buildDeadBlk(2, 1, 15, 13, 5);
    level.buildSlidingDoor(7, 8, 4, 1, 1);
    level.buildSlidingDoor(7, 13, 4, 1, 1);

    // The left side, with the ticket's covers.
    level.buildBlk(1, 1, 4, 1, 1, 2);
    level.buildBlk(2, 1, 5, 1, 1, 2);
    level.buildBlk(2, 1, 5, 3, 1, 2);
    level.buildBlk(2, 1, 6, 1, 26, 2);
    level.buildBlk(2, 1, 6, 3, 26, 2);
    level.buildBlk(2, 1, 6, 5, 26, 2);
    level.buildBlk(2, 1, 7, 1, 13, 2);
    level.buildBlk(2, 1, 7, 3, 13, 2);
    level.buildBlk(2, 1, 7, 5, 13, 2);
    level.buildBlk(2, 1, 8, 1, 23, 2);
    level.buildBlk(2, 1, 8, 3, 23, 2);
    level.buildBlk(2, 1, 8, 5, 23, 2);
    level.buildBlk(2, 1, 9, 1, 19, 2);
    level.buildBlk(2, 1, 9, 3, 19, 2, TIX);
    level.buildBlk(2, 1, 9, 5, 19, 2);
    level.buildBlk(2, 1, 10, 1, 14, 2);
    level.buildBlk(2, 1, 10, 3, 14, 2, TIX);
    level.buildBlk(2, 1, 10, 5, 14, 2);
    level.buildBlk(2, 1, 11, 1, 4, 2);
    level.buildBlk(2, 1, 11, 3, 4, 2);
    level.buildBlk(2, 1, 11, 5, 4, 2);
    level.buildBlk(2, 1, 12, 1, 24, 2);
    level.buildBlk(2, 1, 12, 3, 24, 2);
    level.buildBlk(2, 1, 12, 5, 24, 2);
    level.buildBlk(2, 1, 13, 1, 27, 2);
    level.buildBlk(2, 1, 13, 3, 27, 2);
    level.buildBlk(2, 1, 13, 5, 27, 2);
    level.buildDeadBlk(2, 2, 14, 1, 4);
    level.buildBlk(2, 1, 14, 3, 27, 2);
    level.buildBlk(2, 1, 14, 5, 27, 2);
    level.buildBlk(2, 1, 15, 3, 27, 2);
    level.buildBlk(2, 1, 15, 5, 27, 2);

    // The right side.
    level.buildBlk(1, 1, 4, 20, 1, 2);
    level.buildBlk(2, 1, 5, 17, 1, 2);
    level.buildBlk(2, 1, 5, 19, 1, 2);
    level.buildBlk(2, 1, 6, 15, 26, 2);
    level.buildBlk(2, 1, 6, 17, 26, 2);
    level.buildBlk(2, 1, 6, 19, 26, 2);
    level.buildBlk(2, 1, 7, 15, 13, 2);
    level.buildBlk(2, 1, 7, 17, 13, 2);
    level.buildBlk(2, 1, 7, 19, 13, 2);
    level.buildBlk(2, 1, 8, 15, 23, 2);
    level.buildBlk(2, 1, 8, 17, 23, 2);
    level.buildBlk(2, 1, 8, 19, 23, 2);
    level.buildBlk(2, 1, 9, 15, 19, 2);
    level.buildBlk(2, 1, 9, 17, 19, 2);
    level.buildBlk(2, 1, 9, 19, 19, 2);
    level.buildBlk(2, 1, 10, 15, 14, 2);
    level.buildBlk(2, 1, 10, 17, 14, 2);
    level.buildBlk(2, 1, 10, 19, 14, 2);
    level.buildBlk(2, 1, 11, 15, 4, 2);
    level.buildBlk(2, 1, 11, 17, 4, 2);
    level.buildBlk(2, 1, 11, 19, 4, 2);
    level.buildBlk(2, 1, 12, 15, 24, 2);
    level.buildBlk(2, 1, 12, 17, 24, 2);
    level.buildBlk(2, 1, 12, 19, 24, 2);
    level.buildBlk(2, 1, 13, 15, 27, 2);
    level.buildBlk(2, 1, 13, 17, 27, 2);
    level.buildBlk(2, 1, 13, 19, 27, 2);
    level.buildBlk(2, 1, 14, 15, 27, 2);
    level.buildBlk(2, 1, 14, 17, 27, 2);
    level.buildDeadBlk(2, 2, 14, 19, 4);
    level.buildBlk(2, 1, 15, 15, 27, 2);
    level.buildBlk(2, 1, 15, 17, 27, 2);

    // The five rows at the bottom.
    level.buildBlk(2, 1, 16, 1, 2, 3);
    level.buildBlk(2, 1, 16, 3, 2, 3);
    level.buildBlk(2, 1, 16, 5, 2, 3);
    level.buildBlk(2, 1, 16, 7, 2, 3);
    level.buildBlk(2, 1, 16, 9, 2, 3);
    level.buildBlk(2, 1, 16, 11, 2, 3);
    level.buildBlk(2, 1, 16, 13, 2, 3);
    level.buildBlk(2, 1, 16, 15, 2, 3);
    level.buildBlk(2, 1, 16, 17, 2, 3);
    level.buildBlk(2, 1, 16, 19, 2, 3);
    level.buildBlk(2, 1, 17, 1, 12, 3);
    level.buildBlk(2, 1, 17, 3, 12, 3);
    level.buildBlk(2, 1, 17, 5, 12, 3);
    level.buildBlk(2, 1, 17, 7, 12, 3);
    level.buildBlk(2, 1, 17, 9, 12, 3);
    level.buildBlk(2, 1, 17, 11, 12, 3);
    level.buildBlk(2, 1, 17, 13, 12, 3);
    level.buildBlk(2, 1, 17, 15, 12, 3);
    level.buildBlk(2, 1, 17, 17, 12, 3);
    level.buildBlk(2, 1, 17, 19, 12, 3);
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
    level.buildBlk(2, 1, 19, 1, 15);
    level.buildBlk(2, 1, 19, 3, 15);
    level.buildBlk(2, 1, 19, 5, 15);
    level.buildBlk(2, 1, 19, 7, 15);
    level.buildBlk(2, 1, 19, 9, 15);
    level.buildBlk(2, 1, 19, 11, 15);
    level.buildBlk(2, 1, 19, 13, 15);
    level.buildBlk(2, 1, 19, 15, 15);
    level.buildBlk(2, 1, 19, 17, 15);
    level.buildBlk(2, 1, 19, 19, 15);
    level.buildBlk(2, 1, 20, 1, 30);
    level.buildBlk(2, 1, 20, 3, 30);
    level.buildBlk(2, 1, 20, 5, 30);
    level.buildBlk(2, 1, 20, 7, 30);
    level.buildBlk(2, 1, 20, 9, 30);
    level.buildBlk(2, 1, 20, 11, 30);
    level.buildBlk(2, 1, 20, 13, 30);
    level.buildBlk(2, 1, 20, 15, 30);
    level.buildBlk(2, 1, 20, 17, 30);
    level.buildBlk(2, 1, 20, 19, 30);

    // The crossed lasers, switched from under the box.
    level.buildFence(15, 9, 3, 1, 6, 12);
    level.buildFence(15, 11, 3, 20, 6, 9);

    // The lasers before the doors, and the banks that hide their switches.
    level.buildFence(4, 8, 7, 7, 14, 7);
    level.buildFence(4, 12, 7, 14, 14, 14);
    level.buildBankBlk(3, 8);
    level.buildBankBlk(3, 12);
}

// The exit hangs in a cage of kill lasers. One switch puts them all out, and it is kept between two
// sliding doors.
void buildLvl44(LevelBuilder& level) {
    level.buildExit(4, 10, 45);
    level.setEdges(3, 18);
    level.setArtPanels(2, 6, 12);
    level.paddBallSkin = 4;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The cage, and the ledges that complete its floor.
    level.buildKillFence(14, 10, 2, 6, 2, 15);
    level.buildKillFence(14, 10, 2, 6, 4, 6);
    level.buildKillFence(14, 10, 2, 15, 4, 15);
    level.buildKillFence(14, 10, 4, 6, 7, 15);
    level.buildKillFence(14, 10, 4, 15, 7, 6);
    level.buildKillFence(14, 10, 7, 6, 7, 15);
    level.buildDeadBlk(2, 1, 7, 3, 4);
    level.buildDeadBlk(1, 1, 7, 5, 4);
    level.buildDeadBlk(1, 1, 7, 16, 4);
    level.buildDeadBlk(2, 1, 7, 17, 4);

    // The row that shields the cage, with a bank under each end.
    level.buildBlk(2, 1, 8, 3, 5, 3);
    level.buildBlk(2, 1, 8, 5, 5, 3);
    level.buildBlk(2, 1, 8, 7, 5, 3);
    level.buildBlk(2, 1, 8, 9, 5, 3);
    level.buildBlk(2, 1, 8, 11, 5, 3);
    level.buildBlk(2, 1, 8, 13, 5, 3);
    level.buildBlk(2, 1, 8, 15, 5, 3);
    level.buildBlk(2, 1, 8, 17, 5, 3);
    level.buildBankBlk(9, 3);
    level.buildBankBlk(9, 17);

    // Two soft rows across the field.
    level.buildBlk(2, 2, 9, 5, 7);
    level.buildBlk(2, 2, 9, 7, 9);
    level.buildBlk(2, 2, 9, 9, 7);
    level.buildBlk(2, 2, 9, 11, 7);
    level.buildBlk(2, 2, 9, 13, 9);
    level.buildBlk(2, 2, 9, 15, 7);
    level.buildBlk(2, 2, 11, 5, 9);
    level.buildBlk(2, 2, 11, 7, 7);
    level.buildBlk(2, 2, 11, 9, 9);
    level.buildBlk(2, 2, 11, 11, 9);
    level.buildBlk(2, 2, 11, 13, 7);
    level.buildBlk(2, 2, 11, 15, 9);

    // The switch's chamber: its ends, the doors' rests and the doors.
    level.buildDeadBlk(1, 1, 13, 7, 6);
    level.buildDeadBlk(1, 1, 13, 14, 6);
    level.buildDeadBlk(1, 2, 14, 8, 5);
    level.buildDeadBlk(1, 2, 14, 13, 5);
    level.buildDeadBlk(1, 1, 16, 7, 6);
    level.buildDeadBlk(1, 1, 16, 14, 6);
    level.buildSlidingDoor(13, 7, 6, 0, 1);
    level.buildSlidingDoor(16, 7, 8);

    // The flanks.
    level.buildBlk(2, 2, 11, 3, 10, 2);
    level.buildBlk(2, 2, 11, 17, 10, 2);
    level.buildBlk(2, 1, 13, 3, 5, 3);
    level.buildBlk(2, 1, 13, 5, 5, 3);
    level.buildBlk(2, 1, 13, 15, 5, 3);
    level.buildBlk(2, 1, 13, 17, 5, 3);
    level.buildBlk(2, 2, 14, 3, 10, 2);
    level.buildBlk(2, 2, 14, 5, 10, 2);
    level.buildBlk(2, 2, 14, 15, 10, 2);
    level.buildBlk(2, 2, 14, 17, 10, 2);
    level.buildBlk(2, 2, 16, 3, 10, 2);
    level.buildBlk(2, 1, 16, 5, 5, 3);
    level.buildBlk(2, 1, 16, 15, 5, 3);
    level.buildBlk(2, 2, 16, 17, 10, 2);
    level.buildBlk(2, 2, 17, 5, 10, 2);
    level.buildBlk(2, 2, 17, 15, 10, 2);

    // The keel under the chamber.
    level.buildBlk(2, 2, 17, 7, 38, 5);
    level.buildBlk(2, 2, 17, 9, 38, 5);
    level.buildBlk(2, 2, 17, 11, 38, 5);
    level.buildBlk(2, 2, 17, 13, 38, 5);
    level.buildBlk(2, 2, 19, 7, 10, 2);
    level.buildBlk(2, 1, 19, 9, 39, 4);
    level.buildBlk(2, 1, 19, 11, 39, 4);
    level.buildBlk(2, 2, 19, 13, 10, 2);
    level.buildBlk(2, 1, 20, 9, 39, 4);
    level.buildBlk(2, 1, 20, 11, 39, 4);
}

// A trident in a double frame. The inner frame is harmless and the outer one kills: the switch
// among the blocks is best left alone.
void buildLvl45(LevelBuilder& level) {
    level.buildExit(6, 10, 46);
    level.buildTicket(3, 13, 45, 1);
    level.setEdges(1, 20);
    level.setArtPanels(7, 5, 9);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType5 = true;
    level.pillType6 = true;
    level.pillType9 = true;

    // The top row, with the kill frame's switch out of reach in its notch, and the bottom corners.
    level.buildDeadBlk(2, 1, 1, 1, 4);
    level.buildDeadBlk(2, 1, 1, 3, 4);
    level.buildDeadBlk(2, 1, 1, 5, 4);
    level.buildDeadBlk(2, 1, 1, 7, 4);
    level.buildDeadBlk(1, 1, 1, 9, 4);
    level.buildDeadBlk(1, 1, 1, 12, 4);
    level.buildDeadBlk(2, 1, 1, 13, 4);
    level.buildDeadBlk(2, 1, 1, 15, 4);
    level.buildDeadBlk(2, 1, 1, 17, 4);
    level.buildDeadBlk(2, 1, 1, 19, 4);
    level.buildDeadBlk(2, 2, 19, 1, 4);
    level.buildDeadBlk(2, 2, 19, 19, 4);

    // The kill frame.
    level.buildKillFence(1, 10, 2, 1, 2, 20);
    level.buildKillFence(1, 10, 2, 1, 13, 1);
    level.buildKillFence(1, 10, 2, 20, 13, 20);

    // The inner frame.
    level.buildFence(17, 10, 3, 2, 3, 19);
    level.buildFence(17, 10, 3, 2, 13, 2);
    level.buildFence(17, 10, 3, 19, 13, 19);

    // The row above the exit; its last block holds the ticket.
    level.buildBlk(2, 1, 4, 7, 35, 3);
    level.buildBlk(2, 1, 4, 9, 35, 3);
    level.buildBlk(2, 1, 4, 11, 35, 3);
    level.buildBlk(2, 1, 4, 13, 35, 3, 4);

    // The trident. Its gap runs from the switch up past both banks, the right arm to the ticket.
    level.buildBlk(2, 1, 7, 3, 1, 2);
    level.buildBlk(2, 1, 7, 5, 40, 2);
    level.buildBlk(2, 1, 7, 9, 27, 2);
    level.buildBlk(2, 1, 7, 11, 27, 2);
    level.buildBlk(2, 1, 7, 15, 40, 2);
    level.buildBlk(2, 1, 7, 17, 1, 2);
    level.buildBlk(2, 1, 8, 3, 1, 2);
    level.buildBlk(2, 1, 8, 5, 40, 2);
    level.buildBlk(2, 1, 8, 9, 27, 2);
    level.buildBlk(2, 1, 8, 11, 27, 2);
    level.buildBlk(2, 1, 8, 15, 40, 2);
    level.buildBlk(2, 1, 8, 17, 1, 2);
    level.buildBlk(2, 1, 9, 3, 1, 2);
    level.buildBlk(2, 1, 9, 5, 40, 2);
    level.buildBlk(2, 1, 9, 9, 27, 2);
    level.buildBlk(2, 1, 9, 11, 27, 2);
    level.buildBlk(2, 1, 9, 15, 40, 2);
    level.buildBlk(2, 1, 9, 17, 1, 2);
    level.buildBlk(2, 1, 10, 3, 1, 2);
    level.buildBlk(2, 1, 10, 5, 40, 2);
    level.buildBlk(2, 1, 10, 9, 27, 2);
    level.buildBlk(2, 1, 10, 11, 27, 2);
    level.buildBlk(2, 1, 10, 15, 40, 2);
    level.buildBlk(2, 1, 10, 17, 1, 2);
    level.buildBlk(2, 1, 11, 3, 1, 2);
    level.buildBlk(2, 1, 11, 5, 40, 2);
    level.buildBankBlk(11, 7);
    level.buildBlk(2, 1, 11, 9, 27, 2);
    level.buildBlk(2, 1, 11, 11, 27, 2);
    level.buildBankBlk(11, 13);
    level.buildBlk(2, 1, 11, 15, 40, 2);
    level.buildBlk(2, 1, 11, 17, 1, 2);
    level.buildBlk(2, 1, 12, 3, 1, 2);
    level.buildBlk(2, 1, 12, 5, 40, 2);
    level.buildBlk(2, 1, 12, 9, 27, 2);
    level.buildBlk(2, 1, 12, 11, 27, 2);
    level.buildBlk(2, 1, 12, 15, 40, 2);
    level.buildBlk(2, 1, 12, 17, 1, 2);
    level.buildBlk(2, 1, 13, 3, 1, 2);
    level.buildBlk(2, 1, 13, 5, 40, 2);
    level.buildBlk(2, 1, 13, 9, 27, 2);
    level.buildBlk(2, 1, 13, 11, 27, 2);
    level.buildBlk(2, 1, 13, 15, 40, 2);
    level.buildBlk(2, 1, 13, 17, 1, 2);
    level.buildBlk(2, 1, 14, 1, 26, 2);
    level.buildBlk(2, 1, 14, 3, 1, 2);
    level.buildBlk(2, 1, 14, 5, 40, 2);
    level.buildBlk(2, 1, 14, 9, 27, 2);
    level.buildBlk(2, 1, 14, 11, 27, 2);
    level.buildBlk(2, 1, 14, 15, 40, 2);
    level.buildBlk(2, 1, 14, 17, 1, 2);
    level.buildBlk(2, 1, 14, 19, 26, 2);
    level.buildBlk(2, 1, 15, 1, 28, 2);
    level.buildBlk(2, 1, 15, 3, 1, 2);
    level.buildBlk(2, 1, 15, 5, 40, 2);
    level.buildBlk(2, 1, 15, 9, 27, 2);
    level.buildBlk(2, 1, 15, 11, 27, 2);
    level.buildBlk(2, 1, 15, 15, 40, 2);
    level.buildBlk(2, 1, 15, 17, 1, 2);
    level.buildBlk(2, 1, 15, 19, 28, 2);
    level.buildBlk(2, 1, 16, 1, 26, 2);
    level.buildBlk(2, 1, 16, 3, 1, 2);
    level.buildBlk(2, 1, 16, 5, 40, 2);
    level.buildBlk(2, 1, 16, 15, 40, 2);
    level.buildBlk(2, 1, 16, 17, 1, 2);
    level.buildBlk(2, 1, 16, 19, 26, 2);
    level.buildBlk(2, 1, 17, 1, 28, 2);
    level.buildBlk(2, 1, 17, 3, 1, 2);
    level.buildBlk(2, 1, 17, 5, 40, 2);
    level.buildBlk(2, 1, 17, 7, 40, 2);
    level.buildBlk(1, 1, 17, 9, 40, 2);
    level.buildBlk(1, 1, 17, 12, 40, 2);
    level.buildBlk(2, 1, 17, 13, 40, 2);
    level.buildBlk(2, 1, 17, 15, 40, 2);
    level.buildBlk(2, 1, 17, 17, 1, 2);
    level.buildBlk(2, 1, 17, 19, 28, 2);
    level.buildBlk(2, 1, 18, 1, 26, 2);
    level.buildBlk(2, 1, 18, 3, 1, 2);
    level.buildBlk(2, 1, 18, 5, 1, 2);
    level.buildBlk(2, 1, 18, 7, 1, 2);
    level.buildBlk(2, 1, 18, 9, 1, 2);
    level.buildBlk(2, 1, 18, 11, 1, 2);
    level.buildBlk(2, 1, 18, 13, 1, 2);
    level.buildBlk(2, 1, 18, 15, 1, 2);
    level.buildBlk(2, 1, 18, 17, 1, 2);
    level.buildBlk(2, 1, 18, 19, 26, 2);

    // Its foot.
    level.buildBlk(2, 1, 19, 7, 35, 3);
    level.buildBlk(2, 1, 19, 9, 35, 3);
    level.buildBlk(2, 1, 19, 11, 35, 3);
    level.buildBlk(2, 1, 19, 13, 35, 3);
}

// A cross of kill lasers bars the whole field. The corner left of the basin puts it out; the corner
// right of it lifts the laser between the key and the exit.
void buildLvl46(LevelBuilder& level) {
    level.buildExit(4, 10, 47);
    level.buildKey(6, 10, 136);
    level.setEdges(1, 20);
    level.setArtPanels(4, 7, 11);
    level.paddBallSkin = 2;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType9 = true;

    // Two rows along the top.
    level.buildBlk(2, 1, 1, 1, 1, 2);
    level.buildBlk(2, 1, 1, 3, 9, 2);
    level.buildBlk(2, 1, 1, 5, 1, 2);
    level.buildBlk(2, 1, 1, 7, 9, 2);
    level.buildBlk(2, 1, 1, 9, 1, 2);
    level.buildBlk(2, 1, 1, 11, 1, 2);
    level.buildBlk(2, 1, 1, 13, 9, 2);
    level.buildBlk(2, 1, 1, 15, 1, 2);
    level.buildBlk(2, 1, 1, 17, 9, 2);
    level.buildBlk(2, 1, 1, 19, 1, 2);
    level.buildBlk(2, 1, 2, 1, 9, 2);
    level.buildBlk(2, 1, 2, 3, 1, 2);
    level.buildBlk(2, 1, 2, 5, 9, 2);
    level.buildBlk(2, 1, 2, 7, 1, 2);
    level.buildBlk(2, 1, 2, 9, 9, 2);
    level.buildBlk(2, 1, 2, 11, 9, 2);
    level.buildBlk(2, 1, 2, 13, 1, 2);
    level.buildBlk(2, 1, 2, 15, 9, 2);
    level.buildBlk(2, 1, 2, 17, 1, 2);
    level.buildBlk(2, 1, 2, 19, 9, 2);

    // The side angles, each with an extra life.
    level.buildBlk(2, 2, 6, 1, 13, 4);
    level.buildBlk(2, 2, 6, 19, 13, 4);
    level.buildXLifeBlk(8, 1);
    level.buildXLifeBlk(8, 19);
    level.buildBlk(2, 2, 10, 1, 13, 4);
    level.buildBlk(2, 2, 10, 19, 13, 4);
    level.buildDeadBlk(1, 1, 4, 1, 6);
    level.buildDeadBlk(1, 1, 4, 20, 6);
    level.buildDeadBlk(1, 1, 12, 1, 6);
    level.buildDeadBlk(1, 1, 12, 20, 6);

    // The pyramid under the cross, on its hard base.
    level.buildBlk(2, 1, 10, 10, 14, 3);
    level.buildBlk(2, 1, 11, 9, 14, 3);
    level.buildBlk(2, 1, 11, 11, 14, 3);
    level.buildBlk(2, 1, 12, 8, 14, 3);
    level.buildBlk(2, 1, 12, 10, 14, 3);
    level.buildBlk(2, 1, 12, 12, 14, 3);
    level.buildBlk(2, 1, 13, 7, 14, 3);
    level.buildBlk(2, 1, 13, 9, 14, 3);
    level.buildBlk(2, 1, 13, 11, 14, 3);
    level.buildBlk(2, 1, 13, 13, 14, 3);
    level.buildBlk(2, 1, 14, 2, 26, 5);
    level.buildBlk(2, 1, 14, 4, 26, 5);
    level.buildBlk(2, 1, 14, 6, 26, 5);
    level.buildBlk(2, 1, 14, 8, 26, 5);
    level.buildBlk(2, 1, 14, 10, 26, 5);
    level.buildBlk(2, 1, 14, 12, 26, 5);
    level.buildBlk(2, 1, 14, 14, 26, 5);
    level.buildBlk(2, 1, 14, 16, 26, 5);
    level.buildBlk(2, 1, 14, 18, 26, 5);
    level.buildDeadBlk(1, 2, 14, 1, 6);
    level.buildDeadBlk(1, 2, 14, 20, 6);

    // The basin, open at its drain.
    level.buildDeadBlk(1, 2, 15, 5, 6);
    level.buildDeadBlk(1, 2, 15, 16, 6);
    level.buildDeadBlk(1, 2, 17, 6, 6);
    level.buildDeadBlk(1, 2, 17, 15, 6);
    level.buildDeadBlk(2, 1, 19, 6, 6);
    level.buildDeadBlk(2, 1, 19, 8, 6);
    level.buildDeadBlk(2, 1, 19, 12, 6);
    level.buildDeadBlk(2, 1, 19, 14, 6);
    level.buildBlk(2, 1, 15, 6, 27, 2);
    level.buildBlk(2, 1, 15, 8, 27, 2);
    level.buildBlk(2, 1, 15, 10, 27, 2);
    level.buildBlk(2, 1, 15, 12, 27, 2);
    level.buildBlk(2, 1, 15, 14, 27, 2);
    level.buildBlk(2, 1, 16, 6, 9, 2);
    level.buildBlk(2, 1, 16, 8, 9, 2);
    level.buildBlk(2, 1, 16, 10, 9, 2);
    level.buildBlk(2, 1, 16, 12, 9, 2);
    level.buildBlk(2, 1, 16, 14, 9, 2);
    level.buildBlk(2, 1, 17, 7, 27, 2);
    level.buildBlk(2, 1, 17, 9, 27, 2);
    level.buildBlk(2, 1, 17, 11, 27, 2);
    level.buildBlk(2, 1, 17, 13, 27, 2);
    level.buildBlk(2, 1, 18, 7, 9, 2);
    level.buildBlk(2, 1, 18, 9, 9, 2);
    level.buildBlk(2, 1, 18, 11, 9, 2);
    level.buildBlk(2, 1, 18, 13, 9, 2);

    // The cross, and the laser under the exit.
    level.buildKillFence(17, 2, 3, 1, 13, 20);
    level.buildKillFence(17, 2, 3, 20, 13, 1);
    level.buildFence(17, 18, 5, 1, 5, 20);
}

// Three storeys with lasers for floors and gems on the shelves. All three switches lie on the
// lowest floor.
void buildLvl47(LevelBuilder& level) {
    level.buildExit(2, 10, 48);
    level.setEdges(4, 17);
    level.setArtPanels(8, 7, 10);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType4 = true;
    level.pillType5 = true;

    // The edge columns, and the exit's notch.
    level.buildDeadBlk(1, 2, 1, 4);
    level.buildDeadBlk(1, 2, 1, 9, 8);
    level.buildDeadBlk(2, 1, 1, 10, 8);
    level.buildDeadBlk(1, 2, 1, 12, 8);
    level.buildDeadBlk(1, 2, 1, 17);
    level.buildDeadBlk(1, 2, 4, 4, 5);
    level.buildDeadBlk(1, 2, 4, 17, 5);
    level.buildDeadBlk(1, 2, 6, 4, 5);
    level.buildDeadBlk(1, 2, 6, 17, 5);
    level.buildDeadBlk(1, 2, 9, 4);
    level.buildDeadBlk(1, 2, 9, 17);
    level.buildDeadBlk(1, 2, 11, 4);
    level.buildDeadBlk(1, 2, 11, 17);

    // The attic, full of amber.
    level.placeGem(1, 5, 4);
    level.placeGem(1, 6, 4);
    level.placeGem(1, 7, 4);
    level.placeGem(1, 8, 4);
    level.placeGem(1, 13, 4);
    level.placeGem(1, 14, 4);
    level.placeGem(1, 15, 4);
    level.placeGem(1, 16, 4);
    level.placeGem(2, 5, 4);
    level.placeGem(2, 6, 4);
    level.placeGem(2, 7, 4);
    level.placeGem(2, 8, 4);
    level.placeGem(2, 13, 4);
    level.placeGem(2, 14, 4);
    level.placeGem(2, 15, 4);
    level.placeGem(2, 16, 4);

    // The upper storey.
    level.buildBlk(2, 1, 4, 5, 2, 3);
    level.buildBlk(2, 1, 4, 7, 2, 3);
    level.buildBlk(2, 1, 4, 9, 2, 3);
    level.buildBlk(2, 1, 4, 11, 2, 3);
    level.buildBlk(2, 1, 4, 13, 2, 3);
    level.buildBlk(2, 1, 4, 15, 2, 3);
    level.buildBlk(2, 1, 5, 5, 5, 2);
    level.buildBlk(2, 1, 5, 7, 11, 2);
    level.buildBlk(2, 1, 5, 9, 5, 2);
    level.buildBlk(2, 1, 5, 11, 5, 2);
    level.buildBlk(2, 1, 5, 13, 11, 2);
    level.buildBlk(2, 1, 5, 15, 5, 2);
    level.buildBlk(2, 1, 6, 5, 11, 2);
    level.buildBlk(2, 1, 6, 7, 5, 2);
    level.buildBlk(2, 1, 6, 9, 11, 2);
    level.buildBlk(2, 1, 6, 11, 11, 2);
    level.buildBlk(2, 1, 6, 13, 5, 2);
    level.buildBlk(2, 1, 6, 15, 11, 2);
    level.buildBlk(2, 1, 7, 5, 2, 3);
    level.buildBlk(2, 1, 7, 7, 2, 3);
    level.buildBlk(2, 1, 7, 9, 2, 3);
    level.buildBlk(2, 1, 7, 11, 2, 3);
    level.buildBlk(2, 1, 7, 13, 2, 3);
    level.buildBlk(2, 1, 7, 15, 2, 3);

    // The lower storey: pearls above, emeralds below.
    level.placeGem(9, 5, 5);
    level.placeGem(9, 6, 5);
    level.buildBlk(1, 1, 9, 7, 15, 2);
    level.placeGem(9, 8, 5);
    level.placeGem(9, 9, 5);
    level.buildBlk(1, 1, 9, 10, 15, 2);
    level.buildBlk(1, 1, 9, 11, 15, 2);
    level.placeGem(9, 12, 5);
    level.placeGem(9, 13, 5);
    level.buildBlk(1, 1, 9, 14, 15, 2);
    level.placeGem(9, 15, 5);
    level.placeGem(9, 16, 5);
    level.buildBlk(2, 1, 10, 5, 17, 2);
    level.buildBlk(2, 1, 10, 7, 23, 2);
    level.buildBlk(2, 1, 10, 9, 17, 2);
    level.buildBlk(2, 1, 10, 11, 17, 2);
    level.buildBlk(2, 1, 10, 13, 23, 2);
    level.buildBlk(2, 1, 10, 15, 17, 2);
    level.buildBlk(2, 1, 11, 5, 23, 2);
    level.buildBlk(2, 1, 11, 7, 17, 2);
    level.buildBlk(2, 1, 11, 9, 23, 2);
    level.buildBlk(2, 1, 11, 11, 23, 2);
    level.buildBlk(2, 1, 11, 13, 17, 2);
    level.buildBlk(2, 1, 11, 15, 23, 2);
    level.buildBlk(1, 1, 12, 5, 15, 2);
    level.placeGem(12, 6, 2);
    level.placeGem(12, 7, 2);
    level.buildBlk(1, 1, 12, 8, 15, 2);
    level.placeGem(12, 9, 2);
    level.placeGem(12, 10, 2);
    level.placeGem(12, 11, 2);
    level.placeGem(12, 12, 2);
    level.buildBlk(1, 1, 12, 13, 15, 2);
    level.placeGem(12, 14, 2);
    level.placeGem(12, 15, 2);
    level.buildBlk(1, 1, 12, 16, 15, 2);

    // The floors: the left switch works the top one, the right switch the second, and the middle
    // switch the one it lies on.
    level.buildFence(13, 5, 3, 4, 3, 17);
    level.buildFence(13, 15, 8, 4, 8, 17);
    level.buildFence(13, 10, 13, 4, 13, 17);

    // Knobs under the lowest floor.
    level.buildKnob(14, 4);
    level.buildKnob(14, 8, 2);
    level.buildKnob(14, 13, 2);
    level.buildKnob(14, 17);

    // The footing, with a hard diamond in its middle.
    level.buildBlk(2, 1, 17, 4, 27, 2);
    level.buildBlk(2, 1, 17, 6, 27, 2);
    level.buildBlk(2, 1, 17, 8, 27, 2);
    level.buildBlk(2, 1, 17, 10, 26, 5);
    level.buildBlk(2, 1, 17, 12, 27, 2);
    level.buildBlk(2, 1, 17, 14, 27, 2);
    level.buildBlk(2, 1, 17, 16, 27, 2);
    level.buildBlk(1, 1, 18, 4, 24, 3);
    level.buildBlk(2, 1, 18, 5, 24, 3);
    level.buildBlk(2, 1, 18, 7, 24, 3);
    level.buildBlk(2, 1, 18, 9, 26, 5);
    level.buildBlk(2, 1, 18, 11, 26, 5);
    level.buildBlk(2, 1, 18, 13, 24, 3);
    level.buildBlk(2, 1, 18, 15, 24, 3);
    level.buildBlk(1, 1, 18, 17, 24, 3);
    level.buildBlk(2, 1, 19, 4, 27, 2);
    level.buildBlk(2, 1, 19, 6, 27, 2);
    level.buildBlk(2, 1, 19, 8, 27, 2);
    level.buildBlk(2, 1, 19, 10, 26, 5);
    level.buildBlk(2, 1, 19, 12, 27, 2);
    level.buildBlk(2, 1, 19, 14, 27, 2);
    level.buildBlk(2, 1, 19, 16, 27, 2);
}

// A landslide against a column of lasers. On the left, the lower switch lifts the slope that hides
// the exit; the upper one only bares the kill lasers in the column's core.
void buildLvl48(LevelBuilder& level) {
    level.buildExit(2, 10, 49);
    level.buildKey(6, 3, 136);
    level.setEdges(2, 19);
    level.setArtPanels(1, 8, 2);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 0;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType9 = true;

    // The stacks that flank the column's foot.
    level.buildBlk(1, 1, 12, 5, 39, 5);
    level.buildBlk(1, 1, 12, 10, 39, 5);
    level.buildBlk(1, 1, 13, 5, 39, 5);
    level.buildBlk(1, 1, 13, 10, 39, 5);
    level.buildBlk(1, 1, 14, 5, 39, 5);
    level.buildBlk(1, 1, 14, 10, 39, 5);

    // The scree on the left.
    level.buildBlk(2, 1, 11, 2, 10, 2);
    level.buildBlk(1, 2, 12, 2, 10, 2);
    level.buildBlk(1, 2, 12, 4, 10, 2);
    level.buildBlk(1, 1, 13, 3, 10, 2);
    level.buildBlk(2, 2, 14, 2, 10, 3);
    level.buildBlk(2, 1, 15, 4, 1, 2);
    level.buildBlk(2, 1, 15, 6, 21, 2);
    level.buildBlk(1, 2, 15, 8, 26, 2);
    level.buildBlk(1, 2, 16, 2, 10, 2);
    level.buildBlk(2, 1, 16, 3, 1, 2);
    level.buildBlk(1, 2, 16, 5, 21, 2);
    level.buildBlk(1, 1, 16, 6, 6, 2);
    level.buildBlk(1, 2, 16, 7, 26, 2);
    level.buildBlk(2, 2, 17, 3, 21, 3);
    level.buildBlk(1, 1, 17, 6, 26, 2);
    level.buildBlk(2, 1, 18, 5, 26, 2);
    level.buildBlk(1, 2, 18, 7, 23, 2);
    level.buildBlk(1, 2, 18, 8, 9, 2);
    level.buildBlk(2, 1, 19, 2, 21, 2);
    level.buildBlk(1, 1, 19, 4, 26, 2);
    level.buildBlk(2, 1, 19, 5, 3, 2);

    // The landslide: boulders first, then the rubble around them in slanting strata.
    level.buildBlk(2, 2, 5, 13, 1, 3);
    level.buildBlk(2, 2, 7, 16, 3, 3);
    level.buildBlk(2, 2, 9, 11, 21, 3);
    level.buildBlk(2, 2, 10, 15, 9, 3);
    level.buildBlk(2, 2, 11, 18, 12, 3);
    level.buildBlk(2, 2, 13, 12, 9, 3);
    level.buildBlk(2, 2, 15, 17, 27, 3);
    level.buildBlk(2, 2, 18, 15, 14, 3);
    level.buildBlk(1, 1, 3, 15, 10, 2);
    level.buildBlk(2, 1, 4, 14, 10, 2);
    level.buildBlk(1, 2, 4, 16, 11, 2);
    level.buildBlk(1, 2, 5, 17, 6, 2);
    level.buildBlk(1, 2, 6, 12, 10, 2);
    level.buildBlk(2, 1, 6, 15, 21, 2);
    level.buildBlk(1, 1, 7, 11, 10, 2);
    level.buildBlk(2, 1, 7, 13, 11, 2);
    level.buildBlk(1, 2, 7, 15, 6, 2);
    level.buildBlk(1, 2, 7, 18, 23, 2);
    level.buildBlk(2, 1, 8, 10, 10, 2);
    level.buildBlk(1, 2, 8, 13, 21, 2);
    level.buildBlk(1, 2, 8, 19, 5, 2);
    level.buildBlk(1, 2, 9, 10, 1, 2);
    level.buildBlk(2, 1, 9, 14, 26, 2);
    level.buildBlk(1, 1, 9, 16, 23, 2);
    level.buildBlk(1, 1, 10, 13, 26, 2);
    level.buildBlk(1, 2, 10, 14, 3, 2);
    level.buildBlk(2, 1, 10, 17, 5, 2);
    level.buildBlk(1, 1, 10, 19, 2, 2);
    level.buildBlk(1, 1, 11, 10, 21, 2);
    level.buildBlk(1, 2, 11, 13, 3, 2);
    level.buildBlk(1, 2, 11, 17, 15, 2);
    level.buildBlk(2, 1, 12, 11, 26, 2);
    level.buildBlk(2, 1, 12, 14, 9, 2);
    level.buildBlk(1, 1, 12, 16, 15, 2);
    level.buildBlk(1, 2, 13, 11, 3, 2);
    level.buildBlk(1, 2, 13, 15, 15, 2);
    level.buildBlk(2, 1, 13, 16, 2, 2);
    level.buildBlk(1, 1, 13, 18, 7, 2);
    level.buildBlk(1, 2, 13, 19, 17, 2);
    level.buildBlk(1, 1, 14, 14, 15, 2);
    level.buildBlk(1, 2, 14, 16, 12, 2);
    level.buildBlk(1, 1, 15, 13, 15, 2);
    level.buildBlk(2, 1, 15, 14, 2, 2);
    level.buildBlk(1, 1, 15, 19, 14, 2);
    level.buildBlk(2, 2, 16, 13, 2, 2);
    level.buildBlk(1, 2, 16, 15, 7, 2);
    level.buildBlk(1, 1, 16, 16, 17, 2);
    level.buildBlk(1, 2, 16, 19, 8, 2);
    level.buildBlk(2, 1, 17, 17, 14, 2);
    level.buildBlk(1, 1, 18, 13, 7, 2);
    level.buildBlk(1, 2, 18, 14, 17, 2);
    level.buildBlk(1, 1, 18, 17, 8, 2);
    level.buildBlk(1, 2, 18, 18, 8, 2);
    level.buildBlk(1, 1, 18, 19, 8, 2);
    level.buildBlk(1, 1, 19, 17, 8, 2);
    level.buildBlk(1, 1, 19, 19, 8, 2);
    level.buildBlk(1, 1, 20, 13, 27, 2);
    level.buildBlk(1, 1, 20, 15, 8, 2);

    // Gems, loose and buried.
    level.placeGem(1, 2);
    level.placeGem(1, 12);
    level.placeGem(1, 18);
    level.placeGem(3, 3);
    level.placeGem(3, 19);
    level.placeGem(4, 10);
    level.placeGem(5, 5);
    level.placeGem(5, 15);
    level.placeGem(7, 4);
    level.placeGem(8, 12);
    level.placeGem(9, 2);
    level.placeGem(9, 17);
    level.placeGem(11, 4);
    level.placeGem(11, 12);
    level.placeGem(13, 14);
    level.placeGem(14, 4);
    level.placeGem(14, 17);
    level.placeGem(17, 8);
    level.placeGem(17, 16);
    level.placeGem(18, 2);

    // The column: two plain lasers around two crossed kill lasers. Their switch stands clear of the
    // left one, so that a ball which lights them is never inside the column, where it would be
    // shut in for good once the kill lasers are off.
    level.buildFence(1, 3, 1, 6, 14, 6);
    level.buildFence(1, 3, 1, 9, 14, 9);
    level.buildKillFence(1, 16, 1, 7, 14, 8);
    level.buildKillFence(2, 18, 1, 8, 14, 7);

    // The two slopes from the peak.
    level.buildFence(8, 3, 1, 15, 6, 19);
    level.buildFence(8, 3, 1, 15, 10, 5);
}

// The exit lies at the top of a funnel whose sides take turns to open, in a garden of block flowers
// crossed by two more timed lasers.
void buildLvl49(LevelBuilder& level) {
    level.buildExit(2, 6, 50);
    level.buildTicket(1, 17, 49);
    level.setEdges(3, 18);
    level.setArtPanels(8, 7, 7);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The exit's notch, and the stones in the garden.
    level.buildDeadBlk(2, 2, 1, 4, 5);
    level.buildDeadBlk(2, 1, 1, 6, 5);
    level.buildDeadBlk(2, 2, 1, 8, 5);
    level.buildDeadBlk(1, 1, 1, 11, 5);
    level.buildDeadBlk(2, 2, 10, 10, 5);
    level.buildDeadBlk(2, 1, 13, 3, 5);

    // The corner around the ticket.
    level.buildBlk(1, 1, 1, 15, 2, 3);
    level.buildBlk(1, 1, 1, 16, 27, 3);
    level.buildBlk(2, 1, 1, 17, 13, 3, TIX);
    level.buildBlk(1, 1, 2, 16, 27, 3);
    level.buildBlk(1, 1, 2, 17, 23, 3, TIX);
    level.buildBlk(1, 1, 2, 18, 27, 3, TIX);
    level.buildBlk(1, 1, 3, 16, 2, 3);
    level.buildBlk(2, 1, 3, 17, 2, 3);
    level.buildBlk(1, 1, 4, 18, 2, 3);

    // The flower in the funnel.
    level.buildBlk(2, 1, 4, 5, 5, 3);
    level.buildBlk(2, 1, 4, 7, 5, 3);
    level.buildBlk(1, 1, 5, 5, 5, 3);
    level.buildBlk(2, 2, 5, 6, 23, 3);
    level.buildBlk(1, 1, 5, 8, 5, 3);
    level.buildBlk(1, 1, 6, 5, 5, 3);
    level.buildBlk(1, 1, 6, 8, 5, 3);
    level.buildBlk(2, 1, 7, 6, 5, 3);

    // The two flowers to the funnel's right.
    level.buildBlk(2, 1, 4, 11, 15, 3);
    level.buildBlk(1, 1, 5, 10, 15, 3);
    level.buildBlk(2, 2, 5, 11, 13, 3);
    level.buildBlk(1, 1, 5, 13, 15, 3);
    level.buildBlk(1, 1, 6, 10, 15, 3);
    level.buildBlk(1, 2, 6, 13, 15, 3);
    level.buildBlk(2, 1, 7, 11, 15, 3);
    level.buildBlk(2, 1, 9, 14, 14, 3);
    level.buildBlk(1, 1, 9, 16, 14, 3);
    level.buildBlk(1, 2, 10, 13, 14, 3);
    level.buildBlk(2, 2, 10, 14, 23, 3);
    level.buildBlk(2, 1, 10, 16, 14, 3);
    level.buildBlk(1, 1, 11, 16, 14, 3);
    level.buildBlk(2, 1, 12, 13, 14, 3);
    level.buildBlk(1, 1, 12, 15, 14, 3);

    // The bed along the bottom, from left to right.
    level.buildBlk(1, 1, 14, 3, 15, 3);
    level.buildBlk(2, 2, 15, 3, 13, 3);
    level.buildBlk(1, 1, 15, 5, 15, 3);
    level.buildBlk(2, 1, 16, 5, 15, 3);
    level.buildBlk(2, 1, 17, 3, 15, 3);
    level.buildBlk(1, 1, 18, 3, 15, 3);
    level.buildBlk(2, 1, 17, 6, 5, 3);
    level.buildBlk(1, 1, 18, 5, 5, 3);
    level.buildBlk(2, 2, 18, 6, 23, 3);
    level.buildBlk(1, 1, 18, 8, 5, 3);
    level.buildBlk(2, 1, 19, 4, 5, 3);
    level.buildBlk(1, 1, 19, 8, 5, 3);
    level.buildBlk(2, 1, 20, 5, 5, 3);
    level.buildBlk(1, 1, 20, 7, 5, 3);
    level.buildBlk(2, 1, 13, 10, 2, 3);
    level.buildBlk(1, 1, 14, 9, 2, 3);
    level.buildBlk(2, 2, 14, 10, 13, 3);
    level.buildBlk(1, 1, 14, 12, 2, 3);
    level.buildBlk(1, 1, 15, 9, 2, 3);
    level.buildBlk(1, 1, 15, 12, 2, 3);
    level.buildBlk(2, 1, 16, 10, 2, 3);
    level.buildBlk(2, 1, 18, 11, 14, 3);
    level.buildBlk(1, 1, 19, 10, 14, 3);
    level.buildBlk(2, 2, 19, 11, 23, 3);
    level.buildBlk(1, 1, 19, 13, 14, 3);
    level.buildBlk(1, 1, 20, 10, 14, 3);
    level.buildBlk(1, 1, 20, 13, 14, 3);
    level.buildBlk(1, 1, 1, 14, 27, 3);
    level.buildBlk(1, 1, 14, 15, 27, 3);
    level.buildBlk(1, 1, 14, 16, 27, 3);
    level.buildBlk(1, 1, 14, 17, 27, 3);
    level.buildBlk(2, 1, 15, 14, 27, 3);
    level.buildBlk(1, 1, 15, 16, 27, 3);
    level.buildBlk(2, 1, 15, 17, 27, 3);
    level.buildBlk(1, 2, 16, 13, 27, 3);
    level.buildBlk(2, 2, 16, 14, 13, 3);
    level.buildBlk(2, 2, 16, 16, 23, 3);
    level.buildBlk(1, 1, 16, 18, 27, 3);
    level.buildBlk(1, 1, 17, 18, 27, 3);
    level.buildBlk(2, 1, 18, 14, 27, 3);
    level.buildBlk(1, 1, 18, 16, 27, 3);
    level.buildBlk(1, 1, 18, 17, 27, 3);
    level.buildBlk(1, 1, 19, 16, 27, 3);

    // Emeralds between the flowers.
    level.placeGem(2, 15, 2);
    level.placeGem(5, 15, 2);
    level.placeGem(6, 17, 2);
    level.placeGem(8, 10, 2);
    level.placeGem(8, 15, 2);
    level.placeGem(9, 6, 2);
    level.placeGem(11, 3, 2);
    level.placeGem(12, 10, 2);
    level.placeGem(13, 16, 2);
    level.placeGem(16, 7, 2);
    level.placeGem(17, 11, 2);

    // The lasers across the middle and across the ticket's corner.
    level.buildTimerFence(8, 3, 14, 18, 7, 1, 2);
    level.buildTimerFence(1, 12, 7, 18, 8);

    // The funnel: one side is always open.
    level.buildTimerFence(1, 10, 14, 7, 5, 0, 4);
    level.buildTimerFence(1, 3, 14, 6, 5, 1, 4);
}

}  // namespace tolvaro
