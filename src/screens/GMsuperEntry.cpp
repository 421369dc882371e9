/*
 * Admits the player to the super bonus level by one of two routes, chosen by whether the level's
 * row says completed. A won level offers a round for coins at once. Otherwise the overlay switches
 * between a ticket view and a ticket picker, both drawn into one replaceable group, until enough
 * tickets are held to be spent on admission. Both routes mark the level as bought and then hand
 * over to the WayIn given by the caller, which also handles turning back.
 */
#include <algorithm>

#include "engine/Play.h"
#include "runtime/text.h"
#include "screens/SKbuild.h"
#include "screens/WayIn.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

constexpr int dimmerOpacity = 220;  // a little darker than the other overlays

// From the top down.
constexpr float linesY = -340;
constexpr float buttonY = -225;
constexpr float infoY = -152;
constexpr float mapAfterRoundY = -55;  // LEVEL MAP, below a round's offer
constexpr float mapAfterTicketsY = 290;

constexpr int mostTicketsPictured = 5;
constexpr Size ticketsPictureSize{500, 200};

// The ticket picker: its count between two arrows, the price, and what the coins allow.
constexpr float countY = -55;
constexpr float arrowX = 120;
constexpr float priceY = 35;
constexpr float verdictY = 80;
constexpr float pickerLineSize = 32;
constexpr float shortOfCoinsSize = 34;
constexpr float doneY = 170;

std::string ticketsInWords(int tickets) {
    return fmt::format("{} {}", tickets, tickets == 1 ? "TICKET" : "TICKETS");
}

// The first admission costs tickets and lasts until the level is won. After that a round costs
// coins.
class SuperEntry : public Overlay {
public:
    // From the map the level is the one called; over a level clear it is the one whose superkey
    // was caught, as levelCalled still names the level just played. The level is worked out from
    // way_, not from the parameter, which has been moved from by then.
    SuperEntry(Stage& stage, FrontCtrl& front, WayIn way)
        : Overlay(stage, front, dimmerOpacity),
          way_(std::move(way)),
          level_(way_.fromMap() ? game_.flags.levelCalled : play().counters.superkeyGrabbed) {
        const bool won = shell_.db.row(level_).completed;
        log_("levelCalled={} >> current COMPLETE status is:{:d}", game_.flags.levelCalled, won);

        title("SUPER BONUS LEVEL");
        won ? offerRound() : offerAdmission();
        button("LEVEL MAP", won ? mapAfterRoundY : mapAfterTicketsY, font3CLR, Sfx::btnClick1,
               [this] { way_.turnBack(); });
    }

private:
    std::string coinsLine() const {
        return fmt::format("YOU HAVE {} COINS", withSeparators(config_.COINCOUNT));
    }

    void offerRound() {
        twoLines(fmt::format("THIS LEVEL REQUIRES A {} COIN", withSeparators(ticketCost)),
                 "PURCHASE TO PLAY A ROUND", linesY);
        line(coinsLine(), infoY, font3CLR);
        button("PLAY LEVEL", buttonY, greenFont, Sfx::btnClick4, [this] {
            shell_.db.update(level_, {.lvlBought = true});
            pay(ticketCost);
            way_.enter(NextLevel::superBonusLevel, superBonusTitle);
        }).alpha = config_.COINCOUNT >= ticketCost ? 1 : dimmed;
    }

    // The number 5 is written into these words and the USE 5 TICKETS label, while the branches
    // test admissionTickets; a change to that constant must reach the words too.
    void offerAdmission() {
        twoLines("THIS LEVEL REQUIRES 5 TICKETS", "FOR ADMISSION TO PLAY IT", linesY);
        showTickets();
        log_("need to {} tickets", config_.tickets() < admissionTickets ? "BUY" : "SPEND");
    }

    // The part that changes is built anew each time: this puts an empty group in place of the last.
    Group& swapView() {
        log_("totalTix={}", config_.tickets());
        // Null only before the first view. Later calls often come from a tap on a button inside
        // the very group being replaced, such as DONE or an arrow.
        if (changing_ != nullptr) retire(*changing_);
        changing_ = &group();
        return *changing_;
    }

