#pragma once
// Where the monster spawn clips send their requests. By default that is the level's
// MonsterSpawnerManager (GameSceneManager::Instance()), and no request is made without a level;
// Route lets a tool or a test stand in for the spawner, so that the clips' counts, times and
// places can be checked without the spawner's random placing.

#include "src/actors/SpawnPlaces.h"

#include "engine/core/SceneObject.h"

#include <string_view>
#include <vector>

namespace Orvane::Entity {
class MonsterSO;
}

namespace Orvane::CustomTrack::MonsterSpawn {

class SpawnRequests {
public:
    using Monsters = std::vector<engine::SceneObject*>;

    SpawnRequests() = default;
    SpawnRequests(const SpawnRequests&) = delete;
    SpawnRequests& operator=(const SpawnRequests&) = delete;
    virtual ~SpawnRequests() = default;

    // Each returns the monsters it placed, possibly none.
    virtual Monsters OutsideCameraBounds(const Entity::MonsterSO* data, SpawnBorder borders, int count) = 0;
    virtual Monsters AroundElevator(const Entity::MonsterSO* data, SpawnBorder borders, int count) = 0;
    virtual Monsters AtPortal(const Entity::MonsterSO* data, std::string_view portalTag, int count) = 0;

    // The routed requests, else the level's spawner. Main thread only.
    static SpawnRequests& Current();
    // Sends every later request to `requests` (not owned); nullptr goes back to the level's spawner.
    static void Route(SpawnRequests* requests);
};

}  // namespace Orvane::CustomTrack::MonsterSpawn
