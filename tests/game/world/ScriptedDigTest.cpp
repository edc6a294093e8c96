// The miner, steered down by the movement input, digs through the dirt below the spawn area: its
// pickaxes break blocks, which leave empty cells and drop loot; the loose blocks land on its
// stack and the experience of the ores it breaks raises the run level.

#include "game/support/LevelFixture.h"

#include "src/actors/DirtStack.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/Vector2IntUtils.h"
#include "src/progression/ExperienceManager.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"
#include "src/world/BlockLifeLayer.h"
#include "src/world/CollectableBlock.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"
#include "src/world/WallType.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <memory>

namespace gametest {
namespace {

class ScriptedDigTest : public LevelTest {
protected:
    ScriptedDigTest() : LevelTest(GameAssets()) {}

    static int EmptyCells(const Orvane::Environment::WallLayer& walls) {
        int count = 0;
        for (int x = 0; x < walls.Width(); ++x)
            for (int y = 0; y < walls.Height(); ++y)
                if (walls.GetWall(x, y) == Orvane::Environment::WallType::None) ++count;
        return count;
    }
};

TEST_F(ScriptedDigTest, WalkingDownIntoTheDirtBreaksBlocksAndDropsLoot) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    const Orvane::Environment::WallLayer& walls = *root.Environment()->WallLayer();
    const int emptyAtStart = EmptyCells(walls);
    const float startY = root.Player()->GetTransform().Position().y;

    engine::Input::QueueScriptedMove({0.0f, -1.0f});
    Step(40);  // 10 s of play

    EXPECT_GT(EmptyCells(walls), emptyAtStart + 2);
    EXPECT_LT(root.Player()->GetTransform().Position().y, startY - 2.0f);  // it walked into the tunnel
    EXPECT_FALSE(engine::SceneManager::FindObjectsByType<Orvane::Collectable::CollectableBlock>(true).empty());
    EXPECT_EQ(m_log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ScriptedDigTest, DiggingThroughGoldFillsTheStackAndRaisesTheRunLevel) {
    using Orvane::Environment::WallType;
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    Orvane::Environment::EnvironmentGenerator& environment = *root.Environment();
    Orvane::Environment::WallLayer& walls = *environment.WallLayer();

    // A band of gold three cells wide under the miner, down to ten cells below it, between two
    // columns of stone that the pickaxes graze on the way down: the stack's blocks come from
    // there, whatever the generated level left beside the band.
    const engine::Vector2Int start = Orvane::Utils::Vector2IntUtils::GetPositionVector2Int(root.Player()->GetTransform());
    int goldCells = 0;
    for (int x = start.x - 2; x <= start.x + 2; ++x)
        for (int y = start.y - 10; y < start.y; ++y)
            if (walls.IsInside(x, y) && walls.GetWall(x, y) == WallType::Dirt) {
                const bool side = x == start.x - 2 || x == start.x + 2;
                walls.SetBlock(x, y, static_cast<uint8_t>(side ? WallType::Stone : WallType::Gold));
                goldCells += !side;
            }
    ASSERT_GT(goldCells, 6);
    environment.BlockLifeLayer()->GenerateLayer();
    RedrawLevel(environment);

    const Orvane::Experience::ExperienceManager& xp = *root.ExperienceManager();
    const Orvane::Entity::Player::DirtStack& stack = *root.Player()->DirtStack();
    const int levelAtStart = xp.CurrentLevel();
    const int stackAtStart = stack.StackSize();

    // Each level-up pauses the game under its cards: the player takes the first one.
    Orvane::GameUI::ChoicePanel& cards = *root.GameUI()->GetChoicePanel();
    engine::Input::QueueScriptedMove({0.0f, -1.0f});
    for (int frame = 0; frame < 80; ++frame) {  // 20 s of play
        Step();
        while (cards.IsOpen()) cards.Choose(cards.Cards().front());
    }

    EXPECT_GT(stack.StackSize(), stackAtStart);
    EXPECT_GT(xp.CurrentLevel(), levelAtStart + 1);
    EXPECT_EQ(m_log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace gametest
