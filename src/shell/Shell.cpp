#include "shell/Shell.h"

namespace tolvaro {

bool Shell::RESETGAME() {
    // Both saves change, or neither: a reset that one of them kept would not agree with the other.
    const char* unsaved = !db.saves() ? "the level progress" : "the settings";
    if (!db.saves() || !settings.saves()) {
        runtime.log("Game not reset: {} cannot be saved in this run", unsaved);
        return false;
    }
    ConfigTable& config = settings.configTable;
    const ConfigTable before = config;

    // Whoever has finished the game keeps every regular level open.
    if (config.LVLPROGRESS != switches.FULLLVLCAP) config.LVLPROGRESS = 1;
    config.LIFEBANK = startingLives(switches.HD);
    config.TICKETCOUNT = 0;
    config.ACTVLVL = 1;
    if (!settings.saveData()) {
        config = before;
        runtime.log("Game not reset: the settings could not be saved");
        return false;
    }
    const bool reset = db.transactionOrNothing([&] {
        db.update(1, lastLevelRow,
                  {.unlocked = false,
                   .bUnlocked = false,
                   .completed = false,
                   .score = 0,
                   .playCount = 0,
                   .lvlBought = false});
        db.update(1, lastBonusLevel, {.ticketGrabbed = false});
        db.update(1, config.LVLPROGRESS, {.unlocked = true});
    });
    if (!reset) {
        config = before;
        settings.saveData();
        runtime.log("Game not reset: the level progress could not be saved");
        return false;
    }
    sound.forgetTrack();
    return true;
}

}  // namespace tolvaro
