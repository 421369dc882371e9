#pragma once

#include <SDL_ttf.h>

#include <string>

#include "desktop/bitmaps.h"
#include "runtime/geometry.h"

namespace tolvaro {

// The system's bold font: Roboto Bold, or else what fontconfig offers in its place.
class Font {
public:
    Font();

    // A size is the height of the em square.
    Size measure(const std::string& text, float size);
    Bitmap render(const std::string& text, float size, Color color);

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    TTF_Font* sized(float size);

    Library library_;
    Handle<TTF_Font, TTF_CloseFont> gameFontBold_;
};

}  // namespace tolvaro
