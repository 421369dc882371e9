/*
 * Gives scene nodes their pose, tweens, listeners and place in the tree. A Pose is read through
 * eachProperty for setting and tweening alike. Listeners live in a shared block made at first
 * need, which can outlast the node.
 */
#include "runtime/Node.h"

#include <utility>

#include "runtime/Stage.h"

namespace tolvaro {

Node::Node(Stage& stage) : Scope(stage.clock()), stage_(stage) {
    ++stage_.nodeCount_;
}

Node::~Node() {
    --stage_.nodeCount_;
    if (listeners_) listeners_->nodeLives.reset();  // the stage may be calling them right now
}

void Node::eachProperty(const Pose& pose, const std::function<void(float&, float)>& visit) {
    const auto given = [&](float& property, std::optional<float> value) {
        if (value) visit(property, *value);
    };
    // A point wins over x and y, and scale over xScale and yScale; what is not given is not
    // visited.
    given(position.x, pose.at ? pose.at->x : pose.x);
    given(position.y, pose.at ? pose.at->y : pose.y);
    given(scale.x, pose.scale ? pose.scale : pose.xScale);
    given(scale.y, pose.scale ? pose.scale : pose.yScale);
    given(rotation, pose.rotation);
    given(alpha, pose.alpha);
}

void Node::set(const Pose& pose) {
    eachProperty(pose, [](float& property, float value) { property = value; });
}

Tween& Node::to(const Pose& pose, Duration length) {
    Tween& motion = tween(length);
    eachProperty(pose, [&](float& property, float target) { motion.move(property, target); });
    return motion;
}

Tween& Node::from(const Pose& pose, Duration length) {
    Tween& motion = tween(length);
    eachProperty(pose, [&](float& property, float value) {
        // The property jumps to the given value now and the tween leads back: with alpha at 1,
        // from alpha 0 starts at 0 and ends at 1.
        const float target = std::exchange(property, value);
        motion.move(property, target);
    });
    return motion;
}

Node::Listeners& Node::listeners() {
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    return *listeners_;
}

void Node::onTap(Action handler) {
    listeners().tap.listen(listeners().nodeLives, std::move(handler));
}

void Node::onTap(Scope& owner, Action handler) {
    listeners().tap.listen(owner.lease(), std::move(handler));
}

void Node::onTouch(Scope& owner, std::function<void(Touch)> handler) {
    listeners().touch.listen(owner.lease(), std::move(handler));
}

void Node::swallowInput() {
    onTap([] {});
    listeners().touch.listen(listeners().nodeLives, [](Touch) {});
}

void Node::moveTo(Group& parent) {
    // The position is not converted, so the node shifts on screen if the groups lie differently.
    parent.adopt(parent_->release(*this));
}

void Node::remove() {
    // The returned owner is dropped here, which destroys this node; nothing may use it afterwards.
    parent_->release(*this);
}

}  // namespace tolvaro
