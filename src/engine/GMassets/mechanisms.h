// The two ways in which a mechanism is worked: by the clock, or by the ball on a switch.
#pragma once

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {

// As a level gives it.
struct Timing {
    int period;  // half-seconds
    int delay;   // seconds

    Duration every() const { return period * 500ms; }
    Duration wait() const { return std::chrono::seconds(delay); }
};

// How a kind of timed piece keeps time, besides the period and delay that a level gives it.
struct Pace {
    Duration leadIn;        // from the build to the first count, before the delay
    Duration stepTime;      // from a step to the next count
    Duration replayLeadIn;  // from a replay to the first count, before the delay
};

// The lead-in of most timed pieces.
inline constexpr auto usualLeadIn = 100ms;

// Steps once a period of unpaused play. No time is counted while a step is under way.
class TimedPiece : public BlockAsset {
protected:
    TimedPiece(Play& play, Timing timing, Pace pace);

    virtual void step() = 0;

    // The built state, at once.
    virtual void rewind() = 0;

    // Asked before every tick: a piece that answers false counts no more until a replay.
    virtual bool keepsCounting() { return true; }

    void stopCounting() { counter_.stop(); }

private:
    void resetBlockDefaults() final;
    void countAfter(Duration wait);

    Timing timing_;
    Pace pace_;
    TickCounter counter_;
};

// How long a switch that the ball has worked takes no notice of it.
inline constexpr auto switchRest = 2500ms;

// Is worked when the ball touches its switch, which then rests for a while.
class SwitchedPiece : public BlockAsset {
protected:
    SwitchedPiece(Play& play, Size switchSize, Vec2 switchCentre, Duration rest);

    virtual void work() = 0;

    // The built state, at once.
    virtual void rewind() = 0;

private:
    void resetBlockDefaults() final;

    Body switch_;
    bool cooling_ = false;
};

}  // namespace tolvaro
