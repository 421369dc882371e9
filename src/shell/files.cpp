#include "shell/files.h"

#include <fmt/format.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace tolvaro {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::filesystem::path unusedName(const std::string& stem) {
    std::error_code ignored;
    std::filesystem::path name = stem;
    for (int n = 2; std::filesystem::exists(name, ignored); ++n) {
        name = fmt::format("{}{}", stem, n);
    }
    return name;
}

std::error_code replaceFile(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path draft = path.string() + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();

    std::error_code error;
    if (file) {
        std::filesystem::rename(draft, path, error);
    } else {
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
    }
    return error;
}

}  // namespace tolvaro
