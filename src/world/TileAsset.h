#pragma once
// The base of the game's tile assets: a plain engine tile that is also a data record, so that tile
// lists can name tiles by asset path ("@data/tiles/dirt"). Its fields are the plain tile's:
//   "sprite"        "sheet#sprite" or null
//   "color"         the tint of the cells it fills (default white)
//   "colliderType"  "None", "Sprite" or "Grid" (default "Grid")
// A cell painted with any tile is solid for a tilemap collider on the same object; the kind is
// kept for the tile's own users.

#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Tile.h"

template <>
struct engine::EnumNames<engine::TileColliderType> {
    static constexpr engine::EnumName<engine::TileColliderType> k_names[] = {
        {"None", engine::TileColliderType::None},
        {"Sprite", engine::TileColliderType::Sprite},
        {"Grid", engine::TileColliderType::Grid}};
};

namespace Orvane::Environment {

class TileAsset : public engine::DataRecord, public engine::Tile {
public:
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Orvane::Environment
