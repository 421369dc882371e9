// The two save files, in every state that a start can find them in.
#include <sqlite3.h>

#include <fstream>

#include "desktop/handles.h"
#include "shell/files.h"
#include "support.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

class Saves : public testing::Test {
protected:
    void write(const char* name, const std::string& text) const {
        std::ofstream(save.path() / name) << text;
    }
    std::string read(const char* name) const {
        return readFile(save.path() / name).value_or("none");
    }

    Handle<sqlite3, sqlite3_close> sql(const std::string& statements) const {
        sqlite3* db = nullptr;
        sqlite3_open((save.path() / dbFile).c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        return Handle<sqlite3, sqlite3_close>(db);
    }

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
    EXPECT_EQ(ask("SELECT sum(level) FROM levels WHERE unlocked"), 1);
    EXPECT_THAT(game.device.lines,
                IsSupersetOf({"No db_version.txt file", "Creating Table",
                              "Creating Database Entry for Level: 160", "finished DB load"}));

    const SaveFolder other;
    EXPECT_EQ(TestGame(other, {.switches = {.HD = true}}).config().LIFEBANK, 10);
}

TEST_F(Saves, ABadSettingTakesItsDefaultAndTheOthersAreKept) {
    write(configFile,
          "FUTURE=a=b,COINCOUNT=740,LIFEBANK=many,PLAYSOUND=7,PLAYMUSIC=0,junk,TICKETCOUNT=-4,"
          "LVLPROGRESS=1e99,LIVESPURCHASED=12x,ACTVLVL=37\n");
    TestGame game(save);
    EXPECT_EQ(game.config(), (ConfigTable{.PLAYMUSIC = false,
                                          .LIFEBANK = 3,
                                          .ACTVLVL = 37,
                                          .COINCOUNT = 740,
                                          .RATE = std::nullopt}));
    game.app.settings.saveData();
    EXPECT_THAT(read(configFile), AllOf(HasSubstr("FUTURE=a=b,"), Not(HasSubstr("RATE"))));
}

TEST_F(Saves, ADamagedSettingsFileIsKeptBesideItAndWhatCouldBeReadHolds) {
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
    const auto without = [&whole](const std::string& piece) {
        std::string text = whole;
        return text.erase(text.find(piece), piece.size());
    };
    const auto replaced = [&whole](const std::string& piece, const std::string& by) {
        std::string text = whole;
        return text.replace(text.find(piece), piece.size(), by);
    };
    const auto holding = [&found](const std::function<void(ConfigTable&)>& change) {
        ConfigTable config = found;
        change(config);
        return config;
    };
    const ConfigTable defaults{.LIFEBANK = 3, .RATE = std::nullopt};
    struct Damage {
        const char* what;
        std::string text;
        bool damaged;
        ConfigTable held;
    };
    const std::array damages{
        Damage{"cut short",
               whole.substr(0, 45),
               true,
               {.PLAYMUSIC = false, .LIFEBANK = 2, .RATE = std::nullopt}},
        Damage{"empty", "", true, defaults},
        Damage{"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), true, defaults},
        Damage{"a switch out of range", replaced("PLAYMUSIC=0", "PLAYMUSIC=2"), true,
               holding([](ConfigTable& c) { c.PLAYMUSIC = true; })},
        Damage{"progress beyond the path", replaced("LVLPROGRESS=6", "LVLPROGRESS=131"), true,
               holding([](ConfigTable& c) { c.LVLPROGRESS = 1; })},
        Damage{"no level", replaced("ACTVLVL=7", "ACTVLVL=0"), true,
               holding([](ConfigTable& c) { c.ACTVLVL = 1; })},
        Damage{"coins owed", replaced("COINCOUNT=55", "COINCOUNT=-55"), true,
               holding([](ConfigTable& c) { c.COINCOUNT = 0; })},
        Damage{"a value unreadable", replaced("COINCOUNT=55", "COINCOUNT=5?5"), true,
               holding([](ConfigTable& c) { c.COINCOUNT = 0; })},
        Damage{"a key missing", without("COINCOUNT=55,"), true,
               holding([](ConfigTable& c) { c.COINCOUNT = 0; })},
        Damage{"one ticket key missing", without("TICKETSPURCHASED=1,"), true,
               holding([](ConfigTable& c) { c.TICKETSPURCHASED = 0; })},
        Damage{"whole", whole, false, found},
        Damage{"a life owed", replaced("LIFEBANK=2", "LIFEBANK=-1"), false,
               holding([](ConfigTable& c) { c.LIFEBANK = -1; })},
        Damage{"no rating asked", without("RATE=5,"), false,
               holding([](ConfigTable& c) { c.RATE.reset(); })},
        Damage{"an older version's",
               without("TICKETCOUNT=3,TICKETSPURCHASED=1,RATE=5,") + "FUTURE=a=b,",
               false,
               {.PLAYMUSIC = false,
                .LIFEBANK = 2,
                .LIVESPURCHASED = 4,
                .ACTVLVL = 7,
                .LVLPROGRESS = 6,
                .COINCOUNT = 55,
                .RATE = std::nullopt}},
    };

    // In one folder, so that each copy takes the next number and none replaces an older one.
    std::vector<std::pair<fs::path, std::string>> copies;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        write(configFile, damage.text);
        const fs::path copy = unusedName((save.path() / configFile).string() + ".corrupt");
        const TestGame game(save);
        const std::string told =
            fmt::format("The settings are damaged: kept as {}, going on with what could be read",
                        copy.string());
        if (damage.damaged) {
            EXPECT_THAT(game.device.lines, Contains(told));
            EXPECT_EQ(readFile(copy), damage.text);
            copies.emplace_back(copy, damage.text);
        } else {
            EXPECT_THAT(game.device.lines, Not(Contains(HasSubstr("damaged"))));
            EXPECT_FALSE(fs::exists(copy));
        }
        EXPECT_EQ(game.app.settings.configTable, damage.held);
        EXPECT_EQ(save.config(), damage.held);  // the file was made whole, or left so
    }
    EXPECT_EQ(copies.back().first.filename(), "KRV_config.txt.corrupt10");
    for (const auto& [copy, text] : copies) EXPECT_EQ(readFile(copy), text) << copy;
}

TEST_F(Saves, ASaveThatFailsLeavesTheOldFileWhole) {
    TestGame game(save);
    const std::string before = read(configFile);
    fs::create_symlink("/dev/full", save.path() / "KRV_config.txt.tmp");
    game.config().COINCOUNT = 5;
    game.app.settings.saveData();
    EXPECT_EQ(read(configFile), before);
    EXPECT_THAT(game.device.lines.back(), HasSubstr("No space left"));

    game.app.settings.saveData();
    EXPECT_EQ(save.config().COINCOUNT, 5);
}

const std::string oldTable = R"(
    CREATE TABLE levels (id INTEGER PRIMARY KEY, level INTEGER, unlocked INTEGER, bUnlocked INTEGER,
                         completed INTEGER, score INTEGER, playCount INTEGER, lvlBought INTEGER);
    WITH RECURSIVE n(level) AS (VALUES (1) UNION SELECT level + 1 FROM n WHERE level < 150)
    INSERT INTO levels SELECT NULL, level, level <= 8, '0', level < 8, 100 * level, '0', '0' FROM n;)";
