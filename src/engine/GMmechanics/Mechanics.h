#pragma once

#include <optional>

#include "engine/GMmechanics/Ball.h"
#include "engine/GMmechanics/Paddle.h"
#include "engine/GMmechanics/Watch.h"

namespace tolvaro {

// The rules of paddle and ball: launch, rebound, speed, and how a ball's life ends.
class Mechanics {
public:
    explicit Mechanics(Play& play);

    void velocityCheck();
    void checkMinVel();

    // A ball ends once, by a loss or at the exit, and then triggers nothing more.
    void killBall();
    void exitBall() { end(Ending::exited); }
    bool ended() const { return ending_.has_value(); }
    bool ballExited() const { return ending_ == Ending::exited; }

    // Stops the ended ball, and the world with it, once `delay` has passed.
    void haltBallAfter(Duration delay);

    // A new ball on the centred paddle. The running effects stay.
    void resetBallPaddle();

    Paddle paddle;
    Ball ball;
    Watch watch;

    // Owns the steps that must not happen once this ball has ended.
    Scope untilEnding;

private:
    enum class Ending { lost, exited };

    void launchBall();
    void ballCollision(Contact contact);
    void meetPaddle();
    void bumpBall();
    void catchBall();
    void end(Ending ending);

    Play& play_;
    std::optional<Ending> ending_;
    bool justLaunched_ = false;  // and has touched nothing since

    std::optional<Physics::Pause> halted_;
    Scope halting_;
    Scope listening_;
};

}  // namespace tolvaro
