/*
 * Wraps colours and gradients as cairo patterns; linear and radial hand a new gradient to the
 * private constructor, which adds the stops, and downward goes through linear.
 */
#include "kit/paint.h"

namespace art {

Paint::Paint(Colour colour)
    : pattern_(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a)) {}

Paint::Paint(cairo_pattern_t* gradient, Stops stops) : pattern_(gradient) {
    double index = 0;
    for (const Colour stop : stops) {
        // Three stops land at 0, 0.5 and 1. A gradient needs at least two, as the divisor is one
        // less than their number.
        const double offset = index++ / static_cast<double>(stops.size() - 1);
        cairo_pattern_add_color_stop_rgba(gradient, offset, stop.r, stop.g, stop.b, stop.a);
    }
}

Paint Paint::linear(Point from, Point to, Stops stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::downward(double top, double bottom, Stops stops) {
    return linear({0, top}, {0, bottom}, stops);
}

Paint Paint::radial(Point centre, double radius, Stops stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

}  // namespace art
