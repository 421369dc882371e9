#include "engine/gameCtrl/endings.h"

#include <algorithm>

namespace tolvaro {
namespace {

// An emptied bonus round is heard to be won a while later, and the ball is taken off after that.
constexpr auto bonusClearSounds = 1800ms;
constexpr auto bonusBallTakenOff = 2000ms;

}  // namespace

void levelCleared(Play& play) {
    play.flags.lockApp = true;
    play.flags.levelReady = false;

    const int cleared = play.counters.lvlComplete;
    Database& db = play.db;
    db.transaction([&] {
        const std::int64_t best =
            std::max<std::int64_t>(db.row(cleared).score, play.counters.levelScore);
        db.update(cleared, {.completed = true, .score = best});
        db.update(cleared + 1, {.unlocked = true});
        if (const int opened = play.level.keyLevelToUnlock; opened != 0) {
            db.update(opened, {.unlocked = true, .bUnlocked = true});
        }
    });
    ConfigTable& config = play.settings.configTable;
    if (cleared > config.LVLPROGRESS && cleared <= lastPathLevel) {
        config.LVLPROGRESS = cleared;
        play.settings.saveData();
    }
    // A super-bonus victory closes the paid round. Any other clear but the game's last opens the
    // level of a super key caught on the way.
    if (play.flags.superbonusLaunched) {
        db.update(play.flags.levelCalled, {.lvlBought = false});
    } else if (const int superKey = play.counters.superkeyGrabbed;
               superKey != 0 && cleared != play.switches.FULLLVLCAP) {
        db.update(superKey, {.unlocked = true});
    }

    play.sound.playSound(Sfx::lvlClear);
    play.overlays.popupLvlClear();
}

void checkBonusCleared(Play& play) {
    Counters& counters = play.counters;
    const bool emptied = counters.bonusCoinsCleared >= play.level.bonusCoinTally - 1 &&
                         counters.banksGrabbed > 0 && counters.bonusLivesCleared;
    if (!emptied || counters.bonusCleared || play.mechanics().ended()) return;

    counters.bonusCleared = true;
    Scope& untilEnding = play.mechanics().untilEnding;
    untilEnding.after(bonusClearSounds, [&play] { play.sound.playSound(Sfx::lvlClear); });
    untilEnding.after(bonusBallTakenOff, [&play] { play.mechanics().killBall(); });
}

void burnBall(Play& play, Sfx sound) {
    play.sound.playSound(sound);
    play.vfx().redFlashVFX();
    play.mechanics().killBall();
    if (!play.switches.HD && play.settings.configTable.spendLife()) play.settings.saveData();
    play.hud.updateLifeTotal();
}

}  // namespace tolvaro
