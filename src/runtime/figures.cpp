/*
 * Places figures by their anchor, tests points against their rectangles and supplies what they
 * draw. Sprites work out their frame from the clock whenever they are drawn, so nothing has to
 * step them.
 */
#include "runtime/figures.h"

#include "runtime/Stage.h"

namespace tolvaro {

Vec2 Figure::centre() const {
    // With the anchor at topLeft, a figure of 100 by 40 has its centre at (50, 20).
    const Size extent = size();
    return {-anchor.x * extent.width, -anchor.y * extent.height};
}

void Figure::draw(DrawList& list, const Transform& transform, float opacity) const {
    list.push_back({transform * Transform{.origin = centre()}, size(), opacity, currentLook()});
}

bool Figure::covers(Vec2 point, Targets& /*targets*/) const {
    const Vec2 offset = point - centre();
    const Vec2 reach = size().half();
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y;
}

Picture::Picture(Stage& stage, const std::string& path, Size size)
    : Figure(stage), look{stage.device().loadImage(path)}, size_(size) {}

Sprite::Sprite(Stage& stage, SpriteSheet sheet, Size size)
    : Figure(stage), sheet_(std::move(sheet)), size_(size) {}

void Sprite::prepare(const Sequence& sequence) {
    sequence_ = sequence;
    rate_ = 0;
}

void Sprite::play(float rate) {
    started_ = clock().now();
    rate_ = rate;
}

decltype(DrawItem::look) Sprite::currentLook() const {
    const double loops = (clock().now() - started_) * double{rate_} / sequence_.time;
    // With first 5, count 4 and a time of 1 s at rate 1, 600 ms gives step 2 and cell 6, counted
    // from 0. Rate 0 holds step 0.
    const auto step = static_cast<std::int64_t>(loops * sequence_.count) % sequence_.count;
    const int index = sequence_.first - 1 + static_cast<int>(step);
    return PictureLook{sheet_.image, SheetCell{sheet_.framePixels, index}};
}

Size Text::size() const {
    // Any change of look, even of colour alone, causes a new measurement.
    if (look != measured_) {
        measured_ = look;
        size_ = stage().device().measureText(look.text, look.fontSize);
    }
    return size_;
}

}  // namespace tolvaro
