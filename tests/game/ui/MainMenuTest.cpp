// The shipped main menu: which level rows are open for a saved progression (a negative one counts
// as 0), greyed and focused; the launch that holds the level's background load at 0.9, then
// activates it and unloads the menu; a second press during the transition; a level that cannot be
// loaded; and an empty list.

#include "game/support/LevelFixture.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/progression/MetaUpgradeListSO.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"
#include "src/ui/LevelSelectionButton.h"
#include "src/ui/LevelSelectionScroll.h"
#include "src/ui/MainMenuUI.h"
#include "src/ui/UpgradeSelectionScroll.h"

#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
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
    void WriteSave(int32_t diamonds, int32_t progression, int32_t shopProgression = 0) {
        // A failed ASSERT in this helper returns from the helper only. The failure is recorded,
        // but the calling test goes on with whatever save was there.
        const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
        ASSERT_TRUE(key);
        ASSERT_TRUE(SaveSensitive::SaveUtility::Save({diamonds, progression, shopProgression}, *key));
        Save().Reset();
    }

    // Loads the scene and runs one frame before asking for the menu's root. Another call replaces
    // the menu, so references taken from an earlier one must not be kept, and the tests that loop
    // over saves fetch theirs again each time.
    MainMenuUI& OpenMenu() {
        SceneManager::LoadScene("MainMenu");
        Step();
        MainMenuSceneManager* root = MainMenuSceneManager::Instance();
        if (!root || !root->MainMenu()) throw std::runtime_error("no menu after loading MainMenu");
        return *root->MainMenu();
    }

    static LevelSelectionScroll& Levels(MainMenuUI& menu) { return *menu.LevelSelectionScroll(); }
    static engine::SceneObject& Curtain(MainMenuUI& menu) { return *menu.GetObject().FindChild("Curtain"); }

    // Reads the material the row's image uses, so the grey of one row can be compared with that of
    // its neighbours and with the shared material.
    static float Grey(const LevelSelectionButton& button) {
        return button.GetComponent<engine::Image>()->GetMaterial()->GetFloat(engine::Material::k_grey);
    }
};

// The length of the unlocked list also states how many rows the menu must have. The focused value
// is an index into the same rows.
struct ProgressionCase {
    int32_t saved;
    std::vector<bool> unlocked;
    size_t focused;
};

TEST_F(MainMenuTest, LevelRowsOpenOneAfterAnotherWithTheSavedProgression) {
    // A row is open when its index is no greater than the saved progression, with negative values
    // taken as 0. A saved 1 opens rows 0 and 1 and focuses row 1. A saved 7 lies past the end, so
    // all three are open and the focus stops at row 2.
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
        // Must stop the test on a mismatch, because the loop below indexes the buttons by the
        // expected count.
        ASSERT_EQ(levels.Buttons().size(), c.unlocked.size());
        for (size_t i = 0; i < c.unlocked.size(); ++i) {
            const LevelSelectionButton& button = *levels.Buttons()[i];
            EXPECT_EQ(button.Unlocked(), c.unlocked[i]) << "row " << i;
            EXPECT_EQ(button.GetObject().FindChild("Lock")->ActiveSelf(), !c.unlocked[i]) << "row " << i;
            EXPECT_FLOAT_EQ(Grey(button), c.unlocked[i] ? 0.0f : 1.0f) << "row " << i;
            EXPECT_EQ(button.AttachedData().Scene, "Level_" + std::to_string(i + 1));
        }
        // Greying a locked row must go to a material of its own. Writing to the shared one would
        // grey the open rows too and carry over into the next menu.
        EXPECT_FLOAT_EQ(engine::MaterialLibrary::Get("UIGrey")->GetFloat(engine::Material::k_grey), 0.0f)
            << "the shared material is never changed";
        ASSERT_NE(levels.SelectedButton(), nullptr);
        EXPECT_EQ(levels.SelectedButton(), levels.Buttons()[c.focused].Get()) << "the highest open level is focused";
        EXPECT_TRUE(levels.LaunchButton()->Interactable());

        // Selecting the last row: the launch follows whether it is open.
        levels.SnapElement(*levels.Buttons().back());
        // With a saved 0 the last row is locked, so selecting it must disable the launch button
        // that was usable a moment before. With a saved 2 it stays usable.
        EXPECT_EQ(levels.LaunchButton()->Interactable(), c.unlocked.back());
        EXPECT_EQ(ErrorCount(m_log), 0u);
    }
}

