/*
 * Runs what scopes have scheduled, once a frame, and drops a step whose lease has expired.
 * Cancelling a scope therefore touches no list here: it lets the lease go, and finishFrame finds
 * that out.
 */
#include "runtime/Clock.h"

#include <algorithm>

namespace tolvaro {
namespace {

constexpr auto isLive = [](const auto& step) { return step->live(); };

// Steps added on the way wait for the next frame.
template <class Step>
void runEach(std::vector<std::unique_ptr<Step>>& steps, auto run) {
    // By index up to the old size, because an action may append and so move the vector's storage.
    for (std::size_t i = 0, count = steps.size(); i < count; ++i) {
        if (steps[i]->live()) run(*steps[i]);
    }
    std::erase_if(steps, std::not_fn(isLive));
}

}  // namespace

int Clock::pending() const {
    return static_cast<int>(
        std::ranges::count_if(timers_, [](const auto& timer) { return timer.second.live(); }) +
        std::ranges::count_if(tweens_, isLive) + std::ranges::count_if(handlers_, isLive));
}

void Clock::finishFrame() {
    while (!timers_.empty() && timers_.begin()->first <= now_) {
        // Taken out before it runs, since its action may arm timers. One armed with no delay still
        // runs in this frame.
        const auto timer = timers_.extract(timers_.begin());
        if (timer.mapped().live()) timer.mapped().action();
    }
    runEach(tweens_, [this](Tween& tween) { tween.advance(now_); });
    runEach(handlers_, [](Step& handler) { handler.action(); });
}

void Scope::after(Duration delay, Action action) {
    clock_.timers_.emplace(clock_.now_ + delay, Clock::Step{lease(), std::move(action)});
}

void Scope::everyFrame(Action action) {
    clock_.handlers_.push_back(
        std::make_unique<Clock::Step>(Clock::Step{lease(), std::move(action)}));
}

Tween& Scope::tween(Duration length) {
    return *clock_.tweens_.emplace_back(std::make_unique<Tween>(lease(), clock_.now_, length));
}

Lease Scope::lease() {
    // After cancel a new life starts here, and the old leases stay expired.
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

}  // namespace tolvaro
