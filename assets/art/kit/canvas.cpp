/*
 * Paints shapes on a cairo image by way of masks: a shape is first drawn as 8-bit coverage in
 * device pixels, and then a colour source or a shaded image is laid through it. Flat fills, glows,
 * windows and bevelled reliefs all take this path; wash alone covers everything within the clip.
 * Callers work in units about the picture's centre, while masks live in pixels, so much of the
 * code moves between the two. The context's transform, clip, source and operator are shared state,
 * and methods that change them for a while hold a Saved.
 */
#include "kit/canvas.h"

#include "kit/palette.h"
#include "kit/plane.h"

namespace art {
namespace {

// Restores the context's transform, clip, source and operator at the end of a block.
class Saved {
public:
    explicit Saved(const Context& context) : context_(context.get()) { cairo_save(context_); }
    ~Saved() { cairo_restore(context_); }
    // A copy would restore a second time for a single save.
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* context_;
};

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

// Cairo's ARGB32 wants channels already multiplied by opacity, so pure red at opacity 0.5 packs as
// 0x80800000. Clamping comes first, which keeps every channel at or below the alpha.
std::uint32_t packed(Colour colour) {
    const double opacity = std::clamp(colour.a, 0.0, 1.0);
    const auto byte = [opacity](double channel) {
        return static_cast<std::uint32_t>(
            std::lrint(std::clamp(channel, 0.0, 1.0) * opacity * 255));
    };
    return byte(1) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

// How far the surface leans at `depth` pixels inside an edge that is `width` pixels wide.
double leanAt(double depth, double width, Edge edge) {
    constexpr double facetLean = 0.66;
    // A facet leans evenly and flattens within a pixel either side of its inner edge. A round edge
    // eases off all the way: 4 pixels wide, it leans 0.75 at depth 1.
    if (edge == Edge::facet) return facetLean * ease(width + 1, width - 1, depth);
    return std::clamp(1 - depth / width, 0.0, 1.0);
}

}  // namespace

Canvas::Canvas(Size size, double pixelsPerUnit)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole(size.w * pixelsPerUnit),
                                          whole(size.h * pixelsPerUnit))),
      context_(cairo_create(surface_.get())) {
    // Scaling must come before the translation, which is then in units: a picture of 60 by 60 at 2
    // pixels per unit has its origin at pixel 60, 60.
    cairo_scale(context_.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_translate(context_.get(), size.w / 2, size.h / 2);
}

void Canvas::wash(const Paint& paint) {
    cairo_set_source(context_.get(), paint.pattern());
    cairo_paint(context_.get());
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    const Mask mask = maskOf(shape, 1);
    cairo_set_source(context_.get(), paint.pattern());
    pressThrough(mask.coverage, mask.corner);
}

void Canvas::fillWith(const Shape& shape, const Shader& shader) {
    shadeThrough(maskOf(shape, 1), [&](int, int, Point place) { return shader(place); });
}

void Canvas::erase(const Shape& shape) {
    const Saved saved(context_);
    // DEST_OUT takes away what lies under the source according to its opacity, so the colour does
    // not matter as long as it is opaque.
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_DEST_OUT);
    fill(shape, palette::black);
}

void Canvas::glow(const Shape& shape, const Paint& paint, double reach) {
    // At least 1, however small the reach. A reach of 4 at 2 pixels per unit gives 8 / 2.5,
    // rounded to 3, and the mask then gets a margin of 10 so that the blur is not cut off at its
    // border.
    const int radius = std::max(1, whole(reach * pixelsPerUnit() / 2.5));
    const Mask mask = maskOf(shape, 3 * radius + 1);
    cairo_set_source(context_.get(), paint.pattern());
    pressThrough(Plane(mask.coverage).blurred(radius).toMask(), mask.corner);
}

void Canvas::shadow(const Shape& shape, double height) {
    // The offset is worked out in device pixels and then turned back into units, so shadows fall
    // the same way on the page even inside a turned placement.
    Point fall = towardsLight * (-0.6 * height * pixelsPerUnit());
    cairo_device_to_user_distance(context_.get(), &fall.x, &fall.y);
    glow(shape.moved(fall), palette::black.faded(0.75), height);
}

