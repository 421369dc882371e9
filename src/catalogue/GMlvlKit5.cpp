// Levels 50 to 59: switched and timed lasers, flap doors, and rich pickings behind them.
#include "catalogue/levels.h"

namespace tolvaro {

// A striped tower behind two crosses of lasers and four timed floors, with the super key at its
// top. Each bottom corner switches one arm of both crosses.
void buildLvl50(LevelBuilder& level) {
    level.buildExit(1, 10, 51);
    level.buildKey(2, 10, 152, 1);
    level.buildTicket(9, 4, 50);
    level.setEdges(1, 20);
    level.setArtPanels(1, 2, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 50;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType5 = false;
    level.pillType6 = false;
    level.pillType7 = false;
    level.pillType8 = true;
    level.pillType9 = true;

    // The wall lasers. Their switch is buried in the top right corner, so they stay lit.
    level.buildFence(1, 20, 5, 1, 15, 1);
    level.buildFence(1, 20, 5, 20, 15, 20);

    // The roof, the key's notch and the banks' pockets.
    level.buildDeadBlk(2, 1, 1, 1, 7);
    level.buildDeadBlk(2, 1, 1, 3, 7);
    level.buildDeadBlk(2, 1, 1, 5, 7);
    level.buildDeadBlk(2, 1, 1, 7, 7);
    level.buildDeadBlk(1, 1, 1, 9, 7);
    level.buildDeadBlk(1, 1, 1, 12, 7);
    level.buildDeadBlk(2, 1, 1, 13, 7);
    level.buildDeadBlk(2, 1, 1, 15, 7);
    level.buildDeadBlk(2, 1, 1, 17, 7);
    level.buildDeadBlk(2, 1, 1, 19, 7);
    level.buildDeadBlk(1, 2, 2, 1, 7);
    level.buildDeadBlk(1, 2, 2, 4, 7);
    level.buildDeadBlk(1, 2, 2, 7, 7);
    level.buildDeadBlk(2, 1, 2, 8, 7);
    level.buildDeadBlk(2, 1, 2, 12, 7);
    level.buildDeadBlk(1, 2, 2, 14, 7);
    level.buildDeadBlk(1, 2, 2, 17, 7);
    level.buildDeadBlk(1, 2, 2, 20, 7);
    level.buildBankBlk(2, 2);
    level.buildBankBlk(2, 5);
    level.buildBankBlk(2, 15);
    level.buildBankBlk(2, 18);

    // The tower's core, with rubies beside it.
    level.buildBlk(2, 2, 3, 8, 25, 5);
    level.buildBlk(2, 2, 3, 10, 25, 5);
    level.buildBlk(2, 2, 3, 12, 25, 5);
    level.buildBlk(2, 2, 7, 8, 25, 5);
    level.buildBlk(2, 2, 7, 10, 25, 5);
    level.buildBlk(2, 2, 7, 12, 25, 5);
    level.buildBlk(2, 2, 11, 8, 25, 5);
    level.buildBlk(2, 2, 11, 10, 25, 5);
    level.buildBlk(2, 2, 11, 12, 25, 5);
    level.buildBlk(2, 2, 15, 8, 25, 5);
    level.buildBlk(2, 2, 15, 10, 25, 5);
    level.buildBlk(2, 2, 15, 12, 25, 5);
    level.placeGem(7, 7, 1);
    level.placeGem(7, 14, 1);
    level.placeGem(8, 7, 1);
    level.placeGem(8, 14, 1);
    level.placeGem(11, 7, 1);
    level.placeGem(11, 14, 1);
    level.placeGem(12, 7, 1);
    level.placeGem(12, 14, 1);
    level.placeGem(15, 7, 1);
    level.placeGem(15, 14, 1);
    level.placeGem(16, 7, 1);
    level.placeGem(16, 14, 1);

    // The striped floors; the ticket lies in the second.
    level.buildBlk(2, 1, 5, 2, 9, 2);
    level.buildBlk(2, 1, 5, 4, 3, 2);
    level.buildBlk(2, 1, 5, 6, 6, 2);
    level.buildBlk(2, 1, 5, 8, 10, 2);
    level.buildBlk(2, 1, 5, 10, 8, 2);
    level.buildBlk(2, 1, 5, 12, 14, 2);
    level.buildBlk(2, 1, 5, 14, 7, 2);
    level.buildBlk(2, 1, 5, 16, 15, 2);
    level.buildBlk(2, 1, 5, 18, 5, 2);
    level.buildBlk(2, 1, 6, 2, 9, 2);
    level.buildBlk(2, 1, 6, 4, 3, 2);
    level.buildBlk(2, 1, 6, 6, 6, 2);
    level.buildBlk(2, 1, 6, 8, 10, 2);
    level.buildBlk(2, 1, 6, 10, 8, 2);
    level.buildBlk(2, 1, 6, 12, 14, 2);
    level.buildBlk(2, 1, 6, 14, 7, 2);
    level.buildBlk(2, 1, 6, 16, 15, 2);
    level.buildBlk(2, 1, 6, 18, 5, 2);
    level.buildBlk(2, 1, 9, 2, 9, 2);
    level.buildBlk(2, 1, 9, 4, 3, 2, TIX);
    level.buildBlk(2, 1, 9, 6, 6, 2);
    level.buildBlk(2, 1, 9, 8, 10, 2);
    level.buildBlk(2, 1, 9, 10, 8, 2);
    level.buildBlk(2, 1, 9, 12, 14, 2);
    level.buildBlk(2, 1, 9, 14, 7, 2);
    level.buildBlk(2, 1, 9, 16, 15, 2);
    level.buildBlk(2, 1, 9, 18, 5, 2);
    level.buildBlk(2, 1, 10, 2, 9, 2);
    level.buildBlk(2, 1, 10, 4, 3, 2, TIX);
    level.buildBlk(2, 1, 10, 6, 6, 2);
    level.buildBlk(2, 1, 10, 8, 10, 2);
    level.buildBlk(2, 1, 10, 10, 8, 2);
    level.buildBlk(2, 1, 10, 12, 14, 2);
    level.buildBlk(2, 1, 10, 14, 7, 2);
    level.buildBlk(2, 1, 10, 16, 15, 2);
    level.buildBlk(2, 1, 10, 18, 5, 2);
    level.buildBlk(2, 1, 13, 2, 9, 2);
    level.buildBlk(2, 1, 13, 4, 3, 2);
    level.buildBlk(2, 1, 13, 6, 6, 2);
    level.buildBlk(2, 1, 13, 8, 10, 2);
    level.buildBlk(2, 1, 13, 10, 8, 2);
    level.buildBlk(2, 1, 13, 12, 14, 2);
    level.buildBlk(2, 1, 13, 14, 7, 2);
    level.buildBlk(2, 1, 13, 16, 15, 2);
    level.buildBlk(2, 1, 13, 18, 5, 2);
    level.buildBlk(2, 1, 14, 2, 9, 2);
    level.buildBlk(2, 1, 14, 4, 3, 2);
    level.buildBlk(2, 1, 14, 6, 6, 2);
    level.buildBlk(2, 1, 14, 8, 10, 2);
    level.buildBlk(2, 1, 14, 10, 8, 2);
    level.buildBlk(2, 1, 14, 12, 14, 2);
    level.buildBlk(2, 1, 14, 14, 7, 2);
    level.buildBlk(2, 1, 14, 16, 15, 2);
    level.buildBlk(2, 1, 14, 18, 5, 2);

    // The base, and the corners that shelter the switches.
    level.buildBlk(2, 1, 17, 4, 3, 2);
    level.buildBlk(2, 1, 17, 6, 6, 2);
    level.buildBlk(2, 1, 17, 8, 10, 2);
    level.buildBlk(2, 1, 17, 10, 8, 2);
    level.buildBlk(2, 1, 17, 12, 14, 2);
    level.buildBlk(2, 1, 17, 14, 7, 2);
    level.buildBlk(2, 1, 17, 16, 15, 2);
    level.buildBlk(2, 1, 18, 4, 3, 2);
    level.buildBlk(2, 1, 18, 6, 6, 2);
    level.buildBlk(2, 1, 18, 8, 10, 2);
    level.buildBlk(2, 1, 18, 10, 8, 2);
    level.buildBlk(2, 1, 18, 12, 14, 2);
    level.buildBlk(2, 1, 18, 14, 7, 2);
    level.buildBlk(2, 1, 18, 16, 15, 2);
    level.buildBlk(2, 1, 19, 4, 3, 2);
    level.buildBlk(2, 1, 19, 6, 6, 2);
    level.buildBlk(2, 1, 19, 8, 10, 2);
    level.buildBlk(2, 1, 19, 10, 8, 2);
    level.buildBlk(2, 1, 19, 12, 14, 2);
    level.buildBlk(2, 1, 19, 14, 7, 2);
    level.buildBlk(2, 1, 19, 16, 15, 2);
    level.buildDeadBlk(2, 1, 17, 1, 7);
    level.buildDeadBlk(1, 2, 17, 3, 7);
    level.buildDeadBlk(1, 2, 17, 18, 7);
    level.buildDeadBlk(2, 1, 17, 19, 7);
    level.buildDeadBlk(2, 1, 18, 1, 7);
    level.buildDeadBlk(2, 1, 18, 19, 7);
    level.buildKnob(19, 3);
    level.buildKnob(19, 18);

    // The crosses. The left switch works the arms that rise from the left wall, the right switch
    // the others.
    level.buildFence(19, 1, 11, 2, 7, 19);
    level.buildFence(19, 1, 15, 2, 11, 19);
    level.buildFence(19, 19, 11, 19, 7, 2);
    level.buildFence(19, 19, 15, 19, 11, 2);

    // The timed floors.
    level.buildTimerFence(4, 1, 4, 20, 8, 1, 5);
    level.buildTimerFence(8, 1, 8, 20, 9, 0, 3);
    level.buildTimerFence(12, 1, 12, 20, 4, 1, 2);
    level.buildTimerFence(16, 1, 16, 20, 5);
}

// A keep within a keep. The switch that opens the exit's gallery lies at the very centre, under
// four ruby windows.
void buildLvl51(LevelBuilder& level) {
    level.buildExit(2, 10, 52);
    level.setEdges(1, 20);
    level.setArtPanels(5, 9, 6);
    level.paddBallSkin = 2;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The outer walls and corners.
    level.buildDeadBlk(2, 2, 1, 1, 2);
    level.buildDeadBlk(2, 2, 1, 3, 2);
    level.buildDeadBlk(1, 2, 1, 5, 2);
    level.buildDeadBlk(1, 1, 1, 10, 2);
    level.buildDeadBlk(1, 1, 1, 11, 2);
    level.buildDeadBlk(1, 2, 1, 16, 2);
    level.buildDeadBlk(2, 2, 1, 17, 2);
    level.buildDeadBlk(2, 2, 1, 19, 2);
    level.buildDeadBlk(1, 2, 3, 1, 2);
    level.buildDeadBlk(1, 2, 3, 2, 2);
    level.buildDeadBlk(1, 2, 3, 3, 2);
    level.buildDeadBlk(1, 1, 3, 4, 2);
    level.buildDeadBlk(1, 1, 3, 17, 2);
    level.buildDeadBlk(1, 2, 3, 18, 2);
    level.buildDeadBlk(1, 2, 3, 19, 2);
    level.buildDeadBlk(1, 2, 3, 20, 2);
    level.buildDeadBlk(1, 2, 5, 1, 2);
    level.buildDeadBlk(1, 2, 5, 20, 2);
    level.buildDeadBlk(1, 2, 7, 1, 2);
    level.buildDeadBlk(1, 2, 7, 20, 2);
    level.buildDeadBlk(1, 2, 9, 1, 2);
    level.buildDeadBlk(1, 2, 9, 20, 2);
    level.buildDeadBlk(1, 2, 11, 1, 2);
    level.buildDeadBlk(1, 2, 11, 20, 2);
    level.buildDeadBlk(1, 2, 13, 1, 2);
    level.buildDeadBlk(1, 2, 13, 20, 2);
    level.buildDeadBlk(1, 2, 15, 1, 2);
    level.buildDeadBlk(1, 2, 15, 20, 2);
    level.buildDeadBlk(2, 2, 17, 1, 2);
    level.buildDeadBlk(1, 2, 17, 3, 2);
    level.buildDeadBlk(1, 2, 17, 18, 2);
    level.buildDeadBlk(2, 2, 17, 19, 2);
    level.buildDeadBlk(2, 2, 19, 1, 2);
    level.buildDeadBlk(1, 2, 19, 3, 2);
    level.buildDeadBlk(1, 2, 19, 18, 2);
    level.buildDeadBlk(2, 2, 19, 19, 2);

    // The gallery beside the exit.
    level.buildBlk(1, 2, 1, 6, 20, 3);
    level.buildBlk(1, 2, 1, 7, 13, 2);
    level.buildBlk(1, 2, 1, 8, 20, 3);
    level.buildBlk(1, 2, 1, 9, 13, 2);
    level.buildBlk(1, 2, 1, 12, 13, 2);
    level.buildBlk(1, 2, 1, 13, 20, 3);
    level.buildBlk(1, 2, 1, 14, 13, 2);
    level.buildBlk(1, 2, 1, 15, 20, 3);

    // The switch of the gallery's laser, on its block and under the windows.
    level.buildDeadBlk(2, 1, 11, 10, 6);
    level.buildFence(10, 10, 3, 5, 3, 16);
    level.buildGemWindow(9, 9);
    level.buildGemWindow(9, 11);
    level.buildGemWindow(11, 9);
    level.buildGemWindow(11, 11);

    // The inner keep, with a bank on each side.
    level.buildBlk(2, 2, 7, 7, 22, 5);
    level.buildBlk(2, 1, 7, 10, 20, 2);
    level.buildBlk(2, 2, 7, 13, 22, 5);
    level.buildBlk(2, 1, 8, 9, 20, 2);
    level.buildBlk(2, 1, 8, 11, 20, 2);
    level.buildBlk(1, 2, 9, 8, 20, 2);
    level.buildBlk(1, 2, 9, 13, 20, 2);
    level.buildBankBlk(10, 6);
    level.buildBankBlk(10, 14);
    level.buildBlk(1, 2, 11, 8, 20, 2);
    level.buildBlk(1, 2, 11, 13, 20, 2);
    level.buildBlk(2, 2, 13, 7, 22, 5);
    level.buildBlk(2, 1, 13, 9, 20, 2);
    level.buildBlk(2, 1, 13, 11, 20, 2);
    level.buildBlk(2, 2, 13, 13, 22, 5);
    level.buildBlk(2, 1, 14, 10, 20, 2);

    // The outer keep.
    level.buildBlk(1, 1, 5, 5, 5, 2);
    level.buildBlk(2, 1, 5, 6, 5, 2);
    level.buildBlk(2, 1, 5, 8, 5, 2);
    level.buildBlk(2, 1, 5, 10, 5, 2);
    level.buildBlk(2, 1, 5, 12, 5, 2);
    level.buildBlk(2, 1, 5, 14, 5, 2);
    level.buildBlk(1, 1, 5, 16, 5, 2);
    level.buildBlk(1, 2, 6, 5, 5, 2);
    level.buildBlk(1, 2, 6, 16, 5, 2);
    level.buildBlk(1, 2, 8, 5, 5, 2);
    level.buildBlk(1, 2, 8, 16, 5, 2);
    level.buildBlk(1, 2, 10, 5, 5, 2);
    level.buildBlk(1, 2, 10, 16, 5, 2);
    level.buildBlk(1, 2, 12, 5, 5, 2);
    level.buildBlk(1, 2, 12, 16, 5, 2);
    level.buildBlk(1, 2, 14, 5, 5, 2);
    level.buildBlk(1, 2, 14, 16, 5, 2);
    level.buildBlk(1, 1, 16, 5, 5, 2);
    level.buildBlk(2, 1, 16, 6, 5, 2);
    level.buildBlk(2, 1, 16, 8, 5, 2);
    level.buildBlk(2, 1, 16, 10, 5, 2);
    level.buildBlk(2, 1, 16, 12, 5, 2);
    level.buildBlk(2, 1, 16, 14, 5, 2);
    level.buildBlk(1, 1, 16, 16, 5, 2);

    // Its lasers go out one after another, clockwise; two more cross it.
    level.buildTimerFence(5, 5, 5, 16, 4);
    level.buildTimerFence(5, 16, 16, 16, 4, 1, 1);
    level.buildTimerFence(16, 16, 16, 5, 4, 1, 2);
    level.buildTimerFence(16, 5, 5, 5, 4, 1, 3);
    level.buildTimerFence(5, 5, 16, 16, 8);
    level.buildTimerFence(5, 16, 16, 5, 8);

    // Windows and knobs in the side yards.
    level.buildKnob(5, 2, 2);
    level.buildKnob(5, 19, 2);
    level.buildGemWindow(7, 2, 2);
    level.buildGemWindow(7, 18, 2);
    level.buildGemWindow(9, 3, 5);
    level.buildGemWindow(9, 17, 5);
    level.buildGemWindow(11, 3, 5);
    level.buildGemWindow(11, 17, 5);
    level.buildGemWindow(13, 2, 2);
    level.buildGemWindow(13, 18, 2);
    level.buildKnob(16, 2, 2);
    level.buildKnob(16, 19, 2);

    // The palisade across the entrance.
    level.buildBlk(1, 2, 17, 4, 20, 3);
    level.buildBlk(1, 2, 17, 5, 13, 2);
    level.buildBlk(1, 2, 17, 6, 13, 2);
    level.buildBlk(1, 2, 17, 7, 20, 3);
    level.buildBlk(1, 2, 17, 8, 13, 2);
    level.buildBlk(1, 2, 17, 9, 13, 2);
    level.buildBlk(1, 2, 17, 10, 13, 2);
    level.buildBlk(1, 2, 17, 11, 13, 2);
    level.buildBlk(1, 2, 17, 12, 13, 2);
    level.buildBlk(1, 2, 17, 13, 13, 2);
    level.buildBlk(1, 2, 17, 14, 20, 3);
    level.buildBlk(1, 2, 17, 15, 13, 2);
    level.buildBlk(1, 2, 17, 16, 13, 2);
    level.buildBlk(1, 2, 17, 17, 20, 3);
    level.buildBlk(1, 2, 19, 4, 13, 2);
    level.buildBlk(1, 2, 19, 5, 13, 2);
    level.buildBlk(1, 2, 19, 6, 20, 3);
    level.buildBlk(1, 2, 19, 7, 13, 2);
    level.buildBlk(1, 2, 19, 8, 13, 2);
    level.buildBlk(1, 2, 19, 9, 20, 3);
    level.buildBlk(1, 2, 19, 10, 13, 2);
    level.buildBlk(1, 2, 19, 11, 13, 2);
    level.buildBlk(1, 2, 19, 12, 20, 3);
    level.buildBlk(1, 2, 19, 13, 13, 2);
    level.buildBlk(1, 2, 19, 14, 13, 2);
    level.buildBlk(1, 2, 19, 15, 20, 3);
    level.buildBlk(1, 2, 19, 16, 13, 2);
    level.buildBlk(1, 2, 19, 17, 13, 2);
}

// A jewel in a chequered setting: five emerald windows shut the exit in, inside a pentagon and a
// lattice of blinking lasers.
void buildLvl52(LevelBuilder& level) {
    level.buildExit(11, 10, 53);
    level.setEdges(1, 20);
    level.setArtPanels(1, 9, 4);
    level.paddBallSkin = 5;
    level.toolPillProb = 30;
    level.xLifeProb = 3;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The ring.
    level.buildBlk(2, 2, 2, 2, 9, 3);
    level.buildBlk(2, 2, 2, 4, 19, 3);
    level.buildBlk(2, 2, 2, 6, 9, 3);
    level.buildBlk(2, 2, 2, 8, 19, 3);
    level.buildBlk(2, 2, 2, 10, 9, 3);
    level.buildBlk(2, 2, 2, 12, 19, 3);
    level.buildBlk(2, 2, 2, 14, 9, 3);
    level.buildBlk(2, 2, 2, 16, 19, 3);
    level.buildBlk(2, 2, 2, 18, 9, 3);
    level.buildBlk(2, 2, 4, 2, 19, 3);
    level.buildBlk(2, 2, 4, 18, 19, 3);
    level.buildBlk(2, 2, 6, 2, 9, 3);
    level.buildBlk(2, 2, 6, 18, 9, 3);
    level.buildBlk(2, 2, 8, 2, 19, 3);
    level.buildBlk(2, 2, 8, 18, 19, 3);
    level.buildBlk(2, 2, 10, 2, 9, 3);
    level.buildBlk(2, 2, 10, 18, 9, 3);
    level.buildBlk(2, 2, 12, 2, 19, 3);
    level.buildBlk(2, 2, 12, 18, 19, 3);
    level.buildBlk(2, 2, 14, 2, 9, 3);
    level.buildBlk(2, 2, 14, 18, 9, 3);
    level.buildBlk(2, 2, 16, 2, 19, 3);
    level.buildBlk(2, 2, 16, 18, 19, 3);
    level.buildBlk(2, 2, 18, 2, 9, 3);
    level.buildBlk(2, 2, 18, 4, 19, 3);
    level.buildBlk(2, 2, 18, 6, 9, 3);
    level.buildBlk(2, 2, 18, 8, 19, 3);
    level.buildBlk(2, 2, 18, 10, 9, 3);
    level.buildBlk(2, 2, 18, 12, 19, 3);
    level.buildBlk(2, 2, 18, 14, 9, 3);
    level.buildBlk(2, 2, 18, 16, 19, 3);
    level.buildBlk(2, 2, 18, 18, 9, 3);

    // The windows around the exit, and the emeralds around them.
    level.buildGemWindow(9, 10, 2);
    level.buildGemWindow(10, 8, 2);
    level.buildGemWindow(10, 12, 2);
    level.buildGemWindow(12, 9, 2);
    level.buildGemWindow(12, 11, 2);
    level.placeGem(8, 9, 2);
    level.placeGem(8, 10, 2);
    level.placeGem(8, 11, 2);
    level.placeGem(8, 12, 2);
    level.placeGem(9, 8, 2);
    level.placeGem(9, 9, 2);
    level.placeGem(9, 12, 2);
    level.placeGem(9, 13, 2);
    level.placeGem(10, 7, 2);
    level.placeGem(10, 14, 2);
    level.placeGem(11, 7, 2);
    level.placeGem(11, 14, 2);
    level.placeGem(12, 7, 2);
    level.placeGem(12, 8, 2);
    level.placeGem(12, 13, 2);
    level.placeGem(12, 14, 2);
    level.placeGem(13, 8, 2);
    level.placeGem(13, 13, 2);
    level.placeGem(14, 8, 2);
    level.placeGem(14, 9, 2);
    level.placeGem(14, 10, 2);
    level.placeGem(14, 11, 2);
    level.placeGem(14, 12, 2);
    level.placeGem(14, 13, 2);

    // The pentagon, each side at its own pace.
    level.buildTimerFence(4, 10, 9, 4, 4);
    level.buildTimerFence(4, 11, 9, 17, 5);
    level.buildTimerFence(9, 4, 17, 8, 4);
    level.buildTimerFence(9, 17, 17, 13, 6);
    level.buildTimerFence(17, 8, 17, 13, 4);

    // The lattice, at one pace but out of step.
    level.buildTimerFence(7, 4, 7, 17, 6, 1, 3);
    level.buildTimerFence(4, 6, 17, 6, 6, 1, 2);
    level.buildTimerFence(4, 15, 17, 15, 6, 1, 1);
    level.buildTimerFence(15, 4, 15, 17, 6, 1, 3);
}

// Three chevrons and two V-shaped gates of lasers. Each laser is switched from the wall below it;
// the key waits at the top left, the exit at the top right.
void buildLvl53(LevelBuilder& level) {
    level.buildExit(1, 16, 54);
    level.buildKey(1, 4, 137);
    level.setEdges(1, 20);
    level.setArtPanels(9, 10, 3);
    level.paddBallSkin = 6;
    level.toolPillProb = 50;
    level.xLifeProb = 3;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType9 = true;

    // The top stage: the two pockets, banks and sapphire windows.
    level.buildDeadBlk(2, 1, 1, 1, 5);
    level.buildDeadBlk(1, 1, 1, 3, 5);
    level.buildDeadBlk(1, 1, 1, 6, 5);
    level.buildDeadBlk(1, 1, 1, 15, 5);
    level.buildDeadBlk(1, 1, 1, 18, 5);
    level.buildDeadBlk(2, 1, 1, 19, 5);
    level.buildBankBlk(1, 7);
    level.buildGemWindow(1, 10, 6);
    level.buildBankBlk(1, 13);
    level.buildGemWindow(3, 9, 6);
    level.buildGemWindow(3, 11, 6);

    // The upper gate.
    level.buildDeadBlk(1, 1, 2, 1, 5);
    level.buildDeadBlk(1, 1, 2, 20, 5);
    level.buildFence(6, 1, 2, 2, 6, 10);
    level.buildFence(6, 19, 2, 19, 6, 11);

    // The first chevron.
    level.buildBlk(1, 2, 4, 1, 22, 2);
    level.buildBlk(2, 2, 4, 2, 12, 3);
    level.buildBlk(2, 2, 4, 18, 12, 3);
    level.buildBlk(1, 2, 4, 20, 22, 2);
    level.buildBlk(2, 2, 5, 4, 12, 3);
    level.buildBlk(2, 2, 5, 16, 12, 3);
    level.buildBlk(2, 2, 6, 6, 12, 3);
    level.buildBlk(2, 2, 6, 14, 12, 3);
    level.buildBlk(2, 2, 7, 4, 12, 3);
    level.buildBlk(2, 2, 7, 8, 12, 3);
    level.buildBlk(2, 2, 7, 12, 12, 3);
    level.buildBlk(2, 2, 7, 16, 12, 3);
    level.buildBlk(2, 2, 8, 6, 12, 3);
    level.buildBlk(2, 2, 8, 10, 12, 3);
    level.buildBlk(2, 2, 8, 14, 12, 3);
    level.buildBlk(2, 2, 9, 8, 12, 3);
    level.buildBlk(2, 2, 9, 12, 12, 3);
    level.buildBlk(2, 2, 10, 10, 12, 3);

    // The second chevron, with a window in its point.
    level.buildBlk(1, 2, 8, 1, 22, 2);
    level.buildBlk(2, 2, 8, 2, 19, 3);
    level.buildBlk(2, 2, 8, 18, 19, 3);
    level.buildBlk(1, 2, 8, 20, 22, 2);
    level.buildBlk(2, 2, 9, 4, 19, 3);
    level.buildBlk(2, 2, 9, 16, 19, 3);
    level.buildBlk(2, 2, 10, 2, 19, 3);
    level.buildBlk(2, 2, 10, 6, 19, 3);
    level.buildBlk(2, 2, 10, 14, 19, 3);
    level.buildBlk(2, 2, 10, 18, 19, 3);
    level.buildBlk(2, 2, 11, 4, 19, 3);
    level.buildBlk(2, 2, 11, 8, 19, 3);
    level.buildBlk(2, 2, 11, 12, 19, 3);
    level.buildBlk(2, 2, 11, 16, 19, 3);
    level.buildBlk(2, 2, 12, 6, 19, 3);
    level.buildBlk(2, 2, 12, 14, 19, 3);
    level.buildBlk(2, 2, 13, 8, 19, 3);
    level.buildBlk(2, 2, 13, 12, 19, 3);
    level.buildBlk(2, 2, 14, 10, 19, 3);
    level.buildGemWindow(12, 10, 6);

    // The lower gate.
    level.buildDeadBlk(1, 1, 12, 1, 5);
    level.buildDeadBlk(1, 1, 12, 20, 5);
    level.buildFence(16, 1, 12, 2, 16, 10);
    level.buildFence(16, 19, 12, 19, 16, 11);

    // The third chevron, with a window on a block in its point.
    level.buildBlk(1, 2, 14, 1, 22, 2);
    level.buildBlk(2, 2, 14, 2, 20, 3);
    level.buildBlk(2, 2, 14, 18, 20, 3);
    level.buildBlk(1, 2, 14, 20, 22, 2);
    level.buildBlk(2, 2, 15, 4, 20, 3);
    level.buildBlk(2, 2, 15, 16, 20, 3);
    level.buildBlk(2, 2, 16, 6, 20, 3);
    level.buildBlk(2, 2, 16, 14, 20, 3);
    level.buildBlk(2, 2, 17, 4, 20, 3);
    level.buildBlk(2, 2, 17, 8, 20, 3);
    level.buildBlk(2, 2, 17, 12, 20, 3);
    level.buildBlk(2, 2, 17, 16, 20, 3);
    level.buildBlk(2, 2, 18, 6, 20, 3);
    level.buildBlk(2, 2, 18, 14, 20, 3);
    level.buildBlk(2, 2, 19, 8, 20, 3);
    level.buildBlk(2, 2, 19, 12, 20, 3);
    level.buildBlk(2, 2, 20, 10, 20, 3);
    level.buildGemWindow(17, 10, 6);
    level.buildDeadBlk(2, 1, 19, 10, 5);
}

// A jewelled casket of three rings. The exit lies in the hole at its heart, behind lasers whose
// switch is reached from above.
void buildLvl54(LevelBuilder& level) {
    level.buildExit(11, 10, 55);
    level.buildTicket(7, 10, 54);
    level.setEdges(1, 20);
    level.setArtPanels(10, 9, 10);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType6 = true;
    level.pillType9 = true;

    // The outer ring.
    level.buildBlk(2, 2, 4, 4, 4, 4);
    level.buildBlk(2, 2, 4, 6, 24, 4);
    level.buildBlk(1, 2, 4, 8, 18, 2);
    level.buildBlk(1, 2, 4, 9, 18, 2);
    level.buildBlk(1, 2, 4, 10, 18, 2);
    level.buildBlk(1, 2, 4, 11, 18, 2);
    level.buildBlk(1, 2, 4, 12, 18, 2);
    level.buildBlk(1, 2, 4, 13, 18, 2);
    level.buildBlk(2, 2, 4, 14, 24, 4);
    level.buildBlk(2, 2, 4, 16, 4, 4);
    level.buildBlk(2, 2, 6, 4, 24, 4);
    level.buildBlk(2, 2, 6, 16, 24, 4);
    level.buildBlk(2, 1, 8, 4, 18, 2);
    level.buildBlk(2, 1, 8, 16, 18, 2);
    level.buildBlk(2, 1, 9, 4, 18, 2);
    level.buildBlk(2, 1, 9, 16, 18, 2);
    level.buildBlk(2, 1, 10, 4, 18, 2);
    level.buildBlk(2, 1, 10, 16, 18, 2);
    level.buildBlk(2, 1, 11, 4, 18, 2);
    level.buildBlk(2, 1, 11, 16, 18, 2);
    level.buildBlk(2, 1, 12, 4, 18, 2);
    level.buildBlk(2, 1, 12, 16, 18, 2);
    level.buildBlk(2, 1, 13, 4, 18, 2);
    level.buildBlk(2, 1, 13, 16, 18, 2);
    level.buildBlk(2, 2, 14, 4, 24, 4);
    level.buildBlk(2, 2, 14, 16, 24, 4);
    level.buildBlk(2, 2, 16, 4, 4, 4);
    level.buildBlk(2, 2, 16, 6, 24, 4);
    level.buildBlk(1, 2, 16, 8, 18, 2);
    level.buildBlk(1, 2, 16, 9, 18, 2);
    level.buildBlk(1, 2, 16, 10, 18, 2);
    level.buildBlk(1, 2, 16, 11, 18, 2);
    level.buildBlk(1, 2, 16, 12, 18, 2);
    level.buildBlk(1, 2, 16, 13, 18, 2);
    level.buildBlk(2, 2, 16, 14, 24, 4);
    level.buildBlk(2, 2, 16, 16, 4, 4);

    // The middle ring.
    level.buildBlk(1, 1, 6, 6, 13, 2);
    level.buildBlk(2, 1, 6, 7, 19, 2);
    level.buildBlk(2, 1, 6, 9, 19, 2);
    level.buildBlk(2, 1, 6, 11, 19, 2);
    level.buildBlk(2, 1, 6, 13, 19, 2);
    level.buildBlk(1, 1, 6, 15, 13, 2);
    level.buildBlk(1, 2, 7, 6, 19, 2);
    level.buildBlk(1, 2, 7, 15, 19, 2);
    level.buildBlk(1, 2, 9, 6, 19, 2);
    level.buildBlk(1, 2, 9, 15, 19, 2);
    level.buildBlk(1, 2, 11, 6, 19, 2);
    level.buildBlk(1, 2, 11, 15, 19, 2);
    level.buildBlk(1, 2, 13, 6, 19, 2);
    level.buildBlk(1, 2, 13, 15, 19, 2);
    level.buildBlk(1, 1, 15, 6, 13, 2);
    level.buildBlk(2, 1, 15, 7, 19, 2);
    level.buildBlk(2, 1, 15, 9, 19, 2);
    level.buildBlk(2, 1, 15, 11, 19, 2);
    level.buildBlk(2, 1, 15, 13, 19, 2);
    level.buildBlk(1, 1, 15, 15, 13, 2);

    // The inner ring, with the ticket in its top side.
    level.buildBlk(2, 2, 7, 7, 25, 5);
    level.buildBlk(1, 2, 7, 9, 22, 5);
    level.buildBlk(1, 2, 7, 10, 22, 5, TIX);
    level.buildBlk(1, 2, 7, 11, 22, 5, TIX);
    level.buildBlk(1, 2, 7, 12, 22, 5);
    level.buildBlk(2, 2, 7, 13, 25, 5);
    level.buildBlk(2, 1, 9, 7, 12, 5);
    level.buildBlk(2, 1, 9, 13, 12, 5);
    level.buildBlk(2, 1, 10, 7, 12, 5);
    level.buildBlk(2, 1, 10, 13, 12, 5);
    level.buildBlk(2, 1, 11, 7, 12, 5);
    level.buildBlk(2, 1, 11, 13, 12, 5);
    level.buildBlk(2, 1, 12, 7, 12, 5);
    level.buildBlk(2, 1, 12, 13, 12, 5);
    level.buildBlk(2, 2, 13, 7, 25, 5);
    level.buildBlk(1, 2, 13, 9, 22, 5);
    level.buildBlk(1, 2, 13, 10, 22, 5);
    level.buildBlk(1, 2, 13, 11, 22, 5);
    level.buildBlk(1, 2, 13, 12, 22, 5);
    level.buildBlk(2, 2, 13, 13, 25, 5);

    // The hole: the exit's lid, the switch on it and the three lasers.
    level.buildDeadBlk(2, 1, 10, 10, 8);
    level.buildFence(9, 10, 9, 9, 12, 9);
    level.buildFence(9, 10, 12, 9, 12, 12);
    level.buildFence(9, 10, 9, 12, 12, 12);

    // The timed square through the inner ring.
    level.buildTimerFence(7, 7, 7, 14, 6);
    level.buildTimerFence(7, 14, 14, 14, 6);
    level.buildTimerFence(14, 14, 14, 7, 6);
    level.buildTimerFence(14, 7, 7, 7, 6);

    // The jewels set over the rings: sapphires at the corners, emeralds beside them, diamonds
    // between.
    level.buildGemWindow(5, 5, 6);
    level.buildGemWindow(5, 15, 6);
    level.buildGemWindow(15, 5, 6);
    level.buildGemWindow(15, 15, 6);
    level.buildGemWindow(5, 7, 2);
    level.buildGemWindow(5, 13, 2);
    level.buildGemWindow(7, 5, 2);
    level.buildGemWindow(7, 15, 2);
    level.buildGemWindow(13, 5, 2);
    level.buildGemWindow(13, 15, 2);
    level.buildGemWindow(15, 7, 2);
    level.buildGemWindow(15, 13, 2);
    level.buildGemWindow(6, 10, 3);
    level.buildGemWindow(10, 6, 3);
    level.buildGemWindow(10, 14, 3);
    level.buildGemWindow(14, 10, 3);

    // Flaps in the corners of the walk around the casket.
    level.buildFlapDoor(1, 1, 8);
    level.buildFlapDoor(1, 18, 8, FlapSide::R);
    level.buildFlapDoor(18, 1, 8, FlapSide::R2);
    level.buildFlapDoor(18, 18, 8, FlapSide::L2);

    // Knobs and gems along the edges.
    level.buildKnob(1, 7);
    level.buildKnob(1, 14);
    level.buildKnob(7, 1);
    level.buildKnob(7, 20);
    level.buildKnob(14, 1);
    level.buildKnob(14, 20);
    level.buildKnob(20, 7);
    level.buildKnob(20, 14);
    level.placeGem(1, 6, 5);
    level.placeGem(1, 8, 5);
    level.placeGem(1, 10, 6);
    level.placeGem(1, 11, 6);
    level.placeGem(1, 13, 5);
    level.placeGem(1, 15, 5);
    level.placeGem(6, 1, 5);
    level.placeGem(6, 20, 5);
    level.placeGem(8, 1, 5);
    level.placeGem(8, 20, 5);
    level.placeGem(10, 1, 6);
    level.placeGem(10, 20, 6);
    level.placeGem(11, 1, 6);
    level.placeGem(11, 20, 6);
    level.placeGem(13, 1, 5);
    level.placeGem(13, 20, 5);
    level.placeGem(15, 1, 5);
    level.placeGem(15, 20, 5);
}

// Five bolts of blocks strike across the field. Five lasers cut off the exit's corner, and one
// switch in the opposite corner puts them all out.
void buildLvl55(LevelBuilder& level) {
    level.publishHelp();
    level.buildExit(2, 2, 56);
    level.setEdges(1, 20);
    level.setArtPanels(10, 7, 9);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 3;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType9 = true;
    level.pillType11 = true;

    // The exit's corner.
    level.buildDeadBlk(2, 1, 3, 2, 2);
    level.buildGemWindow(1, 4, 3);
    level.buildGemWindow(4, 1, 3);

    // Its five lasers, the kill lasers between the plain ones, and a coin laser outside them.
    level.buildFence(1, 19, 7, 1, 1, 7);
    level.buildKillFence(1, 19, 8, 1, 1, 8);
    level.buildFence(1, 19, 9, 1, 1, 9);
    level.buildKillFence(1, 19, 10, 1, 1, 10);
    level.buildFence(1, 19, 11, 1, 1, 11);
    level.buildCoinFence(12, 1, 1, 12, 6, 0, 1);

    // The switch's corner, behind the other coin laser.
    level.buildBankBlk(1, 16);
    level.buildGemWindow(3, 17, 6);
    level.buildGemWindow(5, 19, 2);
    level.buildCoinFence(1, 12, 9, 20, 4, 1, 1);

    // The top bolt.
    level.buildBlk(1, 1, 3, 11, 5, 3);
    level.buildBlk(1, 1, 4, 10, 5, 3);
    level.buildBlk(2, 2, 4, 11, 15, 3);
    level.buildBlk(1, 1, 5, 13, 5, 3);
    level.buildBlk(1, 1, 6, 12, 5, 3);
    level.buildBlk(2, 2, 6, 13, 15, 3);
    level.buildBlk(1, 1, 7, 15, 5, 3);
    level.buildBlk(1, 1, 8, 14, 5, 3);
    level.buildBlk(2, 2, 8, 15, 15, 3);
    level.buildBlk(1, 1, 9, 17, 5, 3);
    level.buildBlk(1, 1, 10, 16, 5, 3);
    level.buildBlk(2, 2, 10, 17, 15, 3);
    level.buildBlk(1, 1, 11, 19, 5, 3);
    level.buildBlk(1, 1, 12, 18, 5, 3);
    level.buildBlk(2, 2, 12, 19, 15, 3);
    level.buildBlk(1, 1, 14, 20, 5, 3);

    // The second bolt.
    level.buildBlk(1, 1, 5, 9, 26, 3);
    level.buildBlk(1, 1, 6, 8, 26, 3);
    level.buildBlk(2, 2, 6, 9, 1, 3);
    level.buildBlk(1, 1, 7, 11, 26, 3);
    level.buildBlk(1, 1, 8, 10, 26, 3);
    level.buildBlk(2, 2, 8, 11, 1, 3);
    level.buildBlk(1, 1, 9, 13, 26, 3);
    level.buildBlk(1, 1, 10, 12, 26, 3);
    level.buildBlk(2, 2, 10, 13, 1, 3);
    level.buildBlk(1, 1, 11, 15, 26, 3);
    level.buildBlk(1, 1, 12, 14, 26, 3);
    level.buildBlk(2, 2, 12, 15, 1, 3);
    level.buildBlk(1, 1, 13, 17, 26, 3);
    level.buildBlk(1, 1, 14, 16, 26, 3);
    level.buildBlk(2, 2, 14, 17, 1, 3);
    level.buildBlk(1, 1, 15, 19, 26, 3);
    level.buildBlk(1, 1, 16, 18, 26, 3);
    level.buildBlk(2, 2, 16, 19, 1, 3);
    level.buildBlk(1, 1, 18, 20, 26, 3);

    // The middle bolt.
    level.buildBlk(1, 1, 7, 7, 22, 3);
    level.buildBlk(1, 1, 8, 6, 22, 3);
    level.buildBlk(2, 2, 8, 7, 12, 3);
    level.buildBlk(1, 1, 9, 9, 22, 3);
    level.buildBlk(1, 1, 10, 8, 22, 3);
    level.buildBlk(2, 2, 10, 9, 12, 3);
    level.buildBlk(1, 1, 11, 11, 22, 3);
    level.buildBlk(1, 1, 12, 10, 22, 3);
    level.buildBlk(2, 2, 12, 11, 12, 3);
    level.buildBlk(1, 1, 13, 13, 22, 3);
    level.buildBlk(1, 1, 14, 12, 22, 3);
    level.buildBlk(2, 2, 14, 13, 12, 3);
    level.buildBlk(1, 1, 15, 15, 22, 3);
    level.buildBlk(1, 1, 16, 14, 22, 3);
    level.buildBlk(2, 2, 16, 15, 12, 3);
    level.buildBlk(1, 1, 17, 17, 22, 3);
    level.buildBlk(1, 1, 18, 16, 22, 3);
    level.buildBlk(2, 2, 18, 17, 12, 3);
    level.buildBlk(1, 1, 19, 19, 22, 3);
    level.buildBlk(1, 1, 20, 18, 22, 3);
    level.buildBlk(2, 2, 20, 19, 12, 3);

    // The fourth bolt.
    level.buildBlk(1, 1, 9, 5, 19, 3);
    level.buildBlk(1, 1, 10, 4, 19, 3);
    level.buildBlk(2, 2, 10, 5, 13, 3);
    level.buildBlk(1, 1, 11, 7, 19, 3);
    level.buildBlk(1, 1, 12, 6, 19, 3);
    level.buildBlk(2, 2, 12, 7, 13, 3);
    level.buildBlk(1, 1, 13, 9, 19, 3);
    level.buildBlk(1, 1, 14, 8, 19, 3);
    level.buildBlk(2, 2, 14, 9, 13, 3);
    level.buildBlk(1, 1, 15, 11, 19, 3);
    level.buildBlk(1, 1, 16, 10, 19, 3);
    level.buildBlk(2, 2, 16, 11, 13, 3);
    level.buildBlk(1, 1, 17, 13, 19, 3);
    level.buildBlk(1, 1, 18, 12, 19, 3);
    level.buildBlk(2, 2, 18, 13, 13, 3);
    level.buildBlk(1, 1, 19, 15, 19, 3);
    level.buildBlk(1, 1, 20, 14, 19, 3);
    level.buildBlk(2, 2, 20, 15, 13, 3);
    level.buildBlk(1, 1, 20, 17, 19, 3);

    // The lowest bolt, with softer edges.
    level.buildBlk(1, 1, 11, 3, 27, 3);
    level.buildBlk(1, 1, 12, 2, 27, 2);
    level.buildBlk(2, 2, 12, 3, 14, 3);
    level.buildBlk(1, 1, 13, 5, 27, 2);
    level.buildBlk(1, 1, 14, 4, 27, 2);
    level.buildBlk(2, 2, 14, 5, 14, 3);
    level.buildBlk(1, 1, 15, 7, 27, 2);
    level.buildBlk(1, 1, 16, 6, 27, 2);
    level.buildBlk(2, 2, 16, 7, 14, 3);
    level.buildBlk(1, 1, 17, 9, 27, 2);
    level.buildBlk(1, 1, 18, 8, 27, 2);
    level.buildBlk(2, 2, 18, 9, 14, 3);
    level.buildBlk(1, 1, 19, 11, 27, 2);
    level.buildBlk(1, 1, 20, 10, 27, 2);
    level.buildBlk(2, 2, 20, 11, 14, 3);
    level.buildBlk(1, 1, 20, 13, 27, 3);
}

// Up and over: the key and the exit lie in low pockets that open only upward, under a row of flaps.
// A treasury above rewards the long way round.
void buildLvl56(LevelBuilder& level) {
    level.buildExit(14, 17, 57);
    level.buildKey(14, 3, 137);
    level.setEdges(1, 20);
    level.setArtPanels(9, 7, 8);
    level.paddBallSkin = 3;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // The treasury between the top corners, and the flaps under it.
    level.buildDeadBlk(2, 2, 1, 1, 3);
    level.buildDeadBlk(2, 1, 1, 3, 3);
    level.buildDeadBlk(2, 1, 1, 5, 3);
    level.buildDeadBlk(2, 1, 1, 15, 3);
    level.buildDeadBlk(2, 1, 1, 17, 3);
    level.buildDeadBlk(2, 2, 1, 19, 3);
    level.buildDeadBlk(2, 1, 2, 3, 3);
    level.buildDeadBlk(2, 1, 2, 5, 3);
    level.buildDeadBlk(2, 1, 2, 15, 3);
    level.buildDeadBlk(2, 1, 2, 17, 3);
    level.buildDeadBlk(2, 1, 3, 1, 3);
    level.buildDeadBlk(2, 1, 3, 3, 3);
    level.buildDeadBlk(2, 1, 3, 5, 3);
    level.buildDeadBlk(2, 1, 3, 15, 3);
    level.buildDeadBlk(2, 1, 3, 17, 3);
    level.buildDeadBlk(2, 1, 3, 19, 3);
    level.buildDeadBlk(1, 1, 4, 7, 3);
    level.buildDeadBlk(1, 1, 4, 14, 3);
    level.buildKnob(1, 7);
    level.buildGemWindow(1, 8, 5);
    level.buildGemWindow(1, 10, 6);
    level.buildGemWindow(1, 12, 5);
    level.buildKnob(1, 14);
    level.buildFlapDoor(4, 8, 6, FlapSide::L2);
    level.buildFlapDoor(4, 11, 6, FlapSide::R2);

    // The chequered flanks, and the emerald windows between them.
    level.buildBlk(2, 2, 4, 1, 12, 4);
    level.buildBlk(2, 2, 4, 3, 16, 4);
    level.buildBlk(2, 2, 4, 5, 12, 4);
    level.buildBlk(2, 2, 4, 15, 12, 4);
    level.buildBlk(2, 2, 4, 17, 16, 4);
    level.buildBlk(2, 2, 4, 19, 12, 4);
    level.buildBlk(2, 2, 6, 1, 16, 4);
    level.buildBlk(2, 2, 6, 3, 12, 4);
    level.buildBlk(2, 2, 6, 5, 16, 4);
    level.buildBlk(2, 2, 6, 15, 16, 4);
    level.buildBlk(2, 2, 6, 17, 12, 4);
    level.buildBlk(2, 2, 6, 19, 16, 4);
    level.buildBlk(2, 2, 8, 1, 12, 4);
    level.buildBlk(2, 2, 8, 3, 16, 4);
    level.buildBlk(2, 2, 8, 5, 12, 4);
    level.buildBlk(2, 2, 8, 15, 12, 4);
    level.buildBlk(2, 2, 8, 17, 16, 4);
    level.buildBlk(2, 2, 8, 19, 12, 4);
    level.buildBlk(1, 1, 5, 7, 19, 3);
    level.buildBlk(1, 1, 5, 14, 19, 3);
    level.buildBlk(1, 2, 6, 7, 19, 3);
    level.buildBlk(1, 2, 6, 14, 19, 3);
    level.buildBlk(1, 2, 8, 7, 19, 3);
    level.buildBlk(1, 2, 8, 14, 19, 3);
    level.buildGemWindow(7, 8, 2);
    level.buildGemWindow(7, 10, 2);
    level.buildGemWindow(7, 12, 2);

    // The lintel over the flaps, and its knobs a row up, against the windows: on the lintel's row a
    // knob would leave the ball a nook under the windows, and too little room over the middle
    // flaps as they close.
    level.buildBlk(2, 1, 10, 1, 18, 3);
    level.buildBlk(2, 1, 10, 3, 18, 3);
    level.buildBlk(2, 1, 10, 5, 18, 3);
    level.buildBlk(2, 1, 10, 7, 18, 3);
    level.buildKnob(9, 9);
    level.buildKnob(9, 12);
    level.buildBlk(2, 1, 10, 13, 18, 3);
    level.buildBlk(2, 1, 10, 15, 18, 3);
    level.buildBlk(2, 1, 10, 17, 18, 3);
    level.buildBlk(2, 1, 10, 19, 18, 3);

    // The flaps: a pair over each pocket and a pair in the middle, with a knob and two bollards
    // between them on each side, and a bollard under each middle flap. The middle pair is the way
    // up: while it hangs the ball passes beside it two cells wide, and the bollards under it stand
    // where the hanging flaps leave the ball no room anyway.
    level.buildFlapDoor(11, 1, 8, FlapSide::L2);
    level.buildFlapDoor(11, 4, 8, FlapSide::R2);
    level.buildFlapDoor(11, 8, 4, FlapSide::R2, 1, 3);
    level.buildFlapDoor(11, 11, 4, FlapSide::L2, 1, 3);
    level.buildFlapDoor(11, 15, 8, FlapSide::L2);
    level.buildFlapDoor(11, 18, 8, FlapSide::R2);
    level.buildKnob(11, 7);
    level.buildKnob(11, 14);
    level.buildBallard(12, 7);
    level.buildBallard(13, 7);
    level.buildBallard(14, 10);
    level.buildBallard(14, 11);
    level.buildBallard(12, 14);
    level.buildBallard(13, 14);

    // The two pockets and the blocks under them. Under the pocket flaps the pockets are shut at
    // the sides as well, inside the bollards, so that only the flaps let the ball down into them
    // whether the bollards stand or not. There is no cell between a pocket's inner flap and its
    // bollards, so that flap hangs behind the column.
    level.buildDeadBlk(1, 2, 12, 6, 6);
    level.buildDeadBlk(1, 2, 12, 15, 6);
    level.buildDeadBlk(2, 2, 14, 1, 6);
    level.buildDeadBlk(2, 2, 14, 5, 6);
    level.buildDeadBlk(2, 2, 14, 15, 6);
    level.buildDeadBlk(2, 2, 14, 19, 6);
    level.buildDeadBlk(2, 1, 15, 3, 6);
    level.buildDeadBlk(2, 1, 15, 17, 6);
    level.buildBlk(2, 1, 16, 1, 18, 3);
    level.buildBlk(2, 1, 16, 3, 18, 3);
    level.buildBlk(2, 1, 16, 5, 18, 3);
    level.buildBlk(2, 1, 16, 15, 18, 3);
    level.buildBlk(2, 1, 16, 17, 18, 3);
    level.buildBlk(2, 1, 16, 19, 18, 3);

    // The plug between the pockets.
    level.buildBlk(2, 2, 15, 7, 12, 4);
    level.buildBlk(2, 2, 15, 9, 22, 5);
    level.buildBlk(2, 2, 15, 11, 22, 5);
    level.buildBlk(2, 2, 15, 13, 12, 4);
    level.buildBlk(2, 2, 17, 7, 19, 3);
    level.buildBlk(2, 2, 17, 9, 16, 4);
    level.buildBlk(2, 2, 17, 11, 16, 4);
    level.buildBlk(2, 2, 17, 13, 19, 3);

    // Two rows across the bottom.
    level.buildBlk(2, 1, 19, 1, 24, 2);
    level.buildBlk(2, 1, 19, 3, 24, 2);
    level.buildBlk(2, 1, 19, 5, 24, 2);
    level.buildBlk(2, 1, 19, 7, 24, 2);
    level.buildBlk(2, 1, 19, 9, 24, 2);
    level.buildBlk(2, 1, 19, 11, 24, 2);
    level.buildBlk(2, 1, 19, 13, 24, 2);
    level.buildBlk(2, 1, 19, 15, 24, 2);
    level.buildBlk(2, 1, 19, 17, 24, 2);
    level.buildBlk(2, 1, 19, 19, 24, 2);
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
}

// Four towers and a lift shaft full of coins. The shaft leads to the exit once the switches above
// both outer towers have been touched.
void buildLvl57(LevelBuilder& level) {
    level.buildExit(3, 10, 58);
    level.buildTicket(9, 17, 57);
    level.setEdges(1, 20);
    level.setArtPanels(6, 9, 4);
    level.paddBallSkin = 1;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 30;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType7 = true;
    level.pillType8 = true;
    level.pillType9 = true;
    level.pillType10 = true;

    // The walls of the top compartments, and the exit's roof.
    level.buildDeadBlk(1, 2, 1, 1, 6);
    level.buildDeadBlk(1, 2, 1, 5, 6);
    level.buildDeadBlk(1, 2, 1, 9, 6);
    level.buildDeadBlk(2, 2, 1, 10, 6);
    level.buildDeadBlk(1, 2, 1, 12, 6);
    level.buildDeadBlk(1, 2, 1, 16, 6);
    level.buildDeadBlk(1, 2, 1, 20, 6);
    level.buildDeadBlk(1, 1, 3, 1, 6);
    level.buildDeadBlk(1, 1, 3, 5, 6);
    level.buildDeadBlk(1, 1, 3, 9, 6);
    level.buildDeadBlk(1, 1, 3, 12, 6);
    level.buildDeadBlk(1, 1, 3, 16, 6);
    level.buildDeadBlk(1, 1, 3, 20, 6);

    // A window, a knob, a pearl and an amber in each compartment.
    level.buildGemWindow(1, 2, 3);
    level.buildGemWindow(1, 7, 3);
    level.buildGemWindow(1, 13, 3);
    level.buildGemWindow(1, 18, 3);
    level.buildKnob(1, 4);
    level.buildKnob(1, 6);
    level.buildKnob(1, 15);
    level.buildKnob(1, 17);
    level.placeGem(2, 4, 5);
    level.placeGem(2, 6, 5);
    level.placeGem(2, 15, 5);
    level.placeGem(2, 17, 5);
    level.placeGem(3, 4, 4);
    level.placeGem(3, 6, 4);
    level.placeGem(3, 15, 4);
    level.placeGem(3, 17, 4);

    // A flap under each switch, and knobs between the flaps.
    level.buildFlapDoor(4, 2, 6, FlapSide::R2);
    level.buildFlapDoor(4, 6, 10, FlapSide::L2);
    level.buildFlapDoor(4, 13, 10, FlapSide::R2);
    level.buildFlapDoor(4, 17, 6, FlapSide::L2);
    level.buildKnob(4, 5);
    level.buildKnob(4, 16);
    level.buildKnob(5, 5);
    level.buildKnob(5, 16);
    level.buildKnob(6, 5);
    level.buildKnob(6, 16);

    // The outer switches work the lasers under the exit, the inner ones the sides of the shaft.
    level.buildFence(3, 2, 4, 9, 4, 12);
    level.buildFence(3, 18, 5, 9, 5, 12);
    level.buildFence(3, 7, 5, 9, 17, 9);
    level.buildFence(3, 13, 5, 12, 17, 12);

    // The shaft's load, and the block that plugs it.
    level.buildChestBlk(7, 10);
    level.buildBankBlk(9, 10);
    level.buildBankBlk(11, 10);
    level.buildBankBlk(13, 10);
    level.buildBankBlk(15, 10);
    level.buildBlk(2, 1, 17, 10, 31, 3);

    // The outer left tower.
    level.buildBlk(1, 2, 7, 2, 5, 2);
    level.buildBlk(1, 2, 7, 3, 5, 2);
    level.buildBlk(1, 2, 7, 4, 5, 2);
    level.buildBlk(1, 2, 9, 2, 19, 2);
    level.buildBlk(1, 2, 9, 3, 19, 2);
    level.buildBlk(1, 2, 9, 4, 19, 2);
    level.buildBlk(1, 2, 11, 2, 5, 2);
    level.buildBlk(1, 2, 11, 3, 5, 2);
    level.buildBlk(1, 2, 11, 4, 5, 2);
    level.buildBlk(1, 2, 13, 2, 19, 2);
    level.buildBlk(1, 2, 13, 3, 19, 2);
    level.buildBlk(1, 2, 13, 4, 19, 2);
    level.buildBlk(1, 2, 15, 2, 5, 2);
    level.buildBlk(1, 2, 15, 3, 5, 2);
    level.buildBlk(1, 2, 15, 4, 5, 2);

    // The inner left tower.
    level.buildBlk(1, 2, 7, 6, 9, 2);
    level.buildBlk(1, 2, 7, 7, 9, 2);
    level.buildBlk(1, 2, 7, 8, 9, 2);
    level.buildBlk(1, 2, 9, 6, 12, 2);
    level.buildBlk(1, 2, 9, 7, 12, 2);
    level.buildBlk(1, 2, 9, 8, 12, 2);
    level.buildBlk(1, 2, 11, 6, 9, 2);
    level.buildBlk(1, 2, 11, 7, 9, 2);
    level.buildBlk(1, 2, 11, 8, 9, 2);
    level.buildBlk(1, 2, 13, 6, 12, 2);
    level.buildBlk(1, 2, 13, 7, 12, 2);
    level.buildBlk(1, 2, 13, 8, 12, 2);
    level.buildBlk(1, 2, 15, 6, 9, 2);
    level.buildBlk(1, 2, 15, 7, 9, 2);
    level.buildBlk(1, 2, 15, 8, 9, 2);

    // The inner right tower.
    level.buildBlk(1, 2, 7, 13, 9, 2);
    level.buildBlk(1, 2, 7, 14, 9, 2);
    level.buildBlk(1, 2, 7, 15, 9, 2);
    level.buildBlk(1, 2, 9, 13, 12, 2);
    level.buildBlk(1, 2, 9, 14, 12, 2);
    level.buildBlk(1, 2, 9, 15, 12, 2);
    level.buildBlk(1, 2, 11, 13, 9, 2);
    level.buildBlk(1, 2, 11, 14, 9, 2);
    level.buildBlk(1, 2, 11, 15, 9, 2);
    level.buildBlk(1, 2, 13, 13, 12, 2);
    level.buildBlk(1, 2, 13, 14, 12, 2);
    level.buildBlk(1, 2, 13, 15, 12, 2);
    level.buildBlk(1, 2, 15, 13, 9, 2);
    level.buildBlk(1, 2, 15, 14, 9, 2);
    level.buildBlk(1, 2, 15, 15, 9, 2);

    // The outer right tower, with the ticket.
    level.buildBlk(1, 2, 7, 17, 5, 2);
    level.buildBlk(1, 2, 7, 18, 5, 2);
    level.buildBlk(1, 2, 7, 19, 5, 2);
    level.buildBlk(1, 2, 9, 17, 19, 2, TIX);
    level.buildBlk(1, 2, 9, 18, 19, 2, TIX);
    level.buildBlk(1, 2, 9, 19, 19, 2);
    level.buildBlk(1, 2, 11, 17, 5, 2);
    level.buildBlk(1, 2, 11, 18, 5, 2);
    level.buildBlk(1, 2, 11, 19, 5, 2);
    level.buildBlk(1, 2, 13, 17, 19, 2);
    level.buildBlk(1, 2, 13, 18, 19, 2);
    level.buildBlk(1, 2, 13, 19, 19, 2);
    level.buildBlk(1, 2, 15, 17, 5, 2);
    level.buildBlk(1, 2, 15, 18, 5, 2);
    level.buildBlk(1, 2, 15, 19, 5, 2);

    // Lasers beside the towers, each standing on a knob.
    level.buildTimerFence(7, 1, 15, 1, 12);
    level.buildCoinFence(7, 5, 15, 5, 12);
    level.buildCoinFence(7, 16, 15, 16, 12);
    level.buildTimerFence(7, 20, 15, 20, 12);
    level.buildKnob(16, 1);
    level.buildKnob(16, 5);
    level.buildKnob(16, 16);
    level.buildKnob(16, 20);

    // The foundations.
    level.buildBlk(2, 1, 17, 1, 14, 3);
    level.buildBlk(2, 1, 17, 3, 14, 3);
    level.buildBlk(2, 1, 17, 5, 14, 3);
    level.buildBlk(2, 1, 17, 7, 14, 3);
    level.buildBlk(2, 1, 17, 13, 14, 3);
    level.buildBlk(2, 1, 17, 15, 14, 3);
    level.buildBlk(2, 1, 17, 17, 14, 3);
    level.buildBlk(2, 1, 17, 19, 14, 3);
    level.buildBlk(2, 1, 18, 1, 18, 2);
    level.buildBlk(2, 1, 18, 3, 18, 2);
    level.buildBlk(2, 1, 18, 5, 18, 2);
    level.buildBlk(2, 1, 18, 7, 18, 2);
    level.buildBlk(2, 1, 18, 9, 18, 2);
    level.buildBlk(2, 1, 18, 11, 18, 2);
    level.buildBlk(2, 1, 18, 13, 18, 2);
    level.buildBlk(2, 1, 18, 15, 18, 2);
    level.buildBlk(2, 1, 18, 17, 18, 2);
    level.buildBlk(2, 1, 18, 19, 18, 2);
    level.buildBlk(2, 1, 19, 1, 22, 2);
    level.buildBlk(2, 1, 19, 3, 22, 2);
    level.buildBlk(2, 1, 19, 5, 22, 2);
    level.buildBlk(2, 1, 19, 7, 22, 2);
    level.buildBlk(2, 1, 19, 9, 22, 2);
    level.buildBlk(2, 1, 19, 11, 22, 2);
    level.buildBlk(2, 1, 19, 13, 22, 2);
    level.buildBlk(2, 1, 19, 15, 22, 2);
    level.buildBlk(2, 1, 19, 17, 22, 2);
    level.buildBlk(2, 1, 19, 19, 22, 2);
    level.buildBlk(2, 1, 20, 1, 28, 2);
    level.buildBlk(2, 1, 20, 3, 28, 2);
    level.buildBlk(2, 1, 20, 5, 28, 2);
    level.buildBlk(2, 1, 20, 7, 28, 2);
    level.buildBlk(2, 1, 20, 9, 28, 2);
    level.buildBlk(2, 1, 20, 11, 28, 2);
    level.buildBlk(2, 1, 20, 13, 28, 2);
    level.buildBlk(2, 1, 20, 15, 28, 2);
    level.buildBlk(2, 1, 20, 17, 28, 2);
    level.buildBlk(2, 1, 20, 19, 28, 2);
}

// A shrine in a pen with a double lock: every side of the pen is two lasers, one for the switch in
// each top corner.
void buildLvl58(LevelBuilder& level) {
    level.buildExit(4, 10, 59);
    level.buildTicket(4, 15, 58, 1);
    level.setEdges(1, 20);
    level.setArtPanels(8, 10, 7);
    level.paddBallSkin = 3;
    level.toolPillProb = 40;
    level.xLifeProb = 1;
    level.coinProb = 50;
    level.pillType2 = true;
    level.pillType5 = true;
    level.pillType6 = true;
    level.pillType9 = true;

    // The shrine, shut by two sapphire windows.
    level.buildDeadBlk(2, 2, 1, 9, 3);
    level.buildDeadBlk(2, 2, 1, 11, 3);
    level.buildDeadBlk(1, 1, 3, 8, 3);
    level.buildDeadBlk(1, 1, 3, 9, 3);
    level.buildDeadBlk(2, 1, 3, 10, 3);
    level.buildDeadBlk(1, 1, 3, 12, 3);
    level.buildDeadBlk(1, 1, 3, 13, 3);
    level.buildDeadBlk(1, 1, 4, 8, 3);
    level.buildDeadBlk(1, 1, 4, 13, 3);
    level.buildGemWindow(5, 9, 6);
    level.buildGemWindow(5, 11, 6);

    // The left wing.
    level.buildBlk(1, 1, 1, 4, 18, 2);
    level.buildBlk(1, 1, 1, 5, 13, 3);
    level.buildBlk(1, 1, 1, 6, 13, 3);
    level.buildBlk(2, 2, 2, 2, 18, 2);
    level.buildBlk(1, 2, 2, 4, 13, 3);
    level.buildBlk(2, 2, 2, 5, 25, 5);
    level.buildBlk(2, 2, 4, 2, 18, 2);
    level.buildBlk(1, 2, 4, 4, 18, 2);
    level.buildBlk(2, 2, 4, 5, 25, 5);
    level.buildBlk(2, 2, 10, 2, 25, 5);
    level.buildBlk(1, 2, 10, 4, 13, 3);
    level.buildBlk(2, 2, 10, 5, 25, 5);
    level.buildBlk(2, 2, 12, 2, 25, 5);
    level.buildBlk(1, 2, 12, 4, 13, 3);
    level.buildBlk(2, 2, 12, 5, 25, 5);
    level.buildBlk(2, 2, 14, 2, 25, 5);
    level.buildBlk(1, 2, 14, 4, 13, 3);
    level.buildBlk(2, 2, 14, 5, 25, 5);

    // The right wing, with the ticket.
    level.buildBlk(1, 1, 1, 15, 13, 3);
    level.buildBlk(1, 1, 1, 16, 13, 3);
    level.buildBlk(1, 1, 1, 17, 18, 2);
    level.buildBlk(2, 2, 2, 15, 25, 5);
    level.buildBlk(1, 2, 2, 17, 13, 3);
    level.buildBlk(2, 2, 2, 18, 18, 2);
    level.buildBlk(2, 2, 4, 15, 25, 5, TIX);
    level.buildBlk(1, 2, 4, 17, 18, 2);
    level.buildBlk(2, 2, 4, 18, 18, 2);
    level.buildBlk(2, 2, 10, 15, 25, 5);
    level.buildBlk(1, 2, 10, 17, 13, 3);
    level.buildBlk(2, 2, 10, 18, 25, 5);
    level.buildBlk(2, 2, 12, 15, 25, 5);
    level.buildBlk(1, 2, 12, 17, 13, 3);
    level.buildBlk(2, 2, 12, 18, 25, 5);
    level.buildBlk(2, 2, 14, 15, 25, 5);
    level.buildBlk(1, 2, 14, 17, 13, 3);
    level.buildBlk(2, 2, 14, 18, 25, 5);

    // The row of flaps across the field.
    level.buildFlapDoor(7, 2, 8, FlapSide::R);
    level.buildFlapDoor(7, 5, 8);
    level.buildFlapDoor(7, 8, 8, FlapSide::R);
    level.buildFlapDoor(7, 11, 8);
    level.buildFlapDoor(7, 14, 8, FlapSide::R);
    level.buildFlapDoor(7, 17, 8);

    // The lower pen: two late flaps, pearl windows and a timed laser between two blocks.
    level.buildFlapDoor(10, 8, 8, FlapSide::L, 0, 4);
    level.buildFlapDoor(10, 11, 8, FlapSide::R, 0, 4);
    level.buildGemWindow(13, 8, 5);
    level.buildGemWindow(13, 12, 5);
    level.buildDeadBlk(1, 1, 15, 7, 3);
    level.buildDeadBlk(1, 1, 15, 14, 3);
    level.buildTimerFence(15, 8, 15, 13, 8);

    // The pen's lasers on the left switch.
    level.buildFence(1, 2, 1, 7, 16, 7);
    level.buildFence(1, 2, 1, 14, 16, 14);
    level.buildFence(1, 2, 16, 7, 16, 14);

    // The same again on the right switch.
    level.buildFence(1, 18, 1, 7, 16, 7);
    level.buildFence(1, 18, 1, 14, 16, 14);
    level.buildFence(1, 18, 16, 7, 16, 14);

    // The wall lasers. Their switch lies beyond the right wall, so they stay lit.
    level.buildFence(2, 21, 1, 1, 16, 1);
    level.buildFence(2, 21, 1, 20, 16, 20);

    // Emeralds on the lasers and in the pen.
    level.placeGem(1, 8, 2);
    level.placeGem(1, 13, 2);
    level.placeGem(2, 7, 2);
    level.placeGem(2, 8, 2);
    level.placeGem(2, 13, 2);
    level.placeGem(2, 14, 2);
    level.placeGem(3, 1, 2);
    level.placeGem(3, 20, 2);
    level.placeGem(4, 7, 2);
    level.placeGem(4, 14, 2);
    level.placeGem(5, 1, 2);
    level.placeGem(5, 20, 2);
    level.placeGem(11, 1, 2);
    level.placeGem(11, 7, 2);
    level.placeGem(11, 14, 2);
    level.placeGem(11, 20, 2);
    level.placeGem(13, 1, 2);
    level.placeGem(13, 7, 2);
    level.placeGem(13, 10, 2);
    level.placeGem(13, 11, 2);
    level.placeGem(13, 14, 2);
    level.placeGem(13, 20, 2);
    level.placeGem(14, 10, 2);
    level.placeGem(14, 11, 2);

    // Four rows across the bottom.
    level.buildBlk(2, 1, 17, 1, 18, 2);
    level.buildBlk(2, 1, 17, 3, 18, 2);
    level.buildBlk(2, 1, 17, 5, 18, 2);
    level.buildBlk(2, 1, 17, 7, 18, 2);
    level.buildBlk(2, 1, 17, 9, 18, 2);
    level.buildBlk(2, 1, 17, 11, 18, 2);
    level.buildBlk(2, 1, 17, 13, 18, 2);
    level.buildBlk(2, 1, 17, 15, 18, 2);
    level.buildBlk(2, 1, 17, 17, 18, 2);
    level.buildBlk(2, 1, 17, 19, 18, 2);
    level.buildBlk(2, 1, 18, 1, 5, 2);
    level.buildBlk(2, 1, 18, 3, 5, 2);
    level.buildBlk(2, 1, 18, 5, 5, 2);
    level.buildBlk(2, 1, 18, 7, 5, 2);
    level.buildBlk(2, 1, 18, 9, 5, 2);
    level.buildBlk(2, 1, 18, 11, 5, 2);
    level.buildBlk(2, 1, 18, 13, 5, 2);
    level.buildBlk(2, 1, 18, 15, 5, 2);
    level.buildBlk(2, 1, 18, 17, 5, 2);
    level.buildBlk(2, 1, 18, 19, 5, 2);
    level.buildBlk(2, 1, 19, 1, 5, 2);
    level.buildBlk(2, 1, 19, 3, 5, 2);
    level.buildBlk(2, 1, 19, 5, 5, 2);
    level.buildBlk(2, 1, 19, 7, 5, 2);
    level.buildBlk(2, 1, 19, 9, 5, 2);
    level.buildBlk(2, 1, 19, 11, 5, 2);
    level.buildBlk(2, 1, 19, 13, 5, 2);
    level.buildBlk(2, 1, 19, 15, 5, 2);
    level.buildBlk(2, 1, 19, 17, 5, 2);
    level.buildBlk(2, 1, 19, 19, 5, 2);
    level.buildBlk(2, 1, 20, 1, 18, 2);
    level.buildBlk(2, 1, 20, 3, 18, 2);
    level.buildBlk(2, 1, 20, 5, 18, 2);
    level.buildBlk(2, 1, 20, 7, 18, 2);
    level.buildBlk(2, 1, 20, 9, 18, 2);
    level.buildBlk(2, 1, 20, 11, 18, 2);
    level.buildBlk(2, 1, 20, 13, 18, 2);
    level.buildBlk(2, 1, 20, 15, 18, 2);
    level.buildBlk(2, 1, 20, 17, 18, 2);
    level.buildBlk(2, 1, 20, 19, 18, 2);
}

// A rainbow wall under a mill of twelve turntables. The way to the exit starts open, and a switch
// in either top corner shuts it.
void buildLvl59(LevelBuilder& level) {
    level.buildExit(2, 10, 60);
    level.setEdges(2, 19);
    level.setArtPanels(9, 10, 6);
    level.paddBallSkin = 6;
    level.toolPillProb = 30;
    level.xLifeProb = 1;
    level.coinProb = 40;
    level.pillType2 = true;
    level.pillType3 = true;
    level.pillType4 = true;
    level.pillType8 = true;
    level.pillType9 = true;

    // Two lasers on one line, both out at the start.
    level.buildFence(1, 2, 4, 2, 4, 19, 0);
    level.buildFence(1, 18, 4, 2, 4, 19, 0);

    // The mill: three groups of four, each turning two seconds after the one to its left.
    level.buildTurntable(5, 2, 6);
    level.buildTurntable(5, 5, 6, 1);
    level.buildTurntable(8, 2, 6, 1);
    level.buildTurntable(8, 5, 6);
    level.buildTurntable(5, 8, 6, 0, 2);
    level.buildTurntable(5, 11, 6, 1, 2);
    level.buildTurntable(8, 8, 6, 1, 2);
    level.buildTurntable(8, 11, 6, 0, 2);
    level.buildTurntable(5, 14, 6, 0, 4);
    level.buildTurntable(5, 17, 6, 1, 4);
    level.buildTurntable(8, 14, 6, 1, 4);
    level.buildTurntable(8, 17, 6, 0, 4);

    // The wall's hard upper half.
    level.buildBlk(2, 1, 11, 2, 14, 3);
    level.buildBlk(2, 1, 11, 4, 14, 3);
    level.buildBlk(2, 1, 11, 6, 14, 3);
    level.buildBlk(2, 1, 11, 8, 14, 3);
    level.buildBlk(2, 1, 11, 10, 14, 3);
    level.buildBlk(2, 1, 11, 12, 14, 3);
    level.buildBlk(2, 1, 11, 14, 14, 3);
    level.buildBlk(2, 1, 11, 16, 14, 3);
    level.buildBlk(2, 1, 11, 18, 14, 3);
    level.buildBlk(2, 1, 12, 2, 18, 3);
    level.buildBlk(2, 1, 12, 4, 18, 3);
    level.buildBlk(2, 1, 12, 6, 18, 3);
    level.buildBlk(2, 1, 12, 8, 18, 3);
    level.buildBlk(2, 1, 12, 10, 18, 3);
    level.buildBlk(2, 1, 12, 12, 18, 3);
    level.buildBlk(2, 1, 12, 14, 18, 3);
    level.buildBlk(2, 1, 12, 16, 18, 3);
    level.buildBlk(2, 1, 12, 18, 18, 3);
    level.buildBlk(2, 1, 13, 2, 21, 3);
    level.buildBlk(2, 1, 13, 4, 21, 3);
    level.buildBlk(2, 1, 13, 6, 21, 3);
    level.buildBlk(2, 1, 13, 8, 21, 3);
    level.buildBlk(2, 1, 13, 10, 21, 3);
    level.buildBlk(2, 1, 13, 12, 21, 3);
    level.buildBlk(2, 1, 13, 14, 21, 3);
    level.buildBlk(2, 1, 13, 16, 21, 3);
    level.buildBlk(2, 1, 13, 18, 21, 3);
    level.buildBlk(2, 1, 14, 2, 20, 3);
    level.buildBlk(2, 1, 14, 4, 20, 3);
    level.buildBlk(2, 1, 14, 6, 20, 3);
    level.buildBlk(2, 1, 14, 8, 20, 3);
    level.buildBlk(2, 1, 14, 10, 20, 3);
    level.buildBlk(2, 1, 14, 12, 20, 3);
    level.buildBlk(2, 1, 14, 14, 20, 3);
    level.buildBlk(2, 1, 14, 16, 20, 3);
    level.buildBlk(2, 1, 14, 18, 20, 3);
    level.buildBlk(2, 1, 15, 2, 30, 3);
    level.buildBlk(2, 1, 15, 4, 30, 3);
    level.buildBlk(2, 1, 15, 6, 30, 3);
    level.buildBlk(2, 1, 15, 8, 30, 3);
    level.buildBlk(2, 1, 15, 10, 30, 3);
    level.buildBlk(2, 1, 15, 12, 30, 3);
    level.buildBlk(2, 1, 15, 14, 30, 3);
    level.buildBlk(2, 1, 15, 16, 30, 3);
    level.buildBlk(2, 1, 15, 18, 30, 3);

    // Its softer lower half.
    level.buildBlk(2, 1, 16, 2, 13, 2);
    level.buildBlk(2, 1, 16, 4, 13, 2);
    level.buildBlk(2, 1, 16, 6, 13, 2);
    level.buildBlk(2, 1, 16, 8, 13, 2);
    level.buildBlk(2, 1, 16, 10, 13, 2);
    level.buildBlk(2, 1, 16, 12, 13, 2);
    level.buildBlk(2, 1, 16, 14, 13, 2);
    level.buildBlk(2, 1, 16, 16, 13, 2);
    level.buildBlk(2, 1, 16, 18, 13, 2);
    level.buildBlk(2, 1, 17, 2, 19, 2);
    level.buildBlk(2, 1, 17, 4, 19, 2);
    level.buildBlk(2, 1, 17, 6, 19, 2);
    level.buildBlk(2, 1, 17, 8, 19, 2);
    level.buildBlk(2, 1, 17, 10, 19, 2);
    level.buildBlk(2, 1, 17, 12, 19, 2);
    level.buildBlk(2, 1, 17, 14, 19, 2);
    level.buildBlk(2, 1, 17, 16, 19, 2);
    level.buildBlk(2, 1, 17, 18, 19, 2);
    level.buildBlk(2, 1, 18, 2, 5, 2);
    level.buildBlk(2, 1, 18, 4, 5, 2);
    level.buildBlk(2, 1, 18, 6, 5, 2);
    level.buildBlk(2, 1, 18, 8, 5, 2);
    level.buildBlk(2, 1, 18, 10, 5, 2);
    level.buildBlk(2, 1, 18, 12, 5, 2);
    level.buildBlk(2, 1, 18, 14, 5, 2);
    level.buildBlk(2, 1, 18, 16, 5, 2);
    level.buildBlk(2, 1, 18, 18, 5, 2);
    level.buildBlk(2, 1, 19, 2, 22, 2);
    level.buildBlk(2, 1, 19, 4, 22, 2);
    level.buildBlk(2, 1, 19, 6, 22, 2);
    level.buildBlk(2, 1, 19, 8, 22, 2);
    level.buildBlk(2, 1, 19, 10, 22, 2);
    level.buildBlk(2, 1, 19, 12, 22, 2);
    level.buildBlk(2, 1, 19, 14, 22, 2);
    level.buildBlk(2, 1, 19, 16, 22, 2);
    level.buildBlk(2, 1, 19, 18, 22, 2);
    level.buildBlk(2, 1, 20, 2, 12, 2);
    level.buildBlk(2, 1, 20, 4, 12, 2);
    level.buildBlk(2, 1, 20, 6, 12, 2);
    level.buildBlk(2, 1, 20, 8, 12, 2);
    level.buildBlk(2, 1, 20, 10, 12, 2);
    level.buildBlk(2, 1, 20, 12, 12, 2);
    level.buildBlk(2, 1, 20, 14, 12, 2);
    level.buildBlk(2, 1, 20, 16, 12, 2);
    level.buildBlk(2, 1, 20, 18, 12, 2);
}

}  // namespace tolvaro
