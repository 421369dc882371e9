/*
 * Offers the way into a bonus level: the round itself for coins when the key is held, otherwise
 * the levels where a key can be had. WayIn knows where each choice leads, so the popup needs
 * fromMap() only to find out which level it is about.
 */
#include "engine/Play.h"
#include "screens/KeyEntry.h"
#include "screens/SKbuild.h"
#include "screens/WayIn.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

class BonusEntry : public KeyEntry {
public:
    BonusEntry(Stage& stage, FrontCtrl& front, WayIn way, bool keyHeld)
        : KeyEntry(stage, front),
          way_(std::move(way)),
          level_(way_.fromMap() ? game_.flags.levelCalled : play().level.availKeyLvlID) {
        log_("coinCost={}", coinCost(level_));
        keyHeld ? offerRound() : offerKeyLevels();
        button("CANCEL", cancelY, redFont, Sfx::btnClick1, [this] { way_.turnBack(); });
    }

private:
    void offerRound() {
        feeLines(coinCost(level_));
        // Exactly the price is enough. With less, the button is dimmed and button() ignores its
        // taps.
        button("PLAY LEVEL", playY, greenFont, Sfx::btnClick1, [this] { buyRound(); }).alpha =
            config_.COINCOUNT >= coinCost(level_) ? 1 : dimmed;
    }

    void offerKeyLevels() {
        twoLines("YOU DO NOT HAVE A KEY", "TO PLAY THIS LEVEL", linesY);
        line("WANT TO TRY TO GET A LEVEL KEY?", coinsLineY, font3CLR);
        const auto [key1, key2] = keyIDs(level_);
        offerKeyLevel(key1, playY);
        // A key2 of 0 means that there is no second level to offer.
        if (key2 != 0 && shell_.db.row(key2).unlocked) offerKeyLevel(key2, secondKeyY);
    }

    void offerKeyLevel(int level, float y) {
        buildBtn(*this, "GET THIS KEY", y, goldFont).onTap([this, level] {
            way_.toKeyLevel(level);
        });
    }

    void buyRound() {
        log_("purchasing bonus");
        log_("{}", level_);  // which level, on a line of its own
        // From now on the level's tile on the map leads straight in, without this popup.
        shell_.db.update(level_, {.lvlBought = true});
        pay(coinCost(level_));
        way_.enter(NextLevel::bonusLevel, bonusLevelTitle);
    }

    // Declared before level_, whose initializer reads it; the constructor's parameter has been
    // moved from by then.
    WayIn way_;
    int level_;
};

}  // namespace

void launchKeyEntry(FrontCtrl& front, WayIn way, bool keyHeld) {
    front.popup<BonusEntry>(std::move(way), keyHeld);
}

}  // namespace tolvaro
