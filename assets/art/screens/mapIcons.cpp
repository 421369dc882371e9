// The marks on the tiles of the level map.
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/palette.h"
#include "kit/signs.h"
#include "screens/screens.h"

namespace art {
namespace {

using namespace palette;

constexpr Size iconSize{32, 32};

void cleared(Canvas& canvas) {
    emblem(canvas, tickSign(11), enamel(life), 2);
}

void keyHere(Canvas& canvas) {
    emblem(canvas, keySign(12.5).grown(0.2).turned(-20), enamel(gold), 1.2);
}

// The marks stand up and to the left of the middle, so that their shadows fade out inside the
// frame.
void bonus(Canvas& canvas) {
    paintCoin(canvas, {-5, 3.5}, 9.5);
    paintCoin(canvas, {2.5, -2.5}, 11);
}

void superBonus(Canvas& canvas) {
    emblem(canvas, starSign(12.5).moved({-1, -1.2}), polished(gold), 4);
    sparkle(canvas, {-4, -5}, 5);
}

void padlock(Canvas& canvas, Colour metal, const Shape& mark) {
    emblem(canvas, capsule({12, 18}).outline(3.2).moved({0, -3.5}), polished(silver), 1.5);
    emblem(canvas, box({21, 15}, 3).moved({0, 4.5}), enamel(metal), 2);
    canvas.fill(mark.moved({0, 4.5}), night);
}

// Added to the map round the active tile, whose own face it leaves readable.
void tileGlow(Canvas& canvas) {
    const Shape rim = box({48, 48}, 16);
    canvas.glow(rim.outline(20), gold.faded(0.75), 18);
    canvas.glow(rim.outline(5), ivory, 4);
    canvas.erase(box({38, 38}, 12));
}

}  // namespace

void addMapIcons(Gallery& gallery) {
    gallery.add(folder::skin, "lvlChkmk", iconSize, cleared);
    gallery.add(folder::skin, "lvlKey", iconSize, keyHere);
    gallery.add(folder::skin, "lvlBns", iconSize, bonus);
    gallery.add(folder::skin, "lvlSprBns", iconSize, superBonus);
    gallery.add(folder::skin, "lvlBnsLck", iconSize,
                [](Canvas& canvas) { padlock(canvas, silver, keyholeSign(5.5)); });
    gallery.add(folder::skin, "lvlSprBnsLck", iconSize,
                [](Canvas& canvas) { padlock(canvas, gold, starSign(6)); });
    gallery.add(folder::skin, "lvlTileGlow", {120, 120}, tileGlow);
}

}  // namespace art
