/*
 * Coordinates the level's interface: counters, labels, card menus, timed banners, the pause menu
 * and the end screens. Reasons to stop the game are counted in m_pauseHolds by HoldPause and
 * ReleasePause, and ReleasePause restarts time only once no hold is left. Card requests made while
 * a choice is open wait in m_waitingChoices until it is answered. Input, focus and counter events
 * arrive through subscriptions taken in OnCreated and OnFirstFrame and reset in OnDestroyed.
 * Leaving for the main menu is an asynchronous scene load, whose handle also tells OnDestroyed
 * whether to restore the time scale.
 */
#include "src/ui/GameUIManager.h"

#include "src/actors/DirtStack.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/CameraManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/data/ChoiceOptionSO.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/DefeatScreen.h"
#include "src/ui/ExperienceBar.h"
#include "src/ui/ExperienceBarBlink.h"
#include "src/ui/PauseScreen.h"
#include "src/ui/TimeFormat.h"
#include "src/ui/UICount.h"
#include "src/ui/VictoryScreen.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace Orvane::GameUI {
namespace {

// Checks the value in out whether or not the field was present. The isfinite test is what refuses
// a NaN, since NaN < 0 is false.
void ReadDuration(const engine::FieldReader& f, std::string_view name, float& out) {
    f.Read(name, out);
    if (!std::isfinite(out) || out < 0.0f) f.Fail(name, "must be a number of seconds, 0 or more");
}

// Accepts null, so optional references can be passed straight from Get().
void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->GetObject().SetActive(active);
}

::CameraManager* LevelCamera() {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->CameraManager() : nullptr;
}

}  // namespace

void GameUIManager::LoadFields(const engine::FieldReader& f) {
    f.Read("m_experienceBar", m_experienceBar);
    f.Read("m_deadMonsterCount", m_deadMonsterCount);
    f.Read("m_diamondCount", m_diamondCount);
    f.Read("m_dirtCount", m_dirtCount);
    f.Read("m_choicePanel", m_choicePanel);
    f.Read("m_invasionStartAnimator", m_invasionStartAnimator);
    ReadDuration(f, "m_invasionStartScreenDuration", m_invasionStartScreenDuration);
    f.Read("m_invasionStartSound", m_invasionStartSound);
    f.Read("m_invasionEndAnimator", m_invasionEndAnimator);
    ReadDuration(f, "m_invasionEndScreenDuration", m_invasionEndScreenDuration);
    f.Read("m_bossComingAnimator", m_bossComingAnimator);
    ReadDuration(f, "m_bossComingScreenDuration", m_bossComingScreenDuration);
    f.Read("m_invasionEndSound", m_invasionEndSound);
    f.Read("m_waveProgress", m_waveProgress);
    f.Read("m_time", m_time);
    f.Read("m_defeatScreen", m_defeatScreen);
    f.Read("m_victoryScreen", m_victoryScreen);
    f.Read("m_pauseScreen", m_pauseScreen);
    f.Read("m_experienceBarBlink", m_experienceBarBlink);
}

void GameUIManager::OnCreated() {
    SetObjectActive(m_choicePanel.Get(), true);
    SetObjectActive(m_defeatScreen.Get(), true);
    SetObjectActive(m_victoryScreen.Get(), true);
    SetObjectActive(m_invasionStartAnimator.Get(), true);
    SetObjectActive(m_invasionEndAnimator.Get(), true);
    SetObjectActive(m_bossComingAnimator.Get(), true);
    // The pause screen opens and closes through its object's active flag, so it has to start
    // inactive.
    SetObjectActive(m_pauseScreen.Get(), false);
    if (engine::Input::Installed()) {
        m_inputSubscription = engine::Input::Updated().Subscribe([this] { OnInputStage(); });
        m_focusSubscription = engine::Input::FocusLost().Subscribe([this] {
            if (IsLevelActive()) OpenPauseMenu();
        });
    }
}

// True only for the interface that the current scene manager holds, and only once its level is
// activated, so another GameUIManager alive at the same time ignores input.
bool GameUIManager::IsLevelActive() const {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root && root->GameUI() == this && root->IsActivated();
}

void GameUIManager::OnInputStage() {
    if (!IsLevelActive()) return;
    // Taken once the level is active: a level loading behind the menu leaves Escape to the menu.
    if (!m_escapeTaken) {
        engine::Input::TakeEscape(this);
        m_escapeTaken = true;
    }
    // Escape and the Start button of every pad merge into one press, so two of them in the same
    // frame toggle the menu once instead of opening and closing it.
    bool pressed = engine::Input::KeyPressedThisFrame(engine::Key::Escape);
    for (const engine::Gamepad* pad : engine::Input::Gamepads())
        pressed = pressed || pad->ButtonPressedThisFrame(engine::GamepadButton::Start);
    if (pressed) BackPressed();
}

