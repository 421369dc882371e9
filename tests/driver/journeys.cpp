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

Trial tryLevel(int level, std::uint64_t seed, Duration limit, const Visiting& visiting) {
    const SaveFolder save;
    admitTo(save, level);
    Driver driver({.documents = save.path(), .seed = seed, .catalogue = visiting.catalogue});
    goToLevel(driver, level);

    Trial trial;
    const Play& play = *driver.play();
    const Duration start = driver.now();
    Duration lastNear = start;
    driver.watch = [&] {
        if (play.ball().position().y > 240) lastNear = driver.now();
        trial.longestAway = std::max(trial.longestAway, driver.now() - lastNear);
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
