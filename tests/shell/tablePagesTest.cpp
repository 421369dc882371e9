// The rows read from an SQLite file's pages alone, against SQLite's own reading.
#include <sqlite3.h>

#include "desktop/handles.h"
#include "shell/files.h"
#include "shell/tablePages.h"
#include "support.h"

namespace tolvaro {
namespace {

using Found = std::vector<std::pair<std::int64_t, std::vector<std::optional<std::int64_t>>>>;

Found asRead(const std::vector<PageRow>& rows) {
    Found found;
    for (const auto& [rowid, values] : rows) found.emplace_back(rowid, values);
    std::ranges::sort(found);
    return found;
}

// The game's own file, with progress, NULLs and numbers of every size, in pages of the given size.
std::pair<std::string, Found> gameFile(int pageSize) {
    const SaveFolder save;
    TestGame(save).app.db.close();
    const std::string file = save.path() / "krv_data.sqlite";
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    const Handle<sqlite3, sqlite3_close> db(opened);
    const std::string change = fmt::format(
        "UPDATE levels SET completed = level < 90, score = level * level * level * level * level, "
        "ticketGrabbed = CASE WHEN level % 7 = 0 THEN NULL ELSE -level END; "
        "PRAGMA page_size = {}; VACUUM",
        pageSize);
    EXPECT_EQ(sqlite3_exec(db.get(), change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    Found rows;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT rowid, * FROM levels", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        auto& [rowid, values] = rows.emplace_back(sqlite3_column_int64(select, 0),
                                                  std::vector<std::optional<std::int64_t>>{});
        for (int column = 1; column < sqlite3_column_count(select); ++column) {
            values.push_back(sqlite3_column_type(select, column) == SQLITE_NULL
                                 ? std::nullopt
                                 : std::optional(sqlite3_column_int64(select, column)));
        }
        values.front().reset();  // the id, which the row number stands for
    }
    sqlite3_finalize(select);
    std::ranges::sort(rows);
    return {readFile(file).value(), rows};
}

TEST(TablePages, HoldEveryRowAsSQLiteReadsIt) {
    for (const int pageSize : {512, 4096, 65536}) {
        SCOPED_TRACE(pageSize);
        auto [file, rows] = gameFile(pageSize);
        ASSERT_EQ(rows.size(), 160);
        EXPECT_EQ(asRead(rowsInPages(file)), rows);
        file.replace(0, 100, 100, 'x');  // whatever the header says of the pages
        EXPECT_EQ(asRead(rowsInPages(file)), rows);
    }
}

// Whatever the bytes, the reader stays within them: the sanitizers watch this one.
TEST(TablePages, ReadNothingBeyondTheirBytesHoweverDamaged) {
    const std::string file = gameFile(512).first;
    const auto count = [](std::string_view bytes) { return rowsInPages(bytes).size(); };
    for (std::size_t length = 0; length <= file.size(); ++length) {
        EXPECT_LE(count(std::string_view(file).substr(0, length)), 160);
    }
    Random random(7);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string damaged = file;
        for (int bytes = random.between(1, 16); bytes > 0; --bytes) {
            const auto at =
                static_cast<std::size_t>(random.between(0, static_cast<int>(file.size()) - 1));
            damaged[at] = static_cast<char>(random.between(0, 255));
        }
        count(damaged);
    }
    // Cells that end past the page, and varints of nine bytes.
    const std::string allSet(file.size(), '\xff');
    EXPECT_EQ(count(allSet), 0);
    std::string leaves = allSet;
    for (std::size_t page = 512; page < leaves.size(); page += 512) leaves[page] = 13;
    EXPECT_EQ(count(leaves), 0);
}

}  // namespace
}  // namespace tolvaro
