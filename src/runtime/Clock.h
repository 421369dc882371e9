// The game's own time, and the one rule for everything that happens later: it has an owner.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "runtime/Tween.h"
#include "runtime/duration.h"

namespace tolvaro {

class Clock {
public:
    Duration now() const { return now_; }

    // Timers, tweens and per-frame handlers whose owners live.
    int pending() const;

    void beginFrame() { now_ += frameTime; }

    // Runs the timers that are due, then the tweens, then the per-frame handlers.
    void finishFrame();

private:
    friend class Scope;

    struct Step {
        Lease owner;
        Action action;
        bool live() const { return !owner.expired(); }
    };

    Duration now_{};
    std::multimap<Duration, Step> timers_;  // equal times stay in the order armed
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Step>> handlers_;
};

// Owns timers, tweens, per-frame handlers and listeners, which end silently with it. A step may
// cancel or destroy its own scope.
class Scope {
public:
    explicit Scope(Clock& clock) : clock_(clock) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void after(Duration delay, Action action);
    void everyFrame(Action action);
    Tween& tween(Duration length);

    // Ends all that was started so far. The scope can be used again.
    void cancel() { life_.reset(); }

    Lease lease();
    Clock& clock() const { return clock_; }

private:
    Clock& clock_;
    std::shared_ptr<const void> life_;
};

}  // namespace tolvaro
