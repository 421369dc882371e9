// The list of all pictures: what paints each of them, and which files it becomes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/canvas.h"

namespace art {

using Painter = std::function<void(Canvas&)>;

// Where the game looks for the pictures that exist in both resolutions.
namespace folder {
constexpr const char* skin = "skin/";
constexpr const char* game = "game/";
constexpr const char* maps = "game/maps/";
constexpr const char* blocks = "game/blocks/";
}  // namespace folder

struct Picture {
    struct File {
        std::string path;
        double pixelsPerUnit;
    };

    std::string name;
    Size size;  // of one frame
    std::vector<Painter> frames;
    int columns = 1;
    std::vector<File> files;
};

class Gallery {
public:
    Gallery() = default;
    // Painters refer to the gallery that holds them, so it stays where it is.
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // A picture under both art/HD/ and art/LR/; a name without an extension is a PNG.
    void add(const std::string& folder, const std::string& name, Size size, Painter painter);
    // A picture that exists once, at `path` from the game's folder.
    void addSingle(const std::string& path, Size size, Painter painter, double pixelsPerUnit = 2);
    // A sprite sheet of loops, each `length` frames long. `frame` is in pixels of the HD sheet,
    // and `phase` runs from 0 up to 1 through a loop.
    void addSheet(const std::string& name, Size frame, int length, int loops,
                  const std::function<void(Canvas&, int loop, double phase)>& painter);

    // Paints a picture of the gallery, or one frame of a sheet, into another.
    void show(Canvas& canvas, const std::string& name, const Placement& placement,
              int frame = 0) const;

    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

}  // namespace art
