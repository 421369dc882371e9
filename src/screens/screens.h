// The way into every screen and overlay. Each is defined in the file of its own name.
#pragma once

#include "screens/frontCtrl.h"

namespace tolvaro {

// The front end. A screen hides the one it is opened from, and shows it again when it is left.
Group& buildSKhome(FrontCtrl& front);
void buildSKplay(FrontCtrl& front);
void buildSKoptions(FrontCtrl& front);
void buildSKcredits(FrontCtrl& front, Group& FEoptions);
void buildSKreset(FrontCtrl& front, Group& FEoptions);
void buildSKgames(FrontCtrl& front);
void buildEmailSignup(FrontCtrl& front);

// The ways into a bonus and a super-bonus level, from the map or from a level just cleared.
class WayIn;
void launchKeyEntry(FrontCtrl& front, WayIn way, bool keyHeld);
void popupSprBnsLevel(FrontCtrl& front, WayIn way);

// During a game.
Picture& buildPauseSystem(FrontCtrl& front, Group& GMUI);
Group& buildGMkeyLvlEntry(FrontCtrl& front);
void prepPauseScrn(FrontCtrl& front, const Picture& pauseBtn);
void popupLvlClear(FrontCtrl& front);
class Overlay;
Overlay& updateGMlifeLost(FrontCtrl& front);
void prepGetLives(FrontCtrl& front);
void buildGMBonusComplete(FrontCtrl& front);

}  // namespace tolvaro
