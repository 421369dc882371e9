#pragma once

#include <filesystem>

namespace tolvaro {

// Where the executable lies, wherever it was started from.
std::filesystem::path programFolder();

// Where the pictures and sounds lie: beside the executable in the build folder, or, once the game
// is installed, in the data folder at the same place from it as when it was installed. So an
// installed tree may be moved as a whole.
std::filesystem::path dataFolder();

// "tolvaro" in the user's data directory, by the XDG convention.
std::filesystem::path usualDocumentsFolder();

}  // namespace tolvaro
