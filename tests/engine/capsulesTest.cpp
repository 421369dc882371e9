// Which capsule drops, its catch, and the eleven effects.
#include "engine/Arena.h"

namespace tolvaro {
namespace {

using enum PillType;

// The capsule belongs to the current attempt, so it is fetched anew for each use and not kept
// across a restart. A play must exist.
Capsule& capsuleOf(Arena& arena) {
    return arena.play()->attempt->capsule;
}

// About 57 of 100 requests succeed. When the only allowed type is blocked by a running effect,
// these turn into coins, for pillType5 and pillType7 even at coin odds of 0, but not for
// pillType3. The 43 that fail become coins in level 4 and nothing in level 3.
TEST(Capsule, WhatABlocksRequestBringsDependsOnTheLevelAndOnWhatRuns) {
    struct Case {
        int level;
        bool LevelHeader::*allowed;
        int coinProb;
        std::optional<PillType> running;
        int capsules;  // of 100 requests
        int coins;
    };
    const std::vector<Case> cases{
        {3, &LevelHeader::pillType2, 50, {}, 57, 0},
        {4, &LevelHeader::pillType2, 50, {}, 57, 43},
        {3, &LevelHeader::pillType3, 50, longPaddle, 0, 57},
        {3, &LevelHeader::pillType3, 0, longPaddle, 0, 0},
        {3, &LevelHeader::pillType5, 0, magnet, 0, 57},
        {3, &LevelHeader::pillType7, 0, bigBall, 0, 57},
        {3, &LevelHeader::pillType9, 0, longPaddle, 57, 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases.data());
        Arena arena(
            [&](LevelBuilder& level) {
                // Must come before the next line, or the rows that allow this very type would lose
                // it again.
                level.pillType2 = false;
                level.*expected.allowed = true;
                level.coinProb = expected.coinProb;
            },
            {.level = expected.level});
        if (expected.running) arena.give(*expected.running);
        constexpr int requests = 1000;
        // Every request gets a capsule object of its own, because one that is already live refuses
        // further requests.
        for (int i = 0; i < requests; ++i) Capsule(*arena.play()).dropPill(middle);
        arena.wait(250ms);
        // At 57 percent, 1000 requests scatter by about 1.6 points, so a margin of 5 is some three
        // times that.
        EXPECT_NEAR(arena.heard("pillSpawn") * 100.0 / requests, expected.capsules, 5);
        EXPECT_NEAR(arena.pictured("coins.png") * 100.0 / requests, expected.coins, 5);
    }
}

TEST(Capsule, IsCaughtOnceAndStaysLiveUntilItsEffectIsApplied) {
    Arena arena([](LevelBuilder& level) { level.xLifeProb = 100; });
    capsuleOf(arena).executePillDrop(longPaddle, {0, 340});
    arena.until([&] { return arena.pictured("pills.png"); });
    EXPECT_THAT(arena.bodies(BodyName::pill)[0].velocity, IsNear({0, 100}));
    arena.until([&] { return arena.bodies(BodyName::pill)[0].position.y > 358; });
    // Dragging away and back makes the paddle meet the same falling capsule more than once, which
    // must still count as a single catch.
    arena.dragPaddle(250);
    arena.dragPaddle(-250);
    arena.until([&] { return arena.pictured("pills.png") == 0; });
    // Asked for after the catch but before the effect is applied. The capsule is still live, so
    // the request is refused, and the sounds below contain one spawn only.
    capsuleOf(arena).dropPill(middle);
    arena.wait(1s);
    EXPECT_THAT(arena.device.sounds, ElementsAre("pillSpawn", "pillGrab"));
    EXPECT_EQ(arena.score(), 150);
    EXPECT_EQ(arena.pictured("paddleBarB"), 1);

    capsuleOf(arena).dropPill({250, 400});  // and one that is missed does nothing
    arena.until([&] { return !capsuleOf(arena).toolPillLive(); });
    EXPECT_EQ(arena.config().LIFEBANK, 3);
}

TEST(Effect, ATimedOneLastsItsTicksOfUnpausedPlay) {
    struct Case {
        PillType type;
        // Points to the flag that this effect holds, so that one loop can serve them all. The long
        // and the short paddle share theirs.
        bool EffectFlags::*flag;
        int ms;
        std::string picture;
    };
    for (const Case& c :
         std::vector<Case>{{longPaddle, &EffectFlags::paddlePillIsActive, 10000, "paddleBarB"},
                           {shortPaddle, &EffectFlags::paddlePillIsActive, 10000, "paddleBarS"},
                           {screenShake, &EffectFlags::screenFXActive, 5000, "paddleBarN"},
                           {magnet, &EffectFlags::magnetActive, 20000, "paddleMagN"},
                           {bigBall, &EffectFlags::bigBallActive, 500 + 10000, "ball1"},
                           {moveUp, &EffectFlags::moveUpActive, 10000 + 250, "paddleBarN"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Arena arena([](LevelBuilder& level) { level.pillType5 = true; });
        const auto before = arena.pictures();
        arena.give(c.type);
        arena.wait(1s);
        EXPECT_EQ(arena.pictured(c.picture), 1);
        EXPECT_EQ(arena.score(), 150);
        tapPause(arena);
        // Longer than any of the effects. If time ran on during the pause, the flag would be down
        // at once after RESUME instead of after the remaining ms - 1000.
        arena.wait(30s);
        arena.tap("RESUME");
        EXPECT_NEAR(arena.until([&] { return !(arena.effects().*c.flag); }), c.ms - 1000, 100);

        arena.wait(1s);
        // Once the effect has been undone, names, places and sizes must be those of the start, in
        // the same order.
        EXPECT_TRUE(std::ranges::equal(arena.pictures(), before, [](const Seen& a, const Seen& b) {
            return a.name == b.name && a.at == b.at && a.size == b.size;
        }));
    }
}

TEST(Effect, TheGiftsArriveAtOnce) {
    Arena arena;
    arena.give(extraLife);
    EXPECT_EQ(arena.save.config().LIFEBANK, 4);
    // An extra life brings no points, unlike the timed effects with their 150.
    EXPECT_EQ(arena.score(), 0);
    arena.give(coinRain);
    arena.give(gemRain);
    arena.wait(250ms);
    EXPECT_THAT(arena.pictured("coins.png"), IsBetween(5, 10));
    EXPECT_THAT(arena.pictured("Sing2"), IsBetween(6, 10));

    arena.loseBall();
    // After the ball is lost the same gift must no longer count, so the bank stays at 4.
    arena.give(extraLife);
    EXPECT_EQ(arena.config().LIFEBANK, 4);
}

TEST(Effect, TheMagnetHoldsEitherBallUntilATapAndThenLetsItGo) {
    Arena arena([](LevelBuilder& level) { level.pillType5 = true; });
    arena.give(magnet);
    arena.give(longPaddle);
    EXPECT_EQ(arena.pictured("paddleMagB"), 1);
    // The first round is played with the small ball, the second with the big one given at the end
    // of the first, which rests 12 higher. Caught 100 off centre, both are moved to the middle of
    // the paddle.
    for (const int restY : {362, 350}) {
        arena.throwBall({100, 250}, {0, 500});
        arena.wait(1s);
        EXPECT_EQ(arena.ball().position(), Vec2(0, restY));
        arena.launch();
        arena.wait(500ms);
        EXPECT_THAT(arena.ball().velocity(), IsNear({0, -400}));
        arena.give(bigBall);
        arena.wait(600ms);
    }
    EXPECT_EQ(arena.heard("ballCatch"), 2);
}

TEST(Effect, TheBigBallNarrowsTheRangeBreaksAnyBlockAndRestsUntouched) {
    Arena arena([](LevelBuilder& level) { level.buildBlk(2, 2, 10, 10, 1, 5); });
    arena.give(longPaddle);
    arena.dragPaddle(400);
    arena.give(bigBall);
    arena.launch();
    EXPECT_FALSE(arena.ball().ballLaunched());
    // The drag takes the paddle to its limit of 284, and the larger ball moves that limit in by
    // 18, which pushes a paddle already standing there back to 266.
    EXPECT_EQ(arena.paddle().position().x, 284 - 18);

    arena.wait(600ms);
    arena.hit(middle);
    // The block would take five normal hits; the big ball breaks it with one.
    EXPECT_EQ(arena.heard("blkDeath"), 1);
    arena.loseBall();
    arena.tap("CONTINUE");
    arena.wait(1s);
    EXPECT_EQ(arena.ball().position(), Vec2(0, 350));
    // Were the big ball laid down at the small one's height, it would overlap the paddle and sound
    // a hit.
    EXPECT_EQ(arena.heard("paddleHit"), 0);
}

TEST(Effect, TheBigBallKeepsTheFlightItInterruptsAndNeverHandsBackAStillBall) {
    // A floor above the paddle, or the ball that is sent on from where it stood could be lost.
    Arena arena([](LevelBuilder& level) {
        level.hideExit();
        for (int col = 1; col <= 19; col += 2) level.buildDeadBlk(2, 1, 20, col);
    });
    arena.throwBall({20, 355}, {100, 450});  // it grows into the paddle
    arena.give(bigBall);
    arena.wait(400ms);
    // The flight is suspended while the ball grows and taken up again after 500 ms, with its
    // sideways 100 kept and its fall turned upwards, as it has grown into the paddle.
    EXPECT_EQ(arena.ball().velocity(), Vec2());
    arena.wait(100ms);
    EXPECT_THAT(arena.ball().velocity(), IsNear({100, -500}));

    arena.throwBall(middle, {});
    arena.until([&] { return !arena.effects().bigBallActive; });
    // The world stands still for the 300 ms in which the ball shrinks. It was thrown without any
    // speed and must not come back that way.
    EXPECT_EQ(arena.until([&] { return arena.worldRuns(); }), 300);
    EXPECT_GT(arena.ball().velocity().length(), 30);
}

TEST(Effect, TheInvincibleBallPassesBlocksAndSurvivesWhatKills) {
    Arena arena([](LevelBuilder& level) {
        level.pillType7 = true;
        level.buildBlk(2, 2, 12, 10, 1, 5);
        level.buildKillBlk(10, 10, 2);
        level.buildFlameSpout(8, 8, 3, 99);
        level.buildKillFence(1, 22, 5, 5, 5, 15);
        level.buildBlk(2, 2, 12, 2, 1, 5);
    });
    arena.throwBall({0, 0}, {0, -500});
    arena.give(invincible);
    EXPECT_EQ(arena.until([&] { return arena.worldRuns(); }), 500);
    arena.wait(1s);
    EXPECT_THAT(arena.device.sounds,
                ElementsAre("pillGrab", "invincBall", "invincBlk", "laserHit"));
    // 150 for the capsule and 25 for each of the five hits that the block still had.
    EXPECT_EQ(arena.score(), 150 + 5 * 25);

    // Laid on the paddle, so that nothing can kill the ball while the effect runs out.
    arena.ball().rest();
    EXPECT_THAT(arena.until([&] { return !arena.effects().invincActive; }), IsBetween(2500, 5500));
    // The second block is eight columns left of the middle, at x -240. An ordinary hit sound shows
    // that the ball no longer passes through.
    arena.hit({-240, -86});
    EXPECT_EQ(arena.device.sounds.back(), "blkHit");
}

// The small ball that the big one becomes stands where the big one is seen, at once, though the
// world stands still while its picture shrinks: nothing that comes up meanwhile takes it for where
// the small ball was before it grew.
TEST(Effect, TheBallThatShrinksIsAtOnceWhereItIsSeen) {
    Arena arena;
    arena.throwBall({0, 0}, {0, -400});
    arena.give(bigBall);
    arena.until([&] { return !arena.ball().changingSize(); }, 2s);
    arena.wait(300ms);  // flown on as the big ball
    arena.play()->attempt->pillCtrl.endBigBall();
    const std::vector<Sighting> seen = arena.bodies(BodyName::ball);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_THAT(seen[0].position, IsNear(arena.ball().position(), 0.5F));
}

TEST(Effect, APauseDuringTheHalosEntryOutlastsIt) {
    Arena arena;
    arena.launch();
    arena.give(invincible);
    tapPause(arena);
    // The halo's entry ends after 500 ms and would then start the world again, but the pause has
    // to win.
    arena.wait(2s);
    EXPECT_FALSE(arena.worldRuns());
    arena.tap("RESUME");
    arena.loseBall();
    EXPECT_FALSE(arena.effects().invincActive);
}

TEST(Effect, TheRaisedPaddleCarriesItsBallAndStandsALittleLowerAfterALoss) {
    Arena arena([](LevelBuilder&) {}, {.HD = true});
    arena.give(moveUp);
    arena.wait(250ms);
    // The paddle has risen by 92 and takes the resting ball along, from 362 to 270. After the loss
    // the ball lies 12 lower, at 282.
    EXPECT_EQ(arena.ball().position().y, 270);
    EXPECT_EQ(arena.picturesOf("paddleShdw")[0].at.y, 310);
    arena.loseBall();
    arena.tap("CONTINUE");
    EXPECT_EQ(arena.ball().position().y, 282);
    EXPECT_EQ(arena.picturesOf("paddleShdw")[0].at.y, 332);
}

TEST(Effect, AMagnetThatEndsOnARaisedPaddleSettlesItsShadow) {
    Arena arena([](LevelBuilder& level) { level.pillType5 = true; }, {.HD = true});
    arena.give(magnet);
    // With 15 of the magnet's 20 s gone, the raised paddle begins its 10 s, so the magnet is sure
    // to end first.
    arena.wait(15s);
    arena.give(moveUp);
    arena.wait(1s);
    EXPECT_EQ(arena.picturesOf("paddleShdw")[0].at.y, 310);
    arena.until([&] { return !arena.effects().magnetActive; });
    EXPECT_TRUE(arena.effects().moveUpActive);
    EXPECT_EQ(arena.picturesOf("paddleShdw")[0].at.y, 320);
}

TEST(Effect, AStormStrikesFourToSevenTimesAndStopsAtTheExit) {
    // A dead block takes any number of strikes without breaking, so each storm finds the same
    // target.
    Arena arena([](LevelBuilder& level) { level.buildDeadBlk(2, 2, 10, 10); });
    std::set<int> strikes;
    for (int storm = 0; storm < 30; ++storm) {
        // Without this the count would run on from storm to storm.
        arena.device.sounds.clear();
        arena.give(lightningStorm);
        EXPECT_NEAR(arena.until([&] { return arena.heard("lightningStrike"); }), 300, 20);
        arena.until([&] { return !arena.effects().liteStormActive; });
        strikes.insert(arena.heard("lightningStrike"));
    }
    EXPECT_THAT(strikes, ElementsAre(4, 5, 6, 7));

    arena.device.sounds.clear();
    arena.give(lightningStorm);
    // The first strike is due about 300 ms after the catch, so the exit is reached before it and
    // no strike may follow.
    arena.hit(Arena::exitPlace);
    arena.wait(5s);
    EXPECT_EQ(arena.heard("lightningStrike"), 0);
}

}  // namespace
}  // namespace tolvaro
