/*
 * Picks gems by chance from cumulative tables and turns the kinds that levels give into gems.
 */
#include "engine/gems.h"

#include <algorithm>
#include <span>

#include "runtime/Random.h"

namespace tolvaro {
namespace {

using enum Gem;

struct Band {
    int upTo;
    Gem gem;
};

constexpr std::array treasureBands{Band{45, ruby},  Band{75, emerald},  Band{90, amber},
                                   Band{96, pearl}, Band{99, sapphire}, Band{100, diamond}};

constexpr std::array safeBands{Band{1, ruby},      Band{2, emerald}, Band{5, diamond},
                               Band{10, sapphire}, Band{18, pearl},  Band{25, amber},
                               Band{38, emerald},  Band{50, ruby}};

// Takes the first band whose upTo is not below the roll: treasure roll 45 is a ruby, 46 an
// emerald. Bands must ascend, and a roll past the last upTo has no band to return.
Gem inBand(std::span<const Band> bands, int roll) {
    return std::ranges::lower_bound(bands, roll, {}, &Band::upTo)->gem;
}

}  // namespace

Gem gemOfKind(int kind, Random& random) {
    if (kind <= 0) return ruby;
    if (kind > std::ssize(gemFacts)) return random.between(1, 2) == 1 ? ruby : emerald;
    return static_cast<Gem>(kind);
}

Gem treasureGem(int roll) {
    return inBand(treasureBands, roll);
}

Gem safeGem(int roll) {
    return inBand(safeBands, roll);
}

}  // namespace tolvaro
