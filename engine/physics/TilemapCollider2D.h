#pragma once
// The collider of a tile grid: every painted cell of the ITileGrid on the same object is a solid
// unit square (cell (x, y) covers [x, x + 1) x [y, y + 1) in the object's local space). Nothing is
// cached: queries ask the grid about the cells under them, so painting or clearing a cell takes
// effect for the very next query. Without a grid on its object the collider is solid nowhere.

#include "engine/physics/Collider2D.h"
#include "engine/physics/ITileGrid.h"

namespace engine {

class TilemapCollider2D final : public Collider2D {
public:
    TilemapCollider2D() : Collider2D(ShapeKind::Tilemap) {}

    // The grid on this collider's object; nullptr when there is none.
    const ITileGrid* Grid() const;
};

}  // namespace engine
