#include "engine/Play.h"
#include "runtime/text.h"
#include "screens/SKbuild.h"
#include "screens/WayIn.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// From the top down. The score block stands below REPLAY, or below a picture that takes the place
// of the buttons.
constexpr float messageY = -345;
constexpr float nextY = -225;
constexpr float outcomeY = nextY - 25;  // two lines in place of NEXT LEVEL
constexpr float outcomeGap = 40;
constexpr float replayY = -125;
constexpr float scoresY = -15;
constexpr float bonusY = 170;
constexpr float bonusLineY = 240;
constexpr float leavingY = 320;

constexpr Size messagePictureSize{500, 256};
constexpr Vec2 endGamePlace{0, -190};  // over NEXT LEVEL and REPLAY
constexpr float scoresBelowEndGameY = -25;
constexpr Vec2 superPlace{0, -40};  // over REPLAY and the score block's usual place
constexpr float scoresBelowSuperY = 125;

// The score block: a heading, and under it two columns of a value over its caption.
constexpr float scoreColumnX = 150;
constexpr float scoreValueDrop = 52;
constexpr float scoreCaptionDrop = 96;

constexpr float headingSize = 32;
constexpr float offerSize = 30;  // the outcome lines and the bonus line

class LevelClear : public Overlay {
public:
    LevelClear(Stage& stage, FrontCtrl& front) : Overlay(stage, front), counters_(play().counters) {
        const bool bonusOpen = bonusLevelOpen();
        log_("bonusLevelCalled=0");  // a bonus level is chosen only from here, so never yet
        log_("superbonusLaunched={:d}", game_.flags.superbonusLaunched);

        line(fmt::format("YOU SCORED {} ON THIS LEVEL", withSeparators(counters_.levelScore)),
             messageY);
        if (game_.flags.superbonusLaunched) {
            superVictory();
        } else if (counters_.lvlComplete == shell_.switches.FULLLVLCAP) {
            endOfGame();
        } else {
            ordinaryClear();
            if (bonusOpen) offerBonusLevel();
        }
        leavingButtons(leavingY, [this] { markSuperKeyLevel(); });
    }

private:
    // Its key was caught now, or in an earlier play and has not been used up.
    bool bonusLevelOpen() {
        if (counters_.keyGrabbed) return true;
        const int level = play().level.availKeyLvlID;
        log_("availKeyLvlID={}", level);
        return isBonusLevel(level) && shell_.db.row(level).bUnlocked;
    }

    void ordinaryClear() {
        title("WELL DONE!");
        line("AND UNLOCKED THE NEXT LEVEL", messageY + lineGap);
        button("NEXT LEVEL", nextY, greenFont, Sfx::btnClick1, [this] { nextLevel(); });
        if (counters_.superkeyGrabbed == 0) {
            button("REPLAY", replayY, orangeFont, Sfx::btnClick1, [this] { replay(); });
            scores(scoresY);
            return;
        }
        log_("superkeyGrabbed={}", counters_.superkeyGrabbed);
        picture("art/superMess.png", messagePictureSize, superPlace).onTap([this] {
            click(Sfx::btnClick1);
            markSuperKeyLevel();
            popupSprBnsLevel(front_, WayIn::overLevelClear(front_));
        });
        scores(scoresBelowSuperY);
    }

    // Nothing beyond the path's last level is played as a regular level, so the path ends on the
    // map, where the bonus levels are entered by their keys.
    void nextLevel() {
        if (counters_.lvlComplete < lastPathLevel) {
            goOn(NextLevel::successor);
            return;
        }
        markSuperKeyLevel();
        front_.returnToFElvlMenu();
    }

    void endOfGame() {
        title("CONGRATULATIONS!");
        picture("art/endGameMessFL.png", messagePictureSize, endGamePlace).onTap([this] {
            click(Sfx::btnClick1);
            front_.returnToFElvlMenu();
        });
        scores(scoresBelowEndGameY);
    }

    // The paid round is over, and closed already by the exit.
    void superVictory() {
        const int level = game_.flags.levelCalled;
        title("SUPER VICTORY!");
        const auto outcome = [this](const std::string& first, const std::string& second) {
            text(first, offerSize, font3CLR, {0, outcomeY});
            text(second, offerSize, font3CLR, {0, outcomeY + outcomeGap});
        };
        if (config_.COINCOUNT >= ticketCost) {
            outcome(fmt::format("REPLAY THE LEVEL FOR {} COINS", withSeparators(ticketCost)),
                    fmt::format("(YOU HAVE {} COINS)", withSeparators(config_.COINCOUNT)));
            button("REPLAY", replayY, orangeFont, Sfx::btnClick1, [this, level] {
                shell_.db.update(level, {.lvlBought = true});
                pay(ticketCost);
                replay();
            });
        } else {
            outcome("GET MORE COINS TO", "REPLAY THIS LEVEL AGAIN LATER");
        }
        scores(scoresY);
    }

    void scores(float y) {
        text("YOUR BEST TOLVARO SCORES ARE", headingSize, font3CLR, {0, y});
        const auto column = [this, y](float x, std::int64_t score, const char* caption) {
            text(withSeparators(score), SKtitleSize, goldFont, {x, y + scoreValueDrop});
            text(caption, lineSize, font1CLR, {x, y + scoreCaptionDrop});
        };
        column(-scoreColumnX, shell_.db.row(counters_.lvlComplete).score, "LEVEL BEST");
        column(scoreColumnX, shell_.db.overallScore(), "OVERALL");
    }

    void offerBonusLevel() {
        button("BONUS LEVEL", bonusY, goldFont, Sfx::btnClick1, [this] {
            if (!shell_.db.row(play().level.availKeyLvlID).lvlBought) {
                launchKeyEntry(front_, WayIn::overLevelClear(front_), true);
                return;
            }
            goOn(NextLevel::bonusLevel);  // a round that was left half-way is still paid for
        });
        text("A BONUS LEVEL IS UNLOCKED!", offerSize, goldFont, {0, bonusLineY});
    }

    const Counters& counters_;
};

}  // namespace

void popupLvlClear(FrontCtrl& front) {
    front.popup<LevelClear>();
}

}  // namespace tolvaro
