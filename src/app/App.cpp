#include "app/App.h"

#include "runtime/dialogs.h"
#include "screens/screens.h"
#include "shell/rateit.h"

namespace tolvaro {
namespace {

// If it cannot be made, the saves say so in the log.
const std::filesystem::path& made(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// From the start. The test build's quick start takes the same amount off both.
constexpr auto splashAt = 1300ms;
constexpr auto loadingAt = 1500ms;
constexpr auto testModeHaste = 1200ms;

// What the developers' build starts every run with.
constexpr int devModeLives = 1;
constexpr int devModeCoins = 100;

// Where the player looks as well as in the log, since whatever is played here is lost. This game
// plays on rather than stop, as it does wherever its saves cannot be written: the other game's
// saves stay whole either way.
void tellSavesInUse(Runtime& runtime, const std::filesystem::path& documents) {
    runtime.log("Another game is running on the saves in {}: this one plays on, but saves nothing",
                documents.string());
    runtime.stage.dialogs().add<Alert>(
        "Saves in use",
        "Tolvaro is already running with these saves. This window plays on, but saves nothing: "
        "to keep your progress, play in the other one.",
        std::vector<Alert::Button>{{"OK", [] {}}});
}

}  // namespace

App::Source::Source(App& app)
    : sound(app.runtime, app.switches, app.settings),
      shell{app.runtime,  app.switches, app.art, app.layers,
            app.settings, app.db,       sound,   app.tapMask},
      game(shell, app.catalogue_),
      front(shell, game) {}

App::App(Device& device, Setup setup)
    : switches(std::move(setup.switches)),
      runtime(device, setup.seed),
      art(switches.HD),
      layers(runtime, switches, art),
      savesLock(made(setup.documents)),
      settings(setup.documents, switches.HD, runtime.log, !savesLock.heldByAnother()),
      db(setup.documents, settings, runtime.log, !savesLock.heldByAnother()),
      tapMask(layers, runtime.log),
      catalogue_(std::move(setup.catalogue)),
      startUp_(runtime.clock) {
    runtime.log("finished DB load");
    if (savesLock.heldByAnother()) tellSavesInUse(runtime, setup.documents);
    runtime.applicationExit.listen(startUp_.lease(), [this] { db.close(); });

    const auto haste = switches.TESTMODE ? testModeHaste : 0ms;
    if (!switches.DEVMODE) {
        splash_.emplace(runtime.stage, layers.geometry);
        startUp_.after(splashAt - haste, [this] {
            splash_->buildSplash();
            askForRatingIfDue(runtime, settings, switches.links.storePage);
        });
    }
    startUp_.after(loadingAt - haste, [this] { loadSource(); });
}

void App::loadSource() {
    runtime.log("loading source");
    Source& loaded = source.emplace(*this);
    FrontCtrl& front = loaded.front;
    loaded.sound.startMusic();
    front.buildFE();

    if (splash_) {
        splash_->readySplash(loaded.shell, [&front] { front.startFE(); });
        return;
    }
    settings.configTable.LIFEBANK = devModeLives;
    settings.configTable.COINCOUNT = devModeCoins;
    settings.saveData();
    front.startFE();
    buildSKplay(front);
}

}  // namespace tolvaro
