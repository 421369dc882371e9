#include "engine/Play.h"
#include "screens/SKbuild.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

class LifeLost : public Overlay {
public:
    LifeLost(Stage& stage, FrontCtrl& front)
        : Overlay(stage, front), buttons_(group()), notes_(group()) {
        game_.flags.gamePaused = true;
        const int lives = config_.lives();
        title("A LIFE IS LOST");
        twoLines(livesLine(lives), "REMAINING IN YOUR LIFE BANK", -350);

        if (lives > 0) {
            offer("CONTINUE", -240, greenFont, Sfx::btnClick2, [this] { spendLife(); });
            if (lives > 1) note("USE A LIFE FROM YOUR LIFE BANK", -172);
            note("WILL NOT COST YOU A LIFE BUT", -17);
            note("ALL LEVEL PROGRESS WILL BE LOST", -17 + lineGap);
        } else {
            offer("GET LIVES", -240, greenFont, Sfx::btnClick1, [this] { prepGetLives(front_); });
            note("SPEND COINS FOR MORE LIVES", -172);
        }
        offer("REPLAY LEVEL", -85, orangeFont, Sfx::btnClick1, [this] { replay(); });

        const bool skippable = canSkip();
        if (skippable) {
            offer("SKIP LEVEL", 110, goldFont, Sfx::btnClick4, [this] { skip(); });
            note(fmt::format("SPENDS {} COINS", skipPrice(game_.flags.levelCalled)), 178);
        }
        leavingButtons(skippable ? 270 : 120).moveTo(buttons_);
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

    bool canSkip() const {
        const int level = game_.flags.levelCalled;
        return level < shell_.switches.FULLLVLCAP && canAffordSkip(level, config_.COINCOUNT) &&
               !shell_.db.row(level + 1).unlocked;
    }

    // The overlay stays up under the loading card, dimmed and deaf.
    void skip() {
        shell_.tapMask.buildTapMask(dimmed);
        buttons_.alpha = dimmed;
        notes_.hide();
        rect(backdropSize, transparent).swallowInput();
        const int price = skipPrice(game_.flags.levelCalled);
        game_.buildNEXTGMlevel({.skipLevelCalled = true});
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
