#include "src/actors/MonsterSpawnerManager.h"

#include "engine/core/Log.h"

namespace Orvane {

void MonsterSpawnerManager::SetSpawnLineAroundSpawn(const Environment::EnvironmentGeneratorSO& environmentData) {
    m_spawnArea = environmentData.SpawnBounds();
    m_hasSpawnLines = true;
    engine::Log::Info("Spawn lines set around the {} x {} spawn area", m_spawnArea.width, m_spawnArea.height);
}

void MonsterSpawnerManager::SpawnMonsterAtPosition(const std::shared_ptr<const Entity::MonsterSO>& data,
                                                   [[maybe_unused]] engine::Vector2 position) {
    if (!data) return;
    ++m_spawnRequests;
}

}  // namespace Orvane
