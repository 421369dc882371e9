#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/GMsprites.h"
#include "engine/Overlays.h"
#include "engine/state.h"
#include "shell/Shell.h"

namespace tolvaro {

class LevelBuilder;
struct Play;

// Why a level is left for another, which says which one that is.
enum class NextLevel {
    successor,        // of the cleared level, on the path
    superBonusLevel,  // of the super key just caught
    bonusLevel,       // of the key that the level holds
    skip,             // the one after this level, paid for
};

// Starts and closes games, and takes a game from level to level.
class GameCtrl {
public:
    using OverlayBuilder = std::function<std::unique_ptr<Overlays>(Group& GMUI)>;

    GameCtrl(Shell& shell, std::function<void(int, LevelBuilder&)> callLvlBuilder);
    ~GameCtrl();

    // Shows the loading card until the next level is built.
    void loadLaunch(const std::string& title);

    // Opens a game on the level in `levelCalled`.
    void startGM(const OverlayBuilder& buildOverlays);
    void closeGM();

    void buildNEXTGMlevel(NextLevel why);

    // Whether the level about to be built is played as a paid bonus or super-bonus round, which
    // `why` says. The next level chooses it; a game started from the map is told before.
    void markRound(NextLevel why);
    void restartGMlevel();

    void pauseGame();
    void resumeGame();

    // After a lost ball: a new one on the paddle, and the field as it was.
    void continueGame();

    // None outside a game, and for a moment between two levels.
    Play* play() const;

    GameFlags flags;

private:
    struct Game;

    void buildGMlevel();

    Shell& shell_;
    std::function<void(int, LevelBuilder&)> callLvlBuilder_;
    Sprites sprites_;
    Owned<Group> launchLoadScrn_;
    std::unique_ptr<Game> game_;
};

inline constexpr auto bonusLevelTitle = "BUILDING BONUS LEVEL...";
inline constexpr auto superBonusTitle = "BUILDING SUPER BONUS...";

inline std::string levelTitle(int level) {
    return fmt::format("BUILDING LEVEL {}...", level);
}

}  // namespace tolvaro
