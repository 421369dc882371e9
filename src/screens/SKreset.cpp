/*
 * Asks before the game is reset and then reports whether it was. CANCEL returns to the options
 * page, while OK under the report discards that page and goes home, so FEoptions has to stay
 * alive, though hidden, through both pages.
 */
#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

constexpr float doneY = 55;
constexpr float warningY = SKtitleY + 50;

class ResetDone : public Page {
public:
    ResetDone(Stage& stage, FrontCtrl& front, Group& FEoptions, bool reset) : Page(stage, front) {
        // Not reset when a save cannot take it; the log says which.
        line(reset ? "THE GAME HAS BEEN RESET." : "THE GAME COULD NOT BE RESET.", doneY,
             reset ? greenFont : redFont);
        // Centred at -50 and 100 high, the button ends at y 0, above the message at 55.
        button("OK", btnRow(1.5), greenFont, Sfx::btnClick2, [this, &FEoptions] {
            retire(FEoptions);
            backTo(front_.FEhome());
        });
    }
};

class ResetQuestion : public Page {
public:
    ResetQuestion(Stage& stage, FrontCtrl& front, Group& FEoptions) : Page(stage, front) {
        title("RESET THE GAME?");
        line("( ALL GAME PROGRESS WILL BE LOST )", warningY);
        button("YES >> RESET", btnRow(1), greenFont, Sfx::btnClick1, [this, &FEoptions] {
            // The page is only hidden for now and removed later, so the next line can still use
            // front_ and shell_.
            retire(*this);
            front_.screens().add<ResetDone>(front_, FEoptions, shell_.RESETGAME());
        });
        button("CANCEL", btnRow(2), redFont, Sfx::btnClick2,
               [this, &FEoptions] { backTo(FEoptions); });
    }
};

}  // namespace

void buildSKreset(FrontCtrl& front, Group& FEoptions) {
    FEoptions.hide();
    front.screens().add<ResetQuestion>(front, FEoptions);
}

}  // namespace tolvaro
