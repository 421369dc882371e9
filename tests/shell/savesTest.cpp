// The two save files, in every state that a start can find them in.
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "desktop/handles.h"
#include "screens/Player.h"
#include "shell/files.h"
#include "support.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

// Gives each test a save folder and ways into it that go round the game: write and read for whole
// files, sql to change the database, ask to query it. A test arranges the files, starts a TestGame
// on the folder, and then compares what the game holds with what the files hold.
class Saves : public testing::Test {
protected:
    // Replaces the whole file. The stream is a temporary, so it is closed, and the text written
    // out, before the next statement runs.
    void write(const char* name, const std::string& text) const {
        std::ofstream(save.path() / name) << text;
    }
    // A file that cannot be read gives "none", which no comparison here takes for contents.
    std::string read(const char* name) const {
        return readFile(save.path() / name).value_or("none");
    }

    // Runs the statements and hands back the open connection. A caller that drops the result
    // closes it at once; one that keeps it after a BEGIN holds the lock until the handle goes. The
    // file is created if there is none.
    Handle<sqlite3, sqlite3_close> sql(const std::string& statements) const {
        sqlite3* db = nullptr;
        sqlite3_open((save.path() / dbFile).c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        return Handle<sqlite3, sqlite3_close>(db);
    }

    // A line logged by the connection fails the test, so a query that goes wrong cannot pass for a
    // number.
    std::int64_t ask(const std::string& query) const {
        return Sqlite(save.path() / dbFile, Log([](const auto& line) { ADD_FAILURE() << line; }))
            .number(query);
    }

    static constexpr auto configFile = "KRV_config.txt";
    static constexpr auto dbFile = "krv_data.sqlite";
    static constexpr auto versionFile = "db_version.txt";

    SaveFolder save;
};

TEST_F(Saves, AFirstStartMakesAllThreeFiles) {
    const TestGame game(save);
    EXPECT_EQ(read(configFile),
              "PLAYMUSIC=1,PLAYSOUND=1,SHOWHELP=1,LIFEBANK=3,LIVESPURCHASED=0,ACTVLVL=1,"
              "LVLPROGRESS=1,COINCOUNT=0,TICKETCOUNT=0,TICKETSPURCHASED=0,RATE=1,");
    EXPECT_EQ(read(versionFile), "1.1");
    EXPECT_EQ(ask("SELECT count(*) FROM levels WHERE id = level"), 160);
    // The sum is 1 only if level 1 is unlocked and no other level is.
    EXPECT_EQ(ask("SELECT sum(level) FROM levels WHERE unlocked"), 1);
    EXPECT_THAT(game.device.lines,
                IsSupersetOf({"No db_version.txt file", "Creating Table",
                              "Creating Database Entry for Level: 160", "finished DB load"}));

    const SaveFolder other;
    // With the HD switch a new game starts with 10 lives in the bank instead of 3.
    EXPECT_EQ(TestGame(other, {.switches = {.HD = true}}).config().LIFEBANK, 10);
}

TEST_F(Saves, ABadSettingTakesItsDefaultAndTheOthersAreKept) {
    // Three entries are good: COINCOUNT, PLAYMUSIC and ACTVLVL, the last in spite of its line end.
    // Words, a number out of range, a negative count, an overflow and trailing letters each cost
    // their own key alone, so LIVESPURCHASED=12x gives 0, not 12.
    write(configFile,
          "FUTURE=a=b,COINCOUNT=740,LIFEBANK=many,PLAYSOUND=7,PLAYMUSIC=0,junk,TICKETCOUNT=-4,"
          "LVLPROGRESS=1e99,LIVESPURCHASED=12x,ACTVLVL=37\n");
    TestGame game(save);
    EXPECT_EQ(game.config(), (ConfigTable{.PLAYMUSIC = false,
                                          .LIFEBANK = 3,
                                          .ACTVLVL = 37,
                                          .COINCOUNT = 740,
                                          .RATE = std::nullopt}));
    // A key that the game does not know is written back with its value, second equals sign
    // included, and a RATE that is not set is left out.
    game.app.settings.saveData();
    EXPECT_THAT(read(configFile), AllOf(HasSubstr("FUTURE=a=b,"), Not(HasSubstr("RATE"))));
}

TEST_F(Saves, ADamagedSettingsFileIsKeptBesideItAndWhatCouldBeReadHolds) {
    // Apart from PLAYSOUND and SHOWHELP, each value differs from the one a new game has, so a
    // setting that was lost shows up as a difference.
    const ConfigTable found{.PLAYMUSIC = false,
                            .LIFEBANK = 2,
                            .LIVESPURCHASED = 4,
                            .ACTVLVL = 7,
                            .LVLPROGRESS = 6,
                            .COINCOUNT = 55,
                            .TICKETCOUNT = 3,
                            .TICKETSPURCHASED = 1,
                            .RATE = 5};
    save.setConfig(found);
    const std::string whole = read(configFile);
    // Cuts one piece from the whole text. If the piece is not there, find gives npos and erase
    // throws, so a misspelt piece cannot quietly leave the file undamaged. The same holds for
    // replace below.
    const auto without = [&whole](const std::string& piece) {
        std::string text = whole;
        return text.erase(text.find(piece), piece.size());
    };
    const auto replaced = [&whole](const std::string& piece, const std::string& by) {
        std::string text = whole;
        return text.replace(text.find(piece), piece.size(), by);
    };
    const auto everywhere = [](const std::string& text, char sign, const std::string& by) {
        std::string changed;
        for (const char letter : text) changed += letter == sign ? by : std::string(1, letter);
        return changed;
    };
    // The expected table of most cases: what was saved, with just the keys that the damage costs
    // put to their defaults.
    const auto holding = [&found](const std::function<void(ConfigTable&)>& change) {
        ConfigTable config = found;
        change(config);
        return config;
    };
    // What is left when the file ends before its ticket keys: no tickets, and no rating, since
    // RATE stands after them.
    const auto withoutTickets = holding([](ConfigTable& c) {
        c.TICKETCOUNT = c.TICKETSPURCHASED = 0;
        c.RATE.reset();
    });
    // RATE is unset because a settings file was read that has none. The case of a folder, where no
    // file is read, expects the table's own RATE instead.
    const ConfigTable defaults{.LIFEBANK = 3, .RATE = std::nullopt};

    const fs::path file = save.path() / configFile;
    const fs::path elsewhere = save.path() / "elsewhere";
    // The name that the next copy will take. It depends on which copies exist at the moment of the
    // call, so it must be asked for before the start that makes the copy.
    const auto copyName = [&file] { return unusedName(file.string() + ".corrupt"); };
    // Moves the file into another folder and leaves a link in its place. A save must then write
    // through the link.
    const auto linked = [&] {
        fs::create_directory(elsewhere);
        fs::rename(file, elsewhere / configFile);
        fs::create_symlink(elsewhere / configFile, file);
    };

    constexpr auto kept =
        "The settings are damaged: kept as {copy}, going on with what could be read";
    // One state of the settings file and what a start makes of it. The fields with defaults serve
    // the few cases that need more than a text: a link, a folder in the way, another version file.
    struct Damage {
        const char* what;
        std::string text;
        const char* told;  // how a line begins, with {copy} and {file}; none for a whole file
        bool copied;       // and the copy holds the text
        // Expected in memory after the start and, unless the file stays untouched, in the file
        // after a save.
        ConfigTable held;
        // Runs when the text and the version file are written, so it can move or replace them.
        std::function<void()> arrange = [] {};
        // The contents of the version file, or "none" for no such file.
        const char* version = "1.1";
        bool untouched = false;  // a save leaves the file as it was
    };
    // The cases with a copy come first, then those without. "Cut short" keeps 45 characters: 12
    // for PLAYMUSIC=0, then 12 for PLAYSOUND=1, then 11 for SHOWHELP=1, with their commas, and 10
    // for LIFEBANK=2 without one. So LIFEBANK is the last key that can be read, and those behind
    // it take their defaults.
    const std::array damages{
        Damage{"cut short",
               whole.substr(0, 45),
               kept,
               true,
               {.PLAYMUSIC = false, .LIFEBANK = 2, .RATE = std::nullopt}},
        Damage{"empty", "", kept, true, defaults},
        Damage{"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), kept, true,
               defaults},
        Damage{"a switch out of range", replaced("PLAYMUSIC=0", "PLAYMUSIC=2"), kept, true,
               holding([](ConfigTable& c) { c.PLAYMUSIC = true; })},
        Damage{"progress beyond the path", replaced("LVLPROGRESS=6", "LVLPROGRESS=131"), kept, true,
               holding([](ConfigTable& c) { c.LVLPROGRESS = 1; })},
        Damage{"no level", replaced("ACTVLVL=7", "ACTVLVL=0"), kept, true,
               holding([](ConfigTable& c) { c.ACTVLVL = 1; })},
        Damage{"coins owed", replaced("COINCOUNT=55", "COINCOUNT=-55"), kept, true,
               holding([](ConfigTable& c) { c.COINCOUNT = 0; })},
        Damage{"a value unreadable", replaced("COINCOUNT=55", "COINCOUNT=5?5"), kept, true,
               holding([](ConfigTable& c) { c.COINCOUNT = 0; })},
        Damage{"a key missing", without("COINCOUNT=55,"), kept, true,
               holding([](ConfigTable& c) { c.COINCOUNT = 0; })},
        Damage{"one ticket key missing", without("TICKETSPURCHASED=1,"), kept, true,
               holding([](ConfigTable& c) { c.TICKETSPURCHASED = 0; })},
        Damage{"cut inside the coins", whole.substr(0, whole.find("COINCOUNT=55") + 11), kept, true,
               holding([&](ConfigTable& c) {
                   // The cut falls after 11 characters, COINCOUNT=5, between the two digits of 55.
                   // What is left reads as a number, so 5 is what the game goes on with.
                   c = withoutTickets;
                   c.COINCOUNT = 5;
               })},
        Damage{"cut after the coins", whole.substr(0, whole.find("TICKETCOUNT")), kept, true,
               withoutTickets},
        Damage{"an older version's beside a newer database",
               without("TICKETCOUNT=3,TICKETSPURCHASED=1,RATE=5,"), kept, true, withoutTickets},
        Damage{"an older version's without a version file",
               without("TICKETCOUNT=3,TICKETSPURCHASED=1,RATE=5,"), kept, true, withoutTickets,
               [] {}, "none"},
        Damage{"a key twice", whole + "COINCOUNT=9000,", kept, true,
               holding([](ConfigTable& c) { c.COINCOUNT = 9000; })},
        Damage{"its copy cannot be made",
               whole.substr(0, 45),
               "The settings are damaged and cannot be kept aside: {copy}: ",
               false,
               {.PLAYMUSIC = false, .LIFEBANK = 2, .RATE = std::nullopt},
               [&] { fs::create_directory(copyName().string() + ".tmp"); },
               "1.1",
               true},
        Damage{"a folder in its place", "",
               "The settings cannot be read: {file} is a folder, not a file; going on with the "
               "defaults, and this run saves no settings",
               false, ConfigTable{.LIFEBANK = 3},
               [&] {
                   // The folder holds something, so a plain remove could not clear it away to make
                   // room for a file.
                   fs::remove(file);
                   fs::create_directories(file / "kept");
               },
               "1.1", true},
        Damage{"whole", whole, nullptr, false, found},
        Damage{"a life owed", replaced("LIFEBANK=2", "LIFEBANK=-1"), nullptr, false,
               holding([](ConfigTable& c) { c.LIFEBANK = -1; })},
        Damage{"no rating asked", without("RATE=5,"), nullptr, false,
               holding([](ConfigTable& c) { c.RATE.reset(); })},
        Damage{"an older version's",
               without("TICKETCOUNT=3,TICKETSPURCHASED=1,RATE=5,") + "FUTURE=a=b,", nullptr, false,
               holding([](ConfigTable& c) {  // which the migration gives a rating count
                   // The same missing keys count as damage beside version 1.1 or no version file.
                   // With 1.0 they are expected, so no copy is made, and RATE becomes 1 instead of
                   // staying unset.
                   c.TICKETCOUNT = c.TICKETSPURCHASED = 0;
                   c.RATE = 1;
               }),
               [] {}, "1.0"},
        Damage{"a byte-order mark", "\xEF\xBB\xBF" + whole, nullptr, false, found},
        Damage{"a line end after each", everywhere(whole, ',', ",\r\n"), nullptr, false, found},
        Damage{"an old Mac's line ends", everywhere(whole, ',', ",\r"), nullptr, false, found},
        Damage{"spaces round the signs", everywhere(everywhere(whole, '=', " = "), ',', "\t, "),
               nullptr, false, found},
        Damage{"a link", whole, nullptr, false, found, linked},
        Damage{"a link to a file that cannot be written", whole,
               "Settings not saved: {file}: ", false, found,
               [&] {
                   // The folder stands where the save makes its new file, which is beside the file
                   // the link leads to and not beside the link.
                   linked();
                   fs::create_directory(elsewhere / "KRV_config.txt.tmp");
               },
               "1.1", true},
    };

    // In one folder, so that each copy takes the next number and none replaces an older one.
    std::vector<std::pair<fs::path, std::string>> copies;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // For a link, remove_all takes the link and not what it leads to, so elsewhere has to be
        // cleared as well. Folders ending in .tmp would block the saves of later cases, while the
        // .corrupt copies are left for the check at the end.
        fs::remove_all(file);
        fs::remove_all(elsewhere);
        for (const auto& entry : fs::directory_iterator(save.path())) {
            if (entry.path().extension() == ".tmp") fs::remove_all(entry);
        }
        write(configFile, damage.text);
        fs::remove(save.path() / versionFile);
        if (damage.version != std::string("none")) write(versionFile, damage.version);
        damage.arrange();
        // Taken after arrange, which may block this very name, and before the start, after which
        // unusedName would give the next one.
        const fs::path copy = copyName();
        const bool link = fs::is_symlink(file);
        const auto before = readFile(file);

        TestGame game(save);
        // Compared before the save, so this checks what was read; the file itself is checked
        // below.
        EXPECT_EQ(game.app.settings.configTable, damage.held);
        game.app.settings.saveData();  // as switching an option does
        if (damage.told != nullptr) {
            const std::string told =
                fmt::format(fmt::runtime(damage.told), fmt::arg("copy", copy.string()),
                            fmt::arg("file", file.string()));
            // Only the beginning is compared, since some of the messages end in a colon, with the
            // cause still to follow.
            EXPECT_THAT(game.device.lines, Contains(testing::StartsWith(told)));
        } else {
            EXPECT_THAT(
                game.device.lines,
                Not(Contains(testing::AnyOf(HasSubstr("damaged"), HasSubstr("not saved")))));
        }
        if (damage.copied) {
            EXPECT_EQ(readFile(copy), damage.text);
            copies.emplace_back(copy, damage.text);
        } else {
            // symlink_status does not follow links, so even a link that leads nowhere would be
            // found under this name.
            EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
        }
        // A save that renamed its new file over the link would pass the other checks but cut the
        // tie to the file behind it.
        EXPECT_EQ(fs::is_symlink(file), link);
        if (damage.untouched) {
            EXPECT_EQ(readFile(file), before);
        } else {
            EXPECT_EQ(save.config(), damage.held);  // the file was made whole, or left so
        }
    }
    // Fifteen cases make a copy. The first is named .corrupt with no number and the second takes
    // 2, so the fifteenth ends in 15. A new case with a copy changes this name.
    EXPECT_EQ(copies.back().first.filename(), "KRV_config.txt.corrupt15");
    for (const auto& [copy, text] : copies) EXPECT_EQ(readFile(copy), text) << copy;
}

