// How a surface answers the light.
#pragma once

#include "kit/colour.h"
#include "kit/geometry.h"

namespace art {

struct Material {
    Colour colour;
    double relief = 0.9;  // contrast between slopes that face the light and those that do not
    double sheen = 0.2;   // fall of light across the whole piece
    double gloss = 0;     // strength of the highlight
    double bounce = 0;    // light that comes back on the far rim
    double mirror = 0;    // bands of the reflected hall
    double core = 0;      // light from within
    double grain = 0;     // strength of the texture
    Size grainSize{1, 1};
};

constexpr Material glass(Colour colour) {
    return {
        .colour = colour, .relief = 0.7, .sheen = 0.1, .gloss = 0.95, .bounce = 1.0, .core = 0.4};
}

constexpr Material enamel(Colour colour) {
    return {.colour = colour, .relief = 0.8, .sheen = 0.25, .gloss = 0.7, .bounce = 0.4};
}

constexpr Material polished(Colour colour) {
    return {
        .colour = colour, .relief = 0.9, .sheen = 0.3, .gloss = 0.8, .bounce = 0.7, .mirror = 0.22};
}

constexpr Material brushed(Colour colour) {
    return {.colour = colour,
            .gloss = 0.35,
            .bounce = 0.2,
            .mirror = 0.07,
            .grain = 0.07,
            .grainSize = {22, 0.6}};
}

constexpr Material stone(Colour colour) {
    return {.colour = colour, .gloss = 0.1, .grain = 0.2, .grainSize = {5, 4}};
}

constexpr Material matte(Colour colour) {
    return {.colour = colour, .relief = 0.7, .sheen = 0.12};
}

// One point of a lit piece.
struct Spot {
    Point slope;   // which way it leans, as the flat part of its unit normal
    Point across;  // where it lies in the piece, from -1 to 1 on both axes
    Point place;   // where it lies in layout units
};

Colour shade(const Material& material, const Spot& spot);

}  // namespace art
