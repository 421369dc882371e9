// The pieces that one touch of the ball, or one bolt, uses up: lives, banks, chests, kill blocks.
#include <utility>

#include "engine/GMblocks/BlockAsset.h"
#include "engine/gameCtrl/endings.h"

namespace tolvaro {
namespace {

// Ball and bolt both end in use, which hides the picture and calls the derived act at most once
// between resets. They differ in the body: a ball's touch comes in a contact callback and switches
// it off soon, a bolt switches it off at once.
class OneTouch : public BlockAsset {
protected:
    OneTouch(Play& play, Cell cell, std::string_view picture, int name, Size size = fourCells)
        : BlockAsset(play),
          picture_(addPicture(picture, size, cell.centreOf(size))),
          body_(play.physics, name, fieldSensor, size, picture_.position),
          corner_(cell.corner()) {
        addScar(2, 2, cell.centreOf(fourCells));
        onBallArriving(body_, [this] {
            if (use(false)) switchOffSoon(body_);
        });
    }

    virtual void act(bool struck) = 0;

    void resetBlockDefaults() override {
        used_ = false;
        picture_.show();
        body_.setActive(true);
    }

private:
    bool use(bool struck) {
        if (std::exchange(used_, true)) return false;
        picture_.hide();
        act(struck);
        return true;
    }

    void rcvStrike() override {
        // A bolt on a piece already used up still runs strike and shows the scar, but act does not
        // run again.
        if (use(true)) body_.setActive(false);
        strike(corner_ + Vec2{30, 30});
        showScar();
    }

    Picture& picture_;
    Body body_;
    Vec2 corner_;
    bool used_ = false;
};

class ExtraLife : public OneTouch {
public:
    ExtraLife(Play& play, Cell cell) : OneTouch(play, cell, "xLifeBlock", BodyName::xLife) {}

private:
    void act(bool /*struck*/) override {
        if (!play_.flags.bonusLaunched) {
            play_.creditLife();
            return;
        }
        // With three lives in a bonus level, the first two play the sound and the flash; the third
        // brings the count level with the total, and sets the flag before the check for the end
        // runs.
        if (++play_.counters.xLivesGrabbed == play_.level.totalXLives) {
            play_.counters.bonusLivesCleared = true;
            checkBonusCleared(play_);
        } else {
            play_.sound.playSound(Sfx::xLifeGrab);
            play_.vfx().xLifeVFX();
        }
        play_.hud.updateLifeTotal();
    }
};

// What sets a bank apart from a chest, as data for Treasure. Treasure keeps a reference, so a
// Hoard must outlive it, as the two constants below do.
struct Hoard {
    const char* picture;
    int name;
    int fewest;
    int most;
    bool withGems;  // as many as coins
    Sfx sound;
    void (VFX::*flash)();
};

constexpr Hoard bank{"bankBlock", BodyName::bank, 8, 15, false, Sfx::bankGrab, &VFX::bankVFX};
constexpr Hoard chest{"chestBlock", BodyName::chest, 6, 12, true, Sfx::chestGrab, &VFX::chestVFX};

// Its batch is made ahead of time, so that a bonus level can show all that could be caught: the
// coins a moment after the build or a replay, the gems a little later, and they fall a moment
// after the touch.
constexpr auto coinsMadeAfter = 300ms;
constexpr auto gemsMadeAfter = 400ms;
constexpr auto batchFallsAfter = 250ms;

class Treasure : public OneTouch {
public:
    Treasure(Play& play, Cell cell, const Hoard& hoard)
        : OneTouch(play, cell, hoard.picture, hoard.name),
          hoard_(hoard),
          count_(play.random.between(hoard.fewest, hoard.most)) {
        // count_ is drawn once per build, so the tally grows here and not in fill, which runs
        // again at each replay.
        if (play.flags.bonusLaunched) play.level.bonusCoinTally += count_;
        fill();
    }

private:
    void fill() {
        // `batch` refers to a member vector, so the reference still holds when the delayed call
        // fills it; `pregen` is a pointer to a member function, copied into that call.
        const auto make = [this](Duration delay, std::vector<Pregen*>& batch, auto pregen) {
            pending_.after(delay, [this, &batch, pregen] {
                for (int i = 0; i < count_; ++i) batch.push_back(&(play_.pickups().*pregen)());
            });
        };
        coins_.clear();
        gems_.clear();
        make(coinsMadeAfter, coins_, &Pickups::pregenCoin);
        if (hoard_.withGems) make(gemsMadeAfter, gems_, &Pickups::pregenGem);
    }

    void act(bool /*struck*/) override {
        ++play_.counters.banksGrabbed;
        play_.sound.playSound(hoard_.sound);
        (play_.vfx().*hoard_.flash)();
        pending_.after(batchFallsAfter, [this] {
            // exchange empties the member before anything is activated, so no piece of a batch is
            // set falling twice.
            for (Pregen* gem : std::exchange(gems_, {})) gem->activatepregen();
            for (Pregen* coin : std::exchange(coins_, {})) coin->activatepregen();
        });
    }

    void resetBlockDefaults() override {
        OneTouch::resetBlockDefaults();
        fill();
    }

    const Hoard& hoard_;
    int count_;
    std::vector<Pregen*> coins_;
    std::vector<Pregen*> gems_;
};

// Destroys the ball that touches it. An invincible ball clears it unharmed.
class KillBlock : public OneTouch {
public:
    KillBlock(Play& play, Cell cell, int size)
        : OneTouch(play, cell, numbered("killBlock", size), BodyName::killBlk,
                   size == 1 ? oneCell : fourCells) {}

private:
    // By now use has hidden the block and marked it used, so a bolt or an invincible ball clears
    // it too; the early return only spares the ball.
    void act(bool struck) override {
        if (struck || play_.effects.invincActive) return;
        play_.vfx().redFlashVFX();
        play_.sound.playSound(Sfx::ballDeath);
        play_.mechanics().killBall();
    }
};

}  // namespace

void Level::buildXLifeBlk(int row, int col) {
    place<ExtraLife>(Cell{row, col});
}

// The total must match the number of life blocks built in a bonus level, as the last one taken is
// known by it. buildXLifeBlk on its own does not count.
void Level::bonusXLife(int row, int col) {
    ++play.level.totalXLives;
    buildXLifeBlk(row, col);
}

void Level::buildBankBlk(int row, int col) {
    place<Treasure>(Cell{row, col}, bank);
}

void Level::buildChestBlk(int row, int col) {
    place<Treasure>(Cell{row, col}, chest);
}

void Level::buildKillBlk(int row, int col, int size) {
    place<KillBlock>(Cell{row, col}, size);
}

}  // namespace tolvaro
