#include "desktop/Painter.h"

#include "desktop/turning.h"
#include "desktop/veil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace tolvaro {
namespace {

// Longer than any sprite takes to come round to the same frame.
constexpr std::uint64_t stampLifeInFrames = 75;
constexpr float leastVisibleAlpha = 0.5F / 255;

void setColor(cairo_t* pen, Color color, float alpha = 1) {
    cairo_set_source_rgba(pen, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          alpha * color.opacity / 255.0);
}

void transformBy(cairo_t* pen, const Transform& t) {
    const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
    cairo_transform(pen, &matrix);
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

// A picture, or one cell of it, tinted and brought to that size.
Bitmap resized(const Bitmap& source, const PictureLook& look, int width, int height) {
    if (!source) return nullptr;
    Size size{widthOf(source), heightOf(source)};
    const bool tinted = look.tint != white;
    if (!look.cell && !tinted && size == Size{width, height}) {
        return Bitmap(cairo_surface_reference(source.get()));
    }

    Vec2 corner;
    if (look.cell) {
        const auto columns = std::max(1, static_cast<int>(size.width / look.cell->pixels.width));
        const auto [row, column] = std::div(look.cell->index, columns);
        size = look.cell->pixels;
        corner = {static_cast<float>(column) * size.width, static_cast<float>(row) * size.height};
    }
    const Bitmap part(cairo_surface_create_for_rectangle(source.get(), corner.x, corner.y,
                                                         size.width, size.height));
    const bool opaque = cairo_surface_get_content(source.get()) == CAIRO_CONTENT_COLOR;
    Bitmap result = blankBitmap(width, height, opaque);
    const Pen pen(cairo_create(result.get()));
    cairo_scale(pen.get(), width / double{size.width}, height / double{size.height});
    cairo_set_source_surface(pen.get(), part.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    if (2.0 * width >= size.width && 2.0 * height >= size.height) {  // as good, and much faster
        cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
    }
    cairo_paint(pen.get());
    if (tinted) {
        cairo_set_operator(pen.get(), CAIRO_OPERATOR_MULTIPLY);
        setColor(pen.get(), look.tint);
        cairo_mask_surface(pen.get(), part.get(), 0, 0);
    }
    return result;
}

// Where a stamp's top-left corner goes: centred on the place and turned with it. Upright or
// sideways, it stays sharp.
Transform stampPlace(const Bitmap& pixels, const Transform& place) {
    Transform onCanvas{place.xAxis * (1 / place.xAxis.length()),
                       place.yAxis * (1 / place.yAxis.length()), place.origin};
    onCanvas.origin = onCanvas(Size{widthOf(pixels), heightOf(pixels)}.half() * -1);
    if (std::abs(onCanvas.xAxis.x * onCanvas.xAxis.y) < 1e-4F) {
        onCanvas = {rounded(onCanvas.xAxis), rounded(onCanvas.yAxis), rounded(onCanvas.origin)};
    }
    return onCanvas;
}

// Neither turned nor flipped: then a stamp lands as it is.
bool upright(const Transform& onCanvas) {
    return onCanvas.xAxis == Vec2{1, 0} && onCanvas.yAxis == Vec2{0, 1};
}

bool finite(const Transform& t) {
    return std::isfinite(t.xAxis.x) && std::isfinite(t.xAxis.y) && std::isfinite(t.yAxis.x) &&
           std::isfinite(t.yAxis.y) && std::isfinite(t.origin.x) && std::isfinite(t.origin.y);
}

// A turned stamp's place, as whole pixels and what is left within one.
std::pair<Vec2, Transform> splitPlace(const Transform& onCanvas) {
    const Vec2 whole{std::floor(onCanvas.origin.x), std::floor(onCanvas.origin.y)};
    return {whole, {onCanvas.xAxis, onCanvas.yAxis, onCanvas.origin - whole}};
}

void traceOutline(cairo_t* pen, Size size, const ShapeLook& look) {
    const Vec2 inner = size.half() - Vec2{look.cornerRadius, look.cornerRadius};
    if (!look.corners.empty()) {
        for (const Vec2 corner : look.corners) cairo_line_to(pen, corner.x, corner.y);
    } else if (look.cornerRadius == 0) {
        cairo_rectangle(pen, -inner.x, -inner.y, size.width, size.height);
    } else {
        constexpr double quarter = std::numbers::pi / 2;
        cairo_arc(pen, inner.x, inner.y, look.cornerRadius, 0, quarter);
        cairo_arc(pen, -inner.x, inner.y, look.cornerRadius, quarter, 2 * quarter);
        cairo_arc(pen, -inner.x, -inner.y, look.cornerRadius, 2 * quarter, 3 * quarter);
        cairo_arc(pen, inner.x, -inner.y, look.cornerRadius, 3 * quarter, 4 * quarter);
    }
    cairo_close_path(pen);
}

// Every pixel that the place's points touch, with a margin for the filter and anti-aliasing.
PixelBox boxAround(const Transform& place, Vec2 least, Vec2 most, int margin = 2) {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = low * -1;
    for (const Vec2 corner : {least, Vec2{most.x, least.y}, Vec2{least.x, most.y}, most}) {
        const Vec2 point = place(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Far beyond the canvas, or not a number: then it touches nothing there, or anything.
    constexpr float far = 1 << 24;
    if (!(low.x > -far && low.y > -far && high.x < far && high.y < far)) {
        return low.x >= far || low.y >= far || high.x <= -far || high.y <= -far
                   ? PixelBox{}
                   : PixelBox{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};
    }
    return {
        static_cast<int>(std::floor(low.x)) - margin, static_cast<int>(std::floor(low.y)) - margin,
        static_cast<int>(std::ceil(high.x)) + margin, static_cast<int>(std::ceil(high.y)) + margin};
}

// What the two have in common.
PixelBox within(const PixelBox& a, const PixelBox& b) {
    const PixelBox cut{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    return cut.empty() ? PixelBox{} : cut;
}

PixelBox shifted(const PixelBox& box, Vec2 by) {
    const auto x = static_cast<int>(by.x);
    const auto y = static_cast<int>(by.y);
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

// A turned picture's bilinear filter reaches less than a pixel beyond its edges.
PixelBox turnedBox(const Transform& fraction, const Bitmap& pixels) {
    return boxAround(fraction, {}, {widthOf(pixels), heightOf(pixels)}, 1);
}

// Every pixel that a stamp at that place can touch.
PixelBox printedBox(const Bitmap& pixels, const Transform& place) {
    const Transform onCanvas = stampPlace(pixels, place);
    if (!finite(onCanvas)) return {};
    if (upright(onCanvas)) return boxAround(onCanvas, {}, {widthOf(pixels), heightOf(pixels)}, 1);
    const auto [whole, fraction] = splitPlace(onCanvas);
    return shifted(turnedBox(fraction, pixels), whole);
}

std::array<float, 6> turnKey(const Transform& fraction) {
    return {fraction.xAxis.x, fraction.xAxis.y,  fraction.yAxis.x,
            fraction.yAxis.y, fraction.origin.x, fraction.origin.y};
}

// A shape is drawn into pixels of its own, which then land on whole pixels of the canvas: these
// are that whole pixel, and the pixels' box from it.
std::pair<Vec2, PixelBox> shapeSpan(const DrawItem& item, const Transform& place,
                                    const ShapeLook& shape) {
    if (!finite(place) || (shape.fill.opacity == 0 && shape.strokeWidth == 0)) return {};
    // A polygon's corners may jut out as far as Cairo's limit on mitres, ten half-widths.
    constexpr float mitreReach = 5;
    Vec2 least;
    Vec2 most;
    float reach = shape.strokeWidth / 2;
    if (!shape.corners.empty()) {
        least = most = shape.corners.front();
        for (const Vec2 corner : shape.corners) {
            least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
            most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
        }
        reach = shape.strokeWidth * mitreReach;
    } else {
        const Vec2 half = item.size.half();
        const float radius = shape.cornerRadius;
        most = {std::abs(half.x - radius) + radius, std::abs(half.y - radius) + radius};
        least = most * -1;
    }
    const Vec2 margin{reach, reach};
    const auto [whole, fraction] = splitPlace(place);
    return {whole, boxAround(fraction, least - margin, most + margin, 1)};
}

bool plain(const Transform& place, const ShapeLook& shape) {
    return shape.corners.empty() && shape.cornerRadius == 0 && shape.strokeWidth == 0 &&
           place.xAxis.y == 0 && place.yAxis.x == 0;
}

// A plain see-through rectangle over every pixel of the screen, such as a flash.
bool veils(const DrawItem& item, const Transform& view, const PixelBox& visible) {
    const auto* shape = std::get_if<ShapeLook>(&item.look);
    const Transform place = view * item.transform;
    if (shape == nullptr || !plain(place, *shape) || !finite(place)) return false;
    if (item.alpha >= 1 && shape->fill.opacity == 255) return false;
    const Vec2 one = place(item.size.half() * -1);
    const Vec2 other = place(item.size.half());
    return std::min(one.x, other.x) <= float(visible.left) &&
           std::min(one.y, other.y) <= float(visible.top) &&
           std::max(one.x, other.x) >= float(visible.right) &&
           std::max(one.y, other.y) >= float(visible.bottom);
}

// A colour at that alpha as Cairo fills it: a premultiplied ARGB pixel.
std::uint32_t premultiplied(Color color, float alpha) {
    const Bitmap pixel = blankBitmap(1, 1);
    const Pen pen(cairo_create(pixel.get()));
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_SOURCE);
    setColor(pen.get(), color, alpha);
    cairo_paint(pen.get());
    cairo_surface_flush(pixel.get());
    std::uint32_t value = 0;
    std::memcpy(&value, cairo_image_surface_get_data(pixel.get()), sizeof value);
    return value;
}

// A veil that fades changes every pixel, but only in the frames where its colour on the canvas
// changes: in the others, it keeps the alpha it had, and it is painted as it was.
void holdFadingVeils(DrawList& list, const DrawList& was, const Transform& view,
                     const PixelBox& visible) {
    for (DrawItem& item : list) {
        if (!veils(item, view, visible)) continue;
        const Color fill = std::get<ShapeLook>(item.look).fill;
        const auto before = std::ranges::find_if(was, [&](const DrawItem& old) {
            return old.alpha != item.alpha && old.transform == item.transform &&
                   old.size == item.size && old.look == item.look;
        });
        if (before != was.end() &&
            premultiplied(fill, before->alpha) == premultiplied(fill, item.alpha)) {
            item.alpha = before->alpha;
        }
    }
}

PixelBox around(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Pairs the items that stand unchanged in both frames, in the same order. Any such pairing gives
// a true picture; a fuller one leaves less to paint. Each gap is closed by the fewest items
// skipped on either side, looked for a little way ahead.
std::vector<int> pairedItems(const DrawList& was, const DrawList& is) {
    constexpr int lookAhead = 24;
    const int wasCount = static_cast<int>(was.size());
    const int isCount = static_cast<int>(is.size());
    std::vector<int> partner(is.size(), -1);
    int i = 0;
    int j = 0;
    while (i < wasCount && j < isCount) {
        if (was[i] == is[j]) {
            partner[j++] = i++;
            continue;
        }
        bool found = false;
        for (int skipped = 1; skipped <= lookAhead && !found; ++skipped) {
            for (int fromWas = 0; fromWas <= skipped && !found; ++fromWas) {
                const int fromIs = skipped - fromWas;
                if (i + fromWas < wasCount && j + fromIs < isCount &&
                    was[i + fromWas] == is[j + fromIs]) {
                    i += fromWas;
                    j += fromIs;
                    found = true;
                }
            }
        }
        if (!found) {
            ++i;
            ++j;
        }
    }
    return partner;
}

// A few rectangles that cover the boxes, for Cairo clips to a few cheaply: near ones become one as
// long as that paints little more.
std::vector<PixelBox> regionsAround(const std::vector<PixelBox>& boxes) {
    constexpr std::size_t mostRegions = 32;
    constexpr std::int64_t tolerableWaste = 48 * 48;
    std::vector<PixelBox> regions;
    const auto waste = [](const PixelBox& region, const PixelBox& box) {
        return around(region, box).area() - region.area() - box.area() + within(region, box).area();
    };
    for (PixelBox box : boxes) {
        if (box.empty()) continue;
        for (bool merged = true; merged;) {
            merged = false;
            for (auto region = regions.begin(); region != regions.end(); ++region) {
                if (waste(*region, box) <= tolerableWaste) {
                    box = around(box, *region);
                    regions.erase(region);
                    merged = true;
                    break;
                }
            }
        }
        if (regions.size() < mostRegions) {
            regions.push_back(box);
            continue;
        }
        auto& cheapest = *std::ranges::min_element(
            regions, {}, [&](const PixelBox& region) { return waste(region, box); });
        cheapest = around(cheapest, box);
    }
    return regions;
}

}  // namespace

Transform Painter::fit(Size screen, Size canvas) {
    const float zoom = std::min(canvas.width / screen.width, canvas.height / screen.height);
    return Transform::of(rounded(canvas.half() - screen.half() * zoom), 0, {zoom, zoom});
}

Painter::Layout Painter::layoutOf(Size screen, const Bitmap& canvas) {
    const Size canvasSize{widthOf(canvas), heightOf(canvas)};
    const PixelBox whole{0, 0, widthOf(canvas), heightOf(canvas)};
    const Transform view = fit(screen, canvasSize);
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
    ++frame_;
    DrawList shown;
    std::vector<Placed> placed;
    for (const DrawItem& item : list) {
        if (item.alpha < leastVisibleAlpha) continue;
        shown.push_back(item);
        placed.push_back(place(item, layout.view, layout.visible));
    }
    paintOver(canvas, shown, placed, {layout.whole}, layout);
    cairo_surface_flush(canvas.get());
    forgetStaleStamps();
}

std::vector<PixelBox> Painter::update(DrawList list, Size screen, const Bitmap& canvas) {
    std::erase_if(list, [](const DrawItem& item) { return item.alpha < leastVisibleAlpha; });
    const Layout layout = layoutOf(screen, canvas);
    ++frame_;

    if (shown_) holdFadingVeils(list, shown_->list, layout.view, layout.visible);
    Plan onShow = plan(shown_, list, layout, canvas.get());
    std::vector<PixelBox> painted{layout.whole};
    if (onShow.regions) {
        painted = *onShow.regions;
        paintOver(canvas, list, onShow.placed, painted, layout);
    } else {
        repaint(list, onShow.placed, layout, canvas);
    }
    keepCanvasBeneath(canvas, layout);
    cairo_surface_flush(canvas.get());
    forgetStaleStamps();
    shown_ =
        Shown{std::move(list), std::move(onShow.placed), screen, canvas.get(), layout.canvasSize};
    return painted;
}

Painter::Plan Painter::plan(const std::optional<Shown>& was, const DrawList& list,
                            const Layout& layout, const cairo_surface_t* canvas) {
    // Below half the screen, painting only the changes is the quicker.
    constexpr double mostPaintedInPart = 0.5;

    const bool comparable = was && was->canvas == canvas && was->canvasSize == layout.canvasSize &&
                            was->screen == layout.screen;
    Plan plan{std::vector<Placed>(list.size()), std::nullopt};
    std::vector<PixelBox> changed;
    if (comparable) {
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
            if (!kept[i]) changed.push_back(was->placed[i].box);
        }
    } else {
        for (std::size_t j = 0; j < list.size(); ++j) {
            plan.placed[j] = place(list[j], layout.view, layout.visible);
        }
    }
    for (const Placed& item : plan.placed) {
        if (item.stamp == nullptr) continue;
        item.stamp->lastUsed = frame_;
        if (!item.turn) continue;
        if (const auto copy = item.stamp->turned.find(*item.turn);
            copy != item.stamp->turned.end()) {
            copy->second.lastUsed = frame_;
        }
    }

    std::vector<PixelBox> regions = regionsAround(changed);
    std::int64_t painted = 0;
    for (const PixelBox& region : regions) painted += region.area();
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
    cairo_clip(pen);
    setColor(pen, black);
    cairo_paint(pen);
    const PixelBox& visible = layout.visible;
    cairo_rectangle(pen, visible.left, visible.top, visible.width(), visible.height());
    cairo_clip(pen);
    for (std::size_t j = 0; j < list.size(); ++j) {
        const PixelBox& box = placed[j].box;
        if (std::ranges::any_of(regions,
                                [&](const PixelBox& region) { return region.meets(box); })) {
            draw(pen, list[j], layout.view * list[j].transform, placed[j].stamp);
        }
    }
}

// Most of the canvas changes. Under a veil, or just after one has gone, what lies beneath it is
// brought up to date in part on a canvas of its own and laid on this one, with the veil over it,
// and what lies above is painted over that. Beneath is what comes before the veil; once it has
// gone, what came before the items that were above it.
void Painter::repaint(const DrawList& list, const std::vector<Placed>& placed, const Layout& layout,
                      const Bitmap& canvas) {
    std::optional<std::size_t> veil;
    for (std::size_t j = list.size(); j-- > 0 && !veil;) {
        if (veils(list[j], layout.view, layout.visible)) veil = j;
    }
    keepCanvasBeneath(canvas, layout);
    const bool followed = beneath_.frame + 1 == frame_;
    if (!veil && (!followed || beneath_.above > list.size())) {
        paintOver(canvas, list, placed, {layout.whole}, layout);
        return;
    }
    const std::size_t split = veil ? *veil : list.size() - beneath_.above;

    // Beneath, as it was when last seen, while its stamps are kept. When a veil comes after much
    // has changed, this frame is painted whole, and what lies beneath it in the next.
    if (frame_ - beneath_.frame > stampLifeInFrames) beneath_.shown.reset();
    DrawList beneath(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(split));
    Plan plan = this->plan(beneath_.shown, beneath, layout, beneath_.canvas.get());
    if (!plan.regions && (!followed || !veil)) {
        paintOver(canvas, list, placed, {layout.whole}, layout);
        beneath_.shown.reset();
        beneath_.frame = veil ? frame_ : 0;
        if (veil) beneath_.above = list.size() - *veil - 1;
        return;
    }
    paintOver(beneath_.canvas, beneath, plan.placed,
              plan.regions.value_or(std::vector{layout.whole}), layout);
    beneath_.shown = Shown{std::move(beneath), std::move(plan.placed), layout.screen,
                           beneath_.canvas.get(), layout.canvasSize};
    beneath_.frame = frame_;

    // Beyond the screen, both canvases are black.
    const PixelBox& visible = layout.visible;
    std::size_t above = split;
    if (veil) {
        const auto& shape = std::get<ShapeLook>(list[*veil].look);
        veilOver(beneath_.canvas, premultiplied(shape.fill, list[*veil].alpha), canvas,
                 visible.left, visible.top, visible.right, visible.bottom);
        above = *veil + 1;
        beneath_.above = list.size() - above;
    }
    const Pen owner(cairo_create(canvas.get()));
    cairo_t* pen = owner.get();
    cairo_rectangle(pen, visible.left, visible.top, visible.width(), visible.height());
    cairo_clip(pen);
    if (!veil) {
        cairo_set_operator(pen, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(pen, beneath_.canvas.get(), 0, 0);
        cairo_paint(pen);
        cairo_set_operator(pen, CAIRO_OPERATOR_OVER);
    }
    for (std::size_t j = above; j < list.size(); ++j) {
        draw(pen, list[j], layout.view * list[j].transform, placed[j].stamp);
    }
}

// Keeps a canvas of this one's size for the picture beneath a veil, painted once when it is made:
// the first touch of a large one's memory takes milliseconds, better spent on a frame painted
// whole anyway.
void Painter::keepCanvasBeneath(const Bitmap& canvas, const Layout& layout) {
    if (beneath_.canvas &&
        Size{widthOf(beneath_.canvas), heightOf(beneath_.canvas)} == layout.canvasSize) {
        return;
    }
    const bool opaque = cairo_image_surface_get_format(canvas.get()) == CAIRO_FORMAT_RGB24;
    beneath_.canvas = blankBitmap(widthOf(canvas), heightOf(canvas), opaque);
    beneath_.shown.reset();
    const Pen pen(cairo_create(beneath_.canvas.get()));
    setColor(pen.get(), black);
    cairo_paint(pen.get());
}

Painter::Placed Painter::place(const DrawItem& item, const Transform& view,
                               const PixelBox& visible) {
    const Transform place = view * item.transform;
    if (const auto* shape = std::get_if<ShapeLook>(&item.look)) {
        const auto [whole, box] = shapeSpan(item, place, *shape);
        const PixelBox onCanvas = within(shifted(box, whole), visible);
        if (onCanvas.empty() || plain(place, *shape)) return {nullptr, onCanvas};
        return {stampOf(item, place, *shape), onCanvas};
    }
    Stamp* stamp = nullptr;
    PixelBox box;
    if (const auto* picture = std::get_if<PictureLook>(&item.look)) {
        // Drawn unless it lies wholly outside; then its stamp need not be made.
        Transform unscaled = place;
        unscaled.xAxis = unscaled.xAxis * (1 / unscaled.xAxis.length());
        unscaled.yAxis = unscaled.yAxis * (1 / unscaled.yAxis.length());
        const Vec2 reach{item.size.width * place.xAxis.length(),
                         item.size.height * place.yAxis.length()};
        box = within(boxAround(unscaled, reach * -0.5F - Vec2{1, 1}, reach * 0.5F + Vec2{1, 1}),
                     visible);
        if (box.empty()) return {};
        stamp = stampOf(item, place, *picture);
    } else {
        stamp = stampOf(item, place, std::get<TextLook>(item.look));
    }
    if (stamp == nullptr || !stamp->pixels) return {};
    Placed placed{stamp, within(printedBox(stamp->pixels, place), visible), std::nullopt};
    if (const Transform onCanvas = stampPlace(stamp->pixels, place);
        finite(onCanvas) && !upright(onCanvas)) {
        placed.turn = turnKey(splitPlace(onCanvas).second);
    }
    return placed;
}

// A stamp that lands turned or flipped is first turned into pixels of its own, once for each place
// within a pixel: Cairo samples a turned picture a little differently under each clip, and a frame
// painted in part must match one painted whole.
void Painter::print(cairo_t* pen, Stamp& stamp, const Transform& place, float alpha) const {
    if (!stamp.pixels) return;
    const Transform onCanvas = stampPlace(stamp.pixels, place);
    if (!finite(onCanvas)) return;
    if (upright(onCanvas)) {
        transformBy(pen, onCanvas);
        cairo_set_source_surface(pen, stamp.pixels.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(pen, alpha);
        return;
    }
    const auto [whole, fraction] = splitPlace(onCanvas);
    const TurnKey key = turnKey(fraction);
    // A picture that keeps turning would otherwise keep every angle that it passed through.
    constexpr std::size_t mostTurnsKept = 16;
    if (stamp.turned.size() >= mostTurnsKept && !stamp.turned.contains(key)) {
        const auto oldest = std::ranges::min_element(
            stamp.turned, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest->second.lastUsed != frame_) stamp.turned.erase(oldest);
    }
    const auto [entry, added] = stamp.turned.try_emplace(key);
    Turned& turned = entry->second;
    turned.lastUsed = frame_;
    if (added) {
        turned.box = turnedBox(fraction, stamp.pixels);
        const Vec2 corner{float(turned.box.left), float(turned.box.top)};
        turned.pixels =
            turnedCopy(stamp.pixels, {fraction.xAxis, fraction.yAxis, fraction.origin - corner},
                       turned.box.width(), turned.box.height());
    }
    const PixelBox box = shifted(turned.box, whole);
    cairo_set_source_surface(pen, turned.pixels.get(), box.left, box.top);
    cairo_paint_with_alpha(pen, alpha);
}

Painter::Stamp& Painter::stamp(auto& stamps, auto key, auto make) {
    const auto [entry, added] = stamps.try_emplace(std::move(key));
    if (added) entry->second.pixels = make();
    entry->second.lastUsed = frame_;
    return entry->second;
}

void Painter::forgetStaleStamps() {
    const auto stale = [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > stampLifeInFrames;
    };
    std::erase_if(pictures_, stale);
    std::erase_if(texts_, stale);
    std::erase_if(shapes_, stale);
    for (auto& [key, stamp] : pictures_) std::erase_if(stamp.turned, stale);
    for (auto& [key, stamp] : texts_) std::erase_if(stamp.turned, stale);
}

Painter::Stamp* Painter::stampOf(const DrawItem& item, const Transform& place,
                                 const PictureLook& look) {
    // Rounded up, so that tiles which meet in the layout leave no seam.
    const auto pixels = [](float length) { return static_cast<int>(std::ceil(length - 0.01F)); };
    const int width = pixels(item.size.width * place.xAxis.length());
    const int height = pixels(item.size.height * place.yAxis.length());
    if (width < 1 || height < 1) return nullptr;

    const PictureKey key{look.image.get(), look.cell ? look.cell->index : 0, width, height,
                         std::bit_cast<std::uint32_t>(look.tint)};
    const auto make = [&] { return resized(gallery_.pixels(*look.image), look, width, height); };
    return &stamp(pictures_, key, make);
}

Painter::Stamp* Painter::stampOf(const DrawItem& /*item*/, const Transform& place,
                                 const TextLook& look) {
    const float size = look.fontSize * place.yAxis.length();
    const TextKey key{look.text, size, std::bit_cast<std::uint32_t>(look.color)};
    const auto make = [&] { return font_.render(look.text, size, look.color); };
    return &stamp(texts_, key, make);
}

// A shape is drawn into pixels of its own first, as a turned stamp is, so that its edges do not
// depend on the clip. A plain upright rectangle is a box, whose edges do not either, and which may
// be as large as the screen.
Painter::Stamp* Painter::stampOf(const DrawItem& item, const Transform& place,
                                 const ShapeLook& look) {
    const auto span = shapeSpan(item, place, look);
    const Vec2 whole = span.first;
    const PixelBox box = span.second;
    if (box.empty() || plain(place, look)) return nullptr;
    const Transform fraction{place.xAxis, place.yAxis, place.origin - whole};
    std::vector<std::pair<float, float>> corners;
    for (const Vec2 corner : look.corners) corners.emplace_back(corner.x, corner.y);
    ShapeKey key{std::bit_cast<std::uint32_t>(look.fill),
                 std::bit_cast<std::uint32_t>(look.stroke),
                 look.strokeWidth,
                 look.cornerRadius,
                 corners,
                 item.size.width,
                 item.size.height,
                 {fraction.xAxis.x, fraction.xAxis.y, fraction.yAxis.x, fraction.yAxis.y,
                  fraction.origin.x, fraction.origin.y},
                 item.alpha};
    const auto make = [&] {
        Bitmap pixels = blankBitmap(box.width(), box.height());
        const Pen pen(cairo_create(pixels.get()));
        cairo_translate(pen.get(), -box.left, -box.top);
        transformBy(pen.get(), fraction);
        traceOutline(pen.get(), item.size, look);
        setColor(pen.get(), look.fill, item.alpha);
        cairo_fill_preserve(pen.get());
        setColor(pen.get(), look.stroke, item.alpha);
        cairo_set_line_width(pen.get(), look.strokeWidth);
        cairo_stroke(pen.get());
        return pixels;
    };
    return &stamp(shapes_, std::move(key), make);
}

void Painter::draw(cairo_t* pen, const DrawItem& item, const Transform& place, Stamp* stamp) {
    const auto* shape = std::get_if<ShapeLook>(&item.look);
    if (shape != nullptr && plain(place, *shape)) {
        cairo_save(pen);
        transformBy(pen, place);
        traceOutline(pen, item.size, *shape);
        setColor(pen, shape->fill, item.alpha);
        cairo_fill(pen);
        cairo_restore(pen);
        return;
    }
    if (stamp == nullptr || !stamp->pixels) return;
    cairo_save(pen);
    if (shape != nullptr) {
        const auto [whole, box] = shapeSpan(item, place, *shape);
        const PixelBox onCanvas = shifted(box, whole);
        cairo_set_source_surface(pen, stamp->pixels.get(), onCanvas.left, onCanvas.top);
        cairo_paint(pen);
    } else {
        const auto* picture = std::get_if<PictureLook>(&item.look);
        if (picture != nullptr && picture->additive) cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
        print(pen, *stamp, place, item.alpha);
    }
    cairo_restore(pen);
}

}  // namespace tolvaro
