/*
 * Turns text into shapes by way of Cairo: a line is laid out at the master size as a flattened
 * path, read back as contours, then scaled and centred. Paragraphs stack such lines.
 */
#include "kit/lettering.h"

#include <algorithm>
#include <sstream>

#include "kit/handles.h"

namespace art {
namespace {

// Outlines are taken at this size, where no hinting bends them, and scaled down.
constexpr double masterSize = 400;
constexpr double capitalHeight = 0.711;
constexpr double lineHeight = 1.32;

// Cairo's own weights are only normal and bold, so Medium and Black are asked for by family name.
const char* familyOf(Face face) {
    if (face == Face::display) return "Roboto Black";
    return face == Face::body ? "Roboto Medium" : "Roboto";
}

std::vector<Path> contoursOf(const cairo_path_t& path) {
    std::vector<Path> contours;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_type_t type = path.data[i].header.type;
        // A close element carries no point to read. Cairo follows it with a move, which can leave
        // contours of a single point; the erase below removes them.
        if (type == CAIRO_PATH_CLOSE_PATH) continue;
        if (type == CAIRO_PATH_MOVE_TO) contours.emplace_back();
        contours.back().push_back({path.data[i + 1].point.x, path.data[i + 1].point.y});
    }
    std::erase_if(contours, [](const Path& contour) { return contour.size() < 3; });
    return contours;
}

}  // namespace

Shape lettering(const std::string& text, double size, Face face) {
    // A surface without bounds, or Cairo would drop the letters that lie far outside it.
    const Surface scrap{cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
    const Context context{cairo_create(scrap.get())};
    cairo_select_font_face(context.get(), familyOf(face), CAIRO_FONT_SLANT_NORMAL,
                           face == Face::body ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context.get(), masterSize);
    cairo_text_path(context.get(), text.c_str());
    const Handle<cairo_path_t> path{cairo_copy_path_flat(context.get())};

    const Shape letters = Shape::area(contoursOf(*path)).scaled(size / masterSize);
    const Bounds bounds = letters.bounds();
    // The height comes from the capitals and not from the bounds, so words with and without
    // descenders share a baseline, 35.55 below the origin at size 100.
    return letters.moved({-(bounds.low.x + bounds.high.x) / 2, size * capitalHeight / 2});
}

Shape paragraph(const std::string& text, double size, Face face) {
    const double step = size * lineHeight;
    // Two newlines at size 10 give a step of 13.2 and lines at -13.2, 0 and 13.2.
    double y = -step * static_cast<double>(std::ranges::count(text, '\n')) / 2;
    Shape block;
    std::istringstream lines(text);
    for (std::string words; std::getline(lines, words); y += step) {
        block += lettering(words, size, face).moved({0, y});
    }
    return block;
}

}  // namespace art
