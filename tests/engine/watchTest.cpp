// The parts of the ball's watch on their own: what a stand is, what a loop is, how a lead takes the
// ball along its way, and which contacts of a rattle are news.
#include "engine/GMmechanics/Lead.h"
#include "engine/GMmechanics/Loop.h"
#include "engine/GMmechanics/Rattles.h"
#include "engine/GMmechanics/Stand.h"
#include "engine/GMmechanics/watching.h"
#include "support.h"

namespace tolvaro {
namespace {

// Feeds made-up positions, velocities and contacts to the judges of the ball's motion, one frame
// at a time, and checks their verdicts without a running game. Stand, Loop and Lead build on what
// they were shown before, so a new path gets a new object and its samples must come in order.
// Rattles also depends on time, which it takes from a Clock that the test moves by hand. The
// thresholds come from watching, while the paths are written for 60 frames a second.
TEST(Stand, IsAStayWithinABoxAsWideAsTheBallsRadius) {
    struct Case {
        std::string what;
        float radius;
        std::function<Vec2(int)> place;  // by frame
        bool stands;
    };
    // The jitters swing through three places: 8 * (f % 3 - 1) gives -8, 0 and 8, a width of 16
    // that just fits a radius of 16, while 9 gives 18 and fits only the big ball. The last two
    // cases bound standTime itself: the crawl makes 1 unit a frame and must still be inside 16
    // when the time is up, the flight makes 2 and is 18 away after 9 frames.
    const std::vector<Case> cases{
        {"a flip of 10 units every frame", 16,
         [](int f) {
             return Vec2{0, 10 * (f % 2)};
         },
         true},
        {"a jitter of 16 units", 16,
         [](int f) {
             return Vec2{8 * (f % 3 - 1), 0};
         },
         true},
        {"a jitter of 18 units", 16,
         [](int f) {
             return Vec2{9 * (f % 3 - 1), 0};
         },
         false},
        {"the big ball's jitter of 18 units", 35,
         [](int f) {
             return Vec2{9 * (f % 3 - 1), 0};
         },
         true},
        {"a crawl at 60 units a second", 16,
         [](int f) {
             return Vec2{f, 0};
         },
         true},
        {"flight at 120 units a second", 16,
         [](int f) {
             return Vec2{2 * f, 0};
         },
         false},
    };
    // The first sample only starts the stay, so one more sample than standTime has frames is
    // needed to reach it.
    const int frames = static_cast<int>(watching::standTime / frameTime) + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stand stand;
        for (int f = 0; f < frames; ++f) stand.follow(c.place(f), c.radius);
        EXPECT_EQ(stand.standing() >= watching::standTime, c.stands);
    }
}

TEST(Stand, BeginsWhereTheBallCameToStandAndKnowsWhereItCameFrom) {
    Stand stand;
    // Steps of 20 are wider than the radius of 16, so each sample begins a new stand and the last
    // one, at 100, has lasted no time yet.
    for (int x = 0; x <= 100; x += 20) stand.follow({x, 0}, 16);
    EXPECT_EQ(stand.standing(), Duration{});
    for (int f = 0; f < 10; ++f) stand.follow({100 + f % 2, 0}, 16);
    EXPECT_EQ(stand.standing(), 10 * frameTime);  // from its arrival at 100
    // The last place before the stand began, not the start of the whole path.
    EXPECT_EQ(stand.cameFrom(), Vec2(80, 0));
    stand.clear();
    EXPECT_EQ(stand.cameFrom(), std::nullopt);
}

// A point that flies between the ends at that speed, sampled once a frame, from `start` units
// along the way.
std::vector<std::pair<Vec2, Vec2>> toAndFro(Vec2 from, Vec2 to, float speed, float start,
                                            int frames) {
    const Vec2 way = to - from;
    const float length = way.length();
    const Vec2 heading = way * (1 / length);
    std::vector<std::pair<Vec2, Vec2>> samples;
    for (int f = 0; f < frames; ++f) {
        // Folds the distance flown onto one round trip of twice the length; what exceeds the
        // length is on the way back and is mirrored. On the level flight, 200 long at 587 a
        // second, frame 30 has flown 293.5 and so lies 400 - 293.5 = 106.5 from the start, heading
        // back.
        const float along = std::fmod(start + speed * seconds(f * frameTime), 2 * length);
        const bool back = along > length;
        samples.emplace_back(from + heading * (back ? 2 * length - along : along),
                             heading * (back ? -speed : speed));
    }
    return samples;
}

TEST(Loop, IsSeenOnTheSecondRoundWhateverTurnedTheBallAndWhereverAFrameFellOnIt) {
    struct Case {
        std::string what;
        std::vector<std::pair<Vec2, Vec2>> path;
        bool loops;
    };
    std::vector<std::pair<Vec2, Vec2>> climbing;  // between two walls, a little higher each time
    for (int bounce = 0; bounce < 12; ++bounce) {
        // Every second bounce meets the same wall with the same velocity but 16 units higher, so
        // only the height tells this path from a loop.
        const float x = bounce % 2 == 0 ? 0 : 60;
        climbing.emplace_back(Vec2{x, -8.0F * bounce}, Vec2{bounce % 2 == 0 ? 500 : -500, -60});
    }
    const std::vector<Case> cases{
        {"the corner shuttle", toAndFro({128.6F, -227.3F}, {135.2F, -160.9F}, 500, 3, 40), true},
        {"the lane, seen at other moments of its turns",
         toAndFro({189.6F, -198.2F}, {194.4F, -150.9F}, 570, 1.7F, 40), true},
        {"a level flight", toAndFro({-100, -160}, {100, -160}, 587, 0, 80), true},
        {"climbing out between two walls", climbing, false},
        {"straight on", toAndFro({0, 0}, {0, 1000}, 500, 0, 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loop loop;
        bool looped = false;
        // The |= calls retraced even after a loop was seen, so the whole path is always fed in.
        for (const auto& [at, velocity] : c.path) looped |= loop.retraced(at, velocity);
        EXPECT_EQ(looped, c.loops);
    }
}

// A frame's flight at a time along each stretch in turn, round the corner between them; given up
// once the ball is not where it is due.
TEST(Lead, TakesTheBallAlongItsWayAtItsSpeedUntilTheEndOrItStrays) {
    const std::vector<Vec2> way{{0, 0}, {15, 0}, {15, 30}};
    const float speed = 600;  // 10 units a frame
    Lead lead(way, speed);
    EXPECT_FLOAT_EQ(lead.length(), 45);
    std::vector<Vec2> flown{way.front()};
    // Each place that the lead names is handed back as the place where the ball really is, so this
    // ball never strays.
    while (const std::optional<Vec2> next = lead.next(flown.back())) {
        ASSERT_LT(flown.size(), 10U) << "never came to the end";
        flown.push_back(*next);
    }
    // The second step spends 5 units to reach the corner and the other 5 beyond it. After 40 units
    // only 5 are left, less than a frame's flight, so the lead ends there and never names (15,
    // 30).
    const std::vector<Vec2> due{{0, 0}, {10, 0}, {15, 5}, {15, 15}, {15, 25}};
    ASSERT_EQ(flown.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i) {
        EXPECT_NEAR((flown[i] - due[i]).length(), 0, 1e-4) << "frame " << i;
    }
    EXPECT_TRUE(lead.arrived());
    EXPECT_NEAR((lead.leavingVelocity() - Vec2{0, speed}).length(), 0, 1e-3);

    // The first call makes (10, 0) due; the ball then turns up half a unit further from it than
    // astray allows. No next place comes, as at the end of the way, and only arrived() tells the
    // two apart.
    Lead strayed(way, speed);
    ASSERT_TRUE(strayed.next({0, 0}));
    EXPECT_FALSE(strayed.next({10, watching::astray + 0.5F})) << "led on after it was met";
    EXPECT_FALSE(strayed.arrived());
}

TEST(Rattles, AContactSoonAfterTheLastOneWithThatBodyIsPartOfTheSameRattle) {
    Clock clock;
    // Declared before the bodies that are made in it, so that it outlives them.
    Physics physics;
    const Body ball(physics, 1, {.motion = BodyPreset::Motion::bullet}, Circle{16}, Vec2{});
    const Body knob(physics, 2, {}, Circle{12}, Vec2{100, 0});
    const Body wall(physics, 3, {}, Size{30, 30}, Vec2{-100, 0});
    Rattles rattles(clock);
    const auto hit = [&](bool began, const Body& other, bool solid = true) {
        return rattles.news(ball, {began, 0, other.serial(), solid});
    };
    const auto after = [&](Duration time) {
        for (auto frames = time / frameTime; frames > 0; --frames) clock.beginFrame();
    };
    EXPECT_TRUE(hit(true, knob));
    after(50ms);
    // The end of a contact that was news is news too, so a listener gets both halves.
    EXPECT_TRUE(hit(false, knob));
    after(frameTime);
    EXPECT_FALSE(hit(true, knob)) << "too soon after the last one ended";
    EXPECT_TRUE(hit(true, wall)) << "another body";
    EXPECT_TRUE(hit(true, knob, false)) << "a sensor's";
    after(500ms);
    // This contact's beginning was held back at the knob, so its end must be held back as well,
    // however long it lasted.
    EXPECT_FALSE(hit(false, knob)) << "the end of a rattle";
    after(watching::rattleTime + frameTime);
    EXPECT_TRUE(hit(true, knob));
}

}  // namespace
}  // namespace tolvaro
