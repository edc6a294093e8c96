// The game from a first launch, in one headless engine: the start scene opens the tutorial, its
// recorded script wins it, the victory screen's confirmation opens the menu with the first level
// open, the menu launches it, an idle miner loses it, the defeat screen's confirmation opens the
// menu again, and the save holds more diamonds than before. With ORVANE_FLOW_DATA set, the data
// folder is that folder and is kept, so that a second process can open it (tests/CMakeLists.txt).

#include "game/support/LevelFixture.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/DefeatScreen.h"
#include "src/ui/EndScreen.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/LevelSelectionScroll.h"
#include "src/ui/MainMenuUI.h"
#include "src/ui/VictoryScreen.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace gametest {
namespace {

// The tests' sources sit beside the recorded scripts.
const std::string k_tutorialWin =
    (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / "tutorial_win.json").string();

// The tutorial's recorded win, played from the frame the tutorial starts on (it was recorded with
// the tutorial as the first scene, whose level starts at frame 1).
engine::InputScript TutorialWinFrom(int64_t firstFrame) {
    std::ifstream in(k_tutorialWin);
    nlohmann::json events = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    for (auto& e : events) e["frame"] = e["frame"].get<int64_t>() + firstFrame - 1;
    return engine::InputScript::Parse(events.dump(), k_tutorialWin);
}

class WholeFlow : public ::testing::Test {
protected:
    void SetUp() override {
        const char* kept = std::getenv("ORVANE_FLOW_DATA");
        m_dataDir = kept ? std::filesystem::path(kept) : m_data.Path();
        if (kept) {
            std::filesystem::remove_all(m_dataDir);
            std::filesystem::create_directories(m_dataDir);
        }
        Orvane::PlayerSave::PlayerSaveManager::Instance().Reset();
        m_engine = engine::CreateEngine(GameEngineOptions(GameAssets(), m_dataDir, 1.0 / 60.0));
    }
    void TearDown() override {
        m_engine.reset();
        Orvane::PlayerSave::PlayerSaveManager::Instance().Reset();
    }

    // Steps until `done` holds, at most `frames` frames; false if it never did.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            m_engine->Step();
        }
        return done();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_engine->Step();
    }
    static Orvane::PlayerSave::PlayerSaveManager& Save() { return Orvane::PlayerSave::PlayerSaveManager::Instance(); }
    static bool Logged(const engine::LogCapture& log, std::string_view text) { return CountWith(log, text) > 0; }

    engine::LogCapture m_log;
    TempFolder m_data;
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(WholeFlow, TutorialWonThenTheFirstLevelLostFromTheMenuKeepsTheDiamonds) {
    engine::SceneManager::LoadScene("Start");
    ASSERT_TRUE(StepUntil([&] { return Logged(m_log, "Progression: Start, Tutorial"); }, 10));
    engine::Input::PlayScript(TutorialWinFrom(engine::Time::FrameCount()));

    // The tutorial won; its victory screen confirmed.
    ASSERT_TRUE(StepUntil([&] { return Logged(m_log, "Progression: Complete, Tutorial"); }, 7000));
    const auto victory = [] {
        auto screens = engine::SceneManager::FindObjectsByType<Orvane::GameUI::VictoryScreen>();
        return screens.empty() || !screens.front()->GetObject().ActiveInHierarchy() ? nullptr : screens.front();
    };
    ASSERT_TRUE(StepUntil([&] { return victory() != nullptr; }, 600));
    const int32_t afterTutorial = Save().CurrentData().DiamondAmount;
    // The recorded player stops here (its script runs on past the win) and lets the stick go.
    engine::Input::PlayScript(engine::InputScript::Parse(
        "[{\"frame\": " + std::to_string(engine::Time::FrameCount() + 1) + ", \"move\": [0, 0]}]", "stop"));
    victory()->ConfirmPressed();

    // The menu, the first level open and selected; PLAY.
    const auto menu = [] {
        Orvane::MainMenuSceneManager* root = Orvane::MainMenuSceneManager::Instance();
        return root ? root->MainMenu() : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return menu() != nullptr; }, 600)) << "no menu after the tutorial's victory";
    Step(5);
    const Orvane::LevelRow* selected = menu()->LevelSelectionScroll()->GetSelectedLevel();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Scene, "Level_1");
    EXPECT_TRUE(menu()->LevelSelectionScroll()->IsSelectedLevelUnlocked());
    menu()->StartLevel();

    // An idle miner that takes the first card of every choice loses the first level.
    ASSERT_TRUE(StepUntil([&] { return Logged(m_log, "Progression: Start, Level_1"); }, 600)) << "the launch did not start Level_1";
    EXPECT_EQ(Orvane::MainMenuSceneManager::Instance(), nullptr) << "the menu is unloaded with the launch";
    const auto lost = [&] {
        if (Logged(m_log, "Progression: Fail, Level_1")) return true;
        Orvane::GameSceneManager* level = Orvane::GameSceneManager::Instance();
        Orvane::GameUI::ChoicePanel* panel = level && level->GameUI() ? level->GameUI()->GetChoicePanel() : nullptr;
        if (panel && panel->IsOpen()) {
            if (!panel->Cards().empty()) panel->Choose(panel->Cards().front());
            else if (!panel->TowerList().empty()) panel->Choose(panel->TowerList().front().get());
        }
        return false;
    };
    const bool wasLost = StepUntil(lost, 20000);
    if (!wasLost) {  // the log's end tells where the run stands
        const auto& lines = m_log.Lines();
        for (size_t k = lines.size() > 30 ? lines.size() - 30 : 0; k < lines.size(); ++k) std::printf("log: %s\n", lines[k].text.c_str());
    }
    ASSERT_TRUE(wasLost) << "the idle run was not lost";
    const auto defeat = [] {
        auto screens = engine::SceneManager::FindObjectsByType<Orvane::GameUI::DefeatScreen>();
        return screens.empty() || !screens.front()->GetObject().ActiveInHierarchy() ? nullptr : screens.front();
    };
    ASSERT_TRUE(StepUntil([&] { return defeat() != nullptr; }, 600));
    defeat()->ConfirmPressed();
    ASSERT_TRUE(StepUntil([&] { return menu() != nullptr; }, 600)) << "no menu after the defeat";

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
