// The in-level interface: the countdown and clock formats (also for times no caller should pass),
// the shipped HUD bound to its sources, banners on real time while the game is paused, the pause
// switch with one holder per reason, the pause menu's refusal, and the end screens' confirm.

#include "game/support/LevelFixture.h"

#include "src/actors/DirtStack.h"
#include "src/actors/Damageable.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/CameraManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/ScenePoolManager.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/ExperienceBarBlink.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/PauseButton.h"
#include "src/ui/PauseScreen.h"
#include "src/ui/TimeFormat.h"
#include "src/ui/TimerGameUI.h"
#include "src/ui/UICount.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::GameUI::GameUIManager;
using Holder = GameUIManager::PauseHolder;

// Each row pairs one time with both expected strings, so the two formats are checked on the same
// input. At 59.01 s the countdown rounds up to 60 and shows 01:00, while the clock rounds down to
// 59 and shows 00:59.
struct TimeCase {
    const char* name;
    double seconds;
    const char* countdown;
    const char* clock;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure, instead of the raw bytes of the struct.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeFormat : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeFormat, CountdownRoundsUpClockRoundsDownAndBadTimesStayReadable) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(Orvane::GameUI::FormatCountdown(c.seconds), c.countdown);
    EXPECT_EQ(Orvane::GameUI::FormatClock(c.seconds), c.clock);
}

// NaN compares false with every number, so a plain range check can let it through to the
// conversion. That is why it has its own row beside the infinities.
constexpr double k_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double k_inf = std::numeric_limits<double>::infinity();

// Infinity and 1e30 must be capped before the conversion to an integer, because C++ leaves an
// out-of-range conversion undefined. The cap of 99999:59 is 5,999,999 seconds. Two digits are the
// least width for minutes, not the most: 6000 s is 100 whole minutes and prints as 100:00.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeFormat,
    ::testing::Values(TimeCase{"zero", 0.0, "00:00", "00:00"}, TimeCase{"just over a minute", 59.01, "01:00", "00:59"},
                      TimeCase{"59.99", 59.99, "01:00", "00:59"}, TimeCase{"61", 61.0, "01:01", "01:01"},
                      TimeCase{"6000 has three digit minutes", 6000.0, "100:00", "100:00"},
                      TimeCase{"negative", -3.5, "00:00", "00:00"}, TimeCase{"tiny negative", -0.2, "00:00", "00:00"},
                      TimeCase{"not a number", k_nan, "00:00", "00:00"}, TimeCase{"minus infinity", -k_inf, "00:00", "00:00"},
                      TimeCase{"infinity", k_inf, "99999:59", "99999:59"},
                      TimeCase{"beyond any int", 1e30, "99999:59", "99999:59"}),
    [](const auto& info) { return testsupport::TestName(info.param.name); });

// The shipped level with its interface template.
class ShippedUI : public LevelTest {
protected:
    ShippedUI() : LevelTest(GameAssets()) {}

    // Throws instead of using an ASSERT macro, because those return without a value and this
    // method must return a reference. GoogleTest reports the exception as a failure of the test.
    // Tests call it before using m_root or JoystickShown.
    GameUIManager& Load() {
        m_root = &LoadLevel("Level_1");
        GameUIManager* ui = m_root->GameUI();
        if (!ui) throw std::runtime_error("no interface");
        return *ui;
    }

    // A null component passes through as null, so Label can report "<no text>" in a readable
    // comparison instead of crashing on a missing counter.
    static const engine::Text* TextOf(const engine::Component* c) { return c ? c->GetComponent<engine::Text>() : nullptr; }
    static std::string Label(const Orvane::GameUI::UICount* count) {
        const engine::Text* text = TextOf(count);
        return text ? text->GetText() : "<no text>";
    }
    // Counts the recorded sounds of one group, so a test can tell a sound played once from one
    // played twice or not at all.
    static int Plays(const char* group) {
        const auto& played = engine::Audio::Recorder()->Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const engine::PlayedSound& s) { return s.group == group; }));
    }
    static std::string Music() {
        const engine::PlaylistController* music = engine::Audio::FindPlaylistController("MusicController");
        return music ? music->CurrentClip() : "<no music>";
    }
    // A missing joystick also reads as not shown. The tests therefore pair the false check during
    // a pause with a true check after it, which proves that there is a joystick to hide.
    bool JoystickShown() const { return m_root->JoystickInstance() && m_root->JoystickInstance()->ActiveSelf(); }

    // Null until Load has run. A test that brings its level in by another route has to fetch the
    // root itself.
    Orvane::GameSceneManager* m_root = nullptr;
};

