#pragma once

#include "screens/SKbuild.h"

namespace tolvaro {

// What the entries to a bonus level have in common.
class KeyEntry : public Overlay {
protected:
    static constexpr float linesY = -330;
    static constexpr float playY = btnRow(0);  // PLAY LEVEL, or the first GET THIS KEY
    static constexpr float secondKeyY = -50;
    static constexpr float coinsLineY = -125;
    static constexpr float cancelY = 60;

    KeyEntry(Stage& stage, FrontCtrl& front) : Overlay(stage, front) { title("BONU$ LEVEL"); }

    void feeLines(int fee) {
        twoLines(fmt::format("THIS LEVEL REQUIRES A {} COIN", fee), "PURCHASE TO PLAY A ROUND",
                 linesY);
        line(fmt::format("YOU HAVE {} COINS", config_.COINCOUNT), coinsLineY, font3CLR);
    }
};

}  // namespace tolvaro
