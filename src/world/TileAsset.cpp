/*
 * Fills a tile from its record; each setter runs only when its field was read, so a field that was
 * not leaves the tile's current value alone.
 */
#include "src/world/TileAsset.h"

#include "engine/render/SpriteSheet.h"

namespace Orvane::Environment {

void TileAsset::LoadFields(const engine::FieldReader& fields) {
    std::shared_ptr<const engine::Sprite> sprite;
    if (engine::ReadSpriteField(fields, "sprite", sprite)) SetSprite(std::move(sprite));
    engine::Color color = GetColor();
    if (fields.Read("color", color)) SetColor(color);
    engine::TileColliderType collider = ColliderType();
    if (fields.Read("colliderType", collider)) SetColliderType(collider);
}

}  // namespace Orvane::Environment
