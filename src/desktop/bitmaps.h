// Pixels as the painter keeps them: Cairo surfaces with premultiplied alpha.
#pragma once

#include <cairo.h>

#include <filesystem>

#include "desktop/handles.h"

struct SDL_Surface;

namespace tolvaro {

using Bitmap = Handle<cairo_surface_t, cairo_surface_destroy>;
using Pen = Handle<cairo_t, cairo_destroy>;

Bitmap blankBitmap(int width, int height, bool opaque = false);

// Takes the surface over. Both give nothing for nothing, or for a file that is no picture.
Bitmap toBitmap(SDL_Surface* surface);
Bitmap readBitmap(const std::filesystem::path& file);

inline int widthOf(const Bitmap& bitmap) {
    return cairo_image_surface_get_width(bitmap.get());
}

inline int heightOf(const Bitmap& bitmap) {
    return cairo_image_surface_get_height(bitmap.get());
}

}  // namespace tolvaro
