#pragma once
// The meta-upgrade shop's list: one button per shop row in purchase order, greyed until bought,
// and a detail popup beside the selected button. Buying the popup's row runs the shop's purchase
// and raises MetaUpgradePurshased; the menu answers by rebuilding the list and, one frame later,
// focusing it again. A drag or a click on the list's background closes the popup.
//
// The component sits on the list's scroll view, so background clicks that no button takes reach it.

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Orvane {
class MetaUpgradeManager;
struct MetaUpgradeRow;
}  // namespace Orvane

namespace Orvane::MainMenu::UpgradeSelection {

class UpgradeSelectionButton;
class UpgradeSelectionPopup;

class UpgradeSelectionScroll : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Event<> MetaUpgradePurshased;

    // Replaces the buttons with one per shop row, in row order; the selection is left to FocusOnOpen.
    void GenerateButtons();
    // Closes the popup and brings the next row to buy (the last row when all are bought) to the middle.
    void FocusOnOpen();

    void OnBeginDrag();
    void OnPointerClick(const engine::PointerEvent& event) override;

    const std::vector<engine::Ref<UpgradeSelectionButton>>& Buttons() const { return m_buttons; }
    UpgradeSelectionButton* SelectedButton() const { return m_selectedButton.Get(); }
    UpgradeSelectionPopup* Popup() const { return m_popup.Get(); }
    // What a button press does: snap to it, then select it (a second press closes the popup).
    void ButtonClicked(UpgradeSelectionButton& button);

    int GenerateCount() const { return m_generateCount; }
    int FocusCount() const { return m_focusCount; }

    // Fields: "m_scrollRect", "m_content" (the list's RectTransform), "m_popup", "m_buttonPrefab".
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void DestroyButtons();
    void SnapElement(UpgradeSelectionButton& target);
    void UpdateSelected(UpgradeSelectionButton* newSelected);
    void UpgradeSelectionScroll_BuyCliked(const MetaUpgradeRow& row);
    static MetaUpgradeManager* Shop();

    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<UpgradeSelectionPopup> m_popup;
    std::shared_ptr<const engine::ObjectTemplate> m_buttonPrefab;

    std::vector<engine::Ref<UpgradeSelectionButton>> m_buttons;
    std::vector<engine::Subscription> m_buttonClicks;
    engine::Ref<UpgradeSelectionButton> m_selectedButton;
    engine::Subscription m_buyClicked;
    engine::Subscription m_dragBegan;
    int m_generateCount = 0;
    int m_focusCount = 0;
};

}  // namespace Orvane::MainMenu::UpgradeSelection
