/*
 * Picture paths are put together from a resolution folder, chosen once at construction, a fixed
 * subfolder, a name and an extension. Whether the file exists is not checked.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace tolvaro {

inline constexpr std::string_view defImgType = ".png";

// The file of a picture, by its folder and its name.
class ArtPaths {
public:
    explicit ArtPaths(bool HD) : artPath_(HD ? "art/HD/" : "art/LR/") {}

    std::string skinImgPath(std::string_view name) const { return file("skin/", name); }
    std::string gameImgPath(std::string_view name) const { return file("game/", name); }
    std::string blkPath(std::string_view name) const { return file("game/blocks/", name); }
    std::string spritePath(std::string_view name) const { return file("game/sprites/", name); }
    // Maps are the one kind here that replaces the default .png.
    std::string mapPath(std::string_view name) const { return file("game/maps/", name, ".jpg"); }

private:
    // No separators are added, so a folder must end in a slash: "skin/" and "ball" give
    // "art/HD/skin/ball.png" in HD.
    std::string file(std::string_view folder, std::string_view name,
                     std::string_view type = defImgType) const {
        return fmt::format("{}{}{}{}", artPath_, folder, name, type);
    }

    // A view is enough, since both possible texts are literals that last for the whole run.
    std::string_view artPath_;
};

// numbered("ball", 3) is "ball3".
inline std::string numbered(std::string_view name, int number) {
    return fmt::format("{}{}", name, number);
}

}  // namespace tolvaro