TEST_F(Saves, ASaveThatFailsLeavesTheOldFileWhole) {
    TestGame game(save);
    const std::string before = read(configFile);
    // Writes to /dev/full fail for want of space. With the link under the temporary name, the save
    // can open its new file but not fill it, and must not put it in the place of the old one.
    fs::create_symlink("/dev/full", save.path() / "KRV_config.txt.tmp");
    game.config().COINCOUNT = 5;
    game.app.settings.saveData();
    EXPECT_EQ(read(configFile), before);
    EXPECT_THAT(game.device.lines.back(), HasSubstr("No space left"));

    // This save can succeed only if the link is out of the way by now. The 5 coins stayed in
    // memory through the failure.
    game.app.settings.saveData();
    EXPECT_EQ(save.config().COINCOUNT, 5);
}

TEST_F(Saves, ABestScoreIsKeptWholeThroughALowerWin) {
    // Past 32 bits, and the most that 32 bits hold.
    for (const std::int64_t best : {3'000'000'000LL, 2'147'483'647LL}) {
        SCOPED_TRACE(best);
        // The row has a score but is not completed, so the win must change one column and leave
        // the other alone.
        save.setRow(1, {.score = best});
        TestGame game(save);
        goToLevel(game, 1);
        game.autoplay(30min);
        ASSERT_TRUE(game.shows("NEXT LEVEL"));
        EXPECT_TRUE(game.app.db.row(1).completed);
        EXPECT_EQ(game.app.db.row(1).score, best);
        // Asked of the file itself. Cut to 32 bits, 3,000,000,000 would come back as
        // -1,294,967,296.
        EXPECT_EQ(ask("SELECT score FROM levels WHERE level = 1"), best);
    }
}

