/*
 * Returns the stored sprite for any cell, as the overridable default.
 */
#include "engine/render/Tile.h"

namespace engine {

std::shared_ptr<const Sprite> Tile::GetSprite(Vector2Int) const { return m_sprite; }

}  // namespace engine
