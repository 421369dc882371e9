/*
 * Gives a test its own temporary folder and reaches the files through short-lived Settings and
 * Database objects, so nothing is cached between calls.
 */
#include "driver/SaveFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace tolvaro {

SaveFolder::SaveFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tolvaro-XXXXXX";
    // mkdtemp writes the chosen letters over the X's in name itself.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

SaveFolder::~SaveFolder() {
    // With an error code remove_all reports failure without throwing filesystem_error from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void SaveFolder::setConfig(const ConfigTable& config) const {
    Settings settings(path_, false, quiet_);
    // Replaces the whole table: fields the caller left out return to their defaults.
    settings.configTable = config;
    settings.saveData();
}

void SaveFolder::setRows(int firstLevel, int lastLevel, const RowChange& change) const {
    Settings settings(path_, false, quiet_);
    Database(path_, settings, quiet_).update(firstLevel, lastLevel, change);
}

ConfigTable SaveFolder::config() const {
    return Settings(path_, false, quiet_).configTable;
}

LevelRow SaveFolder::row(int level) const {
    Settings settings(path_, false, quiet_);
    return Database(path_, settings, quiet_).row(level);
}

}  // namespace tolvaro
