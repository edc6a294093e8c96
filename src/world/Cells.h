#pragma once
// Grid cells are one unit square: cell (x, y) covers [x, x + 1) x [y, y + 1) in world units.

#include "engine/core/Math.h"

namespace Orvane::Environment {

inline engine::Vector2 CellCentre(engine::Vector2Int cell) {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
}

// Cells in the order of the generation's passes: x first, then y.
struct CellOrder {
    bool operator()(engine::Vector2Int a, engine::Vector2Int b) const { return a.x < b.x || (a.x == b.x && a.y < b.y); }
};

}  // namespace Orvane::Environment
