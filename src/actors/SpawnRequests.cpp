/*
 * Passes the spawn clips' requests to whichever receiver is in force at the time of the call.
 * Current returns the routed one if set, else a built-in forwarder that hands each request to the
 * level's spawner and gives back its result.
 */
#include "src/actors/SpawnRequests.h"

#include "src/actors/MonsterSpawnerManager.h"
#include "src/core/GameSceneManager.h"

namespace Orvane::CustomTrack::MonsterSpawn {

namespace {

// Looked up anew for each request, so the forwarder never holds on to the spawner of an earlier
// level.
MonsterSpawnerManager* LevelSpawner() {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->MonsterSpawnerManager() : nullptr;
}

class LevelSpawnRequests final : public SpawnRequests {
public:
    Monsters OutsideCameraBounds(const Entity::MonsterSO* data, SpawnBorder borders, int count) override {
        MonsterSpawnerManager* spawner = LevelSpawner();
        return spawner ? spawner->SpawnMonstersOutsideCameraBounds(data, borders, count) : Monsters{};
    }
    Monsters AroundElevator(const Entity::MonsterSO* data, SpawnBorder borders, int count) override {
        MonsterSpawnerManager* spawner = LevelSpawner();
        return spawner ? spawner->SpawnMonstersAroundElevator(data, borders, count) : Monsters{};
    }
    Monsters AtPortal(const Entity::MonsterSO* data, std::string_view portalTag, int count) override {
        MonsterSpawnerManager* spawner = LevelSpawner();
        return spawner ? spawner->SpawnMonstersAtPortal(data, portalTag, count) : Monsters{};
    }
};

// Whoever routes an object must call Route(nullptr) before destroying it, or Current returns a
// dangling reference.
SpawnRequests* s_routed = nullptr;

}  // namespace

SpawnRequests& SpawnRequests::Current() {
    static LevelSpawnRequests level;
    return s_routed ? *s_routed : level;
}

void SpawnRequests::Route(SpawnRequests* requests) { s_routed = requests; }

}  // namespace Orvane::CustomTrack::MonsterSpawn
