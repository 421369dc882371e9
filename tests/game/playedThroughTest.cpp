// The whole game, by touches alone.
#include "catalogue/Transcript.h"
#include "screens/economy.h"
#include "support.h"

namespace tolvaro {
namespace {

// What a thrifty player does when the ball is lost.
void carryOn(TestGame& game) {
    if (game.shows("GET LIVES") && game.config().COINCOUNT >= lifeOffers(false)[0].price) {
        game.tap("GET LIVES");
        game.tap("BUY 1 LIFE");
        game.wait(500ms);
    }
    game.tap(game.shows("CONTINUE") ? "CONTINUE" : "REPLAY LEVEL");
    game.wait(300ms);
}

TEST(PlayedThrough, TheCampaignFromAnEmptyFolderToTheCongratulations) {
    const SaveFolder save;
    TestGame game(save);
    goToLevel(game, 1);
    for (int level = 1; level <= 90; ++level) {
        ASSERT_EQ(game.flags().levelCalled, level);
        const Duration start = game.now();
        int lost = 0;
        for (game.autoplay(1h); game.shows("A LIFE IS LOST"); game.autoplay(1h)) {
            ASSERT_LT(game.now() - start, 10h) << "stuck in level " << level;
            ++lost;
            carryOn(game);
        }
        fmt::print("level {:2}: {:5} s, {:3} balls lost, leaving {} lives and {} coins\n", level,
                   (game.now() - start) / 1s, lost, game.config().lives(), game.config().COINCOUNT);
        if (level == 90) break;
        game.tap("NEXT LEVEL");
        awaitLevel(game);
    }
    EXPECT_TRUE(game.shows("CONGRATULATIONS!"));
    EXPECT_EQ(save.config().LVLPROGRESS, 90);
    for (int level = 1; level <= 90; ++level) EXPECT_TRUE(game.app.db.row(level).completed);
}

void playAndLeave(int level) {
    const SaveFolder save;
    admitTo(save, level);
    TestGame game(save);
    goToLevel(game, level);
    game.autoplay(1min);
    EXPECT_GT(game.heard("paddleHit"), 5);
    if (!game.flags().gamePaused) tapPause(game);
    game.tap("LEVEL MAP");
    EXPECT_TRUE(game.shows("LEVEL SELECT"));
    fmt::print("level {:3}: played and left\n", level);
}

// A ball in flight that stands longer than this has been caught between pieces: the game sends a
// standing ball on after a quarter of a second.
constexpr auto longestStandStill = 500ms;

// A ball in flight that touches neither the paddle nor anything that breaks, scores or pays for
// longer than this flies round one path that the game has failed to turn it off.
constexpr auto longestIdle = 180s;

// Units that a ball in flight may go in a frame beyond what its speed explains: the solver's own
// mends of a ball that touches a solid. The watch never puts a ball elsewhere.
constexpr float longestJump = 16;

// The most that a visit gained without a ball being caught: 8,311 coins over 24 seeds of 30
// minutes of the levels where balls were caught most, and 6,329 over these visits of every level,
// both in level 154 with its banks and knobs. A knob that pays each time a caught ball rattles
// against it passes this within two minutes.
constexpr int mostCoinsInAVisit = 20'000;

void winWithAllItHolds(int level) {
    constexpr int mostSeeds = 40;
    const Transcript definition(level);
    bool won = false;
    bool keyWanted = !definition.of("buildKey").empty();
    bool ticketWanted = !definition.of("buildTicket").empty();
    for (int seed = 1; !won || keyWanted || ticketWanted; ++seed) {
        ASSERT_LE(seed, mostSeeds);
        const Trial trial = tryLevel(level, seed, 30min);
        won |= trial.won;
        keyWanted &= !(trial.keyTaken && trial.won);
        ticketWanted &= !trial.ticketTaken;
        const auto still =
            std::chrono::duration_cast<std::chrono::milliseconds>(trial.longestStill);
        fmt::print(
            "level {:3}, seed {}: {} after {} s and {} balls lost{}{}, {} coins, still {} ms, idle "
            "{} s, jump {:.0f}\n",
            level, seed, trial.won ? "won" : "not won", trial.played / 1s, trial.ballsLost,
            trial.keyTaken ? ", key" : "", trial.ticketTaken ? ", ticket" : "", trial.coins,
            still.count(), trial.longestIdle / 1s, trial.longestJump);
        SCOPED_TRACE(fmt::format("seed {}", seed));
        EXPECT_LE(still, longestStandStill) << "a ball stood still in flight";
        EXPECT_LE(trial.longestIdle, longestIdle) << "a ball flew round one path";
        EXPECT_LE(trial.longestJump, longestJump) << "a ball was seen to jump";
        EXPECT_LE(trial.coins, mostCoinsInAVisit) << "something paid without end";
    }
}

// Ten levels from the given one.
class CataloguePlayedThrough : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(ByTens, CataloguePlayedThrough, testing::Range(1, levelCount + 1, 10));

TEST_P(CataloguePlayedThrough, EveryLevelIsWonAndEveryKeyAndTicketTaken) {
    for (int level = GetParam(); level <= std::min(GetParam() + 9, levelCount); ++level) {
        SCOPED_TRACE(level);
        const bool endless = level == 91 || (level >= 142 && level <= lastBonusLevel);
        endless ? playAndLeave(level) : winWithAllItHolds(level);
    }
}

}  // namespace
}  // namespace tolvaro
