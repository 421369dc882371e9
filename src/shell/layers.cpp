#include "shell/layers.h"

#include <algorithm>

namespace tolvaro {
namespace {

// The layout's full height always shows; on a screen narrower than 3:4, this much of its width.
constexpr int layoutHeight = 1024;
constexpr int narrowestWidth = 640;

// In whole hundredths, rounded up, so that no rounding error can add one.
int scalePercentFor(StoreFamily buildFor, int width, int height) {
    const auto fitting = [](int pixels, int units) { return (100 * pixels + units - 1) / units; };
    const int byHeight = fitting(height, layoutHeight);

    if (buildFor == StoreFamily::AN) {
        return 4 * width >= 3 * height ? byHeight : fitting(width, narrowestWidth);
    }
    if (buildFor == StoreFamily::AP) {
        if (height == 2048) return 200;
        if (width == 320 && height == 480) return 50;
        if (width == 640 && height == 960) return 100;
    }
    return std::min(100, byHeight);
}

// Frames the band of 1024 units on a screen that shows more: a dark bar beyond each end of the
// band, and a rail along it.
void buildLetterbox(Group& layer, const ArtPaths& art) {
    constexpr Size barSize{1024, 100};
    constexpr int barOpacity = 155;
    constexpr float barY = 562;
    constexpr Size railSize{40, 960};
    constexpr float railY = 527;
    for (const int side : {-1, 1}) {
        layer.rect(barSize, black.at(barOpacity), {0, barY * static_cast<float>(side)});
    }
    for (const int side : {-1, 1}) {
        layer.picture(art.gameImgPath("panelRail"), railSize, {0, railY * static_cast<float>(side)},
                      90);
    }
}

}  // namespace

Geometry::Geometry(StoreFamily buildFor, Size screen)
    : dvW(screen.width),
      dvH(screen.height),
      ctrX(dvW / 2),
      ctrY(dvH / 2),
      scalePercent(scalePercentFor(buildFor, static_cast<int>(dvW), static_cast<int>(dvH))),
      dispScale(static_cast<float>(scalePercent) / 100) {}

Group& Geometry::scaledLayer(Group& parent) const {
    Group& layer = parent.group({ctrX, ctrY});
    layer.set({.scale = dispScale});
    return layer;
}

Layers::Layers(Runtime& runtime, const BuildSwitches& switches, const ArtPaths& art)
    : geometry(switches.buildFor, runtime.device.screenSize()),
      APPgroup(own(runtime.stage.scene().group())),
      FEgroup(geometry.scaledLayer(*APPgroup)),
      GMgroup(geometry.scaledLayer(*APPgroup)),
      MASKgroup(APPgroup->group()),
      GMovrlys(geometry.scaledLayer(*APPgroup)) {
    FEgroup.hide();
    GMgroup.hide();

    runtime.log("{:g} <-- [ctrX]  device Horiz Center", geometry.ctrX);
    runtime.log("{:g} <-- [ctrY]  device Vert Center", geometry.ctrY);
    runtime.log("{:g} <-- [dvW]   device display Width", geometry.dvW);
    runtime.log("{:g} <-- [dvH]   device display Height", geometry.dvH);
    if (switches.buildFor == StoreFamily::AN) {
        runtime.log("dvRatio={:g}", geometry.dvW / geometry.dvH);
        buildLetterbox(geometry.scaledLayer(*APPgroup), art);
    }
    runtime.log("dispScale={:g}", geometry.dispScale);
    if (switches.showPhysics) runtime.showPhysics(geometry.scaledLayer(*APPgroup));
}

}  // namespace tolvaro
