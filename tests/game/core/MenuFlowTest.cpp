// The scene flow around the menu: the start scene opens its next scene once (on a first launch
// the tutorial, afterwards the menu; also after a failed start-up, a notification given twice or
// before the start scene subscribed), a tutorial that cannot be loaded falls back to the menu,
// and every visit of the menu has a new root with new managers at time scale 1.

#include "game/support/LevelFixture.h"

#include "src/core/FPSManager.h"
#include "src/core/HapticManager.h"
#include "src/core/MainMenuSceneManager.h"
#include "src/core/StartSceneManager.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/MetaUpgradeManager.h"

#include "engine/core/Time.h"
#include "engine/services/Preferences.h"

#include <gtest/gtest.h>

#include <optional>

namespace gametest {
namespace {

using engine::SceneManager;
using Orvane::MainMenuSceneManager;
using Orvane::StartSceneManager;

struct FlowAssets {
    TempFolder m_assets;
};

// The fixtures, with the start scenes and a bare menu beside the fixture levels.
class MenuFlowTest : protected FlowAssets, public LevelTest {
protected:
    MenuFlowTest() : LevelTest(MakeFolder(m_assets)) {}

    static std::string MakeFolder(TempFolder& folder) {
        const std::filesystem::path fixtures = FixtureAssets();
        return AssetsWithOwnScenes(folder, fixtures, {fixtures / "scenes", fixtures.parent_path() / "flow"});
    }

    // A new launch over the same data folder, with the publisher's start-up succeeding or not.
    void Relaunch(bool publisherSucceeds) {
        m_engine.reset();
        Save().Reset();
        engine::EngineOptions options = GameEngineOptions(m_assetDir, m_data.Path(), k_frameTime, [] {
            engine::ComponentRegistry::Register<OrderRecorder>("OrderRecorder");
            engine::ComponentRegistry::Register<TestLevelScript>("TestLevelScript");
        });
        options.publisherSucceeds = publisherSucceeds;
        m_engine = engine::CreateEngine(options);
    }
};

struct StartCase {
    const char* name;
    const char* startScene;
    std::optional<int> hasLaunchedBefore;  // nullopt: never stored
    bool publisherSucceeds;
    const char* expectedScene;
    size_t expectedOpenings;
    size_t expectedErrors;  // a missing scene file is one error, the start scene's fallback another
};

const StartCase k_startCases[] = {
    {"FirstLaunchOpensTheTutorial", "Start", std::nullopt, true, "Level_Test", 1, 0},
    {"StoredZeroIsStillAFirstLaunch", "Start", 0, true, "Level_Test", 1, 0},
    {"AfterTheTutorialWasWonTheMenuOpens", "Start", 1, true, "MainMenu", 1, 0},
    {"FailedStartUpOnAFirstLaunchStillOpensTheTutorial", "Start", std::nullopt, false, "Level_Test", 1, 0},
    {"FailedStartUpLaterStillOpensTheMenu", "Start", 1, false, "MainMenu", 1, 0},
    {"MissingTutorialFallsBackToTheMenu", "Start_NoTutorial", std::nullopt, true, "MainMenu", 2, 2},
};

TEST_F(MenuFlowTest, TheStartSceneOpensItsNextSceneOnce) {
    for (const StartCase& c : k_startCases) {
        SCOPED_TRACE(c.name);
        Relaunch(c.publisherSucceeds);
        engine::Preferences& prefs = engine::Preferences::Shared();
        prefs.DeleteKey(StartSceneManager::k_firstLaunchPrefKey);
        if (c.hasLaunchedBefore) prefs.SetInt(StartSceneManager::k_firstLaunchPrefKey, *c.hasLaunchedBefore);
        m_log.Clear();

        SceneManager::LoadScene(c.startScene);
        Step(6);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.expectedScene);
        EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
        EXPECT_EQ(CountWith(m_log, "StartSceneManager: opening"), c.expectedOpenings);
        EXPECT_EQ(ErrorCount(m_log), c.expectedErrors);
        if (c.expectedErrors) {
            EXPECT_EQ(CountWith(m_log, "the scene 'Tutorial_Missing' could not be loaded"), 1u);
        }
        // Whichever scene came, it came once: the tutorial level's root was made once.
        EXPECT_EQ(CountWith(m_log, "order: created player"), std::string_view(c.expectedScene) == "Level_Test" ? 1u : 0u);
    }
}

TEST_F(MenuFlowTest, ANotificationGivenBeforeTheSubscriptionOrTwiceOpensOnce) {
    Step();  // the publisher has told its start-up before the start scene exists
    SceneManager::LoadScene("Start");
    Step();
    StartSceneManager* start = SceneManager::FindFirstObjectByType<StartSceneManager>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->RequestedScene(), "Level_Test") << "told at once on subscribing";
    start->OpenNextScene(true);
    start->OpenNextScene(false);
    Step(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level_Test");
    EXPECT_EQ(CountWith(m_log, "StartSceneManager: opening"), 1u);
    EXPECT_EQ(CountWith(m_log, "order: created player"), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(MenuFlowTest, EveryVisitOfTheMenuHasANewRootAtTimeScaleOne) {
    SceneManager::LoadScene("MainMenu");
    Step();
    MainMenuSceneManager* first = MainMenuSceneManager::Instance();
    ASSERT_NE(first, nullptr);
    engine::Ref<Orvane::MetaUpgradeManager> firstMeta(first->MetaUpgradeManager());
    engine::Ref<Orvane::FPSManager> firstFps(first->FPSManager());
    engine::Ref<Orvane::HapticManager> firstHaptics(first->HapticManager());
    ASSERT_TRUE(firstMeta && firstFps && firstHaptics && first->GameAnalyticsEvent());
    EXPECT_EQ(firstMeta->GetObject().Parent(), &first->GetObject()) << "the shop manager lives under the root";

    // A level left while paused: the menu root must not inherit the pause.
    LoadLevel("Level_Test");
    EXPECT_EQ(MainMenuSceneManager::Instance(), nullptr) << "the menu's root is gone with its scene";
    EXPECT_FALSE(firstMeta || firstFps || firstHaptics);
    engine::Time::SetTimeScale(0.0f);
    SceneManager::LoadScene("MainMenu");
    Step();

    MainMenuSceneManager* second = MainMenuSceneManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->MetaUpgradeManager(), nullptr);
    EXPECT_NE(second->FPSManager(), nullptr);
    EXPECT_NE(second->HapticManager(), nullptr);
    EXPECT_NE(second->GameAnalyticsEvent(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
