// What things cost, and where the keys lie.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "shell/save.h"

namespace tolvaro {

inline constexpr int ticketCost = 2500;  // also a round of a super-bonus level that has been won
inline constexpr int admissionTickets = 5;

// The fee for a round of a bonus level. Its second try costs twice as much.
int coinCost(int bonusLevel);

int skipPrice(int level);
bool canAffordSkip(int level, int coins);

struct LifeOffer {
    const char* label;
    int lives;
    int price;
    const char* remark;
};

std::array<LifeOffer, 4> lifeOffers(bool HD);

// Found tickets go before bought ones.
void spendAdmission(ConfigTable& config);

// The levels in which a bonus level's key lies; key2 is 0 when there is only one.
struct KeyIDs {
    int key1;
    int key2;
};

KeyIDs keyIDs(int bonusLevel);
bool holdsKey(int level);

// The two title lines that tell a bonus round's catch.
std::pair<std::string, std::string> catchReport(int lives, int coins);

}  // namespace tolvaro
