#pragma once
// The panel's reroll button: shown on the upgrade menus of a run that bought rerolls, pressable
// while one is left, with the count left as its label; with none left it shows its lock picture.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvane::GameUI {

class RerollButton : public engine::Component {
public:
    void RefreshRerollButton(bool upgrade);
    engine::Button* GetButton() const;

    // Fields: m_button (default the Button on this object), m_rerollLeft (Text), m_lockIcon (scene
    // object shown while the button is shown but spent; optional).
    void LoadFields(const engine::FieldReader& f) override;

private:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_rerollLeft;
    engine::Ref<engine::SceneObject> m_lockIcon;
};

}  // namespace Orvane::GameUI
