/*
 * Switches one slot's renderers on and off. Loading binds them, creation puts the slot in its
 * empty state, and SetElement later draws on top of that. Both go through ElementIcon, the one
 * mapping from element to renderer. SetElement only adds pictures, so two calls with different
 * elements leave both icons enabled.
 */
#include "src/defences/TowerElementDisplaySlot.h"

#include "src/actors/EntityReferences.h"

#include "engine/assets/FieldReader.h"

#include <initializer_list>

namespace Orvane::Construction::Tower::UI {

using Upgrade::UpgradeElement;

namespace {

// Accepts null, so callers can pass the result of Get() or ElementIcon() unchecked.
void Show(engine::SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

}  // namespace

void TowerElementDisplaySlot::LoadFields(const engine::FieldReader& f) {
    Entity::ReadEditorReference(f, "m_emptyIcon", m_emptyIcon);
    Entity::ReadEditorReference(f, "m_fullIcon", m_fullIcon);
    Entity::ReadEditorReference(f, "m_fireIcon", m_fireIcon);
    Entity::ReadEditorReference(f, "m_iceIcon", m_iceIcon);
    Entity::ReadEditorReference(f, "m_rockIcon", m_rockIcon);
    Entity::ReadEditorReference(f, "m_electricityIcon", m_electricityIcon);
    f.Read("m_elementIcons", m_elementIcons);
}

engine::SpriteRenderer* TowerElementDisplaySlot::ElementIcon(UpgradeElement element) const {
    switch (element) {
        case UpgradeElement::Fire: return m_fireIcon.Get();
        case UpgradeElement::Ice: return m_iceIcon.Get();
        case UpgradeElement::Electricity: return m_electricityIcon.Get();
        case UpgradeElement::Rock: return m_rockIcon.Get();
    }
    return nullptr;
}

void TowerElementDisplaySlot::OnCreated() {
    Show(m_emptyIcon.Get(), true);
    Show(m_fullIcon.Get(), false);
    for (UpgradeElement element : {UpgradeElement::Fire, UpgradeElement::Ice, UpgradeElement::Electricity, UpgradeElement::Rock}) {
        engine::SpriteRenderer* icon = ElementIcon(element);
        Show(icon, false);
        // The sprite is assigned while the renderer is off, so SetElement has only to enable it.
        // The icon is tested again because Show's own null check does not cover this call.
        if (icon && m_elementIcons) icon->SetSprite(m_elementIcons->IconFor(element));
    }
}

void TowerElementDisplaySlot::SetElement(UpgradeElement element) {
    Show(ElementIcon(element), true);
    Show(m_fullIcon.Get(), true);
}

}  // namespace Orvane::Construction::Tower::UI
