#pragma once

#include <vector>

#include "runtime/Device.h"
#include "runtime/figures.h"
#include "shell/ArtPaths.h"

namespace tolvaro {

struct Sprites {
    SpriteSheet pillKit;
    SpriteSheet portalKit;
    SpriteSheet coinKit;
    SpriteSheet lightningKit1;
    SpriteSheet lightningKit2;
    SpriteSheet flameBurstKit;
    SpriteSheet conveyorKit;

    // The pictures that come and go during a rally, so that none is read from disk then, and the
    // large one behind every level.
    std::vector<ImageRef> keptReady;
};

// The sprite sheets, and the pictures kept ready beside them.
Sprites loadPlayArt(Device& device, const ArtPaths& art, bool HD);

// In layout units, which are also the pixels of a frame in the fine art.
inline constexpr Size pillSize{80, 50};
inline constexpr Size portalGlowSize{80, 80};
inline constexpr Size coinSize{50, 50};
inline constexpr Size liteHitSize{84, 84};
inline constexpr Size liteBoltSize{500, 48};
inline constexpr Size beltSize{60, 56};

namespace sequence {

constexpr Sequence pill(int type) {
    return {10 * (type - 1) + 1, 10, 1000ms};
}
inline constexpr Sequence coin1{17, 16, 480ms};
inline constexpr Sequence coin2{1, 16, 480ms};
inline constexpr Sequence portal1{1, 9, 480ms};
inline constexpr Sequence liteHit{1, 9, 480ms};
inline constexpr Sequence liteBolt{1, 5, 250ms};
inline constexpr Sequence flameBurst{1, 8, 600ms};
inline constexpr Sequence convBelt{1, 7, 700ms};

}  // namespace sequence
}  // namespace tolvaro
