// Cairo's objects, released when they go out of scope.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace art {

struct CairoRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};

template <typename Object>
using Handle = std::unique_ptr<Object, CairoRelease>;
using Context = Handle<cairo_t>;
using Surface = Handle<cairo_surface_t>;

// A row of an image surface: bytes for a mask, words of premultiplied ARGB for a picture.
template <typename Pixel>
Pixel* rowOf(const Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface.get()) +
                                    y * cairo_image_surface_get_stride(surface.get()));
}

}  // namespace art
