// What the ball's watch holds a flying ball to, and what it does about it: the only place where
// these tolerances stand.
#pragma once

#include "engine/GMmechanics/ballRules.h"
#include "runtime/duration.h"
#include "runtime/geometry.h"

namespace tolvaro::watching {

// A ball stands, as a player sees it, while its places of this long of play lie within a box as
// wide as its own radius; then it is sent on.
inline constexpr Duration standTime = 250ms;

// One that still stands where it was sent on from, in that box, is sent on again once it has
// stood this long since.
inline constexpr Duration standsAgain = standTime / 2;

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

// Every rescue sends the ball on, never puts it elsewhere, at its speed or at least the launch
// speed: on the way wanted, or the nearest to it along which the ball could fly so many of its
// radii without meeting a solid, but one that it leaves; where there is none, one with room for
// the less. The ways tried, evenly round, wherever a way with room is asked for.
inline constexpr float roomToLeave = 2;
inline constexpr float roomAhead = 1;
inline constexpr int waysTried = 36;

// A ball that stands is sent the way it came: from the last place where it was before its places
// came to lie within a box so many of its radii wide, the nook it rattles in. One that came from
// nowhere that the watch saw is sent back the way it flies, or else down towards the paddle.
inline constexpr float nearBy = 3;
inline constexpr Vec2 lastResort{0, 1};

// One that stands again where it was sent on from, or whose places have lain within its nook for
// `inANook` with no way with room to leave, is led back out at its speed by the places that it
// came into the nook by, from one that it can reach straight, the way out that is least to fly.
// Each stretch of it must be free, now and as the ball comes to it, but for what the solver
// mends unseen, and no longer than the ball can fly in a frame, as a portal's is not. One that
// strays from it by these units, met by something, flies on from there.
inline constexpr float farthestStep =
    runawaySpeed * std::chrono::duration<float>(frameTime).count();
inline constexpr float astray = 2;
inline constexpr Duration inANook = 2 * standTime;

// The big ball that the solids round it, other than the paddle, have sunk into by more than these
// units between them, or that stands with no way with room to leave, is shut in too tightly for
// its size: it becomes the small ball where it stands, as at the end of its time, which goes on.
// Flown out of a slot narrower than itself, or on between two solids that it has grown into, the
// solver would squeeze it out with a jump. The small ball the solver pushes out.
inline constexpr float sunkDeep = 4;

// What comes up round a ball never goes through it, nor shuts it in. A beam that lights, a
// bollard that rises, a block that becomes solid or a door that turns does so only where it
// leaves the ball so many of its radii of room, and otherwise waits; a ball that it would sink
// into by more than `overlapsUnseen` units, which the solver mends unseen, and that has room on
// the side where its centre lies, is put out on that side, at least so steeply: the cosine of its
// heading to the way out. A flap or a door
// leaf that would sink so far into the ball in its next frame waits where it is, as a still
// solid that the ball leaves; one that closes on the ball within that room, while the ball stands
// or has no way with room to leave, swings back.
inline constexpr float roomLeft = 2;
inline constexpr float overlapsUnseen = 1;
inline constexpr float outAtLeast = 0.5F;

// A contact that begins this soon after the last one with that body began or ended is part of
// the same rattle, however long it goes on, and pays nothing more.
inline constexpr Duration rattleTime = 50ms;

}  // namespace tolvaro::watching
