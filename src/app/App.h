#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "catalogue/dispatch.h"
#include "screens/frontCtrl.h"
#include "shell/folderLock.h"
#include "shell/splash.h"

namespace tolvaro {

struct Setup {
    BuildSwitches switches;
    std::filesystem::path documents;
    std::uint64_t seed = 0;
    std::function<void(int, LevelBuilder&)> catalogue = callLvlBuilder;
};

// The whole game on one device: makes the objects of every layer and connects them.
class App {
public:
    // What the loader makes, once the splash is up to hide the wait.
    struct Source {
        explicit Source(App& app);

        Sound sound;
        Shell shell;
        GameCtrl game;
        FrontCtrl front;
    };

    App(Device& device, Setup setup);

    const BuildSwitches switches;
    Runtime runtime;
    ArtPaths art;
    Layers layers;
    FolderLock savesLock;  // before the saves, which write nothing while another game holds it
    Settings settings;
    Database db;
    TapMask tapMask;
    std::optional<Source> source;

private:
    void loadSource();

    std::function<void(int, LevelBuilder&)> catalogue_;
    std::optional<Splash> splash_;
    Scope startUp_;
};

}  // namespace tolvaro
