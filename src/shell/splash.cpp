#include "shell/splash.h"

#include "shell/style.h"

namespace tolvaro {
namespace {

constexpr int introSide = 250;  // at a scale of 100 percent
constexpr Size tapStripSize{768, 64};
constexpr Vec2 tapStripPlace{0, 103};

// The strip that asks for a tap fades in, and the tapped splash fades out; quicker in the test
// build.
constexpr auto stripFadesIn = 1000ms;
constexpr auto splashFadesOut = 800ms;
constexpr auto testStripFadesIn = 100ms;
constexpr auto testSplashFadesOut = 200ms;

}  // namespace

Splash::Splash(Stage& stage, const Geometry& geometry)
    : stage_(stage), geometry_(geometry), armed_(stage.clock()) {
    const int side = introSide * geometry.scalePercent / 100;
    intro_ = own(stage.scene().picture("intro.png", {side, side}, geometry.toScreen({})));
}

void Splash::buildSplash() {
    splash_ = own(geometry_.scaledLayer(stage_.scene()));
    splash_->picture("splash.jpg", layoutSize);
    strip_ = &splash_->picture("splashTap.jpg", tapStripSize, tapStripPlace);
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
    strip_->to({.alpha = 1}, shell.switches.TESTMODE ? testStripFadesIn : stripFadesIn)
        .eased(Easing::inExpo)
        .then(armSplash);
}

void Splash::tapSplash(Shell& shell, const Action& startFE) {
    armed_.cancel();
    strip_->remove();
    shell.sound.playSound(Sfx::btnClick2);
    startFE();
    splash_->to({.alpha = 0}, shell.switches.TESTMODE ? testSplashFadesOut : splashFadesOut)
        .eased(Easing::inExpo)
        .then([this] { splash_.reset(); });
}

}  // namespace tolvaro
