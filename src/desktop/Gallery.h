#pragma once

#include <filesystem>
#include <map>

#include "desktop/bitmaps.h"
#include "runtime/drawing.h"

namespace tolvaro {

// The pictures read so far. Those that nothing holds any more are kept only up to a budget.
class Gallery {
public:
    explicit Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Does not read the file yet.
    ImageRef find(const std::string& path);

    // Reads the file unless it has been read. Empty when that fails.
    const Bitmap& pixels(const Image& image);

    // Each is read again when it is next needed.
    void forgetPixels();

private:
    struct Entry {
        ImageRef image;
        Bitmap pixels;
        std::uint64_t lastAsked = 0;
    };

    void keepToBudget();

    std::filesystem::path folder_;
    std::map<std::string, Entry> entries_;
    std::uint64_t asked_ = 0;
};

}  // namespace tolvaro
