#pragma once
// The geometry of the wall generation that needs no layer: the rooms that caves go into, their
// partition, and where a cave template's cell lands in its room. Kept apart so that the placement
// rules can be checked on their own.

#include "engine/core/Math.h"

#include <vector>

namespace Orvane::Environment::Generation {

// Cells xMin <= x < xMin + width, yMin <= y < yMin + height.
struct RectInt {
    int xMin = 0;
    int yMin = 0;
    int width = 0;
    int height = 0;

    int XMax() const { return xMin + width; }
    int YMax() const { return yMin + height; }
    bool operator==(const RectInt&) const = default;
};

// Lower half first, then the upper half (truncating division); the halves share an edge.
std::vector<RectInt> SplitHorizontally(const RectInt& r);
// Left half first, then the right half.
std::vector<RectInt> SplitVertically(const RectInt& r);

// Splits the space breadth first into rooms of at least minWidth x minHeight, drawing one random
// value per rectangle that is large enough; rectangles too small are dropped. Minimums below 1
// count as 1, so the partition always ends.
std::vector<RectInt> BinarySpacePartitioning(const RectInt& space, int minWidth, int minHeight);

// Where grid cell (column i, row j) of a gridWidth x gridHeight cave lands in the room, for the
// drawn offsets and flips. Row 0 lands highest unless flipped. The smallest shift is taken for
// both offsets 0 and 1, and a cave exactly as large as its room lands one cell past the room's
// right edge when x-flipped and one above its top when not y-flipped.
engine::Vector2Int CaveCellTarget(const RectInt& room, int gridWidth, int gridHeight, int i, int j, int offX, int offY,
                                  bool flipX, bool flipY);

}  // namespace Orvane::Environment::Generation
