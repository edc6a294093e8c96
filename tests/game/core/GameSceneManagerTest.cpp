// The level root: what it creates and in which order, what its first frame initialises and in
// which order, the activation once its scene is active (at once, or after a background load), the
// missing-data error, and the life of GameSceneManager::Instance().

#include "game/support/LevelFixture.h"

#include "src/actors/PlayerCharacter.h"
#include "src/defences/Elevator.h"
#include "src/actors/Monster.h"
#include "src/core/CameraManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/TimelineManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/WallLayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::SceneManager;
using Orvane::GameSceneManager;

const std::vector<std::string> k_creationOrder = {
    "order: created joystick",        "order: created audio",      "order: created meta_upgrade",
    "order: created timeline_manager", "order: created upgrades",  "order: created layer_manager",
    "order: created game_ui",          "order: created environment_generator", "order: created experience",
    "order: created player",           "order: created camera",    "order: created pools",
};

// The root's first-frame step, its activation (the scene is already active), then the first
// frames of what the root created, in creation order, and last, in the timeline stage of the same
// frame, the first phase clip of the timeline.
const std::vector<std::string> k_firstFrameOrder = {
    "Player upgrades initialised",
    "Elemental effects initialised",
    "Experience initialised",
    "Environment generated: 20 x 20 cells",
    "Camera initialised on a 20 x 20 map",
    "Spawn lines set around the 4 x 4 spawn area: columns 8 to 11, rows 8 to 11",
    "Timeline started: timelines/test",
    "[GameAnalyticsEvent] Progression: Start, Level_Test, , ",
    "order: first frame joystick",
    "order: first frame audio",
    "order: first frame meta_upgrade",
    "order: first frame timeline_manager",
    "order: first frame upgrades",
    "order: first frame layer_manager",
    "order: first frame game_ui",
    "order: first frame environment_generator",
    "order: first frame experience",
    "order: first frame player",
    "order: first frame camera",
    "order: first frame pools",
    "order: first frame spawn marker",
    "Start phase :MiningPhase",
};

using GameSceneManagerTest = LevelTest;

TEST_F(GameSceneManagerTest, CreatesTheManagersInOrderAndInitialisesThemBeforeTheirFirstFrames) {
    Orvane::Entity::Monster::s_lifeModifier = 1.0f;
    GameSceneManager& root = LoadLevel("Level_Test");

    std::vector<std::string> created = LinesWith(m_log, {"order: created"});
    // The scene's marker wakes after the root, whose creation made all the rest.
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(created.back(), "order: created spawn marker");
    created.pop_back();
    EXPECT_EQ(created, k_creationOrder);

    EXPECT_EQ(LinesWith(m_log, {"initialised", "generated", "set around", "started", "Progression", "first frame", "Start phase"}),
              k_firstFrameOrder);
    EXPECT_EQ(ErrorCount(m_log), 0u);

    // Components of the root's own object, in the order they were added.
    std::vector<std::string> own;
    for (const auto& c : root.GetObject().Components()) own.push_back(engine::ComponentRegistry::NameOf(*c));
    EXPECT_EQ(own, (std::vector<std::string>{"GameSceneManager", "GameAnalyticsEvent", "HapticManager", "GameStatsManager",
                                             "FPSManager"}));
    EXPECT_TRUE(root.GameStatsManager()->IsInitialized());
    EXPECT_EQ(root.GetObject().Tag(), "GameSceneManager");
    EXPECT_FLOAT_EQ(Orvane::Entity::Monster::s_lifeModifier, 1.5f);

    // Every getter is filled; the joystick sits at the top level of the level's scene, the miner
    // under the root at the marker, the elevator is the scene's own.
    ASSERT_NE(root.JoystickInstance(), nullptr);
    EXPECT_EQ(root.JoystickInstance()->Parent(), nullptr);
    ASSERT_NE(root.Player(), nullptr);
    EXPECT_EQ(root.Player()->GetObject().Parent(), &root.GetObject());
    EXPECT_EQ(root.Player()->GetTransform().Position(), engine::Vector3(10.0f, 8.5f, 0.0f));
    ASSERT_NE(root.Elevator(), nullptr);
    EXPECT_EQ(root.Elevator()->GetObject().Name(), "Elevator");
    for (const void* manager :
         {static_cast<const void*>(root.GameUI()), static_cast<const void*>(root.Environment()),
          static_cast<const void*>(root.MonsterSpawnerManager()), static_cast<const void*>(root.CameraManager()),
          static_cast<const void*>(root.LayerManager()), static_cast<const void*>(root.ExperienceManager()),
          static_cast<const void*>(root.PoolManager()), static_cast<const void*>(root.PlayerUpgradeManager()),
          static_cast<const void*>(root.ElementalEffectManager()), static_cast<const void*>(root.UpgradeRequirementsManager()),
          static_cast<const void*>(root.PhaseManager()), static_cast<const void*>(root.TimelineManager()),
          static_cast<const void*>(root.AudioManager()), static_cast<const void*>(root.HapticManager()),
          static_cast<const void*>(root.MetaUpgradeManager()), static_cast<const void*>(root.GameAnalyticsEvent())})
        EXPECT_NE(manager, nullptr);
    EXPECT_TRUE(root.IsActivated());
}