void Canvas::solid(const Shape& shape, const Material& material, double bevel, Edge edge) {
    relief(shape, material, bevel, edge, 1);
}

void Canvas::sunken(const Shape& shape, const Material& material, double bevel) {
    // The negative rise reverses every slope, so the same light makes the shape look pressed in.
    relief(shape, material, bevel, Edge::round, -1);
}

void Canvas::raised(const Shape& shape, const Material& material, double bevel, Edge edge) {
    shadow(shape, 1 + 0.6 * bevel);
    solid(shape, material, bevel, edge);
}

void Canvas::placed(const Placement& placement, const Steps& steps) {
    const Saved saved(context_);
    // Shift, turn, scale, in this order: placement.at stays in the surrounding units and is
    // neither turned nor scaled.
    cairo_translate(context_.get(), placement.at.x, placement.at.y);
    cairo_rotate(context_.get(), placement.angle * std::numbers::pi / 180);
    cairo_scale(context_.get(), placement.scale, placement.scale);
    steps();
}

void Canvas::within(const Shape& window, const Steps& steps) {
    const Mask mask = maskOf(window, 1);
    const Saved saved(context_);
    cairo_matrix_t frame;
    cairo_get_matrix(context_.get(), &frame);
    cairo_identity_matrix(context_.get());
    // The mask's corner and size are in pixels, hence the identity transform; the old frame must
    // be back before the steps run. The clip also keeps the masks made by those steps small.
    cairo_rectangle(context_.get(), mask.corner.x, mask.corner.y, mask.width, mask.height);
    cairo_clip(context_.get());
    cairo_set_matrix(context_.get(), &frame);

    // The steps paint into a group of their own, which then goes through the mask as a whole, so
    // the window's edge is as smooth as that of a filled shape.
    cairo_push_group(context_.get());
    steps();
    cairo_pop_group_to_source(context_.get());
    pressThrough(mask.coverage, mask.corner);
}

// Holds only while both axes have the same scale, as the constructor and placed ensure; a turn
// does not change the length.
double Canvas::pixelsPerUnit() const {
    Point unit{1, 0};
    cairo_user_to_device_distance(context_.get(), &unit.x, &unit.y);
    return length(unit);
}

Bounds Canvas::pixelBounds(const Shape& shape) const {
    cairo_matrix_t frame;
    cairo_get_matrix(context_.get(), &frame);
    // Turning the shape itself gives tighter bounds than turning its box would. This relies on the
    // transform being a shift, a turn and an even scale.
    const Bounds bounds =
        shape.turned(angleOf({frame.xx, frame.yx})).scaled(pixelsPerUnit()).bounds();
    const Point origin{frame.x0, frame.y0};
    return {bounds.low + origin, bounds.high + origin};
}

// The mask reaches `margin` pixels beyond the shape, and no further than that beyond what shows.
Canvas::Mask Canvas::maskOf(const Shape& shape, int margin) const {
    Bounds shown;
    {
        const Saved saved(context_);
        cairo_identity_matrix(context_.get());
        cairo_clip_extents(context_.get(), &shown.low.x, &shown.low.y, &shown.high.x,
                           &shown.high.y);
    }
    const Bounds bounds = pixelBounds(shape);
    Mask mask;
    // Whole pixels, so that the mask lines up with the canvas grid: a low edge at 12.6 with a
    // margin of 1 starts at 11.
    mask.corner = {std::floor(std::max(bounds.low.x, shown.low.x)) - margin,
                   std::floor(std::max(bounds.low.y, shown.low.y)) - margin};
    // A shape wholly outside the clip could give a negative size, so the mask is at least one
    // pixel each way.
    mask.width = std::max(1, whole(std::min(bounds.high.x, shown.high.x) - mask.corner.x) + margin);
    mask.height =
        std::max(1, whole(std::min(bounds.high.y, shown.high.y) - mask.corner.y) + margin);
    mask.coverage.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height));

    const Context pen{cairo_create(mask.coverage.get())};
    cairo_matrix_t frame;
    cairo_get_matrix(context_.get(), &frame);
    // Called before the frame is applied, so that the corner is subtracted in pixels and not in
    // units.
    cairo_translate(pen.get(), -mask.corner.x, -mask.corner.y);
    cairo_transform(pen.get(), &frame);
    shape.draw(pen.get());
    // Cairo must finish drawing before the bytes are read directly.
    cairo_surface_flush(mask.coverage.get());
    return mask;
}