TEST_F(ShippedUI, CountersWaveAndCountdownShowTheirValues) {
    // Five blocks from the shop's fifth row, given before the interface or the miner start.
    const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
    // The key is dereferenced in the next statement, so a failed derivation must end the test
    // here.
    ASSERT_TRUE(key);
    ASSERT_TRUE(SaveSensitive::SaveUtility::Save({0, 0, 5}, *key));
    // The record is read again from the file at its next use. Without this reset before Load, the
    // level could start from a record read earlier and miss the five blocks.
    Save().Reset();
    GameUIManager& ui = Load();
    ASSERT_NE(ui.DirtCount(), nullptr);
    // The miner's stack and the HUD counter are compared separately: the first shows that the save
    // reached the player, the second that the counter picked up a value that was set at start
    // rather than by a later change.
    EXPECT_EQ(m_root->Player()->DirtStack()->StackSize(), 5);
    EXPECT_EQ(ui.DirtCount()->Count(), 5);
    EXPECT_EQ(Label(ui.DirtCount()), "5");
    EXPECT_EQ(Label(ui.DiamondCount()), "0");
    EXPECT_EQ(Label(ui.DeadMonsterCount()), "0");

    // Adding diamonds changes only the total, and the label waits for the refresh call, because in
    // play it moves when the flying diamond arrives. The monster counter has no such delay and
    // follows its increment directly.
    m_root->GameStatsManager()->AddDiamondCollected(3);
    m_root->GameStatsManager()->RefreshDiamondCollectedDisplay();
    m_root->GameStatsManager()->IncMonsterDefeated();
    EXPECT_EQ(Label(ui.DiamondCount()), "3");
    EXPECT_EQ(Label(ui.DeadMonsterCount()), "1");
    EXPECT_EQ(ui.DiamondCountUI(), ui.DiamondCount()->GetComponent<engine::RectTransform>());

    // The wave number is shown as passed, with nothing added to make it count from one: 0 of 4
    // reads 0/4.
    ui.SetWave(0, 4);
    EXPECT_EQ(ui.WaveText(), "0/4");
    // The HUD timer uses the countdown's rounding: 59.01 goes up to 60 whole seconds, so the text
    // is 01:00 and not 00:59.
    ui.SetTimer(59.01f);
    EXPECT_EQ(ui.TimerText(), "01:00");
    ui.SetTimer(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ui.TimerText(), "00:00");
    ui.SetTimer(-12.0f);
    EXPECT_EQ(ui.TimerText(), "00:00");

    // The blinking layer stays hidden until a card menu asks for it.
    ASSERT_NE(ui.GetExperienceBarBlink(), nullptr);
    // The script and its image are separate components, so each needs its own check: with only the
    // script disabled, the image could still be drawn over the bar.
    EXPECT_FALSE(ui.GetExperienceBarBlink()->Enabled());
    EXPECT_FALSE(ui.GetExperienceBarBlink()->GetComponent<engine::Image>()->Enabled());
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ShippedUI, FlyingDiamondHeadsForTheDiamondCounter) {
    GameUIManager& ui = Load();
    Step();  // laid out
    engine::RectTransform* counter = ui.DiamondCountUI();
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter, ui.DiamondCount()->GetComponent<engine::RectTransform>());
    const engine::Vector2 miner = m_root->Player()->GetTransform().Position().XY();
    m_root->GameStatsManager()->AddDiamondCollected(1);  // counted at pickup, shown on arrival
    EXPECT_EQ(Label(ui.DiamondCount()), "0");
    engine::SceneObject* diamond = m_root->PoolManager()->PlayCollectDiamondVFX(miner);
    ASSERT_NE(diamond, nullptr);
    // The diamond switches itself off on arrival, which ends the loop. The limit of 200 frames, 50
    // seconds at 0.25 s each, turns a diamond that never arrives into a failed assertion instead
    // of an endless test.
    for (int frames = 0; diamond->ActiveSelf() && frames < 200; ++frames) Step();
    ASSERT_FALSE(diamond->ActiveSelf()) << "the diamond reached the counter";
    engine::Vector3 centre{};
    // A quarter of each of the four corners adds up to the centre, wherever the rectangle's pivot
    // lies. Corner x values of 0, 0, 10 and 10 give 5.
    for (const engine::Vector3& corner : counter->WorldCorners()) centre += corner * 0.25f;
    // The counter's centre is a screen position while the diamond moves in the world, so the
    // camera has to convert one of them before a distance means anything.
    const engine::Vector3 target = m_root->CameraManager()->Camera()->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
    // The diamond is already inactive here, but its transform still holds the place where it
    // stopped. The margin of 4 units allows for its last step, which is coarse at 0.25 s a frame.
    EXPECT_LT(engine::Vector2::Distance(diamond->GetTransform().Position().XY(), {target.x, target.y}), 4.0f);
    // The test makes no refresh call of its own, so the change from 0 to 1 comes from the arrival.
    EXPECT_EQ(Label(ui.DiamondCount()), "1");
}

