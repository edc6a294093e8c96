// The shipped main menu: which level rows are open for a saved progression (a negative one counts
// as 0), greyed and focused; the launch that holds the level's background load at 0.9, then
// activates it and unloads the menu; a second press during the transition; a level that cannot be
// loaded; and an empty list.

#include "game/support/LevelFixture.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"
#include "src/ui/LevelSelectionButton.h"
#include "src/ui/LevelSelectionScroll.h"
#include "src/ui/MainMenuUI.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace gametest {
namespace {

using engine::SceneManager;
using Orvane::MainMenuSceneManager;
using Orvane::MainMenu::MainMenuUI;
using Orvane::MainMenu::LevelSelection::LevelSelectionButton;
using Orvane::MainMenu::LevelSelection::LevelSelectionScroll;

class MainMenuTest : public LevelTest {
protected:
    MainMenuTest() : LevelTest(GameAssets()) {}

    // A save file as an earlier run left it; read at the next use of the record.
    void WriteSave(int32_t diamonds, int32_t progression) {
        const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
        ASSERT_TRUE(key);
        ASSERT_TRUE(SaveSensitive::SaveUtility::Save({diamonds, progression, 0}, *key));
        Save().Reset();
    }

    MainMenuUI& OpenMenu() {
        SceneManager::LoadScene("MainMenu");
        Step();
        MainMenuSceneManager* root = MainMenuSceneManager::Instance();
        if (!root || !root->MainMenu()) throw std::runtime_error("no menu after loading MainMenu");
        return *root->MainMenu();
    }

    static LevelSelectionScroll& Levels(MainMenuUI& menu) { return *menu.LevelSelectionScroll(); }
    static engine::SceneObject& Curtain(MainMenuUI& menu) { return *menu.GetObject().FindChild("Curtain"); }

