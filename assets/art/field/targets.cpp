// What the ball collects or sets off by touch: the exit, keys, tickets, lives, hoards and kill
// blocks.
#include "field/field.h"
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/lettering.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

void exitSign(Canvas& canvas) {
    canvas.fill(box(widePiece, 7), go);
    canvas.fill(box(widePiece.inset(2), 5),
                Paint::radial({}, 30, {go.toned(-0.3), go.toned(-0.75)}));
    canvas.within(box(widePiece, 7), [&] {
        neon(canvas, box(widePiece.inset(2), 5).outline(1.8), go, 3.5);
        const Shape word = lettering("EXIT", 19.5);
        canvas.glow(word.grown(1.5), go, 3);
        canvas.fill(word.grown(1), go.toned(-0.9));
        canvas.fill(word, white);
    });
    sparkle(canvas, {-22.5, -9.5}, 5);
}

void keyOnCushion(Canvas& canvas, Colour cushion, Colour metal) {
    const Shape pad = capsule(widePiece.inset(0.5));
    canvas.solid(pad, polished(cushion.toned(0.2)), 1.5);
    canvas.fill(capsule(widePiece.inset(2.2)),
                Paint::radial({}, 28, {cushion.toned(-0.25), cushion.toned(-0.9)}));
    emblem(canvas, keySign(23), polished(metal), 2.2);
    sparkle(canvas, {-18, -7}, 4.5);
}

void bonusKey(Canvas& canvas) {
    keyOnCushion(canvas, violet, gold);
}

void superKey(Canvas& canvas) {
    keyOnCushion(canvas, orange, silver.toned(0.3));
    emblem(canvas, starSign(6.5).moved({-13, -0.6}), enamel(gold), 1.5);
}

// Gold in a dark edge and a bright rose glow, so that it stands apart from the yellow blocks that
// may cover half of it, and its glow shows through a laser that lies across it.
void ticket(Canvas& canvas) {
    // Small enough at this slant that its rose rim and the glow round it fade out inside the frame.
    constexpr Placement lie{.scale = 0.44, .angle = -22};
    constexpr double rim = 7.5;  // in the ticket's own units, as is the glow
    constexpr double glowReach = 4;
    canvas.placed(lie, [&] {
        canvas.glow(ticketShape().grown(rim + 0.5), rose.toned(0.3), glowReach);
        canvas.fill(ticketShape().grown(rim), rose.toned(0.45));
        canvas.fill(ticketShape().grown(4), rgb(0x2a0830));
    });
    paintTicket(canvas, lie);
    // Just above the middle, which stays in sight when a laser lies across its top and a block
    // over its lower half.
    sparkle(canvas, {14, -5}, 9);
    sparkle(canvas, {-13, -3}, 6);
}

void extraLife(Canvas& canvas) {
    canvas.solid(box(bigPiece.inset(0.5), 16), polished(silver), 2.5);
    canvas.sunken(box(bigPiece.inset(3.5), 13), matte(jade.toned(-0.85)), 3);
    halo(canvas, {}, 25, go.faded(0.8));
    emblem(canvas, heartSign(19).moved({0, 0.5}), glass(life), 9);
    canvas.fill(box({14, 4.4}, 1).around(4).moved({0, -1}), white);
}

// Drawn a little small, so that the coin on its back, its snout and their shadows stay inside the
// frame.
void piggyBank(Canvas& canvas) {
    constexpr double fit = 0.92;
    canvas.placed({.scale = fit}, [&] {
        const Material glazed = enamel(rgb(0xf590b4));
        halo(canvas, {}, 28, azure.faded(0.6));
        paintCoin(canvas, {-2, -18}, 9);
        canvas.solid(box({9, 14}, 3).tiled(2, 1, {24, 0}).moved({-2, 20}), enamel(rose), 3);
        canvas.solid(arc(3, 40, 330, 2).moved({-23.5, -4}), glazed, 1);
        // A round bevel, over a shadow that stays short enough to fade out above the frame.
        const Shape belly = disc(18).stretched(1.28, 1).moved({-2, 4});
        canvas.shadow(belly, 6);
        canvas.solid(belly, glazed, 16);
        canvas.raised(box({9, 13}, 3.5).moved({22.5, 6}), enamel(rgb(0xf278a6)), 3);
        canvas.raised(polygon({{6, -9}, {13, -18}, {16, -6}}).grown(1.2), enamel(rose), 2.5);
        canvas.fill(capsule({1.6, 3.6}).tiled(2, 1, {3.4, 0}).moved({23, 6}), rose.toned(-0.8));
        canvas.fill(capsule({15, 2.6}).moved({-3, -10.5}), rose.toned(-0.9));
        canvas.fill(disc(2.1).moved({13, -0.5}), night);
        canvas.fill(disc(0.7).moved({12.4, -1.2}), white);
    });
}

