#include "desktop/folders.h"

#include <SDL.h>

#include <stdexcept>

#include "desktop/handles.h"

namespace tolvaro {

std::filesystem::path programFolder() {
    // The real place of the executable, with every link followed.
    const Handle<char, SDL_free> folder(SDL_GetBasePath());
    return folder ? folder.get() : ".";
}

std::filesystem::path dataFolder() {
    std::filesystem::path program = programFolder();
    // TOLVARO_DATA_FROM_PROGRAM is the way from the installed executable to the data, set beside
    // this layer in src/CMakeLists.txt.
    std::error_code unused;
    if (std::filesystem::is_directory(program / "art", unused)) return program;
    return (program / TOLVARO_DATA_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path usualDocumentsFolder() {
    const auto variable = [](const char* name) {
        const char* value = SDL_getenv(name);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "tolvaro";
    if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/tolvaro";
    throw std::runtime_error("HOME is not set: name a folder for the saves with --documents");
}

}  // namespace tolvaro
