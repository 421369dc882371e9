#pragma once

#include <string>

#include "runtime/Device.h"
#include "runtime/Group.h"

namespace tolvaro {

enum class Key { backspace, enter, escape };

// The root of the scene, in screen pixels, and the place where input enters it.
class Stage {
public:
    Stage(Device& device, Clock& clock);

    Group& scene() { return scene_; }

    // Above the whole scene, with its origin at the centre of the screen.
    Group& dialogs() { return dialogs_; }

    DrawList drawList() const;

    // One finger at a time. The touch stays with the node it began on; if it ends without having
    // strayed, it is also a tap on a node that lay under it both then and now.
    void touch(Touch touch);

    Signal<const std::string&> typed;
    Signal<Key> keyPressed;

    Device& device() const { return device_; }
    Clock& clock() const { return clock_; }
    int nodeCount() const { return nodeCount_; }

private:
    friend class Node;
    using Target = std::weak_ptr<Node::Listeners>;

    struct Finger {
        Vec2 start;
        Target touched;
        Target tapped;
    };

    // The topmost node at that point with a listener for the event.
    Target targetAt(Vec2 point, auto event) const;

    Device& device_;
    Clock& clock_;
    int nodeCount_ = 0;
    Group root_;
    Group& scene_;
    Group& dialogs_;
    Finger finger_;
};

}  // namespace tolvaro
