// Doors, fences, portals, bumpers, belts and fire.
#include "engine/Arena.h"
#include "engine/GMassets/FenceLine.h"
#include "engine/GMmechanics/watching.h"

namespace tolvaro {
namespace {

TEST(Door, ATimedOneStepsEveryPeriodPlusItsMoveAndWaitsWhilePaused) {
    struct Case {
        Pieces door;
        std::string sound;
        Sighting built;
        Sighting stepped;
    };
    // The turning doors keep their position and go on by 90 degrees, while the sliding ones keep
    // their angle and shift by 36 units: 18 to -18 across, or -162 to -126 down.
    const std::vector<Case> cases{
        {[](auto& l) { l.buildTurntable(5, 5, 4, 1, 1); },
         "rotateDoor",
         {{-135, -280}, {}, 90},
         {{-135, -280}, {}, 180}},
        {[](auto& l) { l.buildFlapDoor(5, 5, 4, FlapSide::L, 0, 1); },
         "slideDoor",
         {{-107, -252}, {}, 0},
         {{-107, -252}, {}, 90}},
        {[](auto& l) { l.buildFlapDoor(5, 5, 4, FlapSide::R2, 1, 1); },
         "slideDoor",
         {{-107, -308}, {}, 90},
         {{-107, -308}, {}, 180}},
        {[](auto& l) { l.buildSlidingDoor(5, 5, 4, 0, 0, 1); },
         "slideDoor",
         {{18, -312}, {}, 0},
         {{-18, -312}, {}, 0}},
        {[](auto& l) { l.buildSlidingDoor(5, 5, 4, 1, 1, 1); },
         "slideDoor",
         {{-165, -162}, {}, 90},
         {{-165, -126}, {}, 90}},
    };
    for (const Case& expected : cases) {
        // The trace shows the index of the case, got by pointer subtraction, so the loop variable
        // must stay a reference into the vector; a copy would have an unrelated address.
        SCOPED_TRACE(&expected - cases.data());
        Arena arena(expected.door);
        const auto standsAs = [&](const Sighting& pose) {
            const Sighting door = arena.bodies(BodyName::door).front();
            EXPECT_THAT(door.position, IsNear(pose.position));
            EXPECT_NEAR(door.rotation, pose.rotation, 0.01);
        };
        // Returns the milliseconds until the door's next sound. The sounds are cleared first, or
        // the one from the step before would end the wait at once.
        const auto step = [&] {
            arena.device.sounds.clear();
            return arena.until([&] { return arena.heard(expected.sound); });
        };
        arena.restart();
        EXPECT_NEAR(step(), 1600 + 2000, 20);
        standsAs(expected.built);
        arena.wait(550ms);
        standsAs(expected.stepped);
        // Steps are 2500 ms apart from sound to sound, and the 550 ms waited above are already
        // gone, which leaves 1950.
        EXPECT_EQ(step(), 2500 - 550);

        // The pause begins right at a step. Its ten seconds do not count towards the next one,
        // which comes a full 2000 ms after the game resumes.
        tapPause(arena);
        arena.wait(10s);
        arena.tap("RESUME");
        EXPECT_EQ(step(), 2000);
    }
}

TEST(Door, ARotatingOneIsSteppedByItsSwitchWhichThenRests) {
    Arena arena([](LevelBuilder& level) { level.buildRotatingDoor(10, 10, 3, 14, 1, 5); });
    std::vector<long> angles;
    for (int touch = 0; touch < 4; ++touch) {
        // Two hits make one step of 30 degrees, as the second falls while the switch rests; if
        // both counted, the angles would lie 60 apart. After 210 the bar goes back to 90, not on
        // to 240.
        arena.hit(middle, 2);
        angles.push_back(std::lround(arena.bodies(BodyName::door).front().rotation));
        // Outlasts the rest of the switch, without which the next touch would do nothing.
        arena.wait(2200ms);
    }
    EXPECT_THAT(angles, ElementsAre(150, 180, 210, 90));
    EXPECT_THAT(arena.bodies(BodyName::door).front().position, IsNear({105, -278}));
}

// Its bar turns at once, but never onto the ball: it waits until the ball is out of its way, and
// the ball's centre is never inside it.
TEST(Door, ARotatingOneTurnsOnlyOnceTheBallIsOutOfItsWay) {
    Arena arena([](LevelBuilder& level) { level.buildRotatingDoor(10, 10, 3, 14, 1, 5); });
    arena.hit(middle, 2);  // the first turn, to 150 degrees
    arena.wait(2200ms);
    // The switch, which turns the bar 100 ms later: by then the ball lies where the bar would.
    arena.throwBall(middle + Vec2{0, 90}, {0, -600});
    // The picture of the thrown switch is the sign that the turn is now due, so the ball can be
    // laid in the bar's way before it comes.
    arena.until([&] { return arena.pictured("switchHinge2") > 0; }, 1s);
    arena.throwBall({60, -252}, {});
    float deepest = 0;
    arena.watch = [&] {
        deepest = std::max(deepest, arena.ball().body().sunk({BodyName::paddle}));
    };
    // Past the 100 ms after which the bar would have turned, so an angle still at 150 shows that
    // it is waiting for the ball.
    arena.wait(150ms);
    EXPECT_EQ(std::lround(arena.bodies(BodyName::door).front().rotation), 150) << "turned onto it";
    arena.wait(1s);
    EXPECT_EQ(std::lround(arena.bodies(BodyName::door).front().rotation), 180);
    // A ball sunk by its whole radius has its centre on the surface of the solid, so any smaller
    // depth keeps the centre outside.
    EXPECT_LT(deepest, Ball::smallRadius);
}

TEST(Fence, LiesAlongTheLineBetweenItsCellsWhicheverWayItIsGiven) {
    struct Case {
        Cell first;
        Cell second;
        float angle;
        float length;
        bool exchanged;
    };
    // Lengths are 30 units a cell less 28, in whole units: 6 cells give 180 - 28 = 152, a slope of
    // 3 by 4 cells gives 150 - 28 = 122, and one of 6 by 3 gives 201.2 - 28, kept as 173. The ends
    // are exchanged where the line would otherwise point at 270 or 296.56 degrees, but not at 180
    // or 216.87.
    for (const Case& c : std::vector<Case>{{{4, 2}, {4, 8}, 0, 152, false},
                                           {{4, 8}, {4, 2}, 180, 152, false},
                                           {{2, 5}, {7, 5}, 90, 122, false},
                                           {{7, 5}, {2, 5}, 90, 122, true},
                                           {{2, 2}, {5, 6}, 36.87F, 122, false},
                                           {{5, 6}, {2, 2}, 216.87F, 122, false},
                                           {{10, 3}, {4, 6}, 116.56F, 173, true}}) {
        const FenceLine line(c.first, c.second);
        EXPECT_NEAR(line.angle, c.angle, 0.01);
        EXPECT_EQ(line.length, c.length);
        EXPECT_EQ(line.end1, (c.exchanged ? c.second : c.first).point());
    }
}

TEST(Fence, ItsSwitchPutsItOutAndThenRests) {
    Arena arena([](LevelBuilder& level) { level.buildFence(16, 10, 5, 5, 5, 15); });
    const Vec2 lever{0, 20};
    const Vec2 beam{0, -310};
    arena.hit(beam);
    // The second hit meets a resting switch. Were it to count, the fence would be lit again and a
    // "laserOn" would come too early in the list below.
    arena.hit(lever, 2);
    EXPECT_EQ(arena.pictured("switchBlockOFF") - arena.pictured("fenceLaser"), 1);
    // The beam is out, so this hit must add no second "laserHit" to the sounds.
    arena.hit(beam);
    arena.wait(2s);
    arena.hit(lever);
    EXPECT_THAT(arena.device.sounds, ElementsAre("laserHit", "laserOff", "laserOn"));
}

TEST(Fence, ATimedOneTogglesEveryPeriodAndFlickersOnlyInHd) {
    for (const bool HD : {false, true}) {
        Arena arena([](LevelBuilder& level) { level.buildTimerFence(5, 5, 5, 15, 3, 0); },
                    {.HD = HD});
        arena.restart();
        EXPECT_EQ(arena.heard("laserOffG"), 1);
        EXPECT_NEAR(arena.until([&] { return arena.heard("laserOnG"); }), 200 + 1500, 20);
        // The beam becomes solid 50 ms after its sound, which is why the same 50 are taken off its
        // 1600 ms below.
        EXPECT_EQ(arena.until([&] { return arena.bodies(BodyName::laser).size() == 1; }), 50);

        std::set<long> percents;
        // The condition also gathers the opacity at each look, in whole percents so that the set
        // can be compared exactly. The last look finds no beam, hence the guard before the first
        // element is read.
        EXPECT_EQ(arena.until([&] {
            const auto beams = arena.picturesOf("fenceLaserG");
            if (!beams.empty()) percents.insert(std::lround(100 * beams[0].alpha));
            return beams.empty();
        }),
                  1600 - 50);
        EXPECT_EQ(percents, (HD ? std::set<long>{70, 80, 90, 100} : std::set<long>{75}));
    }
}

TEST(Fence, ACoinFenceDropsItsCoinWhereTheBallInPlayIs) {
    Arena arena([](LevelBuilder& level) { level.buildCoinFence(10, 2, 10, 19, 99); });
    arena.give(PillType::bigBall);
    arena.wait(600ms);
    // Far from the middle of the beam, which is at x = 0, so a coin near x = 150 can only have
    // followed the ball.
    arena.hit({150, -160});
    arena.wait(50ms);
    // Must stop the test on failure, since the next line reads the first coin.
    ASSERT_EQ(arena.bodies(BodyName::coin).size(), 1);
    EXPECT_THAT(arena.bodies(BodyName::coin)[0].position, IsNear({150, -110}, 15));
}

TEST(Fence, ABallPinchedAgainstACoinFenceIsNoFountain) {
    Arena arena([](LevelBuilder& level) { level.buildCoinFence(2, 2, 18, 2, 99); });
    // Column 2 puts the beam at x = -255, so the ball starts 30 units to its left and flies
    // straight at it.
    arena.throwBall({-285, -160}, {600, 0});
    arena.wait(watching::standTime + 250ms);                    // sent on once it stands there
    EXPECT_GT(std::abs(arena.ball().position().y + 160), 100);  // gone along the beam
    EXPECT_LE(arena.heard("laserHit"), 2);                      // and met it once more on the way
}

void portals(LevelBuilder& level) {
    // The two ends lie at {-15, -160} and {225, -160}: the tests enter by the first and look for
    // the ball at the second.
    level.buildPortalBlks(10, 10, 10, 18);
    level.buildFence(10, 18, 1, 5, 1, 8);  // its switch touches the ball that the far portal holds
}

TEST(Portal, HoldsTheBallStillThenReleasesItFromTheOtherEndAndRests) {
    Arena arena(portals);
    arena.throwBall({-15, -100}, {0, -500});
    arena.until([&] { return arena.heard("portalMove"); });
    // A held ball has a velocity of exactly zero, so the first other value marks its release.
    EXPECT_EQ(arena.until([&] { return arena.ball().velocity() != Vec2(); }), 1250);
    EXPECT_EQ(arena.heard("laserOff"), 1);
    EXPECT_THAT(arena.ball().position(), IsNear({225, -160}));
    EXPECT_THAT(arena.ball().velocity(), IsNear({5, -495}, 45.1F));

    // The portal still rests, so a ball on its first end must not set off a second move.
    arena.hit({-15, -160});
    EXPECT_EQ(arena.heard("portalMove"), 1);
    // Both ends are solid again 1800 ms on, of which the hit above has used 300.
    EXPECT_EQ(arena.until([&] { return arena.bodies(BodyName::portal).size() == 2; }), 1800 - 300);
}

TEST(Portal, LetsGoBeforeTheBallGrowsAndDoesNotTakeTheBigBall) {
    Arena arena(portals);
    arena.throwBall({-15, -100}, {0, -500});
    arena.until([&] { return arena.heard("portalMove"); });
    // Given while the portal holds the ball. The checks below show that it has grown and also
    // flies again, not left hanging at zero speed.
    arena.give(PillType::bigBall);
    arena.wait(1800ms);
    EXPECT_TRUE(arena.effects().bigBallActive);
    EXPECT_GT(arena.ball().velocity().length(), 400);

    arena.ball().rest();
    // Longer than the 1800 ms that a portal rests, so that only the size of the ball can be why it
    // is not taken.
    arena.wait(3s);
    arena.hit({-15, -160});
    EXPECT_EQ(arena.heard("portalMove"), 1);
}

TEST(Bumper, ThrowsTheBallBackHarderAndScoresByItsKind) {
    for (const auto& [kind, points] : std::map<int, int>{{1, 10}, {2, 25}, {3, 50}, {4, 100}}) {
        // The capture needs its initializer, as a structured binding cannot be captured by its
        // plain name before C++20.
        Arena arena([kind = kind](LevelBuilder& level) { level.buildPinballRound(9, 9, 0, kind); });
        arena.throwBall({0, 0}, {0, -600});
        arena.wait(300ms);
        // Every kind sends the ball back at 630 for 600, a twentieth faster; only the points
        // differ.
        EXPECT_THAT(arena.ball().velocity(), IsNear({0, 630}, 0.1F));
        EXPECT_EQ(arena.score(), points);
    }
}

TEST(Bumper, ShowsItsCoreAsOpaqueAsTheWallsInABuildThatShowsTheCollisionShapes) {
    Arena arena([](LevelBuilder& level) { level.buildPinballRound(9, 9, 0); }, {.HZA = 120});
    // Finds a shape by its size alone and takes the first one drawn. With no match it gives -1,
    // which no real opacity equals, so a missing wall fails the first check below.
    const auto opacityOf = [&](Size size) {
        for (const DrawItem& item : arena.app.runtime.stage.drawList()) {
            const auto* shape = std::get_if<ShapeLook>(&item.look);
            if (shape && item.size == size) return item.alpha * shape->fill.opacity / 255;
        }
        return -1.0F;
    };
    const float wall = opacityOf({28, 1200});
    EXPECT_NEAR(wall, 120.0F / 255, 1e-6F);
    EXPECT_NEAR(opacityOf({50, 50}), wall, 1e-6F);
}

TEST(Conveyor, PushesTheBallAsItComesAndAsItGoes) {
    struct Case {
        int dir;
        int speed;
        Vec2 thrown;
        Vec2 after;
    };
    // The speed along the flight stays at 500 and the belt adds speed across it: 150 at speed 1
    // and 200 at speed 2, but only 350 at speed 9, where steps of 50 would have made 550.
    for (const Case& c : {Case{1, 1, {0, -500}, {-150, -500}}, Case{3, 9, {0, -500}, {350, -500}},
                          Case{2, 2, {500, 0}, {500, -200}}, Case{4, 2, {500, 0}, {500, 200}}}) {
        const bool lying = c.dir % 2 == 1;
        Arena arena([&](LevelBuilder& level) {
            level.buildConveyor(lying ? 10 : 6, lying ? 6 : 10, 10, c.dir, c.speed);
        });
        EXPECT_EQ(arena.pictured("convBelt.png"), 4);
        // Starts 0.15 s of flight, or 75 units, before the middle, so after 300 ms the ball is 75
        // units past it and has met the belt both coming and going.
        arena.throwBall(middle - c.thrown * 0.15F, c.thrown);
        arena.wait(300ms);
        EXPECT_THAT(arena.ball().velocity(), IsNear(c.after, 0.1F)) << c.dir;
    }
}

TEST(Furnace, DiesAtTheTenthHitAndTakesOnlyItsOwnSpoutsWithIt) {
    Arena arena([](LevelBuilder& level) {
        level.buildFlameFurnace(10, 10, 2);
        level.buildFlameSpout(3, 4, 3, 99, 1, 0, 1);
        level.buildFlameSpout(3, 14, 3, 99, 1, 0, 2);
    });
    const Vec2 boiler{15, -145};
    arena.hit(boiler, 9);
    EXPECT_EQ(arena.score(), 0);
    // The tenth hit kills the furnace and pays 250. The eleventh is still heard but pays nothing
    // more.
    arena.hit(boiler, 2);
    arena.wait(1200ms);
    EXPECT_EQ(arena.score(), 250);
    EXPECT_EQ(arena.heard("furnHit"), 11);
    // One dead boiler and one cold post: the spout of the other furnace number must not add a
    // second.
    EXPECT_EQ(arena.pictured("flameBoilerDead") + arena.pictured("flamePostOff"), 2);

    // The first touch is at the spout that went out and must do no harm; the second is at the one
    // still burning, which costs a life.
    arena.hit({185, -370});
    EXPECT_FALSE(arena.flags().gamePaused);
    arena.hit({-115, -370});
    EXPECT_EQ(arena.logged("FLAME WAS TOUCHED"), 1);
    EXPECT_EQ(arena.save.config().LIFEBANK, 2);
}

TEST(Spout, BurnsAndRestsByTurnsAndKillsOnlyWhileBurning) {
    Arena arena([](LevelBuilder& level) { level.buildFlameSpout(10, 8, 3, 4, 0, 2); });
    const Vec2 flame{0, -160};
    arena.restart();
    EXPECT_NEAR(arena.until([&] { return arena.heard("flameBurn"); }), 1250 + 2000 + 2000, 20);
    EXPECT_EQ(arena.until([&] { return arena.heard("flameOff"); }), 2000);
    arena.hit(flame);
    EXPECT_EQ(arena.heard("flameDeath"), 0);
    // The count runs from the start of the test, so the second burning is awaited as 2.
    arena.until([&] { return arena.heard("flameBurn") == 2; });
    arena.hit(flame);
    EXPECT_EQ(arena.heard("flameDeath"), 1);
}

}  // namespace
}  // namespace tolvaro
