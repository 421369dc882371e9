#pragma once

#include <SDL.h>

#include "desktop/Painter.h"
#include "runtime/Stage.h"

namespace tolvaro {

// Shows the screen at whatever size the player gives it, and turns SDL's events into the stage's.
class Window {
public:
    Window(Size screen, Painter& painter);

    void handle(const SDL_Event& event, Stage& stage);

    // Paints and shows only what differs from the picture on show, or nothing.
    void present(DrawList list);

    bool minimised() const;

private:
    struct Library {
        Library();
        ~Library() { SDL_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    Vec2 toScreen(int x, int y) const;

    Library library_;
    Size screen_;
    Painter& painter_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Canvas canvas_;
};

}  // namespace tolvaro