void chest(Canvas& canvas) {
    Material planks = brushed(wood.toned(0.1));
    planks.grain = 0.25;
    planks.grainSize = {14, 1};
    const Shape lid = box({54, 40}, 13).moved({0, -6}) - box({60, 30}).moved({0, 9});
    const Shape base = box({52, 27}, 2).moved({0, 13.5});
    canvas.fill(box({49, 10}).moved({0, -3}), gold.toned(-0.4));
    for (const double x : {-19.0, -10.0, 10.0, 19.0}) paintCoin(canvas, {x, -1}, 5);
    for (const Shape& half : {lid, base}) {
        canvas.solid(half, planks, 4);
        canvas.within(half, [&] {
            canvas.fill(box({56, 0.8}).tiled(1, 7, {0, 8}).moved({0, 2}), black.faded(0.4));
            canvas.raised(half - box({46, 60}) + box({5.5, 60}).moved({14, 0}).paired(),
                          polished(gold.toned(-0.15)), 1.6);
        });
    }
    canvas.glow(box({48, 3}).moved({0, -3}), yellow.toned(0.8), 3);
    canvas.raised(box({14, 17}, 4).moved({0, 1}), polished(gold), 2);
    canvas.fill(keyholeSign(5).moved({0, 1}), night);
    sparkle(canvas, {19, -5}, 6);
}

// Spikes whose tips lie on the edge of a square, `perSide` gaps to each side.
Shape spikes(double reach, int perSide) {
    Path side{{}};
    for (int i = 0; i <= 2 * perSide; ++i) {
        const Point onEdge{reach * (static_cast<double>(i) / perSide - 1), -reach};
        side.push_back(onEdge * (i % 2 == 0 ? 1 : 0.72));
    }
    return polygon(side).grown(0.1).around(4);
}

void killBlock(Canvas& canvas, Size size) {
    const double radius = size.w / 2;
    canvas.glow(box(size.inset(radius * 0.2)), danger.faded(0.8), radius * 0.16);
    canvas.solid(spikes(radius - 0.2, size.w > smallPiece.w ? 4 : 3), enamel(danger), radius * 0.1,
                 Edge::facet);
    canvas.fill(box(size.inset(radius * 0.3), radius * 0.3),
                Paint::radial({}, radius, {danger.toned(0.15), danger, danger.toned(-0.7)}));
    canvas.fill(disc(radius * 0.43).moved({0, -radius * 0.06}), black);
    emblem(canvas, skullSign(radius * 0.6), matte(ivory), radius * 0.08);
}

}  // namespace

Shape ticketShape() {
    return box(ticketSize, 5) - disc(8).moved({ticketSize.w / 2, 0}).paired();
}

void paintTicket(Canvas& canvas, const Placement& placement) {
    canvas.placed(placement, [&] {
        Material foil = polished(gold);
        foil.mirror = 0.15;
        const Colour ink = rgb(0x8a2d08);
        canvas.shadow(ticketShape(), 4);
        canvas.solid(ticketShape(), foil, 2.5);
        canvas.fill(box({72, 43}, 3).outline(2), ink);
        canvas.fill(lettering("TICKET", 18.5).moved({0, 9}), ink);
        canvas.fill((starSign(8) + starSign(5).moved({17, 1}).paired()).moved({0, -10}), ink);
    });
}

void addTargets(Gallery& gallery) {
    gallery.add(folder::blocks, "exitBlock", widePiece, exitSign);
    gallery.add(folder::blocks, "keyBlock", widePiece, bonusKey);
    gallery.add(folder::blocks, "SBkeyBlock", widePiece, superKey);
    gallery.add(folder::blocks, "ticket", {60, 60}, ticket);
    gallery.add(folder::blocks, "xLifeBlock", bigPiece, extraLife);
    gallery.add(folder::blocks, "bankBlock", bigPiece, piggyBank);
    gallery.add(folder::blocks, "chestBlock", bigPiece, chest);
    gallery.add(folder::blocks, "killBlock1", smallPiece,
                [](Canvas& canvas) { killBlock(canvas, smallPiece); });
    gallery.add(folder::blocks, "killBlock2", bigPiece,
                [](Canvas& canvas) { killBlock(canvas, bigPiece); });
}

}  // namespace art
