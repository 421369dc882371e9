/*
 * Makes the scene a tree: a group owns its children, and adopt and release are the points where a
 * node changes owner.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/figures.h"

namespace tolvaro {

// Holds nodes; later ones are drawn above earlier ones.
class Group : public Node {
public:
    using Node::Node;

    // Makes a T(stage, args...) on top of the group.
    template <class T, class... Args>
    T& add(Args&&... args) {
        // adopt returns the very node just made, as a Node, so the cast gives back its real type.
        return static_cast<T&>(adopt(std::make_unique<T>(stage(), std::forward<Args>(args)...)));
    }

    Group& group(Vec2 at = {});
    Picture& picture(const std::string& path, Size size, Vec2 at = {}, float turn = 0);
    Sprite& sprite(const SpriteSheet& sheet, const Sequence& sequence, Size size, Vec2 at = {});
    Shape& rect(Size size, Color fill, Vec2 at = {});
    Shape& shape(Size size, ShapeLook look, Vec2 at = {});
    Text& text(std::string line, float fontSize, Color color, Vec2 at = {});

protected:
    void draw(DrawList& list, const Transform& transform, float opacity) const override;
    bool covers(Vec2 point, Targets& targets) const override;

private:
    friend class Node;
    friend class Stage;

    Node& adopt(std::unique_ptr<Node> child);
    // Hands ownership to the caller; dropping the result destroys the child, as Node::remove does.
    std::unique_ptr<Node> release(Node& child);

    // From bottom to top: a child's place here is its height in the drawing.
    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace tolvaro
