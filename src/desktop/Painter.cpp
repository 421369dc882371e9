#include "desktop/Painter.h"

#include <algorithm>
#include <bit>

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

// Centres the pixels on the place and turns them with it. Upright or sideways, they stay sharp.
void print(cairo_t* pen, const Bitmap& pixels, const Transform& place, float alpha) {
    if (!pixels) return;
    Transform onCanvas{place.xAxis * (1 / place.xAxis.length()),
                       place.yAxis * (1 / place.yAxis.length()), place.origin};
    onCanvas.origin = onCanvas(Size{widthOf(pixels), heightOf(pixels)}.half() * -1);
    if (std::abs(onCanvas.xAxis.x * onCanvas.xAxis.y) < 1e-4F) {
        onCanvas = {rounded(onCanvas.xAxis), rounded(onCanvas.yAxis), rounded(onCanvas.origin)};
    }
    transformBy(pen, onCanvas);
    cairo_set_source_surface(pen, pixels.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(pen, alpha);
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

}  // namespace

Transform Painter::fit(Size screen, Size canvas) {
    const float zoom = std::min(canvas.width / screen.width, canvas.height / screen.height);
    return Transform::of(rounded(canvas.half() - screen.half() * zoom), 0, {zoom, zoom});
}

void Painter::paint(const DrawList& list, Size screen, const Bitmap& canvas) {
    const Pen owner(cairo_create(canvas.get()));
    cairo_t* pen = owner.get();
    setColor(pen, black);
    cairo_paint(pen);

    const Transform view = fit(screen, {widthOf(canvas), heightOf(canvas)});
    const Vec2 extent = rounded(view.direction({screen.width, screen.height}));
    cairo_rectangle(pen, view.origin.x, view.origin.y, extent.x, extent.y);
    cairo_clip(pen);

    ++frame_;
    for (const DrawItem& item : list) {
        if (item.alpha < leastVisibleAlpha) continue;
        cairo_save(pen);
        std::visit([&](const auto& look) { this->draw(pen, item, view * item.transform, look); },
                   item.look);
        cairo_restore(pen);
    }
    cairo_surface_flush(canvas.get());

    const auto stale = [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > stampLifeInFrames;
    };
    std::erase_if(pictures_, stale);
    std::erase_if(texts_, stale);
}

const Bitmap& Painter::stamp(auto& stamps, auto key, auto make) {
    const auto [entry, added] = stamps.try_emplace(std::move(key));
    if (added) entry->second.pixels = make();
    entry->second.lastUsed = frame_;
    return entry->second.pixels;
}

void Painter::draw(cairo_t* pen, const DrawItem& item, const Transform& place,
                   const PictureLook& look) {
    // Rounded up, so that tiles which meet in the layout leave no seam.
    const auto pixels = [](float length) { return static_cast<int>(std::ceil(length - 0.01F)); };
    const int width = pixels(item.size.width * place.xAxis.length());
    const int height = pixels(item.size.height * place.yAxis.length());
    if (width < 1 || height < 1) return;

    const PictureKey key{look.image.get(), look.cell ? look.cell->index : 0, width, height,
                         std::bit_cast<std::uint32_t>(look.tint)};
    const auto make = [&] { return resized(gallery_.pixels(*look.image), look, width, height); };
    if (look.additive) cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
    print(pen, stamp(pictures_, key, make), place, item.alpha);
}

void Painter::draw(cairo_t* pen, const DrawItem& item, const Transform& place,
                   const TextLook& look) {
    const float size = look.fontSize * place.yAxis.length();
    const TextKey key{look.text, size, std::bit_cast<std::uint32_t>(look.color)};
    const auto make = [&] { return font_.render(look.text, size, look.color); };
    print(pen, stamp(texts_, key, make), place, item.alpha);
}

void Painter::draw(cairo_t* pen, const DrawItem& item, const Transform& place,
                   const ShapeLook& look) {
    if (look.fill.opacity == 0 && look.strokeWidth == 0) return;
    transformBy(pen, place);
    traceOutline(pen, item.size, look);
    setColor(pen, look.fill, item.alpha);
    cairo_fill_preserve(pen);
    setColor(pen, look.stroke, item.alpha);
    cairo_set_line_width(pen, look.strokeWidth);
    cairo_stroke(pen);
}

}  // namespace tolvaro
