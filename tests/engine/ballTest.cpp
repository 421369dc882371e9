// Paddle and ball: the rules as tables, and then in play.
#include "engine/Arena.h"
#include "engine/GMmechanics/ballRules.h"

namespace tolvaro {
namespace {

using enum Touch::Phase;

// The sideways speed is five times the distance from the paddle's centre, 40 giving 200, and the
// incoming sideways speed plays no part. A slow fall comes back faster, 200 as 300, while 500
// stays 500.
TEST(BallRules, TheReboundDependsOnTheFallAndOnWhereThePaddleIsHit) {
    EXPECT_EQ(rebound({90, 200}, 0), Vec2(0, -300));
    EXPECT_EQ(rebound({90, 400}, -10), Vec2(-50, -460));
    EXPECT_EQ(rebound({0, 500}, 40), Vec2(200, -500));
}

TEST(BallRules, TheSpeedIsDrawnIntoItsBand) {
    // Below 30 there is no direction worth keeping, so a fixed slow velocity takes its place.
    EXPECT_EQ(regulated({0, -29}), Vec2(40, 40));
    // Each pair of neighbours marks the two sides of a band's edge. Inside a band the direction
    // stays and only the length changes: a launch at 400 leaves its first wall at 400 * 1.1 = 440.
    for (const auto& [speed, factor] : std::vector<std::pair<float, float>>{{30, 1.5F},
                                                                            {149, 1.5F},
                                                                            {150, 1.1F},
                                                                            {449, 1.1F},
                                                                            {450, 1},
                                                                            {900, 1},
                                                                            {901, 0.9F},
                                                                            {1200, 0.9F},
                                                                            {1201, 0.75F}}) {
        EXPECT_THAT(regulated({0, -speed}), IsNear({0, -speed * factor})) << speed;
    }
}

// A contact counts when either component is at most 30. The first two calls, one for each axis,
// bring the count to 2 and change nothing, and from the third on the small component is replaced
// by -100, 0 or 100.
TEST(BallRules, TheThirdContactAlongAnAxisNudgesAndSoDoesEveryFurtherOne) {
    Random random(1);
    int count = 0;
    EXPECT_EQ(unstalled({30, 500}, count, random), Vec2(30, 500));
    EXPECT_EQ(unstalled({500, -30}, count, random), Vec2(500, -30));
    std::set<float> nudges;
    for (int i = 0; i < 30; ++i) nudges.insert(unstalled({5, 500}, count, random).x);
    EXPECT_THAT(nudges, ElementsAre(-100, 0, 100));
    // With both components above 30 the ball is not running along an axis, and the count falls
    // back to 0.
    EXPECT_EQ(unstalled({31, 31}, count, random), Vec2(31, 31));
    EXPECT_EQ(count, 0);
}

TEST(Paddle, FollowsTheFingerByItsGrabOffsetWithinTheWalls) {
    Arena arena([](LevelBuilder& level) { level.setEdges(2, 15); });
    EXPECT_EQ(arena.paddle().position(), Vec2(-60, 392));
    // The paddle stands at -60, so the finger grabs it 50 to the left of its centre. At finger x
    // -10 the paddle is therefore at 40, and the finger's height does not matter.
    arena.touch(began, {-110, 450});
    arena.touch(moved, {-10, -300});
    EXPECT_EQ(arena.ball().position(), Vec2(40, 362));
    arena.touch(moved, {900, 450});
    EXPECT_EQ(arena.paddle().position().x, 134);
    arena.touch(moved, {-900, 450});
    arena.touch(ended, {-900, 450});
    EXPECT_EQ(arena.paddle().position().x, -254);
    EXPECT_FALSE(arena.ball().ballLaunched());

    Arena phone([](LevelBuilder&) {}, {.screen = {480, 800}});
    phone.dragPaddle(100);  // 75 pixels, times 1.3
    EXPECT_FLOAT_EQ(phone.paddle().position().x, 97.5);
}

TEST(Ball, IsLaunchedStraightUpAndVisiblyTurnsAtThePaddle) {
    Arena arena;
    arena.launch();
    // A second launch in flight must change nothing, or the velocity below would differ.
    arena.launch();
    EXPECT_THAT(arena.ball().velocity(), IsNear({0, -400}));
    arena.until([&] { return arena.heard("wallHit"); });
    EXPECT_THAT(arena.ball().velocity(), IsNear({0, 440}));
    // The ball comes down at x 0, now 40 to the right of the paddle's centre, which gives it the
    // sideways 200.
    arena.dragPaddle(-40);
    arena.until([&] { return arena.heard("paddleHit"); });
    EXPECT_THAT(arena.ball().velocity(), IsNear({200, -500}));
    EXPECT_THAT(arena.device.sounds, ElementsAre("ballLaunch", "wallHit", "paddleHit"));

    float lowest = 0;
    arena.watch = [&] { lowest = std::max(lowest, arena.ball().position().y); };
    // Fifteen starting heights, one unit apart, shift where the fast ball stands when a frame
    // ends, so that a turn drawn too high or too deep would show for some of them.
    for (int start = 200; start < 215; ++start) {
        arena.throwBall({-40, start}, {0, 900});
        arena.wait(300ms);
    }
    EXPECT_THAT(lowest, IsBetween(366.F, 374.F));  // it touches at 366
}

TEST(Ball, NeverGetsThroughAWallOrABeamAtAnySpeed) {
    Arena arena([](LevelBuilder& level) {
        level.hideExit();
        level.buildFence(1, 22, 12, 1, 12, 20);
        level.buildPinballRound(3, 4, 0);
        level.buildPinballRound(3, 14, 0);
    });
    arena.watch = [&] {
        ASSERT_THAT(arena.ball().position(), IsNear({0, -275}, 302));
        // The fence runs along row 12, whose centre is at y -100, so a ball beyond that has passed
        // through the beam.
        ASSERT_THAT(arena.ball().position().y, IsBetween(-450.F, -100.F));
    };
    // An ASSERT in the watcher leaves just the watcher, so the loop has to look for the failure
    // itself. The throws go in 52 directions, 7 degrees apart.
    for (int degrees = 0; degrees < 360 && !HasFailure(); degrees += 7) {
        arena.throwBall({0, -200}, turned({4000, 0}, static_cast<float>(degrees)));
        arena.wait(1s);
    }
}

TEST(Ball, DoesNotReachWhatLiesFlushBehindAWall) {
    Arena arena([](LevelBuilder& level) { level.buildExit(10, 21, 7); });
    // The exit sits in column 21, directly behind the right wall. The many speeds vary how far a
    // single step carries the ball into that wall before it is turned back.
    for (int speed = 50; speed < 1200; speed += 13) {
        arena.throwBall({280, -160}, {speed, 40});
        arena.wait(200ms);
    }
    EXPECT_FALSE(arena.shows("WELL DONE!"));
}

TEST(Ball, ThatComesOutOfAPinchStillOrRacingIsPutRight) {
    Arena arena;
    arena.throwBall(middle, {});
    arena.wait(100ms);
    // A ball at rest gets the fixed velocity of 40 on each axis, which makes 4 on each axis in 100
    // ms.
    EXPECT_THAT(arena.ball().position(), IsNear(middle + Vec2{4, 4}, 1));
    // So slow that it stays within its radius, it stands as a player sees it, and is sent on.
    arena.wait(300ms);
    EXPECT_GE(arena.ball().velocity().length(), launchVelocity.length());

    arena.throwBall({0, 300}, {0, -3000});
    arena.wait(3 * frameTime);
    EXPECT_LT(arena.ball().velocity().length(), runawaySpeed);
}

TEST(Ball, IsNotSqueezedThroughAWallByADoorABeamOrItsOwnGrowth) {
    // A chimney one cell wide at the left wall, and a beam and doors that close against the right
    // one.
    Arena arena([](LevelBuilder& level) {
        // The blocks fill column 2 from row 5 to row 12 and leave column 1, centred at x -285, as
        // the shaft.
        for (int row = 5; row <= 12; ++row) level.buildDeadBlk(1, 1, row, 2);
        level.hideExit();
        level.buildTimerFence(1, 20, 7, 20, 1, 0);
        level.buildTurntable(8, 18, 1);
        level.buildFlapDoor(12, 18, 1);
    });
    arena.watch = [&] { ASSERT_LT(std::abs(arena.ball().position().x), 302); };
    for (int y = -390; y < -20 && !HasFailure(); y += 11) {
        for (const int x : {-285, 286}) {
            // Almost at rest, so that the ball is still in the gap when the beam and the doors
            // close on it.
            arena.throwBall({x, y}, {3, -1});
            arena.wait(600ms);
            // Only a ball that is still beside a wall is made to grow, since that is where it
            // could be pressed through.
            if (std::abs(arena.ball().position().x) > 280) arena.give(PillType::bigBall);
            arena.wait(900ms);
            arena.restart();
        }
    }
    // The big ball has no room in the chimney: it becomes the small ball there, which flies on up
    // and out by the chimney's top, at y -324.
    arena.throwBall({-285, -200}, {0, -450});
    arena.give(PillType::bigBall);
    float highest = 0;
    arena.watch = [&] {
        highest = std::min(highest, arena.ball().position().y);
        if (arena.ball().position().y > -324) {
            // Below the chimney's top the ball must stay in column 1; x -255 is already the centre
            // of the column of blocks.
            ASSERT_LT(arena.ball().position().x, -255);
        }
    };
    arena.wait(2s);
    // Guards against a ball that never left the shaft, with which the check above would pass as
    // well.
    EXPECT_LT(highest, -324);
}

}  // namespace
}  // namespace tolvaro
