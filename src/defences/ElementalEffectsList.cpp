#include "src/defences/ElementalEffectsList.h"

#include "src/actors/Monster.h"

#include <memory>
#include <utility>

namespace Orvane::Elements {

void OvertimeElementalEffect::StartElementalEffect(Orvane::Entity::Monster& monster) {
    m_monster.Reset(&monster);
    // An effect that no shared_ptr owns could not be kept by the list: it runs nowhere.
    if (std::shared_ptr<OvertimeElementalEffect> self = weak_from_this().lock())
        monster.CurrentEffects().push_back(std::move(self));
}

void ElementalEffectsList::ApplyElements(Orvane::Entity::Monster& monster) const {
    for (const std::shared_ptr<ElementalEffect>& effect : m_elements)
        if (auto* timed = dynamic_cast<OvertimeElementalEffect*>(effect.get())) timed->StartElementalEffect(monster);
}

}  // namespace Orvane::Elements