TEST_F(ShippedUI, InvasionBannerPausesForItsRealSecondsAndAnimatesMeanwhile) {
    GameUIManager& ui = Load();
    Step();
    // Taken before the banner opens and compared after it closes. Six frames of real time pass in
    // between, and none of them may reach the scaled clock.
    const double gameTime = engine::Time::ElapsedTime();
    engine::Animator* banner = ui.InvasionStartAnimator();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsInState("Closed"));

    ui.OpenInvasionStartScreen();
    // Checked without a frame in between: the pause, the hidden joystick, the sound and the music
    // all take effect inside the opening call.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(JoystickShown());
    EXPECT_EQ(Plays("SFX_UI_InvasionStart"), 1);
    EXPECT_EQ(Music(), "Music_Defend");
    // The flag is only the request to the animator. The state itself changes when frames run, so
    // "Open" is not checked until two steps later.
    EXPECT_TRUE(banner->GetBool("b_open"));

    // 1.5 s at 0.25 s a frame: open for five frames, closed in the sixth, on real time.
    Step(2);
    EXPECT_TRUE(banner->IsInState("Open"));
    EXPECT_GT(banner->CurrentStateTime(), 0.0f) << "the banner plays while the game is paused";
    // Five frames make 1.25 s, still short of 1.5 s, so the banner must be open and the game
    // paused. The next frame reaches 1.5 s and releases both.
    Step(3);
    EXPECT_TRUE(banner->GetBool("b_open"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    Step();
    EXPECT_FALSE(banner->GetBool("b_open"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(JoystickShown());
    EXPECT_DOUBLE_EQ(engine::Time::ElapsedTime(), gameTime) << "scaled time stood still";
    // Clearing the flag only starts the closing transition, and the animator needs a few more
    // frames to reach its closed state.
    Step(3);
    EXPECT_TRUE(banner->IsInState("Closed"));

    // The end banner does not pause and switches back to the digging music.
    ui.OpenInvasionEndScreen();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Plays("SFX_UI_InvasionEnd"), 1);
    EXPECT_EQ(Music(), "Music_Dig");
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// The opener is a plain function pointer, so the lambdas in the table must not capture anything.
// They get the interface as an argument because it does not exist yet when the table is built.
struct PauseCase {
    const char* name;
    void (*open)(GameUIManager&);
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

// LevelTest is not a parameterised fixture, so the parameter comes in through GoogleTest's
// separate interface class.
class PauseMenuRefused : public ShippedUI, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseMenuRefused, WhileAnotherScreenHasPausedTheGame) {
    GameUIManager& ui = Load();
    GetParam().open(ui);
    // The refusal below means nothing unless the other screen really holds the pause, so the test
    // stops here if it does not.
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    ui.OpenPauseMenu();
    // Both the screen and its holder are checked. A refused menu that still registered as a holder
    // would keep the game paused after the other screen had closed.
    EXPECT_FALSE(ui.IsPauseScreenShown());
    EXPECT_FALSE(ui.IsPauseHeld(Holder::PauseScreen));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PauseMenuRefused,
    ::testing::Values(PauseCase{"card menu", [](GameUIManager& ui) { ui.OpenUpgradeChoice({}, {}, GameUIManager::UpgradeMenu::PlayerUpgrade); }},
                      PauseCase{"invasion banner", [](GameUIManager& ui) { ui.OpenInvasionStartScreen(); }},
                      PauseCase{"defeat", [](GameUIManager& ui) { ui.OpenGameOverScreen(4.5f, GameUIManager::GameOverReason::ElevatorDestroyed); }},
                      PauseCase{"victory", [](GameUIManager& ui) { ui.OpenVictoryScreen(); }}),
    [](const auto& info) { return testsupport::TestName(info.param.name); });

TEST_F(ShippedUI, PauseButtonOpensThePauseScreenWhoseResumeClosesIt) {
    GameUIManager& ui = Load();
    auto* pauseButton = ui.GetObject().GetComponentInChildren<Orvane::GameUI::PauseButton>();
    ASSERT_NE(pauseButton, nullptr);
    // Raising the button's own event tests the link from the button to the menu as well, which a
    // direct call to OpenPauseMenu would skip.
    pauseButton->GetComponent<engine::Button>()->Clicked.Raise();
    EXPECT_TRUE(ui.IsPauseScreenShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(JoystickShown());
    auto* screen = ui.GetObject().GetComponentInChildren<Orvane::GameUI::PauseScreen>();
    ASSERT_NE(screen, nullptr) << "the pause screen object is shown";
    // The pause screen is the only holder at this point, so letting go brings the time scale
    // straight back to 1.
    screen->Resume();
    EXPECT_FALSE(ui.IsPauseScreenShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(JoystickShown());
}

// A banner that ends must not start the game again under a screen that still holds the pause.
struct OverlapCase {
    const char* name;
    void (*open)(GameUIManager&);
    void (*close)(GameUIManager&);  // null: the screen stays until the level is left
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class BannerUnderScreen : public ShippedUI, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(BannerUnderScreen, KeepsTheGamePausedUntilTheLastHolderLetsGo) {
    const OverlapCase& c = GetParam();
    GameUIManager& ui = Load();
    ui.OpenInvasionStartScreen();
    // Half a second of the banner's 1.5 s has passed when the second screen opens, so both hold
    // the pause for a while. The eight frames after it bring the total to 2.5 s, well past the
    // banner's end.
    Step(2);
    c.open(ui);
    Step(8);  // the banner's 1.5 real seconds are over
    EXPECT_FALSE(ui.InvasionStartAnimator()->GetBool("b_open"));
    // The banner has let go, yet the scale below is still 0. Time may run again only when no
    // holder is left, not whenever one of them ends.
    EXPECT_FALSE(ui.IsPauseHeld(Holder::Banner));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "the banner's end resumed the game under the " << c.name;
    EXPECT_FALSE(JoystickShown());
    // The victory and defeat screens have no closing step in this table, so their cases end with
    // the game still paused.
    if (!c.close) return;
    c.close(ui);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(JoystickShown());
}

// The card menu is closed by choosing null, which counts as a pick without an option and still
// releases the pause.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerUnderScreen,
    ::testing::Values(
        OverlapCase{"victory screen", [](GameUIManager& ui) { ui.OpenVictoryScreen(); }, nullptr},
        OverlapCase{"defeat screen", [](GameUIManager& ui) { ui.OpenGameOverScreen(0.0f, GameUIManager::GameOverReason::PlayerDied); }, nullptr},
        OverlapCase{"card menu",
                    [](GameUIManager& ui) { ui.OpenUpgradeChoice({}, {}, GameUIManager::UpgradeMenu::PlayerUpgrade); },
                    [](GameUIManager& ui) { ui.GetChoicePanel()->Choose(nullptr); }}),
    [](const auto& info) { return testsupport::TestName(info.param.name); });

// The camera's two highlights: the miner's while its cards are open, the towers' while a tower's
// are; both gone with the pick.
TEST_F(ShippedUI, TheCameraHighlightsTheMinerOrTheTowersWhileTheirCardsAreOpen) {
    GameUIManager& ui = Load();
    engine::SceneObject& camera = m_root->CameraManager()->GetObject();
    // Both highlights are looked up by name among the camera's children, so renaming either object
    // makes the assertion below fail.
    engine::SceneObject* miner = camera.FindChild("PlayerHighlight");
    engine::SceneObject* towers = camera.FindChild("TowerHighlight");
    ASSERT_TRUE(miner && towers);
    EXPECT_FALSE(miner->ActiveSelf());
    EXPECT_FALSE(towers->ActiveSelf());
    // The second pass runs in the same level as the first, so a miner's highlight left on by the
    // first pick would show up when the tower cards open.
    for (const auto menu : {GameUIManager::UpgradeMenu::PlayerUpgrade, GameUIManager::UpgradeMenu::TowerUpgrade}) {
        ui.OpenUpgradeChoice({}, {}, menu);
        EXPECT_EQ(miner->ActiveSelf(), menu == GameUIManager::UpgradeMenu::PlayerUpgrade);
        EXPECT_EQ(towers->ActiveSelf(), menu == GameUIManager::UpgradeMenu::TowerUpgrade);
        ui.GetChoicePanel()->Choose(nullptr);
        EXPECT_FALSE(miner->ActiveSelf());
        EXPECT_FALSE(towers->ActiveSelf());
    }
}

TEST_F(ShippedUI, CardMenuBlinksOnRealTimeAndThePickClosesIt) {
    GameUIManager& ui = Load();
    int picks = 0;
    ui.OpenUpgradeChoice({}, [&](const ChoiceOptionSO*) { ++picks; }, GameUIManager::UpgradeMenu::PlayerUpgrade);
    Orvane::GameUI::ExperienceBarBlink* blink = ui.GetExperienceBarBlink();
    ASSERT_TRUE(blink->Enabled());
    EXPECT_TRUE(blink->GetComponent<engine::Image>()->Enabled());
    Step();
    EXPECT_FLOAT_EQ(blink->Hue(), 0.25f) << "a quarter turn per 0.25 real seconds while paused";
    // Four more frames add a full turn: 0.25 + 4 × 0.25 = 1.25, which wraps to 0.25. A hue that
    // only grew would fail here.
    Step(4);
    EXPECT_FLOAT_EQ(blink->Hue(), 0.25f) << "the hue wraps below 1";
    ASSERT_TRUE(ui.GetChoicePanel()->IsOpen());
    EXPECT_EQ(ui.GetChoicePanel()->Menu(), GameUIManager::UpgradeMenu::PlayerUpgrade);
    ui.GetChoicePanel()->Choose(nullptr);
    // The callback runs once even though the chosen option is null.
    EXPECT_EQ(picks, 1);
    EXPECT_FALSE(blink->Enabled());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The level clock counts the level's scaled time from its activation, not from the menu's load.
TEST_F(ShippedUI, LevelClockCountsFromTheLevelsActivation) {
    engine::Scene& menu = engine::SceneManager::CreateScene("Menu");
    Step(40);  // ten seconds in the menu
    auto load = engine::SceneManager::LoadSceneAsync("Level_1");
    // Done does not mean loaded: a failed load also ends the wait, so the assertion after it looks
    // at the failure flag and prints the load's own error.
    for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
    ASSERT_FALSE(load->HasFailed()) << load->Error();
    // Two more seconds pass with the level loaded but not yet the active scene. The clock must
    // still read 00:00 after them, which separates activation from loading.
    Step(8);
    Orvane::GameSceneManager* root = Orvane::GameSceneManager::Instance();
    ASSERT_NE(root, nullptr);
    auto* clock = root->GameUI()->GetObject().GetComponentInChildren<TimerGameUI>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetComponent<engine::Text>()->GetText(), "00:00");

    // The level's zombies would end the run of a miner standing still before the minute is out.
    root->Player()->Damageable()->SetMaxLife(1e9f, true);
    // The count starts here. The 236 frames that follow give exactly 59.0 s, so neither the ten
    // seconds in the menu nor the two after loading are included.
    engine::SceneManager::SetActiveScene(*root->GetObject().GetScene());
    // 58.75 s rounds down to 58, and one more frame reaches 59.0. Quarter seconds are exact in
    // binary, so the sum can be compared as a double without drift.
    Step(235);  // 58.75 s
    EXPECT_EQ(clock->GetComponent<engine::Text>()->GetText(), "00:58");
    Step();
    EXPECT_EQ(clock->GetComponent<engine::Text>()->GetText(), "00:59");
    EXPECT_DOUBLE_EQ(clock->ElapsedSeconds(), 59.0);
    EXPECT_EQ(&menu, engine::SceneManager::GetSceneByName("Menu")) << "the menu stays loaded beside the level";
}

// An asset folder that is the test fixtures' plus a "MainMenu" scene, so that leaving a level
// has somewhere to go.
struct MenuAssets {
    // Kept in a base class because a member of the test class would be made only after LevelTest's
    // constructor, which already needs the folder, and would be destroyed before the engine that
    // reads from it.
    TempFolder m_assets;
};

// MenuAssets comes first, so its folder exists before the engine is made over it.
class WithMainMenu : protected MenuAssets, public LevelTest {
protected:
    WithMainMenu() : LevelTest(AssetsWithStubMenu(m_assets, FixtureAssets())) {}
};

TEST_F(WithMainMenu, ConfirmResumesOnlyOnceTheMenuLoadTakesTheLevelDown) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Test");
    root.TriggerGameVictory();
    GameUIManager* ui = root.GameUI();
    ui->GameOverConfirmPressed();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "still paused until the load has begun";
    EXPECT_TRUE(ui->IsMainMenuLoadPending());
    // This frame destroys the level, so neither root nor ui may be used after it. The checks that
    // follow go through the static accessors only.
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Orvane::GameSceneManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

using FixtureLevel = LevelTest;

// The scene-flow content does not exist in the fixtures: the failed load leaves the level paused
// under its screen, with one error naming the scene, and the player may confirm again.
TEST_F(FixtureLevel, ConfirmWhoseMenuLoadFailsLeavesTheLevelPausedUnderItsScreen) {
    Orvane::GameSceneManager& root = LoadLevel("Level_Test");
    root.TriggerGameVictory();
    GameUIManager* ui = root.GameUI();
    ui->GameOverConfirmPressed();
    Step();
    // The same level object is still there after the failed load, so root and ui remain valid for
    // the second confirm.
    EXPECT_EQ(Orvane::GameSceneManager::Instance(), &root);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(root.JoystickInstance()->ActiveSelf());
    EXPECT_TRUE(ui->IsVictoryScreenShown());
    EXPECT_FALSE(ui->IsMainMenuLoadPending());
    EXPECT_EQ(CountWith(m_log, "the scene 'MainMenu' could not be loaded"), 1u);

    // A second confirm is accepted because the failure cleared the pending flag. The log is not
    // emptied in between, so the count of errors goes from 1 to 2.
    ui->GameOverConfirmPressed();
    EXPECT_TRUE(ui->IsMainMenuLoadPending());
    Step();
    EXPECT_EQ(CountWith(m_log, "the scene 'MainMenu' could not be loaded"), 2u);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

}  // namespace
}  // namespace gametest
