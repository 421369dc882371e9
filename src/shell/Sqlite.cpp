/*
 * Statements go through run(), which collects rows and hands failures to fail(). Inside a
 * transaction a failure sets abandoned_, and run() then skips everything until transaction()
 * clears the flag and rolls back. readable() goes around this path, so its failures are neither
 * logged nor remembered.
 */
#include "shell/Sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace tolvaro {
namespace {

// Long enough to outwait another program's single write.
constexpr int lockPatienceMs = 200;

}  // namespace

// SQLite refuses to close while statements are open, so collect() and columnsOf() finalize theirs
// on every path.
void Sqlite::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

Sqlite::Sqlite(const std::string& path, const Log& log, bool readOnly) : log_(log) {
    sqlite3* handle = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite can hand out a handle even when opening fails. It is stored first so that fail() can
    // read the error from it, then closed, which makes opened() false.
    handle_.reset(handle);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(handle, lockPatienceMs);
    } else {
        fail("open " + path);
        handle_.reset();
    }
}

void Sqlite::fail(const std::string& sql) {
    // Outside a transaction this stays false, so one failed statement does not block the next.
    abandoned_ = inTransaction_;
    lastFailure_ = sqlite3_errcode(handle_.get());
    lastMessage_ = sqlite3_errmsg(handle_.get());
    log_("Database error: {} ({})", lastMessage_, sql);
}

int Sqlite::collect(const std::string& sql, const Values& values, Rows& rows) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        // Parameters count from 1, but the columns below count from 0.
        for (int place = 1; const std::int64_t value : values) {
            sqlite3_bind_int64(statement, place++, value);
        }
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                row.push_back(sqlite3_column_int64(statement, column));
            }
        }
    }
    // After a failed prepare the statement is null, which finalize accepts.
    sqlite3_finalize(statement);
    return result;
}

Sqlite::Rows Sqlite::run(const std::string& sql, const Values& values) {
    if (abandoned_) return {};
    Rows rows;
    if (collect(sql, values, rows) != SQLITE_DONE) {
        fail(sql);
        // Rows read before the failure are dropped, so a caller never takes part of a result for
        // the whole.
        rows.clear();
    }
    return rows;
}

Sqlite::Rows Sqlite::readable(const std::string& sql, const Values& values) {
    Rows rows;
    collect(sql, values, rows);
    return rows;
}

// A failed query gives 0 too, so the result alone does not tell the two apart.
std::int64_t Sqlite::number(const std::string& sql, const Values& values) {
    const Rows rows = run(sql, values);
    return rows.empty() ? 0 : rows.back().front();
}

// With a null column SQLite checks only that the table exists, which hasTable() relies on.
bool Sqlite::hasColumn(const char* table, const char* column) {
    return sqlite3_table_column_metadata(handle_.get(), nullptr, table, column, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<std::string> Sqlite::columnsOf(const char* table) {
    std::vector<std::string> names;
    sqlite3_stmt* statement = nullptr;
    // The names are text, which collect() cannot read, as it takes every column as a whole number.
    if (sqlite3_prepare_v2(handle_.get(), "SELECT name FROM pragma_table_info(?)", -1, &statement,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(statement, 0);
            names.emplace_back(name != nullptr ? reinterpret_cast<const char*>(name) : "");
        }
    }
    sqlite3_finalize(statement);
    return names;
}

bool Sqlite::transaction(const std::function<void()>& work) {
    inTransaction_ = true;
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere shows before any work is
    // done.
    run("BEGIN IMMEDIATE");
    if (!abandoned_) work();
    run("COMMIT");
    inTransaction_ = false;
    // Both flags must be cleared before the rollback, or run() would skip it. Autocommit is off
    // only while a transaction is still open, so nothing is rolled back that SQLite has already
    // ended itself.
    const bool kept = !std::exchange(abandoned_, false);
    if (sqlite3_get_autocommit(handle_.get()) == 0) run("ROLLBACK");
    return kept;
}

void Sqlite::copyFrom(Sqlite& source) {
    sqlite3_backup* copy = sqlite3_backup_init(handle_.get(), "main", source.handle_.get(), "main");
    if (copy == nullptr) return;
    // -1 copies all pages in one step.
    sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
}

bool Sqlite::corrupt() {
    const auto faults = number("SELECT count(*) FROM pragma_quick_check WHERE quick_check != 'ok'");
    // If the check itself cannot run, faults is 0 and the error code decides.
    return faults > 0 || lastFailure_ == SQLITE_CORRUPT || lastFailure_ == SQLITE_NOTADB;
}

bool Sqlite::takesWrites() {
    const std::int64_t version = number("PRAGMA user_version");
    // Only a change of the header makes SQLite write: a row set to what it holds is left alone.
    return transaction([&] { run(fmt::format("PRAGMA user_version = {}", version)); }) ||
           lastFailure_ == SQLITE_BUSY || lastFailure_ == SQLITE_LOCKED;
}

bool Sqlite::keepsFile() const {
    const char* file = sqlite3_db_filename(handle_.get(), "main");
    // SQLite gives an empty name or none when no file lies behind the database.
    return file != nullptr && *file != '\0';
}

}  // namespace tolvaro
