// A veil over the whole screen, such as a flash, changes every pixel while it fades, but seldom
// much beneath it. So the painter keeps the picture beneath on a canvas of its own, brings that up
// to date in part, and lays the veil over it in one pass.
#pragma once

#include <cstdint>
#include <optional>

#include "desktop/Stamps.h"

namespace tolvaro {

// A plain see-through rectangle over every pixel of the screen.
bool veils(const DrawItem& item, const Transform& view, const PixelBox& visible);

// The topmost veil of the list, if there is one.
std::optional<std::size_t> lastVeil(const DrawList& list, const Transform& view,
                                    const PixelBox& visible);

// A fading veil's colour on the canvas changes only in some frames: in the others, it keeps the
// alpha it had in the last frame, and is painted as it was.
void holdFadingVeils(DrawList& list, const DrawList& was, const Transform& view,
                     const PixelBox& visible);

// The canvas beneath, from one frame that changes most pixels to the next. It is
// - idle while no veil was in the frame before, nor had just gone: such a frame is painted whole;
// - awaited when the frame before had a veil but was painted whole, as when the veil came after
//   much had changed: in this frame, what lies beneath is painted on it whole;
// - kept when the frame before brought it up to date: it holds the items beneath the veil or,
//   once the veil has gone, those beneath what lay above it. Then only what changed there is
//   painted again.
// What it holds stays known while it is idle, for as long as its stamps are kept.
class Beneath {
public:
    // Made the size of the canvas, and black, on the first frame that changes most pixels: the
    // first touch of a large canvas's memory takes milliseconds, better spent on a frame that is
    // painted whole anyway.
    void keepCanvasLike(const Bitmap& canvas);

    // Where the items beneath end in this frame: at the veil or, just after one has gone, before
    // the items that lay above it. None when there is nothing beneath to keep.
    std::optional<std::size_t> split(std::size_t items, std::optional<std::size_t> veil,
                                     std::uint64_t frame) const;

    // Kept or awaited in the frame before.
    bool follows(std::uint64_t frame) const { return frame_ + 1 == frame; }

    const Bitmap& canvas() const { return canvas_; }
    const std::optional<Shown>& shown() const { return shown_; }

    // The whole frame was painted instead.
    void paintedWhole(std::size_t items, std::optional<std::size_t> veil, std::uint64_t frame);

    // The canvas now holds this.
    void holds(Shown shown, std::size_t items, std::optional<std::size_t> veil);

private:
    void rememberAbove(std::size_t items, std::optional<std::size_t> veil);

    Bitmap canvas_;
    std::optional<Shown> shown_;
    std::uint64_t frame_ = 0;  // that it was kept or awaited in
    std::size_t above_ = 0;    // how many items lay above the last veil
};

}  // namespace tolvaro
