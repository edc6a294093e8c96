#pragma once
// The pause screen of a level: resume, the sound and haptics switches, and the way back to the
// menu. The switches show the level's managers' state (set without notifying) each time the
// screen is shown; each background image shows while its feature is on. A Button on the screen's
// own object (a tap beside the panel), when there is one, resumes too.
//
// Going back to the menu saves nothing: the diamonds of an abandoned run are lost and no
// analytics event is sent.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Orvane::GameUI {

class PauseScreen : public engine::Component {
public:
    // The resume button: closes the pause menu of the level's interface.
    void Resume();
    // Closes the pause menu, then loads "MainMenu" as the only scene.
    void BackToMainmenu();
    // The toggles' change handlers.
    void ToggleSound();
    void ToggleHaptic();

    engine::Toggle* SoundToggle() const { return m_soundToggle.Get(); }
    engine::Toggle* HapticToggle() const { return m_hapticToggle.Get(); }

    // Fields, all optional references: "m_soundToggle" (on: sound muted), "m_soundToggleBackground"
    // (Image shown while sound is on), "m_hapticToggle" (on: haptics disabled),
    // "m_hapticToggleBackground", "m_resumeButton", "m_mainMenuButton" (Button).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::Toggle> m_soundToggle;
    engine::Ref<engine::Image> m_soundToggleBackground;
    engine::Ref<engine::Toggle> m_hapticToggle;
    engine::Ref<engine::Image> m_hapticToggleBackground;
    engine::Ref<engine::Button> m_resumeButton;
    engine::Ref<engine::Button> m_mainMenuButton;
    engine::Subscription m_clicked;
    engine::Subscription m_resumeClicked;
    engine::Subscription m_mainMenuClicked;
    engine::Subscription m_soundChanged;
    engine::Subscription m_hapticChanged;
};

// Shared by the pause and settings screens: a switch and its background set from a state
// without raising the toggle's handler (the toggle is on while the feature is off).
void ShowSwitch(engine::Toggle* toggle, engine::Image* background, bool featureOff);

}  // namespace Orvane::GameUI
