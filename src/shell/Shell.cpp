#include "shell/Shell.h"

namespace tolvaro {

void Shell::RESETGAME() {
    ConfigTable& config = settings.configTable;

    // Whoever has finished the game keeps every regular level open.
    if (config.LVLPROGRESS != switches.FULLLVLCAP) config.LVLPROGRESS = 1;
    db.transaction([&] {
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

    sound.forgetTrack();
    config.LIFEBANK = startingLives(switches.HD);
    config.TICKETCOUNT = 0;
    config.ACTVLVL = 1;
    settings.saveData();
}

}  // namespace tolvaro
