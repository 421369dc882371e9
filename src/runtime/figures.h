// The nodes that show something: pictures, sprites, shapes and texts.
#pragma once

#include <string>

#include "runtime/Node.h"

namespace tolvaro {

// Reference points, as fractions of a figure's size from its centre.
struct Anchor {
    static constexpr Vec2 topLeft{-0.5, -0.5};
    static constexpr Vec2 left{-0.5, 0};
    static constexpr Vec2 right{0.5, 0};
};

class Figure : public Node {
public:
    using Node::Node;

    // The point that stands at `position`, and about which the figure turns and scales.
    Vec2 anchor;

    virtual Size size() const = 0;

protected:
    virtual decltype(DrawItem::look) currentLook() const = 0;

private:
    Vec2 centre() const;
    void draw(DrawList& list, const Transform& transform, float opacity) const override;
    bool covers(Vec2 point, Targets& targets) const override;
};

class Picture : public Figure {
public:
    Picture(Stage& stage, const std::string& path, Size size);

    PictureLook look;

    Size size() const override { return size_; }

private:
    decltype(DrawItem::look) currentLook() const override { return look; }

    Size size_;
};

// A run of a sheet's frames, counted from 1, that loops in `time`.
struct Sequence {
    int first = 1;
    int count = 1;
    Duration time = 1s;
};

struct SpriteSheet {
    ImageRef image;
    Size framePixels;
};

class Sprite : public Figure {
public:
    Sprite(Stage& stage, SpriteSheet sheet, Size size);

    // Stops on the first frame of the sequence.
    void prepare(const Sequence& sequence);
    void play(float rate = 1);

    Size size() const override { return size_; }

private:
    decltype(DrawItem::look) currentLook() const override;

    SpriteSheet sheet_;
    Size size_;
    Sequence sequence_;
    Duration started_{};
    float rate_ = 0;
};

class Shape : public Figure {
public:
    Shape(Stage& stage, Size size, ShapeLook shapeLook)
        : Figure(stage), look(std::move(shapeLook)), size_(size) {}

    ShapeLook look;

    Size size() const override { return size_; }

private:
    decltype(DrawItem::look) currentLook() const override { return look; }

    Size size_;
};

// One line in the system's bold font.
class Text : public Figure {
public:
    Text(Stage& stage, TextLook textLook) : Figure(stage), look(std::move(textLook)) {}

    TextLook look;

    Size size() const override;

private:
    decltype(DrawItem::look) currentLook() const override { return look; }

    // Measuring is slow and a score changes often, so it waits until someone asks.
    mutable TextLook measured_;
    mutable Size size_;
};

}  // namespace tolvaro
