/*
 * Decides what falls where a capsule may drop, shows it falling and carries its catch to
 * `pillCtrl`. `dropPill` rolls for the extra life and otherwise leaves the choice to
 * `drawPillType`; either may end in `executePillDrop`, which replaces the one sprite and body held
 * here. From then on timers set on the sprite drive it: it appears and falls as a sensor, and its
 * first contact either removes it or, at the paddle, leads to `pillCaught`.
 */
#include "engine/GMpills.h"

#include "engine/Play.h"

namespace tolvaro {
namespace {

using enum PillType;

struct PillFacts {
    bool LevelHeader::*allowed;
    int VFXcolor;
};

// By PillType. The extra life has odds of its own in place of a switch.
constexpr std::array pillFacts{
    PillFacts{nullptr, 1},
    PillFacts{&LevelHeader::pillType2, 2},
    PillFacts{&LevelHeader::pillType3, 2},
    PillFacts{&LevelHeader::pillType4, 3},
    PillFacts{&LevelHeader::pillType5, 2},
    PillFacts{&LevelHeader::pillType6, 1},
    PillFacts{&LevelHeader::pillType7, 1},
    PillFacts{&LevelHeader::pillType8, 2},
    PillFacts{&LevelHeader::pillType9, 1},
    PillFacts{&LevelHeader::pillType10, 1},
    PillFacts{&LevelHeader::pillType11, 3},
};

constexpr int mostDraws = 8;
constexpr int firstLevelWithConsolation = 4;
constexpr Vec2 fallVelocity{0, 100};

// A capsule appears a moment after its flash. Its first touch hides it a moment later, and a
// catch takes effect a moment after that.
constexpr auto appears = 150ms;
constexpr auto goesAfterTouch = 100ms;
constexpr auto takesEffect = 150ms;

const PillFacts& factsOf(PillType type) {
    // Types count from 1 and the table from 0: type 2 reads entry 1, `pillType2`. `at` throws on a
    // type outside the table.
    return pillFacts.at(static_cast<std::size_t>(type) - 1);
}

}  // namespace

void Capsule::dropPill(Vec2 at) {
    const int roll = play_.random.percent();
    if (toolPillLive()) {
        if (roll <= play_.header.coinProb) play_.pickups().dropCoin(at);
    } else if (roll <= play_.header.xLifeProb) {
        executePillDrop(extraLife, at);
    } else {
        drawPillType(at);
    }
}

void Capsule::drawPillType(Vec2 at) {
    for (int draw = 0; draw < mostDraws; ++draw) {
        // Starts at 2, as the extra life's entry has a null `allowed`, which the next line must
        // not follow.
        const auto type = static_cast<PillType>(play_.random.between(2, pillFacts.size()));
        // A type that the level bars uses up one of the eight draws; the first allowed one ends
        // the loop, even where it drops nothing.
        if (!(play_.header.*factsOf(type).allowed)) continue;

        // A paddle or shake capsule that is held back gives a coin only in a level with coins.
        const bool coinOnlyWithCoins =
            type == longPaddle || type == shortPaddle || type == screenShake;
        if (!play_.attempt->pillCtrl.heldBack(type)) {
            executePillDrop(type, at);
        } else if (!coinOnlyWithCoins || play_.header.coinProb != 0) {
            play_.pickups().dropCoin(at);
        }
        return;
    }
    if (play_.flags.levelCalled >= firstLevelWithConsolation) play_.pickups().dropCoin(at);
}

void Capsule::executePillDrop(PillType toolPillType, Vec2 at) {
    play_.vfx().pillSpawnVFX(at, factsOf(toolPillType).VFXcolor);
    play_.sound.playSound(Sfx::pillSpawn);

    resetPill();
    toolPill_ = own(play_.field.capsuleLayer().sprite(
        play_.sprites.pillKit, sequence::pill(static_cast<int>(toolPillType)), pillSize, at));
    toolPill_->hide();
    toolPill_->after(appears, [this, toolPillType] {
        toolPill_->show();
        toolPill_->play();
        body_.emplace(play_.physics, BodyName::pill, fallingSensor(collFltrPill), pillSize,
                      *toolPill_);
        body_->setVelocity(fallVelocity);
        body_->onContact(
            [this, toolPillType](Contact contact) { catchPill(contact, toolPillType); });
    });
}

void Capsule::catchPill(Contact contact, PillType toolPillType) {
    body_->onContact({});  // the first touch decides
    if (contact.otherTag != BodyName::paddle) {
        toolPill_->after(goesAfterTouch, [this] { resetPill(); });
        return;
    }
    // Only hidden here, not reset: the sprite is kept 50 ms longer, until its second timer brings
    // the effect.
    toolPill_->after(goesAfterTouch, [this] { hidePill(); });
    toolPill_->after(takesEffect, [this, toolPillType] {
        resetPill();
        play_.attempt->pillCtrl.pillCaught(toolPillType);
    });
}

void Capsule::hidePill() {
    body_.reset();
    toolPill_->hide();
}

void Capsule::resetPill() {
    // The body was built on the sprite, so it goes first.
    body_.reset();
    toolPill_.reset();
}

}  // namespace tolvaro
