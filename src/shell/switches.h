// What one build of the game is made for. Handed in at start and never changed.
#pragma once

#include <array>
#include <string>

namespace tolvaro {

enum class StoreFamily { AP, AN, AZ, KF, NK };

// An empty address opens nothing.
struct Links {
    std::string webSite;
    std::string storePage;                  // this game's, for the rating prompt
    std::array<std::string, 3> otherGames;  // store pages
    std::string signupHost;                 // with its scheme: "https://example.org"
};

struct BuildSwitches {
    StoreFamily buildFor = StoreFamily::AN;
    bool HD = false;           // fine art and music, ten lives, cheaper lives
    bool TESTMODE = false;     // a quick start and a test grid
    bool DEVMODE = false;      // straight to the level map with 1 life and 100 coins
    bool showPhysics = false;  // draws the bodies over the art
    int HZA = 0;               // opacity of the invisible collision shapes
    int FULLLVLCAP = 90;       // the last regular level
    Links links;
};

inline constexpr auto APPLEHDVERSIONID = "Version 1.5.1";
inline constexpr auto APPLEVERSIONID = "Version 1.0.0";
inline constexpr auto ANDROIDVERSIONID = "Version 1.0.0";

}  // namespace tolvaro
