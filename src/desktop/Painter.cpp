/*
 * Paints a draw list on a canvas, and in `update` repaints no more than it needs to. `place` finds
 * an item's stamp and box first; `plan` compares the list with the one on record and either names
 * the regions to paint or leaves them out. Then `paintOver` paints those regions, or `repaint`
 * renews the whole canvas, with a second canvas to help under a veil. A list and its placements
 * run in parallel, so index j must mean the same item in both.
 */
#include "desktop/Painter.h"

#include <algorithm>

#include "desktop/coverage.h"
#include "desktop/veil.h"

namespace tolvaro {
namespace {

// Half of one step in eight bits: anything fainter would round to nothing.
constexpr float leastVisibleAlpha = 0.5F / 255;

}  // namespace

// The smaller ratio wins, so the whole screen fits and is centred. A screen of 320 by 480 on a
// canvas of 800 by 960 gets a zoom of 2 and starts at (80, 0).
Transform Painter::fit(Size screen, Size canvas) {
    const float zoom = std::min(canvas.width / screen.width, canvas.height / screen.height);
    return Transform::of(rounded(canvas.half() - screen.half() * zoom), 0, {zoom, zoom});
}

Painter::Layout Painter::layoutOf(Size screen, const Bitmap& canvas) {
    const Size canvasSize{widthOf(canvas), heightOf(canvas)};
    const PixelBox whole{0, 0, widthOf(canvas), heightOf(canvas)};
    const Transform view = fit(screen, canvasSize);
    // Rounded like the origin, so the casts below cut nothing off and the visible box ends on
    // whole pixels.
    const Vec2 extent = rounded(view.direction({screen.width, screen.height}));
    const PixelBox visible = within(
        {static_cast<int>(view.origin.x), static_cast<int>(view.origin.y),
         static_cast<int>(view.origin.x + extent.x), static_cast<int>(view.origin.y + extent.y)},
        whole);
    return {screen, canvasSize, view, whole, visible};
}

void Painter::paint(const DrawList& list, Size screen, const Bitmap& canvas) {
    forget();
    const Layout layout = layoutOf(screen, canvas);
    stamps_.startFrame();
    DrawList shown;
    std::vector<Placed> placed;
    for (const DrawItem& item : list) {
        // Skipped in both vectors at once, which keeps them parallel.
        if (item.alpha < leastVisibleAlpha) continue;
        shown.push_back(item);
        placed.push_back(place(item, layout.view, layout.visible));
    }
    paintOver(canvas, shown, placed, {layout.whole}, layout);
    cairo_surface_flush(canvas.get());
    stamps_.endFrame();
}

std::vector<PixelBox> Painter::update(DrawList list, Size screen, const Canvas& canvas) {
    // Dropped before the lists are compared, so that an invisible item never counts as a change.
    std::erase_if(list, [](const DrawItem& item) { return item.alpha < leastVisibleAlpha; });
    const Bitmap& pixels = canvas.pixels;
    const Layout layout = layoutOf(screen, pixels);
    stamps_.startFrame();

    if (shown_) holdFadingVeils(list, shown_->list, layout.view, layout.visible);
    Plan onShow = plan(shown_, list, layout, canvas.generation);
    stamps_.use(onShow.placed);
    std::vector<PixelBox> painted{layout.whole};
    if (onShow.regions) {
        painted = *onShow.regions;
        paintOver(pixels, list, onShow.placed, painted, layout);
    } else {
        repaint(list, onShow.placed, layout, pixels);
    }
    cairo_surface_flush(pixels.get());
    stamps_.endFrame();
    // The list and its placements are moved into the record, so this comes after the last
    // painting. The next `plan` checks the generation, sizes and frame stored here before it
    // relies on them.
    shown_ = Shown{std::move(list),   std::move(onShow.placed), screen,
                   canvas.generation, layout.canvasSize,        stamps_.frame()};
    return painted;
}

// What the canvas held can be kept only while the stamps it was painted with are.
Painter::Plan Painter::plan(const std::optional<Shown>& was, const DrawList& list,
                            const Layout& layout, std::uint64_t generation) {
    // Below half the screen, painting only the changes is the quicker.
    constexpr double mostPaintedInPart = 0.5;

    // Another canvas, size or screen makes the record useless; then each item is placed anew and
    // no regions are given.
    const bool comparable = was && stamps_.keeps(was->frame) && was->generation == generation &&
                            was->canvasSize == layout.canvasSize && was->screen == layout.screen;
    Plan plan{std::vector<Placed>(list.size()), std::nullopt};
    std::vector<PixelBox> changed;
    if (comparable) {
        // With partners 0, 2 and -1 for three new items against three old ones, the first two take
        // over their old placements. The third is placed and its box marked as changed, and so is
        // the box of old item 1, which nobody claimed.
        const std::vector<int> partner = pairedItems(was->list, list);
        std::vector<bool> kept(was->list.size());
        for (std::size_t j = 0; j < list.size(); ++j) {
            if (partner[j] >= 0) {
                kept[partner[j]] = true;
                plan.placed[j] = was->placed[partner[j]];
            } else {
                plan.placed[j] = place(list[j], layout.view, layout.visible);
                changed.push_back(plan.placed[j].box);
            }
        }
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Without this, an item that has gone or moved would stay visible in its old place.
            if (!kept[i]) changed.push_back(was->placed[i].box);
        }
    } else {
        for (std::size_t j = 0; j < list.size(); ++j) {
            plan.placed[j] = place(list[j], layout.view, layout.visible);
        }
    }

