// Where the tiles of the level map stand, and how they look.
#pragma once

#include <optional>

#include "runtime/Group.h"
#include "shell/ArtPaths.h"
#include "shell/DBsave.h"

namespace tolvaro {

inline constexpr Vec2 tileCentre{24, 24};  // from its corner

// The top-left corner of the level's tile, if it has one.
std::optional<Vec2> tilePlace(int level);

// The faint outline that announces the next few levels of the path.
void drawGhostTile(Group& tile, int level, int progress);

void drawPathTile(Group& tile, const ArtPaths& art, int level, bool completed, bool active);
void drawBonusTile(Group& tile, const ArtPaths& art, int level, bool open);

}  // namespace tolvaro
