// What every screen and overlay is built from.
#pragma once

#include <string>

#include "screens/frontCtrl.h"
#include "shell/style.h"

namespace tolvaro {

struct Play;

inline constexpr float btn1Y = -200;
inline constexpr float btnGapY = 100;
inline constexpr float backBtnX = -265;
inline constexpr float backBtnY = 430;
inline constexpr float SKtitleY = -400;
inline constexpr float lineSize = 28;
inline constexpr float lineGap = 36;
inline constexpr Size btnSize{400, 100};

// The opacity of a button that does not act, and of the mask while a choice is carried out.
inline constexpr float dimmed = 0.5;

// The y of a row of buttons, counted from 0.
constexpr float btnRow(float row) {
    return btn1Y + row * btnGapY;
}

// Hides it now and removes it with the next frame, so that its own button can finish.
void retire(Group& page);

class Page : public Group {
protected:
    Page(Stage& stage, FrontCtrl& front);

    enum class Look { usual = 1, off = 2 };

    Group& buildBtn(Group& parent, const std::string& label, float y, Color color,
                    Look look = Look::usual);

    // A button that clicks and then acts.
    Group& button(const std::string& label, float y, Color color, Sfx sound, Action tapped);

    // Two buttons in one place, of which the one that matches the setting shows.
    void togglePair(const std::string& name, float y, const bool& setting, const Action& toggle);
    void musicPair(float y);
    void soundPair(float y);

    Picture& arrow(Group& parent, Vec2 at, bool forward);
    void backArrow(Sfx sound, Action tapped);

    Text& title(const std::string& words, float y = SKtitleY);
    Text& line(const std::string& words, float y, Color color = white);
    void twoLines(const std::string& first, const std::string& second, float y,
                  Color color = white);
    void logo();

    // The screen gives way to the one that it was opened from.
    void backTo(Group& screen);

    void click(Sfx sound) { shell_.sound.playSound(sound); }
    void pay(int coins);
    void setActiveLevel(int level);

    FrontCtrl& front_;
    Shell& shell_;
    GameCtrl& game_;
    const Log& log_;
    ConfigTable& config_;
};

// A page over a dimmer that keeps fingers off what lies below.
class Overlay : public Page {
public:
    // The second half of a double tap on the control that stood there works nothing.
    void shield(Size size, Vec2 at);

protected:
    Overlay(Stage& stage, FrontCtrl& front, int dimmerOpacity = 200);

    // LEVEL MAP and, below it, MAIN MENU, in a group of their own.
    Group& leavingButtons(
        float y, const Action& beforeLeaving = [] {});

    // Each closes the overlay behind the tap mask.
    void goOn(NextLevel why);
    void replay();

    // A super key that has just been caught makes its level the one that glows on the map.
    void markSuperKeyLevel();

    Play& play() const { return *game_.play(); }
};

}  // namespace tolvaro