// Decides by the flag, not by the time scale: while a card menu has the game stopped the press
// goes to OpenPauseMenu, which refuses it.
void GameUIManager::BackPressed() {
    if (m_pauseScreenShown) ClosePauseMenu();
    else OpenPauseMenu();
}

void GameUIManager::OnFirstFrame() {
    const GameSceneManager* root = GameSceneManager::Instance();
    if (!root) return;
    if (Orvane::GameStatsManager* stats = root->GameStatsManager()) {
        m_diamondSubscription = stats->DiamondCollectedChanged.Subscribe([this](int count) {
            if (UICount* counter = m_diamondCount.Get()) counter->UpdateCount(count);
        });
        m_monsterSubscription = stats->MonsterDefeatedChanged.Subscribe([this](int count) {
            if (UICount* counter = m_deadMonsterCount.Get()) counter->UpdateCount(count);
        });
    }
    const Entity::Player::PlayerCharacter* player = root->Player();
    if (Entity::Player::DirtStack* stack = player ? player->DirtStack() : nullptr) {
        m_dirtSubscription = stack->DirtBlockUpdated.Subscribe([this](int count) {
            if (UICount* counter = m_dirtCount.Get()) counter->UpdateCount(count);
        });
        // Blocks given at the start show whether the miner or this starts first.
        if (UICount* counter = m_dirtCount.Get()) counter->UpdateCount(stack->StackSize());
    }
}

void GameUIManager::OnDestroyed() {
    m_diamondSubscription.Reset();
    m_monsterSubscription.Reset();
    m_dirtSubscription.Reset();
    m_mainMenuLoadDone.Reset();
    m_inputSubscription.Reset();
    m_focusSubscription.Reset();
    if (m_escapeTaken) engine::Input::ReleaseEscape(this);
    m_escapeTaken = false;
    // The main menu's load has filled its scene and is taking the level down: the menu starts
    // unpaused.
    if (m_mainMenuLoad && !m_mainMenuLoad->HasFailed()) engine::Time::SetTimeScale(1.0f);
    // Dropped last, because the test above needs the handle: one that is set and has not failed
    // means the level is being left for the menu.
    m_mainMenuLoad.reset();
}

// An explicitly given transform wins; otherwise the diamond counter's own is used, and the result
// is null when there is neither.
engine::RectTransform* GameUIManager::DiamondCountUI() const {
    if (engine::RectTransform* given = m_diamondCountUI.Get()) return given;
    const UICount* counter = m_diamondCount.Get();
    return counter ? counter->GetComponent<engine::RectTransform>() : nullptr;
}

// A panel that is open but rerolling does not count as busy, so a choice opened during a reroll
// goes straight to the panel instead of into the queue.
bool GameUIManager::IsChoiceBusy() const {
    const ChoicePanel* panel = m_choicePanel.Get();
    return panel && panel->IsOpen() && !panel->IsRerolling();
}

void GameUIManager::WaitForChoice(std::function<void()> request) {
    // An empty function is dropped here, since calling it later would throw
    // std::bad_function_call.
    if (request) m_waitingChoices.push_back(std::move(request));
}

void GameUIManager::OpenWaitingChoices() {
    // A request may draw nothing and open nothing: the next one then gets its turn.
    while (!IsChoiceBusy() && !m_waitingChoices.empty()) {
        // Moved out and popped before the call, because the request may itself add to the queue.
        // If it opens the panel, the loop ends and the remaining requests wait for that answer.
        std::function<void()> request = std::move(m_waitingChoices.front());
        m_waitingChoices.pop_front();
        request();
    }
}

void GameUIManager::OpenTowerChoice(OnChose onChose) {
    if (IsChoiceBusy()) {
        // What is queued is this same call, so the busy test is made again when its turn comes.
        // The lambda is mutable so that onChose can be moved onwards.
        WaitForChoice([this, onChose = std::move(onChose)]() mutable { OpenTowerChoice(std::move(onChose)); });
        return;
    }
    // The pause is held before the panel is looked up, so the path without a panel must also go
    // through CloseChoiceMenu or the game would stay stopped.
    HoldPause(PauseHolder::CardMenu);
    ChoicePanel* panel = m_choicePanel.Get();
    if (!panel) {
        engine::Log::Warning("GameUIManager: no choice panel is set; the tower choice cannot open");
        CloseChoiceMenu();
        return;
    }
    panel->OpenTowerChoiceMenu([this, onChose = std::move(onChose)](const ChoiceOptionSO* option) {
        // The order matters: closing first releases the card menu's hold and effects before
        // onChose runs, and the waiting requests come last so that the next menu opens after this
        // choice has been applied.
        CloseChoiceMenu();
        if (onChose) onChose(option);
        const GameSceneManager* root = GameSceneManager::Instance();
        GameAnalyticsEvent* analytics = root ? root->GameAnalyticsEvent() : nullptr;
        // The cast gives null for a null option and for any option that is not a tower, so only
        // tower choices are reported.
        if (const auto* tower = dynamic_cast<const ChoiceOptionTowerSO*>(option); analytics && tower) analytics->BuildTower(*tower);
        OpenWaitingChoices();
    });
}

