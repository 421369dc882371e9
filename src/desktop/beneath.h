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

// The canvas beneath, from one frame that changes most pixels to the next. What it holds stays
// known while it is idle, for as long as its stamps are kept.
class Beneath {
public:
    enum class State {
        idle,  // no veil was in the frame before, nor had just gone: such a frame is painted whole
        awaited,  // the frame before had a veil but was painted whole, as when the veil came after
                  // much had changed: in this frame, what lies beneath is painted on it whole
        kept,     // the frame before brought it up to date: it holds the items beneath the veil
                  // or, once the veil has gone, those beneath what lay above it
    };

    State state(std::uint64_t frame) const { return frame_ + 1 == frame ? last_ : State::idle; }

    // Made the size of the canvas, and black, on the first frame that changes most pixels: the
    // first touch of a large canvas's memory takes milliseconds, better spent on a frame that is
    // painted whole anyway.
    void keepCanvasLike(const Bitmap& canvas);

    // Where the items beneath end in this frame: at the veil or, just after one has gone, before
    // the items that lay above it. None when there is nothing beneath to keep.
    std::optional<std::size_t> split(std::size_t items, std::optional<std::size_t> veil,
                                     std::uint64_t frame) const;

    // Whether to paint what lies beneath on this canvas, and lay it on the frame: where that can
    // be done in part, or where a veil awaits it. Otherwise the frame is painted whole.
    bool paintsBeneath(bool inPart, bool veiled, std::uint64_t frame) const {
        return inPart || (veiled && state(frame) != State::idle);
    }

    const Canvas& canvas() const { return canvas_; }
    const std::optional<Shown>& shown() const { return shown_; }

    // After a frame that was laid over it, it holds `painted`; after one that was painted whole
    // instead, it holds nothing, and is awaited if there was a veil.
    void paintedOver(std::size_t items, std::optional<std::size_t> veil,
                     std::optional<Shown> painted, std::uint64_t frame);

private:
    Canvas canvas_;
    std::optional<Shown> shown_;
    State last_ = State::idle;  // as it was left in `frame_`
    std::uint64_t frame_ = 0;
    std::size_t above_ = 0;  // how many items lay above the last veil
};

}  // namespace tolvaro
