#pragma once
// One slot of a tower's element row: an empty socket, drawn from the start, and over it a full
// frame and the icon of the element the slot received. Each picture is a sprite renderer of the
// template that is switched on or off. With an icons record the four element renderers take its
// sprites, so that every tower shows the same art.

#include "src/defences/TowerElementIconsSO.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace engine {
class FieldReader;
}

namespace Orvane::Construction::Tower::UI {

class TowerElementDisplaySlot : public engine::Component {
public:
    // Shows the element's icon and the full frame; a value that is no element shows only the
    // frame. The empty socket stays drawn beneath.
    void SetElement(Upgrade::UpgradeElement element);

    engine::SpriteRenderer* EmptyIcon() const { return m_emptyIcon.Get(); }
    engine::SpriteRenderer* FullIcon() const { return m_fullIcon.Get(); }
    // The renderer of an element's icon; null for a value that is no element.
    engine::SpriteRenderer* ElementIcon(Upgrade::UpgradeElement element) const;

    // Fields: the six renderers "m_emptyIcon", "m_fullIcon", "m_fireIcon", "m_iceIcon",
    // "m_rockIcon", "m_electricityIcon" (each required, not null), and "m_elementIcons" (a
    // TowerElementIconsSO, optional: the element renderers keep their own sprites without it).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // The socket shows; the frame and the four icons are hidden.
    void OnCreated() override;

private:
    engine::Ref<engine::SpriteRenderer> m_emptyIcon;
    engine::Ref<engine::SpriteRenderer> m_fullIcon;
    engine::Ref<engine::SpriteRenderer> m_fireIcon;
    engine::Ref<engine::SpriteRenderer> m_iceIcon;
    engine::Ref<engine::SpriteRenderer> m_rockIcon;
    engine::Ref<engine::SpriteRenderer> m_electricityIcon;
    std::shared_ptr<const TowerElementIconsSO> m_elementIcons;
};

}  // namespace Orvane::Construction::Tower::UI
