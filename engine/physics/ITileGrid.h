#pragma once
// What a tile grid tells the physics: which cells hold a tile. The tilemap implements it; a
// TilemapCollider2D on the same object makes every painted cell solid, read at query time, so a
// cell painted or cleared is solid or open for the very next query.
//
// Cell (x, y) covers [x, x + 1) x [y, y + 1) in the grid object's local space; the grid's origin is
// its object's transform.

#include "engine/core/Math.h"

namespace engine {

// A rectangle of cells, `max` excluded.
struct CellRange {
    Vector2Int min{};
    Vector2Int max{};

    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vector2Int c) const { return c.x >= min.x && c.x < max.x && c.y >= min.y && c.y < max.y; }
};

class ITileGrid {
public:
    virtual ~ITileGrid() = default;

    virtual bool HasTile(Vector2Int cell) const = 0;
    // Every painted cell lies in this range; it may be larger than the painted area.
    virtual CellRange CellBounds() const = 0;
};

}  // namespace engine
