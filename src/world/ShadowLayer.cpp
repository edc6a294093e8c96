/*
 * Derives one shadow value per cell from the wall layer passed to the constructor, so the walls
 * must be final before a cell is computed here. The wall layer is only read, and the results go
 * into this layer's own bytes. A wall at (5, 5) takes part in the shadows of (5, 5), (5, 4), (6,
 * 5) and (6, 4), so those four cells need recomputing when it changes.
 */
#include "src/world/ShadowLayer.h"

#include "src/world/WallLayer.h"

namespace Orvane::Environment {

ShadowLayer::ShadowLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer& walls)
    : EnvironmentLayer(std::move(data), &walls) {}

void ShadowLayer::GenerateLayer() {
    for (int x = 0; x < Width(); ++x)
        for (int y = 0; y < Height(); ++y) UpdateShadow(x, y);
}

void ShadowLayer::UpdateShadow(engine::Vector2Int position) {
    const WallLayer& walls = Walls();
    const int x = position.x;
    const int y = position.y;
    if (walls.GetWall(x, y) != WallType::None) {
        SetBlock(position, static_cast<uint8_t>(ShadowType::Full));
        return;
    }
    // A lookup that yields no value counts as open, so the edge of the grid casts no shadow.
    const auto isWall = [&walls](int cx, int cy) {
        const std::optional<uint8_t> cell = walls.SafeGetBlock(cx, cy);
        return cell && static_cast<WallType>(*cell) != WallType::None;
    };
    const bool hasTop = y < Height() - 1;
    const bool hasLeft = x > 0;
    const bool top = hasTop && isWall(x, y + 1);
    const bool left = hasLeft && isWall(x - 1, y);
    const bool topLeft = hasTop && hasLeft && isWall(x - 1, y + 1);

    ShadowType shadow = ShadowType::None;
    if (top) shadow = left || topLeft ? ShadowType::TopAndTopLeft : ShadowType::OnlyTop;
    else if (topLeft) shadow = ShadowType::LeftAndTopLeft;
    else if (left) shadow = ShadowType::OnlyLeft;
    SetBlock(position, static_cast<uint8_t>(shadow));
}

}  // namespace Orvane::Environment
