#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "driver/HeadlessDevice.h"
#include "engine/Play.h"
#include "shell/style.h"

namespace tolvaro {

// A text or a picture on the screen, by its centre in layout units.
struct Seen {
    std::string name;  // the words, or the path
    Vec2 at;
    float alpha;
    Size size;
};

struct LiveCounts {
    int nodes;
    int bodies;
    int pending;
    bool operator==(const LiveCounts&) const = default;
};

// The whole game on a headless device, worked as a player would work it. Places are in layout
// units. What cannot be done throws, as does a picture or sound that turns out to be missing.
class Driver {
public:
    explicit Driver(const Setup& setup, Size screen = layoutSize);
    ~Driver();

    void wait(Duration time);

    // Each lets one frame pass.
    void touch(Touch::Phase phase, Vec2 at);
    void tap(Vec2 at);
    void tap(const std::string& text);

    // The autopilot plays until an overlay opens or the time is up.
    void autoplay(Duration time);

    void shot(const std::filesystem::path& file);

    std::vector<Seen> texts() const;
    std::vector<Seen> pictures() const { return picturesOf(""); }
    std::vector<Seen> picturesOf(std::string_view part) const;  // whose paths contain that

    bool shows(const std::string& text) const;

    Duration now() const { return app.runtime.clock.now(); }
    const GameFlags& flags() const;
    Play* play() const { return app.source ? app.source->game.play() : nullptr; }
    LiveCounts live() const;

    HeadlessDevice device;
    App app;

    // Called after every frame, for checks that must hold at all times.
    Action watch;

private:
    void advanceFrame();
    void send(Touch::Phase phase, Vec2 at);
    std::vector<Seen> seen(const std::function<const std::string*(const DrawItem&)>& nameOf) const;

    Random whim_;  // the autopilot's, apart from the game's own chance
};

}  // namespace tolvaro