TEST_F(GameSceneManagerTest, MissingEnvironmentDataRaisesTheErrorAndStartsNothing) {
    SceneManager::LoadScene("Level_NoData");
    Step(3);

    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, GameSceneManager::k_missingDataError));
    GameSceneManager* root = GameSceneManager::Instance();
    ASSERT_NE(root, nullptr) << "a failing root is still the level's instance";
    EXPECT_FALSE(root->IsCreated());
    EXPECT_FALSE(root->IsActivated());
    EXPECT_EQ(root->GetObject().ChildCount(), 0u);
    EXPECT_EQ(root->JoystickInstance(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->RootObjects().size(), 3u) << "no joystick at the top level";
    EXPECT_EQ(CountWith(m_log, "initialised"), 0u);
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent]"), 0u);
    EXPECT_EQ(m_log.Count(engine::LogLevel::Error), 1u);

    // No run to end.
    root->TriggerGameOver(GameSceneManager::GameOverReason::PlayerDied);
    root->TriggerGameVictory();
    EXPECT_EQ(Save().SaveCount(), 0);
}

// A level loaded next to the menu creates its root and runs its first frame (the timeline plays)
// while the menu is still the active scene; its activation waits for its scene to become active.
TEST_F(GameSceneManagerTest, BackgroundLoadActivatesOnceWhenTheLevelBecomesTheActiveScene) {
    engine::Scene& menu = SceneManager::CreateScene("MainMenu");
    const size_t handlersBefore = SceneManager::ActiveSceneChanged().HandlerCount();
    auto load = SceneManager::LoadSceneAsync("Level_Test");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
    ASSERT_TRUE(load->IsDone());
    ASSERT_FALSE(load->HasFailed()) << load->Error();
    engine::Scene* level = SceneManager::GetSceneByName("Level_Test");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), &menu);
    Step();

    GameSceneManager* root = GameSceneManager::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetObject().GetScene(), level);
    EXPECT_TRUE(root->TimelineManager()->IsStarted());
    EXPECT_NE(root->Environment()->WallLayer(), nullptr);
    EXPECT_FALSE(root->IsActivated());
    EXPECT_EQ(CountWith(m_log, "Progression: Start"), 0u);
    EXPECT_EQ(SceneManager::ActiveSceneChanged().HandlerCount(), handlersBefore + 1);

    // Created in the level's scene, not in the menu that is active meanwhile.
    ASSERT_NE(root->JoystickInstance(), nullptr);
    EXPECT_EQ(root->JoystickInstance()->GetScene(), level);
    EXPECT_TRUE(menu.RootObjects().empty());

    // Other scenes becoming active change nothing.
    engine::Scene& other = SceneManager::CreateScene("Other");
    SceneManager::SetActiveScene(other);
    Step(2);
    EXPECT_FALSE(root->IsActivated());

    SceneManager::SetActiveScene(*level);
    EXPECT_TRUE(root->IsActivated());
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent] Progression: Start, Level_Test, , "), 1u);
    EXPECT_EQ(SceneManager::ActiveSceneChanged().HandlerCount(), handlersBefore);

    SceneManager::SetActiveScene(menu);
    SceneManager::SetActiveScene(*level);
    Step(2);
    EXPECT_EQ(CountWith(m_log, "Progression: Start"), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(GameSceneManagerTest, ARootDestroyedBeforeActivationLeavesNoSubscriptionAndNoInstance) {
    SceneManager::CreateScene("MainMenu");
    const size_t handlersBefore = SceneManager::ActiveSceneChanged().HandlerCount();
    auto load = SceneManager::LoadSceneAsync("Level_Test");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
    Step();
    ASSERT_NE(GameSceneManager::Instance(), nullptr);
    ASSERT_EQ(SceneManager::ActiveSceneChanged().HandlerCount(), handlersBefore + 1);

    SceneManager::UnloadSceneAsync(*SceneManager::GetSceneByName("Level_Test"));
    Step();
    EXPECT_EQ(GameSceneManager::Instance(), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneChanged().HandlerCount(), handlersBefore);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(GameSceneManagerTest, TheNextRootReplacesTheInstanceAndADestroyedOneReadsNone) {
    GameSceneManager& first = LoadLevel("Level_Test");
    auto load = SceneManager::LoadSceneAsync("Level_Test2");
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
    GameSceneManager* second = GameSceneManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &first);
    EXPECT_EQ(second->GetObject().GetScene()->Name(), "Level_Test2");

    SceneManager::UnloadSceneAsync(*second->GetObject().GetScene());
    Step();
    EXPECT_EQ(GameSceneManager::Instance(), nullptr) << "not the first root again: the instance is only ever replaced";
}

TEST_F(GameSceneManagerTest, TheLevelScriptStartsOneFrameAfterActivation) {
    LoadLevel("Level_Script");
    EXPECT_EQ(CountWith(m_log, "script: start"), 0u);
    Step();
    EXPECT_EQ(CountWith(m_log, "script: start"), 1u);
    Step(3);
    EXPECT_EQ(CountWith(m_log, "script: start"), 1u);
}

}  // namespace
}  // namespace gametest
