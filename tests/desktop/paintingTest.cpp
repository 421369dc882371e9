// The window paints again only what changed. What it shows must be what painting it all gives.
#include <fmt/format.h>

#include <cstring>

#include "support.h"

namespace tolvaro {
namespace {

// Portals, flames, lasers, and coins among what its blocks drop.
constexpr int busyLevel = 80;

#if defined(__SANITIZE_ADDRESS__)
constexpr Duration stretch = 4s;  // of play between the events; the checks make it all slower
#else
constexpr Duration stretch = 15s;
#endif

// The first pixel, as "x,y", where the two canvases differ; empty when they are alike.
std::string firstDifference(const Bitmap& a, const Bitmap& b) {
    const int stride = cairo_image_surface_get_stride(a.get());
    const unsigned char* pixelsA = cairo_image_surface_get_data(a.get());
    const unsigned char* pixelsB = cairo_image_surface_get_data(b.get());
    for (int y = 0; y < heightOf(a); ++y) {
        const std::ptrdiff_t row = std::ptrdiff_t{y} * stride;
        if (std::memcmp(pixelsA + row, pixelsB + row, widthOf(a) * 4) == 0) continue;
        for (int x = 0; x < widthOf(a); ++x) {
            // The fourth byte of an opaque canvas's pixel is unused.
            if (std::memcmp(pixelsA + row + 4 * x, pixelsB + row + 4 * x, 3) != 0) {
                return fmt::format("{},{}", x, y);
            }
        }
    }
    return "";
}

// Paints every frame twice, once as the window does and once whole, and compares the two.
class Comparison {
public:
    Comparison(HeadlessDevice& device, Size screen)
        : screen_(screen), inPart_(device.newPainter()), whole_(device.newPainter()) {}

    // Both canvases start anew at that size, as when the window is resized.
    void canvasOf(int width, int height) {
        partCanvas_ = {blankBitmap(width, height, true), partCanvas_.generation + 1};
        wholeCanvas_ = blankBitmap(width, height, true);
    }

    void check(const DrawList& list) {
        if (failed_) return;
        ++tally.frames;
        const std::vector<PixelBox> painted = inPart_.update(list, screen_, partCanvas_);
        const PixelBox all{0, 0, widthOf(partCanvas_.pixels), heightOf(partCanvas_.pixels)};
        if (painted == std::vector{all}) {
            ++tally.whole;
        } else if (!painted.empty()) {
            ++tally.inPart;
            for (const PixelBox& box : painted) tally.areaInPart += double(box.area()) / all.area();
        }
        whole_.paint(list, screen_, wholeCanvas_);
        const std::string where = firstDifference(partCanvas_.pixels, wholeCanvas_);
        if (where.empty()) return;
        failed_ = true;
        const std::string folder = testing::TempDir();
        cairo_surface_write_to_png(partCanvas_.pixels.get(), (folder + "inPart.png").c_str());
        cairo_surface_write_to_png(wholeCanvas_.get(), (folder + "whole.png").c_str());
        ADD_FAILURE() << "frame " << tally.frames << " differs at " << where << ", painted in "
                      << painted.size() << " parts; both pictures are in " << folder;
    }

    struct Tally {
        int frames = 0;
        int inPart = 0;
        int whole = 0;
        double areaInPart = 0;  // in canvases
    } tally;

private:
    Size screen_;
    Painter inPart_;
    Painter whole_;
    Canvas partCanvas_;
    Bitmap wholeCanvas_;
    bool failed_ = false;
};

TEST(Painting, PaintsAgainWhereAndOnlyWhereTheFrameChanged) {
    const Size screen{200, 300};
    HeadlessDevice device(screen);
    const auto square = [](Vec2 at, float alpha = 1) {
        return DrawItem{Transform::of(at, 0), {20, 20}, alpha, ShapeLook{.fill = {200, 60, 60}}};
    };
    const auto words = [](const std::string& text) {
        return DrawItem{Transform::of({100, 40}, 0), {60, 20}, 1, TextLook{text, 16}};
    };
    const DrawItem backdrop{
        Transform::of({100, 150}, 0), screen, 1,
        ShapeLook{.fill = {30, 40, 90}, .stroke = white, .strokeWidth = 3, .cornerRadius = 12}};
    const DrawList first{backdrop, square({50, 200}), words("12")};
    const std::vector<PixelBox> all{{0, 0, 200, 300}};
    struct Case {
        std::string change;
        DrawList list;
        std::optional<std::vector<PixelBox>> painted;  // or else some small part
    };
    const std::vector<Case> cases{
        {"nothing", first, std::vector<PixelBox>{}},
        {"a square moved",
         {backdrop, square({56, 204}), words("12")},
         std::vector<PixelBox>{{39, 189, 67, 215}}},
        {"the text", {backdrop, square({56, 204}), words("13")}, {}},
        {"a square on top", {backdrop, square({56, 204}), words("13"), square({100, 150})}, {}},
        {"the backdrop", {square({56, 204}), words("13")}, all},
    };
    Painter inPart = device.newPainter();
    Painter whole = device.newPainter();
    const Canvas partCanvas{blankBitmap(200, 300, true), 1};
    const Bitmap wholeCanvas = blankBitmap(200, 300, true);
    EXPECT_EQ(inPart.update(first, screen, partCanvas), all);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.change);
        const std::vector<PixelBox> painted = inPart.update(expected.list, screen, partCanvas);
        if (expected.painted) {
            EXPECT_EQ(painted, *expected.painted);
        } else {
            EXPECT_THAT(painted, AllOf(Not(IsEmpty()), Not(Contains(all[0]))));
        }
        whole.paint(expected.list, screen, wholeCanvas);
        EXPECT_EQ(firstDifference(partCanvas.pixels, wholeCanvas), "");
    }
    inPart.forget();  // as when the window was uncovered
    EXPECT_EQ(inPart.update(first, screen, partCanvas), all);

