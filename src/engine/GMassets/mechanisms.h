// The two ways in which a mechanism is worked: by the clock, or by the ball on a switch.
#pragma once

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {

// As a level gives it.
struct Timing {
    int period;  // half-seconds
    int delay;   // seconds

    int ticks() const { return 5 * period; }
    Duration wait() const { return std::chrono::seconds(delay); }
};

// Steps once a period of unpaused play. No time is counted while a step is under way.
class TimedPiece : public BlockAsset {
protected:
    TimedPiece(Play& play, Timing timing, Duration stepTime, Duration extraWaitAfterReset);

    virtual void step() = 0;

    // The built state, at once.
    virtual void rewind() = 0;

private:
    void resetBlockDefaults() final;
    void countAfter(Duration wait);

    Timing timing_;
    Duration stepTime_;
    Duration extraWaitAfterReset_;
    TickCounter counter_;
};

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