    std::vector<PixelBox> regions = regionsAround(changed);
    std::int64_t painted = 0;
    for (const PixelBox& region : regions) painted += region.area();
    // On a visible part of 800 by 600, regions of up to 240,000 pixels are painted in part. Beyond
    // that `regions` stays unset, which is not the same as an empty list: that one means there is
    // nothing to paint.
    if (comparable && painted <= mostPaintedInPart * double(layout.visible.area())) {
        plan.regions = std::move(regions);
    }
    return plan;
}

// Black where the screen does not reach, and the items that meet the regions over it.
void Painter::paintOver(const Bitmap& canvas, const DrawList& list,
                        const std::vector<Placed>& placed, const std::vector<PixelBox>& regions,
                        const Layout& layout) {
    const Pen owner(cairo_create(canvas.get()));
    cairo_t* pen = owner.get();
    for (const PixelBox& region : regions) {
        cairo_rectangle(pen, region.left, region.top, region.width(), region.height());
    }
    // With no regions the path is empty, and cairo then clips everything away.
    cairo_clip(pen);
    setColor(pen, black);
    cairo_paint(pen);
    const PixelBox& visible = layout.visible;
    cairo_rectangle(pen, visible.left, visible.top, visible.width(), visible.height());
    // Clips add up, so the items are held to the regions within the screen, while the black above
    // also covered the bands beside it.
    cairo_clip(pen);
    for (std::size_t j = 0; j < list.size(); ++j) {
        const PixelBox& box = placed[j].box;
        if (std::ranges::any_of(regions,
                                [&](const PixelBox& region) { return region.meets(box); })) {
            draw(pen, list[j], layout.view * list[j].transform, placed[j]);
        }
    }
}

