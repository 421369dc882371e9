#pragma once

#include "runtime/Node.h"

namespace tolvaro {

// What the engine asks of the screens during a game.
class Overlays {
public:
    virtual ~Overlays() = default;

    virtual void popupLvlClear() = 0;
    virtual void updateGMlifeLost() = 0;
    virtual void buildGMBonusComplete() = 0;
    virtual void prepPauseScrn() = 0;

    // A new level is built: nothing of the last one stays up.
    virtual void resetOverlays() = 0;

    virtual Node& pauseBtn() = 0;
};

}  // namespace tolvaro
