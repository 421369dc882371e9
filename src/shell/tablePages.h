// The rows of an SQLite file read from its pages alone, for a file whose first page, which holds
// its header and the definitions of its tables, SQLite can no longer read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tolvaro {

struct PageRow {
    std::int64_t rowid;
    std::vector<std::optional<std::int64_t>> values;  // none for NULL
};

// Every row of whole numbers and NULLs that lies whole in a leaf page of a table, whichever the
// table, after the first page. A row that spills onto overflow pages, holds any other value or
// fails any bound is left out. The size of the pages is the one of those that SQLite may take
// under which the most rows are whole, since the header that names it may be the damage.
std::vector<PageRow> rowsInPages(std::string_view file);

}  // namespace tolvaro
