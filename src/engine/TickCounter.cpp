/*
 * Each frame starts a delayed tick unless one is running or the game is paused, and addTick()
 * counts it off towards the action.
 */
#include "engine/TickCounter.h"

#include <utility>

namespace tolvaro {

void TickCounter::start(int limit, Action atLimit, std::function<bool()> goesOn) {
    stop();
    ticksLeft_ = limit;
    // stop() may have cut a tick short before addTick() could clear this, and a value left true
    // would block all later ticks.
    busy_ = false;
    atLimit_ = std::move(atLimit);
    goesOn_ = std::move(goesOn);
    counting_.everyFrame([this] {
        if (busy_ || flags_.gamePaused) return;
        busy_ = true;
        counting_.after(tick_, [this] { addTick(); });
    });
}

void TickCounter::addTick() {
    busy_ = false;
    if (--ticksLeft_ > 0) {
        if (goesOn_ && !goesOn_()) stop();
        return;
    }
    stop();
    std::exchange(atLimit_, {})();  // which may start the next count
}

}  // namespace tolvaro
