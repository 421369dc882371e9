#include "desktop/turning.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

// The blend is written with the vector types and built-ins of GCC and Clang.
#if !defined(__GNUC__)
#error "turning.cpp needs GCC's or Clang's vector extensions"
#endif

namespace tolvaro {
namespace {

// Positions within the source in 1/65536 of a pixel; the filter weighs in 1/256.
constexpr int fractionBits = 16;
constexpr int weightBits = 8;
constexpr std::uint16_t fullWeight = 1 << weightBits;

// A pixel is a native 32-bit ARGB word read as four bytes, so its alpha is byte 3.
static_assert(std::endian::native == std::endian::little, "pixels are read as bytes B, G, R, A");

// Two pixels' channels, or one pixel's twice, each widened to 16 bits, so that the compiler
// blends all of them at once.
using Channels = std::uint16_t __attribute__((vector_size(16)));
using TwoPixels = std::uint8_t __attribute__((vector_size(8)));

Channels blend(Channels a, Channels b, std::uint16_t weightOfB) {
    return (a * static_cast<std::uint16_t>(fullWeight - weightOfB) + b * weightOfB) >> weightBits;
}

class Source {
public:
    explicit Source(const Bitmap& bitmap)
        : pixels_(cairo_image_surface_get_data(bitmap.get())),
          stride_(cairo_image_surface_get_stride(bitmap.get())),
          width_(widthOf(bitmap)),
          height_(heightOf(bitmap)) {
        if (cairo_image_surface_get_format(bitmap.get()) == CAIRO_FORMAT_RGB24) {
            alpha_ = TwoPixels{0, 0, 0, 0xff, 0, 0, 0, 0xff};
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // At a position in source pixels, counted from the centre of the first, into `to`.
    void sample(std::int64_t u, std::int64_t v, unsigned char* to) const {
        const auto x = static_cast<int>(u >> fractionBits);
        const auto y = static_cast<int>(v >> fractionBits);
        const auto across = static_cast<std::uint16_t>((u >> (fractionBits - weightBits)) & 0xff);
        const auto down = static_cast<std::uint16_t>((v >> (fractionBits - weightBits)) & 0xff);
        Channels upper;
        Channels lower;
        if (x >= 0 && y >= 0 && x + 1 < width_ && y + 1 < height_) {  // all four inside
            TwoPixels two;
            const unsigned char* at = pixels_ + std::ptrdiff_t{y} * stride_ + std::ptrdiff_t{x} * 4;
            std::memcpy(&two, at, sizeof two);
            upper = __builtin_convertvector(two | alpha_, Channels);
            std::memcpy(&two, at + stride_, sizeof two);
            lower = __builtin_convertvector(two | alpha_, Channels);
        } else {
            upper = pair(x, y);
            lower = pair(x, y + 1);
        }
        const Channels vertical = blend(upper, lower, down);
        const Channels right = __builtin_shufflevector(vertical, vertical, 4, 5, 6, 7, 4, 5, 6, 7);
        const Channels both = blend(vertical, right, across);
        for (int channel = 0; channel < 4; ++channel) {
            to[channel] = static_cast<unsigned char>(both[channel]);
        }
    }

private:
    // The pixels at x and x + 1 of a row, each clear where it lies outside.
    Channels pair(int x, int y) const {
        TwoPixels two{};
        auto* bytes = reinterpret_cast<unsigned char*>(&two);
        for (int i = 0; i < 2; ++i) {
            if (x + i < 0 || x + i >= width_ || y < 0 || y >= height_) continue;
            std::memcpy(bytes + 4 * i,
                        pixels_ + std::ptrdiff_t{y} * stride_ + std::ptrdiff_t{x + i} * 4, 4);
            bytes[4 * i + 3] |= alpha_[3];
        }
        return __builtin_convertvector(two, Channels);
    }

    const unsigned char* pixels_;
    int stride_;
    int width_;
    int height_;
    TwoPixels alpha_{};  // that a picture without one has
};

// Narrows [first, last) of a row, stepping from `start` by `step`, to where a sample can meet
// the source, whose samples reach from -1 to `size`, exclusive, in positions.
void narrow(std::int64_t start, std::int64_t step, int size, int& first, int& last) {
    const std::int64_t low = -(std::int64_t{1} << fractionBits);
    const std::int64_t high = std::int64_t{size} << fractionBits;
    if (step == 0) {
        if (start <= low || start >= high) last = first;
        return;
    }
    const double one = double(low - start) / double(step);
    const double other = double(high - start) / double(step);
    first = std::max(first, static_cast<int>(std::floor(std::min(one, other))));
    last = std::min(last, static_cast<int>(std::ceil(std::max(one, other))) + 1);
}

}  // namespace

Bitmap turnedCopy(const Bitmap& source, const Transform& place, int width, int height) {
    Bitmap copy = blankBitmap(width, height);
    cairo_surface_flush(source.get());
    cairo_surface_flush(copy.get());
    const Source from(source);
    unsigned char* pixels = cairo_image_surface_get_data(copy.get());
    const int stride = cairo_image_surface_get_stride(copy.get());

    // Each pixel of the copy takes the source at its own centre; the source's pixel centres lie
    // half a pixel in.
    const auto fixed = [](float value) {
        return static_cast<std::int64_t>(std::llround(double(value) * (1 << fractionBits)));
    };
    const Vec2 step = place.inverse({1, 0}) - place.inverse({0, 0});
    const std::int64_t du = fixed(step.x);
    const std::int64_t dv = fixed(step.y);
    for (int y = 0; y < height; ++y) {
        const Vec2 start = place.inverse({0.5F, y + 0.5F}) - Vec2{0.5F, 0.5F};
        const std::int64_t u = fixed(start.x);
        const std::int64_t v = fixed(start.y);
        int first = 0;
        int last = width;
        narrow(u, du, from.width(), first, last);
        narrow(v, dv, from.height(), first, last);
        unsigned char* row = pixels + std::ptrdiff_t{y} * stride;
        for (int x = first; x < last; ++x) from.sample(u + du * x, v + dv * x, row + 4 * x);
    }
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

}  // namespace tolvaro