// A table of version 1.0: 150 levels and no ticketGrabbed. Levels 1 to 8 are unlocked, 1 to 7
// completed, and each score is 100 times the level, so level 7 has 700. The NULL id lets SQLite
// number the rows.
const std::string oldTable = R"(
    CREATE TABLE levels (id INTEGER PRIMARY KEY, level INTEGER, unlocked INTEGER, bUnlocked INTEGER,
                         completed INTEGER, score INTEGER, playCount INTEGER, lvlBought INTEGER);
    WITH RECURSIVE n(level) AS (VALUES (1) UNION SELECT level + 1 FROM n WHERE level < 150)
    INSERT INTO levels SELECT NULL, level, level <= 8, '0', level < 8, 100 * level, '0', '0' FROM n;)";
// Rows that are there already get NULL in the new column, not 0, so a start still has to fill it.
const std::string newColumn = "ALTER TABLE levels ADD COLUMN ticketGrabbed INTEGER;";
// Gives each level a second row, locked and with no score, 300 rows in all. A start must merge
// them without losing the row that holds the progress.
const std::string secondSet =
    "INSERT INTO levels SELECT NULL, level, 0, 0, 0, 0, 0, 0, 0 FROM levels;";

TEST_F(Saves, WhateverTheFilesHoldAStartEndsWithOneRowALevelAndAllProgress) {
    // Four databases, the first of them none at all, with each of four version files make sixteen
    // starts. The version file may contradict the table, so a start cannot go by it alone.
    const std::array tables{std::string(), oldTable, oldTable + newColumn,
                            oldTable + newColumn + secondSet};
    for (const std::string& table : tables) {
        for (const std::string version : {"none", "1.0", "1.1", "2\n"}) {
            SCOPED_TRACE(testing::Message() << version << table);
            fs::remove(save.path() / dbFile);
            fs::remove(save.path() / versionFile);
            if (!table.empty()) sql(table);
            if (version != "none") write(versionFile, version);

            TestGame game(save);
            EXPECT_EQ(ask("SELECT count(*) FROM levels"), 160);
            // Together with the count above, 160 distinct levels mean one row each. NULL = 0 is
            // not true in SQL, so a ticket column left unfilled fails here too.
            EXPECT_EQ(ask("SELECT count(DISTINCT level) FROM levels WHERE ticketGrabbed = 0"), 160);
            EXPECT_TRUE(game.app.db.row(1).unlocked);
            const LevelRow cleared{.unlocked = true, .completed = true, .score = 700};
            // Level 7 is the last one cleared in the old table. Without a table it is a new row,
            // locked and with no score.
            EXPECT_EQ(game.app.db.row(7), table.empty() ? LevelRow{} : cleared);
            EXPECT_EQ(read(versionFile), "1.1");
        }
    }
}

