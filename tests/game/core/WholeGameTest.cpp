// The whole game from a first launch, in one headless engine: the tutorial won by its recorded
// script, the menu, the first level launched from it and won by the recorded miner of
// keep_moving_long.json, the victory confirmed, the menu with the second level open, the shop tab
// tapped, its first row tapped and its buy button tapped as a player would, and the engine ended.
// With ORVANE_FLOW_DATA set, the data folder is that folder and is kept, so that a second process
// can open it (tests/scripts/WholeGameRun.cmake). A whole level takes minutes under the
// sanitizers, so this runs in the optimised builds only, from an executable of its own.

#include "game/core/WholeFlowFixture.h"

#include "src/progression/MetaUpgradeManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"
#include "src/ui/LevelSelectionButton.h"
#include "src/ui/UpgradeSelectionButton.h"
#include "src/ui/UpgradeSelectionPopup.h"
#include "src/ui/UpgradeSelectionScroll.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gametest {
namespace {

using Orvane::MainMenu::UpgradeSelection::UpgradeSelectionButton;
using Orvane::MainMenu::UpgradeSelection::UpgradeSelectionScroll;

// The engine seeds its one random generator once for the whole game, so the first level's ground,
// waves and cards after the tutorial differ from a run that starts on that level: the recorded
// miner wins there with some seeds and loses with others, and collects diamonds with fewer. With
// this seed (the whole-flow test's) the tutorial's recorded win and the miner of
// keep_moving_long.json both win, and the diamonds cover the first shop row. It was found by
// trying seeds one after another; when a level changes, ORVANE_FLOW_SEED=N tries another without
// a rebuild, e.g. for n in $(seq 1 40); do ORVANE_FLOW_SEED=$n build/tests/test_whole_game
// >/dev/null && echo $n; done.
constexpr uint64_t k_seed = 1;

// The frame on which Level_1 starts in a run with it as the first scene: keep_moving_long.json was
// recorded from there.
constexpr int64_t k_recordedLevelStart = 1;

class WholeGame : public WholeFlowFixture {
protected:
    WholeGame() : WholeFlowFixture(Seed()) {}

    static uint64_t Seed() {
        const char* seed = std::getenv("ORVANE_FLOW_SEED");
        return seed ? std::stoull(seed) : k_seed;
    }

    static engine::RectTransform& RectOf(const engine::Component& component) {
        engine::RectTransform* rect = component.GetComponent<engine::RectTransform>();
        if (!rect) throw std::runtime_error("no RectTransform on '" + component.GetObject().Name() + "'");
        return *rect;
    }

    std::string LastLineWith(const std::string& fragment) const {
        const std::vector<std::string> lines = LinesWith(m_log, {fragment});
        return lines.empty() ? std::string{} : lines.back();
    }

    // The diamonds the last run collected, from its end line; -1 without one.
    int32_t DiamondsCollected() const {
        const std::string line = LastLineWith("Run ended in ");
        const size_t end = line.find(" diamonds collected");
        const size_t start = line.rfind(", ", end);
        return end == std::string::npos || start == std::string::npos ? -1 : std::stoi(line.substr(start + 2, end - start - 2));
    }

