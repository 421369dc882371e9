// Random fingers on the whole game, and what must hold whatever they do.
#include <cstdlib>
#include <deque>

#include "support.h"

namespace tolvaro {
namespace {

using enum Touch::Phase;

// Plays the whole game with random touches drawn from a seed while a check runs on every frame.
// Vandal picks the next touch, wait or stretch of play; Referee hangs on the game's watch hook and
// throws as soon as a rule is broken. After the time is up the game must find its way home, hold
// as many live objects as before, and have its settings saved. A last test plays games side by
// side to show that a seed and the same touches settle the outcome, without which a failing seed
// could not be replayed.
class Vandal {
public:
    Vandal(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void misbehave() {
        // The bounds are cumulative, and a branch that needs a level in play passes its share on
        // when there is none: a whim of 63 in a menu fails both play tests and becomes a wait.
        const int whim = random_.percent();
        if (whim <= 40) {
            tapSomething();
        } else if (whim <= 50) {
            game_.tap(anywhere());
        } else if (whim <= 60) {
            drag();
        } else if (whim <= 65 && game_.play() != nullptr) {
            tapPause(game_);
        } else if (whim <= 85 && game_.play() != nullptr) {
            // Only a whim of exactly 85 may play on for up to 200 seconds; the others stop within
            // 15.
            game_.autoplay(random_.between(0, whim == 85 ? 200'000 : 15'000) * 1ms);
        } else {
            game_.wait(random_.between(0, 1500) * 1ms);
        }
    }

private:
    // Braces evaluate from left to right, so x is drawn before y with any compiler and a seed
    // keeps its touches.
    Vec2 anywhere() { return {random_.between(-400, 400), random_.between(-540, 540)}; }

    // Aims at what is shown, since most of the screen is no button; once, or twice in a hurry.
    void tapSomething() {
        auto targets = game_.texts();
        for (const char* icon : {"btnBack", "lvlBns", "lvlSprBns", "Mess"}) {
            for (const Seen& picture : game_.picturesOf(icon)) targets.push_back(picture);
        }
        // Without this the draw below would run from 0 to -1 and index an empty list.
        if (targets.empty()) return;
        const Seen target = targets[random_.between(0, static_cast<int>(targets.size()) - 1)];
        // Unless the draw is 10 or less, the turn ends here without a touch.
        if (target.name == "YES >> RESET" && random_.percent() > 10) return;
        game_.tap(target.at);
        if (random_.percent() > 30) return;
        game_.wait(random_.between(0, 300) * 1ms);
        // The second tap goes to the remembered place, whatever has come to be shown there
        // meanwhile.
        game_.tap(target.at);
    }

    // Every touch that begins also ends, so no finger stays down for the next whim. With no moves
    // drawn it still begins and ends at two separately drawn places.
    void drag() {
        game_.touch(began, anywhere());
        for (int moves = random_.between(0, 20); moves > 0; --moves) game_.touch(moved, anywhere());
        game_.touch(ended, anywhere());
    }

    TestGame& game_;
    Random random_;
};

// Watches every frame.
class Referee {
public:
    explicit Referee(TestGame& game) : game_(game) {
        game.watch = [this] { look(); };
    }
    // The hook holds a pointer to this referee, so it must go with it. That needs the game to live
    // longer, hence the referee is declared after it.
    ~Referee() { game_.watch = {}; }

private:
    void look() {
        const ConfigTable& config = game_.config();
        require(std::min({config.COINCOUNT, config.LIFEBANK, config.LIVESPURCHASED,
                          config.TICKETCOUNT, config.TICKETSPURCHASED}) >= 0,
                "something is owed");
        const Play* play = game_.play();
        const bool inPlay =
            play != nullptr && !play->flags.gamePaused && !play->mechanics().ended();
        // Time spent in menus, in a pause or after the end does not count as being stuck. The
        // return also keeps the lines below from a null play.
        if (!inPlay) {
            lastAlive_ = game_.now();
            return;
        }
        const Ball& ball = play->ball();
        const Vec2 at = ball.position();
        // A position that is not a number fails here too, since comparisons with it are false.
        require(at.x > static_cast<float>(cellSize * play->level.leftEdge - 332) &&
                    at.x < static_cast<float>(cellSize * play->level.rightEdge - 298) &&
                    at.y > -450 && at.y < 620,
                "the ball is outside the field");

        const bool launchable = !ball.ballLaunched() && play->flags.levelReady &&
                                !play->flags.lockApp && !game_.app.tapMask.up();
        // lastPlace_ moves only when the ball counts as alive, so slow steps add up: at 1 unit a
        // frame the sixth frame is 6 away and counts. While the physics is paused nothing is
        // renewed, so such a pause must also end within the 13 seconds.
        if (!play->physics.paused() && (launchable || (at - lastPlace_).length() > 5)) {
            lastAlive_ = game_.now();
            lastPlace_ = at;
        }
        // A big ball may be wedged for as long as it is big.
        require(game_.now() - lastAlive_ < 13s, "the ball neither moves nor can be launched");
    }

