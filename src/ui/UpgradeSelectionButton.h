#pragma once
// One row of the meta-upgrade shop: the kind's icon, a lock while locked, a buy icon when it is
// the next row and the saved diamonds cover its price, and a grey tint on its icon and background
// until bought. A press raises Clicked with the button; the popup shows the selection.

#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/MetaUpgradeEnumList.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Orvane::MainMenu::UpgradeSelection {

class UpgradeSelectionButton : public engine::Component {
public:
    engine::Event<UpgradeSelectionButton&> Clicked;

    void InitializeButton(const MetaUpgradeRow& row, UpgradeButtonState state);

    const MetaUpgradeRow& AttachedData() const { return m_attachedData; }
    UpgradeButtonState State() const { return m_state; }
    engine::RectTransform* RectTransform() const;
    engine::Image* Icon() const { return m_icon.Get(); }
    engine::Image* Background() const { return m_background.Get(); }
    bool IsLockShown() const;
    bool IsBuyIconShown() const;

    // Fields: "m_icon", "m_lockIcon", "m_background" (images), "m_buyIcon" (object), "m_button".
    void LoadFields(const engine::FieldReader& f) override;

private:
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_lockIcon;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::SceneObject> m_buyIcon;
    engine::Ref<engine::Button> m_button;

    MetaUpgradeRow m_attachedData{};
    UpgradeButtonState m_state = UpgradeButtonState::Locked;
    engine::Subscription m_pressed;
};

}  // namespace Orvane::MainMenu::UpgradeSelection