    // The menu's button on the object of that name.
    static engine::Button* MenuButton(std::string_view name) {
        for (engine::Button* button : engine::SceneManager::FindObjectsByType<engine::Button>())
            if (button->GetObject().Name() == name) return button;
        return nullptr;
    }
};

TEST_F(WholeGame, TutorialAndFirstLevelWonThenTheFirstShopRowBoughtAndSaved) {
    WinTheTutorialToTheMenu();
    ASSERT_FALSE(HasFatalFailure());

    // The first level, selected and open, launched with the menu's play button.
    Orvane::MainMenu::LevelSelection::LevelSelectionScroll* levels = Menu()->LevelSelectionScroll();
    ASSERT_NE(levels->GetSelectedLevel(), nullptr);
    ASSERT_EQ(levels->GetSelectedLevel()->Scene, "Level_1");
    ASSERT_NE(levels->LaunchButton(), nullptr);
    Tap(RectOf(*levels->LaunchButton()));
    ASSERT_TRUE(StepUntil([&] { return Logged(m_log, "Progression: Start, Level_1"); }, 600)) << "the play button did not start Level_1";
    engine::Input::PlayScript(
        ScriptFrom(RecordedScript("keep_moving_long.json"), engine::Time::FrameCount() - k_recordedLevelStart + 1));

    // The recorded miner wins it, taking the middle card of every choice through its taps.
    const bool won = StepUntil([&] { return Logged(m_log, "Progression: Complete, Level_1") || Logged(m_log, "Progression: Fail, Level_1"); },
                               60000);
    if (!won || !Logged(m_log, "Progression: Complete, Level_1")) PrintLogTail();
    ASSERT_TRUE(Logged(m_log, "Progression: Complete, Level_1")) << "the recorded miner did not win Level_1";
    ASSERT_TRUE(StepUntil([&] { return Victory() != nullptr; }, 600));
    const Orvane::PlayerSave::PlayerSaveStruct afterWin = Save().CurrentData();
    EXPECT_EQ(afterWin.DiamondAmount, m_afterTutorial + DiamondsCollected()) << "the level's diamonds are added to the saved ones";
    EXPECT_EQ(afterWin.Progression, 1);
    EXPECT_EQ(afterWin.MetaShopProgression, 0);
    LetGoOfTheStick();
    Victory()->ConfirmPressed();

    // The menu again: the second level is open, the third is not.
    ASSERT_TRUE(StepUntil([&] { return Menu() != nullptr; }, 600)) << "no menu after the victory";
    Step(5);
    const auto& levelButtons = Menu()->LevelSelectionScroll()->Buttons();
    ASSERT_GE(levelButtons.size(), 3u);
    EXPECT_EQ(levelButtons[1]->AttachedData().Scene, "Level_2");
    EXPECT_TRUE(levelButtons[0]->Unlocked());
    EXPECT_TRUE(levelButtons[1]->Unlocked());
    EXPECT_FALSE(levelButtons[2]->Unlocked());
    EXPECT_EQ(Menu()->DiamondText(), std::to_string(afterWin.DiamondAmount));
    // The menu's log tells the same: the levels open and the shop rows bought.
    EXPECT_EQ(LastLineWith("Levels unlocked: "), "Levels unlocked: Level_1, Level_2");
    const std::string rows = std::to_string(Menu()->UpgradeSelectionScroll()->Buttons().size());
    EXPECT_EQ(LastLineWith("Shop: "), "Shop: 0 of " + rows + " rows bought");

    // The shop tab, then its first row, then the popup's buy button.
    engine::Button* shopTab = MenuButton("Shop Tab");
    ASSERT_NE(shopTab, nullptr);
    Tap(RectOf(*shopTab));
    UpgradeSelectionScroll* shop = Menu()->UpgradeSelectionScroll();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->GetObject().ActiveInHierarchy()) << "the shop tab did not open";
    ASSERT_FALSE(shop->Buttons().empty());
    UpgradeSelectionButton* first = shop->Buttons().front().Get();
    EXPECT_EQ(first->State(), Orvane::UpgradeButtonState::NextToBuy);
    EXPECT_TRUE(first->IsBuyIconShown()) << "the diamonds cover the first row";
    const int32_t price = first->AttachedData().Price;
    EXPECT_EQ(price, 10);
    ASSERT_GE(afterWin.DiamondAmount, price) << "with this seed the diamonds cover the first row";
    Tap(*first->RectTransform());
    ASSERT_EQ(shop->SelectedButton(), first) << "the tap did not select the first row";
    ASSERT_TRUE(shop->Popup()->IsBuyButtonShown());
    m_log.Clear();
    Tap(RectOf(*shop->Popup()->BuyButton()));

    EXPECT_EQ(LinesWith(m_log, {"[GameAnalyticsEvent]"}),
              (std::vector<std::string>{"[GameAnalyticsEvent] Resource: Sink, Diamond, 10, Meta ,MetaUpgrade_0"}));
    const Orvane::PlayerSave::PlayerSaveStruct afterPurchase{afterWin.DiamondAmount - price, 1, 1};
    EXPECT_EQ(Save().CurrentData(), afterPurchase);
    EXPECT_EQ(Menu()->DiamondText(), std::to_string(afterPurchase.DiamondAmount));
    ASSERT_FALSE(shop->Buttons().empty());
    EXPECT_EQ(shop->Buttons()[0]->State(), Orvane::UpgradeButtonState::Unlocked);
    EXPECT_EQ(shop->Buttons()[1]->State(), Orvane::UpgradeButtonState::NextToBuy);
    EXPECT_EQ(LinesWith(m_log, {"Shop: "}), (std::vector<std::string>{"Shop: 1 of " + rows + " rows bought"}));
    EXPECT_EQ(ErrorCount(m_log), 0u);

    // The save file holds the purchase as a launch reads it; then the player quits.
    const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
    ASSERT_TRUE(key);
    EXPECT_EQ(SaveSensitive::SaveUtility::Load(*key).Values,
              (SaveSensitive::SaveValues{afterPurchase.DiamondAmount, afterPurchase.Progression, afterPurchase.MetaShopProgression}));
    Save().Reset();
    EXPECT_EQ(Save().CurrentData(), afterPurchase);
    m_engine.reset();
    // For the second launch's check (tests/scripts/WholeGameRun.cmake).
    std::printf("whole game: %d diamonds after the tutorial, %d after Level_1, %d after the first shop row (price %d)\n",
                m_afterTutorial, afterWin.DiamondAmount, afterPurchase.DiamondAmount, price);
}

}  // namespace
}  // namespace gametest
