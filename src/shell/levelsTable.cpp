#include "shell/levelsTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "shell/files.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

constexpr auto currentVersion = "1.1";
constexpr auto ticketlessVersion = "1.0";

constexpr auto table = "levels";
constexpr std::array columns{"unlocked",  "bUnlocked", "completed",    "score",
                             "playCount", "lvlBought", "ticketGrabbed"};

bool unusable(Sqlite& db) {
    return db.corrupt() || (db.hasTable(table) && !db.hasColumn(table, "level"));
}

std::unique_ptr<Sqlite> openOrReplace(const fs::path& file, const Log& log) {
    auto db = std::make_unique<Sqlite>(file, log);
    if (!db->opened() || !unusable(*db)) return db;

    db.reset();
    const fs::path aside = unusedName(file.string() + ".corrupt");
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        log("The database is corrupt and cannot be moved aside: {}", error.message());
    } else {
        log("The database is corrupt: kept as {}, making a new one", aside.string());
    }
    return std::make_unique<Sqlite>(file, log);
}

bool tableIsSound(Sqlite& db) {
    if (!std::ranges::all_of(columns,
                             [&](const char* name) { return db.hasColumn(table, name); })) {
        return false;
    }
    const std::string sql = fmt::format(
        "SELECT count(*) = ?1 AND count(DISTINCT level) = ?1 AND NOT max({}) "
        "AND max(level = 1 AND unlocked) FROM levels WHERE level BETWEEN 1 AND ?1",
        forColumns("{0} IS NULL", " OR "));
    return db.number(sql, {lastLevelRow}) == 1;
}

// Creation and migration in one, safe to repeat: adds what is missing and merges what is double.
void completeTable(Sqlite& db, const Log& log) {
    const auto runLogged = [&](const std::string& sql) {
        log("{}", sql);
        db.run(sql);
    };
    const bool creating = !db.hasTable(table);
    if (creating) {
        log("Creating Table");
        runLogged(fmt::format(
            "CREATE TABLE IF NOT EXISTS levels (id INTEGER PRIMARY KEY, level INTEGER, {})",
            forColumns("{0} INTEGER")));
    }
    for (const char* column : columns) {
        if (db.hasColumn(table, column)) continue;
        runLogged(fmt::format("ALTER TABLE levels ADD COLUMN {} INTEGER", column));
    }

    db.run("UPDATE levels SET " +
           forColumns("{0} = coalesce((SELECT max(twin.{0}) FROM levels twin "
                      "WHERE twin.level = levels.level), 0)"));
    db.run("DELETE FROM levels WHERE rowid NOT IN (SELECT min(rowid) FROM levels GROUP BY level)");

    const std::string insert = fmt::format("INSERT INTO levels (level, {}) VALUES (?, {})",
                                           forColumns("{0}"), forColumns("0"));
    for (int level = 1; level <= lastLevelRow; ++level) {
        if (db.number("SELECT count(*) FROM levels WHERE level = ?", {level}) > 0) continue;
        if (creating) log("Creating Database Entry for Level: {}", level);
        db.run(insert, {level});
    }
    db.run("UPDATE levels SET unlocked = 1 WHERE level = 1");
}

std::unique_ptr<Sqlite> copyInMemory(Sqlite& file, const Log& log) {
    log("The database cannot be written: this run's level progress will not be saved");
    auto memory = std::make_unique<Sqlite>(":memory:", log);
    if (file.opened() && !unusable(file)) memory->copyFrom(file);
    completeTable(*memory, log);
    return memory;
}

}  // namespace

std::string forColumns(std::string_view pattern, std::string_view separator) {
    std::array<std::string, columns.size()> parts;
    std::ranges::transform(columns, parts.begin(), [&](const char* column) {
        return fmt::format(fmt::runtime(pattern), column);
    });
    return fmt::to_string(fmt::join(parts, separator));
}

std::unique_ptr<Sqlite> openLevelsTable(const fs::path& documents, Settings& settings,
                                        const Log& log) {
    auto db = openOrReplace(documents / "krv_data.sqlite", log);
    if (!db->opened()) return copyInMemory(*db, log);

    const fs::path versionFile = documents / "db_version.txt";
    const auto version = readFile(versionFile);
    if (!version) log("No db_version.txt file");
    if (version == ticketlessVersion) log("KRV database version 1.0. Updating to 1.1");
    if (version == currentVersion) log("KRV database version 1.1");

    // The table itself says what has to be done: the version file may be lost or stale.
    const bool ticketless = db->hasTable(table) && !db->hasColumn(table, "ticketGrabbed");
    if (!tableIsSound(*db) && !db->transaction([&] { completeTable(*db, log); })) {
        return copyInMemory(*db, log);
    }
    if (version == currentVersion) return db;

    if (version == ticketlessVersion) {
        ConfigTable& config = settings.configTable;
        if (ticketless) config.TICKETCOUNT = config.TICKETSPURCHASED = 0;
        if (ticketless || !config.RATE) config.RATE = 1;
        settings.saveData();
        log("Updating database version number in db_version.txt");
    }
    if (const auto error = replaceFile(versionFile, currentVersion)) {
        log("Version not saved: {}: {}", versionFile.string(), error.message());
    }
    return db;
}

}  // namespace tolvaro
