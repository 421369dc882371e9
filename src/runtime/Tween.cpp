/*
 * Moves floats from their starting values to targets as game time passes. Each advance first
 * shifts the start by the time that the pace holds back, then derives progress from the time since
 * that start, writes the tracks and, at the end, drops the lease and runs the final action.
 */
#include "runtime/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/Clock.h"

namespace tolvaro {
namespace {

float inExpo(float t) {
    // The formula gives 2^-10 at 0, so 0 is handled apart to begin exactly at the starting value.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

float ease(Easing easing, float t) {
    switch (easing) {
        case Easing::inExpo:
            return inExpo(t);
        case Easing::inOutExpo:
            return t < 0.5F ? inExpo(2 * t) / 2 : 1 - inExpo(2 - 2 * t) / 2;
        case Easing::linear:
            break;
    }
    return t;
}

}  // namespace

Tween::Tween(Lease owner, Duration start, Duration length)
    : owner_(std::move(owner)), start_(start), lastAdvance_(start), length_(length) {}

Tween& Tween::move(float& value, float target) {
    tracks_.push_back({&value, value, target});
    return *this;
}

Tween& Tween::eased(Easing easing) {
    easing_ = easing;
    return *this;
}

Tween& Tween::then(Action done) {
    done_ = std::move(done);
    return *this;
}

Tween& Tween::within(Scope& scope) {
    otherOwners_.push_back(scope.lease());
    return *this;
}

Tween& Tween::pacedBy(std::function<float()> pace) {
    pace_ = std::move(pace);
    return *this;
}

bool Tween::live() const {
    return !owner_.expired() &&
           std::ranges::none_of(otherOwners_, [](const Lease& other) { return other.expired(); });
}

void Tween::advance(Duration now) {
    if (pace_) {
        const auto lost =
            std::chrono::duration_cast<Duration>((1 - pace_()) * (now - lastAdvance_));
        // Pace 0 shifts the start by the whole interval, pace -1 by twice that. The cap at now
        // keeps progress from falling below 0.
        start_ = std::min(start_ + lost, now);
    }
    lastAdvance_ = now;
    const bool over = now - start_ >= length_;
    const float progress = over ? 1 : ease(easing_, seconds(now - start_) / seconds(length_));
    for (const Track& track : tracks_) *track.value = std::lerp(track.from, track.to, progress);
    if (!over) return;
    // Makes live() false before the action runs.
    owner_.reset();
    if (done_) done_();
}

}  // namespace tolvaro
