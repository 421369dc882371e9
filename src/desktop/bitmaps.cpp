/*
 * Makes the Cairo surfaces that pictures are kept in: blank ones, ones converted from SDL
 * surfaces, and ones read from files. A PNG goes to Cairo's own reader, while other files pass
 * through SDL_image and the conversion.
 */
#include "desktop/bitmaps.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tolvaro {

Bitmap blankBitmap(int width, int height, bool opaque) {
    return Bitmap(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                             width, height));
}

Bitmap toBitmap(SDL_Surface* surface) {
    constexpr Uint32 argb = SDL_PIXELFORMAT_ARGB8888;
    Handle<SDL_Surface, SDL_FreeSurface> given(surface);
    if (!given) return nullptr;
    // A palette may clear some of its colours, so such a picture is kept with alpha.
    const bool opaque = given->format->Amask == 0 && given->format->palette == nullptr;
    if (!opaque) given.reset(SDL_ConvertSurfaceFormat(surface, argb, 0));
    if (!given) return nullptr;

    Bitmap bitmap = blankBitmap(given->w, given->h, opaque);
    // The two functions take the same arguments. SDL_PremultiplyAlpha reads only ARGB8888, hence
    // the conversion above.
    const auto convert = opaque ? SDL_ConvertPixels : SDL_PremultiplyAlpha;
    convert(given->w, given->h, given->format->format, given->pixels, given->pitch, argb,
            cairo_image_surface_get_data(bitmap.get()),
            cairo_image_surface_get_stride(bitmap.get()));
    cairo_surface_mark_dirty(bitmap.get());
    return bitmap;
}

Bitmap readBitmap(const std::filesystem::path& file) {
    if (file.extension() != ".png") return toBitmap(IMG_Load(file.c_str()));

    // Cairo decodes these straight into its own form, which saves two copies.
    Bitmap bitmap(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo reports a failure through an error surface, not a null one, so only the status tells.
    if (cairo_surface_status(bitmap.get()) != CAIRO_STATUS_SUCCESS) bitmap.reset();
    return bitmap;
}

}  // namespace tolvaro
