#pragma once

#include <filesystem>

#include "kit/gallery.h"

namespace art {

// Paints a picture and writes its files below `root`. Throws if a file cannot be written.
void publish(const Picture& picture, const std::filesystem::path& root);

}  // namespace art
