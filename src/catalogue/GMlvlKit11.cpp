// The placeholder levels 110 to 119.
#include "catalogue/levels.h"
#include "catalogue/placeholders.h"

namespace tolvaro {

// These ten builders carry the chain from 110 to 120, each exit naming the level one above its
// own. The helper runs last, after the exit and any key are placed. Level 110 pairs row 4 with the
// narrow helper, while the rest use row 6.
void buildLvl110(LevelBuilder& level) {
    level.buildExit(4, 10, 111);
    narrowPlaceholderLevel(level);
}

void buildLvl111(LevelBuilder& level) {
    level.buildExit(6, 10, 112);
    level.buildKey(8, 10, 144);
    placeholderLevel(level);
}

void buildLvl112(LevelBuilder& level) {
    level.buildExit(6, 10, 113);
    placeholderLevel(level);
}

void buildLvl113(LevelBuilder& level) {
    level.buildExit(6, 10, 114);
    placeholderLevel(level);
}

void buildLvl114(LevelBuilder& level) {
    level.buildExit(6, 10, 115);
    placeholderLevel(level);
}

void buildLvl115(LevelBuilder& level) {
    level.buildExit(6, 10, 116);
    placeholderLevel(level);
}

void buildLvl116(LevelBuilder& level) {
    level.buildExit(6, 10, 117);
    // Level 118 gives its key this same 145, so a renumbering has to change both.
    level.buildKey(8, 10, 145);
    placeholderLevel(level);
}

void buildLvl117(LevelBuilder& level) {
    level.buildExit(6, 10, 118);
    placeholderLevel(level);
}

void buildLvl118(LevelBuilder& level) {
    level.buildExit(6, 10, 119);
    level.buildKey(8, 10, 145);
    placeholderLevel(level);
}

void buildLvl119(LevelBuilder& level) {
    level.buildExit(6, 10, 120);
    placeholderLevel(level);
}

}  // namespace tolvaro
