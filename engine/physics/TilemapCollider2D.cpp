#include "engine/physics/TilemapCollider2D.h"

#include "engine/core/SceneObject.h"

namespace engine {

const ITileGrid* TilemapCollider2D::Grid() const { return GetObject().GetComponent<ITileGrid>(); }

bool TilemapCollider2D::IsSolid(Vector2Int cell) const {
    const ITileGrid* grid = Grid();
    return grid && grid->CellBounds().Contains(cell) && grid->HasTile(cell);
}

Vector2Int TilemapCollider2D::WorldToCell(Vector2 point) const {
    return Vector2Int::FloorToInt(GetTransform().InverseTransformPoint(point));
}

}  // namespace engine
