#pragma once

#include <cstdint>

#include "runtime/Device.h"
#include "runtime/Log.h"
#include "runtime/Physics.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace tolvaro {

// One running scene with its time, chance and physics. Any number can exist side by side.
struct Runtime {
    Runtime(Device& onDevice, std::uint64_t seed);

    // Lets one sixtieth of a second pass.
    void advanceFrame();

    // An answer that comes after its owner has ended is dropped.
    void post(Scope& owner, const FormPost& form, std::function<void(bool accepted)> answer);

    void openLink(const std::string& url);

    // Draws the bodies into that layer, for seeing whether they agree with the art.
    void showPhysics(Group& layer);

    Device& device;
    Log log;
    Random random;
    Clock clock;
    Physics physics;
    Stage stage;
    Signal<> applicationExit;
};

}  // namespace tolvaro
