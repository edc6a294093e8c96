// The screens around a run: the end screens' summary and wave bar, the pause screen's switches
// and its way back to the menu (nothing saved, no event), Escape and focus loss in a level.

#include "game/support/LevelFixture.h"

#include "src/core/AudioManager.h"
#include "src/core/HapticManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/PhaseManager.h"
#include "src/ui/DefeatScreen.h"
#include "src/ui/DefeatScreenWaveBar.h"
#include "src/ui/DefeatScreenWaveBarElement.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/PauseScreen.h"
#include "src/ui/SettingScreen.h"
#include "src/ui/TimeFormat.h"
#include "src/ui/VictoryScreen.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::GameUI::GameUIManager;
using CellState = DefeatScreenWaveBarElement::DefeatScreenWaveBarElementState;

// Ends, pauses and leaves levels the way a player would and checks what each screen shows and what
// it leaves behind. Most tests load a level through ShippedScreens, find a screen below the
// interface object, trigger it through the scene manager or the interface manager, and read its
// texts and switches. The wave bar is also tested alone on a bare object with seven cells. Mute
// and haptics live in the stored preferences as well as in their managers, so the switch tests
// look at both. The input tests queue a key, a pad state or a focus loss and then step a frame for
// it to act.
TEST(DisplayLevelName, EveryUnderscoreReadsAsASpace) {
    EXPECT_EQ(Orvane::GameUI::DisplayLevelName("Forest_Cave_2"), "Forest Cave 2");
    EXPECT_EQ(Orvane::GameUI::DisplayLevelName("Level_1"), "Level 1");
    // Each underscore becomes one space, with no trimming or joining: two give two spaces.
    EXPECT_EQ(Orvane::GameUI::DisplayLevelName("__"), "  ");
    EXPECT_EQ(Orvane::GameUI::DisplayLevelName(""), "");
}

// The shipped game's assets plus a "MainMenu" scene, so that leaving a level has somewhere to go.
struct GameWithMenuAssets {
    TempFolder m_assets;
};

// The order of the bases matters: the temporary folder must exist before it is passed to
// LevelTest's constructor, and it is destroyed after LevelTest. As a plain member of this class it
// would be built too late.
class ShippedScreens : protected GameWithMenuAssets, public LevelTest {
protected:
    ShippedScreens() : LevelTest(AssetsWithStubMenu(m_assets, GameAssets())) {}

    // Throws when there is no interface, since gtest's ASSERT macros work only in functions that
    // return void.
    GameUIManager& Load(const std::string& scene = "Level_1") {
        m_root = &LoadLevel(scene);
        GameUIManager* ui = m_root->GameUI();
        if (!ui) throw std::runtime_error("no interface");
        return *ui;
    }
    // Null when the level has no such screen, so the tests check the result before using it.
    template <typename T>
    T* Screen(const GameUIManager& ui) const {
        return ui.GetObject().GetComponentInChildren<T>(true);
    }

    // Replaced by each Load() and not owned. Once a level has been left it no longer points to a
    // live manager, so the quitting test stops using it after its Step.
    Orvane::GameSceneManager* m_root = nullptr;
};

TEST_F(ShippedScreens, VictoryScreenSummarisesTheRun) {
    GameUIManager& ui = Load();
    // Seven frames of 0.25 s make the 1.75 s of play that the time text below is checked against.
    Step(7);
    auto* screen = Screen<Orvane::GameUI::VictoryScreen>(ui);
    ASSERT_NE(screen, nullptr);
    const auto* group = screen->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts()) << "closed, it lets the level's taps through";
    // Collected before the level ends, so the amount is there when the screen fills in its
    // summary.
    m_root->GameStatsManager()->AddDiamondCollected(12);
    m_root->TriggerGameVictory();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(screen->LevelNameText(), "Level 1");
    EXPECT_EQ(screen->DiamondText(), "12");
    // The clock is read from the stats and must be above zero, or the two time checks would say
    // nothing about rounding.
    const float spent = m_root->GameStatsManager()->TimeSpent();
    ASSERT_GT(spent, 0.0f);
    // The first check ties the text to the shared format and the second pins the result itself:
    // 1.75 s reads as 00:02, not 00:01.
    EXPECT_EQ(screen->TimeText(), Orvane::GameUI::FormatCountdown(spent));
    EXPECT_EQ(screen->TimeText(), "00:02") << "1.75 s of play rounds up";
}

