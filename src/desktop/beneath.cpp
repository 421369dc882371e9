/*
 * Finds veils, see-through plain rectangles over the whole visible screen, and keeps a second
 * canvas for the items under them. `split` says how many items belong beneath, and `paintedOver`
 * records the outcome that the next `split` relies on.
 */
#include "desktop/beneath.h"

#include <algorithm>

#include "desktop/coverage.h"

namespace tolvaro {

bool veils(const DrawItem& item, const Transform& view, const PixelBox& visible) {
    const auto* shape = std::get_if<ShapeLook>(&item.look);
    const Transform place = view * item.transform;
    if (shape == nullptr || !plain(place, *shape) || !finite(place)) return false;
    // An opaque cover lets nothing beneath show through, so it is no veil.
    if (item.alpha >= 1 && shape->fill.opacity == 255) return false;
    const Vec2 one = place(item.size.half() * -1);
    const Vec2 other = place(item.size.half());
    // Falling short by even part of a pixel disqualifies it.
    return std::min(one.x, other.x) <= float(visible.left) &&
           std::min(one.y, other.y) <= float(visible.top) &&
           std::max(one.x, other.x) >= float(visible.right) &&
           std::max(one.y, other.y) >= float(visible.bottom);
}

std::optional<std::size_t> lastVeil(const DrawList& list, const Transform& view,
                                    const PixelBox& visible) {
    for (std::size_t j = list.size(); j-- > 0;) {
        if (veils(list[j], view, visible)) return j;
    }
    return std::nullopt;
}

// A slow fade can change alpha without changing the colour laid: black of opacity 100 comes to 50
// at alpha 0.5 and 50.1 at 0.501. Taking the old alpha back makes the items equal, so the whole
// screen need not count as changed.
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

void Beneath::keepCanvasLike(const Bitmap& canvas) {
    const Bitmap& pixels = canvas_.pixels;
    if (pixels && widthOf(pixels) == widthOf(canvas) && heightOf(pixels) == heightOf(canvas)) {
        return;
    }
    const bool opaque = cairo_image_surface_get_format(canvas.get()) == CAIRO_FORMAT_RGB24;
    canvas_ = {blankBitmap(widthOf(canvas), heightOf(canvas), opaque), canvas_.generation + 1};
    shown_.reset();
    const Pen pen(cairo_create(canvas_.pixels.get()));
    setColor(pen.get(), black);
    cairo_paint(pen.get());
}

std::optional<std::size_t> Beneath::split(std::size_t items, std::optional<std::size_t> veil,
                                          std::uint64_t frame) const {
    if (veil) return veil;
    // Once the veil is gone, the count above it still marks the place: veil 7 of 10 items leaves 2
    // above, so 9 items split at 7 again. The comparison keeps the unsigned subtraction from
    // wrapping.
    if (state(frame) != State::idle && above_ <= items) return items - above_;
    return std::nullopt;
}

void Beneath::paintedOver(std::size_t items, std::optional<std::size_t> veil,
                          std::optional<Shown> painted, std::uint64_t frame) {
    // Without a painted frame `shown_` ends up empty, and a veil then leaves the state awaited.
    last_ = painted ? State::kept : veil ? State::awaited : State::idle;
    frame_ = frame;
    shown_ = std::move(painted);
    if (veil) above_ = items - *veil - 1;
}

}  // namespace tolvaro
