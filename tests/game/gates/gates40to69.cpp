// The gates of levels 40 to 69.
//
// Levels 45, 59, 62, 67 and 69 have no row, for nothing of theirs lies behind a gate: the kill
// frame of 45 is switched from where no ball reaches and guards nothing, the lasers of 59 start
// off, those of 62 leave their bands' ends to the blocks, the exit of 67 is open from above as
// well as through its bollards, and 69 has no mechanism.
#include "game/gates/Jam.h"

namespace tolvaro {
namespace {

const bool added = addGates({
    // Level 40: two rotating doors across the channel, each switched from an upper box that only
    // a portal leads into.
    {.level = 40,
     .jams = {Jam::switchAt(1, 5)},
     .behind = Behind::exit,
     .words = "to reach the exit the ball must turn both doors",
     .limit = 30min},
    {.level = 40,
     .jams = {Jam::switchAt(1, 15)},
     .behind = Behind::exit,
     .words = "to reach the exit the ball must turn both doors",
     .limit = 30min},
    {.level = 40,
     .jams = {Jam::portalAt(13, 3)},
     .behind = Behind::exit,
     .words = "the portal pairs are the only way into the upper boxes",
     .limit = 30min},
    {.level = 40,
     .jams = {Jam::portalAt(13, 18)},
     .behind = Behind::exit,
     .words = "the portal pairs are the only way into the upper boxes",
     .limit = 30min},

    // Level 41: a sealed upper field, a rotating door before the exit, two lasers before its
    // switch.
    {.level = 41,
     .jams = {Jam::switchAt(1, 16)},
     .behind = Behind::exit,
     .words = "the exit's compartment opens only when the door turns",
     .limit = 30min},
    {.level = 41,
     .jams = {Jam::switchAt(7, 5)},
     .behind = Behind::exit,
     .words = "the door's switch lies behind both lasers",
     .limit = 30min},
    {.level = 41,
     .jams = {Jam::switchAt(13, 12)},
     .behind = Behind::exit,
     .words = "the door's switch lies behind both lasers",
     .limit = 30min},
    {.level = 41,
     .jams = {Jam::portalAt(14, 14), Jam::portalAt(14, 17)},
     .behind = Behind::exit,
     .words = "a sealed upper field reached through five portal pairs",
     .limit = 30min},
    {.level = 41,
     .jams = {Jam::portalAt(14, 5), Jam::portalAt(14, 8), Jam::portalAt(14, 11)},
     .behind = Behind::exit,
     .words = "a sealed upper field reached through five portal pairs",
     .limit = 30min},

    // Level 42: the exit over a block group that a laser closes from below and two pairs of
    // lasers from the sides, the one below switched from a slot between two more lasers.
    {.level = 42,
     .jams = {Jam::switchAt(15, 10), Jam::switchAt(3, 3)},
     .behind = Behind::exit,
     .words = "a laser across row 7 closes the block group under the exit from below; the outer "
              "pair of vertical lasers stands one on each side of the block group",
     .limit = 25min},
    {.level = 42,
     .jams = {Jam::switchAt(15, 10), Jam::switchAt(3, 17)},
     .behind = Behind::exit,
     .words = "a laser across row 7 closes the block group under the exit from below; the inner "
              "pair of vertical lasers stands one on each side of the block group",
     .limit = 25min},
    {.level = 42,
     .jams = {Jam::switchAt(3, 3), Jam::switchAt(3, 17)},
     .behind = Behind::exit,
     .words = "the ball reaches the slot's switch only while one of the two lasers around the "
              "slot is off",
     .limit = 25min},

    // Level 43: a closed box between two sliding doors, behind vertical lasers, under diagonal
    // ones.
    {.level = 43,
     .jams = {Jam::heldAt(7, 8, 1), Jam::heldAt(7, 13, 1)},
     .behind = Behind::exit,
     .words = "the sliding doors start closed, so the exit box is shut until the first change",
     .limit = 20min},
    {.level = 43,
     .jams = {Jam::switchAt(15, 9), Jam::switchAt(15, 11)},
     .behind = Behind::exit,
     .words = "two diagonals cross above the box's roof and seal off the region above them",
     .limit = 20min},
    {.level = 43,
     .jams = {Jam::switchAt(4, 8), Jam::switchAt(4, 12)},
     .behind = Behind::exit,
     .words = "through the banks, which turn the verticals off; then into the box",
     .limit = 20min},

    // Level 44: a cage of kill lasers on one switch, the switch between two sliding doors.
    {.level = 44,
     .jams = {Jam::switchAt(14, 10)},
     .behind = Behind::exit,
     .words = "while they are on, every way into rows 1 to 6 is closed",
     .limit = 10min},
    {.level = 44,
     .jams = {Jam::heldAt(13, 7, 1), Jam::heldAt(16, 7, 1)},
     .behind = Behind::exit,
     .words = "the switch lies in a chamber under a sliding door and above another",
     .limit = 10min},

    // Level 46: a cross of kill lasers before the exit and the key, a laser between them.
    {.level = 46,
     .jams = {Jam::switchAt(17, 2)},
     .behind = Behind::exit | Behind::key,
     .words = "the exit, the key and the extra-life blocks all lie behind the kill lasers",
     .limit = 10min},
    {.level = 46,
     .jams = {Jam::switchAt(17, 18)},
     .behind = Behind::exit,
     .words = "a laser runs across row 5, between the exit above and the key below",
     .limit = 10min},

    // Level 47: three laser floors, all switched from the lowest.
    {.level = 47,
     .jams = {Jam::switchAt(13, 5)},
     .behind = Behind::exit,
     .words = "three laser floors stacked across the field, all three switches on the lowest",
     .limit = 20min},
    {.level = 47,
     .jams = {Jam::switchAt(13, 15)},
     .behind = Behind::exit,
     .words = "three laser floors stacked across the field, all three switches on the lowest",
     .limit = 20min},
    {.level = 47,
     .jams = {Jam::switchAt(13, 10)},
     .behind = Behind::exit,
     .words = "the switch in the middle turns the row-13 laser itself off and on",
     .limit = 20min},

    // Level 48: the exit in a triangle of lasers.
    {.level = 48,
     .jams = {Jam::switchAt(8, 3)},
     .behind = Behind::exit,
     .words = "the exit lies in the triangle closed by the column, the top wall and the long "
              "diagonal",
     .limit = 15min},

    // Level 49: the exit atop a funnel of two timed lasers, the ticket beyond a third.
    {.level = 49,
     .jams = {Jam::heldAt(1, 10, 1), Jam::heldAt(1, 3, 1)},
     .behind = Behind::exit,
     .words = "the ball enters the funnel through whichever side is off, and the exit lies at its "
              "top",
     .limit = 20min},
    {.level = 49,
     .jams = {Jam::heldAt(1, 12, 1)},
     .behind = Behind::ticket,
     .words = "the hidden ticket lies in the top-right corner, beyond the second laser",
     .limit = 20min},

    // Level 50: the exit and the super key in a notch that the column's top block closes.
    {.level = 50,
     .jams = {Jam::blockAt(3, 10)},
     .behind = Behind::exit | Behind::key,
     .words = "the super key lies just below the exit in a notch, the column's top block closing "
              "the notch from below",
     .limit = 30min},

    // Level 51: a laser under the exit's strip, switched from under four windows.
    {.level = 51,
     .jams = {Jam::switchAt(10, 10)},
     .behind = Behind::exit,
     .words = "a switch-fence laser closes that strip from below",
     .limit = 15min},

    {.level = 51,
     .jams = {Jam::blockAt(9, 9), Jam::blockAt(9, 11), Jam::blockAt(11, 9), Jam::blockAt(11, 11)},
     .behind = Behind::exit,
     .words = "the ball can touch the switch only after a window over it has broken",
     .limit = 15min},

    // Level 52: the exit shut in by five windows.
    {.level = 52,
     .jams = {Jam::blockAt(9, 10), Jam::blockAt(10, 8), Jam::blockAt(10, 12), Jam::blockAt(12, 9),
              Jam::blockAt(12, 11)},
     .behind = Behind::exit,
     .words = "the exit is shut in on all four sides by five emerald windows; one of them must "
              "break before the ball can reach it",
     .limit = 10min},

    // Level 53: two V-shaped pairs of lasers below the key and the exit.
    {.level = 53,
     .jams = {Jam::switchAt(16, 1), Jam::switchAt(16, 19)},
     .behind = Behind::exit | Behind::key,
     .words = "the ball passes a pair only through a laser that its switch has turned off",
     .limit = 15min},
    {.level = 53,
     .jams = {Jam::switchAt(6, 1), Jam::switchAt(6, 19)},
     .behind = Behind::exit | Behind::key,
     .words = "the ball passes a pair only through a laser that its switch has turned off",
     .limit = 15min},

    // Level 54: the exit in a hole closed on three sides by lasers.
    {.level = 54,
     .jams = {Jam::switchAt(9, 10)},
     .behind = Behind::exit,
     .words = "three switch-fence lasers close the hole on the left, the bottom and the right",
     .limit = 30min},

    // Level 55: five lasers cut off the exit's corner.
    {.level = 55,
     .jams = {Jam::switchAt(1, 19)},
     .behind = Behind::exit,
     .words = "five parallel lasers cut that corner off",
     .limit = 15min},

    // Level 56: the key and the exit in pockets under flaps.
    {.level = 56,
     .jams = {Jam::heldAt(11, 1, 0), Jam::heldAt(11, 4, 0), Jam::heldAt(11, 15, 0),
              Jam::heldAt(11, 18, 0)},
     .behind = Behind::exit | Behind::key,
     .words = "open only upward into a row of flap doors, which lie flat at state 0 and close "
              "the way down to the pockets",
     .limit = 30min},

    // Level 57: two lasers under the exit, one switched from each top corner.
    {.level = 57,
     .jams = {Jam::switchAt(3, 2)},
     .behind = Behind::exit,
     .words = "two lasers across the middle columns shut it off from below; the ball must touch "
              "both switches",
     .limit = 15min},
    {.level = 57,
     .jams = {Jam::switchAt(3, 18)},
     .behind = Behind::exit,
     .words = "two lasers across the middle columns shut it off from below; the ball must touch "
              "both switches",
     .limit = 15min},

    // Level 58: a pen whose every side is two lasers.
    {.level = 58,
     .jams = {Jam::switchAt(1, 2)},
     .behind = Behind::exit,
     .words = "a side of the pen is open only while both of its lasers are off",
     .limit = 30min},
    {.level = 58,
     .jams = {Jam::switchAt(1, 18)},
     .behind = Behind::exit,
     .words = "a side of the pen is open only while both of its lasers are off",
     .limit = 30min},

    {.level = 58,
     .jams = {Jam::blockAt(5, 9), Jam::blockAt(5, 11)},
     .behind = Behind::exit,
     .words = "the exit lies in a pocket of unbreakable blocks closed at its bottom by two "
              "sapphire windows",
     .limit = 30min},

    // Level 60: a kill laser under the banks and the exit.
    {.level = 60,
     .jams = {Jam::switchAt(15, 10)},
     .behind = Behind::exit,
     .words = "the banks and the exit are out of reach while it is on",
     .limit = 20min},

    // Level 61: three chambers on laser floors, joined by bollard gaps.
    {.level = 61,
     .jams = {Jam::switchAt(14, 4), Jam::blockAt(5, 8), Jam::blockAt(6, 8), Jam::blockAt(11, 15),
              Jam::blockAt(12, 15)},
     .behind = Behind::exit,
     .words = "the exit's chamber opens from below when the ball touches the pocket switch",
     .mayBeWon = "the bollard gaps join neighbouring chambers while the bollards are down, so "
                 "with the pocket switch alone out of reach the exit is still reached through a "
                 "gap; with the gaps' bollards standing as well, it is not",
     .limit = 30min},
    {.level = 61,
     .jams = {Jam::switchAt(3, 16), Jam::blockAt(5, 8), Jam::blockAt(6, 8)},
     .behind = Behind::key,
     .words = "the left chamber opens by the switch at the top of the right chamber",
     .mayBeWon = "the bollard gap joins the left chamber to the middle one while its bollards "
                 "are down, so with the switch alone out of reach the key is still taken through "
                 "the gap; with the gap's bollards standing as well, it is not",
     .limit = 30min},

    {.level = 61,
     .jams = {Jam::heldAt(13, 15, 1), Jam::blockAt(11, 15), Jam::blockAt(12, 15)},
     .behind = Behind::ticket,
     .words = "the right chamber opens whenever its timer floor is off",
     .mayBeWon = "the bollard gap joins the right chamber to the middle one while its bollards "
                 "are down; with the gap's bollards standing as well, the ticket is not taken",
     .limit = 30min},

    // Level 63: the exit niche under a laser, across a slanting one.
    {.level = 63,
     .jams = {Jam::switchAt(11, 19)},
     .behind = Behind::exit,
     .words = "the exit lies in a niche that opens only upward, and a laser runs over it",
     .limit = 30min},

    // Level 64: a turntable in the exit's corridor.
    {.level = 64,
     .jams = {Jam::heldAt(2, 7, 1)},
     .behind = Behind::exit,
     .words = "the turntable's bar closes the corridor while it stands upright, under an "
              "unbreakable block",
     .limit = 30min},

    // Level 65: the exit and the super key in a pocket closed below by blocks.
    {.level = 65,
     .jams = {Jam::blockAt(5, 5), Jam::blockAt(5, 6), Jam::blockAt(5, 7), Jam::blockAt(5, 8)},
     .behind = Behind::exit | Behind::key,
     .words = "two coin knobs narrow its mouth and 3-hit blocks close it from below",
     .limit = 15min},

    // Level 66: three chambers on laser floors, each switched from under a chest.
    {.level = 66,
     .jams = {Jam::switchAt(1, 1)},
     .behind = Behind::exit,
     .words = "up the left chamber to the switch under the left chest, which opens the right "
              "chamber's floor",
     .limit = 40min},
    {.level = 66,
     .jams = {Jam::switchAt(1, 19)},
     .behind = Behind::exit,
     .words = "up the right chamber to the switch under the right chest, which opens the middle "
              "floor",
     .limit = 40min},

    // Level 68: the exit's wedge between two crossing lasers.
    {.level = 68,
     .jams = {Jam::switchAt(3, 2)},
     .behind = Behind::exit,
     .words = "the wedge above the crossing holds the exit and is closed while both lasers are on",
     .limit = 30min},
});

}  // namespace
}  // namespace tolvaro
