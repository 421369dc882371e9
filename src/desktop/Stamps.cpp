#include "desktop/Stamps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "desktop/coverage.h"
#include "desktop/turning.h"

namespace tolvaro {
namespace {

// Longer than any sprite takes to come round to the same frame.
constexpr std::uint64_t stampLifeInFrames = 75;

// A picture that keeps turning would otherwise keep every angle that it passed through.
constexpr std::size_t mostTurnsKept = 16;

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

// Nothing to outline, or nothing to fill: then the shape can be laid at any alpha from how much
// of each pixel it covers.
std::optional<Color> oneColour(const ShapeLook& look) {
    if (look.fill.opacity == 0) return look.stroke;
    if (look.stroke.opacity == 0 || look.strokeWidth == 0) return look.fill;
    return std::nullopt;
}

}  // namespace

void setColor(cairo_t* pen, Color color, float alpha) {
    cairo_set_source_rgba(pen, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          alpha * color.opacity / 255.0);
}

void transformBy(cairo_t* pen, const Transform& t) {
    const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
    cairo_transform(pen, &matrix);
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

// A stamp in use in a frame stays until that many frames have passed without it. Whatever holds a
// stamp, such as the frame on show, asks with the frame in which it last used it.
bool Stamps::keeps(std::uint64_t frameUsed) const {
    return frame_ - frameUsed <= stampLifeInFrames;
}

void Stamps::endFrame() {
    const auto stale = [this](const auto& entry) { return !keeps(entry.second->lastUsed); };
    std::erase_if(pictures_, stale);
    std::erase_if(texts_, stale);
    std::erase_if(shapes_, stale);
    const auto staleCopy = [this](const auto& entry) { return !keeps(entry.second.lastUsed); };
    for (auto& [key, stamp] : pictures_) std::erase_if(stamp->turned, staleCopy);
    for (auto& [key, stamp] : texts_) std::erase_if(stamp->turned, staleCopy);
}

void Stamps::use(const std::vector<Placed>& placed) const {
    for (const Placed& item : placed) {
        if (const std::shared_ptr<ShapeStamp> shape = item.shape.lock()) shape->lastUsed = frame_;
        const std::shared_ptr<Stamp> stamp = item.stamp.lock();
        if (!stamp) continue;
        stamp->lastUsed = frame_;
        if (!item.turn) continue;
        if (const auto copy = stamp->turned.find(*item.turn); copy != stamp->turned.end()) {
            copy->second.lastUsed = frame_;
        }
    }
}

template <class T, class Key>
std::shared_ptr<T> Stamps::stamp(std::map<Key, std::shared_ptr<T>>& stamps, Key key, auto make) {
    const auto [entry, added] = stamps.try_emplace(std::move(key));
    if (added) entry->second = make();
    entry->second->lastUsed = frame_;
    return entry->second;
}

std::shared_ptr<Stamp> Stamps::of(const DrawItem& item, const Transform& place,
                                  const PictureLook& look) {
    // Rounded up, so that tiles which meet in the layout leave no seam.
    const auto pixels = [](float length) { return static_cast<int>(std::ceil(length - 0.01F)); };
    const int width = pixels(item.size.width * place.xAxis.length());
    const int height = pixels(item.size.height * place.yAxis.length());
    if (width < 1 || height < 1) return nullptr;

    const PictureKey key{.image = look.image.get(),
                         .cell = look.cell ? look.cell->index : 0,
                         .width = width,
                         .height = height,
                         .tint = std::bit_cast<std::uint32_t>(look.tint)};
    return stamp(pictures_, key, [&] {
        return std::make_shared<Stamp>(
            Stamp{resized(gallery_.pixels(*look.image), look, width, height)});
    });
}

std::shared_ptr<Stamp> Stamps::of(const DrawItem& /*item*/, const Transform& place,
                                  const TextLook& look) {
    const float size = look.fontSize * place.yAxis.length();
    TextKey key{.text = look.text, .size = size, .color = std::bit_cast<std::uint32_t>(look.color)};
    return stamp(texts_, std::move(key), [&] {
        return std::make_shared<Stamp>(Stamp{font_.render(look.text, size, look.color)});
    });
}

// A shape is drawn into pixels of its own first, as a turned stamp is, so that its edges do not
// depend on the clip. A plain upright rectangle is a box, whose edges do not either, and which may
// be as large as the screen.
std::shared_ptr<ShapeStamp> Stamps::of(const DrawItem& item, const Transform& place,
                                       const ShapeLook& look) {
    const auto span = shapeSpan(item, place, look);
    const Vec2 whole = span.first;
    const PixelBox box = span.second;
    if (box.empty() || plain(place, look)) return nullptr;
    const Transform fraction{place.xAxis, place.yAxis, place.origin - whole};
    std::vector<std::pair<float, float>> corners;
    for (const Vec2 corner : look.corners) corners.emplace_back(corner.x, corner.y);
    const std::optional<Color> colour = oneColour(look);
    ShapeKey key{.fill = std::bit_cast<std::uint32_t>(look.fill),
                 .stroke = std::bit_cast<std::uint32_t>(look.stroke),
                 .strokeWidth = look.strokeWidth,
                 .cornerRadius = look.cornerRadius,
                 .corners = std::move(corners),
                 .width = item.size.width,
                 .height = item.size.height,
                 .fraction = turnKey(fraction),
                 .alpha = colour ? std::nullopt : std::optional{item.alpha}};
    const auto make = [&] {
        Bitmap pixels = blankBitmap(box.width(), box.height());
        Bitmap coverage;
        if (colour) {
            coverage =
                Bitmap(cairo_image_surface_create(CAIRO_FORMAT_A8, box.width(), box.height()));
        }
        const Pen pen(cairo_create((colour ? coverage : pixels).get()));
        cairo_translate(pen.get(), -box.left, -box.top);
        transformBy(pen.get(), fraction);
        traceOutline(pen.get(), item.size, look);
        if (colour) {
            setColor(pen.get(), black);
            cairo_set_line_width(pen.get(), look.strokeWidth);
            if (look.fill.opacity == 0) {
                cairo_stroke(pen.get());
            } else {
                cairo_fill(pen.get());
            }
            colourCoverage(coverage, premultiplied(*colour, item.alpha), pixels);
        } else {
            setColor(pen.get(), look.fill, item.alpha);
            cairo_fill_preserve(pen.get());
            setColor(pen.get(), look.stroke, item.alpha);
            cairo_set_line_width(pen.get(), look.strokeWidth);
            cairo_stroke(pen.get());
        }
        return std::make_shared<ShapeStamp>(std::move(coverage), colour, std::move(pixels),
                                            item.alpha);
    };
    return stamp(shapes_, std::move(key), make);
}

const Bitmap& ShapeStamp::at(float alpha) {
    if (!colour_ || alpha == alpha_) return pixels_;
    if (cairo_surface_get_reference_count(pixels_.get()) > 1) {
        pixels_ = blankBitmap(widthOf(pixels_), heightOf(pixels_));
    }
    colourCoverage(coverage_, premultiplied(*colour_, alpha), pixels_);
    alpha_ = alpha;
    return pixels_;
}

// Cairo samples a turned picture a little differently under each clip, and a frame painted in
// part must match one painted whole: so each place within a pixel has a copy of its own.
const Stamp::Turned& Stamps::turned(Stamp& stamp, const Transform& fraction) const {
    const TurnKey key = turnKey(fraction);
    if (stamp.turned.size() >= mostTurnsKept && !stamp.turned.contains(key)) {
        const auto oldest = std::ranges::min_element(
            stamp.turned, {}, [](const auto& entry) { return entry.second.lastUsed; });
        if (oldest->second.lastUsed != frame_) stamp.turned.erase(oldest);
    }
    const auto [entry, added] = stamp.turned.try_emplace(key);
    Stamp::Turned& turned = entry->second;
    turned.lastUsed = frame_;
    if (added) {
        const Size size{widthOf(stamp.pixels), heightOf(stamp.pixels)};
        turned.box = turnedBox(fraction, size);
        const Vec2 corner{float(turned.box.left), float(turned.box.top)};
        turned.pixels =
            turnedCopy(stamp.pixels, {fraction.xAxis, fraction.yAxis, fraction.origin - corner},
                       turned.box.width(), turned.box.height());
    }
    return turned;
}

}  // namespace tolvaro
