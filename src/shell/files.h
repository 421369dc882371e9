#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tolvaro {

// None when it is no file: missing, a folder, or one that cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// What stands in a save's place where a file should, such as "a folder"; none when it is a file,
// or when nothing is there. Links are followed.
std::optional<std::string> notAFile(const std::filesystem::path& path);

// The file that a link names, through every link on the way; any other path as it is.
std::filesystem::path linkedFile(std::filesystem::path path);

// The first of "stem", "stem2", "stem3"... that names no file, for keeping a damaged save beside
// the new one without ever replacing an older copy.
std::filesystem::path unusedName(const std::string& stem);

// Whenever the program dies, the file holds either all of its old text or all of the new. A link
// stays a link: the file that it names is replaced.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace tolvaro
