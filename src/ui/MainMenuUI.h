#pragma once
// The main menu's screen: two tabs (the level selection and the meta-upgrade shop), the diamond
// counter, the marker telling that the next shop row is affordable, and the settings screen.
//
// The launch button starts the selected level behind the black screen: "t_blackScreen", 0.25 s of
// scaled time, then the level loads beside the menu with its activation held until the load has
// reached 0.9; once loaded it becomes the active scene and the menu is unloaded. One transition
// at a time: the launch button does nothing while one runs, nor without a selected open level.
// A level that cannot be loaded logs an error, clears the black screen ("t_clearScreen") and
// leaves the menu as it was.

#include "src/data/LevelsInformationSO.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Orvane::MainMenu::LevelSelection {
class LevelSelectionScroll;
}
namespace Orvane::MainMenu::UpgradeSelection {
class UpgradeSelectionScroll;
}

namespace Orvane::MainMenu {

class MainMenuUI : public engine::Component {
public:
    static constexpr const char* k_selectedParam = "b_selected";
    static constexpr const char* k_blackScreenTrigger = "t_blackScreen";
    static constexpr const char* k_clearScreenTrigger = "t_clearScreen";
    static constexpr float k_blackScreenWait = 0.25f;
    static constexpr float k_activationProgress = 0.9f;

    void OpenLevelSelection();
    void OpenUpgrades();
    void OpenSettings();
    void CloseSettings();
    // The launch button.
    void StartLevel();

    bool IsTransitionRunning() const { return m_transitionRunning; }
    // The level's background load of the running (or last) transition; null before any.
    const std::shared_ptr<engine::AsyncOperation>& LevelLoad() const { return m_levelLoad; }
    const std::string& DiamondText() const { return m_diamondText; }
    bool IsUpgradeNotifyShown() const { return m_upgradeNotifyShown; }

    LevelSelection::LevelSelectionScroll* LevelSelectionScroll() const { return m_levelSelectionScroll.Get(); }
    UpgradeSelection::UpgradeSelectionScroll* UpgradeSelectionScroll() const { return m_upgradeSelectionScroll.Get(); }

    // Fields as named in the menu's file: m_levelList, m_levelSelectionMenu, m_levelSelectionScroll,
    // m_levelSelectionBtnAnimator, m_upgradeMenu, m_upgradeSelectionScroll,
    // m_upgradeSelectionBtnAnimator, m_upgradeNotify, m_settingScreen (the settings screen's
    // object), m_animator, m_diamondCount, and the buttons m_levelSelectionButton,
    // m_upgradeSelectionButton, m_settingsButton and m_settingsCloseButton.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void RefreshCurrencies();
    void RefreshUpgradeNotify();
    void OnMetaUpgradePurchased();
    engine::Routine SelectionScrollRefocus();
    engine::Routine LoadSceneInBackground(std::string sceneName);
    void EndFailedTransition(const std::string& sceneName, const std::string& reason);
    void ForceRefreshResponsiveElements();
    void Listen(engine::Button* button, void (MainMenuUI::*action)());

    std::shared_ptr<const LevelsInformationSO> m_levelList;
    engine::Ref<engine::SceneObject> m_levelSelectionMenu;
    engine::Ref<LevelSelection::LevelSelectionScroll> m_levelSelectionScroll;
    engine::Ref<engine::Animator> m_levelSelectionBtnAnimator;
    engine::Ref<engine::SceneObject> m_upgradeMenu;
    engine::Ref<UpgradeSelection::UpgradeSelectionScroll> m_upgradeSelectionScroll;
    engine::Ref<engine::Animator> m_upgradeSelectionBtnAnimator;
    engine::Ref<engine::SceneObject> m_upgradeNotify;
    engine::Ref<engine::SceneObject> m_settingScreen;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Text> m_diamondCount;
    engine::Ref<engine::Button> m_levelSelectionButton;
    engine::Ref<engine::Button> m_upgradeSelectionButton;
    engine::Ref<engine::Button> m_settingsButton;
    engine::Ref<engine::Button> m_settingsCloseButton;

    bool m_transitionRunning = false;
    bool m_upgradeNotifyShown = false;
    std::string m_diamondText;
    std::shared_ptr<engine::AsyncOperation> m_levelLoad;
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace Orvane::MainMenu
