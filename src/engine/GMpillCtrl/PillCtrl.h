#pragma once

#include <optional>

#include "engine/GMpills.h"
#include "engine/TickCounter.h"

namespace tolvaro {

// Shakes the play area a few units each frame.
class Tremor {
public:
    explicit Tremor(Play& play);

    void start(int least, int most);
    void stop();

private:
    Play& play_;
    Scope shaking_;
};

// The ball grows, plays big for ten seconds and shrinks again.
class BigBall {
public:
    explicit BigBall(Play& play);

    void start();

    // Before its time, where it has been held with no room near.
    void endEarly();

private:
    void resetBigBall();

    Play& play_;
    TickCounter life_;
    Tremor bigBallVibrate_;
    std::optional<Physics::Pause> shrinking_;
    Scope waiting_;
};

// For a few seconds the ball goes through breakable blocks and nothing burns it.
class Invincibility {
public:
    explicit Invincibility(Play& play);

    void start();
    void resetInvinc();

private:
    void fadeOut();

    Play& play_;
    TickCounter life_;
    std::optional<Physics::Pause> haloMoving_;
};

// What a caught capsule does. The effects end by themselves, or with the attempt.
class PillCtrl {
public:
    explicit PillCtrl(Play& play);

    void pillCaught(PillType toolPillType);

    // Whether a running effect keeps that capsule from dropping.
    bool heldBack(PillType type) const;

    void resetInvinc() { invincibility_.resetInvinc(); }
    void endBigBall() { bigBall_.endEarly(); }

    // Undoes what the effects did to the things that outlast the attempt. The rest of what they
    // did goes with the attempt.
    void undoLastingEffects();

private:
    void apply(PillType type);
    void resizePaddle(bool longer);
    void shakeScreen();
    void magnetise();
    void resetMagnet();
    void moveUpPaddle();
    void rainCoins();
    void rainGems();
    void startLightning();
    void strikeBlock(int strikesLeft);

    Play& play_;
    TickCounter paddlePillCount_;
    TickCounter shakePillCount_;
    TickCounter magnetPillCount_;
    TickCounter moveUpPillCount_;
    TickCounter lightningCount_;
    Tremor screenShake_;
    BigBall bigBall_;
    Invincibility invincibility_;
    Scope pending_;
};

}  // namespace tolvaro
