#include "desktop/coverage.h"

#include <array>
#include <cstring>

namespace tolvaro {
namespace {

using Pixel = std::array<std::uint8_t, 4>;  // in the canvas's byte order, whichever that is

// Written per channel and in 16 bits, so that the compiler does many pixels at once. Cairo's own
// code for the spans of a fill rounds with 0x7f, where the compositor beneath a veil takes 0x80.
void colourRow(const std::uint8_t* covered, std::uint8_t* to, std::size_t pixels, Pixel colour) {
    for (std::size_t p = 0; p < pixels; ++p) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const auto seen = static_cast<std::uint16_t>(colour[channel] * covered[p] + 0x7f);
            to[4 * p + channel] = static_cast<std::uint8_t>((seen + (seen >> 8)) >> 8);
        }
    }
}

}  // namespace

std::uint32_t premultiplied(Color color, float alpha) {
    const Bitmap pixel = blankBitmap(1, 1);
    const Pen pen(cairo_create(pixel.get()));
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(pen.get(), color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          alpha * color.opacity / 255.0);
    cairo_paint(pen.get());
    cairo_surface_flush(pixel.get());
    std::uint32_t value = 0;
    std::memcpy(&value, cairo_image_surface_get_data(pixel.get()), sizeof value);
    return value;
}

void colourCoverage(const Bitmap& coverage, std::uint32_t colour, const Bitmap& stamp) {
    cairo_surface_flush(coverage.get());
    cairo_surface_flush(stamp.get());
    const unsigned char* from = cairo_image_surface_get_data(coverage.get());
    unsigned char* to = cairo_image_surface_get_data(stamp.get());
    const int fromStride = cairo_image_surface_get_stride(coverage.get());
    const int toStride = cairo_image_surface_get_stride(stamp.get());
    Pixel colourBytes{};
    std::memcpy(colourBytes.data(), &colour, sizeof colour);
    for (int y = 0; y < heightOf(stamp); ++y) {
        colourRow(from + std::ptrdiff_t{y} * fromStride, to + std::ptrdiff_t{y} * toStride,
                  static_cast<std::size_t>(widthOf(stamp)), colourBytes);
    }
    cairo_surface_mark_dirty(stamp.get());
}

}  // namespace tolvaro
