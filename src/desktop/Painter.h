#pragma once

#include <optional>
#include <vector>

#include "desktop/Stamps.h"
#include "desktop/beneath.h"
#include "desktop/boxes.h"

namespace tolvaro {

// Draws a frame in software, so that it needs no GPU and a screenshot is what the window shows.
class Painter {
public:
    Painter(Gallery& gallery, Font& font) : stamps_(gallery, font) {}

    // Fills the canvas: the screen as large as fits in its middle, and black around it.
    void paint(const DrawList& list, Size screen, const Bitmap& canvas);

    // Brings a canvas that holds this painter's last frame up to the list, painting again only
    // where the two frames can differ, and answers those places: none when nothing changed, the
    // whole canvas when it was all painted. The first frame, and the first after `forget`, on a
    // canvas of another generation or for another screen, or after a change over most of the
    // screen, is painted whole.
    std::vector<PixelBox> update(DrawList list, Size screen, const Canvas& canvas);

    // For when what shows the canvas no longer shows the last frame.
    void forget() { shown_.reset(); }

    // From the screen's pixels to the canvas's.
    static Transform fit(Size screen, Size canvas);

private:
    // Where a canvas of that size shows the screen.
    struct Layout {
        Size screen;
        Size canvasSize;
        Transform view;
        PixelBox whole;    // the canvas
        PixelBox visible;  // the screen on it
    };

    // How to bring a canvas that holds `was` up to a list: where its items land, and the regions
    // to paint again, unless it is quicker to paint it whole. Placing an item makes its stamp;
    // the stamps kept from `was` are marked used only where the frame is painted with them.
    struct Plan {
        std::vector<Placed> placed;
        std::optional<std::vector<PixelBox>> regions;
    };

    static Layout layoutOf(Size screen, const Bitmap& canvas);
    Plan plan(const std::optional<Shown>& was, const DrawList& list, const Layout& layout,
              std::uint64_t generation);
    void paintOver(const Bitmap& canvas, const DrawList& list, const std::vector<Placed>& placed,
                   const std::vector<PixelBox>& regions, const Layout& layout);
    void repaint(const DrawList& list, const std::vector<Placed>& placed, const Layout& layout,
                 const Bitmap& canvas);

    Placed place(const DrawItem& item, const Transform& view, const PixelBox& visible);
    void draw(cairo_t* pen, const DrawItem& item, const Transform& place, const Placed& placed);
    void print(cairo_t* pen, Stamp& stamp, const Transform& place, float alpha);

    Stamps stamps_;
    std::optional<Shown> shown_;
    Beneath beneath_;
};

}  // namespace tolvaro
