#pragma once

#include "shell/layers.h"

namespace tolvaro {

// The layers of one game, from the bottom up.
struct PlayLayers {
    explicit PlayLayers(Layers& top)
        : GMplayArea(own(top.GMgroup.group())), GMUI(own(top.GMovrlys.group())) {}

    Owned<Group> GMplayArea;
    Group& GMbackdrop = GMplayArea->group();
    Group& GMaction = GMplayArea->group();
    Group& GMVFX = GMplayArea->group();
    Group& GMsceneFG = GMplayArea->group();
    Owned<Group> GMUI;  // above the tap mask
};

}  // namespace tolvaro
