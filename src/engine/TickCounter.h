#pragma once

#include <functional>

#include "engine/state.h"
#include "runtime/Clock.h"

namespace tolvaro {

// Measures time in play. No tick starts while the game is paused; one that has started is counted.
class TickCounter {
public:
    TickCounter(Clock& clock, const GameFlags& flags, Duration tick = 100ms)
        : flags_(flags), tick_(tick), counting_(clock) {}

    // Counts from 0, in place of any count under way, and acts once at the limit. `goesOn`, when
    // given, is asked after every tick short of the limit, and ends the count by answering false.
    void start(int limit, Action atLimit, std::function<bool()> goesOn = {});
    void stop() { counting_.cancel(); }

private:
    void addTick();

    const GameFlags& flags_;
    Duration tick_;
    Scope counting_;
    int ticksLeft_ = 0;
    bool busy_ = false;
    Action atLimit_;
    std::function<bool()> goesOn_;
};

}  // namespace tolvaro
