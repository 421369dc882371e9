// The colours of the whole game. `danger` is kept for what destroys the ball.
#pragma once

#include "kit/colour.h"

namespace art::palette {

constexpr Colour black = rgb(0x000000);
constexpr Colour white = rgb(0xffffff);
constexpr Colour clear = black.faded(0);

// The hall.
constexpr Colour night = rgb(0x070b14);
constexpr Colour hall = rgb(0x142036);
constexpr Colour haze = rgb(0x4f86c6);

// Metals and other stuffs.
constexpr Colour iron = rgb(0x2b323e);
constexpr Colour gunmetal = rgb(0x4c5666);
constexpr Colour steel = rgb(0x8792a3);
constexpr Colour silver = rgb(0xbcc6d4);
constexpr Colour brass = rgb(0xb98d42);
constexpr Colour gold = rgb(0xf5b622);
constexpr Colour copper = rgb(0xb06a42);
constexpr Colour wood = rgb(0x7d4623);
constexpr Colour ivory = rgb(0xf3e9d2);

// Glass and lights.
constexpr Colour azure = rgb(0x1e8cf0);
constexpr Colour cyan = rgb(0x35d6ff);
constexpr Colour teal = rgb(0x12b5b0);
constexpr Colour jade = rgb(0x1fa85c);
constexpr Colour lime = rgb(0x93c426);
constexpr Colour yellow = rgb(0xf0c22c);
constexpr Colour orange = rgb(0xf28522);
constexpr Colour rose = rgb(0xe8559f);
constexpr Colour violet = rgb(0xa04ee6);
constexpr Colour indigo = rgb(0x5560e8);
constexpr Colour ice = rgb(0x8cc4ea);
constexpr Colour crimson = rgb(0xe0195e);
constexpr Colour life = rgb(0x58d820);

// Signals.
constexpr Colour go = rgb(0x46f56a);
constexpr Colour danger = rgb(0xf5190f);

}  // namespace art::palette
