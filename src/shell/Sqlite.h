#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Log.h"

struct sqlite3;

namespace tolvaro {

// A connection for tables of whole numbers. A statement that fails is logged and returns no rows.
class Sqlite {
public:
    using Value = std::optional<std::int64_t>;
    using Rows = std::vector<std::vector<std::int64_t>>;  // NULL reads as 0

    Sqlite(const std::string& path, const Log& log);

    // Nothing else may be called on a connection that did not open.
    bool opened() const { return handle_ != nullptr; }

    Rows run(const std::string& sql, const std::vector<Value>& values = {});

    // The first value of the last row, or 0.
    std::int64_t number(const std::string& sql, const std::vector<Value>& values = {});

    bool hasTable(const char* table) { return hasColumn(table, nullptr); }
    bool hasColumn(const char* table, const char* column);

    // Keeps all that `work` does or, when any statement fails, nothing.
    bool transaction(const std::function<void()>& work);

    // Replaces the content with that of another database, if that can be read.
    void copyFrom(Sqlite& source);

    int failures() const { return failures_; }

    // Whether the file is no database, or a damaged one. A locked file is not.
    bool corrupt();

private:
    void fail(const std::string& sql);

    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    std::unique_ptr<sqlite3, Closer> handle_;
    const Log& log_;
    int failures_ = 0;
    int lastFailure_ = 0;
};

}  // namespace tolvaro
