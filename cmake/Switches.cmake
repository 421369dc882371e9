# The build switches, with the values that are shipped. They reach the game as one BuildSwitches.
set(TOLVARO_BUILD_FOR AN CACHE STRING "The store family: AP, AN, AZ, KF or NK")
set_property(CACHE TOLVARO_BUILD_FOR PROPERTY STRINGS AP AN AZ KF NK)
option(TOLVARO_HD "Fine art and music, ten lives at the start, cheaper lives" OFF)
option(TOLVARO_TESTMODE "A quick start and a test grid" OFF)
option(TOLVARO_DEVMODE "Straight to the level map with 1 life and 100 coins" OFF)
option(TOLVARO_SHOW_PHYSICS "Draw the bodies over the art" OFF)
set(TOLVARO_HZA 0 CACHE STRING "Opacity of the invisible collision shapes, 0 to 255")
set(TOLVARO_FULLLVLCAP 90 CACHE STRING "The last regular level")

# Every address that the game knows. An empty one opens nothing.
set(TOLVARO_WEB_SITE "" CACHE STRING "The maker's web site")
set(TOLVARO_STORE_PAGE "" CACHE STRING "This game's store page")
set(TOLVARO_OTHER_GAME_1 "" CACHE STRING "The store page of another game")
set(TOLVARO_OTHER_GAME_2 "" CACHE STRING "The store page of a second game (AP only)")
set(TOLVARO_OTHER_GAME_3 "" CACHE STRING "The store page of a third game (AP only)")
set(TOLVARO_SIGNUP_HOST "" CACHE STRING "The sign-up server, such as https://example.org")
