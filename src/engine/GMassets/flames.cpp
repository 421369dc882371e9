// Furnaces, and the spouts that they feed.
#include <utility>

#include "engine/GMassets/mechanisms.h"
#include "engine/gameCtrl/endings.h"

namespace tolvaro {
namespace {

// A furnace and its spouts wake a moment after the level is built, and a while after a replay.
constexpr auto wakesAfterBuild = 250ms;
constexpr auto wakesAfterReplay = 1250ms;

// Furnaces 1 and 2 each have their own spouts; all other numbers share theirs.
bool& furnaceDead(Play& play, int number) {
    // The index can only be 0, 1 or 2: furnace 1 uses slot 0, furnace 2 uses slot 1, and furnaces
    // 3 and 7 would both use slot 2.
    return play.counters.furnaceDead.at(number == 1 || number == 2 ? number - 1 : 2);
}

// Wears down under ball hits and lightning: hitsLeft_ counts to 0, with smoke and then shaking on
// the way, and at 0 die() sets the flag that FlameSpout polls. The puff and shake loops and the
// explosion run in pending_, so one cancel ends them together.
class Furnace : public BlockAsset {
public:
    Furnace(Play& play, Vec2 centre, int number, int hits)
        : BlockAsset(play),
          centre_(centre),
          base_(addFaces({"flameBoilerBase", "flameBoilerBaseDead"}, boilerSize, centre)),
          boiler_(addFaces({"flameBoiler", "flameBoilerDead"}, boilerSize, centre)),
          explosion_(own(
              play.layers.GMVFX.picture(play.art.gameImgPath("explosion"), {300, 300}, centre))),
          body_(play.physics, BodyName::furnace, blockPhysics, Size{72, 40}, centre),
          number_(number),
          hitsToDie_(hits) {
        standNew(wakesAfterBuild);
        onBallArriving(body_, [this] {
            hit();
            play_.mechanics().checkMinVel();
        });
    }

private:
    static constexpr Size boilerSize{88, 60};
    static constexpr int smokesWithHitsLeft = 5;
    static constexpr int shakesWithHitsLeft = 3;
    static constexpr int pointsForKill = 250;

    // The explosion bursts out, then grows on as it fades, and is gone a moment after that began.
    static constexpr auto burstTime = 150ms;
    static constexpr auto fadeTime = 150ms;
    // From death this makes 150 ms of burst plus 250 ms, so the picture goes at about 400 ms, 100
    // ms after its fade has ended.
    static constexpr auto goneAfterFadeBegins = 250ms;

    // A live furnace puffs every 250 to 400 ms, a dead one smoulders more steadily.
    static constexpr auto puffStep = 50ms;
    static constexpr int fewestPuffSteps = 5;
    static constexpr int mostPuffSteps = 8;
    static constexpr auto smoulderEvery = 350ms;

    // Serves both the constructor and a replay. pending_ must hold no puff loop on entry, or two
    // would run side by side; reset() cancels it beforehand.
    void standNew(Duration firstPuff) {
        hitsLeft_ = hitsToDie_;
        smoking_ = shaking_ = false;
        showDead(false);
        explosion_->hide();
        explosion_->set({.scale = 0.1, .alpha = 1});
        pending_.after(firstPuff, [this] { puff(); });
    }

    void showDead(bool dead) {
        base_.show(dead ? 1 : 0);
        boiler_.show(dead ? 1 : 0);
        // Shaking can stop with the boiler off its centre, so it is put back.
        boiler_.picture().position = centre_;
    }

    // Puts itself back in pending_ each time, so the loop runs until die() or a reset cancels it,
    // with smoking_ read afresh at each puff.
    void puff() {
        Random& random = play_.random;
        play_.vfx().furnacePuffVFX(centre_ - Vec2{28, 14});
        if (smoking_) {
            const Vec2 leak{random.between(-30, 30), random.between(-20, 20)};
            play_.vfx().deadfurnacePuffVFX(centre_ + leak);
        }
        pending_.after(puffStep * random.between(fewestPuffSteps, mostPuffSteps),
                       [this] { puff(); });
    }

