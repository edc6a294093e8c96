#pragma once
// The game from a first launch in one headless engine, for the tests that play it through: the
// data folder (ORVANE_FLOW_DATA names one to keep for a second process; otherwise a temporary
// one), the frame steps, the end screens and the menu as the game shows them, recorded input
// scripts played from the frame their level starts on, taps on the interface, and the tutorial
// won by its recorded script up to the menu.

#include "game/support/LevelFixture.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/DefeatScreen.h"
#include "src/ui/EndScreen.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/LevelSelectionScroll.h"
#include "src/ui/MainMenuUI.h"
#include "src/ui/VictoryScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace gametest {

// The recorded scripts sit beside the test sources: tests/scripts/<name>.
inline std::string RecordedScript(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / name).string();
}

// A script recorded with its level as the first scene (whose level starts at frame 1), played from
// the frame `firstFrame` on which that level starts here.
inline engine::InputScript ScriptFrom(const std::string& file, int64_t firstFrame) {
    std::ifstream in(file);
    nlohmann::json events = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    for (auto& e : events) e["frame"] = e["frame"].get<int64_t>() + firstFrame - 1;
    return engine::InputScript::Parse(events.dump(), file);
}

class WholeFlowFixture : public ::testing::Test {
protected:
    // The seed of the engine's random generator, drawn from once for the whole game.
    explicit WholeFlowFixture(uint64_t seed = 1) : m_seed(seed) {}

    void SetUp() override {
        const char* kept = std::getenv("ORVANE_FLOW_DATA");
        m_dataDir = kept ? std::filesystem::path(kept) : m_data.Path();
        if (kept) {
            std::filesystem::remove_all(m_dataDir);
            std::filesystem::create_directories(m_dataDir);
        }
        Orvane::PlayerSave::PlayerSaveManager::Instance().Reset();
        engine::EngineOptions options = GameEngineOptions(GameAssets(), m_dataDir, 1.0 / 60.0);
        options.config.seed = m_seed;
        m_engine = engine::CreateEngine(std::move(options));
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

    // The end screens while shown; null otherwise.
    template <typename Screen>
    static Screen* Shown() {
        auto screens = engine::SceneManager::FindObjectsByType<Screen>();
        return screens.empty() || !screens.front()->GetObject().ActiveInHierarchy() ? nullptr : screens.front();
    }
    static Orvane::GameUI::VictoryScreen* Victory() { return Shown<Orvane::GameUI::VictoryScreen>(); }
    static Orvane::GameUI::DefeatScreen* Defeat() { return Shown<Orvane::GameUI::DefeatScreen>(); }
    static Orvane::MainMenu::MainMenuUI* Menu() {
        Orvane::MainMenuSceneManager* root = Orvane::MainMenuSceneManager::Instance();
        return root ? root->MainMenu() : nullptr;
    }

    // The recorded player lets the stick go (its script runs on past the end of its level).
    static void LetGoOfTheStick() {
        engine::Input::PlayScript(engine::InputScript::Parse(
            "[{\"frame\": " + std::to_string(engine::Time::FrameCount() + 1) + ", \"move\": [0, 0]}]", "stop"));
    }

    // A player's tap on the middle of the rectangle (down on one frame, up on the next), and two
    // frames more for what the press set off. A finger a recorded script left on the screen is
    // lifted first, or the tap would be no new press. Scripts count pixels from the top-left; the
    // interface from the lower-left.
    void Tap(const engine::RectTransform& rect) {
        const int height = engine::Input::ScreenSize().y;
        const auto scriptPoint = [height](float x, float y) {
            return "[" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(height - 1 - static_cast<int>(y)) + "]";
        };
        const auto event = [](int64_t frame, const char* action, const std::string& at) {
            return "{\"frame\": " + std::to_string(frame) + ", \"" + action + "\": " + at + "}";
        };
        int64_t frame = engine::Time::FrameCount() + 1;
        std::string events;
        for (const engine::Pointer& held : engine::Input::Pointers())
            if (held.IsMouse && held.Held) events += event(frame++, "pointer_up", scriptPoint(held.Position.x, held.Position.y)) + ", ";
        const auto corners = rect.WorldCorners();
        const std::string at = scriptPoint((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
        events += event(frame, "pointer_down", at) + ", " + event(frame + 1, "pointer_up", at);
        engine::Input::PlayScript(engine::InputScript::Parse("[" + events + "]", "tap"));
        Step(static_cast<int>(frame - engine::Time::FrameCount()) + 3);
    }

    // The choice panel of the running level while it is open; null otherwise.
    static Orvane::GameUI::ChoicePanel* OpenChoice() {
        Orvane::GameSceneManager* level = Orvane::GameSceneManager::Instance();
        Orvane::GameUI::ChoicePanel* panel = level && level->GameUI() ? level->GameUI()->GetChoicePanel() : nullptr;
        return panel && panel->IsOpen() ? panel : nullptr;
    }

    void PrintLogTail(size_t count = 30) const {
        const auto& lines = m_log.Lines();
        for (size_t k = lines.size() > count ? lines.size() - count : 0; k < lines.size(); ++k)
            std::printf("log: %s\n", lines[k].text.c_str());
    }

    // Start, the tutorial won by its recorded script, its victory screen confirmed, and the menu
    // five frames on; m_afterTutorial holds the diamonds the tutorial left. Fails the test (check
    // HasFatalFailure) when a step does not come.
    void WinTheTutorialToTheMenu() {
        engine::SceneManager::LoadScene("Start");
        ASSERT_TRUE(StepUntil([&] { return Logged(m_log, "Progression: Start, Tutorial"); }, 10));
        engine::Input::PlayScript(ScriptFrom(RecordedScript("tutorial_win.json"), engine::Time::FrameCount()));

        ASSERT_TRUE(StepUntil([&] { return Logged(m_log, "Progression: Complete, Tutorial"); }, 7000));
        ASSERT_TRUE(StepUntil([&] { return Victory() != nullptr; }, 600));
        m_afterTutorial = Save().CurrentData().DiamondAmount;
        LetGoOfTheStick();
        Victory()->ConfirmPressed();

        ASSERT_TRUE(StepUntil([&] { return Menu() != nullptr; }, 600)) << "no menu after the tutorial's victory";
        Step(5);
    }

    engine::LogCapture m_log;
    TempFolder m_data;
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::Engine> m_engine;
    int32_t m_afterTutorial = 0;

private:
    uint64_t m_seed;
};

}  // namespace gametest