    void require(bool holds, const char* complaint) const {
        if (holds) return;
        // Thrown from inside the frame, this stops the round at the first broken rule instead of
        // reporting it again on each later frame.
        throw std::runtime_error(fmt::format("{} in level {} at {} ms", complaint,
                                             game_.flags().levelCalled, game_.now() / 1ms));
    }

    TestGame& game_;
    Duration lastAlive_{};
    Vec2 lastPlace_;
};

// From wherever the game stands there must be a way back.
void findWayHome(TestGame& game) {
    // Home is looked for before each tap, so at most nine taps may lead there.
    for (int step = 0; step < 10; ++step) {
        game.wait(5s);
        if (game.shows("PLAY GAME")) return;
        const std::array exits{"MAIN MENU", "LEVEL MAP", "CANCEL", "OK"};
        // The first label in the list that is shown wins, so MAIN MENU goes before OK when both
        // are up.
        const auto* exit =
            std::ranges::find_if(exits, [&](auto label) { return game.shows(label); });
        if (exit != exits.end()) {
            game.tap(*exit);
        } else if (game.pictured("btnBack") > 0) {
            game.tap(Vec2{-265, 430});
        } else if (game.play() != nullptr) {
            tapPause(game);
        }
    }
    FAIL() << "a dead end: " << testing::PrintToString(game.words());
}

void prepare(const SaveFolder& save, int wealth) {
    if (wealth == 0) return;
    // Save 1 is early but rich, with 100,000 coins and rows open up to 41; save 2 has every level
    // open but only 4,000 coins.
    const bool advanced = wealth == 2;
    save.setConfig({.LIFEBANK = advanced ? 1 : 20,
                    .LVLPROGRESS = advanced ? 130 : 40,
                    .COINCOUNT = advanced ? 4000 : 100'000,
                    .TICKETCOUNT = 4});
    save.setRows(1, advanced ? levelCount : 41, {.unlocked = true});
    save.setRows(131, 136, {.unlocked = true, .bUnlocked = true});
    save.setRow(151, {.unlocked = true});
}

// Five store families, two resolutions and three kinds of save.
constexpr int rounds = 30;

class Battered : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryBuild, Battered, testing::Range(0, rounds));

// An hour of game time in all, or as many as TOLVARO_BATTER_HOURS says.
TEST_P(Battered, NothingBreaksLeaksOrEndsInADeadEnd) {
    const char* hours = std::getenv("TOLVARO_BATTER_HOURS");
    // By default an hour over 30 rounds, which is 2 minutes each.
    const Duration share = Duration{1h} * (hours != nullptr ? std::stoi(hours) : 1) / rounds;
    const int round = GetParam();
    const std::array screens{layoutSize, Size{480, 800}, Size{640, 960}, Size{1536, 2048}};

    Duration played{};
    // Stepping by the number of rounds keeps seeds apart between rounds and lets a seed name its
    // build: 33 belongs to round 3, so family 3, the second resolution and save 0. The screen
    // changes from game to game, as seeds 3, 33 and 63 take screens 1, 0 and 3.
    for (std::uint64_t seed = round; played < share; seed += rounds) {
        SCOPED_TRACE(seed);
        const SaveFolder save;
        prepare(save, round % 3);
        TestGame game(save, {{static_cast<StoreFamily>(round % 5), round % 2 == 1},
                             screens.at(seed / 2 % screens.size()),
                             seed});
        goHome(game);
        const LiveCounts atHome = game.live();

        const Referee referee(game);
        Vandal vandal(game, seed);
        while (game.now() < std::min<Duration>(share, 20min)) vandal.misbehave();
        findWayHome(game);
        if (!game.config().PLAYMUSIC) {  // the music has timers of its own
            // Back to music playing before the count below, or its timers would be missing from
            // the comparison.
            game.tap("OPTIONS");
            game.tap("MUSIC OFF");
            findWayHome(game);
        }
        EXPECT_EQ(game.live(), atHome);
        // Compared while the game is still alive, so no change may wait for its end to be written.
        EXPECT_EQ(save.config(), game.config());
        played += game.now();
    }
}

TEST(Chance, TheSameSeedAndTouchesGiveTheSameGameAlsoSideBySide) {
    const std::array<SaveFolder, 3> saves;
    // A deque never moves the games it already holds when another is added.
    std::deque<TestGame> games;
    for (const SaveFolder& save : saves) {
        admitTo(save, 77);
        // The size is read before the new game is added, so the first two get seed 5 and the third
        // seed 6.
        goToLevel(games.emplace_back(save, Start{.seed = games.size() < 2 ? 5U : 6U}), 77);
    }
    for (int turn = 0; turn < 20; ++turn) {
        // Taking turns lets any state that the games share show up as a difference between the two
        // twins.
        for (TestGame& game : games) game.autoplay(3s);
    }
    EXPECT_EQ(games[0].device.sounds, games[1].device.sounds);
    EXPECT_EQ(games[0].play()->ball().position(), games[1].play()->ball().position());
    // Guards the checks above: were the seed ignored, the twins would agree for nothing.
    EXPECT_NE(games[0].device.sounds, games[2].device.sounds);
}

}  // namespace
}  // namespace tolvaro
