// What the tests share: matchers, printers, and a game with a save folder of its own.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>

#include "driver/journeys.h"

namespace tolvaro {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << '[' << box.left << ", " << box.top << " to " << box.right << ", " << box.bottom << ']';
}

inline void PrintTo(const LiveCounts& live, std::ostream* out) {
    *out << live.nodes << " nodes, " << live.bodies << " bodies, " << live.pending << " pending";
}

inline auto IsNear(Vec2 expected, float tolerance = 0.01F) {
    return AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(expected.x, tolerance)),
                 testing::Field("y", &Vec2::y, testing::FloatNear(expected.y, tolerance)));
}

template <class T>
auto IsBetween(T least, T most) {
    return AllOf(testing::Ge(least), testing::Le(most));
}

// The game before it is started, so that its saves and switches can be prepared.
struct Start {
    BuildSwitches switches;
    Size screen = layoutSize;
    std::uint64_t seed = 1;
    std::function<void(int, LevelBuilder&)> catalogue = callLvlBuilder;
};

class TestGame : public Driver {
public:
    explicit TestGame(const SaveFolder& save, const Start& start = {})
        : Driver({start.switches, save.path(), start.seed, start.catalogue}, start.screen) {}

    std::vector<std::string> words() const {
        std::vector<std::string> all;
        for (const Seen& text : texts()) all.push_back(text.name);
        return all;
    }

    int pictured(std::string_view part) const { return static_cast<int>(picturesOf(part).size()); }
    int heard(const std::string& sound) const { return count(device.sounds, sound); }
    int logged(const std::string& line) const { return count(device.lines, line); }
    ConfigTable& config() { return app.settings.configTable; }

    // The milliseconds of game time until it holds. Fails the test if it never does.
    int until(const std::function<bool()>& holds, Duration limit = 60s) {
        const Duration start = now();
        while (!holds()) {
            if (now() - start > limit) throw std::runtime_error("waited in vain");
            wait(frameTime);
        }
        return static_cast<int>((now() - start) / 1ms);
    }

    // The one power that a player lacks, for tests that need the ball in a certain place.
    void throwBall(Vec2 from, Vec2 velocity) {
        Ball& ball = play()->ball();
        ball.rest();
        ball.launch(velocity);
        ball.group().position = from;
    }

    void loseBall() {
        throwBall({0, 460}, {0, 500});
        until([this] { return flags().gamePaused; });
    }

private:
    static int count(const std::vector<std::string>& all, const std::string& one) {
        return static_cast<int>(std::ranges::count(all, one));
    }
};

}  // namespace tolvaro
