/*
 * Keeps two switches in step with two different sources: the stored mute preference for sound and
 * a HapticManager for haptics. OnEnabled reads both sources into the switches, and each toggle
 * handler flips its source first, then shows the resulting state. ShowSwitch sets the toggles
 * silently, so this does not call the handlers again.
 */
#include "src/ui/SettingScreen.h"

#include "src/core/AudioManager.h"
#include "src/core/HapticManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Preferences.h"

namespace Orvane::GameUI {

bool SettingScreen::IsMuted() { return engine::Preferences::Shared().GetInt(AudioManager::k_mutePrefKey, 0) == 1; }

void SettingScreen::LoadFields(const engine::FieldReader& f) {
    f.Read("m_soundToggle", m_soundToggle);
    f.Read("m_soundToggleBackground", m_soundToggleBackground);
    f.Read("m_hapticToggle", m_hapticToggle);
    f.Read("m_hapticToggleBackground", m_hapticToggleBackground);
    f.Read("m_closeButton", m_closeButton);
}

void SettingScreen::Close() { GetObject().SetActive(false); }

void SettingScreen::OnCreated() {
    if (engine::Toggle* toggle = m_soundToggle.Get()) m_soundChanged = toggle->ValueChanged.Subscribe([this](bool) { ToggleSound(); });
    if (engine::Toggle* toggle = m_hapticToggle.Get())
        m_hapticChanged = toggle->ValueChanged.Subscribe([this](bool) { ToggleHaptic(); });
    if (engine::Button* button = m_closeButton.Get()) m_closeClicked = button->Clicked.Subscribe([this] { Close(); });
}

// Ends the subscriptions whose handlers capture this component.
void SettingScreen::OnDestroyed() {
    m_soundChanged.Reset();
    m_hapticChanged.Reset();
    m_closeClicked.Reset();
}

// The sound switch needs no manager and is refreshed regardless; without a HapticManager the
// haptics switch keeps its last look.
void SettingScreen::OnEnabled() {
    ShowSwitch(m_soundToggle.Get(), m_soundToggleBackground.Get(), IsMuted());
    if (const HapticManager* haptics = Haptics())
        ShowSwitch(m_hapticToggle.Get(), m_hapticToggleBackground.Get(), haptics->IsHapticDisabled());
}

// The search runs only while the reference is empty, and its result is kept for later calls; it
// can still give null, so callers check.
HapticManager* SettingScreen::Haptics() {
    if (!m_hapticManager.Get()) m_hapticManager.Reset(engine::SceneManager::FindFirstObjectByType<HapticManager>());
    return m_hapticManager.Get();
}

// Any stored value other than 1 counts as sound on, so a stored 2 becomes 1 (muted), and the next
// flip writes 0.
bool SettingScreen::ToggleMute() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(AudioManager::k_mutePrefKey, IsMuted() ? 0 : 1);
    prefs.Save();
    return IsMuted();
}

void SettingScreen::ToggleSound() { ShowSwitch(m_soundToggle.Get(), m_soundToggleBackground.Get(), ToggleMute()); }

void SettingScreen::ToggleHaptic() {
    HapticManager* haptics = Haptics();
    // Without a manager nothing is flipped and the toggle stays as pressed until a later refresh
    // finds one.
    if (!haptics) return;
    bool disabled = false;
    haptics->ToggleHaptics(disabled);
    ShowSwitch(m_hapticToggle.Get(), m_hapticToggleBackground.Get(), disabled);
}

}  // namespace Orvane::GameUI