TEST_F(Saves, TheMigrationStartsTheTicketsAndTheRatingOnlyOnce) {
    sql(oldTable);
    write(versionFile, "1.0");
    write(configFile, "COINCOUNT=50,");
    EXPECT_THAT(TestGame(save).device.lines,
                IsSupersetOf({"KRV database version 1.0. Updating to 1.1",
                              "ALTER TABLE levels ADD COLUMN ticketGrabbed INTEGER",
                              "Updating database version number in db_version.txt"}));
    EXPECT_EQ(save.config(), (ConfigTable{.LIFEBANK = 3, .COINCOUNT = 50, .RATE = 1}));

    // The version file is set back to 1.0, so the migration runs again over a table that has its
    // column and settings that have their tickets. It may fill in only what is missing: the 2
    // tickets stay, and so does the RATE of 0, which is a value and not a gap.
    const ConfigTable later{.TICKETCOUNT = 2, .RATE = 0};
    save.setConfig(later);
    write(versionFile, "1.0");
    EXPECT_EQ(TestGame(save).config(), later);
}

TEST_F(Saves, ADamagedDatabaseIsKeptBesideItAndWhatCouldBeReadComesOver) {
    // A start makes the table in the game's own form, and the close releases the file before the
    // rows are changed.
    TestGame(save).app.db.close();
    // 40 levels cleared, each with a score of its own, and a ticket taken in every third.
    sql("UPDATE levels SET unlocked = level <= 41, completed = level <= 40, score = 13 * level "
        "WHERE level <= 41; UPDATE levels SET ticketGrabbed = level % 3 = 0");
    // The row that each level had before the damage. Level 39 is completed with 13 * 39 = 507
    // points and a ticket, level 41 is unlocked with 533 but not completed, and level 42 is locked
    // with a ticket.
    const auto found = [](int level) {
        return LevelRow{.unlocked = level <= 41,
                        .completed = level <= 40,
                        .score = level <= 41 ? 13 * level : 0,
                        .ticketGrabbed = level % 3 == 0};
    };
    const std::string whole = read(dbFile);

    // A leaf page of the table: a header of 8 bytes, then a pointer of 2 bytes to each row's cell,
    // in the order of the rows. A cell begins with the row's size, one byte in rows as small as
    // these, its number, and then the row's own header of the types of its values.
    const auto byte = [](const std::string& text, std::size_t at) {
        return static_cast<unsigned char>(text.at(at));
    };
    // Finds a row's cell from its place in the page. The pointer is big-endian and counts from the
    // start of the page, so the page's own offset is added to get a place in the file.
    const auto cell = [&](const std::string& text, std::size_t page, int index) {
        const std::size_t pointer = page + 8 + 2 * index;
        return page + (byte(text, pointer) << 8 | byte(text, pointer + 1));
    };
    // Seven bits to a byte, with the high bit set when another byte follows: 0x81 0x20 is 1 * 128
    // + 32 = 160, the highest number here.
    const auto rowNumber = [&](const std::string& text, std::size_t at) {  // of one or two bytes
        return byte(text, at) < 0x80 ? byte(text, at)
                                     : (byte(text, at) & 0x7f) << 7 | byte(text, at + 1);
    };

    // All 160 rows lie in one page.
    const std::size_t page =
        (ask("SELECT rootpage FROM sqlite_master") - 1) * ask("PRAGMA page_size");
    // Pages are numbered from 1, hence the subtraction above. If the rows took several pages, the
    // root would hold no rows and the offsets below would hit something else, so the test stops
    // here.
    ASSERT_EQ(whole.at(page), 13);  // a leaf of a table
    // Sets one byte of a level's cell: 0 is the row's size, 1 its number, and 2 the size of its
    // header. The last holds for levels up to 127, whose number fits in one byte.
    const auto flipped = [&](int level, std::size_t inCell, char value) {
        std::string text = whole;
        text.at(cell(text, page, level - 1) + inCell) = value;
        return text;
    };
    const std::string headerDamaged = flipped(50, 2, 0x7f);  // longer than the row
    // A byte of the first page, which SQLite cannot do without: the file's header and the
    // definition of the table. What follows an old one in place of a name, too.
    const auto changed = [](std::string text, std::size_t at) {
        // Turning over the lowest bit changes the byte whatever it was. At the start of the file S
        // becomes R, and in the definition, 9 letters on, TABLE becomes TACLE.
        text.at(at) = static_cast<char>(text.at(at) ^ 1);
        return text;
    };
    const std::size_t definition = whole.find("CREATE TABLE");
    // The search begins at the definition, so the name is changed where the column is declared:
    // "completed" turns into "compleued", "unlocked" into "uolocked" and "score" into "scord". The
    // rows themselves stay as they were.
    const auto misnamed = [&](const std::string& column, std::size_t letter) {
        return changed(whole, whole.find(column, definition) + letter);
    };

    // In pages of 512 bytes, the rows take several; two are torn, with a whole one between them.
    sql("PRAGMA page_size = 512; VACUUM");
    std::string smallPages = read(dbFile);
    std::vector<std::size_t> leaves;
    // Steps from page to page and starts at the second, since in the first the file's own header
    // comes before the page's. 13 marks a leaf of a table.
    for (std::size_t at = 512; at < smallPages.size(); at += 512) {
        if (smallPages[at] == 13) leaves.push_back(at);
    }
    ASSERT_GE(leaves.size(), 5);
    std::set<int> onTornPages;
    // The second and the fourth leaf, so that whole leaves lie before, between and after them.
    for (const std::size_t torn : {leaves[1], leaves[3]}) {
        // Bytes 3 and 4 of a page's header count its rows. The numbers have to be collected before
        // the header is overwritten below. A row's number is its level, as the first test checks.
        for (int index = 0; index < (byte(smallPages, torn + 3) << 8 | byte(smallPages, torn + 4));
             ++index) {
            onTornPages.insert(rowNumber(smallPages, cell(smallPages, torn, index) + 1));
        }
        // Eight bytes for eight, so nothing behind them moves. The rows are still there, but the
        // page no longer says what it is or how many it holds.
        smallPages.replace(torn, 8, 8, 'x');
    }
    // Puts back the undamaged file first, so that the column is dropped from whole rows. The
    // result is sound to SQLite, yet no row says which level it belongs to.
    write(dbFile, whole);
    sql("ALTER TABLE levels DROP COLUMN level");
    const std::string levelless = read(dbFile);

    const fs::path file = save.path() / dbFile;
    const fs::path version = save.path() / versionFile;
    const fs::path elsewhere = save.path() / "elsewhere";
    const auto asideName = [&file] { return unusedName(file.string() + ".corrupt"); };
    std::set<int> everyLevel;
    for (int level = 1; level <= lastLevelRow; ++level) everyLevel.insert(level);

    constexpr auto cameOver = "The database is corrupt: kept as {aside}, and ";
    constexpr auto staysAndUnsaved = "and this run's level progress will not be saved";
    // One state of the database and what a start makes of it. The parts of told must all stand in
    // the same line of the log.
    struct Damage {
        const char* what;
        std::string text;
        std::vector<std::string> told;  // what one line holds, with {aside}, {file} and {version}
        bool copied;                    // and the copy holds the text
        // These are expected as in a new game, the others as found gives them. The two journal
        // cases differ here: with a link that leads nowhere the rows can still be read, with a
        // folder in the journal's place they cannot.
        std::set<int> lost;             // the levels that start again
        std::function<void()> arrange = [] {};
        bool untouched = false;  // the game writes nothing to the file
    };
    // "A torn page" overwrites 200 bytes, the page's header and its first 96 pointers, and no row
    // comes over. "A row's number" gives the 50th row the number 127, but its level column still
    // says 50, so all 160 do. A misnamed column costs nothing either: its values are still in the
    // rows.
    const std::array damages{
        Damage{"not a database",
               std::string(2000, 'x'),
               {cameOver, "0 of its 160 levels"},
               true,
               everyLevel},
        Damage{"a torn page",
               std::string(whole).replace(page, 200, 200, 'x'),
               {cameOver, "0 of its 160 levels"},
               true,
               everyLevel},
        Damage{"a row's header",
               headerDamaged,
               {cameOver, "159 of its 160 levels came over"},
               true,
               {50}},
        Damage{
            "a row's number", flipped(50, 1, 0x7f), {cameOver, "160 of its 160 levels"}, true, {}},
        Damage{"a row's header, with the new file that a run which died began",
               headerDamaged,
               {cameOver, "159 of its 160 levels came over"},
               true,
               {50},
               [&] {
                   // The new database is built under the .tmp name. What an earlier run left there
                   // is no database, and it must neither stop the rebuilding nor find its way into
                   // it.
                   std::ofstream(file.string() + ".tmp") << "half";
                   std::ofstream(file.string() + ".tmp-journal") << "half";
               }},
        Damage{"a row's header, through a link",
               headerDamaged,
               {cameOver, "159 of its 160 levels came over"},
               true,
               {50},
               [&] {
                   // The rebuilt database has to take the place of the file behind the link, while
                   // the copy is made beside the link, where asideName looks.
                   fs::create_directory(elsewhere);
                   fs::rename(file, elsewhere / dbFile);
                   fs::create_symlink(elsewhere / dbFile, file);
               }},
        Damage{"two torn pages",
               smallPages,
               {cameOver, fmt::format("{} of its 160 levels", 160 - onTornPages.size())},
               true,
               onTornPages},
        Damage{
            "no column of levels", levelless, {cameOver, "0 of its 160 levels"}, true, everyLevel},
        Damage{"the first byte of its header",
               changed(whole, 0),
               {cameOver, "160 of its 160 levels came over"},
               true,
               {}},
        Damage{"the size of its pages",
               changed(whole, 16),
               {cameOver, "160 of its 160 levels came over"},
               true,
               {}},
        Damage{"the table's definition",
               changed(whole, definition + 9),
               {cameOver, "160 of its 160 levels came over"},
               true,
               {}},
        Damage{"its header and a row's header",
               changed(headerDamaged, 0),
               {cameOver, "159 of its 160 levels came over"},
               true,
               {50}},
        Damage{"the column of the cleared misnamed",
               misnamed("completed", 6),
               {cameOver, "160 of its 160 levels came over"},
               true,
               {}},
        Damage{"the column of the unlocked misnamed",
               misnamed("unlocked", 1),
               {cameOver, "160 of its 160 levels came over"},
               true,
               {}},
        Damage{"the column of the scores misnamed",
               misnamed("score", 4),
               {cameOver, "160 of its 160 levels came over"},
               true,
               {}},
        Damage{"a row's header, where the new file cannot be made",
               headerDamaged,
               {"The database is corrupt and stays as it was, since a new one cannot be written at "
                "{file}.tmp: ",
                "159 of the 160 levels could be read, ", staysAndUnsaved},
               false,
               {50},
               [&] { fs::create_directories(file.string() + ".tmp/kept"); },
               true},
        Damage{"a row's header, where its copy cannot be made",
               headerDamaged,
               {"The database is corrupt and stays as it was, since it cannot be kept aside as "
                "{aside}: ",
                "159 of the 160 levels could be read, ", staysAndUnsaved},
               false,
               {50},
               [&] { fs::create_directory(asideName().string() + ".tmp"); },
               true},
        Damage{"a folder in its place",
               "",
               {"The database cannot be kept in {file}: it is a folder, not a file; this run's "
                "level progress will not be saved"},
               false,
               everyLevel,
               [&] {
                   fs::remove(file);
                   fs::create_directories(file / "kept");
               },
               true},
        Damage{
            "a journal that cannot be made",
            whole,
            {"The database cannot be written: ", "this run's level progress will not be saved"},
            false,
            {},
            [&] { fs::create_symlink("/nonexistent/folder/journal", file.string() + "-journal"); },
            true},
        Damage{"a folder where its journal goes",
               whole,
               {"The database cannot be written: ", "this run's level progress will not be saved"},
               false,
               everyLevel,
               [&] { fs::create_directories(file.string() + "-journal/kept"); },
               true},
        Damage{"a folder in the version's place",
               whole,
               {"{version} is a folder, not a file: the version of the table can be neither read "
                "nor saved"},
               false,
               {},
               [&] {
                   // As no copy is made and no level is lost, the database itself must work as
                   // usual; only its version has nowhere to go.
                   fs::remove(version);
                   fs::create_directories(version / "kept");
               }},
        Damage{"a pipe in the version's place",
               whole,
               {"{version} is a pipe, not a file: the version of the table can be neither read "
                "nor saved"},
               false,
               {},
               [&] {
                   fs::remove(version);
                   mkfifo(version.c_str(), S_IRUSR | S_IWUSR);  // read, it would never end
               }},
    };

    // In one folder, so that each copy takes the next number and none replaces an older one.
    std::vector<std::pair<fs::path, std::string>> copies;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        for (const auto& entry : fs::directory_iterator(save.path())) {
            const std::string name = entry.path().filename();
            // Spares the copies of earlier cases while the journals and .tmp files go. The folder
            // that blocks a copy has .corrupt in its name as well and stays, so cases that need a
            // copy must stand before that one.
            const bool copy = name.find(".corrupt") != std::string::npos;
            if (!copy && (name.starts_with(dbFile) || name == versionFile)) fs::remove_all(entry);
        }
        fs::remove_all(elsewhere);
        write(versionFile, "1.1");
        write(dbFile, damage.text);
        damage.arrange();
        // Like the settings' copyName, valid between arrange and the start.
        const fs::path aside = asideName();
        const auto before = readFile(file);
        const bool link = fs::is_symlink(file);

        TestGame game(save);
        // A lost level starts again, which leaves level 1 unlocked and the others locked. With 50
        // lost, level 50 is a new row and level 49 still has its 637 points.
        const auto held = [&](int level) {
            return damage.lost.contains(level) ? LevelRow{.unlocked = level == 1} : found(level);
        };
        for (int level = 1; level <= lastLevelRow; ++level) {
            EXPECT_EQ(game.app.db.row(level), held(level)) << level;
        }
        // Gives the game something to write, so that an untouched file proves that it refrained
        // and not just that it had no cause.
        game.app.db.update(2, {.score = 7});  // as play does
        std::vector<testing::Matcher<const std::string&>> told;
        for (const std::string& part : damage.told) {
            told.push_back(HasSubstr(fmt::format(
                fmt::runtime(part), fmt::arg("aside", aside.string()),
                fmt::arg("file", file.string()), fmt::arg("version", version.string()))));
        }
        // One line has to hold every part. Spread over several lines they would not match.
        EXPECT_THAT(game.device.lines, Contains(testing::AllOfArray(told)));
        if (damage.copied) {
            EXPECT_EQ(readFile(aside), damage.text);
            copies.emplace_back(aside, damage.text);
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
        }
        EXPECT_EQ(fs::is_symlink(file), link);
        if (damage.untouched) {
            EXPECT_EQ(readFile(file), before);
        } else {
            // Closed first, so that the second Database reads what reached the file and not what
            // this game still holds in memory.
            game.app.db.close();
            const Log quiet([](const std::string&) {});
            Settings settings(save.path(), false, quiet);
            const Database written(save.path(), settings, quiet);
            // Level 2 was changed by the update above, so the comparison begins after it.
            for (int level = 3; level <= lastLevelRow; ++level) {
                EXPECT_EQ(written.row(level), held(level)) << level;
            }
        }
    }
    // Here too fifteen cases make a copy, the first without a number.
    EXPECT_EQ(copies.back().first.filename(), "krv_data.sqlite.corrupt15");
    for (const auto& [copy, text] : copies) EXPECT_EQ(readFile(copy), text) << copy;
}

