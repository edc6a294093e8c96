/*
 * Derives each cell's face from the wall layer alone, so cells can be updated in any order.
 */
#include "src/world/PerspectiveLayer.h"

#include "src/world/WallLayer.h"

namespace Orvane::Environment {

PerspectiveLayer::PerspectiveLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer& walls)
    : EnvironmentLayer(std::move(data), &walls) {}

void PerspectiveLayer::GenerateLayer() {
    for (int x = 0; x < Width(); ++x)
        for (int y = 0; y < Height(); ++y) UpdateProjection(x, y);
}

void PerspectiveLayer::UpdateProjection(engine::Vector2Int position) {
    const WallLayer& walls = Walls();
    uint8_t face = 0;
    // The row test comes first, so y + 1 stays below Height().
    if (position.y < Height() - 1 && walls.GetWall(position) == WallType::None) face = walls.GetBlock(position.x, position.y + 1);
    // Storing 0 too erases a face left by an earlier call.
    SetBlock(position, face);
}

}  // namespace Orvane::Environment
