/*
 * Shows the credits picture, which opens the web site when tapped, with the build's version
 * written over it; the options page stays hidden until the back arrow shows it again.
 */
#include "screens/SKbuild.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// The HD switch counts only in the AP build; other builds get the Android version whatever it
// says.
const char* versionOf(const BuildSwitches& switches) {
    if (switches.buildFor != StoreFamily::AP) return ANDROIDVERSIONID;
    return switches.HD ? APPLEHDVERSIONID : APPLEVERSIONID;
}

constexpr Size creditsSize{500, 500};
constexpr Vec2 creditsPlace{0, -60};
constexpr float versionSize = 30;  // written over the credits

class Credits : public Page {
public:
    Credits(Stage& stage, FrontCtrl& front, Group& FEoptions) : Page(stage, front) {
        title("GAME CREDITS");
        Picture& credits = picture("art/credits.png", creditsSize, creditsPlace);
        credits.onTap([this] { shell_.runtime.openLink(shell_.switches.links.webSite); });
        backArrow(Sfx::btnClick2, [this, &FEoptions] { backTo(FEoptions); });
        text(versionOf(shell_.switches), versionSize, SKbtnTxtColor, credits.position);
    }
};

}  // namespace

void buildSKcredits(FrontCtrl& front, Group& FEoptions) {
    FEoptions.hide();
    front.screens().add<Credits>(front, FEoptions);
}

}  // namespace tolvaro
