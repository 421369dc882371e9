/*
 * Hands out one shared image per path and reads its pixels when they are first asked for, dropping
 * idle ones before each read.
 */
#include "desktop/Gallery.h"

#include <algorithm>
#include <vector>

namespace tolvaro {
namespace {

constexpr std::int64_t idlePixelBudget = 5'000'000;  // 20 MB

}  // namespace

ImageRef Gallery::find(const std::string& path) {
    Entry& entry = entries_[path];
    if (!entry.image) entry.image = std::make_shared<const Image>(Image{path});
    entry.lastAsked = ++asked_;
    return entry.image;
}

const Bitmap& Gallery::pixels(const Image& image) {
    Entry& entry = entries_.at(image.path);
    if (!entry.pixels) {
        keepToBudget();
        entry.pixels = readBitmap(folder_ / image.path);
    }
    return entry.pixels;
}

void Gallery::forgetPixels() {
    for (auto& [path, entry] : entries_) entry.pixels.reset();
}

void Gallery::keepToBudget() {
    std::vector<Entry*> idle;
    for (auto& [path, entry] : entries_) {
        // A count of 1 means that the entry itself is the last holder.
        if (entry.pixels && entry.image.use_count() == 1) idle.push_back(&entry);
    }
    std::ranges::sort(idle, std::greater{}, &Entry::lastAsked);
    std::int64_t kept = 0;
    for (Entry* entry : idle) {
        // The latest asked for come first: with 3, 1.5 and 1 million pixels the sum reaches 5.5
        // million at the third, which is dropped.
        kept += std::int64_t{widthOf(entry->pixels)} * heightOf(entry->pixels);
        if (kept > idlePixelBudget) entry->pixels.reset();
    }
}

}  // namespace tolvaro
