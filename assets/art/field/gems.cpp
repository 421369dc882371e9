// The six gems, each with a cut of its own: lying, falling, and behind glass.
#include <fmt/format.h>

#include "field/damage.h"
#include "field/field.h"
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/palette.h"

namespace art {
namespace {

using namespace palette;

// The cuts are drawn round the origin at about this radius. shiningGem divides by it to get a
// scale, so a stone of radius 12 is painted at 1.2; a new cut must keep to this size or it comes
// out too large or too small.
constexpr double gemRadius = 10;
// Frames run from 0 to 5 blows, and gemWindow shows 5 minus the blows as stones left. The five
// seats there match this number, so raising it needs more seats too.
constexpr int windowFrames = 6;
constexpr Size fallingSize{112, 112};

// Fills one flat face, light at its first corner and dark at its third. The rim therefore needs at
// least three corners, and the corner it starts from sets the way the shading runs.
void facet(Canvas& canvas, const Path& rim, Colour colour, double tone) {
    const Shape face = polygon(rim);
    // The slight growth makes neighbouring facets overlap, so that the ground does not show
    // through in the joints.
    canvas.fill(
        face.grown(0.08),
        Paint::linear(rim[0], rim[2], {colour.toned(tone + 0.18), colour.toned(tone - 0.18)}));
    canvas.fill(face.outline(0.18), colour.toned(1).faded(0.45));
}

// A ring of facets between an outline and a smaller copy of it; returns the copy.
Path facetRing(Canvas& canvas, const Path& outer, double shrink, Colour colour, bool split) {
    // The copy shrinks towards the origin, so the outline must be centred there. Corner i of the
    // copy stays paired with corner i of the outline, which the facets below rely on.
    Path inner = outer;
    for (Point& corner : inner) corner = corner * shrink;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        // The wrap joins the last corner to the first and closes the ring.
        const std::size_t next = (i + 1) % outer.size();
        const Point middle = (outer[i] + outer[next]) * 0.5;
        // How far the facet looks towards the light, taken from the middle of its outer edge. At 1
        // the tone below is 0.9, and at 0 it is -0.1. No edge may have its middle at the origin,
        // as its length divides here.
        const double facing = dot(middle, towardsLight) / length(middle);
        // Light that enters on the near side comes out again on the far one.
        const double tone = facing + 1.2 * ease(-0.75, -1, facing) - 0.1;
        facet(canvas, {outer[i], outer[next], inner[next], inner[i]}, colour, tone);
        if (split) {
            // A triangle laid over the facet, toned against it: bright facets get a dark one and
            // middling facets a bright one. A tone of 0.9 gives -0.42, and -0.1 gives 0.62.
            facet(canvas, {middle, inner[next], inner[i]}, colour, 0.75 - 1.3 * std::abs(tone));
        }
    }
    return inner;
}

// The flat face inside the innermost ring. Its gradient runs over a fixed span, whatever the rim,
// so a much larger table would show the end colours as broad flat areas.
void table(Canvas& canvas, const Path& rim, Colour colour) {
    canvas.fill(polygon(rim),
                Paint::linear({-4, -5}, {4, 5},
                              {colour.toned(0.9), colour, colour.toned(-0.3), colour.toned(0.35)}));
    canvas.fill(polygon(rim).outline(0.3), colour.toned(1).faded(0.8));
}

// A rim in the darkest tone of the stone, half a unit wide. It has to be painted first, since the
// stone then covers all but that edge.
void seat(Canvas& canvas, const Shape& outline, Colour colour) {
    canvas.fill(outline.grown(0.5), colour.toned(-1));
}

// The ring is an argument of the table, so it is painted before the table and hands over the rim
// that the table fills.
void brilliant(Canvas& canvas, const Path& outline, Colour colour) {
    seat(canvas, polygon(outline), colour);
    table(canvas, facetRing(canvas, outline, 0.55, colour, true), colour);
}

void ruby(Canvas& canvas, Colour colour) {
    brilliant(canvas, corners(6, gemRadius, 0), colour);
}

// A step cut: two plain rings, the outer darker than the inner, then the table. The second ring
// shrinks what the first returned, so the half height goes from 9.6 to 7.3 and then to about 5.
void emerald(Canvas& canvas, Colour colour) {
    const Path outline{{-4, -9.6}, {4, -9.6}, {7.2, -6.4}, {7.2, 6.4},
                       {4, 9.6},   {-4, 9.6}, {-7.2, 6.4}, {-7.2, -6.4}};
    seat(canvas, polygon(outline), colour);
    const Path step = facetRing(canvas, outline, 0.76, colour.toned(-0.15), false);
    table(canvas, facetRing(canvas, step, 0.68, colour.toned(0.1), false), colour);
}

// Seen from the side and so built by hand, since facetRing can only make a stone seen from above.
void diamond(Canvas& canvas, Colour colour) {
    constexpr std::array<Point, 5> girdle{
        {{-10, -2.4}, {-5, -2.4}, {0, -2.4}, {5, -2.4}, {10, -2.4}}};
    constexpr std::array<Point, 4> crown{{{-5.8, -7.6}, {-2, -7.6}, {2, -7.6}, {5.8, -7.6}}};
    constexpr std::array tones{0.35, 0.9, -0.05, -0.4};
    constexpr Point tip{0, 9.6};
    // The rim is azure here, not a tone of the stone's own colour as in the other cuts.
    seat(canvas, polygon({girdle.front(), crown.front(), crown.back(), girdle.back(), tip}), azure);
    // Each step paints a long facet down to the tip, a crown facet standing on the girdle and,
    // from the second step on, the one hanging between two crown points. The girdle needs exactly
    // one point more than the crown, because girdle[i + 1] is read. The hanging facets darken from
    // left to right: 0.8, 0.4, 0.
    for (std::size_t i = 0; i < crown.size(); ++i) {
        facet(canvas, {girdle[i], girdle[i + 1], tip}, colour, tones[i] - 0.1);
        facet(canvas, {crown[i], girdle[i], girdle[i + 1]}, colour,
              tones[(i + 3) % tones.size()] + 0.25);
        if (i > 0) {
            facet(canvas, {crown[i - 1], crown[i], girdle[i]}, mix(colour, white, 0.6),
                  1.2 - 0.4 * static_cast<double>(i));
        }
    }
}

void amber(Canvas& canvas, Colour colour) {
    const Shape drop =
        polygon(smoothed({{0, -10}, {0, -10}, {9.4, 2}, {5.4, 10}, {-5.4, 10}, {-9.4, 2}}));
    seat(canvas, drop, colour);
    canvas.solid(drop, glass(colour), 6.5);
    canvas.fill(disc(0.7).moved({2, 4}) + disc(0.45).moved({-1, 6}), colour.toned(1).faded(0.8));
}

void pearl(Canvas& canvas, Colour colour) {
    seat(canvas, disc(8.6), colour);
    // A copy of the enamel, so the changes to gloss and bounce stay with the pearl.
    Material nacre = enamel(colour);
    nacre.gloss = 1;
    nacre.bounce = 0.75;
    canvas.solid(disc(8.6), nacre, 8.6);
    canvas.glow(arc(6, 10, 100, 1.6), cyan.toned(0.6).faded(0.5), 1.5);
}

void sapphire(Canvas& canvas, Colour colour) {
    Path outline = corners(6, 1, -90);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        outline[i] = outline[i] * (i % 2 == 0 ? 10.4 : 7.5);
    }
    canvas.placed({{0, 1.2}}, [&] { brilliant(canvas, outline, colour); });
}

