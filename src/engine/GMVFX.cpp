/*
 * Plays one-shot effects: each is a node that is posed, animated to a last pose and then removed
 * through `leave`. Flashes, puffs and rings share `effects_`, bolts have `bolts_`, and the red
 * flash goes straight into the stage's scene. No handle to a running effect is kept, so several
 * can overlap.
 */
#include "engine/GMVFX.h"

#include "engine/Play.h"
#include "shell/style.h"

namespace tolvaro {
namespace {

// The tween is returned so that the caller can still choose its easing. The node must not be used
// after the tween ends.
Tween& leave(Node& node, const Pose& lastPose, Duration time) {
    return node.to(lastPose, time).then([&node] { node.remove(); });
}

}  // namespace

VFX::VFX(Play& play)
    : play_(play),
      effects_(own(play.layers.GMVFX.group())),
      bolts_(own(play.layers.GMplayArea->group())) {}

void VFX::flash(Color color, Duration fade, Easing easing) {
    leave(effects_->rect(backdropSize, color), {.alpha = 0}, fade).eased(easing);
}

void VFX::redFlashVFX() {
    Runtime& runtime = play_.runtime;
    const Size screen = runtime.device.screenSize();
    Shape& glare = runtime.stage.scene().rect(screen, {255, 0, 0, 150}, screen.half());
    leave(glare, {.alpha = 0}, 750ms).eased(Easing::inExpo);
}

void VFX::puff(Vec2 at, const Puff& puff) {
    Picture& cloud = effects_->picture(play_.art.gameImgPath("poof"), {120, 120}, at);
    cloud.set(puff.from);
    // The fade starts late but ends with the move: at 350ms of a 700ms life, it lasts the other
    // 350ms. The puff is captured by value because callers pass a temporary, gone before the timer
    // fires.
    cloud.after(puff.fadeAfter,
                [&cloud, puff] { cloud.to({.alpha = puff.fadeTo}, puff.life - puff.fadeAfter); });
    leave(cloud, puff.to, puff.life);
}

void VFX::spawnPoofVFX(Vec2 at) {
    // A draw of 1 starts the cloud at -50 degrees and one of 8 at -85; it then unwinds to 0.
    const int rotation = -45 - 5 * play_.random.between(1, 8);
    puff(at, {.from = {.scale = 0.25, .rotation = rotation, .alpha = 0.5},
              .to = {.scale = 1, .rotation = 0},
              .life = 700ms,
              .fadeAfter = 350ms,
              .fadeTo = 0.1F});
}

void VFX::pillSpawnVFX(Vec2 at, int VFXcolor) {
    Picture& ring = effects_->picture(play_.art.gameImgPath(numbered("pillSpawnVFX", VFXcolor)),
                                      {128, 128}, at);
    ring.set({.scale = 0.25});
    leave(ring, {.scale = 1.25, .alpha = 0.05}, 750ms);
}

void VFX::furnacePuffVFX(Vec2 at) {
    Random& random = play_.random;
    // Subtracted below, and y grows downwards, so the smoke rises: a drift of (2, 7) ends 20 to
    // the left and 70 up.
    const Vec2 drift{random.between(-2, 2), random.between(4, 7)};
    puff(at, {.from = {.scale = 0.25, .rotation = random.between(-90, -50), .alpha = 0.7},
              .to = {.at = at - drift * 10, .scale = 1, .rotation = 0},
              .life = 1100ms,
              .fadeAfter = 550ms,
              .fadeTo = 0.1F});
}

void VFX::deadfurnacePuffVFX(Vec2 at) {
    Random& random = play_.random;
    const Vec2 drift{random.between(-3, 3), random.between(-3, 3)};
    puff(at, {.from = {.scale = 0.5, .rotation = random.between(-90, -50), .alpha = 0.25},
              .to = {.at = at - drift * 10, .scale = 2, .rotation = 0},
              .life = 1200ms,
              .fadeAfter = 500ms,
              .fadeTo = 0.05F});
}

void VFX::spawnStrike(Vec2 at) {
    play_.sound.playSound(Sfx::lightningStrike);
    lightningFlashVFX();

    Group& lightningBolt = bolts_->group(at);
    lightningBolt.sprite(play_.sprites.lightningKit1, sequence::liteHit, liteHitSize).play();
    Sprite& flashBolt =
        lightningBolt.sprite(play_.sprites.lightningKit2, sequence::liteBolt, liteBoltSize);
    flashBolt.anchor = Anchor::left;
    // Turned about its left end, from 220 degrees for a draw of 1 to 315 for 20. Straight up is
    // 270, so the bolt always reaches upwards from the point struck.
    flashBolt.set({.rotation = 5 * (43 + play_.random.between(1, 20))});
    flashBolt.play();
    lightningBolt.after(250ms, [&lightningBolt] { leave(lightningBolt, {.alpha = 0}, 500ms); });
}

}  // namespace tolvaro
