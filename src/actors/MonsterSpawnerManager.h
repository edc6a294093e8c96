#pragma once
// Places the monsters of the level, from one pool per monster template: on lines just outside the
// camera view (cut, for walkers, to the parts from which the navigation target can be reached), on
// the border cells of the spawn box at the map centre, or at the spawn portal with a tag; the
// caves' monsters one by one at given positions. A line is chosen at random with its squared
// length as weight, a point at random on it. Every placing call returns the objects it placed.
//
// On the level's timeline template; reached through GameSceneManager::MonsterSpawnerManager().

#include "src/actors/SpawnPlaces.h"
#include "src/core/BoundsInt.h"
#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ObjectTemplate;
}
namespace Orvane::Entity {
class MonsterSO;
}
namespace Orvane::Pool {
class PoolSystem;
}

namespace Orvane {

class SpawnPortal;

class MonsterSpawnerManager : public engine::Component {
public:
    using SpawnBorder = CustomTrack::MonsterSpawn::SpawnBorder;
    using Monsters = std::vector<engine::SceneObject*>;

    struct SpawnLine {
        engine::Vector3 From;
        engine::Vector3 To;
        SpawnLine() = default;
        SpawnLine(engine::Vector3 from, engine::Vector3 to) : From(from), To(to) {}
        float Lenght() const;
        float SqrLenght() const;
    };

    MonsterSpawnerManager();
    ~MonsterSpawnerManager() override;

    // Called by the level root at the start of the level, after the world and the camera.
    void SetSpawnLineAroundSpawn(const Environment::EnvironmentGeneratorSO& environmentData);

    Monsters SpawnMonstersOutsideCameraBounds(const Entity::MonsterSO* monsterData, SpawnBorder spawnBorder, int count);
    Monsters SpawnMonstersAroundElevator(const Entity::MonsterSO* monsterData, SpawnBorder spawnBorder, int count);
    Monsters SpawnMonstersAtPortal(const Entity::MonsterSO* monsterData, std::string_view portalTag, int count);
    // One monster at a world position (the caves' monsters); null when the data or its template
    // is missing.
    engine::SceneObject* SpawnMonsterAtPosition(const Entity::MonsterSO* monsterData, engine::Vector2 position);

    const SpawnLine& SpawnBorderTop() const { return m_spawnBorderTop; }
    const SpawnLine& SpawnBorderBottom() const { return m_spawnBorderBottom; }
    const SpawnLine& SpawnBorderLeft() const { return m_spawnBorderLeft; }
    const SpawnLine& SpawnBorderRight() const { return m_spawnBorderRight; }
    // The pool of a template (created on first use).
    Orvane::Pool::PoolSystem& GetPool(const std::shared_ptr<const engine::ObjectTemplate>& prefab);

protected:
    void OnFirstFrame() override;

private:
    Monsters SpawnMonstersOnLines(const Entity::MonsterSO& monsterData, const std::vector<SpawnLine>& lines, int count);
    std::vector<SpawnLine> KeepValideLines(const std::vector<SpawnLine>& lines, engine::Vector2 monsterBoundsSize) const;
    engine::SceneObject* SpawnMonster(const std::shared_ptr<const engine::ObjectTemplate>& prefab, engine::Vector2 position);

    std::map<std::shared_ptr<const engine::ObjectTemplate>, std::unique_ptr<Orvane::Pool::PoolSystem>> m_poolDictionary;
    SpawnLine m_spawnBorderTop;
    SpawnLine m_spawnBorderBottom;
    SpawnLine m_spawnBorderLeft;
    SpawnLine m_spawnBorderRight;
    std::map<std::string, engine::Ref<SpawnPortal>, std::less<>> m_portals;
};

}  // namespace Orvane
