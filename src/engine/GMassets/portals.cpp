#include <deque>

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {
namespace {

// From the ball's touch. It is drawn in, shrinking, then comes out at the other end and grows.
constexpr auto drawnIn = 50ms;
constexpr auto shrinksIn = 500ms;
constexpr auto arrives = 600ms;
constexpr auto released = 1250ms;

// Then the pair rests for a while of unpaused play, and glows again before it opens.
constexpr auto coolsDown = 1500ms;
constexpr auto glowsAgain = 300ms;
constexpr auto opensAfterReplay = 150ms;

// Swallows the ball at either end, lets it out at the other, and then rests.
class PortalPair : public BlockAsset {
public:
    PortalPair(Play& play, Vec2 first, Vec2 second)
        : BlockAsset(play),
          glow_(own(play.layers.GMVFX.group())),
          coolDown_(play.runtime.clock, play.flags) {
        addMouth(first, second);
        addMouth(second, first);
    }

private:
    void addMouth(Vec2 here, Vec2 there) {
        addPicture("portalBlock", {40, 40}, here);
        glow_->sprite(play_.sprites.portalKit, sequence::portal1, portalGlowSize, here).play();
        Body& mouth =
            mouths_.emplace_back(play_.physics, BodyName::portal, fieldSensor, Circle{12}, here);
        onBall(mouth, [this, here, there](bool /*began*/) {
            if (play_.effects.bigBallActive || play_.ball().held()) return;
            carry(here, there);
            rest();
        });
    }

    // These steps belong to the ball, and end with it if something kills it on the way.
    void carry(Vec2 from, Vec2 to) {
        Ball& ball = play_.ball();
        Scope& journey = play_.mechanics().untilEnding;
        ball.hold();
        play_.sound.playSound(Sfx::portalMove);
        journey.after(drawnIn, [&ball, &journey, from] {
            ball.group().to({.at = from}, shrinksIn).within(journey);
            ball.picture().to({.scale = 0.1}, shrinksIn).within(journey);
        });
        journey.after(arrives, [&ball, &journey, to] {
            ball.group().position = to;
            ball.picture().to({.scale = 1}, released - arrives).within(journey);
        });
        journey.after(released, [this, &ball] {
            const Vec2 scatter{play_.random.between(-4, 5), play_.random.between(-4, 5)};
            ball.steer([scatter](Vec2 velocity) { return velocity + scatter * 10; });
            ball.release();
            play_.sound.playSound(Sfx::ballLaunch);
        });
    }

    void rest() {
        for (Body& mouth : mouths_) mouth.setActive(false);
        glow_->to({.alpha = 0.25}, arrives).within(pending_);
        pending_.after(released, [this] {
            coolDown_.start(coolDown_.ticksIn(coolsDown), [this] {
                glow_->to({.alpha = 0.95}, glowsAgain).within(pending_).then([this] { open(); });
            });
        });
    }

    void open() {
        glow_->alpha = 1;
        for (Body& mouth : mouths_) mouth.setActive(true);
    }

    void resetBlockDefaults() override {
        coolDown_.stop();
        pending_.after(opensAfterReplay, [this] { open(); });
    }

    Owned<Group> glow_;
    std::deque<Body> mouths_;
    TickCounter coolDown_;
};

}  // namespace

void Level::buildPortalBlks(int row1, int col1, int row2, int col2) {
    place<PortalPair>(Cell{row1, col1}.point(), Cell{row2, col2}.point());
}

}  // namespace tolvaro
