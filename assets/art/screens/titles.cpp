// The logo, and the pictures that open the game.
#include <fmt/format.h>

#include "kit/fittings.h"
#include "kit/lettering.h"
#include "kit/noise.h"
#include "kit/signs.h"
#include "scenery/scenery.h"
#include "screens/card.h"
#include "screens/screens.h"

namespace art {
namespace {

using namespace palette;

constexpr Size splashSize{768, 1024};
constexpr Size tapStripSize{768, 64};
// The middle of the strip, measured from the centre of the splash. With the strip's height of 64
// it covers y from 71 to 135.
constexpr double tapStripY = 103;
constexpr double logoLean = 0.14;

// The tail of a ball that has flown from `from` to `to`.
void streak(Canvas& canvas, Point from, Point to, double radius, Colour colour) {
    // A vector across the flight, as long as the radius. The tail is a triangle with its point at
    // `from` and its base at `to`: for a radius of 13 the tinted one is 31.2 wide there and the
    // white core 15.6.
    const Point aside = polar(radius, angleOf(to - from) + 90);
    const auto tail = [&](double width) {
        return polygon({from, to + aside * width, to - aside * width});
    };
    canvas.glow(tail(1.2), Paint::linear(from, to, {colour.faded(0.1), colour.faded(0.9)}),
                radius / 2);
    canvas.glow(tail(0.6), Paint::linear(from, to, {white.faded(0.1), white.faded(0.9)}),
                radius / 6);
}

// Shared by the logo and the badge. The black disc shows as a ring 3 wide round the smaller glass
// one, so the two radii belong together.
void crest(Canvas& canvas) {
    canvas.raised(cog(92, 18), polished(brass), 4, Edge::facet);
    rivetRing(canvas, 18, 72, 2, gold);
    canvas.fill(disc(66), black);
    canvas.solid(disc(63), glass(azure.toned(-0.5)), 9);
}

// Gold letters on a blue enamel backing, with a steel edge; `filler` closes the gaps in it.
void nameplate(Canvas& canvas, const Shape& letters, const Shape& filler = {}) {
    // The filler joins only the backing; the letters' sides and faces are drawn without it. The
    // steel is grown by 10 and the enamel on it by 7, which leaves an edge of 3.
    const Shape backing = letters + filler;
    canvas.shadow(backing.grown(10), 6);
    canvas.solid(backing.grown(10), polished(silver), 2.5);
    canvas.fill(backing.grown(7), Paint::downward(-35, 35, {azure.toned(-0.55), night}));
    // Copies from the farthest to the nearest make the sides of the letters: the first is shifted
    // by (1.6, 4) and darkest, the last by (0.4, 1) and lightest. In the opposite order the far
    // copy would hide the others.
    for (double depth = 4; depth > 0; --depth) {
        canvas.fill(letters.moved({depth * 0.4, depth}), copper.toned(-0.15 * depth));
    }
    canvas.solid(letters, polished(gold.toned(0.1)), 3, Edge::facet);
    // Clipped to the letters, a pale sheen lies over the upper half and a warm one over the lower,
    // meeting at y = 0.
    canvas.within(letters, [&] {
        canvas.fill(box({400, 30}).moved({0, -15}),
                    Paint::downward(-30, 0, {white.faded(0.45), white.faded(0.12)}));
        canvas.fill(box({400, 30}).moved({0, 15}),
                    Paint::downward(0, 30, {orange.toned(-0.2).faded(0.55), orange.faded(0)}));
    });
}

// The name, letter by letter, each at the place that spaces it evenly to the eye.
Shape name() {
    // The steps are uneven on purpose: from L to V is only 43, as their open sides face each
    // other, but from A to R it is 57.
    constexpr std::array<std::pair<const char*, double>, 7> letters{
        {{"T", -159}, {"O", -106}, {"L", -52}, {"V", -9}, {"A", 42}, {"R", 99}, {"O", 154}}};
    Shape word;
    for (const auto& [letter, x] : letters) word += lettering(letter, 78).moved({x, 0});
    return word;
}

void logo(Canvas& canvas, const Gallery& gallery) {
    crest(canvas);
    gallery.show(canvas, "paddleBarS1", {{0, 56}, 1.1});
    // The streak ends where the ball is shown next, so the ball hides its blunt end. The nameplate
    // follows and lies across the crest, the paddle and anything else it meets.
    streak(canvas, {-50, -18}, {22, -58}, 13, cyan);
    gallery.show(canvas, "ball1", {{22, -58}, 0.95});
    nameplate(canvas, name().grown(0.8).slanted(logoLean).scaled(0.97), box({310, 40}));
    sparkle(canvas, {-160, -27}, 14);
    sparkle(canvas, {150, -22}, 9);
}

void badge(Canvas& canvas) {
    crest(canvas);
    nameplate(canvas, lettering("T", 104).grown(2).slanted(logoLean).moved({-2, 2}));
    sparkle(canvas, {-27, -36}, 15);
}

void makersMark(Canvas& canvas) {
    // At 0.27 the cog's 92 shrinks to about 25, which fits the 28 between the middle and the edge
    // of this 56 high picture.
    canvas.placed({{-168, 0}, 0.27}, [&] { badge(canvas); });
    emblem(canvas, lettering("THE MAKERS OF TOLVARO", 25.5).moved({27, 0}),
           enamel(silver.toned(0.3)), 1.3);
}

// A wall of blocks with a breach in it, through which the exit shows.
void breachedWall(Canvas& canvas, const Gallery& gallery) {
    constexpr std::array arts{4, 8, 1, 6};
    constexpr double scale = 1.5;
    constexpr Point breach{130, -370};
    for (int row = 0; row < std::ssize(arts); ++row) {
        for (int column = -5; column < 5; ++column) {
            // Odd rows are shifted by half a block, 43.5, as in brickwork. Ten columns of 87 reach
            // past both sides of the splash, so the shift leaves no gap at the edge.
            const Point at{(column + 0.5 * (row % 2)) * 58 * scale, -490 + row * 30 * scale};
            const double away = length(at - breach);
            if (away < 105) continue;
            // Damage grows towards the breach: from 215 away onwards the stage is 1, at 150 it is
            // 2, and at 105, the nearest that is still painted, it is 4. The lower bound of 0
            // keeps distant blocks from falling below stage 1.
            const int stage = 1 + static_cast<int>(std::max(0.0, (215 - away) / 36));
            gallery.show(canvas, fmt::format("2x1/{}-{}", arts[row], stage), {at, scale});
        }
    }
    canvas.wash(Paint::downward(-520, -380, {black.faded(0.75), clear}));
    paintRays(canvas, breach + Point{0, -25}, 170, go);
    gallery.show(canvas, "exitBlock", {breach + Point{0, -25}, 2});
    Dice dice(4);
    for (int shard = 0; shard < 22; ++shard) {
        const Shape splinter = polygon({{-9, 5}, {0, -9}, {11, 4}})
                                   .scaled(dice.between(0.4, 1.1))
                                   .turned(dice.spread(180));
        // The 22 shards fan out from 15 to 162 degrees in steps of 7, which spreads them below the
        // breach at random distances.
        const Point at = breach + polar(dice.between(70, 150), 15 + 7 * shard);
        canvas.solid(splinter.moved(at), glass(shard % 2 == 0 ? azure : teal), 3, Edge::facet);
    }
}

// The band round `tapStripY` stays empty for the invitation.
void splash(Canvas& canvas, const Gallery& gallery) {
    paintHall(canvas);
    paintRays(canvas, {0, -110}, 430, azure);
    breachedWall(canvas, gallery);
    // At 1.6 the logo is 320 high and ends at y = 50, clear of the band that begins at 71.
    gallery.show(canvas, "art/logo.png", {{0, -110}, 1.6});

    halo(canvas, {-70, 400}, 190, azure.faded(0.3));
    gallery.show(canvas, "paddleBarN1", {{-70, 400}, 2});
    streak(canvas, {-70, 380}, {95, 235}, 27, cyan);
    gallery.show(canvas, "ball1", {{95, 235}, 1.9});
    sparkle(canvas, {-68, 379}, 26);
    gallery.show(canvas, "rubySing", {{-240, 230}, 2, -18});
    gallery.show(canvas, "diamSing", {{245, 335}, 2.1, 14});
    gallery.show(canvas, "emldSing", {{-120, 275}, 1.4, 20});
    gallery.show(canvas, "coins", {{-270, 320}, 1.4, -15}, 3);
    gallery.show(canvas, "coins", {{250, 215}, 1.3, 20}, 13);
    gallery.show(canvas, "coins", {{165, 410}, 1.2, 10}, 2);
    // The seven clear colours between the dark ends keep the shading to the left and right
    // margins.
    canvas.wash(Paint::linear(
        {-splashSize.w / 2, 0}, {splashSize.w / 2, 0},
        {black.faded(0.8), clear, clear, clear, clear, clear, clear, clear, black.faded(0.8)}));
}

// The splash's own band with the words on it, so that only they are seen to fade in.
void tapStrip(Canvas& canvas, const Gallery& gallery) {
    // Paints the entire splash again, shifted so that y = 103 falls on the middle of the strip;
    // the rest lies outside the picture. As the same function paints both, a change to the scenery
    // reaches both and they still match.
    canvas.placed({{0, -tapStripY}}, [&] { splash(canvas, gallery); });
    const Shape words = lettering("TAP TO START", 36) +
                        chevronSign(9, 4).tiled(2, 1, {14, 0}).moved({-160, 0}).paired();
    neon(canvas, words, azure.toned(0.2), 8);
    canvas.fill(words, white);
}

}  // namespace

void addTitles(Gallery& gallery) {
    gallery.addSingle("art/logo.png", {400, 200},
                      [&gallery](Canvas& canvas) { logo(canvas, gallery); });
    // Other pictures rely on this size: `addIcons` divides by 250 to scale it, so the two must
    // change together.
    gallery.addSingle("intro.png", {250, 250}, [](Canvas& canvas) {
        canvas.placed({.scale = 1.25}, [&] { badge(canvas); });
    });
    gallery.addSingle("HVlogo.png", {400, 56}, makersMark);
    gallery.addSingle("mainBG.jpg", {1024, 1024}, paintHall);
    gallery.addSingle("splashTap.jpg", tapStripSize,
                      [&gallery](Canvas& canvas) { tapStrip(canvas, gallery); });
    gallery.addSingle("splash.jpg", splashSize,
                      [&gallery](Canvas& canvas) { splash(canvas, gallery); });
}

}  // namespace art
