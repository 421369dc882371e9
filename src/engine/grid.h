// The level grid: cells of 30 units, counted from 1 at the top left.
#pragma once

#include "runtime/geometry.h"

namespace tolvaro {

inline constexpr int cellSize = 30;

// The smallest block's picture, which leaves a gap to the next cell's on its right and below it.
inline constexpr Size smallestBlock{26, 28};

// The point of row 0 and column 0: the points of columns 1 to 20 lie evenly about x 0, and row 1
// lies just under the top wall.
inline constexpr Vec2 pointBeforeFirstCell{-315, -460};

struct Cell {
    int row;
    int col;

    // The centre of the smallest block there, by which mechanisms are placed. It is not the middle
    // of the 30 units that the cell spans: that lies 2 units further right and 1 lower, since the
    // picture of 26 by 28 has its corner at the cell's.
    constexpr Vec2 point() const {
        return pointBeforeFirstCell + Vec2{col, row} * static_cast<float>(cellSize);
    }

    // Where blocks and collectibles have their top-left corner: (30 col - 328, 30 row - 474).
    constexpr Vec2 corner() const { return point() - smallestBlock.half(); }

    // The centre of something of that size whose corner is here.
    constexpr Vec2 centreOf(Size size) const { return corner() + size.half(); }

    // The middle of the square of that many cells a side whose top-left cell this is.
    constexpr Vec2 middleOfSquare(int cells) const {
        const float fromPoint = static_cast<float>(cellSize * (cells - 1)) / 2;
        return point() + Vec2{fromPoint, fromPoint};
    }
};

// The pictures of pieces, by the cells they cover.
inline constexpr Size oneCell{28, 28};
inline constexpr Size twoCells{56, 28};
inline constexpr Size fourCells{56, 56};
inline constexpr Size nineCells{88, 88};

}  // namespace tolvaro
