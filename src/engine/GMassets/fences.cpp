// The four laser fences: switched, killing, timed and coin-dropping.
#include "engine/GMassets/FenceLine.h"
#include "engine/GMassets/mechanisms.h"
#include "engine/gameCtrl/endings.h"

namespace tolvaro {
namespace {

struct FenceKind {
    const char* beam;
    float width;
    int fittings;  // the number of its plate and post pictures
    int beamBody;  // the name of the beam's body
    bool burns;    // a lit beam loses the ball
    bool pays;     // every touch of the beam drops a coin at the ball
};

// clang-format off
constexpr FenceKind switchFence{"fenceLaser",  14, 1, BodyName::laser,     false, false};
constexpr FenceKind killFence  {"fenceLaserR",  7, 3, BodyName::laser,     true,  false};
constexpr FenceKind timerFence {"fenceLaserG", 14, 2, BodyName::laser,     false, false};
constexpr FenceKind coinFence  {"fenceLaserY", 14, 4, BodyName::coinlaser, false, true};
// clang-format on

constexpr Size postSize{84, 28};

// A timed fence counts again a moment after it has turned over. A replay turns it over too.
constexpr auto restAfterToggle = 100ms;
constexpr Pace timedFencePace{.leadIn = usualLeadIn,
                              .stepTime = restAfterToggle,
                              .replayLeadIn = usualLeadIn + restAfterToggle};

constexpr float beamAlpha = 0.75F;  // without HD; with it, the beam flickers from 0.7 to 1
constexpr auto bodyLag = 50ms;

// The beam between its two plates.
class Laser {
public:
    Laser(Play& play, Group& group, const FenceKind& kind, const FenceLine& line, bool lit)
        : play_(play),
          burns_(kind.burns),
          beam_(group.picture(play.art.blkPath(kind.beam), {line.length, kind.width}, line.centre(),
                              line.angle)),
          body_(play.physics, kind.beamBody, blockPhysics, beam_.size(), line.centre(), line.angle),
          plate1_(play.physics, BodyName::post, blockPhysics, Circle{12}, line.end1),
          plate2_(play.physics, BodyName::post, blockPhysics, Circle{12}, line.end2) {
        const auto plate = play.art.blkPath(numbered("fencePlate", kind.fittings));
        const auto post = play.art.blkPath(numbered("fencePost", kind.fittings));
        group.picture(plate, oneCell, line.end1);
        group.picture(plate, oneCell, line.end2);
        group.picture(post, postSize, line.end1, line.angle);
        group.picture(post, postSize, line.end2, line.angle + 180);
        beam_.alpha = beamAlpha;
        setLit(lit);
        body_.setActive(lit);
    }

    // Or about to be, once the ball is out of its way.
    bool lit() const { return lit_; }
    Body& body() { return body_; }

    // Silently. The body follows the picture a moment later. A beam that would light across the
    // ball, and does not burn it, lights as it puts the ball out of its way, or waits where it
    // cannot; its body waits until the ball is out of its way.
    void setLit(bool lit) {
        lit_ = lit;
        beam_.cancel();
        if (!lit) {
            beam_.visible = false;
            beam_.after(bodyLag, [this] { body_.setActive(false); });
            return;
        }
        whenClear(ComingUp::puttingOut, [this] {
            beam_.visible = true;
            beam_.after(bodyLag,
                        [this] { whenClear(ComingUp::now, [this] { body_.setActive(true); }); });
            if (!play_.switches.HD) return;
            beam_.everyFrame([this] { beam_.set({.alpha = 0.1 * play_.random.between(7, 10)}); });
        });
    }

private:
    // A beam that burns the ball lights across it all the same.
    void whenClear(ComingUp enough, Action light) {
        if (burns_) return light();
        whenItMayComeUp(play_, beam_, body_, std::move(light), enough);
    }

    Play& play_;
    bool burns_;
    bool lit_ = false;
    Picture& beam_;
    Body body_;
    Body plate1_;
    Body plate2_;
};

class SwitchedFence : public SwitchedPiece {
public:
    SwitchedFence(Play& play, const FenceKind& kind, Cell switchCell, const FenceLine& line,
                  bool lit)
        : SwitchedPiece(play, twoCells, switchCell.centreOf(twoCells), switchRest),
          builtLit_(lit),
          lever_(addFaces({"switchBlockOFF", "switchBlockON"}, twoCells,
                          switchCell.centreOf(twoCells))),
          laser_(play, *group_, kind, line, lit) {
        lever_.show(lit ? 1 : 0);
        if (!kind.burns) return;
        onBallArriving(laser_.body(), [this] {
            if (!play_.effects.invincActive) burnBall(play_, Sfx::furnKill);
        });
    }

private:
    void setLeverAndBeam(bool lit) {
        lever_.show(lit ? 1 : 0);
        laser_.setLit(lit);
    }

    void work() override {
        setLeverAndBeam(!laser_.lit());
        play_.sound.playSound(laser_.lit() ? Sfx::laserOn : Sfx::laserOff);
    }

    void rewind() override { setLeverAndBeam(builtLit_); }

    bool builtLit_;
    Faces lever_;
    Laser laser_;
};

class TimedFence : public TimedPiece {
public:
    TimedFence(Play& play, const FenceKind& kind, const FenceLine& line, Timing timing, bool lit)
        : TimedPiece(play, timing, timedFencePace),
          builtLit_(lit),
          laser_(play, *group_, kind, line, lit) {
        if (!kind.pays) return;
        onBallArriving(laser_.body(), [this] {
            play_.pickups().dropCoin(play_.ball().position());
            play_.sound.playSound(Sfx::laserHit);
            play_.mechanics().checkMinVel();
        });
    }

private:
    // Also when a replay lights it as it was built.
    void turnAudibly(bool lit) {
        laser_.setLit(lit);
        play_.sound.playSound(lit ? Sfx::laserOnG : Sfx::laserOffG);
    }

    void step() override { turnAudibly(!laser_.lit()); }
    void rewind() override { turnAudibly(builtLit_); }

    bool builtLit_;
    Laser laser_;
};

}  // namespace

void Level::buildFence(int srow, int scol, int row1, int col1, int row2, int col2, int state) {
    place<SwitchedFence>(switchFence, Cell{srow, scol}, FenceLine({row1, col1}, {row2, col2}),
                         state == 1);
}

void Level::buildKillFence(int srow, int scol, int row1, int col1, int row2, int col2, int state) {
    place<SwitchedFence>(killFence, Cell{srow, scol}, FenceLine({row1, col1}, {row2, col2}),
                         state == 1);
}

void Level::buildTimerFence(int row1, int col1, int row2, int col2, int period, int state,
                            int delay) {
    place<TimedFence>(timerFence, FenceLine({row1, col1}, {row2, col2}), Timing{period, delay},
                      state == 1);
}

void Level::buildCoinFence(int row1, int col1, int row2, int col2, int period, int state,
                           int delay) {
    place<TimedFence>(coinFence, FenceLine({row1, col1}, {row2, col2}), Timing{period, delay},
                      state == 1);
}

}  // namespace tolvaro
