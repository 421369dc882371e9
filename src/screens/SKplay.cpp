/*
 * Builds the level map and starts what the player picks on it. The constructor makes a group for
 * each level in the tile table; a locked level gets at most a ghost, and an unlocked one also its
 * face and a tap handler. A tap goes to choose(), which raises the tap mask, records the level,
 * and then launches it or opens a popup for a bonus level not yet bought. The popup reads the
 * level back from levelCalled, so that is set before it opens.
 */
#include "screens/SKbuild.h"
#include "screens/SKlvlBtns.h"
#include "screens/WayIn.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// Further on, the path runs where the title stands.
constexpr int lastProgressWithTitle = 96;
constexpr float titleY = SKtitleY - 40;
constexpr float subtitleY = SKtitleY + 10;
constexpr Size glowSize{120, 120};

class LevelMap : public Page {
public:
    LevelMap(Stage& stage, FrontCtrl& front) : Page(stage, front), activeLevel_(config_.ACTVLVL) {
        // Level 97 is the first of the path in row 1, whose tiles span y from -400 to -350, and
        // the subtitle stands at -390.
        if (config_.LVLPROGRESS <= lastProgressWithTitle) {
            title("LEVEL SELECT", titleY);
            line("CHOOSE A LEVEL TILE BELOW TO PLAY", subtitleY);
        }
        // Ends at the first number without a tile, which is 155, so the numbers in the table must
        // have no gap.
        for (int level = 1; const auto place = tilePlace(level); ++level) {
            buildLvlTile(group(*place), level);
        }
        glow_ = &picture(shell_.art.skinImgPath("lvlTileGlow"), glowSize);
        glow_->look.additive = true;
        placeTileGlow(activeLevel_);
        backArrow(Sfx::btnClick1, [this] { backTo(front_.FEhome()); });
    }

private:
    void buildLvlTile(Group& tile, int level) {
        drawGhostTile(tile, level, config_.LVLPROGRESS);
        if (!shell_.db.row(level).unlocked) return;
        relock(level);
        // Read after relock(), so that the copy kept by the tap handler holds the cleared
        // lvlBought and not the old one.
        const LevelRow row = shell_.db.row(level);

        if (level <= lastPathLevel) {
            drawPathTile(tile, shell_.art, level, row.completed, level == activeLevel_);
        } else {
            drawBonusTile(tile, shell_.art, level, row.bUnlocked);
            if (shell_.switches.TESTMODE) {
                log_("{}BONUS LEVEL {} SETTINGS >>> lvlRelock={:d} / playCount={} / lvlBought={:d}",
                     isBonusLevel(level) ? "" : "SUPER ", level, row.bUnlocked, row.playCount,
                     row.lvlBought);
            }
        }
        tile.onTap([this, level, row] { choose(level, row); });
    }

    // A level that is not open is not paid for either.
    void relock(int level) {
        if (level <= lastPathLevel || shell_.db.row(level).bUnlocked) return;
        shell_.db.update(level, {.playCount = 0, .lvlBought = false});
    }

    void placeTileGlow(int level) {
        const auto place = tilePlace(level);
        // A level without a tile, such as 0, hides the glow. Level 1 has its corner at {-50, 0},
        // so its glow is centred on {-26, 24}.
        glow_->visible = place.has_value();
        glow_->position = place.value_or(Vec2{}) + tileCentre;
    }

    void choose(int level, const LevelRow& row) {
        // Raised first, so that a second tap does not choose another level while this one is being
        // opened.
        shell_.tapMask.buildTapMask();
        game_.flags.levelCalled = level;
        setActiveLevel(level);
        click(Sfx::btnClick1);

        if (level <= lastPathLevel) {
            front_.launch(levelTitle(level), NextLevel::successor);
        } else if (isBonusLevel(level)) {
            chooseBonus(level, row);
        } else {
            chooseSuperBonus(level, row);
        }
    }

    void chooseBonus(int level, const LevelRow& row) {
        log_("calling bonus level:{} >> current bought status is:{:d}", level, row.lvlBought);
        placeTileGlow(level);
        if (row.lvlBought) {
            front_.launch(bonusLevelTitle, NextLevel::bonusLevel);
            return;
        }
        log_(">> current relock status is:{:d}", row.bUnlocked);
        shell_.db.update(level, {.playCount = 0});
        // bUnlocked says whether the key is held, and so whether the popup offers the round or the
        // levels that have the key.
        launchKeyEntry(front_, WayIn::overMap(front_, *this), row.bUnlocked);
    }

    void chooseSuperBonus(int level, const LevelRow& row) {
        log_("calling SUPER bonus level:{} >> current bought status is:{:d}", level, row.lvlBought);
        // The glow goes to the level that was active when the map was built, not to the tapped one
        // as for a bonus level.
        placeTileGlow(activeLevel_);
        if (row.lvlBought) {
            front_.launch(superBonusTitle, NextLevel::superBonusLevel);
        } else {
            popupSprBnsLevel(front_, WayIn::overMap(front_, front_.shell.layers.FEgroup));
        }
    }

    int activeLevel_;  // as it was when the map was built
    Picture* glow_;
};

}  // namespace

void buildSKplay(FrontCtrl& front) {
    front.FEhome().hide();
    front.screens().add<LevelMap>(front);
}

}  // namespace tolvaro
