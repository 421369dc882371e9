/*
 * Builds the front page, from which the player goes to the level map, the options or the other
 * games. Its buttons call the builder of the next page, which hides home and later shows it again,
 * so one home page is reused.
 */
#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

constexpr float lowered = 60;  // the whole page, below the usual rows

// In the Apple build the third button is a picture of other games.
constexpr Size advertSize{400, 200};
constexpr Vec2 advertPlace{0, 50};

class Home : public Page {
public:
    Home(Stage& stage, FrontCtrl& front) : Page(stage, front) {
        // Moves the page as a whole: PLAY GAME, at btnRow(0) = -200, ends up at -140.
        position.y = lowered;
        logo();
        button("PLAY GAME", btnRow(0), goldFont, Sfx::btnClick1, [&front] { buildSKplay(front); });
        button("OPTIONS", btnRow(1), font1CLR, Sfx::btnClick1, [&front] { buildSKoptions(front); });

        const auto moreGames = [&front] { buildSKgames(front); };
        if (shell_.switches.buildFor == StoreFamily::AN) {
            button("MORE GAMES", btnRow(2), font1CLR, Sfx::btnClick1, moreGames);
        } else if (shell_.switches.buildFor == StoreFamily::AP) {
            // Not made by button(), so its tap handler has to play the click itself.
            Group& advert = group({0, btnRow(2)});
            advert.picture(shell_.art.skinImgPath("pillBtnBG2"), btnSize);
            advert.picture("art/moreGamesBtn.png", advertSize, advertPlace);
            advert.onTap([this, moreGames] {
                click(Sfx::btnClick1);
                moreGames();
            });
        }
    }
};

}  // namespace

Group& buildSKhome(FrontCtrl& front) {
    return front.screens().add<Home>(front);
}

}  // namespace tolvaro
