/*
 * Finds an installed bold font through fontconfig and uses that one open font to measure and
 * render text. Both calls set the size first, so neither depends on what the other left behind.
 */
#include "desktop/Font.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace tolvaro {
namespace {

TTF_Font* openBoldFont() {
    using Pattern = Handle<FcPattern, FcPatternDestroy>;
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Roboto,sans-serif:bold")));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern found(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    int face = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    // A pattern without an index leaves the face at 0, the first in the file.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &face);
    // The path belongs to `found`, so the font is opened before that goes. The 20 is only a start,
    // since `sized` replaces it.
    return TTF_OpenFontIndex(reinterpret_cast<const char*>(file), 20, face);
}

}  // namespace

Font::Font() : gameFontBold_(openBoldFont()) {
    if (!gameFontBold_) throw std::runtime_error("no font is installed");
    TTF_SetFontHinting(gameFontBold_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

// Sizes are whole points, so a fraction is asked for through the resolution.
TTF_Font* Font::sized(float size) {
    constexpr int points = 6;
    // A size of 20.5 gives 246 dots per inch, and 6 points at 246 / 72 pixels each are 20.5 pixels
    // again. The floor of 1 keeps the resolution above zero.
    const auto dotsPerInch = static_cast<unsigned>(std::max(1L, std::lround(size * 72 / points)));
    TTF_SetFontSizeDPI(gameFontBold_.get(), points, dotsPerInch, dotsPerInch);
    return gameFontBold_.get();
}

Size Font::measure(const std::string& text, float size) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(sized(size), text.c_str(), &width, &height);
    return {width, height};
}

Bitmap Font::render(const std::string& text, float size, Color color) {
    return toBitmap(TTF_RenderUTF8_Blended(sized(size), text.c_str(),
                                           {color.red, color.green, color.blue, color.opacity}));
}

}  // namespace tolvaro
