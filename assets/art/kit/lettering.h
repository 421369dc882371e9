// Words as shapes, so that they take any paint or material.
#pragma once

#include <string>

#include "kit/shape.h"

namespace art {

enum class Face { body, bold, display };

// One line, centred on the origin by its width and by the height of its capitals.
Shape lettering(const std::string& text, double size, Face face = Face::display);

// Centred lines, separated by '\n' in the text; the origin is the middle of the whole block.
Shape paragraph(const std::string& text, double size, Face face = Face::body);

}  // namespace art