    void showTickets() {
        Group& view = swapView();
        const int tickets = config_.tickets();
        view.text("YOU CURRENTLY HAVE " + ticketsInWords(tickets), lineSize, font3CLR, {0, infoY});
        // There is a picture name for each count up to five: 0 tickets ask for ticket0.png, and 7
        // ask for ticket5.png.
        view.picture(fmt::format("art/ticket{}.png", std::min(tickets, mostTicketsPictured)),
                     ticketsPictureSize);
        if (tickets >= admissionTickets) {
            // Buttons are made on the overlay and then moved into the view, so that they go when
            // the next view replaces it.
            button("USE 5 TICKETS", buttonY, greenFont, Sfx::btnClick4, [this] {
                admit();
            }).moveTo(view);
        } else {
            button("BUY TICKETS", buttonY, goldFont, Sfx::btnClick4, [this] {
                showPicker();
            }).moveTo(view);
        }
    }

    // Rebuilt in full after each arrow tap, which keeps the price, the brightness and the cost
    // held by the buy button in step with count_.
    void showPicker() {
        Group& view = swapView();
        const int cost = count_ * ticketCost;
        const bool affordable = config_.COINCOUNT >= cost;
        view.text(coinsLine(), lineSize, font3CLR, {0, infoY});

        Group& buy = button("BUY TICKETS", buttonY, goldFont, Sfx::btnClick4, [this, cost] {
            // Must precede showTickets(), which reads the ticket total again to choose between USE
            // and BUY.
            config_.TICKETSPURCHASED += count_;
            pay(cost);
            showTickets();
            // The view just shown has its own button at this same place, so the shield covers it
            // against the second tap of a double tap.
            shield(btnSize, {0, buttonY});
        });
        buy.alpha = affordable ? 1 : dimmed;
        buy.moveTo(view);

        view.text(std::to_string(count_), 2 * SKtitleSize, goldFont, {0, countY});
        // The steps give both side and direction: -1 puts an arrow at x -120 that lowers the
        // count, 1 puts one at 120 that raises it.
        for (const int step : {-1, 1}) {
            arrow(view, {arrowX * static_cast<float>(step), countY}, step > 0).onTap([this, step] {
                click(Sfx::btnClick4);
                // Keeps the count from 1 to admissionTickets. At 1, the left arrow gives 0, which
                // is clamped back to 1, and the same view is drawn again.
                count_ = std::clamp(count_ + step, 1, admissionTickets);
                showPicker();
            });
        }
        view.text(fmt::format("{} COSTS {} COINS", ticketsInWords(count_), withSeparators(cost)),
                  pickerLineSize, white, {0, priceY});
        if (affordable) {
            view.text("YOU HAVE " + ticketsInWords(config_.tickets()), pickerLineSize, font3CLR,
                      {0, verdictY});
        } else {
            view.text("YOU NEED MORE COINS!", shortOfCoinsSize, orangeFont, {0, verdictY});
        }
        // Leaves without buying. count_ is kept, so the picker opens at the same number next time.
        button("DONE", doneY, greenFont, Sfx::btnClick2, [this] { showTickets(); }).moveTo(view);
    }

    // Marks the level open and paid for, takes the tickets and saves the settings before entering,
    // so the level starts with the admission already recorded.
    void admit() {
        log_("calling to purchase the super bonus level #{}", level_);
        shell_.db.update(level_, {.bUnlocked = true, .lvlBought = true});
        spendAdmission(config_);
        shell_.settings.saveData();
        way_.enter(NextLevel::superBonusLevel, superBonusTitle);
    }

    // Must stay declared above level_: members are initialised in this order, and level_ asks way_
    // where the player came from.
    WayIn way_;
    int level_;
    int count_ = 1;  // of the ticket picker
    // The group now on show, ticket view or picker; replaced only through swapView().
    Group* changing_ = nullptr;
};

}  // namespace

void popupSprBnsLevel(FrontCtrl& front, WayIn way) {
    front.popup<SuperEntry>(std::move(way));
}

}  // namespace tolvaro
