// Blocks and the things that the ball collects, with what falls from them.
#include <set>

#include "engine/Arena.h"

namespace tolvaro {
namespace {

// Three hits are needed: two score 10 and the breaking one 20. The picture moves on with each hit,
// so after two it is number 3. The fourth hit finds the place empty and adds neither points nor a
// sound.
TEST(Block, ScoresEachHitAndBreaksOnTheLast) {
    Arena arena([](LevelBuilder& level) { level.buildBlk(1, 2, 10, 10, 5, 3); });
    const Vec2 place{-15, -146};
    EXPECT_THAT(arena.picturesOf("blocks/2x1/5-1.png")[0].at, IsNear(place));
    arena.hit(place, 2);
    EXPECT_EQ(arena.pictured("2x1/5-3.png"), 1);
    arena.hit(place, 2);
    EXPECT_EQ(arena.score(), 10 + 10 + 20);
    EXPECT_THAT(arena.device.sounds, ElementsAre("blkHit", "blkHit", "blkDeath"));
    EXPECT_THAT(arena.bodies(BodyName::block), IsEmpty());
}

// When both odds are 100 a capsule falls and no coin. The coin gets its chance when there is no
// capsule.
TEST(Block, DropsByTheLevelsOdds) {
    struct Case {
        int toolPillProb;
        int coinProb;
        int capsules;
        int coins;
    };
    for (const Case& odds : {Case{100, 100, 1, 0}, Case{0, 100, 0, 1}, Case{0, 0, 0, 0}}) {
        Arena arena([&](LevelBuilder& level) {
            level.toolPillProb = odds.toolPillProb;
            // A request for a capsule can otherwise come to nothing, so without this the first
            // case would pass or fail by chance.
            level.xLifeProb = 100;
            level.coinProb = odds.coinProb;
            level.buildBlk(2, 2, 10, 10, 1);
        });
        arena.hit(middle);
        arena.wait(100ms);
        EXPECT_EQ(arena.pictured("poof"), 1);
        EXPECT_EQ(arena.pictured("pills.png"), odds.capsules);
        EXPECT_EQ(arena.pictured("coins.png"), odds.coins);
    }
}

// Each piece is struck twice. A piece without a bolt declines, so no glow appears on it. The
// points are the sum of both strikes, 2 * 50 for the block of five hits and 2 * 25 for the safe,
// while a scar is left once, however often the piece is struck.
TEST(Lightning, EachPieceTakesOrDeclinesAStrikeInItsOwnWay) {
    struct Case {
        Pieces piece;
        std::optional<Vec2> bolt;
        int points;  // of two strikes
        int scars;
        std::string sound;
    };
    const std::vector<Case> cases{
        {[](auto& l) { l.buildBlk(2, 1, 10, 10, 1, 5); }, Vec2{2, -160}, 100, 1, ""},
        {[](auto& l) { l.buildDeadBlk(2, 2, 10, 10); }, Vec2{0, -146}, 0, 1, ""},
        {[](auto& l) { l.buildKillBlk(10, 10); }, Vec2{2, -144}, 0, 1, ""},
        {[](auto& l) { l.buildXLifeBlk(10, 10); }, Vec2{2, -144}, 0, 1, "xLifeGrab"},
        {[](auto& l) { l.buildChestBlk(10, 10); }, Vec2{2, -144}, 0, 1, "chestGrab"},
        {[](auto& l) { l.buildKnob(10, 10); }, Vec2{-14, -160}, 0, 1, ""},
        {[](auto& l) { l.buildBallard(10, 10); }, Vec2{-14, -160}, 0, 1, ""},
        {[](auto& l) { l.buildGemWindow(10, 10, 1); }, Vec2{2, -144}, 10, 0, "gemSpawn"},
        {[](auto& l) { l.buildGemWindow(10, 10, 6); }, Vec2{2, -144}, 20, 0, "doorHit"},
        {[](auto& l) { l.buildGemSafe(10, 10); }, Vec2{14, -132}, 50, 0, "safeHit"},
        {[](auto& l) { l.buildPinballRound(10, 10, 0, 3); }, Vec2{30, -115}, 100, 0, "pinballDing"},
        {[](auto& l) { l.buildFlameFurnace(10, 10); }, Vec2{59, -115}, 0, 0, "furnHit"},
        {[](auto& l) { l.buildFlameSpout(10, 10, 3, 99); }, Vec2{-15, -160}, 0, 0, ""},
        {[](auto& l) { l.buildKey(10, 10, 131); }, {}, 0, 0, ""},
        {[](auto& l) { l.placeGem(10, 10); }, {}, 0, 0, ""},
        {[](auto& l) { l.buildPortalBlks(10, 10, 3, 3); }, {}, 0, 0, ""},
    };
    for (const Case& expected : cases) {
        // The row's index, taken from its address. This works because the loop holds a reference
        // into the vector; with a copy the subtraction would be meaningless.
        SCOPED_TRACE(&expected - cases.data());
        Arena arena([&](LevelBuilder& level) {
            level.pillType11 = true;
            expected.piece(level);
        });
        arena.strike();
        arena.strike();
        const auto glows = arena.picturesOf("lightningHit");
        ASSERT_EQ(glows.size(), expected.bolt ? 2 : 0);
        for (const Seen& glow : glows) EXPECT_EQ(glow.at, expected.bolt);
        EXPECT_EQ(arena.score(), expected.points);
        EXPECT_EQ(arena.pictured("scar"), expected.scars);
        EXPECT_TRUE(expected.sound.empty() || arena.heard(expected.sound) > 0);

        arena.wait(1s);
        EXPECT_EQ(arena.pictured("lightning"), 0);
        arena.hit({0, -160});
        EXPECT_FALSE(arena.flags().gamePaused);  // what killed is harmless now
    }
}

TEST(Key, StaysUntilTheBallHasLeftItAndItsLevelOutlivesAReplay) {
    Arena arena([](LevelBuilder& level) { level.buildKey(10, 10, 131); });
    arena.throwBall({0, -100}, {0, -200});
    arena.until([&] { return arena.heard("keyGrab"); });
    // At 200 a second the ball needs a while to cross the key, and the picture must not vanish
    // beneath it at the first touch.
    EXPECT_GT(arena.until([&] { return arena.pictured("keyBlock") == 0; }), 250);
    EXPECT_EQ(arena.score(), 50);

    arena.restart();
    // The flag belongs to the attempt and is reset, yet the exit of the second attempt, in which
    // the key is not touched, must still find level 131 unlocked.
    EXPECT_FALSE(arena.counters().keyGrabbed);
    arena.wait(100ms);
    arena.hit(Arena::exitPlace);
    EXPECT_EQ(arena.save.row(131), (LevelRow{.unlocked = true, .bUnlocked = true}));
}

TEST(Ticket, IsShownThenReadiedThenTakenForGood) {
    Arena arena([](LevelBuilder& level) {
        level.buildTicket(10, 10, 6);
        level.buildBlk(2, 1, 10, 10, 1, 1, TIX);
        level.buildBlk(2, 1, 11, 10, 1, 1, 2);
    });
    // The pause after each hit lets one stage finish before the next begins. A ticket needs three
    // such touches: the first uncovers it, the second readies it and the third takes it.
    const auto touch = [&] {
        arena.hit(middle);
        arena.wait(900ms);
    };
    EXPECT_EQ(arena.pictured("ticket"), 0);
    touch();
    EXPECT_EQ(arena.pictured("ticket"), 1);
    touch();
    EXPECT_EQ(arena.save.config().TICKETCOUNT, 0);
    touch();
    EXPECT_EQ(arena.save.config().TICKETCOUNT, 1);
    EXPECT_TRUE(arena.save.row(6).ticketGrabbed);

    arena.restart();
    // One touch more than a new ticket would need, so a ticket that had come back would be seen or
    // counted.
    for (int i = 0; i < 4; ++i) touch();
    EXPECT_EQ(arena.pictured("ticket"), 0);
    EXPECT_EQ(arena.config().TICKETCOUNT, 1);

    arena.hit(Arena::exitPlace);
    arena.tap("NEXT LEVEL");  // the same pieces again
    awaitLevel(arena);
    // Only the two blocks are counted here, not the ticket.
    EXPECT_EQ(arena.play()->block.blkCnt(), 2);
}

// The bank drops coins alone. The chest drops as many coins as gems, which is why the number of
// coins grows by exactly the number of gems. Both batches start around y -600, above the field,
// and are counted after 100 ms, before any of them can reach the paddle.
TEST(Treasure, ABankAndAChestLetTheirBatchesFallFromAbove) {
    Arena arena(
        [](LevelBuilder& level) {
            level.buildBankBlk(10, 10);
            level.buildChestBlk(10, 4);
        },
        {.level = 131});
    arena.hit(middle);
    arena.wait(100ms);
    const auto fromBank = arena.bodies(BodyName::coin);
    EXPECT_THAT(fromBank.size(), IsBetween(8U, 15U));
    for (const Sighting& coin : fromBank) {
        EXPECT_THAT(coin.position, IsNear({0, -600}, 284));
        EXPECT_THAT(coin.velocity.y, IsBetween(160.F, 340.F));
    }
    arena.hit({-180, -146});
    arena.wait(100ms);
    const auto gems = arena.bodies(BodyName::gem).size();
    EXPECT_THAT(gems, IsBetween(6U, 12U));
    EXPECT_EQ(arena.bodies(BodyName::coin).size(), fromBank.size() + gems);
    // The tally equals the number of coins in the air; the chest's gems do not raise it.
    EXPECT_EQ(arena.play()->level.bonusCoinTally, fromBank.size() + gems);
}

// Two equal pieces fall, one onto the paddle and one beside it. For a ruby in a bonus round the
// display must read 10/20, as one of two was caught, but 20 count as cleared, since a missed piece
// is done with as well. A coin counts 1 towards the tally whatever its value, a gem counts its
// value.
TEST(Pickup, IsCreditedWhenCaughtAndLostWhenMissed) {
    struct Case {
        std::function<void(Pickups&, Vec2)> drop;
        int coins;
        int points;
        int towardsTally;
    };
    const std::vector<Case> cases{
        {[](Pickups& p, Vec2 at) { p.dropCoin(at, Coin::five); }, 5, 500, 1},
        {[](Pickups& p, Vec2 at) { p.dropCoin(at, Coin::one); }, 1, 100, 1},
        {[](Pickups& p, Vec2 at) { p.dropGem(Gem::ruby, at); }, 10, 50, 10},
        {[](Pickups& p, Vec2 at) { p.dropGem(Gem::diamond, at); }, 100, 250, 100},
    };
    for (const Case& expected : cases) {
        for (const bool bonus : {false, true}) {
            Arena arena([](LevelBuilder&) {}, {.level = bonus ? 131 : 6});
            const int nodes = arena.live().nodes;
            expected.drop(arena.play()->pickups(), {0, 300});
            expected.drop(arena.play()->pickups(), {200, 300});
            arena.wait(3s);
            EXPECT_EQ(arena.score(), expected.points);
            // In a bonus round the saved count stays at 0 until the round is over.
            EXPECT_EQ(arena.save.config().COINCOUNT, bonus ? 0 : expected.coins);
            EXPECT_EQ(arena.words()[1],
                      bonus ? fmt::format("{}/{}", expected.coins, 2 * expected.coins)
                            : std::to_string(expected.coins));
            EXPECT_EQ(arena.counters().bonusCoinsCleared, bonus ? 2 * expected.towardsTally : 0);
            // The caught piece and the missed one must both have removed their nodes.
            EXPECT_EQ(arena.live().nodes, nodes);
        }
    }
}

TEST(Gems, AreDrawnByTheirOdds) {
    // Feeds every possible roll to the draw once, so the shares are exact and need no random
    // numbers. The gems are numbered from 1, hence the -1 for the index.
    const auto shares = [](Gem (*draw)(int), int rolls) {
        std::vector<int> counts(gemFacts.size());
        for (int roll = 1; roll <= rolls; ++roll) ++counts[static_cast<int>(draw(roll)) - 1];
        return counts;
    };
    // Ruby, emerald, diamond, amber, pearl, sapphire.
    EXPECT_THAT(shares(treasureGem, 100), ElementsAre(45, 30, 1, 15, 6, 3));
    EXPECT_THAT(shares(safeGem, 50), ElementsAre(13, 14, 3, 7, 8, 5));
}

TEST(Gems, ALyingOneIsCreditedAtOnce) {
    Arena arena([](LevelBuilder& level) { level.placeGem(10, 10, 2); });
    // The second hit finds the gem gone and must not credit it again.
    arena.hit({-14, -160}, 2);
    EXPECT_EQ(arena.save.config().COINCOUNT, 15);
    EXPECT_EQ(arena.score(), 150);
}

// The kinds run from 1 to 6. A 0 or a negative number gives a ruby here; a missing kind or a 7 is
// left to chance between ruby and emerald. The six seeds must between them bring up both and
// nothing else.
TEST(Gems, AKindOutsideTheSixIsACommonGem) {
    const auto gemOf = [](const Pieces& piece, std::uint64_t seed) -> std::string {
        const Arena arena(piece, {.seed = seed});
        if (arena.pictured("ruby") > 0) return "ruby";
        return arena.pictured("emld") > 0 ? "emerald" : "another";
    };
    for (const int kind : {0, -2}) {
        EXPECT_EQ(gemOf([kind](auto& l) { l.placeGem(10, 10, kind); }, 1), "ruby");
        EXPECT_EQ(gemOf([kind](auto& l) { l.buildGemWindow(10, 10, kind); }, 1), "ruby");
    }
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        drawn.insert(gemOf([](auto& l) { l.placeGem(10, 10); }, seed));
        drawn.insert(gemOf([](auto& l) { l.buildGemWindow(10, 10, 7); }, seed));
    }
    EXPECT_THAT(drawn, ElementsAre("emerald", "ruby"));
}

TEST(Gems, WindowsSafesAndKnobsGiveTheirsHitByHit) {
    // Each digit is the number of gems dropped so far, after one more hit. In "1233" the first
    // three hits drop a gem for 10 points each and the fourth breaks the window for 20. In
    // "0000000112222" seven hits score 25 each, the eighth opens the safe for 250 with its first
    // gem, and the tenth brings the second.
    struct Case {
        Pieces piece;
        std::string dropsAfterEachHit;
        int points;
        bool breaks;
    };
    const std::vector<Case> cases{
        {[](auto& l) { l.buildGemWindow(10, 10, 1, 3); }, "1233", 3 * 10 + 20, true},
        {[](auto& l) { l.buildGemWindow(10, 10, 4, 2); }, "000011", 5 * 10 + 20, true},
        {[](auto& l) { l.buildGemWindow(10, 10, 0, 2); }, "122", 2 * 10 + 20, true},
        {[](auto& l) { l.buildGemSafe(10, 10, 2); }, "0000000112222", 7 * 25 + 250, false},
        {[](auto& l) { l.buildKnob(11, 10, 2); }, "1234", 0, false},
    };
    for (const Case& expected : cases) {
        Arena arena(expected.piece);
        // Moves the paddle out of the way, because a caught gem would add points of its own.
        arena.dragPaddle(280);
        std::string drops;
        // One hit for each expected digit. The counts must stay below 10, or one hit would add two
        // characters.
        while (drops.size() < expected.dropsAfterEachHit.size()) {
            arena.hit({-14, -146});
            drops += std::to_string(arena.heard("gemSpawn"));
        }
        EXPECT_EQ(drops, expected.dropsAfterEachHit);
        EXPECT_EQ(arena.score(), expected.points);
        EXPECT_EQ(arena.heard("blkDeath") == 1, expected.breaks);
    }
}

TEST(Bollard, RisesAndSinksOnItsOwnTimeButNotWhilePaused) {
    Arena arena([](LevelBuilder& level) { level.buildBallard(10, 10); });
    const auto flip = [&] {
        const int was = arena.pictured("ballard1");
        return arena.until([&] { return arena.pictured("ballard1") != was; });
    };
    // The first change is not timed, since the ballard may have been anywhere in its interval when
    // the level began.
    flip();
    for (int i = 0; i < 6; ++i) {
        // Between 3.2 and 5 s, in steps of 200 ms.
        EXPECT_THAT(flip(), IsBetween(16 * 200, 25 * 200));
        const bool up = arena.pictured("ballard1") == 1;
        // A body exists only while the ballard is up, so the ball can pass over it when it is
        // down.
        EXPECT_EQ(arena.bodies(BodyName::deadBlk).size(), up ? 1 : 0);
        EXPECT_EQ(arena.device.sounds.back(), up ? "doorHit" : "btnClick1");
    }
    tapPause(arena);
    arena.device.sounds.clear();
    // Four of the longest intervals, so at least one change would have been heard if the timer had
    // kept running.
    arena.wait(20s);
    EXPECT_THAT(arena.device.sounds, IsEmpty());
}

}  // namespace
}  // namespace tolvaro
