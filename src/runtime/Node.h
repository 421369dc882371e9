#pragma once

#include <memory>
#include <optional>

#include "runtime/Clock.h"
#include "runtime/Signal.h"
#include "runtime/drawing.h"

namespace tolvaro {

class Group;
class Stage;

struct Touch {
    enum class Phase { began, moved, ended };
    Phase phase;
    Vec2 at;  // screen pixels
};

// The properties that a tween changes; the others stay as they are.
struct Pose {
    std::optional<Vec2> at;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
};

// Something in the scene. It belongs to its group, and is the scope of its own timers and tweens.
class Node : public Scope {
public:
    explicit Node(Stage& stage);
    virtual ~Node();

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;

    void show() { visible = true; }
    void hide() { visible = false; }

    void set(const Pose& pose);
    Tween& to(const Pose& pose, Duration length);
    Tween& from(const Pose& pose, Duration length);

    // The topmost listening node under a finger takes its tap or its touch. Hidden nodes take
    // nothing; transparent ones do. A listener ends with the node, or earlier with its owner.
    void onTap(Action handler);
    void onTap(Scope& owner, Action handler);
    void onTouch(Scope& owner, std::function<void(Touch)> handler);
    void swallowInput();

    // Puts the node on top of another group.
    void moveTo(Group& parent);

    // Destroys the node and all that it holds.
    void remove();

    Stage& stage() const { return stage_; }

protected:
    // `transform` and `opacity` already include the node's own.
    virtual void draw(DrawList& list, const Transform& transform, float opacity) const = 0;

    struct Listeners {
        Signal<> tap;
        Signal<Touch> touch;
        std::shared_ptr<const void> nodeLives = std::make_shared<char>();
    };
    using Targets = std::vector<std::shared_ptr<Listeners>>;

    // Whether the node covers a point of its own space. Adds the listening nodes inside it that do.
    virtual bool covers(Vec2 point, Targets& targets) const = 0;

private:
    friend class Group;
    friend class Stage;

    Transform placement() const { return Transform::of(position, rotation, scale); }
    void eachProperty(const Pose& pose, const std::function<void(float&, float)>& visit);
    Listeners& listeners();

    Stage& stage_;
    Group* parent_ = nullptr;
    std::shared_ptr<Listeners> listeners_;
};

struct Remover {
    void operator()(Node* node) const { node->remove(); }
};

// Removes its node from the scene when it ends, which must be before the node's group does.
template <class T>
using Owned = std::unique_ptr<T, Remover>;

template <class T>
Owned<T> own(T& node) {
    return Owned<T>(&node);
}

}  // namespace tolvaro
