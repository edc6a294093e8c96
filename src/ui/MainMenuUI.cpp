/*
 * Runs the main menu: it switches between the level list and the upgrade shop, shows the diamonds,
 * and starts the chosen level. OnFirstFrame connects the buttons and fills both lists; from then
 * on presses drive everything. A purchase comes back through the shop's event and refreshes
 * whatever depends on the save. StartLevel hands over to a routine that darkens the screen, loads
 * the level and unloads the menu, with m_transitionRunning shutting out a second start meanwhile.
 */
#include "src/ui/MainMenuUI.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/save/PlayerSaveManager.h"
#include "src/ui/LevelSelectionScroll.h"
#include "src/ui/UpgradeSelectionScroll.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Orvane::MainMenu {

namespace {

// The menu's references are optional, so this and SetSelected accept null and do nothing.
void SetObjectActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetSelected(engine::Animator* animator, bool selected) {
    if (animator) animator->SetBool(MainMenuUI::k_selectedParam, selected);
}

}  // namespace

void MainMenuUI::LoadFields(const engine::FieldReader& f) {
    f.Read("m_levelList", m_levelList);
    f.Read("m_levelSelectionMenu", m_levelSelectionMenu);
    f.Read("m_levelSelectionScroll", m_levelSelectionScroll);
    f.Read("m_levelSelectionBtnAnimator", m_levelSelectionBtnAnimator);
    f.Read("m_upgradeMenu", m_upgradeMenu);
    f.Read("m_upgradeSelectionScroll", m_upgradeSelectionScroll);
    f.Read("m_upgradeSelectionBtnAnimator", m_upgradeSelectionBtnAnimator);
    f.Read("m_upgradeNotify", m_upgradeNotify);
    f.Read("m_settingScreen", m_settingScreen);
    f.Read("m_animator", m_animator);
    f.Read("m_diamondCount", m_diamondCount);
    f.Read("m_levelSelectionButton", m_levelSelectionButton);
    f.Read("m_upgradeSelectionButton", m_upgradeSelectionButton);
    f.Read("m_settingsButton", m_settingsButton);
    f.Read("m_settingsCloseButton", m_settingsCloseButton);
}

void MainMenuUI::Listen(engine::Button* button, void (MainMenuUI::*action)()) {
    // The subscription is kept in m_subscriptions, which OnDestroyed clears so that no handler
    // calls a destroyed menu. A button that is not set is simply not listened to.
    if (button) m_subscriptions.push_back(button->Clicked.Subscribe([this, action] { (this->*action)(); }));
}

void MainMenuUI::OnFirstFrame() {
    Listen(m_levelSelectionButton.Get(), &MainMenuUI::OpenLevelSelection);
    Listen(m_upgradeSelectionButton.Get(), &MainMenuUI::OpenUpgrades);
    Listen(m_settingsButton.Get(), &MainMenuUI::OpenSettings);
    Listen(m_settingsCloseButton.Get(), &MainMenuUI::CloseSettings);

    CloseSettings();
    if (LevelSelection::LevelSelectionScroll* levels = m_levelSelectionScroll.Get()) {
        static const std::vector<LevelRow> k_noRows;
        if (!m_levelList) engine::Log::Error("MainMenuUI on '{}': m_levelList is not set", GetObject().Name());
        // An unset level list is passed on as an empty one, so the scroll still clears itself and
        // shuts its launch button.
        levels->GenerateButtons(m_levelList ? m_levelList->Rows : k_noRows);
        Listen(levels->LaunchButton(), &MainMenuUI::StartLevel);
    }
    // Comes after GenerateButtons because it focuses the highest open level, which needs the
    // buttons to exist.
    OpenLevelSelection();
    if (UpgradeSelection::UpgradeSelectionScroll* shop = m_upgradeSelectionScroll.Get()) {
        shop->GenerateButtons();
        m_subscriptions.push_back(shop->MetaUpgradePurshased.Subscribe([this] { OnMetaUpgradePurchased(); }));
    }
    RefreshCurrencies();
    RefreshUpgradeNotify();
}

void MainMenuUI::OnDestroyed() { m_subscriptions.clear(); }

void MainMenuUI::OpenLevelSelection() {
    // The menus are switched before FocusOnOpen, so the list being centred is the one already
    // shown.
    SetObjectActive(m_levelSelectionMenu.Get(), true);
    SetObjectActive(m_upgradeMenu.Get(), false);
    SetSelected(m_levelSelectionBtnAnimator.Get(), true);
    SetSelected(m_upgradeSelectionBtnAnimator.Get(), false);
    if (LevelSelection::LevelSelectionScroll* levels = m_levelSelectionScroll.Get()) levels->FocusOnOpen();
}

void MainMenuUI::OpenUpgrades() {
    SetObjectActive(m_levelSelectionMenu.Get(), false);
    SetObjectActive(m_upgradeMenu.Get(), true);
    SetSelected(m_upgradeSelectionBtnAnimator.Get(), true);
    SetSelected(m_levelSelectionBtnAnimator.Get(), false);
    if (UpgradeSelection::UpgradeSelectionScroll* shop = m_upgradeSelectionScroll.Get()) shop->FocusOnOpen();
}

void MainMenuUI::OpenSettings() { SetObjectActive(m_settingScreen.Get(), true); }
void MainMenuUI::CloseSettings() { SetObjectActive(m_settingScreen.Get(), false); }

