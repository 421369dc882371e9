/*
 * Lets the player switch music, sound and help, and leads on to the credits and the reset. Both
 * get this page as the one to come back to, so it is hidden and not removed when they open.
 */
#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

class Options : public Page {
public:
    Options(Stage& stage, FrontCtrl& front) : Page(stage, front) {
        title("GAME OPTIONS");
        musicPair(btnRow(0));
        soundPair(btnRow(1));
        togglePair("HELP", btnRow(2), config_.SHOWHELP, [this] {
            // The pair reads this same field again right after, and so shows the new state.
            config_.SHOWHELP = !config_.SHOWHELP;
            shell_.settings.saveData();
        });
        button("CREDITS", btnRow(3), goldFont, Sfx::btnClick1,
               [this] { buildSKcredits(front_, *this); });
        button("RESET GAME", btnRow(4), redFont, Sfx::btnClick1,
               [this] { buildSKreset(front_, *this); });
        backArrow(Sfx::btnClick2, [this] { backTo(front_.FEhome()); });
    }
};

}  // namespace

void buildSKoptions(FrontCtrl& front) {
    front.FEhome().hide();
    front.screens().add<Options>(front);
}

}  // namespace tolvaro