TEST_F(ShippedScreens, DefeatScreenShowsWavesAndItsBarHasACellPerWaveOfTheLongestLevel) {
    // The longest of the shipped levels sets the bar's length.
    int longest = 0;
    for (const char* level : {"Level_1", "Tutorial"}) {
        Load(level);
        // Each Load() replaces m_root, so the count is read from the level just loaded. A new
        // shipped level has to be added to the list above for the expected length to stay right.
        longest = std::max(longest, m_root->PhaseManager()->InvasionPhaseCount());
    }
    GameUIManager& ui = Load();
    m_root->GameStatsManager()->AddDiamondCollected(3);
    m_root->TriggerGameOver(GameUIManager::GameOverReason::PlayerDied);
    // Five frames make 1.25 s, just past the one second the screen waits.
    Step(5);  // the screen opens after a real second
    auto* screen = Screen<Orvane::GameUI::DefeatScreen>(ui);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsShown());
    const int count = m_root->PhaseManager()->InvasionPhaseCount();
    // No wave has been completed, so the text starts at 0 while the total comes from the loaded
    // level.
    EXPECT_EQ(screen->WaveText(), "0/" + std::to_string(count));
    EXPECT_EQ(screen->DiamondText(), "3");
    ASSERT_NE(screen->WaveBar(), nullptr);
    const auto cells = screen->WaveBar()->Cells();
    EXPECT_EQ(static_cast<int>(cells.size()), longest);
    EXPECT_EQ(cells.front()->State(), CellState::Passed);
    EXPECT_TRUE(cells.front()->IsCurrentWave());
    // The boss cell stands at the level's own last wave, so it is the bar's last cell only while
    // Level_1 is as long as the longest level. With a shorter one the bar would end in inactive
    // cells.
    EXPECT_EQ(cells.back()->State(), CellState::Boss);
}

// The bar's rule on a bar of seven cells.
struct BarCase {
    const char* name;
    int completed;
    int count;
    std::vector<CellState> states;
    int current;  // the cell with the current-wave icon, -1 for none
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// Needs no shipped assets: the bar and its cells are built by hand in an empty scene.
class WaveBar : public LevelTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(WaveBar, CellsFollowTheWavesReached) {
    const BarCase& c = GetParam();
    engine::Scene& scene = engine::SceneManager::CreateScene("Bar");
    engine::SceneObject& object = scene.CreateObject("Bar");
    // The bar is added before its cells exist, so it has to find them later than at its own
    // creation.
    auto& bar = object.AddComponent<DefeatScreenWaveBar>();
    for (int i = 0; i < 7; ++i) object.CreateChild("Cell").AddComponent<DefeatScreenWaveBarElement>();
    // Twice: a cell hidden by a shorter run shows again.
    bar.SetProgression(0, 1);
    bar.SetProgression(c.completed, c.count);
    const auto cells = bar.Cells();
    // Hidden cells are counted as well, so the size is 7 in each case.
    ASSERT_EQ(cells.size(), c.states.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->State(), c.states[i]) << "cell " << i;
        // The state and the object must agree: an inactive cell is hidden, and a cell in any other
        // state is visible.
        EXPECT_EQ(cells[i]->GetObject().ActiveSelf(), c.states[i] != CellState::Inactive) << "cell " << i;
        EXPECT_EQ(cells[i]->IsCurrentWave(), static_cast<int>(i) == c.current) << "cell " << i;
    }
}

// One letter per state, so that each row of the table reads like the bar itself.
constexpr CellState P = CellState::Passed, N = CellState::NotPassed, B = CellState::Boss, I = CellState::Inactive;

// With 2 of 5 waves completed, cells 0 to 2 are passed, cell 3 is not, cell 4 is the boss and the
// rest are hidden. After all 5, cell 5 lies beyond the count but is shown as passed and current,
// and the boss cell keeps its state. A count of zero or less still shows cell 0. The last case is
// the smallest int, written as a subtraction because 2147483648 does not fit an int, and an
// unguarded count - 1 would overflow on it.
INSTANTIATE_TEST_SUITE_P(
    Defeats, WaveBar,
    ::testing::Values(BarCase{"third of five", 2, 5, {P, P, P, N, B, I, I}, 2},
                      BarCase{"last of five", 4, 5, {P, P, P, P, B, I, I}, 4},
                      BarCase{"after the last of five", 5, 5, {P, P, P, P, B, P, I}, 5},
                      BarCase{"first of seven", 0, 7, {P, N, N, N, N, N, B}, 0},
                      BarCase{"no waves", 0, 0, {P, I, I, I, I, I, I}, 0},
                      BarCase{"negative count", 0, -2147483647 - 1, {P, I, I, I, I, I, I}, 0}),
    [](const auto& info) { return testsupport::TestName(info.param.name); });

