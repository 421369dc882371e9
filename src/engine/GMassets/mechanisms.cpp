#include "engine/GMassets/mechanisms.h"

#include <utility>

namespace tolvaro {
namespace {

constexpr auto leadIn = 100ms;

}  // namespace

TimedPiece::TimedPiece(Play& play, Timing timing, Duration stepTime, Duration extraWaitAfterReset)
    : BlockAsset(play),
      timing_(timing),
      stepTime_(stepTime),
      extraWaitAfterReset_(extraWaitAfterReset),
      counter_(play.runtime.clock, play.flags) {
    countAfter(timing.wait() + leadIn);
}

void TimedPiece::countAfter(Duration wait) {
    pending_.after(wait, [this] {
        counter_.start(timing_.ticks(), [this] {
            step();
            countAfter(stepTime_);
        });
    });
}

void TimedPiece::resetBlockDefaults() {
    counter_.stop();
    rewind();
    countAfter(timing_.wait() + leadIn + extraWaitAfterReset_);
}

SwitchedPiece::SwitchedPiece(Play& play, Size switchSize, Vec2 switchCentre, Duration rest)
    : BlockAsset(play),
      switch_(play.physics, BodyName::switchPad, fieldSensor, switchSize, switchCentre) {
    onBallArriving(switch_, [this, rest] {
        if (std::exchange(cooling_, true)) return;
        work();
        pending_.after(rest, [this] { cooling_ = false; });
    });
}

void SwitchedPiece::resetBlockDefaults() {
    cooling_ = false;
    rewind();
}

}  // namespace tolvaro
