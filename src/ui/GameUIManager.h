#pragma once
// The in-level interface: the counters, bars, wave counter, countdown and banners, the card
// menus, and the entry to the pause and end screens. It is also the single owner of the game's
// pause switch: pausing sets the time scale to 0 and hides the on-screen joystick, resuming sets
// 1 and shows it. Every screen that stops the game goes through it.
//
// The switch keeps one holder per reason (a card menu, a pausing banner, an end screen, the
// pause screen): where pauses do not overlap each one sets and clears it outright, and where
// they do the game stays paused until the last holder lets go, so a banner ending under an end
// screen or a card menu does not start the game again.
//
// Banners play on real time through their animators' "b_open" (set them to "UnscaledTime"), so
// they run while the game is paused.

#include "src/ui/UpgradeMenu.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ChoiceOptionSO;
struct ChoiceOptionUpgradeSO;

namespace Orvane::GameUI {

class ChoicePanel;
class DefeatScreen;
class ExperienceBar;
class ExperienceBarBlink;
class PauseScreen;
class UICount;
class VictoryScreen;

class GameUIManager : public engine::Component {
public:
    enum class GameOverReason : int32_t { PlayerDied = 0, ElevatorDestroyed = 1 };
    using UpgradeMenu = Orvane::GameUI::UpgradeMenu;
    using OnChose = std::function<void(const ChoiceOptionSO*)>;

    // Why the game is paused; each reason holds the pause on its own.
    enum class PauseHolder : int { CardMenu = 0, Banner = 1, EndScreen = 2, PauseScreen = 3 };

    static constexpr const char* k_mainMenuScene = "MainMenu";
    static constexpr const char* k_defendMusic = "Music_Defend";
    static constexpr const char* k_digMusic = "Music_Dig";

    // The tower-kind menu of a slot whose first level completed: pauses; the pick closes the menu,
    // then goes to `onChose`.
    void OpenTowerChoice(OnChose onChose);
    // The drawn cards of an upgrade manager: pauses; for the miner's menu the experience bar
    // blinks and the camera highlights the miner, for a tower's the camera highlights towers.
    void OpenUpgradeChoice(const std::vector<const ChoiceOptionUpgradeSO*>& list, OnChose onChose, UpgradeMenu menu);
    // Either menu asked for while another choice is on the panel waits, in order of asking, and
    // opens when the open choice ends (right after its pick was handed on), so that two requests
    // of one frame both get their choice. A reroll replaces the open menu instead.
    bool IsChoiceBusy() const;
    void WaitForChoice(std::function<void()> request);
    size_t WaitingChoiceCount() const { return m_waitingChoices.size(); }

    // The banners. The invasion start pauses the game for its duration (real time).
    void OpenInvasionStartScreen();
    void OpenInvasionEndScreen();
    void OpenBossComingScreen();

    // Pauses at once; the defeat screen shows after `delay` seconds of real time (at once for 0).
    void OpenGameOverScreen(float delay, GameOverReason reason);
    // Pauses and shows the victory screen.
    void OpenVictoryScreen();
    // The end screens' confirm: loads "MainMenu" as the only scene. The game resumes once that
    // load has taken the level down; a load that fails leaves the level paused under its screen,
    // with an error, and may be confirmed again.
    void GameOverConfirmPressed();
    // Loads "MainMenu" as the only scene (once while a load is on its way); a load that fails
    // is logged and leaves the level as it is.
    void LoadMainMenu();

    // "currentWave/waveCount", e.g. 2/5.
    void SetWave(int currentWave, int waveCount);
    // The countdown to the next invasion, rounded up to whole seconds, as mm:ss; a negative or
    // non-number time reads 00:00 and a huge one is clamped.
    void SetTimer(float timeInSeconds);

    // Only while the game runs (time scale above 0.1): pauses and shows the pause screen.
    void OpenPauseMenu();
    // Resumes (unless another holder keeps the pause) and hides the pause screen.
    void ClosePauseMenu();
    // Escape or a gamepad's start button, once the level is the active scene: resumes from the
    // pause screen, otherwise presses the pause button (OpenPauseMenu, with its refusal). The
    // window losing focus opens the pause menu the same way. While the level is active the
    // interface takes Escape, so it no longer quits the program.
    void BackPressed();