TEST_F(ShippedScreens, QuittingThroughThePauseScreenSavesNoDiamondsAndSendsNoEvent) {
    GameUIManager& ui = Load();
    // Gives the level something to lose, so the zero in the save below means that the diamonds
    // were dropped.
    m_root->GameStatsManager()->AddDiamondCollected(9);
    ui.OpenPauseMenu();
    auto* pause = Screen<Orvane::GameUI::PauseScreen>(ui);
    ASSERT_NE(pause, nullptr);
    // Counted after the pause screen has opened, so events from loading or pausing do not disturb
    // the comparison.
    const size_t eventsBefore = CountWith(m_log, "[GameAnalyticsEvent]");
    pause->BackToMainmenu();
    // The pause is lifted within the call itself, before the scene changes. Otherwise the menu
    // would start with time standing still.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Orvane::GameSceneManager::Instance(), nullptr);
    EXPECT_EQ(Save().CurrentData().DiamondAmount, 0);
    // An unchanged amount in memory could still have been written out, so the file itself is
    // looked for too.
    EXPECT_FALSE(std::filesystem::exists(m_data.Path() / "OrvSaveFile")) << "nothing written";
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent]"), eventsBefore);
    EXPECT_FALSE(engine::Input::EscapeTaken()) << "the menu gets Escape back";
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ShippedScreens, PauseScreenShowsTheSwitchesWithoutNotifyingAndItsTogglesFlipThem) {
    GameUIManager& ui = Load();
    bool muted = false;
    // The argument is also the result: it goes in as false and comes back holding the new state,
    // true.
    m_root->AudioManager()->ToggleMute(muted);
    ASSERT_TRUE(muted);
    auto* pause = Screen<Orvane::GameUI::PauseScreen>(ui);
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->SoundToggle(), nullptr);
    ASSERT_NE(pause->HapticToggle(), nullptr);
    int changes = 0;
    // Both switches feed one counter, and they are subscribed before the screen opens, so a change
    // raised by the opening would be counted.
    auto s1 = pause->SoundToggle()->ValueChanged.Subscribe([&](bool) { ++changes; });
    auto s2 = pause->HapticToggle()->ValueChanged.Subscribe([&](bool) { ++changes; });
    ui.OpenPauseMenu();
    EXPECT_TRUE(pause->SoundToggle()->IsOn()) << "on while muted";
    EXPECT_FALSE(pause->HapticToggle()->IsOn());
    EXPECT_EQ(changes, 0) << "shown without notifying";
    // A switch that notified while being set could have flipped the sound back, so the manager is
    // asked as well.
    EXPECT_TRUE(m_root->AudioManager()->IsMuted());

    // On means muted here, so switching off brings the sound back. The haptics switch works the
    // same way: on means disabled.
    pause->SoundToggle()->SetIsOn(false);  // as a click does
    EXPECT_FALSE(m_root->AudioManager()->IsMuted());
    EXPECT_EQ(engine::Preferences::Shared().GetInt("IsAudioMuted"), 0);
    pause->HapticToggle()->SetIsOn(true);
    EXPECT_TRUE(m_root->HapticManager()->IsHapticDisabled());
    EXPECT_EQ(engine::Preferences::Shared().GetInt("IsHapticDisabled"), 1);
}

// The menu's settings: the sound switch only flips the stored preference (the next level reads
// it), haptics go through the menu's manager; both show without notifying.
TEST_F(ShippedScreens, SettingsScreenSetsTheSwitchesWithoutNotifyingAndKeepsThem) {
    engine::Scene& menu = engine::SceneManager::CreateScene("Menu");
    // Stands in for the menu's own manager and is created before the settings screen, which has to
    // find it.
    auto& haptics = menu.CreateObject("Haptics").AddComponent<Orvane::HapticManager>();
    // Stored before the screen exists, so its sound switch has a value other than the default to
    // show.
    engine::Preferences::Shared().SetInt("IsAudioMuted", 1);
    engine::SceneObject& object = engine::Assets::LoadTemplate("templates/ui/settings_screen")->Instantiate(menu);
    // Switched off so that the listeners can be attached first. The activation below is then the
    // one being watched, and anything it raises is counted.
    object.SetActive(false);
    auto* settings = object.GetComponent<Orvane::GameUI::SettingScreen>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->SoundToggle(), nullptr);
    int changes = 0;
    auto s1 = settings->SoundToggle()->ValueChanged.Subscribe([&](bool) { ++changes; });
    auto s2 = settings->HapticToggle()->ValueChanged.Subscribe([&](bool) { ++changes; });
    object.SetActive(true);
    EXPECT_TRUE(settings->SoundToggle()->IsOn());
    EXPECT_FALSE(settings->HapticToggle()->IsOn());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Orvane::GameUI::SettingScreen::IsMuted());

    settings->SoundToggle()->SetIsOn(false);
    // The screen is asked through a static function, as there is no audio manager in this scene
    // and the preference alone holds the answer.
    EXPECT_FALSE(Orvane::GameUI::SettingScreen::IsMuted());
    EXPECT_FALSE(engine::Preferences::Shared().HasUnsavedChanges()) << "saved at once";
    settings->HapticToggle()->SetIsOn(true);
    EXPECT_TRUE(haptics.IsHapticDisabled());
    settings->Close();
    EXPECT_FALSE(object.ActiveSelf());

    GameUIManager& ui = Load();
    EXPECT_FALSE(m_root->AudioManager()->IsMuted()) << "the next level reads the preference";
    ui.OpenPauseMenu();
    // The level has a haptics manager of its own, so the switch can be on here only if the menu's
    // choice was stored.
    EXPECT_TRUE(Screen<Orvane::GameUI::PauseScreen>(ui)->HapticToggle()->IsOn());
}

