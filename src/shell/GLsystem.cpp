/*
 * One mask at most exists at a time: it is built on demand, can change its opacity while up, and
 * is dropped once its fade ends. fading_ is true only during that fade.
 */
#include "shell/GLsystem.h"

#include <utility>

namespace tolvaro {
namespace {

constexpr auto fade = 250ms;

}  // namespace

void TapMask::buildTapMask(std::optional<float> alpha) {
    // A mask on its way out is replaced, not revived, so the new one starts at the opacity asked
    // for.
    if (std::exchange(fading_, false)) TAPMASK_.reset();

    if (!TAPMASK_) {
        TAPMASK_ = own(layers_.MASKgroup.group());
        shade_ = &TAPMASK_->rect({layers_.geometry.dvW, layers_.geometry.dvH}, black);
        shade_->anchor = Anchor::topLeft;
        shade_->alpha = alpha.value_or(unnoticeable);
        shade_->swallowInput();
        log_("TAPMASK ACTIVE");
    } else if (alpha) {
        shade_->to({.alpha = alpha}, fade);
        log_("TAPMASK ALPHA ADJUSTED TO:{:g}", *alpha);
    }
}

void TapMask::removeTapMask() {
    // Without a mask, the test stops before fading_ is set; during a fade, a second call changes
    // nothing.
    if (!TAPMASK_ || std::exchange(fading_, true)) return;
    TAPMASK_->to({.alpha = 0}, fade).then([this] {
        TAPMASK_.reset();
        fading_ = false;
        log_("TAPMASK DUMPED");
    });
}

}  // namespace tolvaro
