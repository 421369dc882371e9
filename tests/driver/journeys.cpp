/*
 * Strings Driver calls into the usual ways into a level, and measures how a visit goes. tryLevel
 * prepares a save, enters the level and lets the autopilot play ball after ball, while small
 * observers run in the driver's watch after each frame. Each observer keeps its own state and
 * raises a maximum in the Trial that the caller passes by reference, so it must see the frames
 * without gaps.
 */
#include "driver/journeys.h"

#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>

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
    // The flag is tested before any waiting, so a level that is ready already costs no frame.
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
    // Levels up to lastPathLevel need only be unlocked; those beyond must be marked as bought too.
    const bool costsSomething = level > lastPathLevel;
    save.setRow(level,
                {.unlocked = true, .bUnlocked = costsSomething, .lvlBought = costsSomething});
}

void tapPause(Driver& driver) {
    driver.tap(driver.play()->overlays.pauseBtn().position);
}

void Jumps::watch(float& longest) {
    // Seen as a player sees it: a ball that changes size flies on too.
    const Ball& ball = play_.mechanics().ball;
    const bool flying = ball.ballLaunched() && !play_.mechanics().ended() && !ball.held();
    if (flying && last_) {
        const float step = (ball.position() - last_->position).length();
        const float speed = std::max(last_->velocity.length(), ball.velocity().length());
        // At 600 units a second and, say, 60 frames a second, 10 units are explained, so a step of
        // 14 counts as a jump of 4. Taking the faster speed keeps a bounce that slows or speeds
        // the ball from counting.
        longest = std::max(longest, step - speed * seconds(frameTime));
    }
    // Forgotten while the ball is not flying, so the way from where it was lost to where it is
    // next launched is not taken for a jump.
    last_.reset();
    if (flying) last_ = Sighting{ball.position(), ball.velocity(), 0};
}

namespace {

// The purse, and what a bonus round has caught that its end has yet to put into it.
int coinsHeld(const Driver& driver, const Play& play) {
    // Once the game is paused the catch is taken to be in the purse, and adding it again would
    // count it twice.
    const bool catchPending = play.flags.bonusLaunched && !play.flags.gamePaused;
    return driver.app.settings.configTable.COINCOUNT +
           (catchPending ? play.counters.bonusCoinToAdd : 0);
}

// The longest stand of a ball, by the game's own definition of one.
class Stillness {
public:
    explicit Stillness(const Play& play) : play_(play) {}

    void watch(Duration& longest) {
        follow(stand_, play_);
        longest = std::max(longest, stand_.standing());
    }

private:
    const Play& play_;
    Stand stand_;
};

// How long a flying ball has gone without touching the paddle and without anything that breaks,
// scores or pays: each of those changes the score, the coins or the lives, or sounds at the paddle.
class Idleness {
public:
    Idleness(const Driver& driver, const Play& play) : driver_(driver), play_(play) {}

    void watch(Duration& longest) {
        const auto& config = driver_.app.settings.configTable;
        const auto now = std::tuple{play_.counters.levelScore, coinsHeld(driver_, play_),
                                    config.lives(), play_.counters.xLivesGrabbed};
        // The exchange stands first so that it runs each frame. When it finds a change, metPaddle
        // is skipped and its sounds stay unheard until the next call.
        const bool touched = std::exchange(events_, now) != now || metPaddle();
        const bool flying = play_.mechanics().ball.ballLaunched() && !play_.mechanics().ended();
        if (touched || !flying) idle_ = {};
        // A pause stops the count without resetting it; only an event or the end of the flight
        // does that.
        if (!flying || play_.physics.paused() || play_.flags.gamePaused) return;
        idle_ += frameTime;
        longest = std::max(longest, idle_);
    }

private:
    // As a player hears it: the visits play with the sound on.
    bool metPaddle() {
        const std::vector<std::string>& sounds = driver_.device.sounds;
        // The list may have been emptied since the last look. With 5 heard and 2 there now, the
        // minimum keeps the offset within the list, as subspan requires.
        const auto news = std::span(sounds).subspan(std::min(heard_, sounds.size()));
        heard_ = sounds.size();
        return std::ranges::any_of(news, [](const std::string& sound) {
            return sound == "paddleHit" || sound == "ballCatch";
        });
    }

    const Driver& driver_;
    const Play& play_;
    std::tuple<int, int, int, int> events_{};
    std::size_t heard_ = 0;
    Duration idle_{};
};

}  // namespace

Trial tryLevel(int level, std::uint64_t seed, Duration limit, const Visiting& visiting) {
    // Declared before the driver, so the folder outlives the game and is still there when the
    // driver's destructor ends the application.
    const SaveFolder save;
    admitTo(save, level);
    Driver driver({.switches = visiting.switches,
                   .documents = save.path(),
                   .seed = seed,
                   .catalogue = visiting.catalogue});
    goToLevel(driver, level);

    Trial trial;
    const Play& play = *driver.play();
    const Duration start = driver.now();
    Duration lastNear = start;
    Stillness stillness(play);
    Idleness idleness(driver, play);
    Jumps jumps(play);
    const int coinsBefore = coinsHeld(driver, play);
    // The watch refers to locals that are destroyed before the driver, which is allowed because
    // the driver's destructor passes no frame.
    driver.watch = [&] {
        // Y grows downwards, so beyond 240 the ball is in the lower part of the field, near the
        // paddle.
        if (play.ball().position().y > 240) lastNear = driver.now();
        trial.longestAway = std::max(trial.longestAway, driver.now() - lastNear);
        stillness.watch(trial.longestStill);
        idleness.watch(trial.longestIdle);
        jumps.watch(trial.longestJump);
        // The peak is kept, so coins spent later do not lower the gain.
        trial.coins = std::max(trial.coins, coinsHeld(driver, play) - coinsBefore);
        visiting.lookAfterEachFrame(driver);
    };
    while (true) {
        // The limit spans all balls; once it is used up, autoplay gets nothing and returns at
        // once.
        driver.autoplay(start + limit - driver.now());
        visiting.lookAfterEachBall(play);
        trial.won = play.counters.lvlComplete != 0 || play.counters.bonusCleared;
        // If the play has not ended, autoplay stopped for another reason, such as the time being
        // up, and no ball is counted as lost.
        if (trial.won || !play.mechanics().ended()) break;
        ++trial.ballsLost;
        // A bonus round is over with its first lost ball, so there is nothing to continue.
        if (play.flags.bonusLaunched) break;
        driver.tap("CONTINUE");
    }
    trial.played = driver.now() - start;
    trial.rescues = play.mechanics().watch.rescues();
    trial.keyTaken = play.counters.keyGrabbed || play.counters.superkeyGrabbed != 0;
    trial.ticketTaken = driver.app.db.row(level).ticketGrabbed;
    return trial;
}

}  // namespace tolvaro
