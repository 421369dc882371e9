// Breakable and unbreakable blocks.
#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {
namespace {

constexpr int hitPoints = 10;
constexpr int breakPoints = 20;
constexpr int strikePoints = 100;
constexpr int passPointsPerPicture = 25;

// Measured in cells; a w of 1 gives a width of 26, any other 56.
struct Footprint {
    int w;
    int h;
    Cell cell;

    Size size() const { return {w == 1 ? 26 : 56, 28 * h}; }
    Vec2 centre() const { return cell.centreOf(size()); }
    Vec2 scarCentre() const { return cell.corner() + Vec2{14 * w, 14 * h}; }
    bool upright() const { return w == 1 && h == 2; }
};

// Breaks in stages under the ball, at one touch of the invincible ball, or by lightning.
// Destruction only hides the picture and switches the body off, so resetBlockDefaults() can bring
// the same block back.
class Block : public BlockAsset {
public:
    Block(Play& play, Footprint place, int art, int first, int last, int ticketWeight)
        : BlockAsset(play),
          stages_(addStages(place, art, first, last)),
          body_(play.physics, BodyName::block, blockPhysics, place.size(), place.centre()),
          heart_(place.cell.corner() + Vec2{place.w == 1 ? 14 : 30, place.h == 1 ? 14 : 30}),
          ticketWeight_(ticketWeight) {
        addScar(place.w, place.h, place.centre());
        onBallArriving(body_, [this] {
            // The body stays active for 100 ms after the ball destroys the block, and destroyed_
            // keeps a second touch in that time from scoring again.
            if (!destroyed_) play_.effects.invincActive ? pass() : hit();
        });
    }

private:
    // An upright block is a lying one, turned.
    Faces addStages(Footprint place, int art, int first, int last) {
        const bool turn = place.upright();
        // A 1x2 block borrows the 2x1 pictures at 56 by 26, turned by 90 degrees.
        const auto prefix =
            turn ? fmt::format("2x1/{}-", art) : fmt::format("{}x{}/{}-", place.w, place.h, art);
        return addFaces(series(prefix, first, last), turn ? Size{56, 26} : place.size(),
                        place.centre(), turn ? 90 : 0);
    }

    void hit() {
        // With three pictures, two hits show faces 1 and 2 and the third destroys. The big ball
        // destroys on the first hit.
        if (++damage_ < stages_.count() && !play_.effects.bigBallActive) {
            stages_.show(damage_);
            play_.sound.playSound(Sfx::blkHit);
            play_.hud.updateScore(hitPoints);
            return;
        }
        destroy(breakPoints);
        const int roll = play_.random.percent();
        play_.vfx().spawnPoofVFX(heart_);
        // One roll serves both limits, so coinProb includes the pill's share: with 10 and 30,
        // rolls up to 10 drop a pill and 11 to 30 a coin.
        if (roll <= play_.header.toolPillProb) {
            play_.attempt->capsule.dropPill(heart_);
        } else if (roll <= play_.header.coinProb) {
            play_.pickups().dropCoin(heart_);
        }
        play_.sound.playSound(Sfx::blkDeath);
        switchOffSoon(body_);
        play_.mechanics().checkMinVel();
    }

    void pass() {
        destroy(passPointsPerPicture * stages_.count());
        switchOffSoon(body_);
        play_.sound.playSound(Sfx::invincBlk);
    }

    // Callers check destroyed_ first, or points and tickets would count twice.
    void destroy(int points) {
        destroyed_ = true;
        stages_.picture().hide();
        play_.counters.ticketRevealCount += ticketWeight_;
        play_.hud.updateScore(points);
    }

    void rcvStrike() override {
        if (!destroyed_) {
            destroy(strikePoints);
            // At once, since no ball has to bounce off here.
            body_.setActive(false);
        }
        strike(heart_);
        showScar();
    }

    void INVINCswitch(bool passable) override { body_.setSensor(passable); }

    void resetBlockDefaults() override {
        destroyed_ = false;
        damage_ = 0;
        stages_.show(0);
        stages_.picture().show();
        body_.setActive(true);
    }

    Faces stages_;
    Body body_;
    Vec2 heart_;  // where its puff, its drop and a bolt go
    int ticketWeight_;
    int damage_ = 0;
    bool destroyed_ = false;
};

// Never breaks: the ball just bounces off, and lightning leaves at most a scar.
class DeadBlock : public BlockAsset {
public:
    DeadBlock(Play& play, Footprint place, int style)
        : BlockAsset(play),
          body_(play.physics, BodyName::deadBlk, blockPhysics, place.size(), place.centre()),
          heart_(place.scarCentre()) {
        addPicture(fmt::format("deadBlock{}-{}x{}", style, place.w, place.h), place.size(),
                   place.centre());
        addScar(place.w, place.h, heart_);
    }

private:
    void rcvStrike() override {
        strike(heart_);
        showScar();
    }

    Body body_;
    Vec2 heart_;
};

}  // namespace

void Level::buildBlk(int w, int h, int row, int col, int art, int hits, int tix, int first) {
    // hits is the number of the last picture, so first 1 and hits 3 take three hits, while first 2
    // and hits 3 take two. With TIX a 2x1 block weighs 2.
    place<Block>(Footprint{w, h, {row, col}}, art, first, hits, tix == TIX ? w * h : tix);
}

void Level::buildDeadBlk(int w, int h, int row, int col, int style) {
    place<DeadBlock>(Footprint{w, h, {row, col}}, style);
}

}  // namespace tolvaro
