#pragma once

#include "support.h"

namespace tolvaro {

// Journeys through the real levels. Only the ball is ever helped along.
class Player : public TestGame {
public:
    explicit Player(const SaveFolder& save, const Start& start = {}) : TestGame(save, start) {
        goHome(*this);
    }

    // Every screen that is tapped on is first held to the rules of layout.
    void press(const std::string& label) {
        expectTidy();
        tap(label);
    }

    // Twice, as a hasty finger would.
    void doublePress(const std::string& label) {
        const auto shown = texts();
        const auto button = std::ranges::find(shown, label, &Seen::name);
        press(label);
        wait(100ms);
        tap(button->at);
    }

    void openTile(int level) {
        if (shows("PLAY GAME")) press("PLAY GAME");
        wait(300ms);
        tapTile(*this, level);
    }

    void enter(int level) {
        openTile(level);
        awaitLevel(*this);
    }

    void take(int bodyName) {
        wait(100ms);
        throwBall(app.runtime.physics.find({bodyName}).at(0).position + Vec2{0, 8}, {0, -100});
        wait(frameTime);
    }

    void takeKeyAndWin() {
        take(BodyName::key);
        take(BodyName::exit);
    }

    void leaveByPause(const std::string& label) {
        tapPause(*this);
        press(label);
        wait(300ms);
    }

    float alphaOf(const std::string& label) const {
        const auto shown = texts();
        return std::ranges::find(shown, label, &Seen::name)->alpha;
    }

    // No line is wider than a phone shows, and none runs into another or into a button.
    void expectTidy() const {
        auto lines = texts();
        for (Seen& line : lines) line.size.height *= 0.8F;  // without the space above the capitals
        const auto buttons = picturesOf("pillBtnBG");
        const auto apart = [](const Seen& a, const Seen& b) {
            return std::abs(a.at.x - b.at.x) >= (a.size.width + b.size.width) / 2 ||
                   std::abs(a.at.y - b.at.y) >= (a.size.height + b.size.height) / 2;
        };
        for (const Seen& line : lines) {
            EXPECT_LT(std::abs(line.at.x) + line.size.width / 2, 320) << line.name;
            for (const Seen& other : lines) {
                EXPECT_TRUE(&line == &other || apart(line, other))
                    << line.name << " / " << other.name;
            }
            for (const Seen& button : buttons) {
                const bool label = line.at == button.at && line.size.width < 340;
                EXPECT_TRUE(label || apart(line, button)) << line.name;
            }
        }
    }
};

}  // namespace tolvaro
