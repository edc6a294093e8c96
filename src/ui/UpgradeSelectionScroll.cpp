/*
 * Builds the shop's list and drives the popup from a single selection. GenerateButtons creates and
 * subscribes one entry per row; a press scrolls to the entry, then UpdateSelected opens, moves or
 * closes the popup. A buy press in the popup is turned into a row index through the selected
 * button, and a completed purchase raises MetaUpgradePurshased. That index is the button's place
 * in m_buttons, so the buttons must keep the shop's row order.
 */
#include "src/ui/UpgradeSelectionScroll.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/ui/UpgradeSelectionButton.h"
#include "src/ui/UpgradeSelectionPopup.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Orvane::MainMenu::UpgradeSelection {

void UpgradeSelectionScroll::LoadFields(const engine::FieldReader& f) {
    f.Read("m_scrollRect", m_scrollRect);
    f.Read("m_content", m_content);
    f.Read("m_popup", m_popup);
    f.Read("m_buttonPrefab", m_buttonPrefab);
}

void UpgradeSelectionScroll::OnCreated() {
    if (UpgradeSelectionPopup* popup = m_popup.Get()) {
        m_buyClicked = popup->BuyClicked.Subscribe([this](const MetaUpgradeRow& row) { UpgradeSelectionScroll_BuyCliked(row); });
        // Nothing is selected yet, so the popup starts hidden.
        popup->GetObject().SetActive(false);
    }
    if (engine::ScrollView* scroll = m_scrollRect.Get())
        m_dragBegan = scroll->DragBegan.Subscribe([this](const engine::PointerEvent&) { OnBeginDrag(); });
}

void UpgradeSelectionScroll::OnDestroyed() {
    m_buyClicked.Reset();
    m_dragBegan.Reset();
    m_buttonClicks.clear();
}

MetaUpgradeManager* UpgradeSelectionScroll::Shop() {
    MainMenuSceneManager* root = MainMenuSceneManager::Instance();
    return root ? root->MetaUpgradeManager() : nullptr;
}

void UpgradeSelectionScroll::GenerateButtons() {
    ++m_generateCount;
    // The old buttons go before the shop is looked up, so without a shop the list ends up empty.
    DestroyButtons();
    const MetaUpgradeManager* shop = Shop();
    if (!shop) return;
    const std::vector<MetaUpgradeRow>& rows = shop->MetaUpgrades();
    engine::RectTransform* content = m_content.Get();
    if (!m_buttonPrefab || !content) {
        if (!rows.empty()) engine::Log::Error("UpgradeSelectionScroll on '{}': m_buttonPrefab or m_content is not set", GetObject().Name());
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::SceneObject& created = m_buttonPrefab->Instantiate(content->GetObject());
        UpgradeSelectionButton* button = created.GetComponent<UpgradeSelectionButton>();
        if (!button) {
            engine::Log::Error("UpgradeSelectionScroll on '{}': m_buttonPrefab has no UpgradeSelectionButton", GetObject().Name());
            // The entry just made would otherwise stay in the content untracked by m_buttons.
            // Building stops because the next row would use the same template.
            created.Destroy();
            return;
        }
        button->InitializeButton(rows[i], shop->GetRowState(static_cast<int>(i)));
        // Both vectors grow together, so m_buttonClicks[i] belongs to m_buttons[i]; DestroyButtons
        // relies on this.
        m_buttonClicks.push_back(button->Clicked.Subscribe([this](UpgradeSelectionButton& clicked) { ButtonClicked(clicked); }));
        m_buttons.emplace_back(button);
    }
    size_t bought = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (shop->GetRowState(static_cast<int>(i)) == UpgradeButtonState::Unlocked) ++bought;
    engine::Log::Info("Shop: {} of {} rows bought", bought, rows.size());
}

void UpgradeSelectionScroll::DestroyButtons() {
    // The test comes before the decrement, so three buttons are visited as 2, 1, 0 and an empty
    // list never enters the body.
    for (size_t i = m_buttons.size(); i-- > 0;) {
        if (i < m_buttonClicks.size()) m_buttonClicks[i].Reset();
        if (UpgradeSelectionButton* button = m_buttons[i].Get()) button->GetObject().Destroy();
    }
    m_buttonClicks.clear();
    m_buttons.clear();
}

