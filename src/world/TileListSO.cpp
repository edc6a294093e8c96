/*
 * Loads a tile list and checks its length against the layer it is meant for.
 */
#include "src/world/TileListSO.h"

#include "src/world/ShadowLayer.h"
#include "src/world/WallType.h"

#include <fmt/format.h>

namespace Orvane::Environment {

size_t TileListSO::ValueCount(LayerKind layer) {
    switch (layer) {
        // Full must stay the highest shadow value, because the count is taken from it: 5 + 1 = 6.
        case LayerKind::Shadow: return static_cast<size_t>(ShadowLayer::ShadowType::Full) + 1;
        case LayerKind::Wall:
        case LayerKind::Perspective: break;
    }
    return static_cast<size_t>(k_wallTypeCount);
}

void TileListSO::LoadFields(const engine::FieldReader& fields) {
    fields.ReadRequired("Layer", Layer);
    fields.ReadRequired("Tiles", Tiles);
    // Layer has to be read before this, since it decides the length required.
    const size_t needed = ValueCount(Layer);
    if (Tiles.size() < needed)
        fields.Fail("Tiles", fmt::format("{} entries, but the layer holds {} values (use null for \"no tile\")",
                                         Tiles.size(), needed));
}

}  // namespace Orvane::Environment
