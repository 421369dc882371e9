// Scaling, the start-up timeline, the rating prompt, the music and the tap mask.
#include "support.h"

namespace tolvaro {
namespace {

using enum StoreFamily;

// The AN rows agree with the smaller of width/640 and height/1024, rounded up to a whole percent:
// 1600x2000 gives 2.5 and 1.953, hence 196. The other families differ on equal screens: 480x800 is
// 75 for AN but 79 for AP and KF, and 1536x2048 is 200 for AP but 100 for NK.
TEST(Scale, FollowsTheRuleOfTheStoreFamily) {
    struct Case {
        StoreFamily family;
        Size screen;
        int percent;
    };
    for (const auto& [family, screen, percent] : std::vector<Case>{{AN, {480, 800}, 75},
                                                                   {AN, {600, 1024}, 94},
                                                                   {AN, {768, 1024}, 100},
                                                                   {AN, {1600, 2000}, 196},
                                                                   {AN, {1080, 1920}, 169},
                                                                   {AP, {1536, 2048}, 200},
                                                                   {AP, {320, 480}, 50},
                                                                   {AP, {640, 960}, 100},
                                                                   {AP, {480, 800}, 79},
                                                                   {AP, {750, 1334}, 100},
                                                                   {AZ, {600, 1024}, 100},
                                                                   {KF, {480, 800}, 79},
                                                                   {NK, {1536, 2048}, 100}}) {
        EXPECT_EQ(Geometry(family, screen).scalePercent, percent) << screen.height;
    }
}

TEST(StartUp, RunsFromTheIntroThroughTheSplashToTheHomeScreen) {
    const SaveFolder save;
    TestGame game(save);
    EXPECT_EQ(game.pictured("intro.png"), 1);
    EXPECT_EQ(game.pictured("panelRail"), 2);
    EXPECT_THAT(game.device.lines, IsSupersetOf({"384 <-- [ctrX]  device Horiz Center",
                                                 "dvRatio=0.75", "dispScale=1"}));
    EXPECT_EQ(game.until([&] { return game.pictured("splash.jpg"); }), 1300);
    EXPECT_EQ(game.pictured("intro.png"), 0);
    // until() measures from its own call, so this is 200 ms after the splash appeared, not after
    // the start.
    EXPECT_EQ(game.until([&] { return game.logged("loading source"); }), 200);

    // A tap during loading must do nothing, neither now nor once loading is done.
    game.tap(Vec2{0, 0});
    EXPECT_THAT(game.words(), IsEmpty());
    game.until([&] { return game.logged("ready"); });
    // This is the game's whole clock, 1300 + 200 ms from the two waits above and 1000 ms more of
    // loading.
    EXPECT_EQ(game.now(), 2500ms);

    game.tap(Vec2{0, 0});
    game.tap("OPTIONS");  // still under the fading splash
    game.wait(800ms);
    EXPECT_THAT(game.words(), ElementsAre("PLAY GAME", "OPTIONS", "MORE GAMES"));
    // The list must match exactly: of the three taps so far only one may click, so a tap that
    // leaks through the splash fails here even if the menu looks right.
    EXPECT_THAT(game.device.sounds, ElementsAre("btnClick2"));
    EXPECT_EQ(game.pictured("splash"), 0);
}

TEST(StartUp, TheDevelopersSwitchesGoStraightToTheMap) {
    const SaveFolder save;
    save.setConfig({.LIFEBANK = 9, .RATE = 5});
    TestGame game(save, {.switches = {.buildFor = KF, .TESTMODE = true, .DEVMODE = true}});
    EXPECT_THAT(game.pictures(), IsEmpty());
    EXPECT_EQ(game.until([&] { return game.shows("LEVEL SELECT"); }), 300);
    // The whole table is compared, so fields not named here must hold their defaults. The saved
    // LIFEBANK of 9 is replaced, while RATE survives without being counted up.
    EXPECT_EQ(save.config(), (ConfigTable{.LIFEBANK = 1, .COINCOUNT = 100, .RATE = 5}));
    tapTile(game, 1);
    awaitLevel(game);
    EXPECT_EQ(game.pictured("bgGridTEST"), 1);
}

TEST(Rating, IsAskedForAtFourCountsAndTheAnswerIsKept) {
    struct Case {
        std::optional<int> before;
        std::string answer;  // none when nothing is asked
        std::optional<int> after;
    };
    // Counts that don't ask go up by one, also past the last question (76 to 77), but 0 and NULL
    // stay as they are. Both final answers store 0, which ends the counting. "Remind me later"
    // moves 20 on to 21, while Escape leaves 75, a count that asks.
    for (const auto& [before, answer, after] : std::vector<Case>{{4, "", 5},
                                                                 {76, "", 77},
                                                                 {0, "", 0},
                                                                 {{}, "", {}},
                                                                 {5, "Yes, Rate it", 0},
                                                                 {20, "Remind me later", 21},
                                                                 {50, "Don't ask again", 0},
                                                                 {75, "Escape", 75}}) {
        // A NULL count shows as -1 in the trace.
        SCOPED_TRACE(before.value_or(-1));
        const SaveFolder save;
        save.setConfig({.RATE = before});
        TestGame game(save, {.switches = {.links = {.storePage = "store://tolvaro"}}});
        game.wait(3s);
        EXPECT_EQ(game.shows("Enjoying Tolvaro?"), !answer.empty());
        if (answer == "Escape") {
            game.app.runtime.stage.keyPressed(Key::escape);
        } else if (!answer.empty()) {
            game.tap(answer);
        }
        EXPECT_THAT(game.words(), IsEmpty());
        EXPECT_EQ(save.config().RATE, after);
        EXPECT_EQ(game.device.links.size(), answer == "Yes, Rate it" ? 1 : 0);
    }
}

TEST(Music, PlaysTrackAfterTrackWithOneWatchdogThatRespectsTheSilence) {
    const SaveFolder save;
    TestGame game(save);
    const auto& tracks = game.device.tracks;
    EXPECT_EQ(game.until([&] { return tracks.size() == 1; }), 8500);
    EXPECT_EQ(tracks[0], "audio/bgmusicLQ/4.mp3");
    const int pending = game.live().pending;
    // The list is a reference to the device's own, so it grows while the game runs. Each further
    // track must start exactly one track length and 7 seconds of silence after the one before.
    for (std::size_t next = 1; next < 30; ++next) {
        EXPECT_EQ(game.until([&] { return tracks.size() > next; }, 2min),
                  (HeadlessDevice::trackLength + 7s) / 1ms);
        EXPECT_NE(tracks[next], tracks[next - 1]);
    }
    // A watchdog left behind by each track would have raised this count by 29.
    EXPECT_EQ(game.live().pending, pending);
    EXPECT_THAT(game.device.lines,
                AllOf(Contains("BG Music Playing!"), Not(Contains(HasSubstr("NOT PLAYING")))));
}

TEST(Music, FollowsItsSwitchHoweverFastThatIsFlipped) {
    const SaveFolder save;
    TestGame game(save, {.switches = {.buildFor = AP, .HD = true}});
    goHome(game);
    game.tap("OPTIONS");
    // The label names the present state, so tapping "MUSIC ON" turns the music off. The 40 seconds
    // are well past the 8.5 at which a first track would otherwise start.
    game.tap("MUSIC ON");
    game.wait(40s);
    EXPECT_THAT(game.device.tracks, IsEmpty());

    // Off, on, off and on again: the switch ends on, and the flips together may start only one
    // track.
    for (const char* label : {"MUSIC OFF", "MUSIC ON", "MUSIC OFF"}) game.tap(label);
    EXPECT_NEAR(game.until([&] { return game.device.musicPlaying(); }), 7250, 20);
    game.wait(20s);
    EXPECT_THAT(game.device.tracks, ElementsAre(HasSubstr("bgmusicHQ")));
    game.tap("MUSIC ON");
    EXPECT_FALSE(game.device.musicPlaying());
    EXPECT_THAT(game.device.filesAsked, Contains("audio/sfxAP/btnClick1.caf"));
}

TEST(TapMask, AskedForWhileFadingOutItStaysUp) {
    const SaveFolder save;
    TestGame game(save);
    goHome(game);
    TapMask& mask = game.app.tapMask;
    mask.buildTapMask();
    mask.buildTapMask(0.5);
    mask.removeTapMask();
    // The fade takes 250 ms, so the next request arrives in the middle of it.
    game.wait(100ms);
    mask.buildTapMask();
    game.wait(1s);
    game.tap("OPTIONS");
    // The mask swallowed the tap on OPTIONS, so the home menu is still there.
    EXPECT_TRUE(game.shows("PLAY GAME"));
    EXPECT_EQ(game.logged("TAPMASK ALPHA ADJUSTED TO:0.5"), 1);

    mask.removeTapMask();
    // One removal is enough after three builds, as requests aren't counted. Had the interrupted
    // fade logged its end, this wait would return 0.
    EXPECT_EQ(game.until([&] { return game.logged("TAPMASK DUMPED"); }), 250);
    game.tap("OPTIONS");
    EXPECT_TRUE(game.shows("GAME OPTIONS"));
}

}  // namespace
}  // namespace tolvaro
