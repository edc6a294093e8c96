#pragma once
// Places the monsters of the level: around the view, around the spawn area and at the portals.
// Minimal for now: it keeps the spawn area it was given and counts the spawn requests; spawning
// comes with the monsters.

#include "src/core/BoundsInt.h"
#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace Orvane::Entity {
struct MonsterSO;
}

namespace Orvane {

class MonsterSpawnerManager : public engine::Component {
public:
    // Called by the level root at the start of the level, after the world and the camera.
    void SetSpawnLineAroundSpawn(const Environment::EnvironmentGeneratorSO& environmentData);

    // Places one monster of `data` at a world position (the caves' monsters). Minimal for now: it
    // only counts the request; the monsters themselves come with their own pools.
    void SpawnMonsterAtPosition(const std::shared_ptr<const Entity::MonsterSO>& data, engine::Vector2 position);
    int SpawnRequestCount() const { return m_spawnRequests; }

    bool HasSpawnLines() const { return m_hasSpawnLines; }
    Utils::BoundsInt SpawnArea() const { return m_spawnArea; }

private:
    Utils::BoundsInt m_spawnArea;
    bool m_hasSpawnLines = false;
    int m_spawnRequests = 0;
};

}  // namespace Orvane
