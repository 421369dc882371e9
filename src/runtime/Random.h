#pragma once

#include <cstdint>
#include <random>

namespace tolvaro {

// The one source of chance: the same seed gives the same game with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }

    int percent() { return between(1, 100); }

private:
    std::mt19937_64 engine_;
};

}  // namespace tolvaro
