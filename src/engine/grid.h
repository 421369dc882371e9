// The level grid: cells of 30 units, counted from 1 at the top left.
#pragma once

#include "runtime/geometry.h"

namespace tolvaro {

inline constexpr int cellSize = 30;

struct Cell {
    int row;
    int col;

    // Where blocks and collectibles have their top-left corner.
    constexpr Vec2 corner() const { return {cellSize * col - 328, cellSize * row - 474}; }

    // The centre of the smallest block there, by which mechanisms are placed.
    constexpr Vec2 point() const { return {cellSize * col - 315, cellSize * row - 460}; }

    // The centre of something of that size whose corner is here.
    constexpr Vec2 centreOf(Size size) const { return corner() + size.half(); }
};

// The pictures of pieces, by the cells they cover.
inline constexpr Size oneCell{28, 28};
inline constexpr Size twoCells{56, 28};
inline constexpr Size fourCells{56, 56};
inline constexpr Size nineCells{88, 88};

}  // namespace tolvaro
