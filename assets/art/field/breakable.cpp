// The 40 block arts are ten hues in each of four stuffs, and no two of a hue share a pattern.
#include <fmt/format.h>

#include "field/damage.h"
#include "field/field.h"
#include "field/patterns.h"
#include "kit/fittings.h"
#include "kit/palette.h"

namespace art {
namespace {

using namespace palette;

// Stage 0 is the whole block, so the last stage carries four blows, one for each landing place in
// damage.cpp.
constexpr int damageStages = 5;
constexpr double dimmingPerBlow = 0.085;
constexpr std::array hues{azure, orange, jade, violet, yellow, teal, rose, indigo, lime, ice};

// What a stuff's painter is given: the body has already lost its chips and the hue is already
// dimmed, so the painters need not know about blows.
struct Block {
    Size size;
    Shape body;
    Shape pattern;
    Colour hue;
};

void polishedGlass(Canvas& canvas, const Block& block) {
    Material melt = glass(block.hue.toned(-0.12));
    melt.core = 0.55;
    canvas.solid(block.body, melt, 5.5);
    canvas.within(box(block.size.inset(3.6), 2), [&] {
        // The dark copy is laid first, a little down and to the right, so that it shows as a
        // shadow beside the pale pattern.
        canvas.fill(block.pattern.moved({0.4, 0.7}), block.hue.toned(-0.6).faded(0.3));
        canvas.fill(block.pattern, block.hue.toned(0.75).faded(0.6));
    });
    glaze(canvas, block.size.inset(2.2), 3, 0.42);
}

// Deeper in tone than the glass, so that two blocks of one hue differ in more than their pattern.
void cutCrystal(Canvas& canvas, const Block& block) {
    Material crystal = glass(block.hue.toned(-0.6));
    crystal.relief = 1.25;
    crystal.gloss = 0.6;
    crystal.bounce = 0.5;
    canvas.solid(block.body, crystal, 5, Edge::facet);
    const Shape table = box(block.size.inset(5.4));
    canvas.within(table, [&] {
        canvas.solid(block.pattern, enamel(block.hue.toned(0.35)), 1.2, Edge::facet);
        canvas.fill(box({9, 60}).slanted(0.7).moved({-block.size.w / 6, 0}), white.faded(0.13));
    });
    canvas.fill(table.outline(0.6), block.hue.toned(1).faded(0.6));
}

void carvedStone(Canvas& canvas, const Block& block) {
    const Colour pale = mix(block.hue, ivory, 0.3).toned(-0.06);
    Material marble = stone(pale);
    marble.gloss = 0.45;
    canvas.solid(block.body, marble, 3.6);
    canvas.within(box(block.size.inset(4), 1.5), [&] {
        // Here the offset copy is the paler one: it peeps out at the lower right as the lit lip of
        // the carving.
        canvas.fill(block.pattern.moved({0.5, 0.8}), pale.toned(0.9).faded(0.8));
        canvas.sunken(block.pattern, matte(block.hue.toned(-0.3)), 1);
    });
}

void lantern(Canvas& canvas, const Block& block) {
    canvas.solid(block.body, enamel(block.hue.toned(-0.05)), 2.6);
    const Shape pane = box(block.size.inset(3.2), 2);
    canvas.sunken(pane, matte(block.hue.toned(-0.72)), 2);
    canvas.within(pane, [&] {
        canvas.glow(block.pattern, block.hue.faded(0.7), 2.5);
        canvas.fill(block.pattern, Paint::radial({}, block.size.w * 0.55,
                                                 {block.hue.toned(0.95), block.hue.toned(0.3),
                                                  block.hue.toned(-0.3)}));
    });
    glaze(canvas, block.size.inset(3.2), 2, 0.22);
}

struct Stuff {
    void (*paint)(Canvas&, const Block&);
    double cornerRadius;
};

// The order fixes the art numbers: the first ten arts are glass, the next ten crystal, and so on.
constexpr std::array<Stuff, 4> stuffs{
    {{polishedGlass, 4.5}, {cutCrystal, 1.5}, {carvedStone, 3}, {lantern, 4}}};
constexpr int artCount = hues.size() * stuffs.size();

// Art 23 gives hue 3, violet, and family 2, carved stone; its pattern is 3 + 3 * 2 = 9, modulo
// patternCount. The step of 3 per family is what sets the patterns of one hue apart.
void paintBlock(Canvas& canvas, Size size, int art, int blows) {
    const int hue = art % std::ssize(hues);
    const int family = art / std::ssize(hues);
    const Stuff& stuff = stuffs[family];
    // The seed is the art and not the stage, so the five pictures of a block show the same damage
    // growing.
    const Damage damage(size, blows, art);
    const Block block{.size = size,
                      .body = box(size.inset(0.3), stuff.cornerRadius) - damage.chips,
                      .pattern = blockPattern((hue + 3 * family) % patternCount, size.inset(4)),
                      .hue = hues[hue].toned(-dimmingPerBlow * blows)};
    // The chipped body clips the cracks and pits as well, so they stop where the rim has been
    // bitten away.
    canvas.within(block.body, [&] {
        stuff.paint(canvas, block);
        paintCracks(canvas, damage.cracks, hues[hue]);
        well(canvas, damage.pits, block.hue.toned(-0.95));
    });
}

}  // namespace

// Three sizes, 40 arts and five stages make 600 pictures. The names count from 1, so art 23 after
// two blows is 24-3.
void addBreakableBlocks(Gallery& gallery) {
    for (const auto& [cells, shapeSize] :
         {std::pair{"1x1", Size{26, 28}}, {"2x1", widePiece}, {"2x2", bigPiece}}) {
        for (int art = 0; art < artCount; ++art) {
            for (int blows = 0; blows < damageStages; ++blows) {
                gallery.add(folder::blocks, fmt::format("{}/{}-{}", cells, art + 1, blows + 1),
                            shapeSize, [=, size = shapeSize](Canvas& canvas) {
                                paintBlock(canvas, size, art, blows);
                            });
            }
        }
    }
}

}  // namespace art