struct Kind {
    // Begins the names of all the gem's pictures, as in "rubySing" and "ruby1".
    const char* prefix;
    void (*cut)(Canvas&, Colour);
    Colour colour;
    bool solitaire;  // its window holds one large stone, not five small ones
};

// In the order of `Gem`.
constexpr std::array<Kind, 6> kinds{{{"ruby", ruby, crimson, false},
                                     {"emld", emerald, rgb(0x12c470), false},
                                     {"diam", diamond, rgb(0xa5e2fa), true},
                                     {"amb", amber, rgb(0xfa9a10), true},
                                     {"pearl", pearl, rgb(0xdcc0d0), false},
                                     {"sapp", sapphire, rgb(0x2f66f5), true}}};

// The enumerator's value is the index and is not checked, so a new gem needs its entry in `kinds`
// at the same place.
const Kind& kindOf(Gem gem) {
    return kinds[static_cast<std::size_t>(gem)];
}

// The halo goes behind the stone and the sparkle on top, at its upper left. Both grow with the
// radius, so the small and the falling gem look alike.
void shiningGem(Canvas& canvas, Gem gem, double radius) {
    halo(canvas, {}, radius * 1.3, kindOf(gem).colour.faded(0.7));
    paintGem(canvas, gem, {.scale = radius / gemRadius});
    sparkle(canvas, Point{-0.34, -0.42} * radius, radius * 0.34);
}

