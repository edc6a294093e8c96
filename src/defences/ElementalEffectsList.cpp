#include "src/defences/ElementalEffectsList.h"

#include "src/actors/Monster.h"
#include "src/core/GameSceneManager.h"
#include "src/defences/ElementalEffectManager.h"

#include <memory>
#include <utility>

namespace Orvane::Elements {

ElementalEffect::ElementalEffect() {
    // A manager whose level scene was unloaded is gone: the running level's replaces it, so no
    // effect ever reads an earlier level's stats.
    if (s_elementalManager) return;
    if (GameSceneManager* root = GameSceneManager::Instance()) s_elementalManager.Reset(root->ElementalEffectManager());
}

void OvertimeElementalEffect::StartElementalEffect(Orvane::Entity::Monster& monster) {
    m_monster.Reset(&monster);
    // An effect that no shared_ptr owns could not be kept by the list: it runs nowhere.
    if (std::shared_ptr<OvertimeElementalEffect> self = weak_from_this().lock())
        monster.CurrentEffects().push_back(std::move(self));
}

void ElementalEffectsList::ApplyElements(Orvane::Entity::Monster& monster) const {
    for (const std::shared_ptr<ElementalEffect>& effect : m_elements) {
        // A zap may kill the monster it was applied to: what follows would land on a pooled copy.
        if (!monster.GetObject().ActiveInHierarchy()) return;
        if (auto* instant = dynamic_cast<InstantElementalEffect*>(effect.get())) instant->ApplyInstantEffect(monster);
        else if (auto* timed = dynamic_cast<OvertimeElementalEffect*>(effect.get())) timed->StartElementalEffect(monster);
    }
}

std::shared_ptr<ElementalEffectsList> ElementalEffectsList::Clone(const Orvane::Entity::Monster* monster) const {
    if (m_elements.empty()) return nullptr;
    Effects copy;
    copy.reserve(m_elements.size());
    for (const std::shared_ptr<ElementalEffect>& e : m_elements) {
        const ElementalEffect* model = e.get();
        if (dynamic_cast<const FireEffect*>(model)) {
            if (!monster || FireEffect::StaticCanBeApplied(*monster)) copy.push_back(std::make_shared<FireEffect>());
        } else if (dynamic_cast<const IceEffect*>(model)) {
            copy.push_back(std::make_shared<IceEffect>());
        } else if (dynamic_cast<const ElectricityEffect*>(model)) {
            copy.push_back(std::make_shared<ElectricityEffect>());
        } else if (dynamic_cast<const RockEffect*>(model)) {
            copy.push_back(std::make_shared<RockEffect>());
        }
    }
    return std::make_shared<ElementalEffectsList>(std::move(copy));
}

}  // namespace Orvane::Elements
