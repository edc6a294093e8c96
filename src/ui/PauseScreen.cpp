/*
 * Turns presses on the pause panel into calls on the level's interface and managers, which are
 * found through GameSceneManager at the moment of use rather than kept. OnCreated connects only
 * the controls already filled in by LoadFields, so the fields have to be read before it runs.
 * State flows from the managers to the switches in OnEnabled; a toggle change asks the manager to
 * flip, then shows its answer through ShowSwitch.
 */
#include "src/ui/PauseScreen.h"

#include "src/core/AudioManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/HapticManager.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

namespace Orvane::GameUI {
namespace {

GameUIManager* LevelUI() {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->GameUI() : nullptr;
}

}  // namespace

// The silent write matters: a notifying one would raise ValueChanged, run the toggle's handler and
// flip the state a second time. Either pointer may be null, and the other part is still set.
void ShowSwitch(engine::Toggle* toggle, engine::Image* background, bool featureOff) {
    if (toggle) toggle->SetIsOnWithoutNotify(featureOff);
    if (background) background->SetEnabled(!featureOff);
}

void PauseScreen::LoadFields(const engine::FieldReader& f) {
    f.Read("m_soundToggle", m_soundToggle);
    f.Read("m_soundToggleBackground", m_soundToggleBackground);
    f.Read("m_hapticToggle", m_hapticToggle);
    f.Read("m_hapticToggleBackground", m_hapticToggleBackground);
    f.Read("m_resumeButton", m_resumeButton);
    f.Read("m_mainMenuButton", m_mainMenuButton);
}

void PauseScreen::OnCreated() {
    if (engine::Button* button = GetComponent<engine::Button>()) m_clicked = button->Clicked.Subscribe([this] { Resume(); });
    if (engine::Button* button = m_resumeButton.Get()) m_resumeClicked = button->Clicked.Subscribe([this] { Resume(); });
    if (engine::Button* button = m_mainMenuButton.Get())
        m_mainMenuClicked = button->Clicked.Subscribe([this] { BackToMainmenu(); });
    if (engine::Toggle* toggle = m_soundToggle.Get()) m_soundChanged = toggle->ValueChanged.Subscribe([this](bool) { ToggleSound(); });
    if (engine::Toggle* toggle = m_hapticToggle.Get())
        m_hapticChanged = toggle->ValueChanged.Subscribe([this](bool) { ToggleHaptic(); });
}

// The handlers capture this component, so their subscriptions must not outlive it.
void PauseScreen::OnDestroyed() {
    m_clicked.Reset();
    m_resumeClicked.Reset();
    m_mainMenuClicked.Reset();
    m_soundChanged.Reset();
    m_hapticChanged.Reset();
}

// Sound and haptics are refreshed independently: a missing manager leaves just its own switch as
// it was.
void PauseScreen::OnEnabled() {
    const GameSceneManager* root = GameSceneManager::Instance();
    if (!root) return;
    if (const AudioManager* audio = root->AudioManager())
        ShowSwitch(m_soundToggle.Get(), m_soundToggleBackground.Get(), audio->IsMuted());
    if (const HapticManager* haptics = root->HapticManager())
        ShowSwitch(m_hapticToggle.Get(), m_hapticToggleBackground.Get(), haptics->IsHapticDisabled());
}

void PauseScreen::Resume() {
    if (GameUIManager* ui = LevelUI()) ui->ClosePauseMenu();
}

void PauseScreen::BackToMainmenu() {
    GameUIManager* ui = LevelUI();
    if (!ui) return;
    ui->ClosePauseMenu();
    ui->LoadMainMenu();
}

// The toggle's new value is ignored; what the manager reports in `muted` decides what is shown.
// Without a manager the toggle stays where the press put it.
void PauseScreen::ToggleSound() {
    const GameSceneManager* root = GameSceneManager::Instance();
    AudioManager* audio = root ? root->AudioManager() : nullptr;
    if (!audio) return;
    bool muted = false;
    audio->ToggleMute(muted);
    ShowSwitch(m_soundToggle.Get(), m_soundToggleBackground.Get(), muted);
}

void PauseScreen::ToggleHaptic() {
    const GameSceneManager* root = GameSceneManager::Instance();
    HapticManager* haptics = root ? root->HapticManager() : nullptr;
    if (!haptics) return;
    bool disabled = false;
    haptics->ToggleHaptics(disabled);
    ShowSwitch(m_hapticToggle.Get(), m_hapticToggleBackground.Get(), disabled);
}

}  // namespace Orvane::GameUI
