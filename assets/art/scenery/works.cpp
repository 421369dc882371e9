/*
 * Larger pieces of machinery are put together here from the kit's shapes and materials, along with
 * the grid that repeats a drawing over an area. The functions keep no state and draw straight onto
 * the canvas they are given, shadows first and details last.
 */
#include "scenery/works.h"

#include "kit/fittings.h"
#include "kit/noise.h"
#include "kit/palette.h"

namespace art {

using namespace palette;

void forEachCell(Canvas& canvas, Size area, Size step, double stagger,
                 const std::function<void(double luck)>& paint) {
    const int columns = static_cast<int>(std::lround(area.w / step.w));
    const int rows = static_cast<int>(std::lround(area.h / step.h));
    // One extra cell on all sides fills the borders and the gap left by the stagger. The
    // remainders give column -1 the luck of the last column, and column `columns` that of the
    // first. An area under half a step would make the count 0 and the remainder undefined.
    for (int row = -1; row <= rows; ++row) {
        for (int column = -1; column <= columns; ++column) {
            const Point at{(column - (columns - 1) / 2.0) * step.w + (row % 2 == 0 ? 0 : stagger),
                           (row - (rows - 1) / 2.0) * step.h};
            canvas.placed(
                {at}, [&] { paint(speckle((column + columns) % columns, (row + rows) % rows)); });
        }
    }
}

void pipe(Canvas& canvas, double x, Size size, double flangePitch, Colour metal) {
    const auto tube = [x](double width, Colour colour) {
        return Paint::linear({x - width / 2, 0}, {x + width / 2, 0},
                             {colour.toned(-0.4), colour.toned(0.55), colour.toned(0.05),
                              colour.toned(-0.35), colour.toned(-0.8), colour.toned(-0.6)});
    };
    const Shape body = box(size).moved({x, 0});
    canvas.shadow(body, 9);
    canvas.fill(body, tube(size.w, metal));
    // The first flange is a third of a pitch below the top: a pipe 960 high with pitch 240 has it
    // at y = -400.
    for (double y = flangePitch / 3 - size.h / 2; y < size.h / 2; y += flangePitch) {
        const Shape flange = box({size.w + 9, 8}, 2).tiled(1, 2, {0, 9}).moved({x, y});
        canvas.shadow(flange, 3);
        canvas.fill(flange, tube(size.w + 9, metal.toned(0.1)));
    }
}

void handWheel(Canvas& canvas, Point at, double radius, Colour colour) {
    const Shape wheel =
        ring(radius, radius * 0.26) + line({{0, 0}, {radius, 0}}, radius * 0.16).around(5);
    canvas.shadow(wheel.moved(at), 6);
    canvas.solid(wheel.moved(at), enamel(colour), radius * 0.13);
    nut(canvas, at, radius * 0.27, brass);
}

void chain(Canvas& canvas, double x, double top, double bottom, Colour metal) {
    constexpr double pitch = 44;
    for (double y = top; y < bottom; y += pitch) {
        canvas.raised(capsule({17, 29}).outline(5).moved({x, y}), polished(metal), 2.5);
    }
    // These narrow links are 32 tall and bridge the gaps between the wide ones, so they are drawn
    // in a second pass, half a pitch lower.
    for (double y = top + pitch / 2; y < bottom; y += pitch) {
        canvas.raised(capsule({6, 32}).moved({x, y}), polished(metal), 3);
    }
}

void cagedLamp(Canvas& canvas, Point at, Colour light) {
    canvas.placed({at}, [&] {
        halo(canvas, {}, 130, light.faded(0.32));
        canvas.raised(capsule({34, 54}), brushed(iron), 3);
        canvas.fill(capsule({24, 44}),
                    Paint::radial({}, 24, {light.toned(1), light, light.toned(-0.5)}));
        canvas.fill(box({26, 2}).tiled(1, 3, {0, 12}) + box({2, 46}), iron);
    });
}

void dust(Canvas& canvas, Size area) {
    canvas.fillWith(box(area), [](Point p) { return black.faded(0.06 + 0.05 * noise(p * 0.9)); });
}

}  // namespace art