void gemWindow(Canvas& canvas, Gem gem, int blows) {
    constexpr std::array<Point, 5> seats{{{0, 0}, {-13, -13}, {13, 13}, {13, -13}, {-13, 13}}};
    const Kind& kind = kindOf(gem);
    // From 5 stones at no blows down to none at the last frame.
    const int left = windowFrames - 1 - blows;
    const Size paneSize = bigPiece.inset(4.5);
    const Shape pane = cutBox(paneSize, 4);
    canvas.solid(box(bigPiece.inset(0.3), 3), polished(brass), 2);
    canvas.sunken(pane, matte(mix(kind.colour, night, 0.82)), 3);
    canvas.within(pane, [&] {
        halo(canvas, {}, 32, kind.colour.faded(left > 0 ? 0.5 : 0.1));
        if (!kind.solitaire) {
            // Seats are filled from the front of the list, so each blow empties the last one in
            // use and the middle stone goes last. After three blows the middle and upper left
            // remain.
            for (int i = 0; i < left; ++i) paintGem(canvas, gem, {seats[i], 0.88});
        } else if (left > 0) {
            // The single stone stays whole until the last frame and then goes at once.
            shiningGem(canvas, gem, 17);
        }
        // The glare on the glass, painted after the stones so that it lies over them. The strips
        // are taller than the window, and the pane cuts off their ends.
        canvas.fill((box({9, 60}) + box({3, 60}).moved({9, 0})).slanted(0.8).moved({-12, 0}),
                    white.faded(0.13));
        // The seed depends on the gem and not on the blows, so all six frames of one gem draw on
        // the same one.
        const Damage damage(paneSize, blows, static_cast<int>(gem));
        canvas.fill(damage.cracks.grown(-0.3), ice.toned(0.7).faded(0.6));
    });
    cornerRivets(canvas, bigPiece.inset(4), 1.5, gold);
}

// The low-resolution game draws a falling gem at twice the scale of the other.
void addFallingGem(Gallery& gallery, Gem gem) {
    const auto path = [gem](const char* resolution) {
        return fmt::format("art/{}/{}{}Sing2.png", resolution, folder::blocks, kindOf(gem).prefix);
    };
    // The halo reaches 1.3 times this, 54.6, and just fits the half frame of 56.
    constexpr double radius = 42;
    gallery.addSingle(path("HD"), fallingSize,
                      [gem](Canvas& canvas) { shiningGem(canvas, gem, radius); });
    gallery.addSingle(
        path("LR"), fallingSize, [gem](Canvas& canvas) { shiningGem(canvas, gem, radius / 2); }, 1);
}

}  // namespace

// Paints the bare stone, without halo or sparkle. It is shared with the paddles, one of which
// carries an emerald.
void paintGem(Canvas& canvas, Gem gem, const Placement& placement) {
    canvas.placed(placement, [&] { kindOf(gem).cut(canvas, kindOf(gem).colour); });
}

// Nine pictures for each gem: one lying, two falling and six windows. The painters take the gem
// and the blows by value, as the loop variables do not outlast their step.
void addGems(Gallery& gallery) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const auto gem = static_cast<Gem>(index);
        const std::string prefix = kinds[index].prefix;
        gallery.add(folder::blocks, prefix + "Sing", smallPiece,
                    [gem](Canvas& canvas) { shiningGem(canvas, gem, 12); });
        addFallingGem(gallery, gem);
        for (int blows = 0; blows < windowFrames; ++blows) {
            // Names count from 1 while blows count from 0: "ruby1" is the untouched window and
            // "ruby6" the empty one.
            gallery.add(folder::blocks, prefix + std::to_string(blows + 1), bigPiece,
                        [=](Canvas& canvas) { gemWindow(canvas, gem, blows); });
        }
    }
}

}  // namespace art
