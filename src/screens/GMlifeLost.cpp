#include <algorithm>

#include "engine/Play.h"
#include "screens/SKbuild.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// From the top down. LEVEL MAP and MAIN MENU move down to make room for the skip offer.
constexpr float livesY = -350;
constexpr float goOnY = -240;  // CONTINUE, or GET LIVES in its place
constexpr float hintY = -172;
constexpr float replayY = -85;
constexpr float replayNoteY = -17;  // two lines, below REPLAY LEVEL
constexpr float leavingY = 120;
constexpr float skipY = 110;
constexpr float skipPriceY = 178;
constexpr float leavingBelowSkipY = 270;

class LifeLost : public Overlay {
public:
    LifeLost(Stage& stage, FrontCtrl& front)
        : Overlay(stage, front), buttons_(group()), notes_(group()) {
        game_.flags.gamePaused = true;
        const int lives = config_.lives();
        title("A LIFE IS LOST");
        twoLines(livesLine(lives), "REMAINING IN YOUR LIFE BANK", livesY);

        if (lives > 0) {
            offer("CONTINUE", goOnY, greenFont, Sfx::btnClick2, [this] { spendLife(); });
            if (lives > 1) note("USE A LIFE FROM YOUR LIFE BANK", hintY);
            note("WILL NOT COST YOU A LIFE BUT", replayNoteY);
            note("ALL LEVEL PROGRESS WILL BE LOST", replayNoteY + lineGap);
        } else {
            offer("GET LIVES", goOnY, greenFont, Sfx::btnClick1, [this] { prepGetLives(front_); });
            note("SPEND COINS FOR MORE LIVES", hintY);
        }
        offer("REPLAY LEVEL", replayY, orangeFont, Sfx::btnClick1, [this] { replay(); });

        const bool skippable = canSkip();
        if (skippable) {
            offer("SKIP LEVEL", skipY, goldFont, Sfx::btnClick4, [this] { skip(); });
            note(fmt::format("SPENDS {} COINS", skipPrice(game_.flags.levelCalled)), skipPriceY);
        }
        leavingButtons(skippable ? leavingBelowSkipY : leavingY).moveTo(buttons_);
    }

private:
    static std::string livesLine(int lives) {
        if (lives <= 0) return "YOU HAVE NO LIVES";
        return fmt::format("YOU CURRENTLY HAVE {} {}", lives, lives == 1 ? "LIFE" : "LIVES");
    }

    void offer(const std::string& label, float y, Color color, Sfx sound, Action tapped) {
        button(label, y, color, sound, std::move(tapped)).moveTo(buttons_);
    }

    void note(const std::string& words, float y) { line(words, y, font3CLR).moveTo(notes_); }

    // A laser or a flame may have taken the last one already; the ball is given all the same.
    void spendLife() {
        front_.closeOverlay();
        config_.spendLife();
        shell_.settings.saveData();
        play().hud.updateLifeTotal();
        game_.continueGame();
    }

    // Never past the end of the path, even in a build whose last level lies beyond it.
    bool canSkip() const {
        const int level = game_.flags.levelCalled;
        const int lastSkippable = std::min(shell_.switches.FULLLVLCAP, lastPathLevel) - 1;
        return level <= lastSkippable && canAffordSkip(level, config_.COINCOUNT) &&
               !shell_.db.row(level + 1).unlocked;
    }

    // The overlay stays up under the loading card, dimmed and deaf.
    void skip() {
        shell_.tapMask.buildTapMask(dimmed);
        buttons_.alpha = dimmed;
        notes_.hide();
        rect(backdropSize, transparent).swallowInput();
        const int price = skipPrice(game_.flags.levelCalled);
        game_.buildNEXTGMlevel(NextLevel::skip);
        pay(price);
    }

    Group& buttons_;
    Group& notes_;
};

}  // namespace

Overlay& updateGMlifeLost(FrontCtrl& front) {
    return front.popup<LifeLost>();
}

}  // namespace tolvaro
