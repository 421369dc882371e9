/*
 * Flattens the node tree into a draw list and routes touches to listeners. A touch picks its touch
 * and tap targets once, when it begins, and holds them weakly, so a node that has gone simply
 * hears nothing.
 */
#include "runtime/Stage.h"

#include <utility>

namespace tolvaro {
namespace {

// How far a tap may stray, as a share of the screen's height.
constexpr float tapSlop = 0.012F;

}  // namespace

Stage::Stage(Device& device, Clock& clock)
    : device_(device),
      clock_(clock),
      root_(*this),
      scene_(root_.group()),
      dialogs_(root_.group(device.screenSize().half())) {}

DrawList Stage::drawList() const {
    DrawList list;
    root_.draw(list, {}, 1);
    return list;
}

Stage::Target Stage::targetAt(Vec2 point, auto event) const {
    Node::Targets targets;
    root_.covers(point, targets);
    for (const auto& target : targets) {
        if (((*target).*event).heard()) return target;
    }
    return {};
}

void Stage::touch(Touch touch) {
    using enum Touch::Phase;
    if (touch.phase == began) {
        finger_ = {touch.at, targetAt(touch.at, &Node::Listeners::touch),
                   targetAt(touch.at, &Node::Listeners::tap)};
    }
    const float strayed = (touch.at - finger_.start).length();
    // On a screen 1000 pixels high the limit is 12. Going beyond it drops the tap for good, even
    // if the finger returns.
    if (strayed > tapSlop * device_.screenSize().height) finger_.tapped.reset();

    const Finger finger = touch.phase == ended ? std::exchange(finger_, {}) : finger_;
    if (const auto touched = finger.touched.lock()) touched->touch(touch);
    if (touch.phase != ended) return;

    const auto tapped = finger.tapped.lock();
    // Searched again after the touch handler has run, since that may have changed what lies there.
    if (tapped && tapped == targetAt(finger.start, &Node::Listeners::tap).lock()) tapped->tap();
}

}  // namespace tolvaro
