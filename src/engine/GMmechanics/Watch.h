// Keeps a flying ball from being held by anything, and never by putting it elsewhere: one that
// stands in a nook is sent on the way it came, and led back out by its own way in where that does
// not free it; one that goes round a path again is turned off it, the big ball that has no room
// becomes the small one, and nothing comes up through the ball or shuts it in. What it holds the
// ball to stands in `watching.h`.
#pragma once

#include <optional>

#include "engine/GMmechanics/Lead.h"
#include "engine/GMmechanics/Loop.h"
#include "engine/GMmechanics/Stand.h"
#include "engine/GMmechanics/watching.h"
#include "runtime/Physics.h"

namespace tolvaro {

struct Play;
class Ball;

// Whether the ball flies freely in this frame: launched, not ended, held, changing size, nor in a
// world or a game that stands still.
bool fliesFreely(const Play& play);

// Follows the ball's stand as the watch does: one that is no longer in play stands no more, and
// one that does not fly freely is not looked at.
void follow(Stand& stand, const Play& play);

// How a flap or door leaf that sweeps goes on, in each frame, given where it would be in the next:
// ahead where that leaves the ball clear; else held while the ball has a way to leave, and back
// while it has none.
enum class Sweep { ahead, held, back };

// Whether a solid may come up now: where it leaves the ball room; not yet, while it puts the ball
// out of its way; or not while the ball is near and has not that room.
enum class ComingUp { now, puttingOut, waits };

// What the pieces that move ask of the watch, before there is a ball in play too.
Sweep sweepOf(const Play& play, const Body& leaf, Placement next);
ComingUp mayComeUp(Play& play, const Body& solid, std::optional<Placement> at = {});

// Calls `comeUp` in the first frame, from now on, in which the solid may come up, placed at `at`:
// `now`, or also while it puts the ball out of its way. The wait ends silently with `owner`.
void whenItMayComeUp(Play& play, Scope& owner, const Body& solid, Action comeUp,
                     ComingUp enough = ComingUp::now, std::optional<Placement> at = {});

class Watch {
public:
    Watch(Play& play, Ball& ball) : play_(play), ball_(ball) {}

    // After the ball's speed has been kept in bounds.
    void everyFrame();

    // A path that takes the ball to the paddle is the player's to change.
    void metPaddle() { loop_.clear(); }

    Sweep sweepOf(const Body& leaf, Placement next) const;

    // Whether a solid may come up now, placed at `at` (by default where it stands): only where it
    // leaves the ball room. A ball in its way that has room on the side where its centre lies is
    // put out on that side.
    ComingUp letsComeUp(const Body& solid, std::optional<Placement> at = {});

    // What the watch did, for whoever measures play.
    struct Rescues {
        int sentOn = 0;     // from where it stood
        int turnedOff = 0;  // a path that it flew round
        int putOut = 0;     // of what came up round it
        int shrunk = 0;     // the big ball that had no room near
        int ledOut = 0;     // of a nook, by its own way in
    };
    const Rescues& rescues() const { return rescues_; }

private:
    Vec2 cameFrom() const;
    std::optional<Vec2> roomyWay(Vec2 wanted, float room) const;
    std::optional<std::vector<Vec2>> wayBackOut() const;
    void sendOn(Vec2 wanted);
    float squeezedBy() const;
    bool rattlesShutIn() const;
    bool leadOut();
    void leadOn();
    void endLead();
    void shrink();
    void turnOff();

    Play& play_;
    Ball& ball_;
    Stand stand_;
    Stand nook_{watching::nearBy};
    Loop loop_;
    Rescues rescues_;
    std::optional<Duration> sinceSentOn_;  // until it has left
    std::optional<Duration> sinceLed_;     // or a lead was looked for
    std::optional<Lead> lead_;
};

}  // namespace tolvaro
