// The progress of every level, kept in an SQLite file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "shell/levelsTable.h"

namespace tolvaro {

inline constexpr int lastPathLevel = 130;   // 1 to here lie on the map's path
inline constexpr int lastBonusLevel = 150;  // above lie the super-bonus levels

constexpr bool isBonusLevel(int level) {
    return level > lastPathLevel && level <= lastBonusLevel;
}

struct LevelRow {
    bool unlocked = false;   // its tile shows on the map
    bool bUnlocked = false;  // its key is held, or its tickets are paid
    bool completed = false;
    std::int64_t score = 0;  // the best
    int playCount = 0;       // 1 once the first try of a bonus opening is used
    bool lvlBought = false;  // the fee of the current round is paid
    bool ticketGrabbed = false;

    bool operator==(const LevelRow&) const = default;
};

// The columns to write; the others stay.
struct RowChange {
    std::optional<bool> unlocked;
    std::optional<bool> bUnlocked;
    std::optional<bool> completed;
    std::optional<std::int64_t> score;
    std::optional<int> playCount;
    std::optional<bool> lvlBought;
    std::optional<bool> ticketGrabbed;
};

// Reads the table once and writes every change through. A change that cannot be written holds for
// this run all the same, and is tried again with the next one and at the close.
class Database {
public:
    // Without `saving`, the file is only read, and the table is a copy in memory.
    Database(const std::filesystem::path& documents, Settings& settings, const Log& log,
             bool saving = true);

    // A number without a row reads as a level never seen.
    LevelRow row(int level) const;
    std::int64_t overallScore() const;

    void update(int level, const RowChange& change) { update(level, level, change); }
    void update(int firstLevel, int lastLevel, const RowChange& change);

    // The file gets all the updates of `work` together, or none.
    void transaction(const std::function<void()>& work);

    // As a transaction, but the updates that the file did not get are undone: false then.
    bool transactionOrNothing(const std::function<void()>& work);

    // False when this run's table is a copy in memory, as the start said.
    bool saves() const { return db_->keepsFile(); }

    void close();

private:
    void writeChanges();

    std::unique_ptr<Sqlite> db_;
    std::map<int, LevelRow> rows_;
    std::set<int> unsaved_;
    bool inTransaction_ = false;
};

}  // namespace tolvaro
