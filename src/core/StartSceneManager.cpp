/*
 * Moves from the splash to the tutorial or the menu and recovers from a failed load. OnCreated
 * leads to OpenNextScene, directly or through the publisher's notification, and Open starts the
 * load and watches its completion. A failure only raises m_fallbackPending, which OnFrame turns
 * into a second Open.
 */
#include "src/core/StartSceneManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"
#include "engine/services/Publisher.h"

namespace Orvane {

void StartSceneManager::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_tutorialSceneName", m_tutorialSceneName);
    if (m_tutorialSceneName.empty()) f.Fail("m_tutorialSceneName", "must name a scene");
}

bool StartSceneManager::IsFirstLaunch() { return engine::Preferences::Shared().GetInt(k_firstLaunchPrefKey, 0) == 0; }

void StartSceneManager::OnCreated() {
    if (!engine::Publisher::Exists()) {
        // Nothing will ever tell us: go on as after a failed start-up.
        engine::Log::Warning("StartSceneManager: no publisher to wait for; opening the next scene");
        OpenNextScene(false);
        return;
    }
    // The callback may run inside this call, before m_initialised is assigned; OpenNextScene does
    // not use that member, so this is harmless.
    m_initialised = engine::Publisher::Current().SubscribeInitialised([this](bool success) { OpenNextScene(success); });
}

void StartSceneManager::OpenNextScene(bool /*success*/) {
    if (m_opened) return;
    m_opened = true;
    Open(IsFirstLaunch() ? m_tutorialSceneName : std::string(k_mainMenuScene));
}

void StartSceneManager::Open(const std::string& scene) {
    m_requestedScene = scene;
    engine::Log::Info("StartSceneManager: opening '{}'", scene);
    // Drops the previous load's callback before m_load is replaced, since the callback reads
    // m_load and m_requestedScene.
    m_loadDone.Reset();
    m_load = engine::SceneManager::LoadScene(scene);
    m_loadDone = m_load->Completed.Subscribe([this] {
        if (!m_load || !m_load->HasFailed()) return;
        const std::string failed = m_requestedScene;
        engine::Log::Error("StartSceneManager: the scene '{}' could not be loaded ({})", failed, m_load->Error());
        // Not from inside the load's own notification: the menu is asked for next frame.
        if (failed != k_mainMenuScene) m_fallbackPending = true;
    });
}

void StartSceneManager::OnFrame() {
    if (!m_fallbackPending) return;
    // Cleared first, so one failure requests the menu once.
    m_fallbackPending = false;
    Open(k_mainMenuScene);
}

}  // namespace Orvane
