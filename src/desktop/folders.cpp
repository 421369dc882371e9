#include "desktop/folders.h"

#include <SDL.h>

#include <stdexcept>

#include "desktop/handles.h"

namespace tolvaro {

std::filesystem::path programFolder() {
    const Handle<char, SDL_free> folder(SDL_GetBasePath());
    return folder ? folder.get() : ".";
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
