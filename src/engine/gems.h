#pragma once

#include <array>
#include <string>

namespace tolvaro {

class Random;

// Numbered as the level definitions name them.
enum class Gem { ruby = 1, emerald, diamond, amber, pearl, sapphire };

struct GemFacts {
    const char* prefix;  // of its pictures
    int worth;           // coins
    int points;          // when it is caught falling
};

inline constexpr std::array gemFacts{
    GemFacts{"ruby", 10, 50}, GemFacts{"emld", 15, 75},   GemFacts{"diam", 100, 250},
    GemFacts{"amb", 20, 100}, GemFacts{"pearl", 30, 125}, GemFacts{"sapp", 50, 175},
};

constexpr const GemFacts& factsOf(Gem gem) {
    return gemFacts.at(static_cast<std::size_t>(gem) - 1);
}

inline std::string largePicture(const GemFacts& gem) {
    return std::string(gem.prefix) + "Sing2";
}

// The gem of a kind that a level gives. Outside the six it is a common one: a ruby at 0 or below,
// and above 6 a ruby or an emerald, drawn now.
Gem gemOfKind(int kind, Random& random);

// The gem of a chest or a rain, for a roll from 1 to 100.
Gem treasureGem(int roll);

// The gem of a safe, for a roll from 1 to 50.
Gem safeGem(int roll);

}  // namespace tolvaro
