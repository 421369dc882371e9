/*
 * Ties one scene's clock, physics, stage and log to a device. Each frame runs the physics inside
 * the clock's begin and finish, while posts and links go straight to the device.
 */
#include "runtime/Runtime.h"

namespace tolvaro {
namespace {

class PhysicsView : public Node {
public:
    PhysicsView(Stage& stage, const Physics& physics) : Node(stage), physics_(physics) {}

private:
    void draw(DrawList& list, const Transform& transform, float /*opacity*/) const override {
        physics_.draw(list, transform);
    }
    // Covering nothing lets touches through to the nodes below.
    bool covers(Vec2 /*point*/, Targets& /*targets*/) const override { return false; }

    const Physics& physics_;
};

}  // namespace

// Members are built in header order, so the device and clock are ready when the stage takes
// references to them.
Runtime::Runtime(Device& onDevice, std::uint64_t seed)
    : device(onDevice),
      log([&onDevice](const std::string& line) { onDevice.log(line); }),
      random(seed),
      stage(device, clock) {}

void Runtime::advanceFrame() {
    clock.beginFrame();
    physics.advanceFrame();
    clock.finishFrame();
}

void Runtime::post(Scope& owner, const FormPost& form, std::function<void(bool)> answer) {
    device.post(form, [lease = owner.lease(), answer = std::move(answer)](bool accepted) {
        // The lease is a weak pointer, so waiting for an answer does not keep the owner alive.
        if (!lease.expired()) answer(accepted);
    });
}

void Runtime::openLink(const std::string& url) {
    if (url.empty()) {
        log("No address is set for this link");
    } else {
        device.openLink(url);
    }
}

void Runtime::showPhysics(Group& layer) {
    layer.add<PhysicsView>(physics);
}

}  // namespace tolvaro
