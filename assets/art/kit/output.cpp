/*
 * Paints a picture once at a fine working scale and averages that master down for each of its
 * files, so that the resolutions agree. Surfaces pass from paintFrames through reduced to one of
 * the two writers. The working scale must be a whole multiple of each file's scale, since their
 * ratio is cut to an integer.
 */
#include "kit/output.h"

#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace art {
namespace {

constexpr int jpegQuality = 93;

// Small things are painted finer than any file needs and averaged down, for clean bevels.
double workingPixelsPerUnit(Size size) {
    constexpr double largestSmallArea = 250 * 250;
    // A picture of 250 by 250 still gets 4, so a file at 2 pixels per unit averages squares of 2
    // by 2; for a larger picture the same file copies the master pixel for pixel.
    return size.w * size.h <= largestSmallArea ? 4 : 2;
}

Surface paintFrames(const Picture& picture, double pixelsPerUnit) {
    const int frames = static_cast<int>(picture.frames.size());
    // This is a whole division: the frames must fill their rows, or the last ones would fall
    // outside the sheet.
    const int rows = frames / picture.columns;
    const int width = static_cast<int>(picture.size.w * pixelsPerUnit);
    const int height = static_cast<int>(picture.size.h * pixelsPerUnit);
    Surface sheet{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * picture.columns, height * rows)};
    const Context context{cairo_create(sheet.get())};
    for (int frame = 0; frame < frames; ++frame) {
        // A canvas for each frame keeps its strokes from spilling into the neighbours on the
        // sheet.
        Canvas canvas(picture.size, pixelsPerUnit);
        picture.frames[frame](canvas);
        const int row = frame / picture.columns;
        cairo_set_source_surface(context.get(), canvas.surface().get(),
                                 frame % picture.columns * width, row * height);
        cairo_paint(context.get());
    }
    // Pending drawing must reach the pixels before they are read directly in reduced.
    cairo_surface_flush(sheet.get());
    return sheet;
}

// Each pixel of the result is the mean of a square of `factor` by `factor`.
Surface reduced(const Surface& source, int factor) {
    const int width = cairo_image_surface_get_width(source.get()) / factor;
    const int height = cairo_image_surface_get_height(source.get()) / factor;
    const int count = factor * factor;
    Surface result{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    for (int y = 0; y < height; ++y) {
        // Starting at half the count rounds to the nearest value: with a factor of 2, a sum of 7
        // becomes 9 / 4 = 2. The channels are premultiplied, so clear pixels do not tint the mean.
        std::vector<int> sums(static_cast<std::size_t>(width) * 4, count / 2);
        for (int down = 0; down < factor; ++down) {
            const auto* bytes = rowOf<std::uint8_t>(source, y * factor + down);
            for (int x = 0; x < width * factor; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    sums[x / factor * 4 + channel] += *bytes++;
                }
            }
        }
        std::ranges::transform(sums, rowOf<std::uint8_t>(result, y),
                               [count](int sum) { return static_cast<std::uint8_t>(sum / count); });
    }
    // Cairo must be told that the pixels were written without its calls.
    cairo_surface_mark_dirty(result.get());
    return result;
}

bool writeJpeg(const Surface& image, const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    jpeg_error_mgr errors{};  // The standard handler prints the fault and ends the program.
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = cairo_image_surface_get_width(image.get());
    jpeg.image_height = cairo_image_surface_get_height(image.get());
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and would overwrite the quality and
    // sampling set below.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    // Colour at full resolution, or thin bright lines bleed.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> samples;
    // Each call of jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (jpeg.next_scanline < jpeg.image_height) {
        const auto* pixels = rowOf<std::uint32_t>(image, static_cast<int>(jpeg.next_scanline));
        samples.clear();
        for (JDIMENSION x = 0; x < jpeg.image_width; ++x) {
            for (const int shift : {16, 8, 0}) {
                // Shifting whole words gives red, green and blue on either byte order. Alpha is
                // dropped, and as the colours are premultiplied, see-through parts darken towards
                // black.
                samples.push_back(static_cast<JSAMPLE>(pixels[x] >> shift));
            }
        }
        JSAMPROW row = samples.data();
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Closing writes out what is still buffered, so a full disk may show only here.
    return std::fclose(file) == 0;
}

bool writePng(const Surface& image, const std::filesystem::path& path) {
    return cairo_surface_write_to_png(image.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

void publish(const Picture& picture, const std::filesystem::path& root) {
    const double working = workingPixelsPerUnit(picture.size);
    const Surface master = paintFrames(picture, working);
    for (const Picture::File& file : picture.files) {
        const std::filesystem::path path = root / file.path;
        std::filesystem::create_directories(path.parent_path());
        // Written aside and renamed, so that a running game never reads half a picture.
        const std::filesystem::path draft = path.string() + ".part";
        const Surface image = reduced(master, static_cast<int>(working / file.pixelsPerUnit));
        // The format follows the final path, because the draft's own extension is .part.
        const auto write = path.extension() == ".jpg" ? writeJpeg : writePng;
        if (!write(image, draft)) throw std::runtime_error("cannot write " + path.string());
        std::filesystem::rename(draft, path);
    }
}

}  // namespace art
