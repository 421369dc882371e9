/*
 * Collects pictures as painters with a size and target files; adding one paints nothing. A painter
 * may show another picture of the list, which is looked up only when the painter runs. The order
 * of adding therefore does not matter, as long as the list is complete before painting starts.
 */
#include "kit/gallery.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace art {
namespace {

std::vector<Picture::File> bothResolutions(const std::string& path, double highPixelsPerUnit) {
    const std::string file = path.ends_with(".jpg") ? path : path + ".png";
    return {{"art/HD/" + file, highPixelsPerUnit}, {"art/LR/" + file, highPixelsPerUnit / 2}};
}

}  // namespace

void Gallery::add(const std::string& folder, const std::string& name, Size size, Painter painter) {
    pictures_.push_back({name, size, {std::move(painter)}, 1, bothResolutions(folder + name, 2)});
}

void Gallery::addSingle(const std::string& path, Size size, Painter painter, double pixelsPerUnit) {
    pictures_.push_back({path, size, {std::move(painter)}, 1, {{path, pixelsPerUnit}}});
}

void Gallery::addSheet(const std::string& name, Size frame, int length, int loops,
                       const std::function<void(Canvas&, int loop, double phase)>& painter) {
    // A single loop is stacked upright, so that no frame bleeds into the ends of a belt or a bolt.
    const int columns = loops == 1 ? 1 : length;
    Picture sheet{name, frame, {}, columns, bothResolutions("game/sprites/" + name, 1)};
    for (int loop = 0; loop < loops; ++loop) {
        for (int step = 0; step < length; ++step) {
            const double phase = static_cast<double>(step) / length;
            // Frame number is loop * length + step. The phase stops short of 1, at 0.875 for a
            // length of 8, so the last frame does not repeat the first. The painter is copied and
            // outlives this call.
            sheet.frames.emplace_back([=](Canvas& canvas) { painter(canvas, loop, phase); });
        }
    }
    pictures_.push_back(std::move(sheet));
}

void Gallery::show(Canvas& canvas, const std::string& name, const Placement& placement,
                   int frame) const {
    // The first match wins. Pictures from add go by their bare name without the folder, those from
    // addSingle by their whole path.
    const auto picture = std::ranges::find(pictures_, name, &Picture::name);
    if (picture == pictures_.end()) throw std::invalid_argument("no picture is named " + name);
    canvas.placed(placement, [&] {
        canvas.within(box(picture->size), [&] { picture->frames.at(frame)(canvas); });
    });
}

}  // namespace art
