#pragma once

#include "engine/LevelBuilder.h"

namespace tolvaro {

inline constexpr int levelCount = 154;

// Runs the definition of that level. A number that has none places nothing.
void callLvlBuilder(int number, LevelBuilder& level);

}  // namespace tolvaro
