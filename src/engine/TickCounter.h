#pragma once

#include "engine/state.h"
#include "runtime/Clock.h"

namespace tolvaro {

// Measures time in play. No tick starts while the game is paused; one that has started is counted.
class TickCounter {
public:
    TickCounter(Clock& clock, const GameFlags& flags, Duration tick = 100ms)
        : flags_(flags), tick_(tick), counting_(clock) {}

    // Counts from 0, in place of any count under way, and acts once at the limit.
    void start(int limit, Action atLimit);
    void stop() { counting_.cancel(); }

private:
    void addTick();

    const GameFlags& flags_;
    Duration tick_;
    Scope counting_;
    int ticksLeft_ = 0;
    bool busy_ = false;
    Action atLimit_;
};

}  // namespace tolvaro
