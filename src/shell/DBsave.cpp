/*
 * Reads are answered from rows_, filled once by the constructor. An update changes rows_ first and
 * notes the level in unsaved_; writeChanges() then sends all noted rows in one SQL transaction and
 * empties the set only if that succeeds.
 */
#include "shell/DBsave.h"

namespace tolvaro {
namespace {

// Presence decides, not the value: a given false or 0 replaces the old one, and only an empty
// optional keeps it.
LevelRow changed(const LevelRow& row, const RowChange& change) {
    return {
        change.unlocked.value_or(row.unlocked),          change.bUnlocked.value_or(row.bUnlocked),
        change.completed.value_or(row.completed),        change.score.value_or(row.score),
        change.playCount.value_or(row.playCount),        change.lvlBought.value_or(row.lvlBought),
        change.ticketGrabbed.value_or(row.ticketGrabbed)};
}

}  // namespace

Database::Database(const std::filesystem::path& documents, Settings& settings, const Log& log,
                   bool saving)
    : db_(openLevelsTable(documents, settings, log, saving)) {
    // The level comes first, so value[1] to value[7] must follow the order of forColumns, as the
    // values in writeChanges() must too.
    for (const auto& value : db_->run("SELECT level, " + forColumns("{0}") + " FROM levels")) {
        rows_[static_cast<int>(value[0])] = {
            value[1] != 0, value[2] != 0, value[3] != 0, value[4], static_cast<int>(value[5]),
            value[6] != 0, value[7] != 0};
    }
}

LevelRow Database::row(int level) const {
    const auto found = rows_.find(level);
    return found != rows_.end() ? found->second : LevelRow{};
}

std::int64_t Database::overallScore() const {
    std::int64_t sum = 0;
    for (const auto& [level, row] : rows_) sum += row.score;
    return sum;
}

// Only levels that already have a row are changed, and a row that would stay equal is not marked
// for writing.
void Database::update(int firstLevel, int lastLevel, const RowChange& change) {
    for (auto& [level, row] : rows_) {
        if (level < firstLevel || level > lastLevel || changed(row, change) == row) continue;
        row = changed(row, change);
        unsaved_.insert(level);
    }
    if (!inTransaction_) writeChanges();
}

// Calls must not be nested: the inner one would clear the flag and write before the outer work is
// done.
void Database::transaction(const std::function<void()>& work) {
    inTransaction_ = true;
    work();
    inTransaction_ = false;
    writeChanges();
}

bool Database::transactionOrNothing(const std::function<void()>& work) {
    const auto rows = rows_;
    const auto unsaved = unsaved_;
    transaction(work);
    // Anything left in unsaved_ means that the write failed. Changes pending from before go in the
    // same write, and on failure they are pending again.
    if (unsaved_.empty()) return true;
    rows_ = rows;
    unsaved_ = unsaved;
    return false;
}

// Afterwards row() and overallScore() still answer from memory, but an update that changes a row
// would need the closed connection.
void Database::close() {
    writeChanges();
    db_.reset();
}

void Database::writeChanges() {
    if (unsaved_.empty()) return;
    const std::string sql = "UPDATE levels SET " + forColumns("{0} = ?") + " WHERE level = ?";
    const bool written = db_->transaction([&] {
        for (const int level : unsaved_) {
            const LevelRow& row = rows_.at(level);
            db_->run(sql, {row.unlocked, row.bUnlocked, row.completed, row.score, row.playCount,
                           row.lvlBought, row.ticketGrabbed, level});
        }
    });
    if (written) unsaved_.clear();
}

}  // namespace tolvaro
