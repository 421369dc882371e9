#pragma once

#include <chrono>
#include <cstdint>

namespace tolvaro {

using namespace std::chrono_literals;

// Game time, in a unit that holds both a millisecond and a frame exactly.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

inline constexpr Duration frameTime = Duration{1s} / 60;

inline float seconds(Duration time) {
    return std::chrono::duration<float>(time).count();
}

}  // namespace tolvaro
