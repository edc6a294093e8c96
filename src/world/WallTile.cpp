/*
 * Loads the four sprites of a patterned wall tile from its record and picks one of them for each
 * cell from the low bits of x and y. Either LoadFields or SetSprites must run before GetSprite,
 * which otherwise returns a null pointer.
 */
#include "src/world/WallTile.h"

#include "engine/render/SpriteSheet.h"

namespace Orvane::Environment {

void WallTile::LoadFields(const engine::FieldReader& fields) {
    TileAsset::LoadFields(fields);
    // A false result from ReadSpriteField becomes a failure that carries the field's name.
    const auto required = [&fields](const char* name, std::shared_ptr<const engine::Sprite>& out) {
        if (!engine::ReadSpriteField(fields, name, out)) fields.Fail(name, "missing required field");
    };
    required("m_topLeft", m_topLeft);
    required("m_topRight", m_topRight);
    required("m_bottomLeft", m_bottomLeft);
    required("m_bottomRight", m_bottomRight);
}

void WallTile::SetSprites(std::shared_ptr<const engine::Sprite> topLeft, std::shared_ptr<const engine::Sprite> topRight,
                          std::shared_ptr<const engine::Sprite> bottomLeft,
                          std::shared_ptr<const engine::Sprite> bottomRight) {
    m_topLeft = std::move(topLeft);
    m_topRight = std::move(topRight);
    m_bottomLeft = std::move(bottomLeft);
    m_bottomRight = std::move(bottomRight);
}

std::shared_ptr<const engine::Sprite> WallTile::GetSprite(engine::Vector2Int cell) const {
    // Masking the low bit keeps the pattern regular on negative cells too.
    const bool xOdd = (cell.x & 1) != 0;
    // Cell (3, -2) has x odd and y even, so it gets m_bottomLeft.
    const bool yOdd = (cell.y & 1) != 0;
    if (!xOdd) return yOdd ? m_topRight : m_topLeft;
    return yOdd ? m_bottomRight : m_bottomLeft;
}

}  // namespace Orvane::Environment
