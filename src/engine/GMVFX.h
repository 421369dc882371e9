#pragma once

#include "runtime/Group.h"

namespace tolvaro {

struct Play;

// Flashes, puffs, rings and bolts. Each plays once and removes itself.
class VFX {
public:
    explicit VFX(Play& play);

    void xLifeVFX() { flash({120, 255, 0, 150}, 750ms); }
    void bankVFX() { flash({100, 180, 255, 150}, 750ms); }
    void chestVFX() { flash({255, 230, 0, 150}, 750ms); }
    void orangeFlashVFX() { flash({255, 180, 0, 150}, 500ms); }
    void lightningFlashVFX() { flash({230, 240, 255, 200}, 350ms, Easing::linear); }

    // Over the whole screen, overlays included.
    void redFlashVFX();

    void spawnPoofVFX(Vec2 at);
    void pillSpawnVFX(Vec2 at, int VFXcolor);
    void furnacePuffVFX(Vec2 at);
    void deadfurnacePuffVFX(Vec2 at);

    // A lightning bolt down to that point, with its flash and its thunder.
    void spawnStrike(Vec2 at);

private:
    struct Puff {
        Pose from;
        Pose to;
        Duration life;
        Duration fadeAfter;
        float fadeTo;
    };

    void flash(Color color, Duration fade, Easing easing = Easing::inExpo);
    void puff(Vec2 at, const Puff& puff);

    Play& play_;
    Owned<Group> effects_;
    Owned<Group> bolts_;  // above the side panels
};

}  // namespace tolvaro
