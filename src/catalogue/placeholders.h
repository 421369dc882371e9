// What stands in for a level that has a number but no layout yet.
#pragma once

#include "engine/LevelBuilder.h"

namespace tolvaro {

// Each finishes a definition that has stated its exit and key: the rest of the header, and one
// block in the path of the launch. Nothing drops.
void placeholderLevel(LevelBuilder& level);
void narrowPlaceholderLevel(LevelBuilder& level);

}  // namespace tolvaro
