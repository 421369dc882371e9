#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tolvaro {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Whenever the program dies, the file holds either all of its old text or all of the new.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace tolvaro
