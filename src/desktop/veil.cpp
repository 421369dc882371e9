#include "desktop/veil.h"

#include <array>
#include <bit>
#include <cstring>

namespace tolvaro {
namespace {

using Pixel = std::array<std::uint8_t, 4>;  // premultiplied, in the canvas's byte order

// A native 32-bit ARGB word, read as four bytes, has its alpha in byte 3.
constexpr int alpha = 3;
static_assert(std::endian::native == std::endian::little, "pixels are read as bytes B, G, R, A");

// Each channel is the veil's, and the pixel's seen through what the veil leaves: times that
// over 255, rounded as the compositor that fills it over them rounds, with 0x80, where Cairo's own
// code for the spans of a shape takes 0x7f. A premultiplied veil never takes a channel past 255.
// Written per channel, so that the compiler does many pixels at once.
void veilRow(const std::uint8_t* from, std::uint8_t* to, std::size_t pixels, Pixel veil) {
    const unsigned through = 255U - veil[alpha];
    for (std::size_t p = 0; p < pixels; ++p) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const unsigned seen = from[4 * p + channel] * through + 0x80;
            to[4 * p + channel] =
                static_cast<std::uint8_t>(veil[channel] + ((seen + (seen >> 8)) >> 8));
        }
    }
}

}  // namespace

void veilOver(const Bitmap& beneath, std::uint32_t veil, const Bitmap& canvas, int left, int top,
              int right, int bottom) {
    cairo_surface_flush(beneath.get());
    cairo_surface_flush(canvas.get());
    const unsigned char* from = cairo_image_surface_get_data(beneath.get());
    unsigned char* to = cairo_image_surface_get_data(canvas.get());
    const int fromStride = cairo_image_surface_get_stride(beneath.get());
    const int toStride = cairo_image_surface_get_stride(canvas.get());
    Pixel veilBytes{};
    std::memcpy(veilBytes.data(), &veil, sizeof veil);
    for (int y = top; y < bottom; ++y) {
        veilRow(from + std::ptrdiff_t{y} * fromStride + std::ptrdiff_t{left} * 4,
                to + std::ptrdiff_t{y} * toStride + std::ptrdiff_t{left} * 4,
                static_cast<std::size_t>(right - left), veilBytes);
    }
    cairo_surface_mark_dirty_rectangle(canvas.get(), left, top, right - left, bottom - top);
}

}  // namespace tolvaro
