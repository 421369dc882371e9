#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tolvaro {

std::optional<std::string> readFile(const std::filesystem::path& path);

// The first of "stem", "stem2", "stem3"... that names no file, for keeping a damaged save beside
// the new one without ever replacing an older copy.
std::filesystem::path unusedName(const std::string& stem);

// Whenever the program dies, the file holds either all of its old text or all of the new.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace tolvaro
