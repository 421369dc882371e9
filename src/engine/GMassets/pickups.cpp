/*
 * Makes coins and gems, lets them fall and pays out the ones that are caught. Pickups puts each in
 * its group; a dropped one times its own start, while a pregenerated one waits hidden until its
 * holder calls activatepregen(). That gives it a body, whose contact leads to collect() or
 * straight to leave(). A caught pickup first flies to the coin counter, and both ways end in
 * leave(), which updates the tally of a bonus level and removes the pickup.
 */
#include "engine/GMassets/pickups.h"

#include "engine/gameCtrl/endings.h"

namespace tolvaro {
namespace {

constexpr float catchLine = 440;  // between the paddle and the kill zone

enum class Origin { pregen, dropped };

// A dropped pickup is put in place a moment after it is made, and falls a moment later.
constexpr auto placedAfter = 100ms;
constexpr auto fallsAfter = 250ms;

class Pickup : public Group, public Pregen {
public:
    // A dropped pickup takes a moment to appear.
    void drop(std::optional<Vec2> at) {
        // Drawn only when the wait is over, so the paddle's range is the one in force then. The
        // fall comes 150 ms later, with the place already set.
        after(placedAfter, [this, at] { position = at ? *at : placeAboveField(); });
        after(fallsAfter, [this] { activatepregen(); });
    }

    void wait() { position = placeAboveField(); }

protected:
    struct Value {
        int coins;
        int points;
        int towardsTally;  // of a bonus level
        int sideMargin;    // that it keeps from the ends of the paddle's range
        Sfx catchSound;
    };

    Pickup(Stage& stage, Play& play, Origin origin, const Value& value)
        : Group(stage), play_(play), origin_(origin), value_(value) {
        hide();
        // Counted when made, whether or not it is ever caught.
        play.offerCoins(value.coins);
    }

    Body& fall(int name, float radius, Vec2 velocity) {
        show();
        body_.emplace(play_.physics, name, fallingSensor(collFltrCoin), Circle{radius}, *this);
        body_->setVelocity(velocity);
        // A contact at y 430 is a catch; at 440 or beyond it is a miss.
        body_->onContact([this](Contact) { position.y < catchLine ? collect() : leave(); });
        return *body_;
    }

    // To the coin counter, ending with leave().
    virtual void flyHome() = 0;

    void leave() {
        if (play_.flags.bonusLaunched) {
            // Missed pickups count here as well as caught ones.
            play_.counters.bonusCoinsCleared += value_.towardsTally;
            checkBonusCleared(play_);
        }
        remove();
    }

    Play& play_;
    Origin origin_;

private:
    Vec2 placeAboveField() {
        const Paddle& paddle = play_.paddle();
        const int margin = value_.sideMargin;
        // y comes out between -700 and -510, in steps of 10.
        return {play_.random.between(paddle.paddMaxXL() + margin, paddle.paddMaxXR() - margin),
                -500 - 10 * play_.random.between(1, 20)};
    }

    void collect() {
        // Without a body it can make no further contact, so it pays once and flies home
        // undisturbed.
        body_.reset();
        play_.creditCoins(value_.coins);
        play_.hud.updateScore(value_.points);
        play_.sound.playSound(value_.catchSound);
        flyHome();
    }

    Value value_;
    std::optional<Body> body_;
};

class FallingCoin : public Pickup {
public:
    FallingCoin(Stage& stage, Play& play, Origin origin, Coin kind)
        : Pickup(stage, play, origin, valueOf(kind == Coin::five ? 5 : 1)),
          spinner_(sprite(play.sprites.coinKit,
                          kind == Coin::five ? sequence::coin1 : sequence::coin2, coinSize)) {}

private:
    // A five is worth 5 coins and 500 points, yet moves the tally by 1, where a gem moves it by
    // its worth.
    static Value valueOf(int coins) { return {coins, 100 * coins, 1, 0, Sfx::coinGrab}; }

    void activatepregen() override {
        // Speeds run from 160 to 340.
        fall(BodyName::coin, 16, {0, 140 + 20 * play_.random.between(1, 10)});
        spinner_.play();
    }

    void flyHome() override {
        const Vec2 target = origin_ == Origin::pregen ? coinCounter : coinCounter - Vec2{0, 20};
        after(100ms, [this, target] {
            to({.at = target, .alpha = 0.5}, 800ms).then([this] { leave(); });
        });
    }

    Sprite& spinner_;
};

class FallingGem : public Pickup {
public:
    FallingGem(Stage& stage, Play& play, Origin origin, Gem kind, float angularDamping)
        : Pickup(stage, play, origin, valueOf(factsOf(kind))),
          pearl_(kind == Gem::pearl),
          angularDamping_(angularDamping) {
        picture(play.art.blkPath(largePicture(factsOf(kind))), {112, 112});
        if (play.switches.HD) set({.scale = 0.5});
    }

private:
    static Value valueOf(const GemFacts& gem) {
        return {gem.worth, gem.points, gem.worth, 60, Sfx::gemCatch};
    }

    void activatepregen() override {
        Random& random = play_.random;
        const bool pregen = origin_ == Origin::pregen;
        // Sideways from -28 to 30, downwards from 242 to 300.
        const Vec2 velocity{2 * (random.between(1, 30) - 15), 240 + 2 * random.between(1, 30)};
        Body& body = fall(BodyName::gem, pregen ? 16 : 8, velocity);
        if (pregen || !pearl_) body.spin(1, angularDamping_);
    }

    // It is shown off in the middle of the screen first.
    void flyHome() override {
        const bool pregen = origin_ == Origin::pregen;
        to({.at = Vec2{}, .scale = 1, .rotation = 0}, pregen ? 250ms : 350ms);
        // Leaves it at rest for 100 ms, or 150 ms when dropped, and starts the 650 ms flight from
        // rotation 0, so 720 makes two full turns.
        after(pregen ? 350ms : 500ms, [this, pregen] {
            to({.at = coinCounter, .scale = 0.5, .rotation = pearl_ ? 0 : 720, .alpha = 0.4}, 650ms)
                .eased(pregen ? Easing::linear : Easing::inExpo)
                .then([this] { leave(); });
        });
    }

    bool pearl_;
    float angularDamping_;
};

}  // namespace

Pickups::Pickups(Play& play) : play_(play), GMcoins_(own(play.layers.GMVFX.group())) {}

Coin Pickups::drawCoin() {
    return play_.random.between(1, 5) == 1 ? Coin::five : Coin::one;
}

void Pickups::dropCoin(std::optional<Vec2> at, std::optional<Coin> kind) {
    // drawCoin() runs only when no kind is given, so a fixed kind uses up no random number.
    GMcoins_->add<FallingCoin>(play_, Origin::dropped, kind ? *kind : drawCoin()).drop(at);
}

void Pickups::dropGem(Gem kind, std::optional<Vec2> at) {
    GMcoins_->add<FallingGem>(play_, Origin::dropped, kind, at ? 1.0F : 0.5F).drop(at);
    play_.sound.playSound(Sfx::gemSpawn);
}

Pregen& Pickups::pregenCoin() {
    Pickup& coin = GMcoins_->add<FallingCoin>(play_, Origin::pregen, drawCoin());
    coin.wait();
    return coin;
}

Pregen& Pickups::pregenGem() {
    const Gem kind = treasureGem(play_.random.percent());
    Pickup& gem = GMcoins_->add<FallingGem>(play_, Origin::pregen, kind, 0.5F);
    gem.wait();
    return gem;
}

}  // namespace tolvaro