TEST_F(Saves, AResetThatEitherSaveCannotTakeChangesNeither) {
    using Holder = Handle<sqlite3, sqlite3_close>;
    const fs::path folder = save.path();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // Called right before the reset is confirmed. The handle that it returns keeps a lock for
        // as long as it lives; an obstacle that needs no connection returns an empty one.
        std::function<Holder()> atTheReset;  // what stands in its way, for as long as it lives
        const char* told;                    // none when the game is reset
    };
    const auto nothing = [] { return Holder(); };
    const std::array cases{
        Case{"both saved", [] {}, nothing, nullptr},
        Case{"a database that cannot be written",
             [&] {
                 // SQLite needs its journal to write, and a link into a folder that does not exist
                 // keeps it from making one. The rows can still be read.
                 fs::create_symlink("/nonexistent/folder/journal",
                                    folder / "krv_data.sqlite-journal");
             },
             nothing, "Game not reset: the level progress cannot be saved in this run"},
        Case{"damaged settings that cannot be kept aside",
             [&] {
                 // The added word makes the settings damaged and the folder blocks their copy, so
                 // this run has given up saving settings before the reset is asked for.
                 write(configFile, read(configFile) + "junk");
                 fs::create_directory(folder / "KRV_config.txt.corrupt.tmp");
             },
             nothing, "Game not reset: the settings cannot be saved in this run"},
        Case{"settings that fail to be saved", [] {},
             [&] {
                 // Made at the reset and not before the start, so the run still believes that it
                 // can save its settings and finds out only on trying.
                 fs::create_directory(folder / "KRV_config.txt.tmp");
                 return Holder();
             },
             "Game not reset: the settings could not be saved"},
        Case{"a database locked by another program", [] {}, [&] { return sql("BEGIN EXCLUSIVE"); },
             "Game not reset: the level progress could not be saved"},
    };
    for (const auto& [what, arrange, atTheReset, told] : cases) {
        SCOPED_TRACE(what);
        // Unlike the tests above, nothing is kept between cases, so each copy name here is the
        // first one, without a number.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        // Settings and rows that a reset would visibly wipe, so that a half-done reset shows in
        // either file.
        save.setConfig({.LIFEBANK = 2, .LVLPROGRESS = 30, .COINCOUNT = 70, .TICKETCOUNT = 4});
        save.setRows(1, 30, {.unlocked = true, .completed = true, .score = 30});
        arrange();
        Player player(save);
        // Read after the start, which may itself write to the files, so that any later difference
        // comes from the reset.
        const std::string settings = read(configFile);
        const std::string progress = read(dbFile);
        const ConfigTable held = player.config();
        for (const char* label : {"OPTIONS", "RESET GAME"}) player.press(label);
        {
            // The lock lasts to the end of this block. It must be gone before the rows and the
            // files are read below.
            const Holder inTheWay = atTheReset();
            player.press("YES >> RESET");
        }
        if (told == nullptr) {
            EXPECT_TRUE(player.shows("THE GAME HAS BEEN RESET."));
            EXPECT_EQ(save.config().LVLPROGRESS, 1);
            EXPECT_FALSE(save.row(2).completed);
            continue;
        }
        EXPECT_TRUE(player.shows("THE GAME COULD NOT BE RESET."));
        EXPECT_EQ(player.logged(told), 1);
        EXPECT_EQ(player.config(), held);
        EXPECT_TRUE(player.app.db.row(2).completed);
        player.press("OK");
        // The two saves are separate files, so whichever fails, the other must end as it was. They
        // are compared after OK, when leaving the page has had its chance to write as well.
        EXPECT_EQ(read(configFile), settings);
        EXPECT_EQ(read(dbFile), progress);
    }
}

