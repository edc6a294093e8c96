#pragma once
// What the defeat and victory screens share: PlayAnimation opens the screen (its animator's
// "b_open") and fills the run's summary: the level's name, the time played (rounded up to whole
// seconds, mm:ss) and the diamonds collected; the music fades out over three seconds. The confirm
// button, when one is set, hands over to the interface, which resumes and loads the main menu.
// Until it opens, a CanvasGroup beside it (when there is one) lets taps through to the level.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Orvane::GameUI {

// A scene name as the player reads it: every "_" becomes " " (Forest_Cave_2 reads Forest Cave 2).
std::string DisplayLevelName(std::string_view sceneName);

class EndScreen : public engine::Component {
public:
    static constexpr const char* k_musicControllerName = "MusicController";
    static constexpr float k_musicFadeSeconds = 3.0f;

    // The game is already paused when this is called.
    void PlayAnimation();
    bool IsShown() const { return m_shown; }

    // The confirm button's press: GameOverConfirmPressed of the level's interface.
    void ConfirmPressed();

    // What the labels were given (also without labels).
    const std::string& LevelNameText() const { return m_levelNameText; }
    const std::string& TimeText() const { return m_timeText; }
    const std::string& DiamondText() const { return m_diamondText; }

    // Fields, all optional references: "m_animator" (an Animator with the boolean "b_open"), the
    // labels "m_time", "m_diamondCount", "m_levelName" (Text), "m_confirmButton" (Button).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    // The kind's own part of the summary, after the shared labels.
    virtual void FillSummary() {}

private:
    // The CanvasGroup beside the screen, when there is one: closed screens let taps through.
    void SetCatchesPointers(bool catches);

    bool m_shown = false;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Text> m_time;
    engine::Ref<engine::Text> m_diamondCount;
    engine::Ref<engine::Text> m_levelName;
    engine::Ref<engine::Button> m_confirmButton;
    engine::Subscription m_confirmClicked;
    std::string m_levelNameText;
    std::string m_timeText;
    std::string m_diamondText;
};

}  // namespace Orvane::GameUI
