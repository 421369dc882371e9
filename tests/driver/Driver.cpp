/*
 * Works the game by hand or by autopilot and reads the screen back in layout units. Touches go
 * through send to the stage without passing time; time passes in advanceFrame, which moves the
 * device, then the runtime, then calls the watch. Queries build their answers from the stage's
 * draw list as it stands when they are called.
 */
#include "driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "driver/Autopilot.h"

namespace tolvaro {

// The flipped seed gives the autopilot a different seed from the game's, while the same setup
// still repeats both.
Driver::Driver(const Setup& setup, Size screen)
    : device(screen), app(device, setup), whim_(~setup.seed) {}

Driver::~Driver() {
    app.runtime.applicationExit();
}

void Driver::advanceFrame() {
    device.advanceFrame();
    app.runtime.advanceFrame();
    if (watch) watch();
    // The check comes after the watch, and the exchange empties the list, so a caller that catches
    // the error does not meet the same files again.
    if (device.missing.empty()) return;
    throw std::runtime_error(
        fmt::format("missing: {}", fmt::join(std::exchange(device.missing, {}), ", ")));
}

void Driver::wait(Duration time) {
    // Time passes in whole frames: a part of a frame counts as a full one, and zero or less passes
    // none.
    for (const Duration end = now() + time; now() < end;) advanceFrame();
}

void Driver::send(Touch::Phase phase, Vec2 at) {
    app.runtime.stage.touch({phase, app.layers.geometry.toScreen(at)});
}

void Driver::touch(Touch::Phase phase, Vec2 at) {
    send(phase, at);
    advanceFrame();
}

void Driver::tap(Vec2 at) {
    // Both phases fall within one frame, since send passes none.
    send(Touch::Phase::began, at);
    touch(Touch::Phase::ended, at);
}

void Driver::tap(const std::string& text) {
    const auto shown = texts();
    // Searched from the back, because what is drawn last lies on top when several texts read the
    // same.
    const auto topmost = std::ranges::find(shown.rbegin(), shown.rend(), text, &Seen::name);
    if (topmost == shown.rend()) throw std::runtime_error("no visible text reads: " + text);
    tap(topmost->at);
}

void Driver::autoplay(Duration time) {
    const auto hand = [this](Touch::Phase phase, Vec2 at) { send(phase, at); };
    const auto eyes = [this](std::string_view picture) {
        std::vector<Vec2> places;
        for (const Seen& found : picturesOf(picture)) places.push_back(found.at);
        return places;
    };
    Autopilot pilot(whim_, hand, eyes);
    for (const Duration end = now() + time; now() < end; advanceFrame()) {
        // The loop's own step still advances the frame here, so waiting for a level uses up the
        // time too.
        if (play() == nullptr) continue;
        if (flags().gamePaused || play()->mechanics().ended()) break;
        if (flags().levelReady) pilot.act(*play());
    }
    pilot.liftFinger();
}

void Driver::shot(const std::filesystem::path& file) {
    if (!device.photograph(app.runtime.stage.drawList(), file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<Seen> Driver::seen(
    const std::function<const std::string*(const DrawItem&)>& nameOf) const {
    std::vector<Seen> found;
    for (const DrawItem& item : app.runtime.stage.drawList()) {
        const std::string* name = nameOf(item);
        if (name == nullptr || name->empty()) continue;
        const Geometry& geometry = app.layers.geometry;
        // Axis lengths give the scale whatever the rotation: a width of 100 with an axis of 3 and
        // a dispScale of 2 is 150 units.
        const Size size{item.size.width * item.transform.xAxis.length() / geometry.dispScale,
                        item.size.height * item.transform.yAxis.length() / geometry.dispScale};
        found.push_back({*name, geometry.toLayout(item.transform.origin), item.alpha, size});
    }
    return found;
}

std::vector<Seen> Driver::texts() const {
    return seen([](const DrawItem& item) {
        const auto* look = std::get_if<TextLook>(&item.look);
        return look != nullptr ? &look->text : nullptr;
    });
}

std::vector<Seen> Driver::picturesOf(std::string_view part) const {
    return seen([part](const DrawItem& item) {
        const auto* look = std::get_if<PictureLook>(&item.look);
        const bool wanted = look != nullptr && look->image->path.find(part) != std::string::npos;
        return wanted ? &look->image->path : nullptr;
    });
}

bool Driver::shows(const std::string& text) const {
    return std::ranges::count(texts(), text, &Seen::name) > 0;
}

const GameFlags& Driver::flags() const {
    // Static, so that the reference returned before there is a source stays valid.
    static constexpr GameFlags beforeLoading;
    return app.source ? app.source->game.flags : beforeLoading;
}

LiveCounts Driver::live() const {
    const Runtime& runtime = app.runtime;
    return {runtime.stage.nodeCount(), runtime.physics.bodyCount(), runtime.clock.pending()};
}

}  // namespace tolvaro
