#pragma once

#include <functional>

#include "engine/state.h"
#include "runtime/Clock.h"

namespace tolvaro {

// The tick of most timed effects and mechanisms.
inline constexpr Duration usualTick = 100ms;

// Measures time in play. No tick starts while the game is paused; one that has started is counted.
class TickCounter {
public:
    TickCounter(Clock& clock, const GameFlags& flags, Duration tick = usualTick)
        : flags_(flags), tick_(tick), counting_(clock) {}

    // How many whole ticks make up that much play.
    int ticksIn(Duration span) const { return static_cast<int>(span / tick_); }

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