void UpgradeSelectionScroll::FocusOnOpen() {
    ++m_focusCount;
    UpdateSelected(nullptr);
    UpgradeSelectionButton* target = nullptr;
    for (const engine::Ref<UpgradeSelectionButton>& ref : m_buttons) {
        UpgradeSelectionButton* button = ref.Get();
        if (button && button->State() == UpgradeButtonState::NextToBuy) {
            target = button;
            break;
        }
    }
    // An empty list leaves target null and the scroll position as it is.
    if (!target && !m_buttons.empty()) target = m_buttons.back().Get();
    if (target) SnapElement(*target);
}

void UpgradeSelectionScroll::OnBeginDrag() { UpdateSelected(nullptr); }

void UpgradeSelectionScroll::OnPointerClick(const engine::PointerEvent&) { UpdateSelected(nullptr); }

void UpgradeSelectionScroll::ButtonClicked(UpgradeSelectionButton& button) {
    // The snap comes first because UpdateSelected may place the popup from the content's position,
    // which scrolling changes.
    SnapElement(button);
    UpdateSelected(&button);
}

void UpgradeSelectionScroll::SnapElement(UpgradeSelectionButton& target) {
    // Brings pending layout up to date, so that newly created buttons are measured at their real
    // places.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* content = m_content.Get();
    const engine::RectTransform* targetRect = target.RectTransform();
    if (content && targetRect) engine::CentreContentOn(m_scrollRect.Get(), *content, *targetRect);
}

void UpgradeSelectionScroll::UpdateSelected(UpgradeSelectionButton* newSelected) {
    // Choosing the selected button again clears the selection; null with nothing selected simply
    // stays null.
    if (newSelected == m_selectedButton.Get()) newSelected = nullptr;
    m_selectedButton.Reset(newSelected);
    UpgradeSelectionPopup* popup = m_popup.Get();
    if (!popup) return;
    if (!newSelected) {
        popup->GetObject().SetActive(false);
        return;
    }
    popup->GetObject().SetActive(true);
    popup->SetData(newSelected->AttachedData(), newSelected->State());
    // The popup lies beside the list's content, so the button's place is taken through the content.
    engine::RectTransform* popupRect = popup->GetComponent<engine::RectTransform>();
    const engine::RectTransform* content = m_content.Get();
    const engine::RectTransform* buttonRect = newSelected->RectTransform();
    if (popupRect && buttonRect) {
        // The button's position is relative to the content. When popup and content share a parent,
        // adding the content's own position brings it into the popup's space; otherwise it is used
        // unshifted.
        const bool sibling = content && popupRect->ParentRect() == content->ParentRect();
        const engine::Vector3 offset = sibling ? content->LocalPosition() : engine::Vector3{};
        const engine::Vector3 position = buttonRect->LocalPosition();
        const engine::Vector2 button = buttonRect->Size();
        const engine::Vector2 size = popupRect->Size();
        const engine::RectTransform* area = popupRect->ParentRect();
        const float width = area ? area->Size().x : 0.0f;
        // Beside the button where the list is wide enough (landscape), below it otherwise.
        const bool sideBySide = width >= button.x + size.x;
        // Half the sum of both sizes makes the edges touch when the positions are centres: widths
        // of 200 and 300 shift the popup right by 250 and need a parent at least 500 wide. In a
        // narrower parent the heights give the same shift downward.
        const engine::Vector3 beside = sideBySide ? engine::Vector3{(button.x + size.x) * 0.5f, 0.0f, 0.0f}
                                               : engine::Vector3{0.0f, -(button.y + size.y) * 0.5f, 0.0f};
        popupRect->SetLocalPosition({position.x + offset.x + beside.x, position.y + offset.y + beside.y, 0.0f});
    }
}

void UpgradeSelectionScroll::UpgradeSelectionScroll_BuyCliked(const MetaUpgradeRow&) {
    MetaUpgradeManager* shop = Shop();
    const UpgradeSelectionButton* selected = m_selectedButton.Get();
    // The purchase follows the selected button, not the row passed in, so a press with no
    // selection or no shop does nothing.
    if (!shop || !selected) return;
    int index = -1;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].Get() == selected) index = static_cast<int>(i);
    const MainMenuSceneManager* root = MainMenuSceneManager::Instance();
    // Raised last, since a listener may rebuild the list and destroy the selected button; nothing
    // here uses it afterwards.
    if (shop->BuyUpgrade(index, root ? root->GameAnalyticsEvent() : nullptr) == MetaUpgradeManager::PurchaseResult::Bought)
        MetaUpgradePurshased.Raise();
}

}  // namespace Orvane::MainMenu::UpgradeSelection
