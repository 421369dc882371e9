#pragma once

#include <filesystem>

namespace tolvaro {

// Where the executable lies, with the pictures and sounds beside it.
std::filesystem::path programFolder();

// "tolvaro" in the user's data directory, by the XDG convention.
std::filesystem::path usualDocumentsFolder();

}  // namespace tolvaro
