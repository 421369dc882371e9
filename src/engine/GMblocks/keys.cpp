// Keys and tickets, which open the bonus and super-bonus levels.
#include <utility>

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {
namespace {

constexpr int keyPoints = 50;
constexpr auto keyVanishes = 50ms;  // after the ball has left it

// Only marks its level: clearing the level that holds it is what opens that.
class LevelKey : public BlockAsset {
public:
    LevelKey(Play& play, Cell cell, int opens, bool super)
        : BlockAsset(play),
          picture_(
              addPicture(super ? "SBkeyBlock" : "keyBlock", twoCells, cell.centreOf(twoCells))),
          body_(play.physics, BodyName::key, fieldSensor, twoCells, picture_.position) {
        onBall(body_, [this, opens, super](bool began) { began ? take(opens, super) : vanish(); });
    }

private:
    void take(int opens, bool super) {
        if (std::exchange(taken_, true)) return;
        if (super) {
            play_.counters.superkeyGrabbed = opens;
        } else {
            play_.counters.keyGrabbed = true;
            play_.level.keyLevelToUnlock = opens;
        }
        play_.hud.updateScore(keyPoints);
        play_.sound.playSound(Sfx::keyGrab);
    }

    // It stays in view while the ball passes through it.
    void vanish() {
        pending_.after(keyVanishes, [this] {
            body_.setActive(false);
            picture_.hide();
        });
    }

    void resetBlockDefaults() override {
        taken_ = false;
        picture_.show();
        body_.setActive(true);
    }

    Picture& picture_;
    Body body_;
    bool taken_ = false;
};

// Lies under blocks. Once they are gone one touch readies it and the next takes it, for good.
class Ticket : public BlockAsset {
public:
    Ticket(Play& play, Cell cell, int level, bool shown)
        : BlockAsset(play),
          picture_(addPicture("ticket", {60, 60}, cell.centreOf({60, 60}))),
          copy_(own(addPicture("ticket", {120, 120}, picture_.position))),
          body_(play.physics, BodyName::ticket, fieldSensor, Circle{36}, picture_.position),
          level_(level),
          shown_(shown) {
        restoreLook();
        onBallLeaving(body_, [this] {
            if (state_ == State::unready) pending_.after(revealDelay, [this] { testReveal(); });
            if (state_ == State::ready) take();
        });
    }

private:
    // An unready ticket may already show; it turns as it is revealed, and then waits to be taken.
    enum class State { unready, revealing, ready, taken };

    static constexpr int area = 4;  // cells
    static constexpr auto revealDelay = 250ms;

    // Seen only if built so, and not yet taken; the copy put away.
    void restoreLook() {
        picture_.visible = shown_ && state_ != State::taken;
        copy_->hide();
        copy_->set({.scale = 0.5, .rotation = 0});
    }

    Tween& animate(const Pose& pose, Duration time) {
        return copy_->to(pose, time).within(pending_);
    }

    void testReveal() {
        if (state_ != State::unready) return;
        const int uncovered = play_.counters.ticketRevealCount;
        if (uncovered > 1) picture_.show();
        if (uncovered != area) return;

        state_ = State::revealing;
        picture_.hide();
        copy_->show();
        animate({.scale = 0.33}, 250ms).then([this] {
            animate({.scale = 0.66, .rotation = -180}, 150ms).then([this] {
                animate({.scale = 0.5, .rotation = -360}, 150ms).then([this] {
                    state_ = State::ready;
                    restoreLook();
                    picture_.show();
                });
            });
        });
    }

    void take() {
        state_ = State::taken;
        ++play_.settings.configTable.TICKETCOUNT;
        play_.settings.saveData();
        play_.db.update(level_, {.ticketGrabbed = true});
        switchOffSoon(body_);

        picture_.hide();
        copy_->moveTo(play_.layers.GMVFX);
        copy_->show();
        animate({.at = Vec2{}, .scale = 1, .rotation = -360}, 250ms);
        pending_.after(500ms, [this] {
            animate({.at = Vec2{-60, -540}, .scale = 0.5, .rotation = 720, .alpha = 0.5}, 650ms)
                .then([this] { copy_->hide(); });
        });
    }

    void resetBlockDefaults() override {
        if (state_ != State::taken) state_ = State::unready;
        body_.setActive(state_ != State::taken);
        restoreLook();
    }

    Picture& picture_;
    Owned<Picture> copy_;  // twice the size, for the animations
    Body body_;
    int level_;
    bool shown_;
    State state_ = State::unready;
};

}  // namespace

void Level::buildKey(int row, int col, int level, int kind) {
    play.level.availKeyLvlID = level;
    play.runtime.log("availKeyLvlID={}", level);
    const bool super = kind != 0;
    if (!super || !play.db.row(level).unlocked) place<LevelKey>(Cell{row, col}, level, super);
}

void Level::buildTicket(int row, int col, int level, int shown) {
    if (!play.db.row(level).ticketGrabbed) place<Ticket>(Cell{row, col}, level, shown == 1);
}

}  // namespace tolvaro
