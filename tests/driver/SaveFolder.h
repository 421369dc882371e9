#pragma once

#include <filesystem>
#include <functional>

#include "shell/DBsave.h"

namespace tolvaro {

// A documents folder that is removed afterwards, and a way to prepare and inspect its two files.
class SaveFolder {
public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void setConfig(const ConfigTable& config) const;
    void setRows(int firstLevel, int lastLevel, const RowChange& change) const;
    void setRow(int level, const RowChange& change) const { setRows(level, level, change); }

    // As the files stand now.
    ConfigTable config() const;
    LevelRow row(int level) const;

private:
    std::filesystem::path path_;
    Log quiet_{[](const std::string&) {}};
};

}  // namespace tolvaro