    void shake() {
        pending_.everyFrame([this] {
            const Vec2 jolt{play_.random.between(-3, 3), play_.random.between(-2, 2)};
            // Each jolt starts from centre_ and not from the last position, so the boiler never
            // drifts.
            boiler_.picture().position = centre_ + jolt;
        });
    }

    void hit() {
        if (hitsLeft_ > 0) {
            wear();
            play_.vfx().orangeFlashVFX();
        }
        play_.sound.playSound(Sfx::furnHit);
    }

    // One sign of damage at a time.
    void wear() {
        // hitsLeft_ must be above 0 on entry. A furnace of 10 hits smokes at 5 left and shakes at
        // 3; one of 3 hits smokes at 2 left, shakes at 1 and dies on the third.
        if (--hitsLeft_ == 0) {
            die();
        } else if (hitsLeft_ <= smokesWithHitsLeft && !smoking_) {
            smoking_ = true;
        } else if (hitsLeft_ <= shakesWithHitsLeft && !std::exchange(shaking_, true)) {
            shake();
        }
    }

    void die() {
        // Must come first: it ends the puffs and jolts, and called later it would also drop the
        // explosion steps laid below.
        pending_.cancel();
        showDead(true);
        furnaceDead(play_, number_) = true;
        play_.hud.updateScore(pointsForKill);
        play_.sound.playSound(Sfx::furnKill);

        explosion_->show();
        explosion_->to({.scale = 0.5}, burstTime).within(pending_).then([this] {
            explosion_->to({.scale = 1, .alpha = 0.1}, fadeTime).within(pending_);
            pending_.after(goneAfterFadeBegins, [this] { explosion_->hide(); });
            play_.vfx().redFlashVFX();
            smoulder();
        });
    }

    void smoulder() {
        play_.vfx().deadfurnacePuffVFX(centre_);
        pending_.after(smoulderEvery, [this] { smoulder(); });
    }

    void rcvStrike() override {
        if (hitsLeft_ > 0) hit();
        strike(centre_ + boilerSize.half());
    }

    void resetBlockDefaults() override { standNew(wakesAfterReplay); }

    Vec2 centre_;
    Faces base_;
    Faces boiler_;
    Owned<Picture> explosion_;
    Body body_;
    int number_;
    int hitsToDie_;
    // 0 means dead; hit() and rcvStrike() both go by it.
    int hitsLeft_ = 0;
    bool smoking_ = false;
    // Keeps wear() from starting a second frame loop.
    bool shaking_ = false;
};

// Burns and rests by turns, until its furnace dies or lightning strikes it.
class FlameSpout : public TimedPiece {
public:
    FlameSpout(Play& play, Vec2 point, float angle, Timing timing, bool burning, int furnace)
        : TimedPiece(play, timing, spoutPace),
          post_(addPicture("flamePost", postSize, {})),
          postOff_(addPicture("flamePostOff", postSize, {})),
          flame_(group_->sprite(play.sprites.flameBurstKit, sequence::flameBurst, {240, 120})),
          postBody_(play.physics, BodyName::post, blockPhysics, Circle{12}, point),
          flameBody_(play.physics, BodyName::flame, fieldSensor,
                     Polygon{{120, 0}, {90, -12}, {16, -8}, {16, 4}, {90, 12}}, point, angle),
          builtBurning_(burning),
          furnace_(furnace) {
        group_->set({.at = point, .rotation = angle});
        addPicture("transparency", {240, 60}, {});
        flame_.play();
        // The base constructor cannot call this override, so the built state is set here, once the
        // pictures exist.
        FlameSpout::rewind();
        onBallArriving(flameBody_, [this] {
            // burning_ alone decides, not the look of the flame, so a pilot light does no harm
            // even while it is still shrinking.
            if (!burning_ || play_.effects.invincActive) return;
            play_.runtime.log("FLAME WAS TOUCHED");
            burnBall(play_, Sfx::flameDeath);
        });
    }

private:
    static constexpr Size postSize{84, 28};
    static constexpr Pose fullFlame{.x = 80, .scale = 1};
    static constexpr Pose pilotLight{.x = 40, .xScale = 0.3, .yScale = 0.4};

