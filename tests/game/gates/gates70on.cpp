// The gates of levels 70 to 90, of the bonus levels 131 to 141 and of the super-bonus levels.
#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/grid.h"
#include "game/gates/Jam.h"

namespace tolvaro {
namespace {

// Whether the ball has taken the piece of that picture whose top-left cell this is: its picture
// no longer shows there, and no lightning scar shows in its place either.
bool takenAt(const Play& play, std::string_view picture, Cell cell) {
    // The caller gives the piece's top-left cell, while the check below measures from the middle
    // of the whole piece.
    const Vec2 centre = cell.centreOf(fourCells);
    // Both flags are gathered over the whole list with no early exit, since several pictures may
    // lie near the same spot and their order must not matter. They start false, so a spot with no
    // matching picture and no scar reads as taken. A row that gives a wrong cell therefore tends
    // to have its piece listed as reached at the first look, instead of seeming to hold.
    bool shown = false;
    bool struck = false;
    // The test goes by what the stage draws, not by any record of the piece in the game's rules,
    // so it means something only while the level's pieces are being drawn: with an empty list both
    // flags stay false and the answer is true.
    for (const DrawItem& item : play.runtime.stage.drawList()) {
        const auto* look = std::get_if<PictureLook>(&item.look);
        // get_if gives null for an item whose look is not a picture; such an item has no image
        // path to compare.
        if (look == nullptr) continue;
        // The origin is brought into layout coordinates first, because centre is in those, and so
        // is the one-cell tolerance below.
        const Vec2 at = play.geometry.toLayout(item.transform.origin);
        // The window reaches one cell from the centre along each axis, its edge included. It must
        // stay narrower than the spacing of neighbouring pieces: on level 140 the lives at (6,10)
        // and (8,8) lie two cells apart both ways, and 2 > 1 skips the other's picture. With a
        // window of two cells, a life still standing would hide that its neighbour had been taken.
        if (std::abs(at.x - centre.x) > cellSize || std::abs(at.y - centre.y) > cellSize) continue;
        // The name may stand anywhere in the path, so the folder and the file's ending do not
        // matter, but another picture whose path holds the same text would count as well. With |=
        // a later item that does not match cannot clear an earlier match.
        shown |= look->image->path.find(picture) != std::string::npos;
        // A piece struck by lightning loses its picture too, without the ball having got to it.
        // Without this flag such a strike would be reported as a way past the gate.
        struck |= look->image->path.find("scar") != std::string::npos;
    }
    // A life still standing sets shown and gives false; one replaced by a scar sets struck and
    // gives false; only a spot with neither gives true.
    return !shown && !struck;
}

// The text is held as a view, in the table and later in Visit::otherReached, so it must outlive
// both, as the string literals passed below do. Because playJammed tells things apart by this
// name, the lives of one row need different names, as the four of level 140 have.
Other lifeAt(std::string_view what, int row, int col) {
    // The cell is captured by value, since the function is stored in the table and called long
    // after lifeAt has returned; references to row and col would dangle by then.
    return {what, [=](const Play& play) { return takenAt(play, "xLifeBlock", {row, col}); }};
}

// Jams that share a row are applied together, for gates with more than one way through: on level
// 80 the exit's row shuts both the stack's laser and the way through the pocket. Where each piece
// alone must hold, as with the two lasers of level 75, each has its own row. A held state must be
// the closing one, which differs by piece: 1 for the flap doors of level 72, 0 for the turntables
// of level 87. Three seeds at 35 minutes make 105 minutes of play instead of 175. Fields must
// follow the order in which Gate declares them.
const bool added = addGates({
    {.level = 70,
     .jams = {Jam::switchAt(10, 9), Jam::switchAt(2, 19), Jam::blockAt(4, 1)},
     .behind = Behind::exit,
     .words = "the top-left corner, which two switch fences close while they are on; the "
              "corner's one other opening is a bollard's cell",
     .mayBeWon = "through that bollard's cell while the bollard is down; held up, the corner is "
                 "shut",
     .limit = 20min},
    {.level = 72,
     .jams = {Jam::heldAt(4, 14, 1)},
     .behind = Behind::exit,
     .words = "the way to the exit leads past the right flap door while it lies flat",
     .limit = 15min},
    {.level = 72,
     .jams = {Jam::heldAt(4, 5, 1)},
     .behind = Behind::key,
     .words = "the flap doors hang down, closing the way between the centre and the corners",
     .limit = 15min},
    {.level = 73,
     .jams = {Jam::heldAt(5, 5, 1)},
     .behind = Behind::exit,
     .words = "the top band is shut off from the field below by unbreakable blocks at both sides "
              "and by a coin fence across it, so that the ball gets into it only while that laser "
              "is off",
     .limit = 15min},
    {.level = 74,
     .jams = {Jam::heldAt(1, 6, 1), Jam::heldAt(1, 13, 1)},
     .behind = Behind::exit,
     .words = "they hang down, meeting the top sockets of the inner door columns and closing the "
              "exit's pocket",
     .limit = 20min},
    {.level = 75,
     .jams = {Jam::switchAt(15, 2)},
     .behind = Behind::exit | Behind::key,
     .words = "the key and the exit can be reached only after both kill lasers have been "
              "switched off",
     .limit = 10min},
    {.level = 75,
     .jams = {Jam::switchAt(15, 18)},
     .behind = Behind::exit | Behind::key,
     .words = "the key and the exit can be reached only after both kill lasers have been "
              "switched off",
     .limit = 10min},
    {.level = 76,
     .jams = {Jam::switchAt(14, 10), Jam::switchAt(9, 19), Jam::switchAt(9, 1),
              Jam::switchAt(2, 10)},
     .behind = Behind::exit,
     .words = "a laser frame over the blocks, split by the middle laser into an upper half, "
              "which holds the exit, and a lower half",
     .limit = 15min},
    {.level = 76,
     .jams = {Jam::heldAt(6, 8, 1), Jam::heldAt(8, 8, 1), Jam::heldAt(6, 13, 1)},
     .behind = Behind::exit,
     .words = "the exit lies inside an empty box of four timer fences",
     .limit = 15min},
    {.level = 77,
     .jams = {Jam::heldAt(16, 1, 1)},
     .behind = Behind::exit | Behind::ticket,
     .words = "a frame of coin fences encloses the upper field; the exit is reached only from "
              "below, through the chamber, whose open bottom faces the frame's bottom laser",
     .limit = 12min},
    {.level = 78,
     .jams = {Jam::heldAt(5, 5, 1)},
     .behind = Behind::exit,
     .words = "the flap doors hang down, closing the pockets",
     .limit = 12min},
    {.level = 78,
     .jams = {Jam::heldAt(5, 14, 1)},
     .behind = Behind::key,
     .words = "the flap doors hang down, closing the pockets",
     .limit = 12min},
    {.level = 79,
     .jams = {Jam::heldAt(1, 6, 1), Jam::heldAt(1, 13, 1), Jam::blockAt(4, 8), Jam::blockAt(4, 12)},
     .behind = Behind::exit,
     .words = "the flap doors hang down, closing the exit's pocket together with two pearl gem "
              "windows below them",
     .mayBeWon = "from below, once a pearl window under the pocket has broken; whole, they shut it",
     .limit = 10min},
    {.level = 80,
     .jams = {Jam::switchAt(2, 5), Jam::switchAt(2, 12)},
     .behind = Behind::exit,
     .words = "the ball reaches the exit only from above, down through the left stack, which a "
              "laser parts from the middle; over the stack lies a closed top pocket, linked by "
              "a portal with the far bottom pocket, which two lasers close",
     .limit = 35min},
    {.level = 80,
     .jams = {Jam::switchAt(2, 5), Jam::portalAt(1, 2)},
     .behind = Behind::exit,
     .words = "two portal pairs link each closed top corner pocket with the bottom pocket of the "
              "opposite side",
     .seeds = 3,
     .limit = 35min},
    {.level = 80,
     .jams = {Jam::switchAt(2, 15), Jam::switchAt(2, 8)},
     .behind = Behind::key,
     .words = "the super key mirrors the exit: behind the right stack's laser, or the far bottom "
              "pocket's lasers",
     .limit = 35min},
    {.level = 80,
     .jams = {Jam::switchAt(2, 15), Jam::portalAt(1, 19)},
     .behind = Behind::key,
     .words = "two portal pairs link each closed top corner pocket with the bottom pocket of the "
              "opposite side",
     .seeds = 3,
     .limit = 35min},
    {.level = 81,
     .jams = {Jam::heldAt(4, 8, 1)},
     .behind = Behind::exit,
     .words = "the chamber's only way in is from below, through a coin laser and two full block "
              "rows",
     .limit = 10min},
    {.level = 82,
     .jams = {Jam::switchAt(1, 4)},
     .behind = Behind::exit,
     .words = "the exit lies in a pocket closed underneath by a switch-fence laser",
     .limit = 8min},
    {.level = 85,
     .jams = {Jam::heldAt(5, 7, 1), Jam::heldAt(5, 14, 1), Jam::heldAt(11, 7, 1)},
     .behind = Behind::exit,
     .words = "the exit is walled in by a box of blocks and a ring of blocks, along which four "
              "coin fences lie",
     .limit = 12min},
    {.level = 86,
     .jams = {Jam::heldAt(1, 9, 1), Jam::heldAt(1, 12, 1)},
     .behind = Behind::exit,
     .words = "the ball enters the shaft only through an open door",
     .limit = 15min},
    {.level = 87,
     .jams = {Jam::heldAt(11, 2, 0), Jam::heldAt(11, 5, 0), Jam::heldAt(11, 8, 0),
              Jam::heldAt(11, 11, 0)},
     .behind = Behind::key,
     .words = "a chamber of belts and banks, closed below by a row of turntables, holds the key; "
              "four turntables form its gate",
     .limit = 12min},
    {.level = 88,
     .jams = {Jam::switchAt(15, 5)},
     .behind = Behind::exit,
     .words = "the ball can pass from the lower field up to the exit only while both lasers are "
              "off",
     .limit = 12min},
    {.level = 88,
     .jams = {Jam::switchAt(15, 15)},
     .behind = Behind::exit,
     .words = "the ball can pass from the lower field up to the exit only while both lasers are "
              "off",
     .limit = 12min},
    {.level = 88,
     .jams = {Jam::heldAt(2, 7, 1)},
     .behind = Behind::exit,
     .words = "the exit sits behind two sliding doors that cross the chamber",
     .limit = 12min},
    {.level = 88,
     .jams = {Jam::heldAt(3, 7, 1)},
     .behind = Behind::exit,
     .words = "the exit sits behind two sliding doors that cross the chamber",
     .limit = 12min},
    {.level = 90,
     .jams = {Jam::switchAt(6, 10)},
     .behind = Behind::exit,
     .words = "the ball cannot reach the exit until the pen's switch has been touched",
     .limit = 15min},
    {.level = 133,
     .jams = {Jam::switchAt(14, 5)},
     .behind = Behind::nothing,
     .words = "switch off the alarm beams to rob the two wings",
     .other = {lifeAt("the left wing's life", 8, 6)},
     .limit = 5min},
    {.level = 133,
     .jams = {Jam::switchAt(14, 15)},
     .behind = Behind::nothing,
     .words = "switch off the alarm beams to rob the two wings",
     .other = {lifeAt("the right wing's life", 8, 14)},
     .limit = 5min},
    {.level = 140,
     .jams = {Jam::heldAt(5, 7, 1), Jam::heldAt(5, 14, 1), Jam::heldAt(12, 7, 1)},
     .behind = Behind::nothing,
     .words = "at its heart lies a box drawn by four timer fences",
     .other = {lifeAt("the box's top life", 6, 10), lifeAt("the box's left life", 8, 8),
               lifeAt("the box's right life", 8, 12), lifeAt("the box's bottom life", 10, 10)},
     .limit = 40min},
    {.level = 152,
     .jams = {Jam::switchAt(7, 10)},
     .behind = Behind::exit,
     .words = "the exit lies inside a pen of three switch fences",
     .limit = 25min},
    {.level = 152,
     .jams = {Jam::heldAt(5, 7, 1), Jam::heldAt(5, 14, 1), Jam::heldAt(12, 7, 1)},
     .behind = Behind::exit,
     .words = "around the pen a box of four timer fences",
     .limit = 25min},
    {.level = 154,
     .jams = {Jam::heldAt(2, 3, 1)},
     .behind = Behind::exit,
     .words = "the ball reaches the exit when the middle gaps of both doors are open at once",
     .limit = 20min},
    {.level = 154,
     .jams = {Jam::heldAt(3, 3, 1)},
     .behind = Behind::exit,
     .words = "the ball reaches the exit when the middle gaps of both doors are open at once",
     .limit = 20min},
});

}  // namespace
}  // namespace tolvaro
