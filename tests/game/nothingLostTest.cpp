// The saves under a process that is killed, and on a disk that takes nothing.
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
