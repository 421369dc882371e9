// The pictures of the play field, family by family.
#pragma once

#include "kit/gallery.h"

namespace art {

// The sizes of pieces that cover one cell, two side by side, four, and nine.
constexpr Size smallPiece{28, 28};
constexpr Size widePiece{56, 28};
constexpr Size bigPiece{56, 56};
constexpr Size hugePiece{88, 88};

void addBreakableBlocks(Gallery& gallery);
void addUnbreakableBlocks(Gallery& gallery);
void addTargets(Gallery& gallery);
void addGems(Gallery& gallery);
void addSafes(Gallery& gallery);
void addDoors(Gallery& gallery);
void addFences(Gallery& gallery);
void addMovers(Gallery& gallery);
void addFurnaces(Gallery& gallery);
void addPaddles(Gallery& gallery);
void addBalls(Gallery& gallery);
void addCapsules(Gallery& gallery);
void addCoins(Gallery& gallery);
void addEffects(Gallery& gallery);
void addSurround(Gallery& gallery);

}  // namespace art
