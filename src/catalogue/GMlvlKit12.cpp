// The placeholder levels 120 to 130.
#include "catalogue/levels.h"
#include "catalogue/placeholders.h"

namespace tolvaro {

// These eleven builders end the run of placeholders: every exit names the next number up, and 130
// hands over to 131, which hides its own exit. The first and last levels are the narrow ones, with
// the exit on row 4 instead of row 6.
void buildLvl120(LevelBuilder& level) {
    level.buildExit(4, 10, 121);
    narrowPlaceholderLevel(level);
}

void buildLvl121(LevelBuilder& level) {
    level.buildExit(6, 10, 122);
    placeholderLevel(level);
}

void buildLvl122(LevelBuilder& level) {
    level.buildExit(6, 10, 123);
    placeholderLevel(level);
}

void buildLvl123(LevelBuilder& level) {
    level.buildExit(6, 10, 124);
    placeholderLevel(level);
}

void buildLvl124(LevelBuilder& level) {
    level.buildExit(6, 10, 125);
    // The keys here count up with the levels and none repeats: 146 in this one, then 147 to 150 in
    // levels 127 to 130.
    level.buildKey(8, 10, 146);
    placeholderLevel(level);
}

void buildLvl125(LevelBuilder& level) {
    level.buildExit(6, 10, 126);
    placeholderLevel(level);
}

void buildLvl126(LevelBuilder& level) {
    level.buildExit(6, 10, 127);
    placeholderLevel(level);
}

void buildLvl127(LevelBuilder& level) {
    level.buildExit(6, 10, 128);
    level.buildKey(8, 10, 147);
    placeholderLevel(level);
}

void buildLvl128(LevelBuilder& level) {
    level.buildExit(6, 10, 129);
    level.buildKey(8, 10, 148);
    placeholderLevel(level);
}

void buildLvl129(LevelBuilder& level) {
    level.buildExit(6, 10, 130);
    level.buildKey(8, 10, 149);
    placeholderLevel(level);
}

void buildLvl130(LevelBuilder& level) {
    level.buildExit(4, 10, 131);
    level.buildKey(8, 10, 150);
    narrowPlaceholderLevel(level);
}

}  // namespace tolvaro
