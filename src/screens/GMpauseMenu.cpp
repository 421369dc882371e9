#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// Its place beside the right wall is settled when each level is revealed.
constexpr Size pauseBtnSize{64, 64};
constexpr Vec2 pauseBtnPlace{260, 240};

class PauseMenu : public Overlay {
public:
    PauseMenu(Stage& stage, FrontCtrl& front) : Overlay(stage, front) {
        title("GAME PAUSED");
        if (!game_.flags.bonusLaunched) {
            button("RESTART", btnRow(-0.7F), orangeFont, Sfx::btnClick1, [this] {
                front_.closeOverlay();
                game_.restartGMlevel();
            });
        }
        button("RESUME", btnRow(0.3F), greenFont, Sfx::btnClick1, [this] {
            front_.closeOverlay();
            game_.resumeGame();
        });
        musicPair(btnRow(1.6F));
        soundPair(btnRow(2.6F));
        leavingButtons(btnRow(3.9F));
    }
};

}  // namespace

Picture& buildPauseSystem(FrontCtrl& front, Group& GMUI) {
    Picture& pauseBtn =
        GMUI.picture(front.shell.art.skinImgPath("btnPause"), pauseBtnSize, pauseBtnPlace);
    pauseBtn.swallowInput();  // it lies on the paddle pad
    pauseBtn.onTap([&game = front.game] { game.pauseGame(); });
    return pauseBtn;
}

void prepPauseScrn(FrontCtrl& front, const Picture& pauseBtn) {
    front.popup<PauseMenu>().shield(pauseBtn.size(), pauseBtn.position);
}

}  // namespace tolvaro
