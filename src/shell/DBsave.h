// The progress of every level, kept in an SQLite file.
#pragma once

#include <filesystem>
#include <optional>

#include "shell/Sqlite.h"
#include "shell/save.h"

namespace tolvaro {

inline constexpr int lastPathLevel = 130;   // 1 to here lie on the map's path
inline constexpr int lastBonusLevel = 150;  // above lie the super-bonus levels
inline constexpr int lastLevelRow = 160;

constexpr bool isBonusLevel(int level) {
    return level > lastPathLevel && level <= lastBonusLevel;
}

struct LevelRow {
    bool unlocked = false;   // its tile shows on the map
    bool bUnlocked = false;  // its key is held, or its tickets are paid
    bool completed = false;
    int score = 0;           // the best
    int playCount = 0;       // 1 once the first try of a bonus opening is used
    bool lvlBought = false;  // the fee of the current round is paid
    bool ticketGrabbed = false;

    bool operator==(const LevelRow&) const = default;
};

// The columns to write; the others stay.
struct RowChange {
    Sqlite::Value unlocked;
    Sqlite::Value bUnlocked;
    Sqlite::Value completed;
    Sqlite::Value score;
    Sqlite::Value playCount;
    Sqlite::Value lvlBought;
    Sqlite::Value ticketGrabbed;
};

class Database {
public:
    // Whatever the files hold, ends with one row for each level and all the progress there was.
    Database(const std::filesystem::path& documents, Settings& settings, const Log& log);

    LevelRow row(int level);
    std::int64_t overallScore();

    void update(int level, const RowChange& change) { update(level, level, change); }
    void update(int firstLevel, int lastLevel, const RowChange& change);

    // Keeps all the updates of `work`, or none.
    void transaction(const std::function<void()>& work) { db_->transaction(work); }

    void close() { db_.reset(); }

private:
    void open(const std::filesystem::path& file);
    void continueInMemory();

    bool hasColumn(const char* name) { return db_->hasColumn("levels", name); }
    bool tableIsSound();
    void completeTable();

    const Log& log_;
    std::unique_ptr<Sqlite> db_;
};

}  // namespace tolvaro
