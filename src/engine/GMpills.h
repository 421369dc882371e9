#pragma once

#include <optional>

#include "runtime/Group.h"
#include "runtime/Physics.h"

namespace tolvaro {

struct Play;

// Numbered as the level header's switches are.
enum class PillType {
    extraLife = 1,
    longPaddle,
    shortPaddle,
    screenShake,
    magnet,
    bigBall,
    invincible,
    moveUp,
    coinRain,
    gemRain,
    lightningStorm,
};

// The one capsule that can be in play: whether it drops, its fall and its catch.
class Capsule {
public:
    explicit Capsule(Play& play) : play_(play) {}

    // A destroyed block asks for a capsule. It may get a coin instead, or nothing.
    void dropPill(Vec2 at);

    void executePillDrop(PillType toolPillType, Vec2 at);

    // From the decision to drop until the effect is applied or the capsule is lost.
    bool toolPillLive() const { return toolPill_ != nullptr; }

private:
    void drawPillType(Vec2 at);
    void catchPill(Contact contact, PillType toolPillType);
    void hidePill();
    void resetPill();

    Play& play_;
    Owned<Sprite> toolPill_;
    std::optional<Body> body_;
};

}  // namespace tolvaro
