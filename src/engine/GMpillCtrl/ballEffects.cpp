// The two effects that change the ball itself.
#include <utility>

#include "engine/GMpillCtrl/PillCtrl.h"
#include "engine/Play.h"

namespace tolvaro {
namespace {

constexpr int bigBallLife = 100;  // ticks
constexpr int ticksPerSecond = 10;
constexpr auto haloMove = 500ms;

}  // namespace

BigBall::BigBall(Play& play)
    : play_(play),
      life_(play.runtime.clock, play.flags),
      bigBallVibrate_(play),
      waiting_(play.runtime.clock) {}

void BigBall::start() {
    Ball& ball = play_.ball();
    if (ball.held()) {  // a portal has it, and lets go within a second or so
        waiting_.after(frameTime, [this] { start(); });
        return;
    }
    play_.effects.bigBallActive = true;
    play_.paddle().keepWithinLimits(!ball.ballLaunched());
    play_.sound.playSound(Sfx::pillGrab);
    // The ten seconds and the tremor begin only when `grow` calls back, while the flag is already
    // up from the start of the growth.
    ball.grow([this] {
        bigBallVibrate_.start(-3, 3);
        life_.start(bigBallLife, [this] { resetBigBall(); });
    });
}

void BigBall::endEarly() {
    // While the ball still grows, its counter has not been started, and once it shrinks the flag
    // is already down; neither is cut short here.
    if (!play_.effects.bigBallActive || play_.ball().changingSize()) return;
    // A counter left running would call `resetBigBall` a second time.
    life_.stop();
    resetBigBall();
}

void BigBall::resetBigBall() {
    shrinking_.emplace(play_.physics);
    play_.effects.bigBallActive = false;
    bigBallVibrate_.stop();
    play_.ball().shrink([this] {
        play_.attempt->pillCtrl.resetInvinc();
        shrinking_.reset();
    });
}

Invincibility::Invincibility(Play& play) : play_(play), life_(play.runtime.clock, play.flags) {}

void Invincibility::start() {
    const int ticks = ticksPerSecond * play_.random.between(3, 6);
    haloMoving_.emplace(play_.physics);
    play_.effects.invincActive = true;
    play_.block.toggleINVINCblocks(true);
    play_.sound.playSound(Sfx::pillGrab);
    play_.sound.playSound(Sfx::invincBall);

    Shape& halo = play_.ball().invincBall();
    halo.show();
    halo.from({.scale = 5, .alpha = 0.5}, haloMove).eased(Easing::inExpo).then([this, ticks] {
        haloMoving_.reset();
        life_.start(ticks, [this] { fadeOut(); });
    });
}

void Invincibility::fadeOut() {
    haloMoving_.emplace(play_.physics);
    play_.sound.playSound(Sfx::invincBall);
    // The blocks turn back as the fade begins, but `invincActive` stays up through it, so that
    // `resetInvinc` still does its work at the end.
    play_.block.toggleINVINCblocks(false);
    play_.ball()
        .invincBall()
        .to({.scale = 5, .alpha = 0}, haloMove)
        .eased(Easing::inExpo)
        .then([this] { resetInvinc(); });
}

void Invincibility::resetInvinc() {
    play_.runtime.log("RESETTING INVINCIBALL");
    // The fade, the shrinking of the big ball and the end of the attempt all lead here; the first
    // clears the flag, and later calls stop at this line.
    if (!std::exchange(play_.effects.invincActive, false)) return;
    life_.stop();
    haloMoving_.reset();
    play_.block.toggleINVINCblocks(false);

    Shape& halo = play_.ball().invincBall();
    halo.cancel();
    halo.hide();
    // The fade leaves the halo at scale 5 and alpha 0, while the next `start` animates from values
    // of its own to those set here.
    halo.set({.scale = 1, .alpha = 1});
}

}  // namespace tolvaro
