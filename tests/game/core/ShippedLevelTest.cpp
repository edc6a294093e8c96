// The shipped first level: its data loads, its root builds the underground from it, and the
// executable's headless run of it ends cleanly.

#include "game/support/LevelFixture.h"

#include "src/actors/PlayerCharacter.h"
#include "src/defences/Elevator.h"
#include "src/world/BlockLifeLayer.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"

#include "engine/app/App.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::Environment::WallType;

class ShippedLevel : public LevelTest {
protected:
    ShippedLevel() : LevelTest(GameAssets()) {}
};

TEST_F(ShippedLevel, Level1BuildsItsLayersFromItsData) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    Step(5);
    EXPECT_EQ(ErrorCount(m_log), 0u);
    ASSERT_TRUE(root.IsCreated());
    EXPECT_TRUE(root.IsActivated());
    ASSERT_NE(root.Environment(), nullptr);
    const auto* walls = root.Environment()->WallLayer();
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->Width(), 40);
    EXPECT_EQ(walls->Height(), 60);
    EXPECT_EQ(walls->SpawnBounds(), Orvane::Utils::BoundsInt(17, 27, -1, 6, 6, 2));

    // The miner and the elevator stand in the spawn area, the elevator within reach of the miner.
    ASSERT_NE(root.Player(), nullptr);
    ASSERT_NE(root.Elevator(), nullptr);
    const auto playerCell = engine::Vector2Int::FloorToInt(root.Player()->GetTransform().Position().XY());
    const auto elevatorCell = engine::Vector2Int::FloorToInt(root.Elevator()->GetTransform().Position().XY());
    EXPECT_TRUE(walls->SpawnBounds().Contains(playerCell));
    EXPECT_TRUE(walls->SpawnBounds().Contains(elevatorCell));
    EXPECT_EQ(walls->GetWall(playerCell), WallType::None);

    // Dirt breaks in a few hits, stone takes longer, bedrock never.
    const auto& blocks = *root.EnvironmentData()->BlocksData;
    EXPECT_LE(blocks.LifeOf(WallType::Dirt), 4);
    EXPECT_GT(blocks.LifeOf(WallType::Stone), blocks.LifeOf(WallType::Dirt));
    EXPECT_EQ(blocks.LifeOf(WallType::Bedrock), 0);
    EXPECT_EQ(blocks.DiamondLoot, 10);
    EXPECT_EQ(root.Environment()->BlockLifeLayer()->GetBlock(0, 0), 0);
    EXPECT_EQ(root.EnvironmentData()->CavesCollection.size(), 6u);
}

// The command line of the issue, through the app that main() runs, with the game registered.
TEST(HeadlessRun, Level1RunsItsFramesAndExitsCleanly) {
    TempFolder data;
    engine::LogCapture log;
    const std::string dataDir = data.Path().string();
    const std::vector<const char*> argv = {"orvane", "--headless", "--scene", "Level_1", "--frames", "120",
                                           "--seed", "1", "--data-dir", dataDir.c_str()};
    engine::AppSetup setup;
    setup.defaultScene = "Placeholder";
    setup.registerGame = Orvane::RegisterGame;
    EXPECT_EQ(engine::RunApp(static_cast<int>(argv.size()), argv.data(), setup), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(CountWith(log, "Environment generated: 40 x 60 cells"), 1u);
    EXPECT_EQ(CountWith(log, "[GameAnalyticsEvent] Progression: Start, Level_1, , "), 1u);
}

}  // namespace
}  // namespace gametest
