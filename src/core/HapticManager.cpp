/*
 * Gates each pulse on one cached flag, which is read from the preferences at creation and written
 * back on every toggle.
 */
#include "src/core/HapticManager.h"

#include "engine/services/Preferences.h"

namespace Orvane {

void HapticManager::OnCreated() {
    // With nothing stored the default 0 leaves haptics on.
    m_disabled = engine::Preferences::Shared().GetInt(k_hapticPrefKey, 0) == 1;
}

void HapticManager::PlayHaptic(engine::HapticKind kind) const {
    if (!m_disabled) engine::Haptics::Play(kind);
}

void HapticManager::ToggleHaptics(bool& isDisabled) {
    m_disabled = !m_disabled;
    engine::Preferences& prefs = engine::Preferences::Shared();
    if (!m_disabled) {
        // Works only after the flip above, since PlayHaptic checks m_disabled.
        PlayHaptic(engine::HapticKind::SELECTION);
        prefs.SetInt(k_hapticPrefKey, 0);
    } else {
        prefs.SetInt(k_hapticPrefKey, 1);
    }
    prefs.Save();
    isDisabled = m_disabled;
}

}  // namespace Orvane