    bool IsDefeatScreenShown() const { return m_defeatScreenShown; }
    bool IsVictoryScreenShown() const { return m_victoryScreenShown; }
    bool IsPauseScreenShown() const { return m_pauseScreenShown; }
    bool IsPauseHeld(PauseHolder holder) const { return m_pauseHolds[static_cast<size_t>(holder)] > 0; }
    bool IsMainMenuLoadPending() const { return m_mainMenuLoad != nullptr; }
    const std::string& WaveText() const { return m_waveText; }
    const std::string& TimerText() const { return m_timerText; }

    ChoicePanel* GetChoicePanel() const { return m_choicePanel.Get(); }
    UICount* DeadMonsterCount() const { return m_deadMonsterCount.Get(); }
    UICount* DiamondCount() const { return m_diamondCount.Get(); }
    UICount* DirtCount() const { return m_dirtCount.Get(); }
    ExperienceBarBlink* GetExperienceBarBlink() const { return m_experienceBarBlink.Get(); }
    engine::Animator* InvasionStartAnimator() const { return m_invasionStartAnimator.Get(); }
    engine::Animator* InvasionEndAnimator() const { return m_invasionEndAnimator.Get(); }
    engine::Animator* BossComingAnimator() const { return m_bossComingAnimator.Get(); }

    // The diamond counter that flying diamonds head for: the rectangle given here, else the
    // diamond count's, else none.
    engine::RectTransform* DiamondCountUI() const;
    void SetDiamondCountUI(engine::RectTransform* counter) { m_diamondCountUI.Reset(counter); }

    // Fields, all optional references: "m_experienceBar", "m_deadMonsterCount", "m_diamondCount",
    // "m_dirtCount", "m_choicePanel", "m_invasionStartAnimator", "m_invasionEndAnimator",
    // "m_bossComingAnimator", "m_waveProgress", "m_time", "m_defeatScreen", "m_victoryScreen",
    // "m_pauseScreen", "m_experienceBarBlink"; the sound names "m_invasionStartSound",
    // "m_invasionEndSound"; the banner durations in real seconds "m_invasionStartScreenDuration"
    // (1.5), "m_invasionEndScreenDuration" (0.9), "m_bossComingScreenDuration" (0.9).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void CloseChoiceMenu();
    void OpenWaitingChoices();
    void HoldPause(PauseHolder holder);
    void ReleasePause(PauseHolder holder);
    void SetPauseGame(bool pause);
    engine::Routine PlayScreenAnimation(engine::Ref<engine::Animator> animator, float duration, bool pause,
                                        std::string sound, std::string music);
    engine::Routine ShowDefeatScreenAfter(float delay);
    void ShowDefeatScreen();
    // Whether this interface belongs to the registered level root, whose scene is active.
    bool IsLevelActive() const;
    void OnInputStage();
    void LoadMainMenu(std::string_view onFailure);

    engine::Ref<ExperienceBar> m_experienceBar;
    engine::Ref<UICount> m_deadMonsterCount;
    engine::Ref<UICount> m_diamondCount;
    engine::Ref<UICount> m_dirtCount;
    engine::Ref<ChoicePanel> m_choicePanel;
    engine::Ref<engine::Animator> m_invasionStartAnimator;
    float m_invasionStartScreenDuration = 1.5f;
    std::string m_invasionStartSound;
    engine::Ref<engine::Animator> m_invasionEndAnimator;
    float m_invasionEndScreenDuration = 0.9f;
    engine::Ref<engine::Animator> m_bossComingAnimator;
    float m_bossComingScreenDuration = 0.9f;
    std::string m_invasionEndSound;
    engine::Ref<engine::Text> m_waveProgress;
    engine::Ref<engine::Text> m_time;
    engine::Ref<DefeatScreen> m_defeatScreen;
    engine::Ref<VictoryScreen> m_victoryScreen;
    engine::Ref<PauseScreen> m_pauseScreen;
    engine::Ref<ExperienceBarBlink> m_experienceBarBlink;

    std::deque<std::function<void()>> m_waitingChoices;
    std::array<int, 4> m_pauseHolds{};
    bool m_defeatScreenShown = false;
    bool m_victoryScreenShown = false;
    bool m_pauseScreenShown = false;
    std::string m_waveText;
    std::string m_timerText;
    engine::Ref<engine::RectTransform> m_diamondCountUI;
    std::shared_ptr<engine::AsyncOperation> m_mainMenuLoad;
    engine::Subscription m_mainMenuLoadDone;
    engine::Subscription m_diamondSubscription;
    engine::Subscription m_monsterSubscription;
    engine::Subscription m_dirtSubscription;
    engine::Subscription m_inputSubscription;
    engine::Subscription m_focusSubscription;
    bool m_escapeTaken = false;
};

}  // namespace Orvane::GameUI
