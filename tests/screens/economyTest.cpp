// Prices and rules at their edges.
#include "screens/economy.h"
#include "support.h"

namespace tolvaro {
namespace {

using Table = std::vector<std::pair<int, int>>;

// The rows are the first and last levels of each price step: 133 still costs 150 and 134 already
// 250. Level 150 is a step of its own.
TEST(Prices, OfBonusRoundsAndSkipsRiseInSteps) {
    for (const auto& [level, fee] : Table{{131, 150},
                                          {133, 150},
                                          {134, 250},
                                          {136, 250},
                                          {137, 500},
                                          {139, 500},
                                          {140, 750},
                                          {142, 750},
                                          {143, 1000},
                                          {145, 1000},
                                          {146, 1500},
                                          {147, 1500},
                                          {148, 2500},
                                          {149, 2500},
                                          {150, 5000}}) {
        EXPECT_EQ(coinCost(level), fee) << level;
    }
    // The least coins with which a skip is offered; one coin fewer must refuse it. This is not the
    // price itself: level 10 asks for 500 in hand but costs 450.
    for (const auto& [level, leastCoins] :
         Table{{1, 500}, {10, 500}, {11, 600}, {80, 1500}, {89, 1650}}) {
        EXPECT_TRUE(canAffordSkip(level, leastCoins)) << level;
        EXPECT_FALSE(canAffordSkip(level, leastCoins - 1)) << level;
    }
    EXPECT_EQ(skipPrice(10), 450);
}

TEST(Prices, AnAdmissionTakesFoundTicketsFirst) {
    // An admission is five tickets. With 4 found and 3 bought, the found ones go first and one
    // bought ticket makes up the rest, leaving 0 and 2.
    for (const auto& [found, bought, foundLeft, boughtLeft] :
         std::vector<std::array<int, 4>>{{4, 3, 0, 2}, {7, 0, 2, 0}, {5, 2, 0, 2}, {0, 5, 0, 0}}) {
        ConfigTable config{.TICKETCOUNT = found, .TICKETSPURCHASED = bought};
        spendAdmission(config);
        // Comparing whole tables also shows that no other field was touched.
        EXPECT_EQ(config, (ConfigTable{.TICKETCOUNT = foundLeft, .TICKETSPURCHASED = boughtLeft}));
    }
}

TEST(CatchReport, CountsInWords) {
    using testing::Pair;
    // Zero and one have wordings of their own, and larger numbers are printed without separators.
    EXPECT_THAT(catchReport(0, 0), Pair("YOU GOT 0 LIVES!", "NO COINS COLLECTED."));
    EXPECT_THAT(catchReport(1, 1), Pair("YOU GOT AN EXTRA LIFE", "AND A COIN!"));
    EXPECT_THAT(catchReport(3, 1200), Pair("YOU GOT 3 LIVES", "AND 1200 COINS!"));
}

}  // namespace
}  // namespace tolvaro
