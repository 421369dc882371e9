/*
 * Holds the paddle as one group with a bar for each length, of which one at a time is shown and
 * has an active body. `paddleXPos_` is the place that the ball rides on, and the group's x may lag
 * behind it after `keepWithinLimits` until a drag, `recentre` or `setLength` brings them together.
 * Touches on the pad move both, within limits read afresh from the level and the big ball's
 * effect.
 */
#include "engine/GMmechanics/Paddle.h"

#include <algorithm>

#include "engine/Play.h"

namespace tolvaro {
namespace {

struct Model {
    const char* letter;
    float width;
    float shadowScale;
};

// By Length.
constexpr std::array models{Model{"N", 160, 1}, Model{"B", 240, 1.5F}, Model{"S", 100, 0.6F}};

constexpr float thickness = 20;
constexpr float usualShadowDrop = 20;
constexpr int bigBallMargin = 18;

}  // namespace

// The body is a sensor, so the solver does not turn the ball: `Mechanics` steers the rebound at
// the contact. `picture` is built first because the other two take its size.
Paddle::Bar::Bar(Paddle& paddle, const char* letter, float width)
    : picture(
          paddle.pictures_.picture(paddle.play_.art.gameImgPath(fmt::format(
                                       "paddleBar{}{}", letter, paddle.play_.header.paddBallSkin)),
                                   {width, thickness})),
      magnet(paddle.play_.header.pillType5
                 ? &paddle.paddleMag_.picture(
                       paddle.play_.art.gameImgPath(fmt::format("paddleMag{}", letter)),
                       picture.size())
                 : nullptr),
      body(paddle.play_.physics, BodyName::paddle, {.sensor = true, .filter = collFltrPaddle},
           picture.size(), *paddle.group_) {}

Paddle::Paddle(Play& play)
    : play_(play),
      group_(own(play.layers.GMaction.group())),
      paddleShdw_(group_->group()),
      pictures_(group_->group()),
      paddleMag_(group_->group()),
      listening_(play.runtime.clock) {
    recentre();
    setHeight(homeY);
    if (play.switches.HD) paddleShdw_.picture(play.art.gameImgPath("paddleShdw"), {200, 32});
    for (const Model& model : models) bars_.emplace_back(*this, model.letter, model.width);
    setLength(Length::normal);
    showMagnet(false);
    play.field.paddlePad().onTouch(listening_, [this](Touch touch) { dragPaddle(touch); });
}

int Paddle::paddMaxXL() const {
    return cellSize * play_.level.leftEdge - 314 +
           (play_.effects.bigBallActive ? bigBallMargin : 0);
}

int Paddle::paddMaxXR() const {
    return cellSize * play_.level.rightEdge - 316 -
           (play_.effects.bigBallActive ? bigBallMargin : 0);
}

float Paddle::withinLimits(float x) const {
    // Needs a left limit no greater than the right, as `std::clamp` does.
    return std::clamp(x, static_cast<float>(paddMaxXL()), static_cast<float>(paddMaxXR()));
}

void Paddle::keepWithinLimits(bool atOnce) {
    paddleXPos_ = withinLimits(paddleXPos_);
    if (atOnce) group_->position.x = paddleXPos_;
}

void Paddle::recentre() {
    // Floors to a whole unit on either side of zero: a sum of -3 gives -2.
    paddleXPos_ = std::floor(static_cast<float>(paddMaxXL() + paddMaxXR()) / 2);
    group_->position.x = paddleXPos_;
    grabOffset_.reset();
}

void Paddle::setHeight(float paddleYPos) {
    // A glide still running would go on moving the height set here.
    group_->cancel();
    group_->position.y = paddleYPos;
    settleShadow();
}

void Paddle::settleShadow() {
    paddleShdw_.position.y = usualShadowDrop;
}

void Paddle::glideTo(float paddleYPos, float shadowDrop, Duration time) {
    group_->to({.y = paddleYPos}, time).move(paddleShdw_.position.y, shadowDrop);
}

void Paddle::setLength(Length length) {
    const auto chosen = static_cast<std::size_t>(length);
    for (Bar& bar : bars_) {
        const bool inUse = &bar == &bars_[chosen];
        bar.picture.visible = inUse;
        bar.body.setActive(inUse);
        if (bar.magnet != nullptr) bar.magnet->visible = inUse;
    }
    paddleShdw_.scale.x = models.at(chosen).shadowScale;
    group_->position.x = paddleXPos_;
}

void Paddle::dragPaddle(Touch touch) {
    // Comes before the flags are read, so a finger lifted during a pause lets go, and one that
    // came down then drags nothing afterwards.
    if (touch.phase != Touch::Phase::moved) grabOffset_.reset();
    const GameFlags& flags = play_.flags;
    if (flags.gamePaused || !flags.levelReady || flags.lockApp) return;

    // At 150 percent this is 6 tenths, so a touch at 100 counts as 60.
    const int dragTenths = 1000 / play_.geometry.scalePercent;  // 1 / dispScale, rounded down
    const float x = touch.at.x * static_cast<float>(dragTenths) / 10;
    if (touch.phase == Touch::Phase::began) {
        grabOffset_ = x - position().x;
    } else if (grabOffset_) {
        group_->position.x = paddleXPos_ = withinLimits(x - *grabOffset_);
    }
}

}  // namespace tolvaro
