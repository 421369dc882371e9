// What the ball's watch holds a flying ball to, and what it does about it: the only place where
// these tolerances stand.
#pragma once

#include "runtime/duration.h"

namespace tolvaro::watching {

// A ball stands, as a player sees it, while its places of this long of play lie within a box as
// wide as its own radius; then it is sent on.
inline constexpr Duration standTime = 250ms;

// One that stands again, within its radius of where it was sent on from, has not left: it is sent
// on again once its places of half that time lie within the box.

// Degrees by which its heading changes from one frame to the next, at the least, where it turns.
inline constexpr float turnAngle = 10;

// A turn that sets the ball on the line and heading of one of its last turns puts it on a path
// that it has flown before: within these units across the line and degrees of heading, and no
// farther along it than the ball flies in a frame and these units.
inline constexpr int turnsRemembered = 12;
inline constexpr float sameLine = 2;
inline constexpr float sameHeading = 3;

// Degrees by which a ball that goes round one path again is turned off it.
inline constexpr float offItsPath = 7;

// A ball sent on from where it stood goes the way it came, or the nearest way to that, at its
// speed or at least at the launch speed: one along which it could fly so many of its radii without
// meeting a solid, but one that it leaves, more than the box in which it stood; where there is
// none, one with room for the less. The ways tried, evenly round.
inline constexpr float roomToLeave = 2;
inline constexpr float roomAhead = 1;
inline constexpr int waysTried = 36;

// Where it has no way at all, it is moved out first, as below, to a place with room to leave.

// The big ball that stands with no way with room to leave, even once moved out, is shut in too
// tightly for its size: it becomes the small ball where it stands, which is sent on.

// A ball is moved where it has sunk into a solid by more than these units, or where it stands with
// no way that has room: by the least way, no longer than so many of its radii, to a place where it
// has room to go on and is clear of every solid by `clear` units.
inline constexpr float sunkDeep = 4;
inline constexpr float farthestMove = 5;
inline constexpr float clear = 1;

// Where there is no such place, as for the big ball among knobs, one where it has sunk into no
// solid by more than these units, which the solver mends unseen, and has room to go on for this
// share of what was asked.
inline constexpr float crowded = 2;
inline constexpr float crowdedRoom = 0.5F;

// On the way there, the ball goes only where a body of this radius would meet nothing, but a solid
// that it leaves: the small ball less a unit, so neither ball passes a gap that the small one
// could not, not even one cell wide, and the big ball that has grown where it has no room goes
// where the small one could.
inline constexpr float passingRadius = 15;

// Nor does it cross a solid, unless that has come up round it: one that holds its centre, or one
// that moved, lit or rose within so many of the ball's radii of it, and that it has stayed as near
// to since. A closed gate stands still, and the runtime keeps a ball's centre out of it, so it is
// never crossed, however hard the ball hits it.
inline constexpr float cameUpWithin = 1;

// A contact that begins this soon after the last one with that body began or ended is part of
// the same rattle, however long it goes on, and pays nothing more.
inline constexpr Duration rattleTime = 50ms;

}  // namespace tolvaro::watching