// Lays the current source on the canvas as thickly as `coverage` says.
void Canvas::pressThrough(const Surface& coverage, Point corner) {
    const Saved saved(context_);
    // The source must be set before this call: cairo ties it to the transform in force at that
    // moment, so it stays put when the matrix is reset.
    cairo_identity_matrix(context_.get());
    cairo_mask_surface(context_.get(), coverage.get(), corner.x, corner.y);
}

void Canvas::shadeThrough(const Mask& mask, const PixelShader& shader) {
    cairo_matrix_t toUnits;
    cairo_get_matrix(context_.get(), &toUnits);
    cairo_matrix_invert(&toUnits);
    const Surface colours{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mask.width, mask.height)};
    for (int y = 0; y < mask.height; ++y) {
        const auto* covered = rowOf<std::uint8_t>(mask.coverage, y);
        auto* row = rowOf<std::uint32_t>(colours, y);
        for (int x = 0; x < mask.width; ++x) {
            // Uncovered pixels stay transparent, as the new image began, and cost no shading.
            if (covered[x] == 0) continue;
            // Samples the centre of the pixel, then takes it from device pixels to units for the
            // shader.
            Point place = mask.corner + Point{x + 0.5, y + 0.5};
            cairo_matrix_transform_point(&toUnits, &place.x, &place.y);
            row[x] = packed(shader(x, y, place));
        }
    }
    // Tells cairo that the pixels were written behind its back, before it uses them as a source.
    cairo_surface_mark_dirty(colours.get());

    const Saved saved(context_);
    cairo_identity_matrix(context_.get());
    cairo_set_source_surface(context_.get(), colours.get(), mask.corner.x, mask.corner.y);
    pressThrough(mask.coverage, mask.corner);
}

// The depth of each pixel inside the shape gives its lean, and the way that depth grows gives the
// direction of the lean; the material does the rest.
void Canvas::relief(const Shape& shape, const Material& material, double bevel, Edge edge,
                    double rise) {
    const double width = bevel * pixelsPerUnit();
    // Wide round bevels are smoothed more, 2 pixels for a width of 16, while facets keep 1 so that
    // their creases stay crisp.
    const int softening = edge == Edge::round ? 1 + whole(width / 16) : 1;
    const int reach = whole(width) + 3 * softening + 1;
    const Mask mask = maskOf(shape, reach);
    const Plane depth = Plane(mask.coverage).depths(static_cast<float>(reach)).blurred(softening);
    // Taken from the whole shape and not from the mask, which the clip may have cut, so the
    // material's position across the shape does not depend on what shows.
    const Bounds bounds = pixelBounds(shape);
    const Point half = (bounds.high - bounds.low) * 0.5;
    const Point centre = bounds.low + half - mask.corner;

    shadeThrough(mask, [&](int x, int y, Point place) {
        // Neighbours' depths are subtracted so that the result points to the shallower side, out
        // of the shape. At the mask's border the pixel itself stands in for the missing neighbour.
        const Point outward{
            depth.at(std::max(x - 1, 0), y) - depth.at(std::min(x + 1, mask.width - 1), y),
            depth.at(x, std::max(y - 1, 0)) - depth.at(x, std::min(y + 1, mask.height - 1))};
        const double lean = rise * leanAt(depth.at(x, y), width, edge);
        // On a plain slope the depth grows by 1 a pixel, so the length is about 2 and the division
        // leaves a pure direction. On a ridge the two sides cancel; the floor of 1.5 lets the
        // slope fade there and avoids dividing by zero.
        return shade(material, {.slope = outward * (lean / std::max(length(outward), 1.5)),
                                .across = {(x - centre.x) / half.x, (y - centre.y) / half.y},
                                .place = place});
    });
}

}  // namespace art
