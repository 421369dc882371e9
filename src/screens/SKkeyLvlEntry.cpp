#include "engine/Play.h"
#include "screens/KeyEntry.h"
#include "screens/SKbuild.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

class BonusEntry : public KeyEntry {
public:
    // Over a level just cleared.
    BonusEntry(Stage& stage, FrontCtrl& front, bool keyHeld)
        : BonusEntry(stage, front, OpenedFrom::levelClear, nullptr, keyHeld) {}

    // Over the map, which is `FEplay`.
    BonusEntry(Stage& stage, FrontCtrl& front, Group& FEplay, bool keyHeld)
        : BonusEntry(stage, front, OpenedFrom::levelMap, &FEplay, keyHeld) {}

private:
    BonusEntry(Stage& stage, FrontCtrl& front, OpenedFrom way, Group* FEplay, bool keyHeld)
        : KeyEntry(stage, front),
          fromMap_(way == OpenedFrom::levelMap),
          FEplay_(FEplay),
          level_(fromMap_ ? game_.flags.levelCalled : play().level.availKeyLvlID) {
        log_("coinCost={}", coinCost(level_));
        keyHeld ? offerRound() : offerKeyLevels();
        button("CANCEL", cancelY, redFont, Sfx::btnClick1, [this] { turnBack(); });
    }

    void offerRound() {
        feeLines(coinCost(level_));
        button("PLAY LEVEL", playY, greenFont, Sfx::btnClick1, [this] { buyRound(); }).alpha =
            config_.COINCOUNT >= coinCost(level_) ? 1 : dimmed;
    }

    void offerKeyLevels() {
        twoLines("YOU DO NOT HAVE A KEY", "TO PLAY THIS LEVEL", linesY);
        line("WANT TO TRY TO GET A LEVEL KEY?", coinsLineY, font3CLR);
        const auto [key1, key2] = keyIDs(level_);
        offerKeyLevel(key1, playY);
        if (key2 != 0 && shell_.db.row(key2).unlocked) offerKeyLevel(key2, secondKeyY);
    }

    void offerKeyLevel(int level, float y) {
        buildBtn(*this, "GET THIS KEY", y, goldFont).onTap([this, level] {
            shell_.tapMask.buildTapMask(TapMask::unnoticeable);
            game_.flags.levelCalled = level;
            front_.launch(levelTitle(level));
        });
    }

    void buyRound() {
        log_("purchasing bonus");
        log_("{}", level_);
        shell_.db.update(level_, {.lvlBought = true});
        pay(coinCost(level_));
        game_.flags.bonusLaunched = true;
        if (!fromMap_) {
            goOn(NextLevel::bonusLevel);
            return;
        }
        shell_.tapMask.buildTapMask(dimmed);
        front_.launch(bonusLevelTitle);
    }

    void turnBack() {
        if (!fromMap_) {
            front_.returnToFElvlMenu();
            return;
        }
        front_.closeOverlay();
        FEplay_->show();
        shell_.tapMask.removeTapMask();
    }

    bool fromMap_;
    Group* FEplay_;  // only from the map
    int level_;
};

}  // namespace

void launchKeyEntry(FrontCtrl& front, Group& FEplay, bool keyHeld) {
    FEplay.hide();
    front.popup<BonusEntry>(FEplay, keyHeld);
}

void launchKeyEntryFRGM(FrontCtrl& front) {
    front.popup<BonusEntry>(true);
}

}  // namespace tolvaro
