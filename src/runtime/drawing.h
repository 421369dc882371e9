// What the scene hands to the device: a flat list of things to draw, from the bottom up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace tolvaro {

// A picture file that the device keeps ready for as long as someone holds it.
struct Image {
    std::string path;
};
using ImageRef = std::shared_ptr<const Image>;

// One cell of a sprite sheet, counted from 0 along the rows.
struct SheetCell {
    Size pixels;
    int index = 0;
    bool operator==(const SheetCell&) const = default;
};

struct PictureLook {
    ImageRef image;
    std::optional<SheetCell> cell;
    Color tint = white;
    bool additive = false;
    bool operator==(const PictureLook&) const = default;
};

// A rectangle, rounded up to a circle by its corner radius; or, with corners, that polygon.
struct ShapeLook {
    Color fill = transparent;
    Color stroke = transparent;
    float strokeWidth = 0;
    float cornerRadius = 0;
    std::vector<Vec2> corners;
    bool operator==(const ShapeLook&) const = default;
};

struct TextLook {
    std::string text;
    float fontSize = 0;
    Color color = white;
    bool operator==(const TextLook&) const = default;
};

// The look fills `size` around the origin of `transform`, which leads to screen pixels.
struct DrawItem {
    Transform transform;
    Size size;
    float alpha = 1;
    std::variant<PictureLook, ShapeLook, TextLook> look;
    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

}  // namespace tolvaro