void GameUIManager::OpenUpgradeChoice(const std::vector<const ChoiceOptionUpgradeSO*>& list, OnChose onChose,
                                      UpgradeMenu menu) {
    if (IsChoiceBusy()) {
        // The list is captured by copy, because the caller's vector may be gone by the time the
        // request runs.
        WaitForChoice([this, list, onChose = std::move(onChose), menu]() mutable {
            OpenUpgradeChoice(list, std::move(onChose), menu);
        });
        return;
    }
    HoldPause(PauseHolder::CardMenu);
    // The menu kind picks the camera effect; the experience bar blinks only for menus other than
    // TowerUpgrade.
    if (menu == UpgradeMenu::TowerUpgrade) {
        if (::CameraManager* camera = LevelCamera()) camera->SetPlayTowerVFX(true);
    } else {
        if (ExperienceBarBlink* blink = m_experienceBarBlink.Get()) blink->SetBlinkingBar(true);
        if (::CameraManager* camera = LevelCamera()) camera->SetPlayPlayerVFX(true);
    }
    ChoicePanel* panel = m_choicePanel.Get();
    if (!panel) {
        engine::Log::Warning("GameUIManager: no choice panel is set; the upgrade choice cannot open");
        CloseChoiceMenu();
        return;
    }
    panel->OpenUpgradeChoiceMenu(list, menu, [this, onChose = std::move(onChose)](const ChoiceOptionSO* option) {
        CloseChoiceMenu();
        if (onChose) onChose(option);
        OpenWaitingChoices();
    });
}

// Switches off the effects of both menu kinds, so no caller has to know which was open. The game
// resumes only if no banner, pause screen or end screen still holds it.
void GameUIManager::CloseChoiceMenu() {
    if (::CameraManager* camera = LevelCamera()) {
        camera->SetPlayTowerVFX(false);
        camera->SetPlayPlayerVFX(false);
    }
    if (ExperienceBarBlink* blink = m_experienceBarBlink.Get()) blink->SetBlinkingBar(false);
    ReleasePause(PauseHolder::CardMenu);
}

void GameUIManager::OpenInvasionStartScreen() {
    // Of the three banners only this one passes true for pause; the level keeps running under the
    // other two.
    StartRoutine(PlayScreenAnimation(m_invasionStartAnimator, m_invasionStartScreenDuration, true,
                                     m_invasionStartSound, k_defendMusic));
}

void GameUIManager::OpenInvasionEndScreen() {
    StartRoutine(PlayScreenAnimation(m_invasionEndAnimator, m_invasionEndScreenDuration, false, m_invasionEndSound,
                                     k_digMusic));
}

void GameUIManager::OpenBossComingScreen() {
    // The boss shares the invasion-start sound.
    StartRoutine(PlayScreenAnimation(m_bossComingAnimator, m_bossComingScreenDuration, false, m_invasionStartSound,
                                     k_defendMusic));
}

// The reference and the strings are taken by value because the coroutine outlives the call that
// started it; references to the caller's arguments could dangle after the wait.
engine::Routine GameUIManager::PlayScreenAnimation(engine::Ref<engine::Animator> animator, float duration, bool pause,
                                                   std::string sound, std::string music) {
    if (pause) HoldPause(PauseHolder::Banner);
    if (!sound.empty()) engine::Audio::PlaySound(sound, 1.0f);
    if (!music.empty()) engine::Audio::ChangeMusicClip(music);
    if (engine::Animator* a = animator.Get()) a->SetBool("b_open", true);
    // Real time, so that a pausing banner still ends.
    co_await engine::RealSeconds{duration};
    // Resolved again rather than kept as a pointer across the wait, during which the animator may
    // have gone.
    if (engine::Animator* a = animator.Get()) a->SetBool("b_open", false);
    if (pause) ReleasePause(PauseHolder::Banner);
}

