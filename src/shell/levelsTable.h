// The file of the progress database: making it, bringing it up to date and repairing it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "shell/Sqlite.h"
#include "shell/save.h"

namespace tolvaro {

inline constexpr int lastLevelRow = 160;

inline constexpr auto versionFileName = "db_version.txt";
inline constexpr auto ticketlessVersion = "1.0";  // a table without tickets, and its settings

// Whatever the files hold, gives a table `levels` with one row for each level and all the progress
// that can be read. When the file cannot be brought to that, or cannot be written, or is not
// `saving`, the table is a copy in memory.
std::unique_ptr<Sqlite> openLevelsTable(const std::filesystem::path& documents, Settings& settings,
                                        const Log& log, bool saving);

// The pattern once for each column of progress, whose name stands for {0}, in the order of
// LevelRow.
std::string forColumns(std::string_view pattern, std::string_view separator = ", ");

}  // namespace tolvaro
