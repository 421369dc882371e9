#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// Its place beside the right wall is settled when each level is revealed.
constexpr Size pauseBtnSize{64, 64};
constexpr Vec2 pauseBtnPlace{260, 240};

// In button rows from the first: play on, the two switches, and the ways out, each group set a
// little apart from the next.
constexpr float restartRow = -0.7F;
constexpr float resumeRow = 0.3F;
constexpr float musicRow = 1.6F;
constexpr float soundRow = 2.6F;
constexpr float leavingRow = 3.9F;

class PauseMenu : public Overlay {
public:
    PauseMenu(Stage& stage, FrontCtrl& front) : Overlay(stage, front) {
        title("GAME PAUSED");
        if (!game_.flags.bonusLaunched) {
            button("RESTART", btnRow(restartRow), orangeFont, Sfx::btnClick1, [this] {
                front_.closeOverlay();
                game_.restartGMlevel();
            });
        }
        button("RESUME", btnRow(resumeRow), greenFont, Sfx::btnClick1, [this] {
            front_.closeOverlay();
            game_.resumeGame();
        });
        musicPair(btnRow(musicRow));
        soundPair(btnRow(soundRow));
        leavingButtons(btnRow(leavingRow));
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
