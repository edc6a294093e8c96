/*
 * Builds the menu's managers on and under the root object as soon as it is created, keeping a
 * reference to each for the accessors. The template loaded by LoadFields must be in place by then,
 * as OnCreated instantiates it.
 */
#include "src/core/MainMenuSceneManager.h"

#include "src/core/FPSManager.h"
#include "src/core/HapticManager.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/ui/MainMenuUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Orvane {

void MainMenuSceneManager::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_metaUpgradePrefab", m_metaUpgradePrefab);
    f.Read("m_mainMenu", m_mainMenu);
}

void MainMenuSceneManager::OnCreated() {
    // Registered before any manager is added, so code running during their creation can already
    // find the root, though managers later in the order still read null.
    m_instance.Reset(this);
    // A level left while paused (pause screen, end screen, card menu) must not freeze the menu.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneObject& root = GetObject();
    m_gameAnalyticsEvent.Reset(&root.AddComponent<Orvane::GameAnalyticsEvent>());
    if (m_metaUpgradePrefab) {
        engine::SceneObject& meta = m_metaUpgradePrefab->Instantiate(root);
        m_metaUpgradeManager.Reset(meta.GetComponent<Orvane::MetaUpgradeManager>());
        // Only logged: the instantiated object stays and the remaining managers are still added.
        if (!m_metaUpgradeManager)
            engine::Log::Error("MainMenuSceneManager on '{}': m_metaUpgradePrefab has no MetaUpgradeManager", root.Name());
    }
    m_fpsManager.Reset(&root.AddComponent<Orvane::FPSManager>());
    m_hapticManager.Reset(&root.AddComponent<Orvane::HapticManager>());
}

}  // namespace Orvane
