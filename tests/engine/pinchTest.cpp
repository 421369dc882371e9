// A ball pinched between pieces comes out, and what pays at a contact pays once for the rattle.
#include "engine/Arena.h"
#include "engine/GMmechanics/Trail.h"
#include "engine/GMmechanics/ballRules.h"

namespace tolvaro {
namespace {

struct Pinch {
    std::string what;
    Pieces pieces;
    Vec2 at;
    Vec2 velocity;
    // The ball is put back at its place until then: a piece that moves, lights or rises has come
    // up against it there.
    std::function<bool(Arena&)> closes = [](Arena&) { return true; };
    bool grows = false;  // into the big ball, there
};

bool lit(Arena& arena) {
    return !arena.bodies(BodyName::laser).empty();
}

bool raised(Arena& arena) {
    return !arena.bodies(BodyName::deadBlk).empty();
}

bool armUp(Arena& arena) {
    return std::abs(arena.bodies(BodyName::door).at(0).rotation - 90) < 0.1F;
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
    {"on a beam that lights under it, beside the post of another and a block",
     [](LevelBuilder& level) {
         level.buildCoinFence(5, 8, 5, 13, 99);
         level.buildDeadBlk(1, 1, 5, 14);
         level.buildTimerFence(6, 1, 6, 20, 20, 0);
     },
     {77.8F, -280.6F},
     {35, 593},
     lit},
    {"by a flap's arm against a knob, a column and the lintel over them",
     [](LevelBuilder& level) {
         level.buildFlapDoor(11, 4, 8, FlapSide::R2);
         level.buildKnob(11, 7);
         level.buildDeadBlk(1, 2, 12, 7);
         level.buildDeadBlk(2, 1, 10, 5);
         level.buildDeadBlk(2, 1, 10, 7);
     },
     {-128, -128},
     {40, 40},
     armUp},
    {"by a bollard that rises under it in a corner",
     [](LevelBuilder& level) { level.buildBallard(1, 20); },
     {286, -432},
     {300, -400},
     raised},
};

TEST(Pinch, TheBallComesOutAtOnceAndIsPaidOnceForTheRattle) {
    for (const Pinch& pinch : pinches) {
        SCOPED_TRACE(pinch.what);
        Arena arena(pinch.pieces);
        do {
            arena.wait(frameTime);
            arena.throwBall(pinch.at, pinch.velocity);
        } while (!pinch.closes(arena));
        if (pinch.grows) {
            arena.give(PillType::bigBall);
            arena.until([&] { return !arena.ball().changingSize(); });
        }

        // Within 4 units of one place, in play.
        Vec2 still = arena.ball().position();
        Duration since = arena.now();
        Duration longest{};
        arena.watch = [&] {
            if (arena.ball().held() || !arena.worldRuns()) return;
            if ((arena.ball().position() - still).length() <= 4) {
                longest = std::max(longest, arena.now() - since);
            } else {
                still = arena.ball().position();
                since = arena.now();
            }
        };
        arena.wait(500ms);
        EXPECT_LE(arena.heard("safeHit") + arena.heard("laserHit"), 1);
        arena.wait(500ms);
        EXPECT_LE(longest / 1ms, 500);
        EXPECT_GT(arena.ball().velocity().length(), stallSpeed);
    }
}

// What the ball's rules watch for, whatever pieces cause it: a stand in one place, and a path that
// the ball goes round again, place for place.
TEST(Trail, TellsAStandWhereItBeganAndAPathGoneRoundAgain) {
    Trail trail;
    for (int x = 0; x < 40; x += 4) trail.follow({x, 0});
    for (int frame = 0; frame < 15; ++frame) trail.follow({40 + frame % 3, 1});
    EXPECT_EQ(trail.standing(), 16 * frameTime);  // the last of the approach is within reach too
    ASSERT_FALSE(trail.cameFrom().empty());
    EXPECT_EQ(trail.cameFrom().front(), Vec2(32, 0));

    struct Round {
        std::vector<Vec2> meetings;
        bool retracing;
    };
    const std::vector<Round> rounds{
        {{{0, 0}, {100, 40}, {1, 1}, {101, 38}}, true},                        // to and fro
        {{{0, 0}, {100, 40}, {50, -60}, {2, 0}, {100, 42}, {49, -61}}, true},  // round three
        {{{0, 0}, {100, 40}, {10, 0}, {110, 40}}, false},                      // moving on
        {{{0, 0}, {100, 40}, {0, 0}}, false},                                  // once is chance
    };
    for (const auto& round : rounds) {
        trail.forgetMeetings();
        for (const Vec2 at : round.meetings) trail.met(at);
        EXPECT_EQ(trail.retracing(), round.retracing);
    }
}

}  // namespace
}  // namespace tolvaro
