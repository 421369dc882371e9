#pragma once

#include "engine/state.h"
#include "runtime/Group.h"
#include "shell/save.h"

namespace tolvaro {

struct Play;

// The strip across the top: score, coins, lives and the level's name. A bonus level shows what was
// caught out of what could be.
class HUD {
public:
    explicit HUD(Play& play);

    // Shows the counters as they stand.
    void resetHUD();

    void updateScore(int scoreToAdd);
    void updateCoinTotal();

    // Also forgives a debt of lives.
    void updateLifeTotal();

private:
    Text& addText(Color color, float x, Vec2 anchor);

    Play& play_;
    Owned<Group> strip_;
    Text& scoreText_;
    Text& coinText_;
    Text& livesText_;
};

}  // namespace tolvaro
