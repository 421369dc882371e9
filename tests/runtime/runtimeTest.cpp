// The runtime by itself: ownership, time, input and physics.
#include "runtime/text.h"
#include "support.h"

namespace tolvaro {
namespace {

using enum Touch::Phase;

// Runs a Runtime by hand on a device without a window. Time passes when a test calls wait, touches
// go straight to the stage, and the callbacks made by note append letters to one string, so a
// single comparison shows which of them ran and in what order.
class RuntimeTest : public testing::Test {
protected:
    // Nothing sleeps: the time is turned into a number of frames, and these are advanced one after
    // another.
    void wait(Duration time) {
        for (auto frames = time / frameTime; frames > 0; --frames) runtime.advanceFrame();
    }

    void tap(Vec2 at) {
        runtime.stage.touch({began, at});
        runtime.stage.touch({ended, at});
    }

    Action note(char mark) {
        return [this, mark] { notes += mark; };
    }

    // The place is the centre, so the default square spans 50 to 150 on both axes: a tap at x 100
    // hits it and one at 160 does not.
    Shape& square(Vec2 at = {100, 100}) { return scene.rect({100, 100}, white, at); }

    // The order of the members matters: runtime refers to device, and scope to the runtime's
    // clock. Destruction runs backwards, so scope goes while its clock still exists.
    HeadlessDevice device{layoutSize};
    Runtime runtime{device, 1};
    Group& scene = runtime.stage.scene();
    Scope scope{runtime.clock};
    std::string notes;
};

TEST_F(RuntimeTest, EveryKindOfStepEndsSilentlyWithItsOwner) {
    Shape& lasting = square();
    Group& screen = scene.group();
    Node& child = screen.group();
    for (Scope* owner : std::initializer_list<Scope*>{&scope, &child}) {
        owner->after(100ms, note('t'));
        owner->everyFrame(note('f'));
        // The shape outlives both owners, so within is what ties this tween to the owner. If the
        // tie failed, x would leave 100.
        lasting.to({.x = 0}, 100ms).within(*owner).then(note('w'));
        lasting.onTap(*owner, note('l'));
        runtime.post(*owner, {}, [this](bool) { notes += 'h'; });
    }
    // Two owners with five steps each give six entries, so the clock counts three per owner. The
    // letters in notes cover the others.
    EXPECT_EQ(runtime.clock.pending(), 6);

    scope.cancel();
    // Removes the parent of child, so cancelling has to reach down the tree.
    screen.remove();
    EXPECT_EQ(runtime.clock.pending(), 0);
    tap({100, 100});
    device.advanceFrame();
    wait(1s);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(lasting.position.x, 100);
}

TEST_F(RuntimeTest, AHandlerMayRemoveTheScreenItIsOn) {
    const int nodes = runtime.stage.nodeCount();
    const std::vector<std::function<void(Node&, Action)>> ways{
        [](Node& node, Action act) { node.after(50ms, std::move(act)); },
        [](Node& node, Action act) { node.everyFrame(std::move(act)); },
        [](Node& node, Action act) { node.to({.alpha = 0}, 50ms).then(std::move(act)); },
        [](Node& node, Action act) { node.onTap(std::move(act)); },
    };
    for (const auto& arm : ways) {
        Group& screen = scene.group();
        Shape& button = screen.rect({100, 100}, white, {100, 100});
        // The action belongs to the button that it destroys, so it is still running when its owner
        // goes. The second action, due at the same moment, must then stay silent.
        arm(button, [&screen] { screen.remove(); });
        arm(button, note('x'));
        tap({100, 100});
        wait(100ms);
        EXPECT_EQ(runtime.stage.nodeCount(), nodes);
    }
    EXPECT_EQ(notes, "");
}

TEST_F(RuntimeTest, TimersFireByTimeAndThenInTheOrderArmed) {
    scope.after(100ms, note('b'));
    scope.after(100ms, note('c'));
    // Armed last but due first. Five frames end before 90 ms and the sixth reaches 100 ms, so all
    // three fire in one frame and must still be sorted by time.
    scope.after(90ms, note('a'));
    wait(5 * frameTime);
    EXPECT_EQ(notes, "");
    wait(frameTime);
    EXPECT_EQ(notes, "abc");
}

TEST_F(RuntimeTest, TweensFollowTheirEasingToAndFrom) {
    struct Case {
        Easing easing;
        float afterAQuarter;
    };
    // A quarter of the way, inExpo gives 2^(10 * 0.25 - 10) = 0.00552 and inOutExpo gives 2^(20 *
    // 0.25 - 10) / 2 = 0.01563, each times the distance of 1000.
    for (const auto [easing, expected] : {Case{Easing::linear, 250}, Case{Easing::inExpo, 5.52F},
                                          Case{Easing::inOutExpo, 15.63F}}) {
        Shape& shape = square({0, 0});
        shape.to({.x = 1000}, 1s).eased(easing);
        // from starts y at 1000 and returns it to its present 0, so y mirrors x at each moment.
        shape.from({.y = 1000}, 1s).eased(easing);
        wait(250ms);
        EXPECT_THAT(shape.position, IsNear({expected, 1000 - expected}));
        wait(750ms);
        EXPECT_EQ(shape.position, Vec2(1000, 0));
    }
}

TEST_F(RuntimeTest, ASpriteShowsItsFirstFrameUntilPlayedAndThenLoopsAtItsRate) {
    // Four cells in 400 ms are 100 ms each. The first is given as 17 but has index 16.
    Sprite& sprite = scene.sprite({}, {17, 4, 400ms}, {50, 50});
    const auto shown = [this] {
        return std::get<PictureLook>(runtime.stage.drawList().back().look).cell->index;
    };
    wait(150ms);
    EXPECT_EQ(shown(), 16);
    // Starts two cells in, at index 18. After 150 ms one step has been made, to 19; at 200 ms the
    // second wraps round to 16.
    sprite.play(2);
    wait(150ms);
    EXPECT_EQ(shown(), 19);
    wait(50ms);
    EXPECT_EQ(shown(), 16);
}

TEST_F(RuntimeTest, ATapGoesToTheTopmostVisibleListenerAndNoFurther) {
    square().onTap(note('a'));
    Shape& cover = square();
    // A node with alpha 0 still takes taps; hide is what lets the next one through to the square
    // below.
    cover.alpha = 0;
    cover.onTap([&] {
        notes += 'b';
        cover.hide();
    });
    square();  // does not listen
    tap({100, 100});
    EXPECT_EQ(notes, "b");
    tap({100, 100});
    tap({160, 100});
    EXPECT_EQ(notes, "ba");
}

TEST_F(RuntimeTest, ATouchStaysWithItsNodeAndADragIsNoTap) {
    Shape& pad = square();
    pad.onTap(note('T'));
    // The phase serves as an index into "bme", so began, moved and ended must keep the values 0, 1
    // and 2.
    pad.onTouch(scope, [this](Touch touch) { notes += "bme"[static_cast<int>(touch.phase)]; });
    for (const Touch touch : {Touch{began, {100, 100}}, Touch{moved, {-500, 100}},
                              Touch{ended, {100, 100}}, Touch{moved, {100, 100}}}) {
        runtime.stage.touch(touch);
    }
    EXPECT_EQ(notes, "bme");

    // Nor does a finger that was already down press a button that appears under it.
    runtime.stage.touch({began, {100, 100}});
    square().onTap(note('X'));
    // The pad, where the finger went down, gets the end of the touch, and the new square above it
    // gets no tap.
    runtime.stage.touch({ended, {102, 101}});
    EXPECT_EQ(notes, "bmebe");
}

constexpr CollisionFilter meetsAll{1, 1};
constexpr BodyPreset stillSensor{.sensor = true, .filter = meetsAll};

TEST_F(RuntimeTest, SensorsMeetByMotionAloneAndOnlyWhileTheWorldRuns) {
    Shape& mover = square({0, 0});
    Body hand(runtime.physics, 1, stillSensor, Size{20, 20}, mover);
    Body coin(runtime.physics, 2, fallingSensor(meetsAll), Circle{5}, {300, 0});
    // Lies exactly where the coin does but with another filter, so a contact with it would add
    // marks to notes.
    const Body stranger(runtime.physics, 3, fallingSensor({2, 2}), Circle{5}, {300, 0});
    hand.onContact([this](Contact contact) { notes += contact.began ? '+' : '-'; });
    wait(5s);  // long enough to fall asleep

    std::optional<Physics::Pause> pause(std::in_place, runtime.physics);
    // The hand's body follows this shape. Moved during the pause, it meets nothing until the world
    // runs again.
    mover.position.x = 300;
    wait(1s);
    EXPECT_EQ(notes, "");
    pause.reset();
    wait(frameTime);
    mover.position.x = 0;
    wait(frameTime);
    mover.position.x = 300;
    wait(frameTime);
    // Switching a body off is not motion, so no closing '-' follows.
    coin.setActive(false);
    wait(frameTime);
    EXPECT_EQ(notes, "+-+");
}

TEST(Text, IsSplitAndNumbersAreGrouped) {
    EXPECT_THAT(split("a=1,,b,", ','), ElementsAre("a=1", "", "b", ""));
    for (const auto& [number, text] :
         std::vector<std::pair<std::int64_t, std::string>>{{0, "0"},
                                                           {999, "999"},
                                                           {1000, "1,000"},
                                                           {-100000, "-100,000"},
                                                           {1234567, "1,234,567"}}) {
        EXPECT_EQ(withSeparators(number), text);
    }
}

}  // namespace
}  // namespace tolvaro
