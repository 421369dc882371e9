#include "desktop/bitmaps.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tolvaro {

Bitmap blankBitmap(int width, int height, bool opaque) {
    return Bitmap(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                             width, height));
}

Bitmap toBitmap(SDL_Surface* surface) {
    using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
    const Surface given(surface);
    if (!given) return nullptr;
    const Surface argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;

    const bool opaque = surface->format->Amask == 0 && surface->format->palette == nullptr;
    Bitmap bitmap = blankBitmap(argb->w, argb->h, opaque);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(bitmap.get()),
                         cairo_image_surface_get_stride(bitmap.get()));
    cairo_surface_mark_dirty(bitmap.get());
    return bitmap;
}

Bitmap readBitmap(const std::filesystem::path& file) {
    return toBitmap(IMG_Load(file.c_str()));
}

}  // namespace tolvaro