void MainMenuUI::RefreshCurrencies() {
    // The text is kept in m_diamondText even when there is no label to show it.
    m_diamondText = std::to_string(PlayerSave::PlayerSaveManager::Instance().CurrentData().DiamondAmount);
    if (engine::Text* text = m_diamondCount.Get()) text->SetText(m_diamondText);
}

void MainMenuUI::RefreshUpgradeNotify() {
    const MainMenuSceneManager* root = MainMenuSceneManager::Instance();
    const MetaUpgradeManager* meta = root ? root->MetaUpgradeManager() : nullptr;
    const PlayerSave::PlayerSaveStruct save = PlayerSave::PlayerSaveManager::Instance().CurrentData();
    // A negative shop progression counts as nothing bought, as the shop itself reads it.
    const int64_t next = std::max<int64_t>(0, save.MetaShopProgression);
    bool shown = false;
    // The number of upgrades bought is also the index of the next one. With three upgrades and 2
    // bought, entry 2 is checked, and a price of 50 with 50 diamonds shows the mark; with 3 bought
    // nothing is left and it stays hidden. The range check must come before the lookup.
    if (meta && next < static_cast<int64_t>(meta->MetaUpgrades().size()))
        shown = save.DiamondAmount >= meta->MetaUpgrades()[static_cast<size_t>(next)].Price;
    m_upgradeNotifyShown = shown;
    SetObjectActive(m_upgradeNotify.Get(), shown);
}

// Relies on the save already holding the purchase when the event is raised, since the list, the
// counter and the mark are renewed at once. Only the refocus waits a frame.
void MainMenuUI::OnMetaUpgradePurchased() {
    if (UpgradeSelection::UpgradeSelectionScroll* shop = m_upgradeSelectionScroll.Get()) shop->GenerateButtons();
    RefreshCurrencies();
    RefreshUpgradeNotify();
    StartRoutine(SelectionScrollRefocus());
}

engine::Routine MainMenuUI::SelectionScrollRefocus() {
    // The rebuilt list is laid out first.
    co_await engine::NextFrame{};
    if (UpgradeSelection::UpgradeSelectionScroll* shop = m_upgradeSelectionScroll.Get()) shop->FocusOnOpen();
}

void MainMenuUI::StartLevel() {
    if (m_transitionRunning) return;
    const LevelSelection::LevelSelectionScroll* levels = m_levelSelectionScroll.Get();
    const LevelRow* row = levels ? levels->GetSelectedLevel() : nullptr;
    // A row can only come from an existing scroll, so levels is not null once row has passed. The
    // lock is checked here as well, not just through the launch button's state.
    if (!row || !levels->IsSelectedLevelUnlocked()) return;
    m_transitionRunning = true;
    // The scene name is passed by value: the row belongs to a button, while the routine runs on
    // over many frames and needs its own copy.
    StartRoutine(LoadSceneInBackground(row->Scene));
}

engine::Routine MainMenuUI::LoadSceneInBackground(std::string sceneName) {
    // The menu's own scene is the one to unload, whichever scene is active meanwhile.
    engine::Scene* menu = GetObject().GetScene();
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(k_blackScreenTrigger);
    // Gives the black screen time to cover the menu before loading starts.
    co_await engine::Seconds{k_blackScreenWait};

    // Loading goes in two stages: wait until k_activationProgress, then allow activation and wait
    // for the end. The first wait also stops when the load is done, so one that ends below that
    // progress does not hold the routine for good.
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName, false);
    m_levelLoad = load;
    while (load->Progress() < k_activationProgress && !load->IsDone()) co_await engine::NextFrame{};
    load->SetAllowSceneActivation(true);
    while (!load->IsDone()) co_await engine::NextFrame{};

    if (load->HasFailed()) {
        EndFailedTransition(sceneName, load->Error());
        co_return;
    }
    // A load that reports no failure is still checked for a usable scene, because the menu may
    // only go once there is a level to replace it.
    engine::Scene* level = engine::SceneManager::GetSceneByName(sceneName);
    if (!level || !level->IsLoaded()) {
        EndFailedTransition(sceneName, "not found after loading");
        co_return;
    }
    // The level becomes active before the menu is unloaded, so the active scene is not the one
    // taken away. Unloading comes last because this routine belongs to the menu, and is skipped if
    // both are the same scene.
    engine::SceneManager::SetActiveScene(*level);
    if (menu && menu != level) engine::SceneManager::UnloadSceneAsync(*menu);
}

void MainMenuUI::EndFailedTransition(const std::string& sceneName, const std::string& reason) {
    engine::Log::Error("MainMenuUI: the level '{}' could not be loaded ({}); the menu stays", sceneName, reason);
    // Lifts the black screen again and clears the flag, so the player is back in the menu and can
    // start a level once more. A successful start leaves the flag set until the menu is gone.
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(k_clearScreenTrigger);
    m_transitionRunning = false;
}

void MainMenuUI::OnLateFrame() { ForceRefreshResponsiveElements(); }

void MainMenuUI::ForceRefreshResponsiveElements() {
    // Texts that size their boxes are right in the frame they change.
    if (engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>()) canvas->UpdateLayout();
}

}  // namespace Orvane::MainMenu