const std::string newColumn = "ALTER TABLE levels ADD COLUMN ticketGrabbed INTEGER;";
const std::string secondSet =
    "INSERT INTO levels SELECT NULL, level, 0, 0, 0, 0, 0, 0, 0 FROM levels;";

TEST_F(Saves, WhateverTheFilesHoldAStartEndsWithOneRowALevelAndAllProgress) {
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
            EXPECT_EQ(ask("SELECT count(DISTINCT level) FROM levels WHERE ticketGrabbed = 0"), 160);
            EXPECT_TRUE(game.app.db.row(1).unlocked);
            const LevelRow cleared{.unlocked = true, .completed = true, .score = 700};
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

    const ConfigTable later{.TICKETCOUNT = 2, .RATE = 0};
    save.setConfig(later);
    write(versionFile, "1.0");
    EXPECT_EQ(TestGame(save).config(), later);
}

TEST_F(Saves, ACorruptDatabaseIsKeptAsideAndANewOneMade) {
    sql(oldTable);
    const std::string torn = read(dbFile).replace(4096, 200, 200, 'x');
    for (const std::string& content : {std::string(2000, 'x'), torn}) {
        write(dbFile, content);
        EXPECT_THAT(TestGame(save).device.lines, Contains(HasSubstr("is corrupt")));
        EXPECT_EQ(ask("SELECT count(*) FROM levels"), 160);
    }
    EXPECT_EQ(read("krv_data.sqlite.corrupt"), std::string(2000, 'x'));
    EXPECT_EQ(read("krv_data.sqlite.corrupt2"), torn);

    sql("ALTER TABLE levels DROP COLUMN level");
    EXPECT_TRUE(TestGame(save).app.db.row(1).unlocked);
}

TEST_F(Saves, AChangeThatCannotBeWrittenHoldsAndIsWrittenWithTheNext) {
    TestGame game(save);
    Database& db = game.app.db;
    auto holder = sql("BEGIN EXCLUSIVE");
    db.update(2, {.score = 20});
    EXPECT_THAT(game.device.lines.back(), HasSubstr("database is locked"));
    EXPECT_EQ(db.overallScore(), 20);

    holder.reset();
    db.update(3, {.score = 300});
    EXPECT_EQ(ask("SELECT sum(score) FROM levels"), 320);
}

TEST_F(Saves, ALockedDatabaseIsLeftAloneAndTheGameGoesOn) {
    sql(oldTable);
    const std::string before = read(dbFile);
    for (const std::string lock : {"IMMEDIATE", "EXCLUSIVE"}) {
        const auto holder = sql("BEGIN " + lock);
        TestGame game(save);
        EXPECT_THAT(game.device.lines, Contains(HasSubstr("database is locked")));
        EXPECT_EQ(game.app.db.row(7).completed, lock == "IMMEDIATE");  // which lets readers in
        goToLevel(game, 1);
    }
    EXPECT_EQ(read(dbFile), before);
    EXPECT_FALSE(fs::exists(save.path() / "krv_data.sqlite.corrupt"));
}

}  // namespace
}  // namespace tolvaro
