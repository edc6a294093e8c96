#include "src/actors/MonsterSpawnerManager.h"

#include "engine/core/Log.h"

namespace Orvane {

void MonsterSpawnerManager::SetSpawnLineAroundSpawn(const Environment::EnvironmentGeneratorSO& environmentData) {
    m_spawnArea = environmentData.SpawnBounds();
    m_hasSpawnLines = true;
    engine::Log::Info("Spawn lines set around the {} x {} spawn area", m_spawnArea.width, m_spawnArea.height);
}

}  // namespace Orvane
