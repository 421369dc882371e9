/*
 * Gives a level a fixed header and a single block; the two versions differ only in their edges,
 * art panels and the fifth argument of buildBlk.
 */
#include "catalogue/placeholders.h"

namespace tolvaro {

void placeholderLevel(LevelBuilder& level) {
    level.setEdges(1, 20);
    level.setArtPanels(2, 1, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 0;
    level.xLifeProb = 0;
    level.coinProb = 0;
    level.pillType2 = true;

    level.buildBlk(2, 2, 10, 10, 9, 3);
}

void narrowPlaceholderLevel(LevelBuilder& level) {
    level.setEdges(6, 15);
    level.setArtPanels(1, 2, 1);
    level.paddBallSkin = 1;
    level.toolPillProb = 0;
    level.xLifeProb = 0;
    level.coinProb = 0;
    level.pillType2 = true;

    level.buildBlk(2, 2, 10, 10, 1, 3);
}

}  // namespace tolvaro