    // A new canvas holds nothing yet, even in the memory of the last one.
    Canvas canvas{blankBitmap(200, 300, true), 1};
    inPart.update(first, screen, canvas);
    ++canvas.generation;
    EXPECT_EQ(inPart.update(first, screen, canvas), all);
}

// What lies beneath a veil is kept while the veil is gone, but its stamps are not: once they are
// dropped, a veil over the same items must paint them anew, not from what the kept frame held.
TEST(Painting, AFrameKeptBeneathAVeilIsNotPaintedFromStampsDroppedSince) {
    const Size screen{200, 300};
    HeadlessDevice device(screen);
    const auto at = [](Vec2 place, const auto& look, float alpha = 1) {
        return DrawItem{Transform::of(place, 0), {60, 24}, alpha, look};
    };
    const DrawItem words = at({100, 100}, TextLook{"KEPT", 18, white});
    const DrawItem label = at({110, 108}, ShapeLook{.fill = {40, 160, 90}, .cornerRadius = 6});
    const auto veil = [&](float alpha) {
        return DrawItem{Transform::of(screen.half(), 0), screen, alpha, ShapeLook{.fill = black}};
    };
    // Items above the veil, more than stand in the frames between, so that those frames keep
    // nothing beneath.
    DrawList above;
    for (const float y : {200.0F, 240.0F, 280.0F}) {
        above.push_back(at({100, y}, ShapeLook{.fill = {200, 60, 60}}));
    }
    const auto veiled = [&](DrawList beneath, float alpha) {
        beneath.push_back(veil(alpha));
        beneath.insert(beneath.end(), above.begin(), above.end());
        return beneath;
    };
    const DrawList between{at({40, 40}, ShapeLook{.fill = {90, 90, 200}})};

    Comparison comparison(device, screen);
    comparison.canvasOf(200, 300);
    // The first veil is painted whole, and what lies beneath it is kept from the next frame on.
    comparison.check(veiled({words}, 0.5F));
    comparison.check(veiled({words}, 0.4F));
    // Longer than a stamp lives unused, though nothing changes.
    for (int frame = 0; frame < 100; ++frame) comparison.check(between);
    comparison.check(veiled({words}, 0.5F));
    // Painted beneath the veil in part, over the words.
    comparison.check(veiled({words, label}, 0.6F));
}

// Play on, through lost balls, for that long.
void playOn(TestGame& game, Duration time) {
    for (const Duration end = game.now() + time; game.now() < end;) {
        game.autoplay(end - game.now());
        if (game.play()->mechanics().ended()) game.tap("CONTINUE");
    }
}

TEST(Painting, OnlyWhatChangedGivesThePictureOfPaintingItAll) {
    const SaveFolder save;
    admitTo(save, busyLevel);
    TestGame game(save);
    Comparison comparison(game.device, game.device.screenSize());
    // Not the screen's own size, so that the picture is scaled and has black edges.
    comparison.canvasOf(700, 1000);
    game.watch = [&] { comparison.check(game.app.runtime.stage.drawList()); };

    goToLevel(game, busyLevel);  // the splash, the home screen, the map and the reveal
    const Comparison::Tally before = comparison.tally;
    playOn(game, stretch);
    const int framesOfPlay = comparison.tally.frames - before.frames;
    const int paintedInPart = comparison.tally.inPart - before.inPart;
    const int paintedWhole = comparison.tally.whole - before.whole;
    const double shareInPart = (comparison.tally.areaInPart - before.areaInPart) / paintedInPart;

    Play& play = *game.play();
    play.attempt->pillCtrl.pillCaught(PillType::coinRain);
    playOn(game, stretch / 2);
    play.attempt->pillCtrl.pillCaught(PillType::screenShake);
    playOn(game, stretch / 2);
    play.attempt->pillCtrl.pillCaught(PillType::lightningStorm);  // a flash at every bolt
    playOn(game, stretch / 2);

    game.loseBall();
    game.wait(1500ms);  // the overlay comes up
    comparison.canvasOf(768, 1024);
    game.wait(500ms);
    game.tap("CONTINUE");
    playOn(game, stretch);

    game.watch = {};
    EXPECT_EQ(game.flags().levelCalled, busyLevel);
    // Play is painted in small parts, but for a frame now and then.
    EXPECT_LT(paintedWhole, framesOfPlay / 5);
    EXPECT_LT(shareInPart, 0.25);
}

}  // namespace
}  // namespace tolvaro
