// Gems that lie in the open, behind a window or in a safe.
#include <utility>

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {
namespace {

// The small picture lies in the cell; the large one stays hidden at its corner until the ball
// takes the gem, and then flies to the coin counter. Build and replay both go through layOut, so
// whatever take changes must be put back there.
class LyingGem : public BlockAsset {
public:
    LyingGem(Play& play, Cell cell, Gem kind)
        : BlockAsset(play),
          gem_(factsOf(kind)),
          corner_(cell.corner()),
          small_(addPicture(std::string(gem_.prefix) + "Sing", oneCell, cell.centreOf(oneCell))),
          large_(own(play.layers.GMVFX.picture(play.art.blkPath(largePicture(gem_)), {112, 112}))),
          body_(play.physics, BodyName::gem, fieldSensor, Circle{10}, small_.position) {
        layOut();
        onBallArriving(body_, [this] { take(); });
    }

private:
    // Where it was placed, and counted among what a bonus level offers.
    void layOut() {
        taken_ = false;
        small_.show();
        large_->hide();
        // A quarter of 112 is 28, the size the flight starts from. An earlier flight has left the
        // picture elsewhere, at half size and turned, so all three have to be set again.
        large_->set({.at = corner_, .scale = 0.25, .rotation = 0});
        body_.setActive(true);
        play_.offerCoins(gem_.worth);
    }

    void take() {
        // The body is only switched off soon, so a further contact may still come; the flag lets
        // the gem be credited once between resets.
        if (std::exchange(taken_, true)) return;
        play_.creditCoins(gem_.worth);
        play_.hud.updateScore(10 * gem_.worth);
        play_.sound.playSound(Sfx::gemCatch);
        small_.hide();
        switchOffSoon(body_);

        large_->show();
        large_->to({.at = Vec2{}, .scale = 1, .rotation = -360}, 250ms).within(pending_);
        pending_.after(350ms, [this] {
            large_->to({.at = coinCounter, .scale = 0.5, .rotation = 720}, 650ms)
                .within(pending_)
                .then([this] { large_->hide(); });
        });
    }

    void resetBlockDefaults() override { layOut(); }

    const GemFacts& gem_;
    Vec2 corner_;
    Picture& small_;
    Owned<Picture> large_;
    Body body_;
    bool taken_ = false;
};

// Cracks a little at each hit. Common gems fall one a hit, a precious one only at the last crack.
class GemWindow : public BlockAsset {
public:
    // The number of frames sets how many hits it takes. A common window with 3 gems gets frames 3
    // to 6, four in all: hits one to three each drop a gem and the fourth breaks it. A precious
    // one ignores `gems`, uses all six frames, drops its gem at the fifth hit and breaks at the
    // sixth.
    GemWindow(Play& play, Cell cell, Gem kind, int gems)
        : BlockAsset(play),
          kind_(kind),
          precious_(kind == Gem::diamond || kind == Gem::amber || kind == Gem::sapphire),
          heart_(cell.corner() + Vec2{30, 30}),
          frames_(
              addFaces(series(factsOf(kind).prefix, precious_ ? 1 : lastFrame - gems, lastFrame),
                       fourCells, cell.centreOf(fourCells))),
          body_(play.physics, BodyName::block, blockPhysics, fourCells, cell.centreOf(fourCells)) {
        addScar(2, 2, cell.centreOf(fourCells));
        if (play.flags.bonusLaunched) play.level.bonusCoinTally += factsOf(kind).worth;
        onBallLeaving(body_, [this] {
            if (!broken()) hit();
        });
    }

private:
    static constexpr int lastFrame = 6;

    bool broken() const { return hits_ == frames_.count(); }

    void hit() {
        ++hits_;
        if (broken()) {
            shatter();
            return;
        }
        frames_.show(hits_);
        play_.sound.playSound(Sfx::doorHit);
        play_.hud.updateScore(10);
        if (!precious_ || hits_ == frames_.count() - 1) {
            play_.pickups().dropGem(kind_, heart_);
        } else {
            // A precious window that has not yet dropped its gem forgets the bolt, so later bolts
            // can go on cracking it until one knocks the gem out.
            struck_ = false;
        }
    }

    void shatter() {
        frames_.picture().hide();
        if (struck_) {
            showScar();
            body_.setActive(false);
        } else {
            play_.vfx().spawnPoofVFX(heart_);
            play_.sound.playSound(Sfx::blkDeath);
            switchOffSoon(body_);
        }
        play_.hud.updateScore(struck_ ? 100 : 20);
    }

    void rcvStrike() override {
        // The flag goes up before hit runs, since hit may lower it again and shatter reads it. A
        // broken window leaves it alone.
        if (!broken() && !std::exchange(struck_, true)) hit();
        strike(heart_);
    }

    void resetBlockDefaults() override {
        hits_ = 0;
        struck_ = false;
        frames_.show(0);
        frames_.picture().show();
        body_.setActive(true);
    }

    Gem kind_;
    bool precious_;
    Vec2 heart_;
    Faces frames_;
    Body body_;
    int hits_ = 0;
    bool struck_ = false;  // a bolt has knocked a gem out, and no other bolt will
};

// Opens at the eighth hit, and then lets its gems out one by one.
class GemSafe : public BlockAsset {
public:
    GemSafe(Play& play, Cell cell, int gems)
        : BlockAsset(play),
          corner_(cell.corner()),
          dents_(addFaces(series("safe", 1, 5), nineCells, cell.centreOf(nineCells))),
          body_(play.physics, BodyName::block, blockPhysics, nineCells, cell.centreOf(nineCells)),
          dropCount_(play.runtime.clock, play.flags, dropTick),
          gems_(gems) {
        onBallArriving(body_, [this] { opened() ? play_.sound.playSound(Sfx::safeHit) : hit(); });
    }

private:
    static constexpr int hitsToOpen = 8;

    // Its gems come out one by one: the first soon after it opens, then one every ten ticks.
    static constexpr auto dropTick = 50ms;
    static constexpr int firstDropTicks = 2;
    static constexpr int dropTicks = 10;

    bool opened() const { return hits_ == hitsToOpen; }

    void hit() {
        // Whole-number division shows a new dent at every second hit: hits 1 to 8 give frames 0,
        // 1, 1, 2, 2, 3, 3, 4. The count goes up first, so below the eighth hit already finds the
        // safe opened.
        dents_.show(++hits_ / 2);
        play_.sound.playSound(opened() ? Sfx::safeOpen : Sfx::safeHit);
        play_.hud.updateScore(opened() ? 250 : 25);
        if (opened()) pour(gems_, firstDropTicks);
    }

    // Each drop starts the countdown for the next, with one gem fewer. Five gems fall about 100,
    // 600, 1100, 1600 and 2100 ms after the opening. The test comes after the drop, so gemsLeft
    // must be at least 1 at the start.
    void pour(int gemsLeft, int ticks) {
        dropCount_.start(ticks, [this, gemsLeft] {
            play_.pickups().dropGem(safeGem(play_.random.between(1, 50)), corner_ + Vec2{30, 30});
            if (gemsLeft > 1) pour(gemsLeft - 1, dropTicks);
        });
    }

    void rcvStrike() override {
        if (!opened()) hit();
        strike(corner_ + Vec2{42, 42});
    }

    void resetBlockDefaults() override {
        // A pour still under way has to end here, or the closed safe would go on dropping gems.
        dropCount_.stop();
        hits_ = 0;
        dents_.show(0);
    }

    Vec2 corner_;
    Faces dents_;
    Body body_;
    TickCounter dropCount_;
    int gems_;
    int hits_ = 0;
};

}  // namespace

void Level::placeGem(int row, int col, int kind) {
    place<LyingGem>(Cell{row, col}, gemOfKind(kind, play.random));
}

void Level::buildGemWindow(int row, int col, int kind, int gems) {
    place<GemWindow>(Cell{row, col}, gemOfKind(kind, play.random), gems);
}

// Zero or less asks for a drawn number from 5 to 8. It is drawn once, at the build, so a replay
// pours as many again, though the kind is drawn afresh for each drop.
void Level::buildGemSafe(int row, int col, int gems) {
    place<GemSafe>(Cell{row, col}, gems > 0 ? gems : play.random.between(5, 8));
}

}  // namespace tolvaro
