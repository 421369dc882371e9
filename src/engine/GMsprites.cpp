/*
 * Loads the sprite sheets of the game and the pictures to be kept ready, and returns them in one
 * Sprites value, which GameCtrl makes once and lends to each level it builds.
 */
#include "engine/GMsprites.h"

#include "engine/gems.h"

namespace tolvaro {

Sprites loadPlayArt(Device& device, const ArtPaths& art, bool HD) {
    const auto sheet = [&](const char* name, Size fine) {
        // Frame sizes are given for the fine art. Without HD each side is halved, so a pill frame
        // of 80 by 50 is cut as 40 by 25.
        const Size coarse{fine.width / 2, fine.height / 2};
        return SpriteSheet{device.loadImage(art.spritePath(name)), HD ? fine : coarse};
    };
    Sprites sprites{
        .pillKit = sheet("pills", pillSize),
        .portalKit = sheet("portalVFX", portalGlowSize),
        .coinKit = sheet("coins", coinSize),
        .lightningKit1 = sheet("lightningHit", liteHitSize),
        .lightningKit2 = sheet("lightningBolt", liteBoltSize),
        .flameBurstKit = sheet("flameBurst", {120, 60}),
        .conveyorKit = sheet("convBelt", beltSize),
    };
    for (const char* name : {"bgGrid", "poof", "pillSpawnVFX1", "pillSpawnVFX2", "pillSpawnVFX3"}) {
        sprites.keptReady.push_back(device.loadImage(art.gameImgPath(name)));
    }
    for (const GemFacts& gem : gemFacts) {
        sprites.keptReady.push_back(device.loadImage(art.blkPath(largePicture(gem))));
    }
    return sprites;
}

}  // namespace tolvaro