TEST_F(Saves, AChangeThatCannotBeWrittenHoldsAndIsWrittenWithTheNext) {
    TestGame(save).app.db.close();
    // A lock that another program holds for a moment, also at the start, is no refusal.
    for (const bool atTheStart : {false, true}) {
        SCOPED_TRACE(atTheStart);
        sql("UPDATE levels SET score = 0");
        // IMMEDIATE keeps out writers but not readers, so the start can still load the rows. Once
        // the game runs, the lock can be EXCLUSIVE.
        auto holder = atTheStart ? sql("BEGIN IMMEDIATE") : nullptr;
        TestGame game(save);
        Database& db = game.app.db;
        if (!atTheStart) holder = sql("BEGIN EXCLUSIVE");
        db.update(2, {.score = 20});
        EXPECT_THAT(game.device.lines.back(), HasSubstr("database is locked"));
        // The refused change counts in memory, though the file still has 0.
        EXPECT_EQ(db.overallScore(), 20);

        holder.reset();
        db.update(3, {.score = 300});
        // 20 from the refused update and 300 from this one: the second write has to bring the
        // first along.
        EXPECT_EQ(ask("SELECT sum(score) FROM levels"), 320);
    }
}

TEST_F(Saves, ALockedDatabaseIsLeftAloneAndTheGameGoesOn) {
    // An old table needs migrating, so the start has a reason to write and runs into the lock.
    sql(oldTable);
    const std::string before = read(dbFile);
    for (const std::string lock : {"IMMEDIATE", "EXCLUSIVE"}) {
        // Declared before the game and so released after it: closing the game cannot slip a write
        // in either.
        const auto holder = sql("BEGIN " + lock);
        TestGame game(save);
        EXPECT_THAT(game.device.lines, Contains(HasSubstr("database is locked")));
        EXPECT_EQ(game.app.db.row(7).completed, lock == "IMMEDIATE");  // which lets readers in
        goToLevel(game, 1);
    }
    EXPECT_EQ(read(dbFile), before);
    // A lock is not corruption, so no copy may be made of a database that is merely busy.
    EXPECT_FALSE(fs::exists(save.path() / "krv_data.sqlite.corrupt"));
}

}  // namespace
}  // namespace tolvaro
