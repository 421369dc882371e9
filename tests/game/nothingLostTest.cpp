// The saves under a process that is killed, and on a disk that takes nothing.
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <fstream>

#include "desktop/folders.h"
#include "shell/files.h"
#include "support.h"

namespace tolvaro {
namespace {

namespace fs = std::filesystem;

// Saves 1, 2, 3 and so on in both files, and reports each number once it is saved.
[[noreturn]] void saveForEver(const fs::path& folder, int reports) {
    const Log quiet([](const std::string&) {});
    Settings settings(folder, false, quiet);
    Database db(folder, settings, quiet);
    for (int n = settings.configTable.COINCOUNT + 1;; ++n) {
        settings.configTable.COINCOUNT = settings.configTable.LIVESPURCHASED = n;
        settings.saveData();
        db.transaction([&] {
            db.update(1, {.score = n});
            db.update(lastLevelRow, {.score = n});
        });
        if (write(reports, &n, sizeof n) < 0) _exit(EXIT_FAILURE);
    }
}

// Ten times, or as often as TOLVARO_KILLS says.
TEST(NothingIsLost, WhenTheProcessIsKilledWhileItSaves) {
    const char* wanted = std::getenv("TOLVARO_KILLS");
    const SaveFolder save;
    Random random(1);
    for (int kills = wanted != nullptr ? std::stoi(wanted) : 10; kills > 0; --kills) {
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t child = fork();
        if (child == 0) saveForEver(save.path(), pipeEnds[1]);
        close(pipeEnds[1]);

        // After its first save, and then after a random amount of busy work.
        int saved = 0;
        ASSERT_EQ(read(pipeEnds[0], &saved, sizeof saved), sizeof saved);
        for (int spins = random.between(0, 20'000); spins > 0; --spins) getppid();
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &saved, sizeof saved) > 0) {
        }
        close(pipeEnds[0]);

        TestGame game(save);
        EXPECT_THAT(game.device.lines, Not(Contains(HasSubstr("orrupt"))));
        EXPECT_THAT(game.config().COINCOUNT, IsBetween(saved, saved + 1));
        EXPECT_EQ(game.config().LIVESPURCHASED, game.config().COINCOUNT);
        EXPECT_THAT(game.app.db.row(1).score, IsBetween(saved, saved + 1));
        EXPECT_EQ(game.app.db.row(lastLevelRow).score, game.app.db.row(1).score);
    }
}

// The driver's first start, which writes the settings, traced by the system calls that keep them.
TEST(NothingIsLost, InAPowerCutOnceSaved) {
    const SaveFolder save;
    const std::string folder = save.path();
    const std::string trace = folder + "/trace";
    // The leak checker of a sanitized build refuses to run under a tracer.
    const std::string command = fmt::format(
        "echo 'wait 0' | ASAN_OPTIONS=\"${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}detect_leaks=0\" strace "
        "-f -qq -e trace=openat,fsync,fdatasync,rename,renameat,renameat2 "
        "-o '{}' '{}' --documents '{}' >/dev/null 2>&1",
        trace, (programFolder() / "tolvaro-drive").string(), folder);
    ASSERT_EQ(std::system(command.c_str()), 0) << "strace, from scripts/need-packages tests";
    std::ifstream lines(trace);

    // The steps, each the call traced next once the first is taken: on the path, or on the handle
    // that the step before opened.
    const std::string draft = '"' + folder + "/KRV_config.txt.tmp\"";
    struct Step {
        const char* call;
        std::string on;
    };
    const std::array steps{Step{"openat(", draft}, Step{"fsync(", ""},
                           Step{"rename", draft + ", \"" + folder + "/KRV_config.txt\""},
                           Step{"openat(", '"' + folder + '"'}, Step{"fsync(", ""}};
    std::string handle;
    std::size_t done = 0;
    for (std::string line; done < steps.size() && std::getline(lines, line);) {
        const Step& step = steps.at(done);
        const std::string on = step.on.empty() ? step.call + handle + ")" : step.on;
        if (line.find(step.call) == std::string::npos || line.find(on) == std::string::npos) {
            if (done == 0) continue;
            break;
        }
        handle = line.substr(line.rfind("= ") + 2);
        ++done;
    }
    EXPECT_EQ(done, steps.size()) << "the step that was not taken next: " << steps.at(done).call
                                  << steps.at(done).on;
}

// The driver in a process of its own, worked through its pipes.
class DrivenGame {
public:
    // A driver that has ended fails the test, rather than end it with the signal of a broken pipe.
    explicit DrivenGame(const fs::path& documents) : handler_(std::signal(SIGPIPE, SIG_IGN)) {
        std::array<int, 2> commands{};
        std::array<int, 2> answers{};
        if (pipe(commands.data()) != 0 || pipe(answers.data()) != 0)
            throw std::runtime_error("pipe");
        const std::string program = programFolder() / "tolvaro-drive";
        child_ = fork();
        if (child_ == 0) {
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // its log
            for (const int end : {commands[0], commands[1], answers[0], answers[1]}) close(end);
            execl(program.c_str(), program.c_str(), "--documents", documents.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        close(commands[0]);
        close(answers[1]);
        commands_ = commands[1];
        answers_ = fdopen(answers[0], "r");
    }
    ~DrivenGame() {
        kill();
        close(commands_);
        std::fclose(answers_);
        std::signal(SIGPIPE, handler_);
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    // Its answer; it ends with the game, which then fails the test.
    std::string send(const std::string& command) {
        const std::string line = command + '\n';
        if (write(commands_, line.data(), line.size()) < 0) return {};
        std::string answer;
        for (int letter = 0; (letter = std::fgetc(answers_)) != EOF && letter != '\n';) {
            answer += static_cast<char>(letter);
        }
        EXPECT_THAT(answer, Not(IsEmpty())) << "the driver ended at " << command;
        return answer;
    }

    void kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        waitpid(std::exchange(child_, 0), nullptr, 0);
    }

private:
    void (*handler_)(int);
    pid_t child_ = 0;
    int commands_ = -1;
    FILE* answers_ = nullptr;
};

TEST(NothingIsLost, WhenASecondGameStartsOnTheSameSaves) {
    const SaveFolder save;
    save.setConfig({.LIFEBANK = 8, .LVLPROGRESS = 8, .COINCOUNT = 1027, .TICKETCOUNT = 1});
    save.setRows(1, 8, {.unlocked = true, .completed = true, .score = 2000});
    save.setRow(9, {.unlocked = true});
    const auto files = [&] {  // by the hashes of their bytes, which a failure can show
        std::map<std::string, std::size_t> found;
        for (const auto& file : fs::directory_iterator(save.path())) {
            found[file.path().filename()] = std::hash<std::string>()(readFile(file).value_or(""));
        }
        return found;
    };
    DrivenGame first(save.path());
    first.send("wait 0");
    const auto before = files();

    // Played through a level, the second game writes nothing, and says so in its window.
    {
        TestGame second(save);
        EXPECT_EQ(second.logged(fmt::format(
                      "Another game is running on the saves in {}: this one plays on, but saves "
                      "nothing",
                      save.path().string())),
                  1);
        EXPECT_TRUE(second.shows("Saves in use"));
        second.tap("OK");
        goToLevel(second, 9);
        second.autoplay(30min);
        EXPECT_TRUE(second.shows("NEXT LEVEL"));
        EXPECT_TRUE(second.app.db.row(9).completed);
        EXPECT_EQ(files(), before);
    }

    // The first plays on and saves.
    for (const char* command :
         {"wait 2600", "tap 0 0", "wait 900", "tap \"PLAY GAME\"", "tap \"9\"", "wait 4300"}) {
        first.send(command);
    }
    EXPECT_THAT(first.send("autoplay 1800000"), HasSubstr("WELL DONE!"));
    EXPECT_TRUE(save.row(9).completed);
    EXPECT_GT(save.config().COINCOUNT, 1027);

    // Killed, it holds the saves no longer.
    first.kill();
    TestGame next(save);
    EXPECT_THAT(next.device.lines, Not(Contains(HasSubstr("Another game"))));
    next.config().COINCOUNT = 5;
    next.app.settings.saveData();
    next.app.db.update(10, {.unlocked = true});
    EXPECT_EQ(save.config().COINCOUNT, 5);
    EXPECT_TRUE(save.row(10).unlocked);
}

// While it lives, no file of this process can be written to.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

std::vector<std::string> logOfClearingLevel1(const fs::path& documents) {
    Driver game({.documents = documents});
    goToLevel(game, 1);
    game.autoplay(30min);
    game.tap("NEXT LEVEL");
    awaitLevel(game);
    return game.device.lines;
}

TEST(NothingIsLost, OnAFullDiskOrInAFolderThatCannotBeMade) {
    const SaveFolder save;
    save.setConfig({.LIFEBANK = 3, .COINCOUNT = 77});
    save.setRow(5, {.score = 500});
    const auto contents = [&] {
        std::map<fs::path, std::optional<std::string>> files;
        for (const auto& file : fs::directory_iterator(save.path())) files[file] = readFile(file);
        return files;
    };
    const auto before = contents();
    const auto complains =
        AllOf(Contains(HasSubstr("Settings not saved")), Contains(HasSubstr("Database error")));

    const auto log = [&] {
        const FullDisk full;
        return logOfClearingLevel1(save.path());
    }();
    EXPECT_THAT(log, complains);
    EXPECT_THAT(logOfClearingLevel1(save.path() / "KRV_config.txt/below"), complains);
    EXPECT_EQ(contents(), before);
}

TEST(PlayedThrough, MemoryDoesNotGrowFromOnePassOverTheCatalogueToTheNext) {
    const SaveFolder save;
    save.setConfig({.LIFEBANK = 9999});
    TestGame game(save);
    game.device.sendLogTo([](const std::string&) {});
    goHome(game);
    int mostBodies = 0;  // held by the physics world at once, so far
    game.watch = [&] { mostBodies = std::max(mostBodies, game.app.runtime.physics.bodyCount()); };
    const auto inUseAfterAPass = [&] {
        game.app.db.update(1, levelCount, {.unlocked = true, .bUnlocked = true, .lvlBought = true});
        for (int level = 1; level <= levelCount; ++level) {
            game.tap("PLAY GAME");
            tapTile(game, level);
            game.autoplay(20s);
            if (!game.shows("MAIN MENU")) tapPause(game);
            game.tap("MAIN MENU");
            game.wait(1s);
            game.device.sounds.clear();
        }
        return mallinfo2().uordblks;
    };
    inUseAfterAPass();  // fills the caches
    std::size_t before = inUseAfterAPass();
    // The physics world keeps the memory of its busiest moment for good, so a pass in which chance
    // heaps up more bodies at once than ever before grows once; a leak grows in every pass.
    for (int pass = 0; pass < 4; ++pass) {
        const int peak = mostBodies;
        const std::size_t after = inUseAfterAPass();
        if (mostBodies == peak) {
            // Leaving room for the names of pictures that chance has not chosen before.
            EXPECT_LT(after, before + 256UL * levelCount);
            return;
        }
        before = after;
    }
    FAIL() << "every pass held more bodies at once than the one before";
}

}  // namespace
}  // namespace tolvaro
