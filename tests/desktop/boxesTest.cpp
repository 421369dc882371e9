// Which pixels a frame's changes touch, and the regions in which it is painted again.
#include "desktop/boxes.h"
#include "support.h"

namespace tolvaro {
namespace {

// Items told apart by where they stand.
DrawList itemsAt(const std::string& names) {
    DrawList list;
    for (const char name : names) {
        list.push_back({Transform::of({float(name), 0}, 0), {10, 10}, 1, ShapeLook{.fill = white}});
    }
    return list;
}

TEST(Boxes, PairTheItemsThatStayInTheSameOrder) {
    struct Case {
        std::string was;
        std::string is;
        std::vector<int> partners;
    };
    const std::vector<Case> cases{
        {"abc", "abc", {0, 1, 2}},  {"abc", "axbc", {0, -1, 1, 2}},  // one came
        {"abcd", "acd", {0, 2, 3}},                                  // one went
        {"abc", "axc", {0, -1, 2}},                                  // one changed
        {"abc", "cab", {-1, 0, 1}},  // one moved down: it is painted again where it was
        {"", "ab", {-1, -1}},       {"ab", "", {}},
    };
    for (const Case& frames : cases) {
        SCOPED_TRACE(frames.was + " to " + frames.is);
        EXPECT_EQ(pairedItems(itemsAt(frames.was), itemsAt(frames.is)), frames.partners);
    }
}

TEST(Boxes, CoverEveryChangeInAFewRegions) {
    const PixelBox near{10, 10, 20, 20};
    const PixelBox beside{22, 10, 30, 20};
    const PixelBox far{400, 400, 420, 410};
    EXPECT_THAT(regionsAround({near, beside, {}, far}), ElementsAre(PixelBox{10, 10, 30, 20}, far));

    // Many scattered changes still make few regions, which cover them all.
    std::vector<PixelBox> scattered;
    for (int i = 0; i < 100; ++i) {
        const int x = 97 * i % 1000;
        const int y = 61 * i % 1500;
        scattered.push_back({x, y, x + 8, y + 8});
    }
    const std::vector<PixelBox> regions = regionsAround(scattered);
    EXPECT_LE(regions.size(), 32U);
    for (const PixelBox& box : scattered) {
        EXPECT_TRUE(std::ranges::any_of(
            regions, [&](const PixelBox& region) { return within(region, box) == box; }));
    }
}

TEST(Boxes, ReachEveryPixelThatAPlaceTouches) {
    const Transform turned = Transform::of({100.5F, 50}, 90);
    // Ten across and four down, turned upright, and two pixels more on each side.
    EXPECT_EQ(boxAround(turned, {-5, -2}, {5, 2}), (PixelBox{96, 43, 105, 57}));
    const float huge = 1e30F;
    EXPECT_TRUE(boxAround(Transform::of({huge, 0}, 0), {-5, -5}, {5, 5}).empty());
    EXPECT_TRUE(boxAround(Transform::of({std::nanf(""), 0}, 0), {-5, -5}, {5, 5}).empty());
    const PixelBox all = boxAround(Transform::of({0, 0}, 0, {huge, 1}), {-5, -5}, {5, 5});
    EXPECT_TRUE(all.meets({0, 0, 1, 1}) && all.meets({-100000, 100000, -99999, 100001}));
}

}  // namespace
}  // namespace tolvaro
