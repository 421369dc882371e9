/*
 * Builds shapes as lists of parts, each with contours, a pen width and flags for filling, closing
 * and cutting. The transforms copy the shape and change its points, pens or flags; combining joins
 * the lists, and draw replays them in order on a cairo context. The free functions at the end make
 * basic outlines from corner lists and traced curves. Angles are in degrees.
 */
#include "kit/shape.h"

#include <limits>
#include <utility>

namespace art {

Shape Shape::area(std::vector<Path> contours) {
    Shape shape;
    shape.parts_.push_back({.contours = std::move(contours)});
    return shape;
}

Shape Shape::stroke(Path path, double width) {
    Shape shape;
    shape.parts_.push_back(
        {.contours = {std::move(path)}, .pen = width, .filled = false, .closed = false});
    return shape;
}

// Moves the points alone; pens keep their width, which is why scaled has to widen them itself.
Shape Shape::mapped(const std::function<Point(Point)>& map) const {
    Shape result = *this;
    for (Part& part : result.parts_) {
        for (Path& contour : part.contours) {
            for (Point& point : contour) point = map(point);
        }
    }
    return result;
}

Shape Shape::moved(Point by) const {
    return mapped([by](Point p) { return p + by; });
}

Shape Shape::turned(double angle) const {
    const Point right = polar(1, angle);
    const Point down = polar(1, angle + 90);
    return mapped([=](Point p) { return right * p.x + down * p.y; });
}

Shape Shape::scaled(double factor) const {
    Shape result = stretched(factor, factor);
    for (Part& part : result.parts_) part.pen *= factor;
    return result;
}

Shape Shape::stretched(double across, double down) const {
    return mapped([=](Point p) { return Point{p.x * across, p.y * down}; });
}

Shape Shape::slanted(double lean) const {
    // As y runs downwards, a positive lean pushes the top to the right: with 0.2, a point at y -10
    // moves by +2.
    return mapped([lean](Point p) { return Point{p.x - p.y * lean, p.y}; });
}

Shape Shape::grown(double margin) const {
    Shape result = *this;
    for (Part& part : result.parts_) {
        // The pen straddles the edge, so only half of it falls outside: a margin of 3 needs 6
        // more. Holes keep their size.
        if (!part.hole) part.pen += 2 * margin;
    }
    return result;
}

Shape Shape::outline(double width) const {
    Shape result = *this;
    for (Part& part : result.parts_) {
        part.pen = width;
        // Holes become plain lines too, so their edges show.
        part.filled = part.hole = false;
    }
    return result;
}

Shape Shape::paired() const {
    return *this + stretched(-1, 1);
}

Shape Shape::around(int count) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += turned(fullTurn * i / count);
    return result;
}

Shape Shape::tiled(int columns, int rows, Size step) const {
    Shape result;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Three columns 43 apart land at -43, 0 and 43; two land at -21.5 and 21.5.
            result +=
                moved({(column - (columns - 1) / 2.0) * step.w, (row - (rows - 1) / 2.0) * step.h});
        }
    }
    return result;
}

Shape& Shape::operator+=(const Shape& other) {
    parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
    return *this;
}

Shape Shape::operator+(const Shape& other) const {
    return Shape(*this) += other;
}

Shape Shape::operator-(const Shape& hole) const {
    Shape cutter = hole;
    // The flag is flipped, not set: subtracting a disc that has a hole clears the disc, then
    // paints the hole's area, even where this shape had nothing.
    for (Part& part : cutter.parts_) part.hole = !part.hole;
    return *this + cutter;
}

Bounds Shape::bounds() const {
    constexpr double far = std::numeric_limits<float>::max();
    // Starts inside out, so the first point sets both corners. With no points outside the holes it
    // stays inverted, and an empty Bounds is returned.
    Bounds all{{far, far}, {-far, -far}};
    for (const Part& part : parts_) {
        if (part.hole) continue;
        const double reach = part.pen / 2;
        for (const Path& contour : part.contours) {
            for (const Point p : contour) {
                all.low = {std::min(all.low.x, p.x - reach), std::min(all.low.y, p.y - reach)};
                all.high = {std::max(all.high.x, p.x + reach), std::max(all.high.y, p.y + reach)};
            }
        }
    }
    return all.low.x <= all.high.x ? all : Bounds{};
}

