/*
 * Closes a bonus round in one pass of the overlay's constructor: the catch goes into the stored
 * totals and is saved, the level's row is locked, and the words and buttons follow from how many
 * tries the row had counted. The row's playCount carries the state from one ending to the next, 0
 * before the first and 1 before the second. Paying for another try reopens the row and restarts
 * the level, which can lead back here.
 */
#include "engine/Play.h"
#include "screens/SKbuild.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// From the top down, for a first try and, where they differ, for a second.
constexpr float secondTitleDrop = 56;
constexpr float questionY = -265;
constexpr float tryAgainY = -145;
constexpr float priceLinesY = -75;
constexpr float leavingY = 60;
constexpr float noTriesLeftY = -170;  // where to go instead, in two lines
constexpr float leavingAfterBothTriesY = -40;

// Ends a bonus round: credits the catch, locks the level again and offers the second try.
class BonusComplete : public Overlay {
public:
    BonusComplete(Stage& stage, FrontCtrl& front)
        : Overlay(stage, front), level_(game_.flags.levelCalled) {
        game_.flags.gamePaused = true;
        const Counters& round = play().counters;
        config_.LIVESPURCHASED += round.xLivesGrabbed;
        config_.COINCOUNT += round.bonusCoinToAdd;
        shell_.settings.saveData();

        // Read before the update below overwrites it, since all the later choices rest on the old
        // count.
        const int playCount = shell_.db.row(level_).playCount;
        log_("{}", playCount);  // the tries used so far, alone on its line
        const bool firstTry = playCount == 0;
        // A first ending stores 1; the next one finds that 1, stores 0 and offers no further try.
        // Both clear bUnlocked and lvlBought, so another round needs the level opened again.
        shell_.db.update(level_,
                         {.bUnlocked = false, .playCount = firstTry ? 1 : 0, .lvlBought = false});

        const auto [first, second] = catchReport(round.xLivesGrabbed, round.bonusCoinToAdd);
        title(first);
        title(second, SKtitleY + secondTitleDrop);
        if (firstTry) {
            offerSecondTry(round.bonusCleared);
        } else {
            twoLines("YOU HAVE USED BOTH OF YOUR", "TRIES FOR THIS BONUS LEVEL", questionY);
            twoLines("RETURN TO THE LEVEL MAP", "TO SELECT ANOTHER LEVEL TO PLAY", noTriesLeftY,
                     font3CLR);
        }
        // Handed to the leaving buttons: whoever leaves after the first try gives up the second,
        // and the count starts again from 0.
        leavingButtons(firstTry ? leavingY : leavingAfterBothTriesY,
                       [this] { shell_.db.update(level_, {.playCount = 0}); });
    }

private:
    void offerSecondTry(bool emptied) {
        if (emptied) {
            twoLines("WOULD YOU LIKE TO PLAY", "THIS LEVEL AGAIN?", questionY);
        } else {
            twoLines("WOULD YOU LIKE TO TAKE", "ANOTHER TRY AT THIS LEVEL?", questionY);
        }
        const int price = 2 * coinCost(level_);
        twoLines(fmt::format("A REPLAY WILL COST {} COINS", price),
                 fmt::format("YOU CURRENTLY HAVE {} COINS", config_.COINCOUNT), priceLinesY,
                 font3CLR);
        // The coins just caught count as well, because the constructor credits them first. With a
        // coinCost of 50 the price is 100: at 99 coins the price lines stand without a button.
        if (config_.COINCOUNT < price) return;
        button("TRY AGAIN?", tryAgainY, greenFont, Sfx::btnClick1, [this, price] {
            front_.closeOverlay();
            // Undoes the lock set by the constructor. playCount is left out, as the 1 stored there
            // marks the next ending as the second.
            shell_.db.update(level_, {.bUnlocked = true, .lvlBought = true});
            pay(price);
            game_.restartGMlevel();
        });
    }

    int level_;
};

}  // namespace

void buildGMBonusComplete(FrontCtrl& front) {
    front.popup<BonusComplete>();
}

}  // namespace tolvaro
