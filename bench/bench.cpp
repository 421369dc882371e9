// How long the game's work takes, on level 76: one of the fullest fields of the catalogue.
#include <benchmark/benchmark.h>

#include <utility>

#include "desktop/memory.h"
#include "driver/journeys.h"

namespace tolvaro {
namespace {

constexpr int fullLevel = 76;
constexpr int batch = 600;  // frames

using Stopwatch = std::chrono::steady_clock;

double secondsTaken(const Action& work) {
    const auto start = Stopwatch::now();
    work();
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

struct Table {
    explicit Table(Size screen = layoutSize, bool HD = false)
        : driver({.switches = {.HD = HD}, .documents = admitted(save)}, screen) {
        driver.device.sendLogTo([](const std::string&) {});
        driver.device.readsPicturesAhead = true;
    }

    static std::filesystem::path admitted(const SaveFolder& save) {
        admitTo(save, fullLevel);
        return save.path();
    }

    // The autopilot plays, and carries on whenever the ball has ended.
    void playOn(Duration time) {
        driver.autoplay(time);
        driver.device.sounds.clear();
        if (driver.play()->mechanics().ended()) {
            driver.tap(driver.shows("REPLAY") ? "REPLAY" : "CONTINUE");
        }
    }

    Runtime& runtime() { return driver.app.runtime; }
    void draw() { driver.device.paint(runtime().stage.drawList()); }

    SaveFolder save;
    Driver driver;
};

// The autopilot's own thinking is part of it.
void frameOfPlay(benchmark::State& state) {
    Table table;
    goToLevel(table.driver, fullLevel);
    while (state.KeepRunningBatch(batch)) table.playOn(batch * frameTime);
    state.counters["timesRealTime"] = {seconds(frameTime),
                                       benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(frameOfPlay)->Unit(benchmark::kMicrosecond)->Iterations(36'000);

// The same field with a ball that cannot leave its lane, and nothing but the physics running.
void physicsOfAFrame(benchmark::State& state) {
    Table table;
    goToLevel(table.driver, fullLevel);
    table.driver.play()->ball().launch({500, 0});
    table.driver.play()->ball().group().position = {0, 250};
    table.driver.play()->mechanics().exitBall();
    for ([[maybe_unused]] auto round : state) table.runtime().physics.advanceFrame();
}
BENCHMARK(physicsOfAFrame)->Unit(benchmark::kMicrosecond);

void frameWith100PickupsAStormAndASave(benchmark::State& state) {
    Table table;
    goToLevel(table.driver, fullLevel);
    Play& play = *table.driver.play();
    for ([[maybe_unused]] auto round : state) {
        table.driver.app.source->game.restartGMlevel();
        play.attempt->pillCtrl.pillCaught(PillType::lightningStorm);
        for (int i = 0; i < 100; ++i) play.pickups().dropCoin();
        table.driver.wait(300ms - frameTime);  // the first bolt falls in the frame that is timed
        state.SetIterationTime(secondsTaken([&] {
            play.creditCoins(1);
            table.driver.wait(frameTime);
        }));
    }
}
BENCHMARK(frameWith100PickupsAStormAndASave)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);

// From the map: the frame in which the game is started and the level built.
double secondsToBuild(Table& table) {
    table.driver.tap("PLAY GAME");
    tapTile(table.driver, fullLevel);
    double taken = 0;
    while (table.driver.play() == nullptr) {
        taken = secondsTaken([&] { table.driver.wait(frameTime); });
    }
    awaitLevel(table.driver);
    tapPause(table.driver);
    table.driver.tap("MAIN MENU");
    table.driver.wait(300ms);
    return taken;
}

void buildingALevel(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Table table(layoutSize, state.range(0) != 0);
        goHome(table.driver);
        if (state.range(1) != 0) secondsToBuild(table);
        state.SetIterationTime(secondsToBuild(table));
    }
}
BENCHMARK(buildingALevel)
    ->ArgNames({"HD", "again"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// A first start, which also makes the saves. Opening the window is not part of it.
void startToFirstPicture(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const SaveFolder save;
        Driver driver({.documents = save.path()});
        driver.device.paint(driver.app.runtime.stage.drawList());
    }
}
BENCHMARK(startToFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Timing {
    void add(double seconds) {
        total += seconds;
        slowest = std::max(slowest, seconds);
        ++frames;
    }
    double total = 0;
    double slowest = 0;
    int frames = 0;
};

// As the window paints, only where the frame differs from the last, and beside it the same frames
// painted whole.
void drawingAFrameOfPlay(benchmark::State& state) {
    const Size screen{3 * state.range(0) / 4, state.range(0)};
    Table table(screen, state.range(0) > 1024);
    goToLevel(table.driver, fullLevel);
    Painter inPart = table.driver.device.newPainter();
    Painter whole = table.driver.device.newPainter();
    const auto canvas = [&] {
        return blankBitmap(static_cast<int>(screen.width), static_cast<int>(screen.height), true);
    };
    const Canvas partCanvas{canvas(), 1};
    const Bitmap wholeCanvas = canvas();
    inPart.update(table.runtime().stage.drawList(), screen, partCanvas);
    whole.paint(table.runtime().stage.drawList(), screen, wholeCanvas);

    Timing part;
    Timing full;
    double partOfBatch = 0;
    table.driver.watch = [&] {
        DrawList list = table.runtime().stage.drawList();
        full.add(secondsTaken([&] { whole.paint(list, screen, wholeCanvas); }));
        const double taken =
            secondsTaken([&] { inPart.update(std::move(list), screen, partCanvas); });
        part.add(taken);
        partOfBatch += taken;
    };
    while (state.KeepRunningBatch(batch)) {
        table.playOn(batch * frameTime);
        state.SetIterationTime(std::exchange(partOfBatch, 0));
    }
    state.counters["slowestMs"] = 1000 * part.slowest;
    state.counters["fullMs"] = 1000 * full.total / std::max(1, full.frames);
    state.counters["fullSlowestMs"] = 1000 * full.slowest;
}
BENCHMARK(drawingAFrameOfPlay)
    ->ArgName("height")
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1800);

}  // namespace
}  // namespace tolvaro

// The allocator is set up before anything is measured, as the game sets it up before its window.
int main(int argc, char** argv) {
    tolvaro::keepFreedMemoryForFrames();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
