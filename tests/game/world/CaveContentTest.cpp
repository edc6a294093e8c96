// Once the level's scene is active, the monsters and the fruit that the generation left in the
// caves are placed, and the wall layer's lists are emptied.

#include "game/support/LevelFixture.h"

#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/core/PoolSystem.h"
#include "src/core/GameSceneManager.h"
#include "src/world/CollectableFruit.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"
#include "src/world/WallType.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace gametest {
namespace {

class CaveContentTest : public LevelTest {
protected:
    CaveContentTest() : LevelTest(GameAssets()) {}
};

TEST_F(CaveContentTest, FruitLandsOnHollowCaveCellsAndMonstersAreRequested) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    const Orvane::Environment::WallLayer& walls = *root.Environment()->WallLayer();
    EXPECT_TRUE(walls.MonsterToSpawn().empty());
    EXPECT_TRUE(walls.FruitPositions().empty());

    const auto fruits = engine::SceneManager::FindObjectsByType<Orvane::Collectable::CollectableFruit>();
    ASSERT_FALSE(fruits.empty());
    for (const auto* fruit : fruits) {
        const engine::Vector3 p = fruit->GetTransform().Position();
        const engine::Vector2Int cell = engine::Vector2Int::FloorToInt(p.XY());
        EXPECT_EQ(p.XY(), (cell.ToVector2() + engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(walls.GetWall(cell.x, cell.y), Orvane::Environment::WallType::None);
    }
}

// Loaded next to a menu, the level generates its caves but places their monsters only once its
// scene becomes the active one: each at its cave cell's centre, from the spawner's pool of its
// record's template. A record without a template places nothing.
TEST_F(CaveContentTest, TheCaveMonstersArePlacedByTheSpawnerAtTheirCells) {
    engine::SceneManager::CreateScene("MainMenu");
    auto load = engine::SceneManager::LoadSceneAsync("Level_1");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
    ASSERT_TRUE(load->IsDone());
    Step();
    Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
    ASSERT_NE(root, nullptr);
    ASSERT_FALSE(root->IsActivated());

    using Entry = Orvane::Environment::WallLayer::MonsterPosition;
    const std::vector<Entry> requested = root->Environment()->WallLayer()->MonsterToSpawn();
    ASSERT_FALSE(requested.empty()) << "Level_1's caves hold monsters";
    std::map<std::shared_ptr<const engine::ObjectTemplate>, std::vector<engine::Vector2>> expected;
    for (const Entry& entry : requested) {
        ASSERT_NE(entry.MonsterData, nullptr);
        if (auto prefab = entry.MonsterData->Prefab()) expected[prefab].push_back(entry.Position);
    }

    engine::SceneManager::SetActiveScene(*engine::SceneManager::GetSceneByName("Level_1"));
    ASSERT_TRUE(root->IsActivated());
    EXPECT_TRUE(root->Environment()->WallLayer()->MonsterToSpawn().empty());
    Orvane::MonsterSpawnerManager& spawner = *root->MonsterSpawnerManager();
    for (const auto& [prefab, positions] : expected) {
        Orvane::Pool::PoolSystem& pool = spawner.GetPool(prefab);
        EXPECT_EQ(pool.CountAll(), positions.size());
        EXPECT_EQ(pool.CountInactive(), 0u);
    }
    // Every placed monster stands where its cave asked, before any frame moves it.
    size_t placed = 0;
    for (const auto& [prefab, positions] : expected)
        for (const engine::Vector2 p : positions) {
            bool found = false;
            for (const auto& object : root->GetObject().GetScene()->RootObjects())
                if (object->GetTransform().Position() == engine::Vector3(p.x, p.y, 0.0f) && object->ActiveSelf()) found = true;
            EXPECT_TRUE(found) << p.x << ", " << p.y;
            placed += found;
        }
    size_t withTemplate = 0;
    for (const auto& [prefab, positions] : expected) withTemplate += positions.size();
    EXPECT_EQ(placed, withTemplate);
}

}  // namespace
}  // namespace gametest
