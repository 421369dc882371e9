#include "shell/levelsTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "shell/files.h"
#include "shell/tablePages.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

constexpr auto currentVersion = "1.1";

constexpr auto table = "levels";
constexpr std::array columns{"unlocked",  "bUnlocked", "completed",    "score",
                             "playCount", "lvlBought", "ticketGrabbed"};
// Those that hold 0 or 1, in the order of `columns`.
constexpr std::array flags{true, true, true, false, false, true, true};
constexpr auto ticketColumn = "ticketGrabbed";  // which the versions before the tickets lacked

// A page holds a few hundred rows of the table, so as many numbers in a row without one lie past
// any damaged page.
constexpr int hopelessMisses = 1000;

// As a version of the game made it: the id, the level and the progress, the tickets' column
// perhaps left out.
bool knownLayout(const std::vector<std::string>& names) {
    std::vector<std::string> layout{"id", "level"};
    layout.insert(layout.end(), columns.begin(), columns.end());
    if (names == layout) return true;
    layout.pop_back();
    return names == layout;
}

// A table that no version made is damaged, however well SQLite reads it.
bool unusable(Sqlite& db) {
    return db.corrupt() || (db.hasTable(table) && !knownLayout(db.columnsOf(table)));
}

// The row number, the level and its progress, in the order of `columns`.
using Rescued = std::map<std::pair<std::int64_t, std::int64_t>, Sqlite::Values>;

// Read by their places in the layout that the game makes: the level, then the progress, each a
// whole number or NULL, which reads as 0. The id is the row number.
constexpr std::size_t levelPlace = 1;
constexpr std::size_t fewestPlaces = levelPlace + columns.size();  // as before the tickets

void keepIfSound(Rescued& rows, std::int64_t rowid, const Sqlite::Values& values) {
    const std::int64_t level = values.front();
    if (level < 1 || level > lastLevelRow) return;
    for (std::size_t n = 0; n < columns.size(); ++n) {
        if (flags.at(n) && values.at(n + 1) != 0 && values.at(n + 1) != 1) return;
    }
    rows.try_emplace({rowid, level}, values);
}

std::string quotedName(const std::string& name) {
    std::string quoted = "\"";
    for (const char letter : name)
        quoted += letter == '"' ? std::string("\"\"") : std::string(1, letter);
    return quoted + '"';
}

// Every row that SQLite can still read, each kept once: one scan, which stops at the first damage
// but passes rows whose numbers are out of order, and then every row by its number, in a statement
// each, so that a damaged page costs only its own rows.
void keepReadableRows(Sqlite& db, Rescued& rows) {
    const std::vector<std::string> names = db.columnsOf(table);
    if (names.size() <= levelPlace) return;
    std::vector<std::string> values{"rowid"};
    std::vector<std::string> sound;
    for (std::size_t place = levelPlace; place <= columns.size() + levelPlace; ++place) {
        values.push_back(place < names.size() ? quotedName(names[place]) : "0");
        sound.push_back(fmt::format("typeof({}) IN ('integer', 'null')", values.back()));
    }
    const std::string select = fmt::format("SELECT {} FROM levels WHERE {}",
                                           fmt::join(values, ", "), fmt::join(sound, " AND "));
    const auto keep = [&rows](const Sqlite::Rows& read) {
        for (const auto& row : read) keepIfSound(rows, row[0], {row.begin() + 1, row.end()});
    };
    keep(db.readable(select + " ORDER BY rowid"));
    for (std::int64_t rowid = 1, misses = 0; misses < hopelessMisses; ++rowid) {
        const Sqlite::Rows read = db.readable(select + " AND rowid = ?1", {rowid});
        misses = read.empty() ? misses + 1 : 0;
        keep(read);
    }
}

// Where SQLite cannot read the table, its pages still hold the rows.
void keepRowsInPages(const fs::path& file, Rescued& rows) {
    const auto bytes = readFile(file);
    if (!bytes) return;
    for (const PageRow& row : rowsInPages(*bytes)) {
        if (row.values.size() != fewestPlaces && row.values.size() != fewestPlaces + 1) continue;
        Sqlite::Values values;
        for (std::size_t place = levelPlace; place <= columns.size() + levelPlace; ++place) {
            values.push_back(place < row.values.size() ? row.values[place].value_or(0) : 0);
        }
        keepIfSound(rows, row.rowid, values);
    }
}

Rescued readableRows(Sqlite& db, const fs::path& file) {
    Rescued rows;
    keepReadableRows(db, rows);
    if (rows.empty()) keepRowsInPages(file, rows);
    return rows;
}

