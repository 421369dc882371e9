/*
 * Builds, owns, draws and hit-tests a group's children. The makers append a node through add and
 * then place it. The one vector of children serves as ownership, as drawing order and, read
 * backwards, as the order of touch.
 */
#include "runtime/Group.h"

#include <algorithm>

namespace tolvaro {
namespace {

template <class T>
T& placed(T& node, Vec2 at) {
    node.position = at;
    return node;
}

}  // namespace

Group& Group::group(Vec2 at) {
    return placed(add<Group>(), at);
}

Picture& Group::picture(const std::string& path, Size size, Vec2 at, float turn) {
    auto& made = add<Picture>(path, size);
    made.rotation = turn;
    return placed(made, at);
}

Sprite& Group::sprite(const SpriteSheet& sheet, const Sequence& sequence, Size size, Vec2 at) {
    auto& made = add<Sprite>(sheet, size);
    made.prepare(sequence);
    return placed(made, at);
}

Shape& Group::rect(Size size, Color fill, Vec2 at) {
    return shape(size, {.fill = fill}, at);
}

Shape& Group::shape(Size size, ShapeLook look, Vec2 at) {
    return placed(add<Shape>(size, std::move(look)), at);
}

Text& Group::text(std::string line, float fontSize, Color color, Vec2 at) {
    return placed(add<Text>(TextLook{std::move(line), fontSize, color}), at);
}

Node& Group::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Group::release(Node& child) {
    // The child must be in this group: the result of the search is used unchecked.
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    return released;
}

void Group::draw(DrawList& list, const Transform& transform, float opacity) const {
    for (const auto& child : children_) {
        if (!child->visible) continue;
        // The child's own pose and alpha are applied before the call, so alphas multiply: 0.5
        // within 0.5 draws at 0.25.
        child->draw(list, transform * child->placement(), opacity * child->alpha);
    }
}

bool Group::covers(Vec2 point, Targets& targets) const {
    bool covered = false;
    for (auto top = children_.rbegin(); top != children_.rend(); ++top) {
        const Node& child = **top;
        // The child's own covers call adds its inner listeners before the child itself. The walk
        // does not stop at a hit, as that child may not listen while a lower one does.
        if (!child.visible || !child.covers(child.placement().inverse(point), targets)) continue;
        if (child.listeners_) targets.push_back(child.listeners_);
        covered = true;
    }
    return covered;
}

}  // namespace tolvaro
