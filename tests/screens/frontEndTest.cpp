// The home screen, the level map, the options and the more-games pages.
#include "screens/Player.h"
#include "screens/SKlvlBtns.h"

namespace tolvaro {
namespace {

using enum StoreFamily;

// Gives each test a save folder of its own. Players built one after another within a test share
// it, so a later one starts from what was written before, and the tests read the same files to see
// what the game stored.
class FrontEnd : public testing::Test {
protected:
    SaveFolder save;
};

const Links links{"web", "store", {"one", "two", "three"}};

TEST_F(FrontEnd, MoreGamesDependOnTheStoreFamily) {
    // ElementsAre demands the exact list, so a MORE GAMES button would fail here.
    EXPECT_THAT(Player(save, {.switches = {.buildFor = NK}}).words(),
                ElementsAre("PLAY GAME", "OPTIONS"));
    {
        Player player(save);  // with no address set
        player.press("MORE GAMES");
        EXPECT_EQ(player.pictured("adsAN/gameAd1") + player.pictured("btnBack"), 2);
        player.tap(Vec2{0, -50});
        EXPECT_THAT(player.device.links, IsEmpty());
        EXPECT_EQ(player.logged("No address is set for this link"), 1);
    }
    Player player(save, {.switches = {.buildFor = AP, .links = links}});
    // In this family the button is found by its picture and not by a label.
    player.tap(player.picturesOf("moreGamesBtn").at(0).at);
    player.device.sounds.clear();
    // Five rounds over four pages. The second page leads to "web", and the last arrow tap does
    // nothing, so "three" is opened twice.
    for (int page = 0; page < 5; ++page) {
        player.tap(Vec2{0, -50});
        player.tap(Vec2{240, 340});
    }
    player.tap(Vec2{140, 340});
    player.tap(Vec2{0, 260});
    EXPECT_EQ(player.pictured("adsAP/gameAd3"), 1);
    EXPECT_THAT(player.device.links, ElementsAre("one", "web", "two", "three", "three", "web"));
    // Three steps forward and one back; the arrow tap on the last page is silent.
    EXPECT_EQ(player.heard("btnClick1"), 4);
}

TEST_F(FrontEnd, TheOptionsAreSavedAtOnceAndEachClicksOnce) {
    Player player(save, {.switches = {.buildFor = AP, .HD = true, .links = links}});
    player.press("OPTIONS");
    player.device.sounds.clear();
    for (const char* label : {"MUSIC ON", "HELP ON", "SOUND FX ON", "CREDITS"}) player.press(label);
    // Four presses but three clicks: the one that turns the sound off is still heard, and CREDITS
    // after it is not.
    EXPECT_THAT(player.device.sounds, ElementsAre("btnClick1", "btnClick1", "btnClick1"));
    EXPECT_FALSE(save.config().PLAYMUSIC || save.config().PLAYSOUND || save.config().SHOWHELP);

    player.press("Version 1.5.1");
    EXPECT_THAT(player.device.links, ElementsAre("web"));
    player.tap(Vec2{-265, 430});
    player.press("SOUND FX OFF");
    // Turning the sound on again is heard at once, as the fourth click.
    EXPECT_EQ(player.heard("btnClick1"), 4);
    player.tap(Vec2{-265, 430});
    player.enter(1);
    EXPECT_EQ(player.pictured("help/"), 0);
    tapPause(player);
    EXPECT_THAT(player.words(), IsSupersetOf({"MUSIC OFF", "SOUND FX ON"}));
}

TEST_F(FrontEnd, AResetKeepsWhatWasBoughtAndAFinishedGamesLevels) {
    // 90 is the one value that counts as a finished game; 95 is reset just as 37 is.
    for (const int progress : {37, 90, 95}) {
        save.setConfig({true, true, true, 8, 2, 37, progress, 900, 3, 1, 0});
        save.setRows(1, lastLevelRow, {true, true, true, 500, 1, true, true});
        Player player(save);
        for (const char* label : {"OPTIONS", "RESET GAME", "CANCEL"}) player.press(label);
        // CANCEL must leave the rows as they were.
        EXPECT_EQ(save.row(2).score, 500);
        for (const char* label : {"RESET GAME", "YES >> RESET", "OK"}) player.press(label);

        const bool finished = progress == 90;
        EXPECT_TRUE(player.shows("PLAY GAME"));
        EXPECT_EQ(save.config(),
                  (ConfigTable{true, true, true, 3, 2, 1, finished ? 90 : 1, 900, 0, 1, 0}));
        EXPECT_EQ(save.row(1), LevelRow{.unlocked = true});
        EXPECT_EQ(save.row(90), LevelRow{.unlocked = finished});
        EXPECT_EQ(save.row(91), LevelRow{});
        // Row 151 keeps its ticketGrabbed mark, which rows 1 and 90 lose.
        EXPECT_EQ(save.row(151), LevelRow{.ticketGrabbed = true});
    }
}

TEST(Map, ThePathWindsThroughNeighbouringCells) {
    EXPECT_EQ(tilePlace(1), Vec2(-50, 0));
    for (int level = 2; level <= lastPathLevel; ++level) {
        // Cells are 50 apart, and a diagonal step would measure about 70.7, so neighbours on the
        // path share a side.
        EXPECT_EQ((*tilePlace(level) - *tilePlace(level - 1)).length(), 50) << level;
    }
    for (int level = 0; level <= lastLevelRow; ++level) {
        // Some rows have no tile, so a caller must check the optional before using the place.
        EXPECT_EQ(tilePlace(level).has_value(), level >= 1 && level <= levelCount) << level;
    }
}

TEST_F(FrontEnd, ANewGamesMapShowsOneTileAndTheGhostsOfSeven) {
    Player player(save);
    player.press("PLAY GAME");
    EXPECT_THAT(player.words(),
                ElementsAre("LEVEL SELECT", "CHOOSE A LEVEL TILE BELOW TO PLAY", "1"));
    EXPECT_EQ(player.picturesOf("lvlTileGlow").at(0).at, Vec2(-26, 24));
    std::vector<float> faces;
    for (const DrawItem& item : player.app.runtime.stage.drawList()) {
        if (item.size == Size(42, 42)) faces.push_back(item.alpha);
    }
    // The 1 is the open tile; the seven values after it are the ghosts, fading from 0.5 to 0.1.
    EXPECT_THAT(faces, ElementsAre(0.1F, 1, 0.5F, 0.5F, 0.5F, 0.4F, 0.3F, 0.2F, 0.1F));
    // Level 2 is still a ghost here, and a tap on it must not start a level.
    tapTile(player, 2);
    EXPECT_EQ(player.flags().levelCalled, 0);
}

TEST_F(FrontEnd, AFullMapShowsEveryStateAndRelocksWhatIsNotOpen) {
    // No tile belongs to level 155, hence the count of 0 for the glow below.
    save.setConfig({.ACTVLVL = 155, .LVLPROGRESS = 97});
    save.setRows(1, lastLevelRow, {.unlocked = true, .playCount = 1, .lvlBought = true});
    save.setRows(1, 97, {.completed = true});
    save.setRows(149, 151, {.bUnlocked = true});
    Player player(save);
    player.press("PLAY GAME");
    EXPECT_EQ(player.words().size(), lastPathLevel);
    // The names are matched in part, so the dot in "lvlBns." keeps the "lvlBnsLck" pictures out of
    // that count. Of the 20 bonus tiles, 149 and 150 are open; of the four super tiles, 151 is.
    for (const auto& [picture, count] : std::map<std::string, int>{{"lvlChkmk", 97},
                                                                   {"lvlKey", 29},
                                                                   {"lvlBns.", 2},
                                                                   {"lvlBnsLck", 18},
                                                                   {"lvlSprBns.", 1},
                                                                   {"lvlSprBnsLck", 3},
                                                                   {"lvlTileGlow", 0}}) {
        EXPECT_EQ(player.pictured(picture), count) << picture;
    }
    // Without bUnlocked the map takes playCount and lvlBought away. Row 149 has it and keeps what
    // was bought.
    EXPECT_EQ(save.row(148), LevelRow{.unlocked = true});
    EXPECT_TRUE(save.row(149).lvlBought);

    tapTile(player, 5);
    // The second tap comes while level 5 is already on its way and must not replace it.
    tapTile(player, 6);
    awaitLevel(player);
    EXPECT_TRUE(player.shows("LEVEL 5"));
    EXPECT_EQ(save.config().ACTVLVL, 5);
}

}  // namespace
}  // namespace tolvaro
