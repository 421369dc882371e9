// How the layout space of 768 by 1024 units, centred on its origin, lies on the screen.
#pragma once

#include "runtime/Runtime.h"
#include "shell/ArtPaths.h"
#include "shell/switches.h"

namespace tolvaro {

struct Geometry {
    Geometry(StoreFamily buildFor, Size screen);

    float dvW;  // pixels
    float dvH;
    float ctrX;
    float ctrY;
    int scalePercent;  // dispScale, exactly
    float dispScale;   // pixels to a unit

    Vec2 toScreen(Vec2 place) const { return Vec2{ctrX, ctrY} + place * dispScale; }
    Vec2 toLayout(Vec2 pixel) const {
        return {(pixel.x - ctrX) / dispScale, (pixel.y - ctrY) / dispScale};
    }

    // A new group in `parent`, whose space is the screen's, that is measured in layout units.
    Group& scaledLayer(Group& parent) const;
};

// The top layers, from the bottom up. They last for the whole run.
struct Layers {
    Layers(Runtime& runtime, const BuildSwitches& switches, const ArtPaths& art);

    Geometry geometry;
    Owned<Group> APPgroup;
    Group& FEgroup;
    Group& GMgroup;
    Group& MASKgroup;  // in pixels
    Group& GMovrlys;
};

}  // namespace tolvaro
