#include "driver/journeys.h"

#include <stdexcept>

#include "screens/SKlvlBtns.h"

namespace tolvaro {

void goHome(Driver& driver) {
    driver.wait(2600ms);
    driver.tap(Vec2{0, 300});
    driver.wait(850ms);
}

void tapTile(Driver& driver, int level) {
    driver.tap(tilePlace(level).value_or(Vec2{}) + tileCentre);
}

void awaitLevel(Driver& driver) {
    for (const Duration end = driver.now() + 5s; !driver.flags().levelReady;
         driver.wait(frameTime)) {
        if (driver.now() > end) throw std::runtime_error("no level is being revealed");
    }
}

void goToLevel(Driver& driver, int level) {
    goHome(driver);
    driver.tap("PLAY GAME");
    tapTile(driver, level);
    awaitLevel(driver);
}

void admitTo(const SaveFolder& save, int level) {
    save.setConfig({.SHOWHELP = false, .LIFEBANK = 999});
    const bool costsSomething = level > lastPathLevel;
    save.setRow(level,
                {.unlocked = true, .bUnlocked = costsSomething, .lvlBought = costsSomething});
}

void tapPause(Driver& driver) {
    driver.tap(driver.play()->overlays.pauseBtn().position);
}

namespace {

// Watches the ball for as long as it flies freely, and how long it stays inside a box that a
// circle of `stillRadius` holds. A ball on the paddle or ended starts afresh; while it is held (a
// portal, a change of size) or the world is paused, the time stands still.
class Stillness {
public:
    explicit Stillness(const Play& play) : play_(play) {}

    void watch(Duration frame, Duration& longest) {
        const Mechanics& mechanics = play_.mechanics();
        const Ball& ball = mechanics.ball;
        if (!ball.ballLaunched() || mechanics.ended()) {
            box_.reset();
            return;
        }
        if (ball.held() || play_.physics.paused() || play_.flags.gamePaused) return;
        const Vec2 at = ball.position();
        if (box_) {
            box_->low = {std::min(box_->low.x, at.x), std::min(box_->low.y, at.y)};
            box_->high = {std::max(box_->high.x, at.x), std::max(box_->high.y, at.y)};
        }
        if (!box_ || (box_->high - box_->low).length() > 2 * stillRadius) {
            box_ = Box{at, at};
            still_ = {};
        }
        still_ += frame;
        longest = std::max(longest, still_);
    }

private:
    struct Box {
        Vec2 low, high;
    };

    const Play& play_;
    std::optional<Box> box_;
    Duration still_{};
};

// The purse, and what a bonus round has caught that its end has yet to put into it.
int coinsHeld(const Driver& driver, const Play& play) {
    const bool catchPending = play.flags.bonusLaunched && !play.flags.gamePaused;
    return driver.app.settings.configTable.COINCOUNT +
           (catchPending ? play.counters.bonusCoinToAdd : 0);
}

}  // namespace

Trial tryLevel(int level, std::uint64_t seed, Duration limit, const Visiting& visiting) {
    const SaveFolder save;
    admitTo(save, level);
    Driver driver({.documents = save.path(), .seed = seed, .catalogue = visiting.catalogue});
    goToLevel(driver, level);

    Trial trial;
    const Play& play = *driver.play();
    const Duration start = driver.now();
    Duration lastNear = start;
    Stillness stillness(play);
    const int coinsBefore = coinsHeld(driver, play);
    driver.watch = [&] {
        if (play.ball().position().y > 240) lastNear = driver.now();
        trial.longestAway = std::max(trial.longestAway, driver.now() - lastNear);
        stillness.watch(frameTime, trial.longestStill);
        trial.coins = std::max(trial.coins, coinsHeld(driver, play) - coinsBefore);
    };
    while (true) {
        driver.autoplay(start + limit - driver.now());
        visiting.lookAfterEachBall(play);
        trial.won = play.counters.lvlComplete != 0 || play.counters.bonusCleared;
        if (trial.won || !play.mechanics().ended()) break;
        ++trial.ballsLost;
        if (play.flags.bonusLaunched) break;
        driver.tap("CONTINUE");
    }
    trial.played = driver.now() - start;
    trial.keyTaken = play.counters.keyGrabbed || play.counters.superkeyGrabbed != 0;
    trial.ticketTaken = driver.app.db.row(level).ticketGrabbed;
    return trial;
}

}  // namespace tolvaro
