/*
 * Prices and key places come from fixed numbers and one table of bonus levels, which serves the
 * fee, the keys of a level and the search for whether a level holds a key. Nothing here keeps
 * state; spendAdmission alone changes something, the ticket counts of the config passed in.
 */
#include "screens/economy.h"

#include <algorithm>

#include "shell/DBsave.h"

namespace tolvaro {
namespace {

struct BonusLevel {
    int fee;
    KeyIDs keys;
};

// Levels 131 to 150.
constexpr std::array<BonusLevel, lastBonusLevel - lastPathLevel> bonusLevels{{
    {150, {10, 14}},  {150, {21, 0}},   {150, {25, 27}},    {250, {31, 0}},   {250, {38, 0}},
    {250, {46, 48}},  {500, {53, 56}},  {500, {61, 0}},     {500, {68, 72}},  {750, {75, 78}},
    {750, {87, 0}},   {750, {95, 97}},  {1000, {103, 109}}, {1000, {111, 0}}, {1000, {116, 118}},
    {1500, {124, 0}}, {1500, {127, 0}}, {2500, {128, 0}},   {2500, {129, 0}}, {5000, {130, 0}},
}};

// Level 131 is entry 0 and level 150 is entry 19; a level outside that range makes at() throw
// std::out_of_range.
const BonusLevel& factsOf(int bonusLevel) {
    return bonusLevels.at(bonusLevel - lastPathLevel - 1);
}

}  // namespace

int coinCost(int bonusLevel) {
    return factsOf(bonusLevel).fee;
}

// The division rounds up, so level 10 counts as one started ten and costs 450, while level 11
// counts as two and costs 600.
int skipPrice(int level) {
    const int startedTens = (level + 9) / 10;
    return 300 + 150 * startedTens;
}

// The least purse matters only up to level 10: the skip costs 450 there, yet 500 coins must be
// held.
bool canAffordSkip(int level, int coins) {
    constexpr int leastPurse = 500;
    return coins >= std::max(leastPurse, skipPrice(level));
}

std::array<LifeOffer, 4> lifeOffers(bool HD) {
    return {{
        {"BUY 1 LIFE", 1, HD ? 500 : 600, ""},
        {"BUY 5 LIVES", 5, HD ? 2500 : 3000, ""},
        {"BUY 12 LIVES", 12, HD ? 4500 : 6000, " (GOOD VALUE)"},
        {"BUY 25 LIVES", 25, HD ? 8500 : 10000, " (BEST VALUE)"},
    }};
}

void spendAdmission(ConfigTable& config) {
    // With 3 found tickets, those 3 go and 2 bought ones follow; the two counts must cover the
    // five beforehand.
    const int found = std::min(config.TICKETCOUNT, admissionTickets);
    config.TICKETCOUNT -= found;
    config.TICKETSPURCHASED -= admissionTickets - found;
}

KeyIDs keyIDs(int bonusLevel) {
    return factsOf(bonusLevel).keys;
}

// Levels count from 1, so the 0 of a missing second key matches none of them.
bool holdsKey(int level) {
    return std::ranges::any_of(bonusLevels, [level](const BonusLevel& bonus) {
        return bonus.keys.key1 == level || bonus.keys.key2 == level;
    });
}

std::pair<std::string, std::string> catchReport(int lives, int coins) {
    const std::string got =
        lives == 1 ? "YOU GOT AN EXTRA LIFE" : fmt::format("YOU GOT {} LIVES", lives);
    if (coins == 0) return {got + "!", "NO COINS COLLECTED."};
    return {got, coins == 1 ? "AND A COIN!" : fmt::format("AND {} COINS!", coins)};
}

}  // namespace tolvaro