void GameUIManager::OpenGameOverScreen(float delay, GameOverReason) {
    // Held from the call itself, so the level stands still during the delay too. No later step
    // releases the EndScreen hold: closing a card menu or ending a banner cannot restart time
    // behind the end screen.
    HoldPause(PauseHolder::EndScreen);
    // Written as "not above 0" so that a NaN delay shows the screen at once, like 0 or a negative
    // one.
    if (!(delay > 0.0f)) ShowDefeatScreen();
    else StartRoutine(ShowDefeatScreenAfter(delay));
}

engine::Routine GameUIManager::ShowDefeatScreenAfter(float delay) {
    // Real time: the game is paused meanwhile.
    co_await engine::RealSeconds{delay};
    ShowDefeatScreen();
}

void GameUIManager::ShowDefeatScreen() {
    m_defeatScreenShown = true;
    if (DefeatScreen* screen = m_defeatScreen.Get()) screen->PlayAnimation();
}

void GameUIManager::OpenVictoryScreen() {
    HoldPause(PauseHolder::EndScreen);
    m_victoryScreenShown = true;
    if (VictoryScreen* screen = m_victoryScreen.Get()) screen->PlayAnimation();
}

void GameUIManager::GameOverConfirmPressed() { LoadMainMenu("the level stays paused"); }

void GameUIManager::LoadMainMenu() { LoadMainMenu("the level goes on"); }

// The confirm button and the plain LoadMainMenu both end here; onFailure only supplies the end of
// the log message.
void GameUIManager::LoadMainMenu(std::string_view onFailure) {
    if (m_mainMenuLoad) return;  // already on its way
    m_mainMenuLoad = engine::SceneManager::LoadScene(k_mainMenuScene);
    // The text is copied into a string because the handler runs after this call, when the viewed
    // characters might no longer exist.
    m_mainMenuLoadDone = m_mainMenuLoad->Completed.Subscribe([this, onFailure = std::string(onFailure)] {
        // On success the handle stays set, which blocks a second load and lets OnDestroyed restore
        // the time scale. Only a failure clears it, so that the menu can be requested again.
        if (!m_mainMenuLoad || !m_mainMenuLoad->HasFailed()) return;
        engine::Log::Error("GameUIManager: the scene '{}' could not be loaded ({}); {}", k_mainMenuScene,
                           m_mainMenuLoad->Error(), onFailure);
        m_mainMenuLoad.reset();
    });
}

void GameUIManager::SetWave(int currentWave, int waveCount) {
    m_waveText = std::to_string(currentWave) + "/" + std::to_string(waveCount);
    if (engine::Text* text = m_waveProgress.Get()) text->SetText(m_waveText);
}

void GameUIManager::SetTimer(float timeInSeconds) {
    m_timerText = FormatCountdown(timeInSeconds);
    if (engine::Text* text = m_time.Get()) text->SetText(m_timerText);
}

void GameUIManager::OpenPauseMenu() {
    // Each hold sets the scale to 0, so the pause screen cannot open over a card menu, a pausing
    // banner or an end screen, nor a second time over itself.
    if (engine::Time::TimeScale() <= 0.1f) return;
    HoldPause(PauseHolder::PauseScreen);
    m_pauseScreenShown = true;
    SetObjectActive(m_pauseScreen.Get(), true);
    engine::Log::Info("The pause screen is open");
}

void GameUIManager::ClosePauseMenu() {
    m_pauseScreenShown = false;
    SetObjectActive(m_pauseScreen.Get(), false);
    ReleasePause(PauseHolder::PauseScreen);
}

void GameUIManager::HoldPause(PauseHolder holder) {
    // The enumerator's value is the index, so m_pauseHolds needs a slot for each PauseHolder.
    int& holds = m_pauseHolds[static_cast<size_t>(holder)];
    // Banners may overlap, each holding until it ends; the other reasons are one switch each.
    holds = holder == PauseHolder::Banner ? holds + 1 : 1;
    SetPauseGame(true);
}

// Two overlapping banners count 1, then 2; the first to end leaves 1 and the game stays paused,
// the second leaves 0 and it resumes if the other holders are at 0 too.
void GameUIManager::ReleasePause(PauseHolder holder) {
    int& holds = m_pauseHolds[static_cast<size_t>(holder)];
    // Never goes below 0, as a negative count would cancel out a later banner's hold.
    if (holds > 0) --holds;
    for (int h : m_pauseHolds)
        if (h > 0) return;
    SetPauseGame(false);
}

// Sets the scale outright to 0 or 1 without remembering an earlier one, and hides the joystick
// while paused. Go through HoldPause and ReleasePause, since a direct call would bypass the
// counts.
void GameUIManager::SetPauseGame(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    if (const GameSceneManager* root = GameSceneManager::Instance())
        if (engine::SceneObject* joystick = root->JoystickInstance()) joystick->SetActive(!pause);
}

}  // namespace Orvane::GameUI