    // It counts again at once after it has turned over, while the flame still changes.
    static constexpr auto turnOverTime = 250ms;
    // With period 4 and delay 1, counting starts 250 + 1000 = 1250 ms after the build, and the
    // first turn comes about 2 s of play later.
    static constexpr Pace spoutPace{
        .leadIn = wakesAfterBuild, .stepTime = 0ms, .replayLeadIn = wakesAfterReplay};

    // Going out for good: the cold post fades in, a burning flame shrinks to a pilot light, and
    // the flame fades almost away before post and flame are hidden.
    static constexpr auto coldPostFadesIn = 800ms;
    static constexpr auto flameShrinks = 500ms;
    static constexpr auto flameFades = 1200ms;
    static constexpr float fadedFlame = 0.2F;

    // Needs pending_ cancelled beforehand, or the end of an old goOut() could hide the post and
    // flame again.
    void rewind() override {
        out_ = false;
        burning_ = builtBurning_;
        flame_.set(burning_ ? fullFlame : pilotLight);
        flame_.alpha = 1;
        flame_.show();
        post_.show();
        postOff_.hide();
    }

    // It looks at its furnace before every tick.
    bool keepsCounting() override {
        if (!furnaceDead(play_, furnace_)) return true;
        goOut();
        return false;
    }

    void step() override {
        burning_ = !burning_;
        flame_.to(burning_ ? fullFlame : pilotLight, turnOverTime).within(pending_);
        play_.sound.playSound(burning_ ? Sfx::flameBurn : Sfx::flameOff);
    }

    void goOut() {
        // Both the furnace's death and lightning lead here, and out_ lets only the first through
        // until a replay.
        if (std::exchange(out_, true)) return;
        // A wait for the next count sits in pending_ and a running count in the counter, so both
        // are stopped, before the fading steps go into pending_.
        pending_.cancel();
        stopCounting();
        postOff_.show();
        postOff_.alpha = 0;
        postOff_.to({.alpha = 1}, coldPostFadesIn).within(pending_);
        // burning_ goes false at once, so the flame no longer kills during the 1.2 s that it takes
        // to fade.
        if (std::exchange(burning_, false)) flame_.to(pilotLight, flameShrinks).within(pending_);
        flame_.to({.alpha = fadedFlame}, flameFades)
            .eased(Easing::inExpo)
            .within(pending_)
            .then([this] {
                post_.hide();
                flame_.hide();
            });
    }

    void rcvStrike() override {
        burning_ = false;  // so the flame fades without shrinking
        goOut();
        strike(group_->position);
    }

    Picture& post_;
    Picture& postOff_;
    Sprite& flame_;
    Body postBody_;
    Body flameBody_;
    bool builtBurning_;
    int furnace_;
    bool burning_ = false;
    bool out_ = false;
};

}  // namespace

void Level::buildFlameFurnace(int row, int col, int furnace, int hits) {
    place<Furnace>(Cell{row, col}.point() + Vec2{30, 15}, furnace, hits);
}

void Level::buildFlameSpout(int row, int col, int dir, int period, int state, int delay,
                            int furnace) {
    // dir counts in steps of 30 degrees: 3 gives 0, along the x axis, and 6 gives 90. A state
    // other than 1 starts as a pilot light.
    place<FlameSpout>(Cell{row, col}.point(), static_cast<float>(30 * dir - 90),
                      Timing{period, delay}, state == 1, furnace);
}

}  // namespace tolvaro
