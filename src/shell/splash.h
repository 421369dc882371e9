#pragma once

#include "shell/Shell.h"

namespace tolvaro {

// What the player sees first, above all layers: the intro picture, then the splash screen.
class Splash {
public:
    Splash(Stage& stage, const Geometry& geometry);

    void buildSplash();

    // Fades the tap strip in. From then on a tap calls `startFE` and lets the splash go.
    void readySplash(Shell& shell, const Action& startFE);

private:
    void tapSplash(Shell& shell, const Action& startFE);

    Stage& stage_;
    const Geometry& geometry_;
    Owned<Picture> intro_;
    Owned<Group> splash_;
    Picture* strip_ = nullptr;
    Scope armed_;
};

}  // namespace tolvaro
