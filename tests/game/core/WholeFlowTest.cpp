// The game from a first launch, in one headless engine: the start scene opens the tutorial, its
// recorded script wins it, the victory screen's confirmation opens the menu with the first level
// open, the menu launches it, an idle miner loses it, the defeat screen's confirmation opens the
// menu again, and the save holds more diamonds than before. With ORVANE_FLOW_DATA set, the data
// folder is that folder and is kept, so that a second process can open it (tests/CMakeLists.txt).

#include "game/core/WholeFlowFixture.h"

#include <gtest/gtest.h>

namespace gametest {
namespace {

using WholeFlow = WholeFlowFixture;

TEST_F(WholeFlow, TutorialWonThenTheFirstLevelLostFromTheMenuKeepsTheDiamonds) {
    WinTheTutorialToTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t afterTutorial = m_afterTutorial;

    // The menu, the first level open and selected; PLAY.
    const Orvane::LevelRow* selected = Menu()->LevelSelectionScroll()->GetSelectedLevel();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Scene, "Level_1");
    EXPECT_TRUE(Menu()->LevelSelectionScroll()->IsSelectedLevelUnlocked());
    Menu()->StartLevel();

    // An idle miner that takes the first card of every choice loses the first level.
    ASSERT_TRUE(StepUntil([&] { return Logged(m_log, "Progression: Start, Level_1"); }, 600)) << "the launch did not start Level_1";
    EXPECT_EQ(Orvane::MainMenuSceneManager::Instance(), nullptr) << "the menu is unloaded with the launch";
    const auto lost = [&] {
        if (Logged(m_log, "Progression: Fail, Level_1")) return true;
        if (Orvane::GameUI::ChoicePanel* panel = OpenChoice()) {
            if (!panel->Cards().empty()) panel->Choose(panel->Cards().front());
            else if (!panel->TowerList().empty()) panel->Choose(panel->TowerList().front().get());
        }
        return false;
    };
    const bool wasLost = StepUntil(lost, 20000);
    if (!wasLost) PrintLogTail();  // the log's end tells where the run stands
    ASSERT_TRUE(wasLost) << "the idle run was not lost";
    ASSERT_TRUE(StepUntil([&] { return Defeat() != nullptr; }, 600));
    Defeat()->ConfirmPressed();
    ASSERT_TRUE(StepUntil([&] { return Menu() != nullptr; }, 600)) << "no menu after the defeat";

    // The save on disk, read as a launch reads it: the tutorial's diamonds are kept.
    Save().Reset();
    const Orvane::PlayerSave::PlayerSaveStruct saved = Save().CurrentData();
    EXPECT_EQ(afterTutorial, 12);
    EXPECT_GE(saved.DiamondAmount, afterTutorial);
    EXPECT_GT(saved.DiamondAmount, 0);
    EXPECT_EQ(saved.Progression, 0) << "the tutorial is no level of the list, and the first level was lost";
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
