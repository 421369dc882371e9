/*
 * Holds the level map as a table and draws its tiles. tilePlace() turns a level number into a
 * corner on the screen by searching the table. The draw functions fill a group that the caller has
 * put at that corner, so their own coordinates count from it. They look nothing up about the
 * player: progress and the state of the level come in as arguments and pick one of the constant
 * looks.
 */
#include "screens/SKlvlBtns.h"

#include <array>

#include "screens/economy.h"

namespace tolvaro {
namespace {

// The map is a grid of tiles, counted from the centre of the screen: columns -6 to 5, rows -9 to 8.
constexpr int tileSize = 50;
constexpr int firstColumn = -6;
constexpr int firstRow = -9;
constexpr int columns = 12;
constexpr int rows = 18;
// This is {-300, -450}. Twelve columns and eighteen rows of 50 end at {300, 450}, which centres
// the map.
constexpr Vec2 firstTile = Vec2{firstColumn, firstRow} * tileSize;

// The map as it stands on the screen: a winding path from level 1, and the bonus levels beside it.
// clang-format off
constexpr std::array<std::array<int, columns>, rows> tileTable{{
    {  0,   0,  99, 100,   0,   0,   0, 150, 127, 128, 129, 130},
    {142,  97,  98, 101, 102,   0,   0,   0, 126, 125, 148, 149},
    { 95,  96,   0,   0, 103, 143, 109, 110,   0, 124, 146, 147},
    { 94,  93,   0,   0, 104, 107, 108, 111, 144, 123, 122,   0},
    {  0,  92,   0,   0, 105, 106,   0, 112,   0,   0, 121, 120},
    {  0,  91,   0,  87,  86,  85,   0, 113, 114, 117, 118, 119},
    {  0,  90,  89,  88, 141,  84,   0,   0, 115, 116, 145,   0},
    {  0,   0,  36,  37,   0,  83,  82,  81,  80,  79,  78,  77},
    {  0, 151,  35,  38,  39,  40,  41,  42,  43, 154, 140,  76},
    {  0,   0,  34, 135,   0,   1,   2,   3,  44,  45,   0,  75},
    {  0,  32,  33,   0,   0,   0,   0,   4, 136,  46,  73,  74},
    {134,  31,   0,  11,  10,   0,   6,   5,  48,  47,  72,  71},
    {  0,  30,   0,  12,   9,   8,   7, 152,  49,   0, 139,  70},
    { 28,  29,   0,  13, 131,   0,   0,  51,  50,   0,  68,  69},
    { 27, 133,   0,  14,  15,   0,  53,  52,   0,  66,  67,   0},
    { 26,  25,  24,   0,  16,  17,  54, 137, 153,  65,  64,  63},
    {  0,   0,  23,  22,   0,  18,  55,  56,  59,  60,  61,  62},
    {  0,   0, 132,  21,  20,  19,   0,  57,  58,   0, 138,   0},
}};
// clang-format on

struct TileLook {
    Color fill;
    Color stroke;
    Color number;
};

constexpr TileLook openLook{{140, 200, 255, 100}, {140, 200, 255}, black};
constexpr TileLook completedLook{{0, 120, 230, 150}, {0, 120, 230}, white};
constexpr TileLook activeLook{{255, 170, 0, 100}, {255, 170, 0}, {255, 245, 175}};

// The faces below give no number colour, since drawBonusTile() writes no number.
struct BonusLook {
    TileLook face;
    const char* icon;
};

constexpr BonusLook bonusOpen{{{140, 255, 40, 150}, {140, 255, 40}}, "lvlBns"};
constexpr BonusLook bonusLocked{{{150, 40, 255, 150}, {150, 40, 255}}, "lvlBnsLck"};
constexpr BonusLook superOpen{{{145, 0, 0, 150}, {255, 155, 55}}, "lvlSprBns"};
constexpr BonusLook superLocked{{{0, 0, 0, 150}, {255, 155, 55}}, "lvlSprBnsLck"};

// By how far the level lies ahead of the player's progress. Those further on have no ghost.
constexpr std::array ghostAlphas{0.1F, 0.5F, 0.5F, 0.5F, 0.4F, 0.3F, 0.2F, 0.1F};

// Within a tile, from its corner.
constexpr Size faceSize{42, 42};
constexpr Vec2 faceCentre{23, 23};  // its corner 2 units in
constexpr float faceStroke = 4;
constexpr float faceRounding = 14;
constexpr Vec2 numberCorner{6, 3};
constexpr float numberSize = 18;
constexpr Size iconSize{32, 32};
constexpr Vec2 checkMarkPlace{34, 38};
constexpr Vec2 keyPlace{16, 32};

Shape& addFace(Group& tile, const TileLook& look) {
    return tile.shape(faceSize, {look.fill, look.stroke, faceStroke, faceRounding}, faceCentre);
}

}  // namespace

// Searches row by row and gives nothing for a number that the table does not hold.
std::optional<Vec2> tilePlace(int level) {
    for (std::size_t row = 0; row < tileTable.size(); ++row) {
        for (std::size_t column = 0; column < tileTable[row].size(); ++column) {
            // 0 marks an empty cell and is not a level, so it must not match.
            if (level == 0 || tileTable[row][column] != level) continue;
            // Level 1 is in row 9 and column 5, which gives {-300 + 250, -450 + 450} = {-50, 0}.
            return firstTile + Vec2{column, row} * tileSize;
        }
    }
    return std::nullopt;
}

void drawGhostTile(Group& tile, int level, int progress) {
    // Levels already reached count as 0 ahead. With progress at 20, level 21 gets an alpha of 0.5
    // and level 27 gets 0.1, while level 28 is 8 ahead, past the end of the table, and gets no
    // ghost.
    const int ahead = std::max(0, level - progress);
    if (level > lastPathLevel || ahead >= std::ssize(ghostAlphas)) return;
    addFace(tile, openLook).alpha = ghostAlphas.at(ahead);
}

void drawPathTile(Group& tile, const ArtPaths& art, int level, bool completed, bool active) {
    const TileLook& usual = completed ? completedLook : openLook;
    // The active look wins over the completed one, but a completed level still gets its check mark
    // below.
    const TileLook& look = active ? activeLook : usual;
    addFace(tile, look);
    // Placed by its corner, so that numbers of one, two or three digits start at the same point.
    tile.text(std::to_string(level), numberSize, look.number, numberCorner).anchor =
        Anchor::topLeft;
    if (completed) tile.picture(art.skinImgPath("lvlChkmk"), iconSize, checkMarkPlace);
    if (holdsKey(level)) tile.picture(art.skinImgPath("lvlKey"), iconSize, keyPlace);
}

void drawBonusTile(Group& tile, const ArtPaths& art, int level, bool open) {
    const BonusLook& bonus = open ? bonusOpen : bonusLocked;
    const BonusLook& super = open ? superOpen : superLocked;
    // Whatever isBonusLevel() turns down is drawn as a super bonus level, so the caller has to
    // keep path levels out.
    const BonusLook& look = isBonusLevel(level) ? bonus : super;
    addFace(tile, look.face);
    tile.picture(art.skinImgPath(look.icon), iconSize, tileCentre);
}

}  // namespace tolvaro
