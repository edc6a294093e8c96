// Once the level's scene is active, the monsters and the fruit that the generation left in the
// caves are placed, and the wall layer's lists are emptied.

#include "game/support/LevelFixture.h"

#include "src/actors/MonsterSpawnerManager.h"
#include "src/core/GameSceneManager.h"
#include "src/world/CollectableFruit.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"
#include "src/world/WallType.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gametest
