// A ball is never held: not in a nook, nor on a path that it flies round and round, and what pays
// at a contact pays once for a rattle.
#include "engine/Arena.h"
#include "engine/GMmechanics/Stand.h"
#include "engine/GMmechanics/Watch.h"
#include "engine/GMmechanics/ballRules.h"
#include "engine/GMmechanics/watching.h"

namespace tolvaro {
namespace {

struct Pinch {
    std::string what;
    Pieces pieces;
    Vec2 at;
    Vec2 velocity;
    // The ball rests on the paddle until then, and is thrown in that frame.
    std::function<bool(Arena&)> closes = [](Arena&) { return true; };
    bool grows = false;  // into the big ball, there
    // Knobs and beams heard in the first half second: once for a rattle, more for bounces apart.
    int hits = 1;
    Duration held = 0s;  // by pieces that open again after that long
    // It flies round a path, which it leaves only by the watch's turn, and then comes down
    // within a few seconds.
    bool loops = false;
    // Or, in place of `closes`, it is thrown so many frames before this piece comes up, with the
    // ball in its way: a few before one that comes up at once, or the time of a swing.
    bool (*comesUp)(Arena&) = nullptr;
    int early = 3;
};

// The ball rests on the paddle for so many frames, and is thrown in the last.
std::function<bool(Arena&)> after(int frames) {
    return [frames, waited = 0](Arena& arena) mutable {
        if (++waited >= frames) return true;
        arena.ball().rest();
        return false;
    };
}

// Thrown so many frames before the piece comes up, as it would with no ball there: from down to
// up, unlit to lit. It does not come up through the ball, nor push it into another.
std::function<bool(Arena&)> before(const Pieces& pieces, bool (*comesUp)(Arena&), int early) {
    Arena without(pieces);
    int frames = 0;
    for (bool wasDown = false; !(wasDown && comesUp(without)); ++frames) {
        if (frames > 1200) throw std::runtime_error("the piece never came up");
        wasDown |= !comesUp(without);
        without.wait(frameTime);
    }
    return after(frames - early);
}

// Throws the ball there, a frame apart, until `closes` lets it fly: whether it did within the
// bound.
bool throwUntil(Arena& arena, const std::function<bool(Arena&)>& closes, Vec2 at, Vec2 velocity) {
    constexpr int mostFrames = 1000;
    for (int frames = 0; frames < mostFrames; ++frames) {
        arena.wait(frameTime);
        arena.throwBall(at, velocity);
        if (closes(arena)) return true;
    }
    return false;
}

bool lit(Arena& arena) {
    return !arena.bodies(BodyName::laser).empty();
}

// With their furnaces dead the spouts go out, each showing a cold post over its hot one as that
// fades. Until then the ball rests on the paddle, out of their flames.
bool spoutsOut(Arena& arena) {
    arena.counters().furnaceDead.fill(true);
    const int cold = arena.pictured("flamePostOff");
    if (cold > 0 && cold == arena.pictured("flamePost") - cold) return true;
    arena.ball().rest();
    return false;
}

// Until then the ball rests on the paddle, so that the watch does not take the wait for a stand.
bool coinsLit(Arena& arena) {
    if (!arena.bodies(BodyName::coinlaser).empty()) return true;
    arena.ball().rest();
    return false;
}

bool raised(Arena& arena) {
    return !arena.bodies(BodyName::deadBlk).empty();
}

bool armUp(Arena& arena) {
    return std::abs(arena.bodies(BodyName::door).at(0).rotation - 90) < 0.1F;
}

// Until the flap has swung a third of its way down, from upright to level.
bool armSwinging(Arena& arena) {
    if (arena.bodies(BodyName::door).at(0).rotation >= 132) return true;
    arena.ball().rest();
    return false;
}

const std::vector<Pinch> pinches{
    {"between a knob, a wall above it and a block beside it",
     [](LevelBuilder& level) {
         level.buildDeadBlk(1, 2, 7, 12);
         level.buildDeadBlk(1, 1, 7, 13);
         level.buildKnob(9, 13);
     },
     {80.6F, -219.7F},
     {-270, 442}},
    {"the big ball, grown between two knobs and a wall",
     [](LevelBuilder& level) {
         level.setEdges(2, 19);
         level.buildKnob(6, 17, 0);
         level.buildKnob(8, 18);
     },
     {240, -262},
     {300, -400},
     [](Arena&) { return true; },
     true},
    {"the big ball, grown in the top corner between the wall and a flap's arm that lies under it, "
     "into both (level 54)",
     [](LevelBuilder& level) { level.buildFlapDoor(1, 18, 8, FlapSide::R); },
     {278.5F, -432.4F},
     {-528, 70},
     [](Arena&) { return true; },
     true},
    {"on a beam that lights under it, beside the post of another and a block",
     [](LevelBuilder& level) {
         level.buildCoinFence(5, 8, 5, 13, 99);
         level.buildDeadBlk(1, 1, 5, 14);
         level.buildTimerFence(6, 1, 6, 20, 20, 0);
     },
     {77.8F, -280.6F},
     {35, 593},
     [](Arena&) { return true; },
     false,
     1,
     0s,
     false,
     lit},
    {"in the way of a flap's arm that rises beside a knob, a column and the lintel over them",
     [](LevelBuilder& level) {
         level.buildFlapDoor(11, 4, 8, FlapSide::R2);
         level.buildKnob(11, 7);
         level.buildDeadBlk(1, 2, 12, 7);
         level.buildDeadBlk(2, 1, 10, 5);
         level.buildDeadBlk(2, 1, 10, 7);
     },
     {-175, -95},
     {40, 40},
     [](Arena&) { return true; },
     false,
     1,
     0s,
     false,
     armUp,
     30},  // as it begins to rise
    {"swept by a flap's arm into the corner of a steel block, against a laser (level 89)",
     [](LevelBuilder& level) {
         level.buildFlapDoor(5, 7, 6, FlapSide::R2);
         level.buildDeadBlk(2, 1, 4, 7, 4);
         level.buildTimerFence(1, 6, 20, 3, 12, 0);  // lit by then
     },
     {-107.42F, -283.91F},
     {158.7F, -474.2F},
     armSwinging},
    {"shut in by a coin laser that lights across the corner between another and a steel block, "
     "where it flies too fast to leave (level 154)",
     [](LevelBuilder& level) {
         level.buildCoinFence(1, 8, 11, 20, 8);
         level.buildCoinFence(8, 20, 14, 1, 20);
         level.buildDeadBlk(1, 2, 9, 20);
     },
     {236.74F, -146.41F},
     {444.8F, -766.5F},
     after(252),  // the first laser lights again two frames later
     false,
     3},
    {"in the corner that a flap's arm closes against the wall, under a steel column (level 138)",
     [](LevelBuilder& level) {
         level.buildDeadBlk(1, 2, 13, 20, 2);
         level.buildFlapDoor(15, 18, 6);
     },
     {281, -6},
     {-252, 432},
     [](Arena&) { return true; },
     false,
     1,
     0s,
     false,
     armUp,
     12},  // as it swings shut
    {"by a bollard that rises under it in a corner",
     [](LevelBuilder& level) { level.buildBallard(1, 20); },
     {286, -432},
     {300, -400},
     [](Arena&) { return true; },
     false,
     1,
     0s,
     false,
     raised,
     1},  // with the ball in the corner as it rises
    {"flipping up and down every frame in a slot as wide as the ball, between a column of blocks "
     "and steel, beside spouts gone cold (level 78)",
     [](LevelBuilder& level) {
         level.setEdges(3, 18);
         level.buildBlk(2, 1, 8, 15, 15, 3);
         level.buildBlk(2, 1, 9, 15, 17, 3);
         level.buildBlk(2, 1, 10, 15, 18, 3);
         level.buildBlk(2, 1, 11, 15, 19, 3);
         level.buildBlk(2, 1, 12, 15, 21, 3);
         level.buildDeadBlk(1, 2, 9, 18, 5);
         level.buildFlameSpout(8, 18, 7, 5, 1, 2);
         level.buildFlameSpout(11, 18, 11, 4, 0, 2, 2);
         level.buildFlameSpout(12, 18, 7, 5);
     },
     {194.33F, -154.88F},
     {59.3F, -592.9F},
     spoutsOut},
    {"shuttling in a lane between a laser and a column of blocks, turned where two of their seams "
     "are (level 35)",
     [](LevelBuilder& level) {
         level.buildFence(2, 18, 3, 16, 17, 16);
         level.buildBallard(7, 16);
         level.buildBallard(13, 16);
         for (int row = 6; row <= 13; ++row) level.buildBlk(1, 1, row, 18, 5, 2);
     },
     {189.62F, -198.22F},
     {56.8F, 567.8F}},
    {"flying level through the broken middle of the lintel, between its blocks, under the knobs "
     "and over the flaps (level 56)",
     [](LevelBuilder& level) {
         level.buildBlk(2, 2, 8, 5, 12, 4);
         level.buildBlk(1, 2, 8, 7, 19, 3);
         level.buildBlk(1, 2, 8, 14, 19, 3);
         level.buildBlk(2, 2, 8, 15, 12, 4);
         level.buildBlk(2, 1, 10, 5, 18, 3);
         level.buildKnob(9, 9);
         level.buildKnob(9, 12);
         level.buildBlk(2, 1, 10, 15, 18, 3);
         level.buildFlapDoor(11, 4, 8, FlapSide::R2);
         level.buildFlapDoor(11, 8, 4, FlapSide::R2, 1, 3);
         level.buildFlapDoor(11, 11, 4, FlapSide::L2, 1, 3);
         level.buildFlapDoor(11, 15, 8, FlapSide::L2);
         level.buildKnob(11, 7);
         level.buildKnob(11, 14);
     },
     {-100.29F, -160.79F},
     {587.1F, 0}},
    {"shuttling in a lane between a laser and a column of blocks, turned at the top by its post "
     "and at the foot by a seam (level 36)",
     [](LevelBuilder& level) {
         level.buildFence(3, 10, 7, 14, 13, 14);
         for (int row = 6; row <= 13; ++row) level.buildBlk(2, 1, row, 16, 12, 2);
     },
     {128.56F, -227.26F},
     {49.8F, 497.5F},
     [](Arena&) { return true; },
     false,
     3},  // bounces apart on the beam as the ball leaves along it
    {"flying level in a row between a furnace and two coin lasers that cross (level 80)",
     [](LevelBuilder& level) {
         level.buildDeadBlk(1, 2, 10, 1, 7);
         level.buildDeadBlk(1, 2, 10, 20, 7);
         level.buildFlameFurnace(10, 2);
         level.buildFlameFurnace(10, 17, 2);
         for (int col = 6; col <= 14; col += 2) level.buildBlk(2, 1, 9, col, 5);
         level.buildCoinFence(9, 5, 11, 16, 4);
         level.buildCoinFence(11, 5, 9, 16, 4);
     },
     {-168.31F, -159.75F},
     {469.2F, 0},
     coinsLit,
     false,
     8,    // bounces apart, the lasers paying for each, in the cage that they close
     2s},  // until they go out
    {"the big ball, grown against the wall between the corners of two steel plates (level 12)",
     [](LevelBuilder& level) {
         level.setEdges(3, 18);
         level.buildBlk(2, 1, 13, 15, 30);
         level.buildBlk(2, 1, 13, 17, 38, 2);
         level.buildDeadBlk(2, 1, 14, 15);
         level.buildDeadBlk(2, 1, 17, 15);
         level.buildBlk(2, 1, 18, 14, 30);
     },
     {206.9F, 8.7F},
     {-486.6F, -156.9F},
     [](Arena&) { return true; },
     true,
     1,
     1s},  // shut in too tightly for its size, it rattles out of the pocket as the small ball
    {"round a room, corner to corner of the diamond between the middles of its sides, for ever "
     "but for the game's turn off the path, after which it finds a way out below",
     [](LevelBuilder& level) {
         level.hideExit();
         for (int row = 1; row <= 7; row += 2) level.buildDeadBlk(1, 2, row, 10);
         level.buildDeadBlk(1, 1, 9, 10);
         level.buildDeadBlk(2, 1, 10, 4);
         level.buildDeadBlk(2, 1, 10, 6);
     },
     {-225.5F, -373},  // its centre keeps to 242 by 244 units inside the walls
     Vec2{121, -122} * (500 / Vec2{121, -122}.length()),
     [](Arena&) { return true; },
     false,
     0,
     0s,
     true},
    {"to and fro between two knobs, along the line of their centres",
     [](LevelBuilder& level) {
         level.buildKnob(8, 8);
         level.buildKnob(12, 12);
     },
     {-15, -160},
     {353.6F, 353.6F},
     [](Arena&) { return true; },
     false,
     2},  // once at each before it is turned off the path
};

// Units that a ball which is not held gets away from where it was thrown within a second, or a
// second after the pieces that hold it open.
constexpr float getsAway = 100;

// Units that the solver lets a ball in flight go in a frame beyond what its speed explains.
constexpr float solverJump = 16;

TEST(Pinch, TheBallIsNeverHeldNorSeenToJumpAndIsPaidOnceForTheRattle) {
    for (const Pinch& pinch : pinches) {
        SCOPED_TRACE(pinch.what);
        Arena arena(pinch.pieces);
        auto closes =
            pinch.comesUp ? before(pinch.pieces, pinch.comesUp, pinch.early) : pinch.closes;
        ASSERT_TRUE(throwUntil(arena, closes, pinch.at, pinch.velocity))
            << "the pieces never closed";
        if (pinch.grows) {
            arena.give(PillType::bigBall);
            arena.until([&] { return !arena.ball().changingSize(); }, 2s);
        }

        // As the game tells a stand, watched apart from the game's own watch; and how deep the
        // ball is ever in a solid, which its centre never enters.
        Stand stand;
        Jumps jumps(*arena.play());
        Duration longest{};
        float farthest = 0;
        float jump = 0;
        float deepest = 0;
        arena.watch = [&] {
            jumps.watch(jump);
            if (arena.ball().changingSize()) stand.clear();  // it grows or shrinks in its place
            if (!fliesFreely(*arena.play())) return;
            stand.follow(arena.ball().position(), arena.ball().radius());
            longest = std::max(longest, stand.standing());
            farthest = std::max(farthest, (arena.ball().position() - pinch.at).length());
            deepest = std::max(deepest, arena.ball().body().sunk({BodyName::paddle}));
        };
        arena.wait(500ms);
        EXPECT_LE(arena.heard("safeHit") + arena.heard("laserHit"), pinch.hits);
        arena.wait(500ms + pinch.held);
        // Sent on, it crosses the box of its stand within so many frames at the launch speed.
        EXPECT_LE(longest, watching::standTime + 3 * frameTime) << "stood in a nook";
        EXPECT_GE(farthest, getsAway) << "held on a path";
        const bool lost = arena.play()->mechanics().ended();  // past the paddle, free
        EXPECT_TRUE(lost || arena.ball().velocity().length() > stallSpeed) << "came to a stop";
        EXPECT_LE(jump, solverJump) << "seen to jump";
        EXPECT_LT(deepest, arena.ball().radius()) << "passed into a solid";
        if (pinch.loops) {
            EXPECT_NO_THROW(arena.until([&] { return arena.ball().position().y > 0; }, 5s))
                << "flew round its path for ever";
        }
    }
}

// A ball that came into a nook from the right, rattled there up and down, and then stood, is sent
// back out to the right: the way it came into the nook, not to where it last rattled from.
TEST(Pinch, ABallThatStandsIsSentTheWayItCameIntoItsNook) {
    Arena arena;
    const Vec2 at{0, -200};
    const Watch::Rescues& rescues = arena.play()->mechanics().watch.rescues();
    // Flown in from 100 units away, then 30 units up and down, then in a box a few units wide.
    std::vector<Vec2> places;
    for (int step = 10; step > 0; --step) places.push_back(at + Vec2{10.F * step, 0});
    for (int bounce = 0; bounce < 12; ++bounce) places.push_back(at + Vec2{0, 30.F * (bounce % 2)});
    for (int frame = 0; frame < 60; ++frame) places.push_back(at + Vec2{0, 3.F * (frame % 2)});
    for (const Vec2 place : places) {
        if (rescues.sentOn > 0) break;
        arena.throwBall(place, {});
        arena.wait(frameTime);
    }
    ASSERT_EQ(rescues.sentOn, 1) << "never stood";
    EXPECT_GT(arena.ball().velocity().x, 0.9F * arena.ball().velocity().length());
}

// Sent on from where it stood, the ball goes the way it came only where that leaves it room to fly
// twice its radius before it meets anything: here a block lies across that way, 25 units on.
TEST(Pinch, ABallThatStandsIsSentWhereItHasRoomToLeave) {
    Arena arena([](LevelBuilder& level) { level.buildDeadBlk(2, 1, 10, 10); });
    arena.throwBall({2, -202}, {0, -50});  // crawling away from the block, 12 units below it
    const Watch::Rescues& rescues = arena.play()->mechanics().watch.rescues();
    arena.until([&] { return rescues.sentOn > 0; }, 1s);
    const Vec2 from = arena.ball().position();
    const Vec2 sent = arena.ball().velocity();
    float farthest = 0;
    arena.until(
        [&] {
            farthest = std::max(farthest, (arena.ball().position() - from).length());
            return arena.ball().velocity() != sent;
        },
        1s);
    // Seen a frame apart: at 400 units a second, less than 7 units.
    EXPECT_GE(farthest, 2 * Ball::smallRadius - 7);
}

// A ball that is sent on and does not leave, put back here where it stood as if it came straight
// back, is rescued again once it has stood half as long as at first: led back the way it came,
// where the watch saw it come, or else sent on again.
TEST(Pinch, ABallSentOnThatDoesNotLeaveIsRescuedAgainSooner) {
    for (const bool seenComing : {false, true}) {
        SCOPED_TRACE(seenComing ? "seen coming up from below" : "come from nowhere");
        Arena arena;
        const Vec2 at{0, -200};
        if (seenComing) {
            arena.throwBall(at + Vec2{0, 100}, {0, -600});
            arena.until([&] { return arena.ball().position().y <= at.y; }, 1s);
        }
        arena.throwBall(at, {});
        const Watch::Rescues& rescues = arena.play()->mechanics().watch.rescues();
        arena.until([&] { return rescues.sentOn > 0; }, 1s);
        Duration held{};
        while (rescues.sentOn == 1 && rescues.ledOut == 0 && held < 1s) {
            arena.throwBall(at, {});
            arena.wait(frameTime);
            held += frameTime;
        }
        // Its places of half a stand span a frame more than that, the first seen a frame after it
        // was sent on.
        EXPECT_LE(held, watching::standsAgain + 2 * frameTime);
        EXPECT_EQ(rescues.ledOut, seenComing ? 1 : 0);
        if (seenComing) {
            arena.wait(200ms);
            EXPECT_GT(arena.ball().position().y, at.y + watching::nearBy * Ball::smallRadius)
                << "not led back down the way it came";
        }
    }
}

// A pocket in the corner, whose mouth is the end of a row as wide as the ball between two rows of
// steel, as a broken row leaves it (level 133): no straight way leads out of it.
void pocketAtTheEndOfARow(LevelBuilder& level) {
    level.setEdges(3, 18);
    level.buildDeadBlk(2, 1, 3, 14);
    level.buildDeadBlk(2, 1, 5, 14);
    level.buildDeadBlk(2, 1, 3, 16);
    level.buildDeadBlk(1, 1, 3, 18);
    level.buildDeadBlk(2, 1, 5, 16);
    level.buildDeadBlk(1, 2, 6, 18);
}

// A ball that flies into the pocket rattles there, and is led back out of the row the way it came,
// at its speed, seen to fly the whole way: once it stands again after it was sent on, or once it
// has rattled there for a while without standing.
TEST(Pinch, ABallInANookWithNoWayOutIsLedOutTheWayItCame) {
    // Thrown along the row from there, so fast downward: whether it stands there first or not.
    for (const Vec2 thrown : {Vec2{120, 0}, Vec2{140, 0}, Vec2{160, 0}, Vec2{140, 40}}) {
        SCOPED_TRACE(testing::Message() << "from " << thrown.x << ", " << thrown.y << " down");
        const float from = thrown.x;
        Arena arena(pocketAtTheEndOfARow);
        arena.throwBall({from, -340}, {500, thrown.y});
        Stand stand;
        Jumps jumps(*arena.play());
        Duration longest{};
        float jump = 0;
        float deepest = 0;
        arena.watch = [&] {
            jumps.watch(jump);
            if (!fliesFreely(*arena.play())) return;
            stand.follow(arena.ball().position(), arena.ball().radius());
            longest = std::max(longest, stand.standing());
            deepest = std::max(deepest, arena.ball().body().sunk({BodyName::paddle}));
        };
        EXPECT_NO_THROW(arena.until([&] { return arena.ball().position().x < from - 10; }, 1s))
            << "never left the pocket";
        EXPECT_GE(arena.play()->mechanics().watch.rescues().ledOut, 1);
        // Sent on, then led, each at its time; then it crosses its box at its speed.
        EXPECT_LE(longest, watching::standTime + watching::standsAgain + 3 * frameTime)
            << "stood in the pocket";
        EXPECT_LE(jump, solverJump) << "seen to jump";
        EXPECT_LT(deepest, watching::overlapsUnseen) << "seen to pass into the steel";
    }
}

// A solid that comes into the way of a ball being led out meets it as any solid does: the ball is
// led no farther, and is never seen inside it.
TEST(Pinch, ABallLedOutMeetsWhatComesInItsWay) {
    Arena arena(pocketAtTheEndOfARow);
    arena.throwBall({140, -340}, {500, 0});
    const Watch::Rescues& rescues = arena.play()->mechanics().watch.rescues();
    arena.until([&] { return rescues.ledOut > 0; }, 1s);
    // Across the row, between the ball and the end of it.
    const Body bar(arena.app.runtime.physics, BodyName::wall, blockPhysics, Size{8, 40},
                   {arena.ball().position().x - 40, -340});
    float deepest = 0;
    arena.watch = [&] { deepest = std::max(deepest, arena.ball().body().overlap(bar).depth); };
    arena.wait(500ms);
    EXPECT_LT(deepest, watching::overlapsUnseen) << "passed into what came in its way";
}

// A beam due to light across a ball that crawls along it puts the ball out on the side where its
// centre lies, and is seen to light as it does; it is solid as soon as the ball is clear, not once
// the ball has crawled the beam's length.
TEST(Pinch, ABeamThatWouldLightAcrossTheBallPutsItOutOnTheSideOfItsCentre) {
    const Pieces beam = [](LevelBuilder& level) { level.buildTimerFence(3, 10, 15, 10, 20, 0); };
    Arena arena(beam);
    // 5 units to the right of its middle.
    ASSERT_TRUE(throwUntil(arena, before(beam, lit, 5), {-10, -300}, {0, 60})) << "never lit";
    float leftmost = 0;
    arena.watch = [&] { leftmost = std::min(leftmost, arena.ball().position().x); };
    EXPECT_NO_THROW(arena.until([&] { return arena.pictured("fenceLaserG") > 0; }, frameTime))
        << "not seen to light as the ball was put out";
    EXPECT_NO_THROW(arena.until([&] { return lit(arena); }, 500ms));
    EXPECT_GT(leftmost, -15) << "crossed the beam's middle";
}

// The big ball grown in a slot narrower than itself becomes the small ball where it is, and flies
// on from there: never moved, nor squeezed along the slot.
TEST(Pinch, TheBigBallWithNoRoomBecomesTheSmallOneWhereItIs) {
    Arena arena([](LevelBuilder& level) {
        level.buildDeadBlk(1, 1, 9, 9);
        level.buildDeadBlk(1, 1, 9, 11);
    });
    arena.throwBall({-15, -190}, {0, 400});  // grown, 18 units into each
    arena.give(PillType::bigBall);
    const Vec2 grewAt = arena.ball().position();
    Jumps jumps(*arena.play());
    float jump = 0;
    arena.watch = [&] { jumps.watch(jump); };
    EXPECT_NO_THROW(arena.until([&] { return !arena.effects().bigBallActive; }, 1s));
    EXPECT_LT((arena.ball().position() - grewAt).length(), Ball::smallRadius);
    arena.wait(500ms);
    EXPECT_LE(jump, solverJump);
}

}  // namespace
}  // namespace tolvaro
