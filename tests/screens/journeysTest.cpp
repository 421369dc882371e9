// Journeys through the overlays by real taps, checked against the save files.
#include "screens/Player.h"

namespace tolvaro {
namespace {

// On a large screen and on a phone.
class Journey : public testing::TestWithParam<Size> {
protected:
    // Writes both save files before the Player is built, so the game starts from them. Levels 1 to
    // reached are opened; a test that needs bonus rows sets them before calling this.
    Player start(const ConfigTable& config, int reached) {
        save.setConfig(config);
        save.setRows(1, reached, {.unlocked = true});
        return Player(save, {.screen = GetParam()});
    }

    // Read back from the save folder, so a price counts as paid once it has been stored.
    int coins() const { return save.config().COINCOUNT; }

    SaveFolder save;
};

// Each journey runs once per size, so labels and taps must work on both.
INSTANTIATE_TEST_SUITE_P(Screens, Journey, testing::Values(layoutSize, Size{480, 800}));

TEST_P(Journey, LosingContinuingBuyingLivesAndSkipping) {
    Player player = start({.LIFEBANK = 1, .LIVESPURCHASED = 1, .COINCOUNT = 6600}, 11);
    player.enter(11);
    player.loseBall();
    EXPECT_THAT(player.words(),
                IsSupersetOf({"YOU CURRENTLY HAVE 2 LIVES", "USE A LIFE FROM YOUR LIFE BANK",
                              "SPENDS 600 COINS"}));
    player.doublePress("CONTINUE");
    // The banked life goes before the bought one, and the double press costs one life, not two.
    EXPECT_EQ(save.config().LIFEBANK, 0);
    player.loseBall();
    EXPECT_THAT(player.words(), AllOf(Contains("YOU CURRENTLY HAVE 1 LIFE"),
                                      Not(Contains("USE A LIFE FROM YOUR LIFE BANK"))));
    player.doublePress("REPLAY LEVEL");
    // REPLAY LEVEL spends no life, unlike CONTINUE.
    EXPECT_EQ(save.config().lives(), 1);
    player.loseBall();
    player.press("CONTINUE");
    player.loseBall();

    EXPECT_THAT(player.words(), AllOf(Contains("YOU HAVE NO LIVES"), Not(Contains("CONTINUE"))));
    player.doublePress("GET LIVES");
    EXPECT_THAT(player.words(), IsSupersetOf({"YOU NEED MORE COINS TO BUY MORE LIVES",
                                              "COSTS 6,000 COINS (GOOD VALUE)"}));
    // 6600 coins do not reach for 25 lives. The button is shown at half strength, and pressing it
    // changes nothing.
    EXPECT_EQ(player.alphaOf("BUY 25 LIVES"), 0.5);
    player.press("BUY 25 LIVES");
    player.tap(Vec2{-265, 430});
    player.press("GET LIVES");
    EXPECT_EQ(coins(), 6600);
    // 6600 - 6000 leaves 600, exactly what a skip of level 11 needs. The second tap lands on the
    // new button and must not spend it.
    player.doublePress("BUY 12 LIVES");  // SKIP LEVEL appears in its place
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(save.config().LIVESPURCHASED, 12);

    // Gives the button that has just appeared time to start taking taps.
    player.wait(500ms);
    player.press("SKIP LEVEL");
    player.tap("SKIP LEVEL");
    EXPECT_TRUE(player.shows("SKIPPING TO LEVEL 12..."));
    awaitLevel(player);
    EXPECT_THAT(player.words(), ElementsAre("0", "0", "12", "LEVEL 12"));
    EXPECT_EQ(save.row(11), LevelRow{.unlocked = true});
    EXPECT_TRUE(save.row(12).unlocked);
    // The 600 coins are gone, and the skip has cost none of the 12 lives.
    EXPECT_EQ(save.config(), (ConfigTable{.LIVESPURCHASED = 12, .ACTVLVL = 12, .RATE = 2}));
}

TEST_P(Journey, ATapOnAButtonOverThePadDoesNotReachThePad) {
    Player player = start({}, 1);
    player.enter(1);
    const Vec2 pause = player.play()->overlays.pauseBtn().position;
    player.tap(pause);
    // The first tap opened the pause overlay. This one hits a button that has only just come up
    // under the finger, and the level must stay open.
    player.tap(pause);  // LEVEL MAP lies here now
    player.press("RESUME");
    // Had either tap reached the pad below, the ball would have been launched.
    EXPECT_FALSE(player.play()->ball().ballLaunched());
    EXPECT_EQ(player.pictured("help/"), 1);
}

TEST_P(Journey, AKeyABonusRoundItsSecondTryAndTheRelock) {
    Player player = start({.COINCOUNT = 450}, 10);
    player.enter(10);
    // The key has to be taken before the exit, since it is what unlocks the bonus round offered on
    // the clear.
    player.takeKeyAndWin();
    EXPECT_TRUE(player.shows("A BONUS LEVEL IS UNLOCKED!"));
    player.doublePress("BONUS LEVEL");
    EXPECT_TRUE(player.shows("THIS LEVEL REQUIRES A 150 COIN"));
    player.doublePress("PLAY LEVEL");
    awaitLevel(player);
    EXPECT_TRUE(player.shows("BONUS 1"));
    // 450 - 150: the double press pays the fee once.
    EXPECT_EQ(coins(), 300);

    // A round that is left stays paid, by its tile and by the level clear alike.
    player.leaveByPause("LEVEL MAP");
    // No price is asked, because lvlBought still stands in the row.
    player.enter(131);
    player.leaveByPause("MAIN MENU");
    player.enter(10);
    player.take(BodyName::exit);
    player.press("BONUS LEVEL");
    awaitLevel(player);
    EXPECT_TRUE(player.shows("BONUS 1"));
    EXPECT_EQ(coins(), 300);

    // The life caught here is kept although the round is lost; LIVESPURCHASED shows it at the end.
    player.take(BodyName::xLife);
    player.loseBall();
    EXPECT_THAT(player.words(),
                IsSupersetOf({"YOU GOT AN EXTRA LIFE!", "ANOTHER TRY AT THIS LEVEL?",
                              "A REPLAY WILL COST 300 COINS"}));
    // The loss has already taken bUnlocked and lvlBought away, while playCount remembers the first
    // try.
    EXPECT_EQ(save.row(131), (LevelRow{.unlocked = true, .playCount = 1}));
    player.doublePress("TRY AGAIN?");
    // The second try costs twice the fee, 2 * 150, and takes the last 300 coins.
    EXPECT_EQ(coins(), 0);
    player.loseBall();
    EXPECT_THAT(player.words(),
                AllOf(Contains("YOU HAVE USED BOTH OF YOUR"), Not(Contains("TRY AGAIN?"))));
    player.press("LEVEL MAP");
    // Leaving after both tries also clears playCount, so the round needs its key again.
    EXPECT_EQ(save.row(131), LevelRow{.unlocked = true});
    EXPECT_EQ(save.config().LIVESPURCHASED, 1);

    player.openTile(131);
    EXPECT_EQ(std::ranges::count(player.words(), "GET THIS KEY"), 1);
    player.press("GET THIS KEY");
    awaitLevel(player);
    EXPECT_TRUE(player.shows("LEVEL 10"));
    // The key is fetched in level 10, but the saved level remains the bonus round.
    EXPECT_EQ(save.config().ACTVLVL, 131);
}

TEST_P(Journey, TheBonusEntryOnTheMapAsksForItsFeeOrOffersBothKeys) {
    save.setRows(140, 143, {.unlocked = true, .bUnlocked = true});
    // Unlocked without bUnlocked: its tile offers the keys instead of asking for a fee.
    save.setRow(137, {.unlocked = true});
    Player player = start({.COINCOUNT = 750}, 56);
    // Level 143 costs 1000, more than the 750 in hand, so the press on the pale button must do
    // nothing.
    player.openTile(143);
    EXPECT_EQ(player.alphaOf("PLAY LEVEL"), 0.5);
    player.press("PLAY LEVEL");
    player.press("CANCEL");
    EXPECT_EQ(coins(), 750);

    player.openTile(140);
    player.doublePress("PLAY LEVEL");
    awaitLevel(player);
    // Level 140 costs exactly the 750 coins, which leaves nothing for a second try.
    EXPECT_EQ(coins(), 0);
    player.loseBall();
    EXPECT_FALSE(player.shows("TRY AGAIN?"));
    player.press("MAIN MENU");
    EXPECT_EQ(save.row(140), LevelRow{.unlocked = true});

    player.wait(300ms);
    player.openTile(137);
    player.press("GET THIS KEY");  // the second of the two
    EXPECT_TRUE(player.shows("BUILDING LEVEL 56..."));
}

TEST_P(Journey, ASuperKeyTicketsAVictoryAndAPaidReplay) {
    // One coin short of the 12,500 that five tickets cost, at 2,500 each.
    Player player = start({.COINCOUNT = 12499, .TICKETCOUNT = 3}, 35);
    player.enter(35);
    player.takeKeyAndWin();
    EXPECT_THAT(player.words(), AllOf(Contains("NEXT LEVEL"), Not(Contains("REPLAY")),
                                      Not(Contains("BONUS LEVEL"))));
    EXPECT_TRUE(save.row(151).unlocked);
    player.expectTidy();
    player.tap(player.picturesOf("superMess").at(0).at);
    EXPECT_EQ(player.pictured("art/ticket3.png"), 1);

    player.press("BUY TICKETS");
    const auto arrows = player.picturesOf("btnBack");
    // More taps than there are steps, so the number must stop at 5.
    for (int i = 0; i < 6; ++i) player.tap(arrows.at(1).at);
    EXPECT_THAT(player.words(),
                IsSupersetOf({"5 TICKETS COSTS 12,500 COINS", "YOU NEED MORE COINS!"}));
    player.press("BUY TICKETS");
    player.press("DONE");
    player.press("BUY TICKETS");
    // The panel comes back at 5, so two steps down make 3 tickets: 12499 - 3 * 2500 = 4999.
    for (int i = 0; i < 2; ++i) player.tap(arrows.at(0).at);
    player.doublePress("BUY TICKETS");  // USE 5 TICKETS appears in its place
    player.wait(300ms);
    EXPECT_EQ(coins(), 4999);
    EXPECT_TRUE(player.shows("YOU CURRENTLY HAVE 6 TICKETS"));
    // Six tickets are held, yet the picture is the one for five.
    EXPECT_EQ(player.pictured("art/ticket5.png"), 1);

    player.doublePress("USE 5 TICKETS");
    awaitLevel(player);
    EXPECT_TRUE(player.shows("SUPER BONUS"));
    // The admission takes the 3 found tickets and 2 of the 3 bought.
    EXPECT_EQ(save.config().TICKETSPURCHASED, 1);
    player.leaveByPause("LEVEL MAP");
    player.enter(151);  // the admission lasts

    player.take(BodyName::exit);
    EXPECT_THAT(player.words(), IsSupersetOf({"SUPER VICTORY!", "(YOU HAVE 4,999 COINS)"}));
    // A victory uses the admission up, so the next visit has to be paid for again.
    EXPECT_FALSE(save.row(151).lvlBought);
    EXPECT_TRUE(save.row(152).unlocked);
    // Costs 2500 once, and 2499 coins are left. That is one too few, so the next victory offers no
    // replay.
    player.doublePress("REPLAY");
    EXPECT_TRUE(save.row(151).lvlBought);
    player.take(BodyName::exit);
    EXPECT_THAT(player.words(), AllOf(Contains("GET MORE COINS TO"), Not(Contains("REPLAY"))));
    player.press("LEVEL MAP");
    // Super bonus victories do not move the progress along the path.
    EXPECT_EQ(save.config().LVLPROGRESS, 35);

    player.openTile(151);
    player.press("PLAY LEVEL");
    EXPECT_TRUE(player.shows("YOU HAVE 2,499 COINS"));
    player.press("LEVEL MAP");
    player.enter(35);
    // The key was taken on the first visit, so its block is not shown again.
    EXPECT_EQ(player.pictured("SBkeyBlock"), 0);
}

TEST_P(Journey, AWonSuperBonusLevelIsPlayedAgainForCoins) {
    // completed is what turns the price of admission from tickets into coins.
    save.setRow(154, {.unlocked = true, .bUnlocked = true, .completed = true});
    Player player = start({.COINCOUNT = 2500}, 1);
    player.openTile(154);
    player.doublePress("PLAY LEVEL");
    EXPECT_TRUE(player.shows("BUILDING SUPER BONUS..."));
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(save.row(154).lvlBought);
}

TEST_P(Journey, TheLastLevelWithTheLongestNumbers) {
    save.setRows(1, 90, {.score = 999'999});
    Player player = start({.LIFEBANK = 9999, .LVLPROGRESS = 88, .COINCOUNT = 999'999'999}, 89);
    player.enter(89);
    player.take(BodyName::exit);
    // The total is 90 * 999,999 = 89,999,910, so this win has not lowered the stored score of
    // level 89.
    EXPECT_THAT(player.words(), IsSupersetOf({"WELL DONE!", "999,999", "89,999,910"}));
    player.doublePress("NEXT LEVEL");
    awaitLevel(player);
    player.loseBall();
    // Coins are plentiful here; the button is absent because this is the last level.
    EXPECT_FALSE(player.shows("SKIP LEVEL"));
    player.press("CONTINUE");
    player.take(BodyName::exit);
    EXPECT_THAT(player.words(), AllOf(Contains("CONGRATULATIONS!"), Not(Contains("NEXT LEVEL"))));
    player.expectTidy();
    player.tap(player.picturesOf("endGameMessFL").at(0).at);
    // The message leads to the map, where the path goes on with 91.
    EXPECT_THAT(player.words(), IsSupersetOf({"LEVEL SELECT", "91"}));
    EXPECT_EQ(save.config().LVLPROGRESS, 90);
}

TEST_P(Journey, ThePathEndsOnTheMapAfterItsLastLevel) {
    Player player = start({.LVLPROGRESS = 129, .COINCOUNT = 500}, 130);
    player.enter(130);
    player.take(BodyName::exit);
    EXPECT_THAT(player.words(), IsSupersetOf({"WELL DONE!", "NEXT LEVEL", "REPLAY"}));
    player.press("NEXT LEVEL");
    player.wait(1s);
    // No level is running, so the press led to the map and not into level 131.
    EXPECT_EQ(player.play(), nullptr);
    EXPECT_THAT(player.words(), AllOf(Contains("130"), Not(Contains("BUILDING LEVEL 131..."))));
    // Level 131 is a bonus round. It has no bUnlocked and no lvlBought, and its fee has not been
    // taken.
    EXPECT_EQ(save.row(131), LevelRow{.unlocked = true});
    EXPECT_EQ(save.config().LVLPROGRESS, 130);
    EXPECT_EQ(coins(), 500);
}

// A build whose last level lies beyond the path's end still ends the path there.
TEST(PathEnd, NeitherSkipNorNextLevelLeadsBeyondIt) {
    const SaveFolder save;
    // One life for CONTINUE, and far more than the 1650 coins a skip of level 89 asks for.
    save.setConfig({.LIFEBANK = 1, .COINCOUNT = 5000});
    save.setRows(1, 130, {.unlocked = true});
    // Moves the last level to 140, so the path's end at 130 has to stop both buttons by itself.
    Player player(save, {.switches = {.FULLLVLCAP = 140}});
    player.enter(130);
    player.loseBall();
    EXPECT_THAT(player.words(), AllOf(Contains("REPLAY LEVEL"), Not(Contains("SKIP LEVEL"))));
    player.press("CONTINUE");
    player.take(BodyName::exit);
    player.press("NEXT LEVEL");
    player.wait(1s);
    EXPECT_EQ(player.play(), nullptr);
    // Neither a skip nor a bonus fee has been charged.
    EXPECT_EQ(save.config().COINCOUNT, 5000);
}

}  // namespace
}  // namespace tolvaro
