// The colours and measures that all screens share, in layout units.
#pragma once

#include "runtime/geometry.h"

namespace tolvaro {

inline constexpr Color redFont{235, 9, 25};
inline constexpr Color greenFont{155, 255, 75};
inline constexpr Color goldFont{255, 210, 0};
inline constexpr Color orangeFont{255, 125, 0};
inline constexpr Color font1CLR{200, 200, 200};
inline constexpr Color font3CLR{160, 200, 255};

inline constexpr Color SKtitleColor{255, 200, 40};
inline constexpr Color SKbtnTxtColor{200, 200, 200};
inline constexpr float SKtitleSize = 48;
inline constexpr float SKbtnTxtSize = 40;

// What is laid out, and the screen that shows it pixel for unit.
inline constexpr Size layoutSize{768, 1024};

// Backgrounds, dimmers and flashes: wider than the layout.
inline constexpr Size backdropSize{1024, 1024};

}  // namespace tolvaro
