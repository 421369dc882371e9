// Outlines as values: made about the origin, then moved, combined and handed to a canvas.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "kit/geometry.h"

namespace art {

using Path = std::vector<Point>;

class Shape {
public:
    Shape() = default;
    static Shape area(std::vector<Path> contours);
    static Shape stroke(Path path, double width);

    Shape moved(Point by) const;
    Shape turned(double angle) const;
    Shape scaled(double factor) const;
    Shape stretched(double across, double down) const;
    Shape slanted(double lean) const;
    // Fatter all round, which also rounds the corners.
    Shape grown(double margin) const;
    // The edge alone, as a line of this width.
    Shape outline(double width) const;

    // With its mirror image across the upright axis.
    Shape paired() const;
    // `count` copies, evenly turned about the origin.
    Shape around(int count) const;
    // A grid of copies, centred on the origin.
    Shape tiled(int columns, int rows, Size step) const;

    // Parts apply in order, so the holes of `other` also cut what came before it.
    Shape& operator+=(const Shape& other);
    Shape operator+(const Shape& other) const;
    Shape operator-(const Shape& hole) const;

    Bounds bounds() const;
    // Covers the shape with the context's source, and clears its holes.
    void draw(cairo_t* context) const;

private:
    struct Part {
        std::vector<Path> contours;
        double pen = 0;
        bool filled = true;
        bool closed = true;
        bool hole = false;
    };

    Shape mapped(const std::function<Point(Point)>& map) const;

    std::vector<Part> parts_;
};

// The points of a curve given for t from 0 to 1.
Path trace(const std::function<Point(double t)>& curve);
Path corners(int count, double radius, double firstAngle);
// A closed path with its corners cut until they are curves.
Path smoothed(Path path);

Shape polygon(Path path);
Shape line(Path path, double width);
Shape box(Size size, double cornerRadius = 0);
Shape capsule(Size size);
Shape cutBox(Size size, double cut);
Shape disc(double radius);
Shape ring(double radius, double width);
Shape arc(double radius, double fromAngle, double toAngle, double width);
Shape hexagon(double radius);
Shape star(int points, double outerRadius, double innerRadius);

}  // namespace art
