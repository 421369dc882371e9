// A picture in the making. Its origin is its centre and its measures are layout units.
#pragma once

#include <functional>

#include "kit/handles.h"
#include "kit/material.h"
#include "kit/paint.h"
#include "kit/shape.h"

namespace art {

// How the edge of a piece rises: in a curve, or as a flat facet.
enum class Edge { round, facet };

class Canvas {
public:
    using Steps = std::function<void()>;
    using Shader = std::function<Colour(Point)>;

    Canvas(Size size, double pixelsPerUnit);

    const Surface& surface() const { return surface_; }

    // Flat work.
    void wash(const Paint& paint);
    void fill(const Shape& shape, const Paint& paint);
    void fillWith(const Shape& shape, const Shader& shader);
    void erase(const Shape& shape);

    // Soft work: the shape blurred over about `reach`.
    void glow(const Shape& shape, const Paint& paint, double reach);
    void shadow(const Shape& shape, double height);

    // Lit work: a piece whose edge rises, or sinks, over the width `bevel`. However the canvas
    // is turned, the light stays in the upper left of the picture.
    void solid(const Shape& shape, const Material& material, double bevel, Edge edge = Edge::round);
    void sunken(const Shape& shape, const Material& material, double bevel);
    // A solid with its shadow under it.
    void raised(const Shape& shape, const Material& material, double bevel,
                Edge edge = Edge::round);

    // The steps run in a moved frame of reference.
    void placed(const Placement& placement, const Steps& steps);
    // The steps paint a layer of their own, of which only the part inside `window` is kept.
    void within(const Shape& window, const Steps& steps);

private:
    // A shape's coverage of the pixels that it can affect, and where the first of them lies.
    struct Mask {
        Surface coverage;
        Point corner;
        int width = 0;
        int height = 0;
    };
    using PixelShader = std::function<Colour(int x, int y, Point place)>;

    double pixelsPerUnit() const;
    Bounds pixelBounds(const Shape& shape) const;
    Mask maskOf(const Shape& shape, int margin) const;
    void pressThrough(const Surface& coverage, Point corner);
    void shadeThrough(const Mask& mask, const PixelShader& shader);
    void relief(const Shape& shape, const Material& material, double bevel, Edge edge, double rise);

    Surface surface_;
    Context context_;
};

}  // namespace art
