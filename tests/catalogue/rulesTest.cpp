// The rules that every level keeps, held to the whole catalogue in one pass.
#include <map>
#include <regex>
#include <set>

#include "catalogue/Transcript.h"
#include "screens/economy.h"
#include "support.h"

namespace tolvaro {
namespace {

using Cells = std::set<std::pair<int, int>>;
using testing::SizeIs;

// The cells of a block as pairs of row and column, with w counted along the columns. area(2, 1, 3,
// 5) gives (3, 5) and (3, 6).
Cells area(int w, int h, int row, int col) {
    Cells cells;
    for (int r = row; r < row + h; ++r) {
        for (int c = col; c < col + w; ++c) cells.emplace(r, c);
    }
    return cells;
}

void checkHeader(const Transcript& level) {
    const std::map<std::string_view, char> steps{
        {"publishHelp", 'h'}, {"buildExit", 'e'}, {"hideExit", 'e'},    {"buildKey", 'k'},
        {"buildTicket", 't'}, {"setEdges", 's'},  {"setArtPanels", 'a'}};
    std::string order;
    for (const auto& call : level.calls) {
        const bool piece = !steps.contains(call.builder);
        order += piece ? '.' : steps.at(call.builder);
        // The switches as each piece saw them must equal those left at the end, so a level has to
        // set them before its first piece. Calls listed in steps are exempt.
        EXPECT_TRUE(!piece ||
                    (call.invincibility == level.pillType7 && call.lightning == level.pillType11));
    }
    // Help, exit, key, edges, panels and two pieces give "heksa..", which matches. Key and ticket
    // may come in either order or be absent, but neither may come twice.
    EXPECT_TRUE(std::regex_match(order, std::regex(R"(h?e(k?t?|tk)sa\.+)"))) << order;
}

void checkClass(int number, const Transcript& level) {
    const bool bonusWithContent = isBonusLevel(number) && number <= 141;
    EXPECT_THAT(level.of("hideExit"), SizeIs(isBonusLevel(number) ? 1 : 0));
    for (const auto& exit : level.of("buildExit")) {
        // Up to the last bonus level an exit names the level after it; beyond that, its own.
        EXPECT_EQ(exit[2], number > lastBonusLevel ? number : number + 1);
    }
    EXPECT_EQ(!level.of("bonusXLife").empty(), bonusWithContent);
    EXPECT_TRUE(!bonusWithContent || !level.of("buildBankBlk").empty());
    EXPECT_TRUE(!isBonusLevel(number) || level.of("buildXLifeBlk").empty());
    EXPECT_TRUE(level.of("buildFlameSpout").empty() || !level.of("buildFlameFurnace").empty());
}

void checkTicket(int number, const Transcript& level) {
    int weight = 0;
    Cells cover;
    for (const auto& block : level.of("buildBlk")) {
        const int tix = block[6];
        if (tix == 0) continue;
        // A block marked TIX counts by its area, others by the number given. One of 2 by 2 with
        // TIX weighs 4, as do four blocks with 1 each. Without a ticket the sum must be 0.
        weight += tix == TIX ? block[0] * block[1] : tix;
        cover.merge(area(block[0], block[1], block[2], block[3]));
    }
    EXPECT_EQ(weight, 4 * level.of("buildTicket").size());
    for (const auto& ticket : level.of("buildTicket")) {
        EXPECT_EQ(ticket[2], number);
        // Unless the ticket is shown from the start, the blocks that count must cover exactly its
        // four cells.
        EXPECT_TRUE(ticket[3] == 1 || cover == area(2, 2, ticket[0], ticket[1]));
    }
}

void checkKeyLiesOpen(const Transcript& level) {
    Cells solid;
    for (const char* builder : {"buildBlk", "buildDeadBlk"}) {
        for (const auto& b : level.of(builder)) solid.merge(area(b[0], b[1], b[2], b[3]));
    }
    for (const auto& key : level.of("buildKey")) {
        // A key takes two cells side by side, and both must be free.
        for (const auto& cell : area(2, 1, key[0], key[1])) EXPECT_FALSE(solid.contains(cell));
    }
}

TEST(Catalogue, EveryLevelKeepsTheRulesAndTheKeyTableFollowsIt) {
    std::map<int, std::vector<int>> holders;
    int tickets = 0;
    for (int number = 1; number <= levelCount; ++number) {
        SCOPED_TRACE(number);
        const Transcript level(number);
        checkHeader(level);
        checkClass(number, level);
        checkTicket(number, level);
        checkKeyLiesOpen(level);
        tickets += static_cast<int>(level.of("buildTicket").size());
        for (const auto& key : level.of("buildKey")) {
            // Levels are visited in rising order, so each list of holders rises too, and the
            // expected lists must do the same to compare equal.
            holders[key[2]].push_back(number);
            EXPECT_EQ(key[3] == 0, isBonusLevel(key[2]));
        }
    }
    EXPECT_EQ(tickets, 27);

    std::map<int, std::vector<int>> expected{{151, {35}}, {152, {50}}, {153, {65}}, {154, {80}}};
    for (int bonus = lastPathLevel + 1; bonus <= lastBonusLevel; ++bonus) {
        expected[bonus] = {keyIDs(bonus).key1, keyIDs(bonus).key2};
        // A zero stands for no key. If both were zero an empty list would remain, which holders
        // cannot contain, so each bonus level needs a key somewhere.
        std::erase(expected[bonus], 0);
    }
    EXPECT_EQ(holders, expected);
    // Numbers just outside the catalogue must make no calls at all.
    EXPECT_THAT(Transcript(0).calls, IsEmpty());
    EXPECT_THAT(Transcript(levelCount + 1).calls, IsEmpty());
}

}  // namespace
}  // namespace tolvaro
