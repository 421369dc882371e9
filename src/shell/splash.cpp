#include "shell/splash.h"

#include "shell/style.h"

namespace tolvaro {

Splash::Splash(Stage& stage, const Geometry& geometry)
    : stage_(stage), geometry_(geometry), armed_(stage.clock()) {
    const int side = 250 * geometry.scalePercent / 100;
    intro_ = own(stage.scene().picture("intro.png", {side, side}, geometry.toScreen({})));
}

void Splash::buildSplash() {
    splash_ = own(geometry_.scaledLayer(stage_.scene()));
    splash_->picture("splash.jpg", layoutSize);
    strip_ = &splash_->picture("splashTap.jpg", {768, 64}, {0, 103});
    strip_->alpha = 0;
    splash_->swallowInput();  // also while it fades over the home screen's buttons
    intro_.reset();
}

void Splash::readySplash(Shell& shell, const Action& startFE) {
    const auto armSplash = [this, &shell, startFE] {
        splash_->onTap(armed_, [this, &shell, startFE] { tapSplash(shell, startFE); });
        shell.tapMask.removeTapMask();
        shell.runtime.log("ready");
    };
    strip_->to({.alpha = 1}, shell.switches.TESTMODE ? 100ms : 1000ms)
        .eased(Easing::inExpo)
        .then(armSplash);
}

void Splash::tapSplash(Shell& shell, const Action& startFE) {
    armed_.cancel();
    strip_->remove();
    shell.sound.playSound(Sfx::btnClick2);
    startFE();
    splash_->to({.alpha = 0}, shell.switches.TESTMODE ? 200ms : 800ms)
        .eased(Easing::inExpo)
        .then([this] { splash_.reset(); });
}

}  // namespace tolvaro
