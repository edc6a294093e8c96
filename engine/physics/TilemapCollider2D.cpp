/*
 * Looks the grid up on every call and stores no pointer.
 */
#include "engine/physics/TilemapCollider2D.h"

#include "engine/core/SceneObject.h"

namespace engine {

const ITileGrid* TilemapCollider2D::Grid() const { return GetObject().GetComponent<ITileGrid>(); }

}  // namespace engine
