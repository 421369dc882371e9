// Pictures, texts and shapes kept at the size they are shown in, where drawing one is a plain copy.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/Font.h"
#include "desktop/Gallery.h"
#include "desktop/boxes.h"

namespace tolvaro {

// A picture or a text at the size it is shown in.
struct Stamp {
    // A copy turned or flipped as the stamp lands, for one place within a pixel.
    struct Turned {
        Bitmap pixels;
        PixelBox box;  // from the whole pixel of the place
        std::uint64_t lastUsed = 0;
    };

    Bitmap pixels;
    std::uint64_t lastUsed = 0;
    std::map<TurnKey, Turned> turned;
};

// A shape drawn into pixels of its own. One of one colour keeps how much of each pixel it covers,
// and is coloured for the alpha it is laid at; any other is drawn at its alpha once.
class ShapeStamp {
public:
    ShapeStamp(Bitmap coverage, std::optional<Color> colour, Bitmap pixels, float alpha)
        : coverage_(std::move(coverage)),
          colour_(colour),
          pixels_(std::move(pixels)),
          alpha_(alpha) {}

    // The pixels to lay at that alpha. Those laid before are coloured again in place only when
    // nothing else holds them, such as a pen that has yet to lay them.
    const Bitmap& at(float alpha);

    std::uint64_t lastUsed = 0;

private:
    Bitmap coverage_;
    std::optional<Color> colour_;
    Bitmap pixels_;
    float alpha_;
};

// What an item of a frame looks like on the canvas: its stamp, if it has one, and every pixel that
// drawing it can touch. The stamp is the cache's, and gone once the cache has let it go.
struct Placed {
    std::weak_ptr<Stamp> stamp;       // of a picture or a text
    std::weak_ptr<ShapeStamp> shape;  // of a shape that is not plain
    PixelBox box;
    std::optional<TurnKey> turn;  // of a stamp that lands turned, whose copy is then in use
};

// The pixels that frames are painted on. Whoever makes new ones counts a new generation, and a
// painter takes a canvas of another generation to hold nothing yet, wherever its pixels lie.
struct Canvas {
    Bitmap pixels;
    std::uint64_t generation = 0;
};

// A frame as it was painted on a canvas. Its stamps are there for as long as the cache `keeps` what
// was used in `frame`.
struct Shown {
    DrawList list;  // only the visible items
    std::vector<Placed> placed;
    Size screen;
    std::uint64_t generation = 0;  // of the canvas
    Size canvasSize;
    std::uint64_t frame = 0;
};

// Each stamp is made when first asked for, and let go once it has gone unused for a while.
class Stamps {
public:
    Stamps(Gallery& gallery, Font& font) : gallery_(gallery), font_(font) {}

    // Frames are counted from one; what was used in a frame is kept for a while after it.
    void startFrame() { ++frame_; }
    std::uint64_t frame() const { return frame_; }
    void endFrame();
    bool keeps(std::uint64_t frameUsed) const;

    // Nothing for a picture too small to show, or a plain shape, which is drawn as it is.
    std::shared_ptr<Stamp> of(const DrawItem& item, const Transform& place,
                              const PictureLook& look);
    std::shared_ptr<Stamp> of(const DrawItem& item, const Transform& place, const TextLook& look);
    std::shared_ptr<ShapeStamp> of(const DrawItem& item, const Transform& place,
                                   const ShapeLook& look);

    // The stamps of a frame that stays on show are used in this one too.
    void use(const std::vector<Placed>& placed) const;

    // The stamp's copy for that place within a pixel, made unless it was.
    const Stamp::Turned& turned(Stamp& stamp, const Transform& fraction) const;

    std::size_t size() const { return pictures_.size() + texts_.size() + shapes_.size(); }

private:
    // NOLINTBEGIN(modernize-use-nullptr): clang-tidy 14 takes a defaulted <=> for a 0 to mend.
    struct PictureKey {
        const Image* image;
        int cell;
        int width;
        int height;
        std::uint32_t tint;
        auto operator<=>(const PictureKey&) const = default;
    };
    struct TextKey {
        std::string text;
        float size;
        std::uint32_t color;
        auto operator<=>(const TextKey&) const = default;
    };
    struct ShapeKey {
        std::uint32_t fill;
        std::uint32_t stroke;
        float strokeWidth;
        float cornerRadius;
        std::vector<std::pair<float, float>> corners;
        float width;
        float height;
        TurnKey fraction;  // the place within a pixel
        // Of a shape that is not of one colour: its outline over its fill would not be drawn at
        // another alpha by laying it fainter.
        std::optional<float> alpha;
        auto operator<=>(const ShapeKey&) const = default;
    };
    // NOLINTEND(modernize-use-nullptr)

    template <class T, class Key>
    std::shared_ptr<T> stamp(std::map<Key, std::shared_ptr<T>>& stamps, Key key, auto make);

    Gallery& gallery_;
    Font& font_;
    std::map<PictureKey, std::shared_ptr<Stamp>> pictures_;
    std::map<TextKey, std::shared_ptr<Stamp>> texts_;
    std::map<ShapeKey, std::shared_ptr<ShapeStamp>> shapes_;
    std::uint64_t frame_ = 0;
};

// Pen work that the painter shares with the stamps.
void setColor(cairo_t* pen, Color color, float alpha = 1);
void transformBy(cairo_t* pen, const Transform& t);
void traceOutline(cairo_t* pen, Size size, const ShapeLook& look);

}  // namespace tolvaro