    static float Grey(const LevelSelectionButton& button) {
        return button.GetComponent<engine::Image>()->GetMaterial()->GetFloat(engine::Material::k_grey);
    }
};

struct ProgressionCase {
    int32_t saved;
    std::vector<bool> unlocked;
    size_t focused;
};

TEST_F(MainMenuTest, LevelRowsOpenOneAfterAnotherWithTheSavedProgression) {
    const ProgressionCase cases[] = {
        {-3, {true, false, false}, 0},
        {0, {true, false, false}, 0},
        {1, {true, true, false}, 1},
        {2, {true, true, true}, 2},
        {7, {true, true, true}, 2},
    };
    for (const ProgressionCase& c : cases) {
        SCOPED_TRACE("saved progression " + std::to_string(c.saved));
        WriteSave(0, c.saved);
        MainMenuUI& menu = OpenMenu();
        LevelSelectionScroll& levels = Levels(menu);
        ASSERT_EQ(levels.Buttons().size(), c.unlocked.size());
        for (size_t i = 0; i < c.unlocked.size(); ++i) {
            const LevelSelectionButton& button = *levels.Buttons()[i];
            EXPECT_EQ(button.Unlocked(), c.unlocked[i]) << "row " << i;
            EXPECT_EQ(button.GetObject().FindChild("Lock")->ActiveSelf(), !c.unlocked[i]) << "row " << i;
            EXPECT_FLOAT_EQ(Grey(button), c.unlocked[i] ? 0.0f : 1.0f) << "row " << i;
            EXPECT_EQ(button.AttachedData().Scene, "Level_" + std::to_string(i + 1));
        }
        EXPECT_FLOAT_EQ(engine::MaterialLibrary::Get("UIGrey")->GetFloat(engine::Material::k_grey), 0.0f)
            << "the shared material is never changed";
        ASSERT_NE(levels.SelectedButton(), nullptr);
        EXPECT_EQ(levels.SelectedButton(), levels.Buttons()[c.focused].Get()) << "the highest open level is focused";
        EXPECT_TRUE(levels.LaunchButton()->Interactable());

        // Selecting the last row: the launch follows whether it is open.
        levels.SnapElement(*levels.Buttons().back());
        EXPECT_EQ(levels.LaunchButton()->Interactable(), c.unlocked.back());
        EXPECT_EQ(ErrorCount(m_log), 0u);
    }
}

TEST_F(MainMenuTest, LaunchHoldsTheLevelAtNineTenthsThenActivatesItAndUnloadsTheMenu) {
    MainMenuUI& menu = OpenMenu();
    ASSERT_EQ(Levels(menu).GetSelectedLevel()->Scene, "Level_1");
    menu.StartLevel();
    EXPECT_TRUE(menu.IsTransitionRunning());
    EXPECT_TRUE(menu.GetComponent<engine::Animator>()->IsTriggerSet(MainMenuUI::k_blackScreenTrigger));

    bool heldAtNineTenths = false;
    bool blackWhileLoading = false;
    int frames = 0;
    while (SceneManager::ActiveSceneName() == "MainMenu" && frames < 20) {
        MainMenuUI* live = MainMenuSceneManager::Instance() ? MainMenuSceneManager::Instance()->MainMenu() : nullptr;
        if (live) live->StartLevel();  // pressed again and again during the transition: ignored
        Step();
        ++frames;
        live = MainMenuSceneManager::Instance() ? MainMenuSceneManager::Instance()->MainMenu() : nullptr;
        if (live && live->LevelLoad() && SceneManager::ActiveSceneName() == "MainMenu") {
            const engine::AsyncOperation& load = *live->LevelLoad();
            if (load.Progress() >= 0.9f && !load.IsDone()) {
                heldAtNineTenths = true;
                blackWhileLoading = Curtain(*live).ActiveSelf();
                EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
                EXPECT_EQ(SceneManager::GetSceneByName("Level_1"), nullptr) << "not filled before its activation is allowed";
            }
        }
    }
    EXPECT_TRUE(heldAtNineTenths);
    EXPECT_TRUE(blackWhileLoading) << "the black screen covers the menu while the level loads";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level_1");
    Step();
    EXPECT_EQ(MainMenuSceneManager::Instance(), nullptr) << "the menu is unloaded";
    EXPECT_EQ(SceneManager::GetSceneByName("MainMenu"), nullptr);
    ASSERT_EQ(SceneManager::LoadedScenes().size(), 1u) << "one level, loaded once";
    ASSERT_NE(Orvane::GameSceneManager::Instance(), nullptr);
    EXPECT_TRUE(Orvane::GameSceneManager::Instance()->IsActivated());
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent] Progression: Start, Level_1"), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(MainMenuTest, ALevelThatCannotBeLoadedLeavesTheMenuUsable) {
    WriteSave(0, 1);  // Level_2 is open, and its scene does not exist
    MainMenuUI& menu = OpenMenu();
    ASSERT_EQ(Levels(menu).GetSelectedLevel()->Scene, "Level_2");
    menu.StartLevel();
    for (int i = 0; i < 20 && menu.IsTransitionRunning(); ++i) Step();
    EXPECT_FALSE(menu.IsTransitionRunning());
    EXPECT_EQ(CountWith(m_log, "the level 'Level_2' could not be loaded"), 1u);
    EXPECT_EQ(ErrorCount(m_log), 2u) << "the scene file's own error, then the menu's";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(MainMenuSceneManager::Instance()->MainMenu(), &menu);
    Step(3);
    EXPECT_FALSE(Curtain(menu).ActiveSelf()) << "the black screen is undone";
    EXPECT_EQ(menu.GetComponent<engine::Animator>()->CurrentStateName(), "Clear");

    // The menu still starts the first level.
    Levels(menu).SnapElement(*Levels(menu).Buttons().front());
    menu.StartLevel();
    for (int i = 0; i < 20 && SceneManager::ActiveSceneName() == "MainMenu"; ++i) Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level_1");
}

TEST_F(MainMenuTest, AnEmptyLevelListStartsNothing) {
    MainMenuUI& menu = OpenMenu();
    Levels(menu).GenerateButtons({});
    Levels(menu).FocusOnOpen();
    EXPECT_EQ(Levels(menu).GetSelectedLevel(), nullptr);
    EXPECT_FALSE(Levels(menu).LaunchButton()->Interactable());
    menu.StartLevel();
    EXPECT_FALSE(menu.IsTransitionRunning());
    Step(4);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
