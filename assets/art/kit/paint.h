// What a flat shape is filled with: a colour or a gradient.
#pragma once

#include <initializer_list>

#include "kit/colour.h"
#include "kit/geometry.h"
#include "kit/handles.h"

namespace art {

class Paint {
public:
    // The colours of a gradient are evenly spaced.
    using Stops = std::initializer_list<Colour>;

    Paint(Colour colour);  // Implicit: a colour serves wherever a paint is wanted.
    static Paint linear(Point from, Point to, Stops stops);
    static Paint downward(double top, double bottom, Stops stops);
    static Paint radial(Point centre, double radius, Stops stops);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* gradient, Stops stops);

    Handle<cairo_pattern_t> pattern_;
};

}  // namespace art