// Most of the canvas changes. Under a veil, or just after one has gone, what lies beneath it is
// brought up to date on a canvas of its own and laid on this one, with the veil over it, and what
// lies above is painted over that.
void Painter::repaint(const DrawList& list, const std::vector<Placed>& placed, const Layout& layout,
                      const Bitmap& canvas) {
    const std::uint64_t frame = stamps_.frame();
    const std::optional<std::size_t> veil = lastVeil(list, layout.view, layout.visible);
    beneath_.keepCanvasLike(canvas);
    const std::optional<std::size_t> split = beneath_.split(list.size(), veil, frame);
    if (!split) {
        paintOver(canvas, list, placed, {layout.whole}, layout);
        return;
    }
    DrawList beneath(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(*split));
    // Compared with the record of the canvas beneath, not of the one on show, so a scene that
    // stands still under a changing veil needs little painting there.
    Plan plan = this->plan(beneath_.shown(), beneath, layout, beneath_.canvas().generation);
    if (!beneath_.paintsBeneath(plan.regions.has_value(), veil.has_value(), frame)) {
        paintOver(canvas, list, placed, {layout.whole}, layout);
        // Nothing was painted beneath, so no new record is given for it.
        beneath_.paintedOver(list.size(), veil, std::nullopt, frame);
        return;
    }
    stamps_.use(plan.placed);
    const Canvas& under = beneath_.canvas();
    paintOver(under.pixels, beneath, plan.placed, plan.regions.value_or(std::vector{layout.whole}),
              layout);
    // The lists are moved away here, so the canvas beneath must have been painted by now.
    beneath_.paintedOver(list.size(), veil,
                         Shown{std::move(beneath), std::move(plan.placed), layout.screen,
                               under.generation, layout.canvasSize, frame},
                         frame);

    // Beyond the screen, both canvases are black.
    const PixelBox& visible = layout.visible;
    if (veil) {
        const auto& shape = std::get<ShapeLook>(list[*veil].look);
        veilOver(under.pixels, premultiplied(shape.fill, list[*veil].alpha), canvas, visible.left,
                 visible.top, visible.right, visible.bottom);
    }
    const Pen owner(cairo_create(canvas.get()));
    cairo_t* pen = owner.get();
    cairo_rectangle(pen, visible.left, visible.top, visible.width(), visible.height());
    cairo_clip(pen);
    if (!veil) {
        // The canvas still holds the last frame, which the copy must replace and not blend with.
        // The items that follow need the usual operator again.
        cairo_set_operator(pen, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(pen, under.pixels.get(), 0, 0);
        cairo_paint(pen);
        cairo_set_operator(pen, CAIRO_OPERATOR_OVER);
    }
    // The veil has been laid already, so drawing starts just after it. Without one, a split of 6
    // in 10 items means that 0 to 5 came with the copy and 6 to 9 are drawn here.
    for (std::size_t j = veil ? *veil + 1 : *split; j < list.size(); ++j) {
        draw(pen, list[j], layout.view * list[j].transform, placed[j]);
    }
}

Placed Painter::place(const DrawItem& item, const Transform& view, const PixelBox& visible) {
    const Transform place = view * item.transform;
    if (const auto* shape = std::get_if<ShapeLook>(&item.look)) {
        const auto [whole, box] = shapeSpan(item, place, *shape);
        const PixelBox onCanvas = within(shifted(box, whole), visible);
        // A plain shape needs no stamp, because `draw` fills its outline directly.
        if (onCanvas.empty() || plain(place, *shape)) return {.box = onCanvas};
        return {.shape = stamps_.of(item, place, *shape), .box = onCanvas};
    }
    std::shared_ptr<Stamp> stamp;
    if (const auto* picture = std::get_if<PictureLook>(&item.look)) {
        // Drawn unless it lies wholly outside; then its stamp need not be made.
        Transform unscaled = place;
        // The scale moves from the axes into `reach`, so that the margin of 1 is a pixel of the
        // canvas at any zoom. An item of 40 by 20 at scale 2 reaches from (-41, -21) to (41, 21).
        unscaled.xAxis = unscaled.xAxis * (1 / unscaled.xAxis.length());
        unscaled.yAxis = unscaled.yAxis * (1 / unscaled.yAxis.length());
        const Vec2 reach{item.size.width * place.xAxis.length(),
                         item.size.height * place.yAxis.length()};
        const PixelBox box = within(
            boxAround(unscaled, reach * -0.5F - Vec2{1, 1}, reach * 0.5F + Vec2{1, 1}), visible);
        if (box.empty()) return {};
        stamp = stamps_.of(item, place, *picture);
    } else {
        // Text has no early way out, since its box follows from the size of its stamp.
        stamp = stamps_.of(item, place, std::get<TextLook>(item.look));
    }
    if (!stamp || !stamp->pixels) return {};
    const Size size{widthOf(stamp->pixels), heightOf(stamp->pixels)};
    Placed placed{.stamp = stamp, .box = within(printedBox(size, place), visible)};
    if (const Transform onCanvas = stampPlace(size, place);
        finite(onCanvas) && !upright(onCanvas)) {
        // Only the fraction goes into the key, so a move by whole pixels leaves it the same.
        placed.turn = turnKey(splitPlace(onCanvas).second);
    }
    return placed;
}

// A stamp that lands upright is copied as it is; one turned or flipped, through its copy for
// that place within a pixel.
void Painter::print(cairo_t* pen, Stamp& stamp, const Transform& place, float alpha) {
    if (!stamp.pixels) return;
    const Transform onCanvas = stampPlace({widthOf(stamp.pixels), heightOf(stamp.pixels)}, place);
    if (!finite(onCanvas)) return;
    if (upright(onCanvas)) {
        // This changes the pen's transform, which `draw` saves before the call and restores after
        // it.
        transformBy(pen, onCanvas);
        cairo_set_source_surface(pen, stamp.pixels.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(pen, alpha);
        return;
    }
    const auto [whole, fraction] = splitPlace(onCanvas);
    const Stamp::Turned& turned = stamps_.turned(stamp, fraction);
    // The copy was made for the fraction alone; the whole part puts it in its place without
    // resampling.
    const PixelBox box = shifted(turned.box, whole);
    cairo_set_source_surface(pen, turned.pixels.get(), box.left, box.top);
    cairo_paint_with_alpha(pen, alpha);
}

// An item whose stamp the cache has let go is not drawn.
void Painter::draw(cairo_t* pen, const DrawItem& item, const Transform& place,
                   const Placed& placed) {
    const auto* shape = std::get_if<ShapeLook>(&item.look);
    // The same test as in `place`, so the shapes that were given no stamp are the ones filled
    // here.
    if (shape != nullptr && plain(place, *shape)) {
        cairo_save(pen);
        transformBy(pen, place);
        traceOutline(pen, item.size, *shape);
        setColor(pen, shape->fill, item.alpha);
        cairo_fill(pen);
        cairo_restore(pen);
        return;
    }
    if (shape != nullptr) {
        const std::shared_ptr<ShapeStamp> stamp = placed.shape.lock();
        if (!stamp) return;
        // Worked out again because the placed box is cut to the screen. A shape that starts at -30
        // has a box from 0, and printing its stamp there would shift it 30 pixels to the right.
        const auto [whole, box] = shapeSpan(item, place, *shape);
        const PixelBox onCanvas = shifted(box, whole);
        cairo_save(pen);
        cairo_set_source_surface(pen, stamp->at(item.alpha).get(), onCanvas.left, onCanvas.top);
        cairo_paint(pen);
        cairo_restore(pen);  // and so lets go of the pixels
        return;
    }
    const std::shared_ptr<Stamp> stamp = placed.stamp.lock();
    if (!stamp || !stamp->pixels) return;
    cairo_save(pen);
    const auto* picture = std::get_if<PictureLook>(&item.look);
    // Additive pictures brighten what is under them; the restore below brings back the usual
    // operator for the next item.
    if (picture != nullptr && picture->additive) cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
    print(pen, *stamp, place, item.alpha);
    cairo_restore(pen);
}

}  // namespace tolvaro
