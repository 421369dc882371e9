// Pictures, texts and shapes kept at the size they are shown in, where drawing one is a plain copy.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/Font.h"
#include "desktop/Gallery.h"
#include "desktop/boxes.h"

namespace tolvaro {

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

    // A shape of one colour keeps how much of each pixel it covers, and holds in `pixels` that
    // colour at the alpha it was last drawn at.
    Bitmap coverage;
    float alpha = 0;
};

// What an item of a frame looks like on the canvas: its stamp, if it has one, and every pixel that
// drawing it can touch.
struct Placed {
    Stamp* stamp = nullptr;
    PixelBox box;
    std::optional<TurnKey> turn;  // of a stamp that lands turned, whose copy is then in use
};

// A frame as it was painted on a canvas. Its stamps are the cache's, and live as long as the cache
// `keeps` what was used in `frame`.
struct Shown {
    DrawList list;  // only the visible items
    std::vector<Placed> placed;
    Size screen;
    std::uint64_t canvas = 0;  // which canvas, told apart from every other the game made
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
    Stamp* of(const DrawItem& item, const Transform& place, const PictureLook& look);
    Stamp* of(const DrawItem& item, const Transform& place, const TextLook& look);
    Stamp* of(const DrawItem& item, const Transform& place, const ShapeLook& look);

    // A stamp placed in a frame that stays on show is used in this one too.
    void use(const Placed& placed) const;

    // The stamp's copy for that place within a pixel, made unless it was.
    const Stamp::Turned& turned(Stamp& stamp, const Transform& fraction) const;

    // The pixels to lay for a shape's stamp at that alpha.
    static const Bitmap& shapeAt(Stamp& stamp, const ShapeLook& look, float alpha);

    std::size_t size() const { return pictures_.size() + texts_.size() + shapes_.size(); }

private:
    using PictureKey = std::tuple<const Image*, int, int, int, std::uint32_t>;
    using TextKey = std::tuple<std::string, float, std::uint32_t>;
    // The look, the size, the place within a pixel, and the alpha of a shape that is not of one
    // colour: its outline over its fill would not be drawn at another alpha by laying it fainter.
    using ShapeKey =
        std::tuple<std::uint32_t, std::uint32_t, float, float, std::vector<std::pair<float, float>>,
                   float, float, TurnKey, std::optional<float>>;

    Stamp& stamp(auto& stamps, auto key, auto make);

    Gallery& gallery_;
    Font& font_;
    std::map<PictureKey, Stamp> pictures_;
    std::map<TextKey, Stamp> texts_;
    std::map<ShapeKey, Stamp> shapes_;
    std::uint64_t frame_ = 0;
};

// Pen work that the painter shares with the stamps.
void setColor(cairo_t* pen, Color color, float alpha = 1);
void transformBy(cairo_t* pen, const Transform& t);
void traceOutline(cairo_t* pen, Size size, const ShapeLook& look);

}  // namespace tolvaro
