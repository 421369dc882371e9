// The menu entry's icon: the badge of the logo, the crest with its T, at every usual size.
#include "screens/icons.h"

#include <fmt/format.h>

#include <array>

namespace art {
namespace {

constexpr std::array iconSizes{16, 24, 32, 48, 64, 128, 256};
constexpr double badgeSize = 250;  // of the intro picture, which is the badge

}  // namespace

void addIcons(Gallery& gallery) {
    for (const int pixels : iconSizes) {
        const auto side = static_cast<double>(pixels);
        gallery.addSingle(
            fmt::format("icons/hicolor/{0}x{0}/apps/tolvaro.png", pixels), {side, side},
            [&gallery, side](Canvas& canvas) {
                gallery.show(canvas, "intro.png", {.scale = side / badgeSize});
            },
            1);
    }
}

}  // namespace art
