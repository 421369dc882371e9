/*
 * Cycles clock-driven pieces through wait, count and step, and lets a switch work once per rest.
 * Waits sit in pending_, which BlockAsset::reset() cancels before either resetBlockDefaults()
 * runs.
 */
#include "engine/GMassets/mechanisms.h"

#include <utility>

namespace tolvaro {

TimedPiece::TimedPiece(Play& play, Timing timing, Pace pace)
    : BlockAsset(play), timing_(timing), pace_(pace), counter_(play.runtime.clock, play.flags) {
    countAfter(pace.leadIn + timing.wait());
}

void TimedPiece::countAfter(Duration wait) {
    pending_.after(wait, [this] {
        if (!keepsCounting()) return;
        counter_.start(
            counter_.ticksIn(timing_.every()),
            [this] {
                step();
                countAfter(pace_.stepTime);
            },
            [this] { return keepsCounting(); });
    });
}

void TimedPiece::resetBlockDefaults() {
    // The count runs in counter_, not in pending_, so the cancel in reset() does not reach it.
    counter_.stop();
    rewind();
    countAfter(pace_.replayLeadIn + timing_.wait());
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
    // reset() has cancelled the step that would clear this.
    cooling_ = false;
    rewind();
}

}  // namespace tolvaro
