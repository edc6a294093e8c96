/*
 * Turns one shop row and its state into the look of a list entry and passes presses on.
 * InitializeButton stores the row and state for later readers, then sets the lock, buy icon, tint
 * and sprite. The look is worked out once per call, so a change in diamonds or state shows only
 * when it runs again.
 */
#include "src/ui/UpgradeSelectionButton.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/save/PlayerSaveManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace Orvane::MainMenu::UpgradeSelection {

namespace {

// A copy of the image's material with "_Grey" set, so the shared material stays as it is.
void SetGrey(engine::Image* image, float grey) {
    if (!image || !image->GetMaterial()) return;
    std::shared_ptr<engine::Material> copy = image->GetMaterial()->Clone();
    copy->SetFloat(engine::Material::k_grey, grey);
    image->SetMaterial(std::move(copy));
}

}  // namespace

void UpgradeSelectionButton::LoadFields(const engine::FieldReader& f) {
    f.Read("m_icon", m_icon);
    f.Read("m_lockIcon", m_lockIcon);
    f.Read("m_background", m_background);
    f.Read("m_buyIcon", m_buyIcon);
    f.Read("m_button", m_button);
}

engine::RectTransform* UpgradeSelectionButton::RectTransform() const { return GetComponent<engine::RectTransform>(); }

bool UpgradeSelectionButton::IsLockShown() const {
    const engine::Image* lock = m_lockIcon.Get();
    return lock && lock->Enabled();
}

bool UpgradeSelectionButton::IsBuyIconShown() const {
    const engine::SceneObject* buy = m_buyIcon.Get();
    return buy && buy->ActiveSelf();
}

void UpgradeSelectionButton::InitializeButton(const MetaUpgradeRow& row, UpgradeButtonState state) {
    m_attachedData = row;
    m_state = state;
    if (engine::Image* lock = m_lockIcon.Get()) lock->SetEnabled(state == UpgradeButtonState::Locked);
    const int32_t diamonds = PlayerSave::PlayerSaveManager::Instance().CurrentData().DiamondAmount;
    // For a price of 50, 50 diamonds show the icon and 49 hide it; a locked row hides it whatever
    // the balance.
    if (engine::SceneObject* buy = m_buyIcon.Get())
        buy->SetActive(state == UpgradeButtonState::NextToBuy && diamonds >= row.Price);
    const float grey = state == UpgradeButtonState::Unlocked ? 0.0f : 1.0f;
    SetGrey(m_icon.Get(), grey);
    SetGrey(m_background.Get(), grey);
    // The old subscription goes first, so a repeated call leaves one handler and a press raises
    // Clicked once.
    m_pressed.Reset();
    if (engine::Button* button = m_button.Get()) m_pressed = button->Clicked.Subscribe([this] { Clicked.Raise(*this); });

    const MainMenuSceneManager* root = MainMenuSceneManager::Instance();
    const MetaUpgradeManager* shop = root ? root->MetaUpgradeManager() : nullptr;
    const auto display = shop ? shop->GetMetaUpgradeDisplayData(row.Upgrade) : nullptr;
    // Without a menu root, shop or display entry the sprite is cleared, so no icon of another kind
    // stays on the button.
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(display ? display->Icon : nullptr);
}

}  // namespace Orvane::MainMenu::UpgradeSelection