// Escape and a gamepad's start button press the pause button, and resume from the pause screen;
// the window losing focus pauses the same way.
struct BackCase {
    const char* name;
    // Takes the base fixture because BackKey is declared further down and itself needs this type
    // for its parameter.
    void (*press)(LevelTest&);
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKey : public ShippedScreens, public ::testing::WithParamInterface<BackCase> {
protected:
    void Press() { GetParam().press(*this); }

public:
    // Public, because the free functions below cannot call the fixture's protected Step.
    void StepFrames(int n) { Step(n); }
};

// Presses for one frame and releases for the next, so a second tap counts as a new press and not
// as a key held down. The casts are valid because Press() passes its own BackKey.
void TapEscape(LevelTest& test) {
    engine::Input::QueueKey(engine::Key::Escape, true);
    static_cast<BackKey&>(test).StepFrames(1);
    engine::Input::QueueKey(engine::Key::Escape, false);
    static_cast<BackKey&>(test).StepFrames(1);
}

// A pad reports its whole state and not single keys, so the release is an empty state.
void TapStart(LevelTest& test) {
    engine::Gamepad& pad = engine::Input::AddDevice("Pad");
    engine::GamepadState state;
    state.SetButton(engine::GamepadButton::Start, true);
    engine::Input::QueueState(pad, state);
    static_cast<BackKey&>(test).StepFrames(1);
    engine::Input::QueueState(pad, engine::GamepadState{});
    static_cast<BackKey&>(test).StepFrames(1);
}

TEST_P(BackKey, PausesAndResumes) {
    GameUIManager& ui = Load();
    Step();
    EXPECT_TRUE(engine::Input::EscapeTaken()) << "Escape no longer quits in a level";
    // The same input has to open the screen and then resume, so the case's function runs twice and
    // the time scale goes to 0 and back to 1.
    Press();
    EXPECT_TRUE(ui.IsPauseScreenShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    Press();
    EXPECT_FALSE(ui.IsPauseScreenShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    engine::Input::QueueFocusLost();
    Step();
    EXPECT_TRUE(ui.IsPauseScreenShown());
    // Unlike Escape, a focus loss does not toggle: a second one while paused must not start the
    // game again in the background.
    engine::Input::QueueFocusLost();
    Step();
    EXPECT_TRUE(ui.IsPauseScreenShown()) << "a second loss keeps it open";
}

// gtest accepts only letters, digits and underscores in a generated name, so "gamepad start"
// cannot be used as it stands.
INSTANTIATE_TEST_SUITE_P(Keys, BackKey, ::testing::Values(BackCase{"escape", TapEscape}, BackCase{"gamepad start", TapStart}),
                         [](const auto& info) { return testsupport::TestName(info.param.name); });

TEST_F(ShippedScreens, FocusLossUnderAnotherScreenKeepsItsRuleAboutTheTimeScale) {
    GameUIManager& ui = Load();
    Step();
    ui.OpenVictoryScreen();
    // Both inputs arrive in the same frame, and each of them alone would open the pause screen in
    // a running level.
    engine::Input::QueueFocusLost();
    engine::Input::QueueKey(engine::Key::Escape, true);
    Step();
    EXPECT_FALSE(ui.IsPauseScreenShown());
    // The victory screen holds the time at 0. A pause screen that opened and then resumed would
    // set it to 1 and let the level run on underneath.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

}  // namespace
}  // namespace gametest
