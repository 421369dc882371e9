/*
 * Credits coins and lives to the saved purse or to the bonus round's counters, then has the HUD
 * show the new total.
 */
#include "engine/Play.h"

namespace tolvaro {

void Play::creditCoins(int coins) {
    if (flags.bonusLaunched) {
        // A super-bonus round pays straight into the purse below, as markRound() leaves
        // bonusLaunched false for it.
        counters.bonusCoinToAdd += coins;
    } else {
        settings.configTable.COINCOUNT += coins;
        settings.saveData();
    }
    hud.updateCoinTotal();
}

void Play::offerCoins(int coins) {
    if (!flags.bonusLaunched) return;
    counters.bonusCoinsPossible += coins;
    hud.updateCoinTotal();
}

void Play::creditLife() {
    ++settings.configTable.LIFEBANK;
    settings.saveData();
    hud.updateLifeTotal();
    sound.playSound(Sfx::xLifeGrab);
    vfx().xLifeVFX();
}

}  // namespace tolvaro
