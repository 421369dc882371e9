/*
 * Sells lives for coins in an overlay reached from the lost-life one. The coins are read once as
 * it is built and decide which offers are bright; a purchase or the back arrow ends in close(),
 * which refreshes the HUD totals and opens the lost-life overlay anew.
 */
#include "engine/Play.h"
#include "runtime/text.h"
#include "screens/SKbuild.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

constexpr float coinsY = -315;
constexpr float shortOfCoinsY = -250;

// The offers begin below the place of GET LIVES, so that a double tap on that buys nothing.
constexpr float firstOfferY = -135;
constexpr float offerGap = 147;
constexpr float priceDrop = 64;  // from an offer to its price line

class GetLives : public Overlay {
public:
    GetLives(Stage& stage, FrontCtrl& front) : Overlay(stage, front) {
        const int coins = config_.COINCOUNT;
        const auto offers = lifeOffers(shell_.switches.HD);
        title("GET MORE LIVES:");
        line(fmt::format("YOU CURRENTLY HAVE {} COINS", coins), coinsY);
        // Compares the last offer alone, so the words hold for the whole list only while that one
        // is the cheapest.
        if (coins < offers.back().price) {
            line("YOU NEED MORE COINS TO BUY MORE LIVES", shortOfCoinsY, orangeFont);
        }
        for (float y = firstOfferY; const LifeOffer& offer : offers) {
            addOffer(offer, y, coins >= offer.price);
            y += offerGap;
        }
        backArrow(Sfx::btnClick3, [this] { close(); });
    }

private:
    void addOffer(const LifeOffer& offer, float y, bool affordable) {
        Group& buy = buildBtn(*this, offer.label, y, greenFont);
        buy.alpha = affordable ? 1 : dimmed;
        line(fmt::format("COSTS {} COINS{}", withSeparators(offer.price), offer.remark),
             y + priceDrop, font3CLR);
        // Captures the offer by value, since the list it comes from ends with the constructor. A
        // dimmed offer still clicks but changes nothing.
        buy.onTap([this, offer, y, affordable] {
            click(Sfx::btnClick4);
            if (!affordable) return;
            config_.LIVESPURCHASED += offer.lives;
            pay(offer.price);
            click(Sfx::btnClick3);
            close().shield(btnSize, {0, y});
        });
    }

    // The new overlay reads the life count afresh, so after a purchase it can show CONTINUE where
    // GET LIVES stood.
    Overlay& close() {
        play().hud.updateLifeTotal();
        play().hud.updateCoinTotal();
        return updateGMlifeLost(front_);
    }
};

}  // namespace

void prepGetLives(FrontCtrl& front) {
    front.popup<GetLives>();
}

}  // namespace tolvaro
