#pragma once
// The composition root of the "MainMenu" scene, on its root object, and the service locator of the
// menu: MainMenuSceneManager::Instance(). When created it registers itself, adds the analytics
// events, creates the meta-upgrade manager from its template under its own object, and adds the
// frame-rate and haptics managers. Every return from a level loads the menu again, so each visit
// has a new root with new managers. The menu always runs at time scale 1, whatever the level
// left behind.
//
// Instance() reads null once its root is destroyed (the menu is unloaded when a level starts);
// the next menu root replaces it.

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace Orvane {
class FPSManager;
class GameAnalyticsEvent;
class HapticManager;
class MetaUpgradeManager;
}  // namespace Orvane
namespace Orvane::MainMenu {
class MainMenuUI;
}

namespace Orvane {

class MainMenuSceneManager : public engine::Component {
public:
    static MainMenuSceneManager* Instance() { return m_instance.Get(); }

    Orvane::MainMenu::MainMenuUI* MainMenu() const { return m_mainMenu.Get(); }
    // Null when the template lacked it (logged at creation).
    Orvane::MetaUpgradeManager* MetaUpgradeManager() const { return m_metaUpgradeManager.Get(); }
    Orvane::GameAnalyticsEvent* GameAnalyticsEvent() const { return m_gameAnalyticsEvent.Get(); }
    Orvane::HapticManager* HapticManager() const { return m_hapticManager.Get(); }
    Orvane::FPSManager* FPSManager() const { return m_fpsManager.Get(); }

    // Fields: "m_metaUpgradePrefab" (required template), "m_mainMenu" (the MainMenuUI).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;

private:
    std::shared_ptr<const engine::ObjectTemplate> m_metaUpgradePrefab;
    engine::Ref<Orvane::MainMenu::MainMenuUI> m_mainMenu;
    engine::Ref<Orvane::MetaUpgradeManager> m_metaUpgradeManager;
    engine::Ref<Orvane::FPSManager> m_fpsManager;
    engine::Ref<Orvane::GameAnalyticsEvent> m_gameAnalyticsEvent;
    engine::Ref<Orvane::HapticManager> m_hapticManager;

    inline static engine::Ref<MainMenuSceneManager> m_instance;
};

}  // namespace Orvane