void Shape::draw(cairo_t* context) const {
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Part& part : parts_) {
        for (const Path& contour : part.contours) {
            // Without this, the first cairo_line_to would run on from the contour before.
            cairo_new_sub_path(context);
            for (const Point p : contour) cairo_line_to(context, p.x, p.y);
            if (part.closed) cairo_close_path(context);
        }
        // A hole erases whatever the surface already holds there, not just this shape, and the
        // operator stays set in the context after the last part.
        cairo_set_operator(context, part.hole ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
        // Keeps the path for the pen; cairo_stroke then drops it before the next part.
        if (part.filled) cairo_fill_preserve(context);
        cairo_set_line_width(context, part.pen);
        cairo_stroke(context);
    }
}

Path trace(const std::function<Point(double t)>& curve) {
    constexpr int steps = 96;
    Path path;
    for (int i = 0; i <= steps; ++i) path.push_back(curve(static_cast<double>(i) / steps));
    return path;
}

Path corners(int count, double radius, double firstAngle) {
    Path path;
    for (int i = 0; i < count; ++i) {
        path.push_back(polar(radius, firstAngle + fullTurn * i / count));
    }
    return path;
}

Path smoothed(Path path) {
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        Path finer;
        for (std::size_t i = 0; i < path.size(); ++i) {
            // The last point pairs with the first, as the path is closed. Each round doubles the
            // points, so four corners end as 64.
            const Point next = path[(i + 1) % path.size()];
            finer.push_back(path[i] * 0.75 + next * 0.25);
            finer.push_back(path[i] * 0.25 + next * 0.75);
        }
        path = std::move(finer);
    }
    return path;
}

Shape polygon(Path path) {
    return Shape::area({std::move(path)});
}

Shape line(Path path, double width) {
    return Shape::stroke(std::move(path), width);
}

Shape box(Size size, double cornerRadius) {
    const int steps = cornerRadius > 0 ? 16 : 1;
    const Size core = size.inset(cornerRadius);
    Path path;
    double angle = 0;
    // The order of the sides must match the angle: the arc at the lower right runs from 0 to 90
    // degrees, the next from 90 to 180. Without rounding, both points of a corner coincide.
    for (const Point side : {Point{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        const Point centre{side.x * core.w / 2, side.y * core.h / 2};
        for (int i = 0; i <= steps; ++i) {
            path.push_back(centre + polar(cornerRadius, angle + 90.0 * i / steps));
        }
        angle += 90;
    }
    return polygon(std::move(path));
}

Shape capsule(Size size) {
    return box(size, size.least() / 2);
}

Shape cutBox(Size size, double cut) {
    const double x = size.w / 2;
    const double y = size.h / 2;
    return polygon({{cut - x, -y},
                    {x - cut, -y},
                    {x, cut - y},
                    {x, y - cut},
                    {x - cut, y},
                    {cut - x, y},
                    {-x, y - cut},
                    {-x, cut - y}});
}

Shape disc(double radius) {
    // The number of points is fixed here: a disc of 5.4 has 34 and keeps them however far it is
    // scaled up.
    return polygon(corners(24 + static_cast<int>(2 * radius), radius, 0));
}

Shape ring(double radius, double width) {
    return disc(radius).outline(width);
}

Shape arc(double radius, double fromAngle, double toAngle, double width) {
    return line(trace([=](double t) { return polar(radius, std::lerp(fromAngle, toAngle, t)); }),
                width);
}

Shape hexagon(double radius) {
    return polygon(corners(6, radius, 30));
}

Shape star(int points, double outerRadius, double innerRadius) {
    Path path = corners(2 * points, 1, -90);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Even points are the tips, and the first of them points up.
        path[i] = path[i] * (i % 2 == 0 ? outerRadius : innerRadius);
    }
    return polygon(std::move(path));
}

}  // namespace art
