#include "src/world/WallLayer.h"

namespace Orvane::Environment {

WallLayer::WallLayer(std::shared_ptr<const EnvironmentGeneratorSO> data)
    : EnvironmentLayer(std::move(data)),
      m_playableBounds(Data().PlayableBounds()),
      m_spawnBounds(Data().SpawnBounds()) {}

void WallLayer::GenerateLayer() {
    m_wallTypePositions.clear();
    for (int t = 0; t < k_wallTypeCount; ++t) m_wallTypePositions[static_cast<WallType>(t)];
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            WallType type = WallType::Dirt;
            if (!m_playableBounds.Contains(x, y, 0)) type = WallType::Bedrock;
            else if (m_spawnBounds.Contains(x, y, 0)) type = WallType::None;
            SetBlock(x, y, static_cast<uint8_t>(type));
            m_wallTypePositions[type].push_back({x, y});
        }
    }
}

void WallLayer::AddMonstersIncave() { m_monsterToSpawn.clear(); }

void WallLayer::AddFruitsIncave() { m_fruitPositions.clear(); }

}  // namespace Orvane::Environment
