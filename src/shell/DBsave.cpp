#include "shell/DBsave.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "shell/files.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

constexpr auto currentVersion = "1.1";
constexpr auto ticketlessVersion = "1.0";

// In the order of LevelRow and RowChange.
constexpr std::array columns{"unlocked",  "bUnlocked", "completed",    "score",
                             "playCount", "lvlBought", "ticketGrabbed"};

// The pattern once for each column, whose name stands for {0}.
std::string forColumns(std::string_view pattern, std::string_view separator = ", ") {
    std::array<std::string, columns.size()> parts;
    std::ranges::transform(columns, parts.begin(), [&](const char* column) {
        return fmt::format(fmt::runtime(pattern), column);
    });
    return fmt::to_string(fmt::join(parts, separator));
}

fs::path unusedName(const std::string& stem) {
    std::error_code ignored;
    fs::path name = stem;
    for (int n = 2; fs::exists(name, ignored); ++n) name = fmt::format("{}{}", stem, n);
    return name;
}

}  // namespace

Database::Database(const fs::path& documents, Settings& settings, const Log& log) : log_(log) {
    open(documents / "krv_data.sqlite");
    if (!db_->opened()) {
        continueInMemory();
        return;
    }

    const fs::path versionFile = documents / "db_version.txt";
    const auto version = readFile(versionFile);
    if (!version) log("No db_version.txt file");
    if (version == ticketlessVersion) log("KRV database version 1.0. Updating to 1.1");
    if (version == currentVersion) log("KRV database version 1.1");

    // The table itself says what has to be done: the version file may be lost or stale.
    const bool ticketless = db_->hasTable("levels") && !hasColumn("ticketGrabbed");
    if (!tableIsSound() && !db_->transaction([this] { completeTable(); })) {
        continueInMemory();
        return;
    }

    if (version == ticketlessVersion) {
        ConfigTable& config = settings.configTable;
        if (ticketless) config.TICKETCOUNT = config.TICKETSPURCHASED = 0;
        if (ticketless || !config.RATE) config.RATE = 1;
        settings.saveData();
        log("Updating database version number in db_version.txt");
    }
    if (version == currentVersion) return;
    if (const auto error = replaceFile(versionFile, currentVersion)) {
        log("Version not saved: {}: {}", versionFile.string(), error.message());
    }
}

void Database::open(const fs::path& file) {
    db_ = std::make_unique<Sqlite>(file, log_);
    if (!db_->opened() || !db_->corrupt()) return;

    db_.reset();
    const fs::path aside = unusedName(file.string() + ".corrupt");
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        log_("The database is corrupt and cannot be moved aside: {}", error.message());
    } else {
        log_("The database is corrupt: kept as {}, making a new one", aside.string());
    }
    db_ = std::make_unique<Sqlite>(file, log_);
}

void Database::continueInMemory() {
    log_("The database cannot be written: this run's level progress will not be saved");
    auto memory = std::make_unique<Sqlite>(":memory:", log_);
    if (db_->opened() && !db_->corrupt()) memory->copyFrom(*db_);
    db_ = std::move(memory);
    completeTable();
}

bool Database::tableIsSound() {
    if (!std::ranges::all_of(columns, [this](const char* name) { return hasColumn(name); })) {
        return false;
    }
    const std::string sql = fmt::format(
        "SELECT count(*) = ?1 AND count(DISTINCT level) = ?1 AND NOT max({}) "
        "FROM levels WHERE level BETWEEN 1 AND ?1",
        forColumns("{0} IS NULL", " OR "));
    return db_->number(sql, {lastLevelRow}) == 1 && row(1).unlocked;
}

// Creation and migration in one, safe to repeat: adds what is missing and merges what is double.
void Database::completeTable() {
    const auto runLogged = [this](const std::string& sql) {
        log_("{}", sql);
        db_->run(sql);
    };
    const bool creating = !db_->hasTable("levels");
    if (creating) {
        log_("Creating Table");
        runLogged(fmt::format(
            "CREATE TABLE IF NOT EXISTS levels (id INTEGER PRIMARY KEY, level INTEGER, {})",
            forColumns("{0} INTEGER")));
    }
    for (const char* column : columns) {
        if (hasColumn(column)) continue;
        runLogged(fmt::format("ALTER TABLE levels ADD COLUMN {} INTEGER", column));
    }

    db_->run("UPDATE levels SET " +
             forColumns("{0} = coalesce((SELECT max(twin.{0}) FROM levels twin "
                        "WHERE twin.level = levels.level), 0)"));
    db_->run(
        "DELETE FROM levels WHERE rowid NOT IN (SELECT min(rowid) FROM levels GROUP BY level)");

    const std::string insert = fmt::format("INSERT INTO levels (level, {}) VALUES (?, {})",
                                           forColumns("{0}"), forColumns("0"));
    const int failuresBefore = db_->failures();
    for (int level = 1; level <= lastLevelRow && db_->failures() == failuresBefore; ++level) {
        if (db_->number("SELECT count(*) FROM levels WHERE level = ?", {level}) > 0) continue;
        if (creating) log_("Creating Database Entry for Level: {}", level);
        db_->run(insert, {level});
    }
    update(1, {.unlocked = true});
}

LevelRow Database::row(int level) {
    const auto rows =
        db_->run("SELECT " + forColumns("{0}") + " FROM levels WHERE level = ?", {level});
    if (rows.empty()) return {};
    const auto& value = rows.back();
    return {value[0] != 0,
            value[1] != 0,
            value[2] != 0,
            static_cast<int>(value[3]),
            static_cast<int>(value[4]),
            value[5] != 0,
            value[6] != 0};
}

std::int64_t Database::overallScore() {
    return db_->number("SELECT sum(score) AS highScore FROM levels");
}

void Database::update(int firstLevel, int lastLevel, const RowChange& change) {
    db_->run("UPDATE levels SET " + forColumns("{0} = coalesce(?, {0})") +
                 " WHERE level BETWEEN ? AND ?",
             {change.unlocked, change.bUnlocked, change.completed, change.score, change.playCount,
              change.lvlBought, change.ticketGrabbed, firstLevel, lastLevel});
}

}  // namespace tolvaro
