// The painter's own pixel work must give what Cairo gives, or what a turn by a right angle must.
#include <cstring>
#include <random>

#include "desktop/turning.h"
#include "desktop/veil.h"
#include "support.h"

namespace tolvaro {
namespace {

std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
    cairo_surface_flush(bitmap.get());
    std::uint32_t pixel = 0;
    std::memcpy(&pixel,
                cairo_image_surface_get_data(bitmap.get()) +
                    std::ptrdiff_t{y} * cairo_image_surface_get_stride(bitmap.get()) + 4 * x,
                sizeof pixel);
    return pixel;
}

void setPixel(const Bitmap& bitmap, int x, int y, std::uint32_t pixel) {
    cairo_surface_flush(bitmap.get());
    std::memcpy(cairo_image_surface_get_data(bitmap.get()) +
                    std::ptrdiff_t{y} * cairo_image_surface_get_stride(bitmap.get()) + 4 * x,
                &pixel, sizeof pixel);
    cairo_surface_mark_dirty(bitmap.get());
}

// Every value of every channel beneath, under veils of many colours and alphas.
TEST(Veil, GivesWhatFillingItOverACopyGives) {
    constexpr int side = 256;
    std::mt19937 chance(7);
    const Bitmap beneath = blankBitmap(side, side, true);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) setPixel(beneath, x, y, chance() & 0xffffff);
    }
    for (const Color color :
         {Color{255, 0, 0, 150}, Color{255, 255, 255}, Color{12, 200, 97, 40}}) {
        for (const double alpha : {0.0, 0.003, 0.27, 0.5, 0.731, 0.999, 1.0}) {
            SCOPED_TRACE(testing::Message()
                         << "opacity " << int(color.opacity) << ", alpha " << alpha);
            const Bitmap filled = blankBitmap(side, side, true);
            const Pen pen(cairo_create(filled.get()));
            cairo_set_source_surface(pen.get(), beneath.get(), 0, 0);
            cairo_paint(pen.get());
            cairo_set_source_rgba(pen.get(), color.red / 255.0, color.green / 255.0,
                                  color.blue / 255.0, alpha * color.opacity / 255.0);
            cairo_paint(pen.get());

            const Bitmap veiled = blankBitmap(side, side, true);
            const Bitmap one = blankBitmap(1, 1);
            const Pen onePen(cairo_create(one.get()));
            cairo_set_operator(onePen.get(), CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgba(onePen.get(), color.red / 255.0, color.green / 255.0,
                                  color.blue / 255.0, alpha * color.opacity / 255.0);
            cairo_paint(onePen.get());
            veilOver(beneath, pixelAt(one, 0, 0), veiled, 0, 0, side, side);

            int differing = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    differing +=
                        (pixelAt(filled, x, y) & 0xffffff) != (pixelAt(veiled, x, y) & 0xffffff);
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST(Turning, ByARightAngleCopiesEveryPixel) {
    const Bitmap source = blankBitmap(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) setPixel(source, x, y, 0xff000000U | (x << 8) | (y << 16) | 1);
    }
    // A quarter turn: the source's x runs down the copy, its y leftwards from column 1.
    const Transform quarter{{0, 1}, {-1, 0}, {2, 0}};
    const Bitmap copy = turnedCopy(source, quarter, 2, 3);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(pixelAt(copy, 1 - y, x), pixelAt(source, x, y)) << x << ", " << y;
        }
    }
}

// Half a pixel along: each pixel of the copy is the mean of two, and clear beyond the edge
// weighs as much as any, also beside a picture without alpha of its own.
TEST(Turning, BetweenPixelsBlendsTheirNeighbours) {
    for (const bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "with alpha");
        const Bitmap source = blankBitmap(2, 1, opaque);
        setPixel(source, 0, 0, opaque ? 0x00000000 : 0xff000000);
        setPixel(source, 1, 0, opaque ? 0x00ff0000 : 0xffff0000);
        const Bitmap copy = turnedCopy(source, {{1, 0}, {0, 1}, {0.5F, 0}}, 3, 1);
        EXPECT_EQ(pixelAt(copy, 0, 0), 0x7f000000U);
        EXPECT_EQ(pixelAt(copy, 1, 0), 0xff7f0000U);
        EXPECT_EQ(pixelAt(copy, 2, 0), 0x7f7f0000U);
    }
}

}  // namespace
}  // namespace tolvaro