TEST_F(MainMenuTest, LaunchHoldsTheLevelAtNineTenthsThenActivatesItAndUnloadsTheMenu) {
    MainMenuUI& menu = OpenMenu();
    ASSERT_EQ(Levels(menu).GetSelectedLevel()->Scene, "Level_1");
    menu.StartLevel();
    EXPECT_TRUE(menu.IsTransitionRunning());
    // Checked before any frame runs, since the animator may consume the trigger once it updates.
    EXPECT_TRUE(menu.GetComponent<engine::Animator>()->IsTriggerSet(MainMenuUI::k_blackScreenTrigger));

    bool heldAtNineTenths = false;
    bool blackWhileLoading = false;
    int frames = 0;
    // Ends when the level becomes the active scene. The frame limit makes a launch that hangs fail
    // in the checks below instead of looping for ever.
    while (SceneManager::ActiveSceneName() == "MainMenu" && frames < 20) {
        MainMenuUI* live = MainMenuSceneManager::Instance() ? MainMenuSceneManager::Instance()->MainMenu() : nullptr;
        if (live) live->StartLevel();  // pressed again and again during the transition: ignored
        Step();
        ++frames;
        // Fetched again after the step, because that frame may have unloaded the menu. The menu
        // reference from the start of the test must not be used in this loop for the same reason.
        live = MainMenuSceneManager::Instance() ? MainMenuSceneManager::Instance()->MainMenu() : nullptr;
        if (live && live->LevelLoad() && SceneManager::ActiveSceneName() == "MainMenu") {
            const engine::AsyncOperation& load = *live->LevelLoad();
            // The hold is the state where the load has come as far as it can without permission to
            // activate. The loose comparison finds it, and the check inside then pins the value to
            // 0.9.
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
    // The menu is unloaded after the level has become active, so one more frame runs before
    // checking that it is gone.
    Step();
    EXPECT_EQ(MainMenuSceneManager::Instance(), nullptr) << "the menu is unloaded";
    EXPECT_EQ(SceneManager::GetSceneByName("MainMenu"), nullptr);
    // If one of the repeated presses had started a second load, another scene would be counted
    // here.
    ASSERT_EQ(SceneManager::LoadedScenes().size(), 1u) << "one level, loaded once";
    ASSERT_NE(Orvane::GameSceneManager::Instance(), nullptr);
    EXPECT_TRUE(Orvane::GameSceneManager::Instance()->IsActivated());
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent] Progression: Start, Level_1"), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(MainMenuTest, ALevelThatCannotBeLoadedLeavesTheMenuUsable) {
    WriteSave(0, 1);  // two rows open: the first level, then one whose scene does not exist
    MainMenuUI& menu = OpenMenu();
    Levels(menu).GenerateButtons({Orvane::LevelRow{"Level_1", "Level 1"}, Orvane::LevelRow{"Level_Missing", "Missing"}});
    // With progression 1 the second row is the highest open one, so focusing selects the missing
    // level without any scrolling by the test.
    Levels(menu).FocusOnOpen();
    ASSERT_EQ(Levels(menu).GetSelectedLevel()->Scene, "Level_Missing");
    menu.StartLevel();
    for (int i = 0; i < 20 && menu.IsTransitionRunning(); ++i) Step();
    EXPECT_FALSE(menu.IsTransitionRunning());
    EXPECT_EQ(CountWith(m_log, "the level 'Level_Missing' could not be loaded"), 1u);
    EXPECT_EQ(ErrorCount(m_log), 2u) << "the scene file's own error, then the menu's";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    // The menu must be the very same object, not a reloaded one, because the test goes on using
    // its reference.
    EXPECT_EQ(MainMenuSceneManager::Instance()->MainMenu(), &menu);
    // The transition has ended, but the animator still needs a few frames to return to its clear
    // state and switch the curtain off.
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
    // The four frames give a launch that was wrongly started time to show itself as a changed or
    // additional scene.
    Step(4);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(MainMenuTest, AReleasedFlickSnapsOnceItHasSlowedBelowTheThreshold) {
    MainMenuUI& menu = OpenMenu();
    LevelSelectionScroll& levels = Levels(menu);
    engine::ScrollView& scroll = *menu.GetObject().GetComponentInChildren<engine::ScrollView>();
    levels.OnBeginDrag();
    levels.OnEndDrag();
    // The speed is set after the drag has ended, in place of the speed a real flick would leave
    // behind. At 60 it is far above the limit of 10, so the list must keep moving at first.
    scroll.SetVelocity({0.0f, 60.0f});
    int frames = 0;
    while (levels.NeedsSnap() && frames < 40) {
        // The speed is read before the step because the frame decides on the speed it starts with.
        // Read afterwards, it would already be slowed or changed by the snap. A speed of exactly
        // 10 still counts as too fast.
        const float speed = std::fabs(scroll.Velocity().y);
        Step();
        ++frames;
        if (levels.NeedsSnap()) {
            EXPECT_GE(speed, 10.0f) << "frame " << frames;
        } else {
            EXPECT_LT(speed, 10.0f) << "frame " << frames;
        }
    }
    EXPECT_FALSE(levels.NeedsSnap());
    EXPECT_GT(frames, 1) << "not while the flick was fast";
    LevelSelectionButton* selected = levels.SelectedButton();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected, levels.ClosestToMiddle());
    const auto view = scroll.GetComponent<engine::RectTransform>()->WorldCorners();
    const auto button = selected->RectTransform()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so the mean of their heights is the centre. The row
    // and the view may differ by at most 1 unit.
    EXPECT_NEAR((button[0].y + button[2].y) / 2, (view[0].y + view[2].y) / 2, 1.0f) << "brought to the middle";
}

TEST_F(MainMenuTest, TheMarkerShowsWhenTheNextShopRowIsAffordable) {
    const auto list = engine::Assets::Load<Orvane::MetaUpgradeListSO>("data/meta/MetaUpgradeListData");
    ASSERT_GE(list->MetaUpgrades.size(), 2u);
    // The prices come from the shop's own data, so the cases stay at the edge of affordable when a
    // price changes.
    const int32_t first = list->MetaUpgrades[0].Price;
    const int32_t second = list->MetaUpgrades[1].Price;
    const auto rows = static_cast<int32_t>(list->MetaUpgrades.size());
    struct Case {
        int32_t diamonds, shopProgression;
        bool shown;
    };
    // Each price is tried one diamond short and exactly met. Row -2 is treated as row 0, so the
    // first price is enough. With all rows bought nothing is left to buy, and even a million
    // diamonds must not show the marker.
    const Case cases[] = {
        {first - 1, 0, false}, {first, 0, true},   {second - 1, 1, false},
        {second, 1, true},     {first, -2, true},  {1000000, rows, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.diamonds) + " diamonds, shop row " + std::to_string(c.shopProgression));
        WriteSave(c.diamonds, 0, c.shopProgression);
        MainMenuUI& menu = OpenMenu();
        EXPECT_EQ(menu.IsUpgradeNotifyShown(), c.shown);
        EXPECT_EQ(menu.DiamondText(), std::to_string(c.diamonds));
    }
}

