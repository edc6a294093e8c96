#pragma once
// The main menu's settings screen: the sound and haptics switches, refreshed each time the screen
// is shown (set without notifying). The menu has no audio manager: the sound switch only flips
// the stored preference "IsAudioMuted" (saved at once), which the next level's audio manager
// reads when it is created; the menu's own mixer and music stay as they are. Haptics go through
// the menu's HapticManager: the one handed over with SetHapticManager, else the first one loaded.

#include "src/ui/PauseScreen.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Orvane {
class HapticManager;
}

namespace Orvane::GameUI {

class SettingScreen : public engine::Component {
public:
    // Whether the stored "IsAudioMuted" (default 0) is 1.
    static bool IsMuted();

    // The toggles' change handlers.
    void ToggleSound();
    void ToggleHaptic();

    void SetHapticManager(HapticManager* haptics) { m_hapticManager.Reset(haptics); }
    engine::Toggle* SoundToggle() const { return m_soundToggle.Get(); }
    engine::Toggle* HapticToggle() const { return m_hapticToggle.Get(); }

    // Hides the screen (its close button).
    void Close();

    // Fields as on the pause screen: "m_soundToggle", "m_soundToggleBackground", "m_hapticToggle",
    // "m_hapticToggleBackground", and "m_closeButton" (Button), all optional.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // Flips the stored mute switch, saves the preferences and gives the state read back.
    bool ToggleMute();
    HapticManager* Haptics();

    engine::Ref<engine::Toggle> m_soundToggle;
    engine::Ref<engine::Image> m_soundToggleBackground;
    engine::Ref<engine::Toggle> m_hapticToggle;
    engine::Ref<engine::Image> m_hapticToggleBackground;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<HapticManager> m_hapticManager;
    engine::Subscription m_closeClicked;
    engine::Subscription m_soundChanged;
    engine::Subscription m_hapticChanged;
};

}  // namespace Orvane::GameUI
