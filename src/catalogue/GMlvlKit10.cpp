// The placeholder levels 100 to 109.
#include "catalogue/levels.h"
#include "catalogue/placeholders.h"

namespace tolvaro {

// Ten short builders chain the levels by number: each places an exit to the level after its own,
// so 109 leads on to 110, and then hands the builder to a shared helper. An exit on row 4 goes
// with the narrow helper, one on row 6 with the other.
void buildLvl100(LevelBuilder& level) {
    level.buildExit(4, 10, 101);
    narrowPlaceholderLevel(level);
}

void buildLvl101(LevelBuilder& level) {
    level.buildExit(6, 10, 102);
    placeholderLevel(level);
}

void buildLvl102(LevelBuilder& level) {
    level.buildExit(6, 10, 103);
    placeholderLevel(level);
}

void buildLvl103(LevelBuilder& level) {
    level.buildExit(6, 10, 104);
    // The key stands two rows below the exit. Level 109 gives its key the same 143.
    level.buildKey(8, 10, 143);
    placeholderLevel(level);
}

void buildLvl104(LevelBuilder& level) {
    level.buildExit(6, 10, 105);
    placeholderLevel(level);
}

void buildLvl105(LevelBuilder& level) {
    level.buildExit(6, 10, 106);
    placeholderLevel(level);
}

void buildLvl106(LevelBuilder& level) {
    level.buildExit(6, 10, 107);
    placeholderLevel(level);
}

void buildLvl107(LevelBuilder& level) {
    level.buildExit(6, 10, 108);
    placeholderLevel(level);
}

void buildLvl108(LevelBuilder& level) {
    level.buildExit(6, 10, 109);
    placeholderLevel(level);
}

void buildLvl109(LevelBuilder& level) {
    level.buildExit(6, 10, 110);
    level.buildKey(8, 10, 143);
    placeholderLevel(level);
}

}  // namespace tolvaro
