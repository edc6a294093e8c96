#pragma once
// The start scene's component: a splash that waits for the publisher's initialised notification,
// then opens the first real scene once, as the only scene: the tutorial while the tutorial has
// never been won, "MainMenu" afterwards. The success flag is not looked at: a failed start-up
// still lets the player in.
//
// The notification may come more than once, or may have come before this subscribed (it is then
// delivered at once): either way the next scene is asked for once. When that scene cannot be
// loaded the error is logged and the menu is opened in its place; when the menu itself cannot be
// loaded the splash stays.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>

namespace Orvane {

class StartSceneManager : public engine::Component {
public:
    static constexpr const char* k_firstLaunchPrefKey = "HasLaunchedBefore";
    static constexpr const char* k_mainMenuScene = "MainMenu";

    // True while the stored "HasLaunchedBefore" (default 0) is 0.
    static bool IsFirstLaunch();

    // Opens the next scene; only the first call does anything.
    void OpenNextScene(bool success);

    const std::string& TutorialSceneName() const { return m_tutorialSceneName; }
    // The scene asked for last (empty before the notification).
    const std::string& RequestedScene() const { return m_requestedScene; }

    // Fields: "m_tutorialSceneName" (required, not empty).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Open(const std::string& scene);

    std::string m_tutorialSceneName;
    std::string m_requestedScene;
    bool m_opened = false;
    bool m_fallbackPending = false;
    std::shared_ptr<engine::AsyncOperation> m_load;
    engine::Subscription m_initialised;
    engine::Subscription m_loadDone;
};

}  // namespace Orvane
