// A stamp is made once and drawn as often as it is shown.
#include <cstring>

#include "desktop/Stamps.h"
#include "desktop/folders.h"
#include "support.h"

namespace tolvaro {
namespace {

// The shape as Cairo draws it at that alpha into clear pixels of the stamp's size: its fill, and
// its outline over that.
Bitmap drawnByCairo(const DrawItem& item, const Transform& place, const ShapeLook& look) {
    const auto [whole, box] = shapeSpan(item, place, look);
    Bitmap pixels = blankBitmap(box.width(), box.height());
    const Pen pen(cairo_create(pixels.get()));
    cairo_translate(pen.get(), -box.left, -box.top);
    transformBy(pen.get(), {place.xAxis, place.yAxis, place.origin - whole});
    traceOutline(pen.get(), item.size, look);
    setColor(pen.get(), look.fill, item.alpha);
    cairo_fill_preserve(pen.get());
    setColor(pen.get(), look.stroke, item.alpha);
    cairo_set_line_width(pen.get(), look.strokeWidth);
    cairo_stroke(pen.get());
    cairo_surface_flush(pixels.get());
    return pixels;
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    cairo_surface_flush(a.get());
    cairo_surface_flush(b.get());
    const int stride = cairo_image_surface_get_stride(a.get());
    return widthOf(a) == widthOf(b) && heightOf(a) == heightOf(b) &&
           stride == cairo_image_surface_get_stride(b.get()) &&
           std::memcmp(cairo_image_surface_get_data(a.get()), cairo_image_surface_get_data(b.get()),
                       std::size_t(stride) * heightOf(a)) == 0;
}

// Over a fade, a shape of one colour keeps one stamp, laid at each alpha as Cairo would draw it
// at that alpha. One whose outline lies over its fill needs a stamp for each.
TEST(Stamps, AShapeOfOneColourFadesOnOneStamp) {
    struct Case {
        std::string shape;
        ShapeLook look;
        std::size_t stampsOverTheFade;
    };
    const std::vector<Case> cases{
        {"rounded, filled", {.fill = black.at(210), .cornerRadius = 22}, 1},
        {"round, outlined", {.stroke = {250, 120, 30}, .strokeWidth = 3, .cornerRadius = 20}, 1},
        {"filled, with an outline that shows nothing",
         {.fill = {250, 200, 10, 180}, .stroke = transparent, .strokeWidth = 4, .cornerRadius = 6},
         1},
        {"a polygon", {.fill = {90, 160, 40}, .corners = {{-20, -10}, {25, 0}, {-5, 19}}}, 1},
        {"a square frame", {.stroke = white.at(200), .strokeWidth = 2}, 1},
        {"a square frame of no see-through colour", {.stroke = {9, 99, 199}, .strokeWidth = 2}, 1},
        {"a square with an outline", {.fill = white, .stroke = black, .strokeWidth = 2}, 30},
        {"filled and outlined",
         {.fill = {44, 54, 72}, .stroke = {200, 220, 255}, .strokeWidth = 1, .cornerRadius = 14},
         30},
    };
    Gallery gallery(programFolder());
    Font font;
    // Turned, upright between pixels, and upright on whole pixels, where Cairo fills in other ways.
    for (const Transform& place : {Transform::of({70.3F, 40.6F}, 12),
                                   Transform::of({70.3F, 40.6F}, 0), Transform::of({70, 40}, 0)}) {
        for (const Case& fading : cases) {
            SCOPED_TRACE(fading.shape);
            Stamps stamps(gallery, font);
            for (int step = 1; step <= 30; ++step) {
                stamps.startFrame();
                const DrawItem item{{}, {80, 40}, step / 30.0F, fading.look};
                const std::shared_ptr<ShapeStamp> stamp = stamps.of(item, place, fading.look);
                ASSERT_NE(stamp, nullptr);
                EXPECT_TRUE(
                    samePixels(stamp->at(item.alpha), drawnByCairo(item, place, fading.look)))
                    << "at alpha " << item.alpha << " turned by " << place.xAxis.y;
                stamps.endFrame();
            }
            EXPECT_EQ(stamps.size(), fading.stampsOverTheFade);
        }
    }
}

// The cache lets a stamp go once it has gone unused for a while, and from then on no longer keeps
// the frame that used it, whose painting may then not be built on.
TEST(Stamps, LetOneGoUnusedForAWhileAndTheFramesThatUsedIt) {
    Gallery gallery(programFolder());
    Font font;
    Stamps stamps(gallery, font);
    stamps.startFrame();
    const TextLook look{"12", 16};
    ASSERT_NE(stamps.of({{}, {40, 20}, 1, look}, {}, look), nullptr);
    stamps.endFrame();
    for (int frame = 2; frame <= 200; ++frame) {
        stamps.startFrame();
        stamps.endFrame();
        EXPECT_TRUE(stamps.size() == 1 || !stamps.keeps(1)) << "in frame " << frame;
    }
    EXPECT_EQ(stamps.size(), 0U);
}

}  // namespace
}  // namespace tolvaro