TEST_F(MainMenuTest, APurchaseRebuildsTheShopListAndRefocusesItAFrameLater) {
    MainMenuUI& menu = OpenMenu();
    Orvane::MainMenu::UpgradeSelection::UpgradeSelectionScroll& shop = *menu.UpgradeSelectionScroll();
    EXPECT_EQ(shop.GenerateCount(), 1);
    menu.OpenUpgrades();
    // Read after the shop is opened, because opening it may focus the list as well. Only the focus
    // that follows the purchase should be counted.
    const int focused = shop.FocusCount();
    shop.MetaUpgradePurshased.Raise();
    EXPECT_EQ(shop.GenerateCount(), 2);
    EXPECT_EQ(shop.FocusCount(), focused) << "not before the rebuilt list is laid out";
    Step();
    EXPECT_EQ(shop.FocusCount(), focused + 1);
}

TEST_F(MainMenuTest, AWonLevelReturnsToANewMenuWithTheNextLevelOpen) {
    Orvane::GameSceneManager& level = LoadLevel("Level_1");
    level.TriggerGameVictory();
    level.GameUI()->GameOverConfirmPressed();
    // The confirm only asks for the menu, and this frame carries out the change. The level
    // reference is dead afterwards.
    Step();
    ASSERT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    ASSERT_NE(MainMenuSceneManager::Instance(), nullptr);
    MainMenuUI& menu = *MainMenuSceneManager::Instance()->MainMenu();
    Step();
    // Winning the first level raises the saved progression from 0 to 1, which opens the second row
    // and no more. The new menu then focuses it as the highest open one.
    EXPECT_TRUE(Levels(menu).Buttons()[1]->Unlocked());
    EXPECT_FALSE(Levels(menu).Buttons()[2]->Unlocked());
    EXPECT_EQ(Levels(menu).GetSelectedLevel()->Scene, "Level_2");
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
