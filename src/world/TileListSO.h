#pragma once
// The tiles that a tilemap viewer paints for the values of one byte layer: entry k is the tile of
// cell value k, and an empty entry (null) paints nothing. Fields:
//   "Layer"  "Wall", "Perspective" or "Shadow": the layer whose values the list covers
//   "Tiles"  ["@data/tiles/dirt", null, ...]: at least one entry per value of that layer (8 for the
//            wall and front-face layers, 6 for the shadow layer), so painting never runs off it
// A shorter list is refused when it loads, naming the file and the field.

#include "src/world/TileAsset.h"

#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Orvane::Environment {

struct TileListSO : engine::DataRecord {
    enum class LayerKind { Wall, Perspective, Shadow };

    // How many values a layer of that kind holds.
    static size_t ValueCount(LayerKind layer);

    LayerKind Layer = LayerKind::Wall;
    std::vector<std::shared_ptr<const TileAsset>> Tiles;

    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Orvane::Environment

template <>
struct engine::EnumNames<Orvane::Environment::TileListSO::LayerKind> {
    using Kind = Orvane::Environment::TileListSO::LayerKind;
    static constexpr engine::EnumName<Kind> k_names[] = {
        {"Wall", Kind::Wall}, {"Perspective", Kind::Perspective}, {"Shadow", Kind::Shadow}};
};
