#pragma once

#include <map>
#include <tuple>

#include "desktop/Font.h"
#include "desktop/Gallery.h"

namespace tolvaro {

// Draws a frame in software, so that it needs no GPU and a screenshot is what the window shows.
class Painter {
public:
    Painter(Gallery& gallery, Font& font) : gallery_(gallery), font_(font) {}

    // Fills the canvas: the screen as large as fits in its middle, and black around it.
    void paint(const DrawList& list, Size screen, const Bitmap& canvas);

    // From the screen's pixels to the canvas's.
    static Transform fit(Size screen, Size canvas);

private:
    // Pictures and texts are kept at the size they are shown in, where drawing is a plain copy.
    struct Stamp {
        Bitmap pixels;
        std::uint64_t lastUsed = 0;
    };
    using PictureKey = std::tuple<const Image*, int, int, int, std::uint32_t>;
    using TextKey = std::tuple<std::string, float, std::uint32_t>;

    void draw(cairo_t* pen, const DrawItem& item, const Transform& place, const PictureLook& look);
    void draw(cairo_t* pen, const DrawItem& item, const Transform& place, const TextLook& look);
    static void draw(cairo_t* pen, const DrawItem& item, const Transform& place,
                     const ShapeLook& look);

    const Bitmap& stamp(auto& stamps, auto key, auto make);

    Gallery& gallery_;
    Font& font_;
    std::map<PictureKey, Stamp> pictures_;
    std::map<TextKey, Stamp> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace tolvaro
