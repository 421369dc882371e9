#include "shell/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up.
constexpr int mostLinks = 40;

constexpr std::array others{
    std::pair{fs::file_type::directory, "a folder"}, std::pair{fs::file_type::fifo, "a pipe"},
    std::pair{fs::file_type::socket, "a socket"},    std::pair{fs::file_type::block, "a device"},
    std::pair{fs::file_type::character, "a device"},
};

std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// Writes the whole text and waits until the disk has it, so that no power cut after a rename
// leaves the file empty.
std::error_code writeToDisk(const fs::path& file, std::string_view text) {
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) return lastError();
    std::error_code error;
    while (!text.empty() && !error) {
        const ssize_t written = write(out, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            error = std::make_error_code(std::errc::io_error);
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    if (!error && fsync(out) != 0) error = lastError();
    if (close(out) != 0 && !error) error = lastError();
    return error;
}

void syncFolder(const fs::path& folder) {
    const int handle =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;  // a pipe would never end
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<std::string> notAFile(const fs::path& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::regular || type == fs::file_type::not_found) return std::nullopt;
    if (error) return fmt::format("out of reach ({})", error.message());
    for (const auto& [other, name] : others) {
        if (type == other) return name;
    }
    return "something else";
}

fs::path linkedFile(fs::path path) {
    std::error_code error;
    for (int links = 0; links < mostLinks && fs::is_symlink(path, error); ++links) {
        const fs::path named = fs::read_symlink(path, error);
        if (error) break;
        path = path.parent_path() / named;  // which is `named` itself when that is absolute
    }
    return path;
}

fs::path unusedName(const std::string& stem) {
    std::error_code ignored;
    fs::path name = stem;
    for (int n = 2; fs::exists(name, ignored); ++n) {
        name = fmt::format("{}{}", stem, n);
    }
    return name;
}

std::error_code replaceFile(const fs::path& path, std::string_view text) {
    const fs::path file = linkedFile(path);
    const fs::path draft = file.string() + ".tmp";
    std::error_code error = writeToDisk(draft, text);
    if (!error) fs::rename(draft, file, error);
    std::error_code ignored;
    if (error && !fs::is_directory(fs::symlink_status(draft, ignored))) fs::remove(draft, ignored);
    // The rename is kept on the disk only once its folder is; the file holds the new text whatever
    // this says, so a folder that refuses to be synced is no failed save.
    if (!error) syncFolder(file.parent_path());
    return error;
}

}  // namespace tolvaro
