/*
 * Makes a round bumper that flashes, scores and dings when the ball touches it or lightning
 * strikes it. Both ways lead to `bump`, whose timer calls `settle` to end the flash. Only touches
 * are held back by `guard_`, so one quick contact scores once.
 */
#include <utility>

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {
namespace {

constexpr BodyPreset bumperPhysics{.density = 5, .bounce = 1.05F, .filter = collFltrDefault};
constexpr Size bumperSize{128, 128};
constexpr float restingGlow = 0.95F;
constexpr float flashGlow = 1.15F;
constexpr auto flashLasts = 30ms;

// Kinds 1 to 4 score 10, 25, 50 and 100.
constexpr int pointsOf(int kind) {
    if (kind == 4) return 100;
    return kind > 1 ? 25 * (kind - 1) : 10;
}

// Throws the ball back a little harder, and scores.
class Bumper : public BlockAsset {
public:
    Bumper(Play& play, Vec2 centre, int rotation, int kind)
        : BlockAsset(play),
          glow_(group_->picture(play.art.gameImgPath(numbered("pillSpawnVFX", kind)), bumperSize,
                                centre)),
          body_(play.physics, BodyName::pinball, bumperPhysics, Circle{50}, centre),
          points_(pointsOf(kind)) {
        glow_.look.additive = true;
        settle();
        addPicture(numbered("pinballBmpr", kind), bumperSize, centre, static_cast<float>(rotation));
        addPicture("pinballBmprCap", bumperSize, centre);
        // Seen only in a build that shows the collision shapes, at the walls' opacity.
        group_->shape({50, 50}, {.fill = white.at(play.switches.HZA), .cornerRadius = 25}, centre);

        // A touch that outlasts the flash bumps again as it ends.
        onBall(body_, [this](bool began) {
            // Contact reports both its start and its end, and either can bump. The start sets the
            // guard, so an end within the flash adds nothing; the end then clears it, leaving the
            // next touch free to score.
            if (!std::exchange(guard_, true)) bump();
            if (!began) guard_ = false;
        });
    }

private:
    void bump() {
        glow_.set({.scale = flashGlow});
        pending_.after(flashLasts, [this] { settle(); });
        play_.mechanics().velocityCheck();
        play_.hud.updateScore(points_);
        play_.sound.playSound(Sfx::pinballDing);
    }

    void settle() {
        glow_.set({.scale = restingGlow});
        guard_ = false;
    }

    // A strike bumps without asking the guard, so it scores even during a flash.
    void rcvStrike() override {
        bump();
        strike(glow_.position);
    }

    // Puts out a flash that is still showing and clears the guard.
    void resetBlockDefaults() override { settle(); }

    Picture& glow_;
    Body body_;
    int points_;
    bool guard_ = false;
};

}  // namespace

void Level::buildPinballRound(int row, int col, int rotation, int kind) {
    place<Bumper>(Cell{row, col}.middleOfSquare(4), rotation, kind);
}

}  // namespace tolvaro