int levelsIn(const Rescued& rows) {
    std::set<std::int64_t> levels;
    for (const auto& [key, row] : rows) levels.insert(row.front());
    return static_cast<int>(levels.size());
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

// Creation and migration in one, safe to repeat: adds what is missing and merges what is double,
// also with the rows that came over from a damaged file.
void completeTable(Sqlite& db, const Log& log, const Rescued& rescued = {}) {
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
    if (!db.hasColumn(table, ticketColumn)) {
        runLogged(fmt::format("ALTER TABLE levels ADD COLUMN {} INTEGER", ticketColumn));
    }

    const std::string insert = fmt::format("INSERT INTO levels (level, {}) VALUES (?, {})",
                                           forColumns("{0}"), forColumns("?"));
    for (const auto& [key, row] : rescued) db.run(insert, row);

    db.run("UPDATE levels SET " +
           forColumns("{0} = coalesce((SELECT max(twin.{0}) FROM levels twin "
                      "WHERE twin.level = levels.level), 0)"));
    db.run("DELETE FROM levels WHERE rowid NOT IN (SELECT min(rowid) FROM levels GROUP BY level)");

    for (int level = 1; level <= lastLevelRow; ++level) {
        if (db.number("SELECT count(*) FROM levels WHERE level = ?", {level}) > 0) continue;
        if (creating) log("Creating Database Entry for Level: {}", level);
        db.run(insert, {level, 0, 0, 0, 0, 0, 0, 0});
    }
    db.run("UPDATE levels SET unlocked = 1 WHERE level = 1");
}

// The table for a run that saves no progress, holding what `rescued` or the file holds.
std::unique_ptr<Sqlite> inMemory(Sqlite* file, const Rescued& rescued, const Log& log) {
    auto memory = std::make_unique<Sqlite>(":memory:", log);
    if (file != nullptr && file->opened() && !unusable(*file)) memory->copyFrom(*file);
    completeTable(*memory, log, rescued);
    return memory;
}

std::unique_ptr<Sqlite> unsaved(Sqlite& file, const Log& log) {
    log("The database cannot be written: {}; this run's level progress will not be saved",
        file.lastFailure());
    return inMemory(&file, {}, log);
}

// What the file holds, for a run that writes nothing to it, not even a repair.
std::unique_ptr<Sqlite> readOnly(const fs::path& file, const Log& log) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return inMemory(nullptr, {}, log);
    Sqlite read(file, log, true);
    const bool damaged = read.opened() && unusable(read);
    return inMemory(&read, damaged ? readableRows(read, file) : Rescued{}, log);
}

// Whatever of the drafts a run that died has left; a folder in their place is not ours.
void forgetDraft(const fs::path& draft) {
    for (const fs::path& file : {draft, fs::path(draft.string() + "-journal")}) {
        std::error_code ignored;
        if (!fs::is_directory(fs::symlink_status(file, ignored))) fs::remove(file, ignored);
    }
}

// Makes the new table beside the damaged file and puts it in that file's place once it is whole,
// and once the damaged file has a whole copy at `aside`. Empty, or why it could not.
std::string replaced(const fs::path& file, const fs::path& aside, const Rescued& rescued,
                     const Log& log) {
    const fs::path draft = file.string() + ".tmp";
    forgetDraft(draft);
    if (Sqlite fresh(draft, log);
        !fresh.opened() || !fresh.transaction([&] { completeTable(fresh, log, rescued); })) {
        forgetDraft(draft);
        return fmt::format("a new one cannot be written at {}: {}", draft.string(),
                           fresh.lastFailure());
    }
    const auto text = readFile(file);
    std::error_code error =
        text ? replaceFile(aside, *text) : std::make_error_code(std::errc::io_error);
    if (error) {
        forgetDraft(draft);
        return fmt::format("it cannot be kept aside as {}: {}", aside.string(), error.message());
    }
    fs::rename(draft, file, error);
    if (error) {
        forgetDraft(draft);
        return fmt::format("the new one cannot take its place: {}", error.message());
    }
    return {};
}

// A copy of a damaged file is kept under the name in `place`, beside the link if it is one.
std::unique_ptr<Sqlite> openOrRepair(const fs::path& place, const fs::path& file, const Log& log) {
    auto db = std::make_unique<Sqlite>(file, log);
    if (!db->opened() || !unusable(*db)) return db;

    const Rescued rescued = readableRows(*db, file);
    db.reset();
    const fs::path aside = unusedName(place.string() + ".corrupt");
    if (const std::string why = replaced(file, aside, rescued, log); !why.empty()) {
        log("The database is corrupt and stays as it was, since {}; {} of the {} levels could be "
            "read, and this run's level progress will not be saved",
            why, levelsIn(rescued), lastLevelRow);
        return inMemory(nullptr, rescued, log);
    }
    log("The database is corrupt: kept as {}, and {} of its {} levels came over into a new one",
        aside.string(), levelsIn(rescued), lastLevelRow);
    return std::make_unique<Sqlite>(file, log);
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
                                        const Log& log, bool saving) {
    const fs::path place = documents / "krv_data.sqlite";
    const fs::path file = linkedFile(place);
    if (const auto what = notAFile(file)) {
        log("The database cannot be kept in {}: it is {}, not a file; this run's level progress "
            "will not be saved",
            file.string(), *what);
        return inMemory(nullptr, {}, log);
    }
    if (!saving) return readOnly(file, log);
    auto db = openOrRepair(place, file, log);
    if (!db->opened()) return unsaved(*db, log);

    const fs::path versionFile = documents / versionFileName;
    const auto versionPlace = notAFile(versionFile);
    const auto version = readFile(versionFile);
    if (versionPlace) {
        log("{} is {}, not a file: the version of the table can be neither read nor saved",
            versionFile.string(), *versionPlace);
    } else if (!version) {
        log("No db_version.txt file");
    }
    if (version == ticketlessVersion) log("KRV database version 1.0. Updating to 1.1");
    if (version == currentVersion) log("KRV database version 1.1");

    // The table itself says what has to be done: the version file may be lost or stale.
    const bool ticketless = db->hasTable(table) && !db->hasColumn(table, ticketColumn);
    if (!tableIsSound(*db)) {
        if (!db->transaction([&] { completeTable(*db, log); })) return unsaved(*db, log);
    } else if (!db->takesWrites()) {
        return unsaved(*db, log);
    }
    if (version == currentVersion || versionPlace) return db;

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
