#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Log.h"

struct sqlite3;

namespace tolvaro {

// A connection for tables of whole numbers. A statement that fails is logged and returns no rows.
class Sqlite {
public:
    using Values = std::vector<std::int64_t>;
    using Rows = std::vector<Values>;  // NULL reads as 0

    Sqlite(const std::string& path, const Log& log, bool readOnly = false);

    // Nothing else may be called on a connection that did not open.
    bool opened() const { return handle_ != nullptr; }

    Rows run(const std::string& sql, const Values& values = {});

    // The rows that can be read, up to the first that cannot, and without a word: for what is left
    // of a damaged file.
    Rows readable(const std::string& sql, const Values& values = {});

    // The first value of the last row, or 0.
    std::int64_t number(const std::string& sql, const Values& values = {});

    bool hasTable(const char* table) { return hasColumn(table, nullptr); }
    // In their order; none when the definitions cannot be read.
    std::vector<std::string> columnsOf(const char* table);
    bool hasColumn(const char* table, const char* column);

    // Keeps all that `work` does or, when any statement fails, nothing; the rest are then skipped.
    bool transaction(const std::function<void()>& work);

    // Replaces the content with that of another database, if that can be read.
    void copyFrom(Sqlite& source);

    // Whether the file is no database, or a damaged one. A locked file is not.
    bool corrupt();

    // Whether the file takes a write, tried with one that changes nothing. A lock that another
    // program holds for a moment is no refusal.
    bool takesWrites();

    // False for a database in memory.
    bool keepsFile() const;

    // What went wrong with the last statement that failed.
    const std::string& lastFailure() const { return lastMessage_; }

private:
    void fail(const std::string& sql);
    // Steps through the rows, and gives the last result.
    int collect(const std::string& sql, const Values& values, Rows& rows);

    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    std::unique_ptr<sqlite3, Closer> handle_;
    const Log& log_;
    bool inTransaction_ = false;
    bool abandoned_ = false;  // a statement of the running transaction has failed
    int lastFailure_ = 0;
    std::string lastMessage_;
};

}  // namespace tolvaro
