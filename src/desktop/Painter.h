#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "desktop/Font.h"
#include "desktop/Gallery.h"

namespace tolvaro {

// Whole pixels of the canvas, from the left and top edges up to but not including the right and
// bottom ones.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t{width()} * height(); }
    bool meets(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Draws a frame in software, so that it needs no GPU and a screenshot is what the window shows.
class Painter {
public:
    Painter(Gallery& gallery, Font& font) : gallery_(gallery), font_(font) {}

    // Fills the canvas: the screen as large as fits in its middle, and black around it.
    void paint(const DrawList& list, Size screen, const Bitmap& canvas);

    // Brings a canvas that holds this painter's last frame up to the list, painting again only
    // where the two frames can differ, and answers those places: none when nothing changed, the
    // whole canvas when it was all painted. The first frame, and the first after `forget`, a
    // change of canvas or screen, or a change over most of the screen, is painted whole.
    std::vector<PixelBox> update(DrawList list, Size screen, const Bitmap& canvas);

    // For when the canvas no longer holds the last frame.
    void forget() { shown_.reset(); }

    // From the screen's pixels to the canvas's.
    static Transform fit(Size screen, Size canvas);

private:
    // Pictures and texts are kept at the size they are shown in, where drawing is a plain copy.
    using TurnKey = std::array<float, 6>;  // the place of a turned stamp within a pixel
    struct Turned {
        Bitmap pixels;
        PixelBox box;  // from the whole pixel of the place
        std::uint64_t lastUsed = 0;
    };
    struct Stamp {
        Bitmap pixels;
        std::uint64_t lastUsed = 0;
        std::map<TurnKey, Turned> turned;
    };
    using PictureKey = std::tuple<const Image*, int, int, int, std::uint32_t>;
    using TextKey = std::tuple<std::string, float, std::uint32_t>;
    // The look, the size, the place within a pixel and the alpha.
    using ShapeKey =
        std::tuple<std::uint32_t, std::uint32_t, float, float, std::vector<std::pair<float, float>>,
                   float, float, std::array<float, 6>, float>;

    // What an item of the frame on show looks like on the canvas: its stamp, if it has one, and
    // every pixel that drawing it can touch.
    struct Placed {
        Stamp* stamp = nullptr;
        PixelBox box;
        std::optional<TurnKey> turn;  // of a stamp that lands turned, whose copy is then in use
    };

    struct Shown {
        DrawList list;  // only the visible items
        std::vector<Placed> placed;
        Size screen;
        const cairo_surface_t* canvas = nullptr;
        Size canvasSize;
    };

    // Where a canvas of that size shows the screen.
    struct Layout {
        Size screen;
        Size canvasSize;
        Transform view;
        PixelBox whole;    // the canvas
        PixelBox visible;  // the screen on it
    };

    // How to bring a canvas that holds `was` up to a list: where its items land, and the regions
    // to paint again, unless it is quicker to paint it whole.
    struct Plan {
        std::vector<Placed> placed;
        std::optional<std::vector<PixelBox>> regions;
    };

    // The picture beneath a veil over the whole screen, such as a flash: while the veil fades,
    // every pixel changes, but seldom much beneath it.
    struct Beneath {
        Bitmap canvas;
        std::optional<Shown> shown;
        std::uint64_t frame = 0;  // that it was last brought up to
        std::size_t above = 0;    // how many items lay above the last veil
    };

    static Layout layoutOf(Size screen, const Bitmap& canvas);
    Plan plan(const std::optional<Shown>& was, const DrawList& list, const Layout& layout,
              const cairo_surface_t* canvas);
    void paintOver(const Bitmap& canvas, const DrawList& list, const std::vector<Placed>& placed,
                   const std::vector<PixelBox>& regions, const Layout& layout);
    void repaint(const DrawList& list, const std::vector<Placed>& placed, const Layout& layout,
                 const Bitmap& canvas);
    void keepCanvasBeneath(const Bitmap& canvas, const Layout& layout);

    Placed place(const DrawItem& item, const Transform& view, const PixelBox& visible);
    Stamp* stampOf(const DrawItem& item, const Transform& place, const PictureLook& look);
    Stamp* stampOf(const DrawItem& item, const Transform& place, const TextLook& look);
    Stamp* stampOf(const DrawItem& item, const Transform& place, const ShapeLook& look);

    void draw(cairo_t* pen, const DrawItem& item, const Transform& place, Stamp* stamp);
    void print(cairo_t* pen, Stamp& stamp, const Transform& place, float alpha) const;

    Stamp& stamp(auto& stamps, auto key, auto make);
    void forgetStaleStamps();

    Gallery& gallery_;
    Font& font_;
    std::map<PictureKey, Stamp> pictures_;
    std::map<TextKey, Stamp> texts_;
    std::map<ShapeKey, Stamp> shapes_;
    std::uint64_t frame_ = 0;
    std::optional<Shown> shown_;
    Beneath beneath_;
};

}  // namespace tolvaro
