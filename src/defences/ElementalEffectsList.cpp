#include "src/defences/ElementalEffectsList.h"

#include "src/actors/Monster.h"

namespace Orvane::Elements {

void OvertimeElementalEffect::StartElementalEffect(Orvane::Entity::Monster& monster) {
    m_monster.Reset(&monster);
    monster.CurrentEffects().push_back(shared_from_this());
}

void ElementalEffectsList::ApplyElements(Orvane::Entity::Monster& monster) const {
    for (const std::shared_ptr<ElementalEffect>& effect : m_elements)
        if (auto* timed = dynamic_cast<OvertimeElementalEffect*>(effect.get())) timed->StartElementalEffect(monster);
}

}  // namespace Orvane::Elements
