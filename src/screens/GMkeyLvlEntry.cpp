#include "screens/KeyEntry.h"
#include "screens/SKbuild.h"
#include "screens/economy.h"
#include "screens/screens.h"

namespace tolvaro {
namespace {

// Stands ready in every game, though nothing opens it: the level clear uses the map's entry.
class InGameKeyEntry : public KeyEntry {
public:
    InGameKeyEntry(Stage& stage, FrontCtrl& front) : KeyEntry(stage, front) {
        hide();
        const int level = game_.flags.levelCalled;
        feeLines(isBonusLevel(level) ? coinCost(level) : 0);
        buildBtn(*this, "PLAY LEVEL", playY, greenFont);
        buildBtn(*this, "CANCEL", cancelY, redFont);
    }
};

}  // namespace

Group& buildGMkeyLvlEntry(FrontCtrl& front) {
    return front.shell.layers.GMovrlys.add<InGameKeyEntry>(front);
}

}  // namespace tolvaro
