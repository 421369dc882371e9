// Knobs and bollards: round studs of one cell.
#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {
namespace {

class Stud : public BlockAsset {
protected:
    Stud(Play& play, Cell cell, std::string_view base, std::string_view top, float radius)
        : BlockAsset(play),
          centre_(cell.centreOf(oneCell)),
          top_(addOnBase(base, top)),
          body_(play.physics, BodyName::deadBlk, blockPhysics, Circle{radius}, centre_) {
        addScar(1, 1, centre_);
    }

    void rcvStrike() override {
        strike(centre_);
        showScar();
    }

    Vec2 centre_;
    Picture& top_;
    Body body_;

private:
    Picture& addOnBase(std::string_view base, std::string_view top) {
        addPicture(base, oneCell, centre_).look.tint = {120, 120, 120};
        return addPicture(top, oneCell, centre_);
    }
};

// Jitters, and drops something every time the ball leaves it.
class Knob : public Stud {
public:
    enum class Yield { rubies, coins, emeralds };

    Knob(Play& play, Cell cell, int kind)
        : Stud(play, cell, "deadBlock5-1x1", numbered("rotHinge", kind), 12) {
        top_.everyFrame([this] {
            top_.position =
                centre_ + Vec2{play_.random.between(-2, 3), play_.random.between(-2, 3)};
        });
        onBallLeaving(body_, [this, cell, kind] {
            drop(static_cast<Yield>(kind), cell.corner() + Vec2{12, 20});
            play_.mechanics().checkMinVel();
        });
    }

private:
    void drop(Yield yield, Vec2 at) {
        switch (yield) {
            case Yield::rubies:
                return play_.pickups().dropGem(Gem::ruby, at);
            case Yield::emeralds:
                return play_.pickups().dropGem(Gem::emerald, at);
            case Yield::coins:
                play_.pickups().dropCoin(at, Coin::five);
                return play_.sound.playSound(Sfx::safeHit);
        }
    }
};

// Rises and sinks on its own timing: it changes after a drawn number of steps, counted from a
// moment after its build. After a replay it draws its state anew, and shows it a little later.
constexpr auto bollardStep = 200ms;
constexpr auto countsAfterBuild = 50ms;
constexpr auto redrawsAfterReplay = 250ms;
constexpr auto showsAfterReplay = 300ms;
constexpr int fewestSteps = 16;
constexpr int mostSteps = 25;
constexpr int fewestStepsAfterReplay = 13;
constexpr int mostStepsAfterReplay = 22;

class Bollard : public Stud {
public:
    Bollard(Play& play, Cell cell)
        : Stud(play, cell, "ballard0", "ballard1", 8),
          steps_(play.runtime.clock, play.flags, bollardStep) {
        up_ = toss();
        stand();
        pending_.after(countsAfterBuild, [this] { flipAfterUsualWait(); });
    }

private:
    bool toss() { return play_.random.between(0, 1) == 1; }

    void stand() {
        top_.visible = up_;
        body_.setActive(up_);
    }

    // It rises only once the ball is out of its way.
    void move() {
        rising_.cancel();
        const auto show = [this] {
            stand();
            play_.sound.playSound(up_ ? Sfx::doorHit : Sfx::btnClick1);
        };
        up_ ? whenItMayComeUp(play_, rising_, body_, show) : show();
    }

    void flipAfterUsualWait() { flipAfter(play_.random.between(fewestSteps, mostSteps)); }

    void flipAfter(int steps) {
        steps_.start(steps, [this] {
            up_ = !up_;
            move();
            flipAfterUsualWait();
        });
    }

    // From then on it looks raised, but lets the ball through.
    void rcvStrike() override {
        pending_.cancel();
        rising_.cancel();
        steps_.stop();
        Stud::rcvStrike();
        top_.show();
        switchOffSoon(body_);
    }

    void resetBlockDefaults() override {
        steps_.stop();
        rising_.cancel();
        pending_.after(redrawsAfterReplay, [this] {
            up_ = toss();
            const int steps = play_.random.between(fewestStepsAfterReplay, mostStepsAfterReplay);
            flipAfter(steps - 1);  // the first step is counted at once
        });
        pending_.after(showsAfterReplay, [this] { move(); });
    }

    TickCounter steps_;
    Scope rising_{play_.runtime.clock};
    bool up_ = false;
};

}  // namespace

void Level::buildKnob(int row, int col, int kind) {
    place<Knob>(Cell{row, col}, kind);
}

void Level::buildBallard(int row, int col) {
    place<Bollard>(Cell{row, col});
}

}  // namespace tolvaro
