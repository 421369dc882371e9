// Keeps a flying ball from being held by anything: one that stands in a nook is sent on the way
// it came, one that goes round a path again is turned off it, and one that a solid has sunk into
// is moved out by the least way. What it holds the ball to stands in `watching.h`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/GMmechanics/Loop.h"
#include "engine/GMmechanics/Stand.h"

namespace tolvaro {

struct Play;
class Ball;

// Whether the ball flies freely in this frame: launched, not ended, held, changing size, nor in a
// world or a game that stands still.
bool fliesFreely(const Play& play);

class Watch {
public:
    Watch(Play& play, Ball& ball) : play_(play), ball_(ball) {}

    // After the ball's speed has been kept in bounds.
    void everyFrame();

    // A path that takes the ball to the paddle is the player's to change.
    void metPaddle() { loop_.clear(); }

    // What the watch did, for whoever measures play.
    struct Rescues {
        int sentOn = 0;
        int turnedOff = 0;
        int shrunk = 0;            // the big ball that had no room near
        std::vector<float> moves;  // units
    };
    const Rescues& rescues() const { return rescues_; }

private:
    void noteWhatCameUpRound();
    bool moveOut(float room);
    std::optional<Vec2> roomyWay(Vec2 wanted, float room) const;
    void sendOn();
    void turnOff();

    Play& play_;
    Ball& ball_;
    Stand stand_;
    Loop loop_;
    Rescues rescues_;
    Duration searchAgainAt_{};                // of the game's time
    std::vector<std::uint32_t> cameUpRound_;  // the serials of solids that it may be moved across
    std::optional<Vec2> sentOnFrom_;          // until it has gone its radius from there
};

}  // namespace tolvaro
