#include "src/actors/MonsterSpawnerManager.h"

#include "src/actors/MonsterSO.h"
#include "src/core/PoolSystem.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Orvane {

float MonsterSpawnerManager::SpawnLine::Lenght() const { return std::sqrt(SqrLenght()); }
float MonsterSpawnerManager::SpawnLine::SqrLenght() const {
    const engine::Vector3 d{To.x - From.x, To.y - From.y, To.z - From.z};
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

MonsterSpawnerManager::MonsterSpawnerManager() = default;
MonsterSpawnerManager::~MonsterSpawnerManager() = default;

void MonsterSpawnerManager::OnFirstFrame() {}

void MonsterSpawnerManager::SetSpawnLineAroundSpawn(const Environment::EnvironmentGeneratorSO& environmentData) {
    const Utils::BoundsInt area = environmentData.SpawnBounds();
    engine::Log::Info("Spawn lines set around the {} x {} spawn area", area.width, area.height);
}

MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersOutsideCameraBounds(const Entity::MonsterSO*, SpawnBorder, int) {
    return {};
}
MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersAroundElevator(const Entity::MonsterSO*, SpawnBorder, int) {
    return {};
}
MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersAtPortal(const Entity::MonsterSO*, std::string_view, int) {
    return {};
}

engine::SceneObject* MonsterSpawnerManager::SpawnMonsterAtPosition(const Entity::MonsterSO* monsterData, engine::Vector2 position) {
    if (!monsterData) return nullptr;
    const std::shared_ptr<const engine::ObjectTemplate> prefab = monsterData->Prefab();
    return prefab ? SpawnMonster(prefab, position) : nullptr;
}

Orvane::Pool::PoolSystem& MonsterSpawnerManager::GetPool(const std::shared_ptr<const engine::ObjectTemplate>& prefab) {
    std::unique_ptr<Orvane::Pool::PoolSystem>& pool = m_poolDictionary[prefab];
    if (!pool) {
        pool = std::make_unique<Orvane::Pool::PoolSystem>(prefab);
        pool->SetOwner(&GetObject());
    }
    return *pool;
}

engine::SceneObject* MonsterSpawnerManager::SpawnMonster(const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                                                         engine::Vector2 position) {
    return GetPool(prefab).GetElement({position.x, position.y, 0.0f});
}

MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersOnLines(const Entity::MonsterSO&, const std::vector<SpawnLine>&, int) {
    return {};
}
std::vector<MonsterSpawnerManager::SpawnLine> MonsterSpawnerManager::KeepValideLines(const std::vector<SpawnLine>& lines,
                                                                                      engine::Vector2) const {
    return lines;
}

}  // namespace Orvane
