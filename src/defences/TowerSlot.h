#pragma once
// A construction slot that builds a tower. Its first completed level opens the choice of tower
// kinds and places the picked tower on the slot as an object of its own; every later level opens
// that tower's upgrade cards. When the tower has no upgrade left to offer the slot removes itself
// and the tower stays. The level goes up as soon as a level completes, before anything is picked.

#include "src/defences/AbstractTower.h"
#include "src/defences/ConstructionSlot.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"

#include <string>

struct ChoiceOptionSO;

namespace engine {
class FieldReader;
}

namespace Orvane::Construction::Tower {

class TowerSlot : public ConstructionSlot {
public:
    // Counts the landing, then bumps: down once a tower stands here, up while the slot is empty.
    void ReceivedRessource() override;

    // The picked tower card: its tower is placed on the slot. A card that is no tower card, or
    // has no tower template, places nothing and leaves the slot empty.
    void TowerChosen(const ChoiceOptionSO* towerData);

    AbstractTower* AttachedTower() const { return m_attachedTower.Get(); }

    // Fields: those of ConstructionSlot, "m_towerChosenSound" (a sound group name), "m_withoutTower"
    // and "m_withTower" (objects), "m_animator" (its triggers "t_bumpUp" and "t_bumpDown").
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void SetUp() override;
    void Build() override;

    std::string m_towerChosenSound;

private:
    void TowerUpgradeListCompleted();

    engine::Ref<engine::SceneObject> m_withoutTower;
    engine::Ref<engine::SceneObject> m_withTower;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<AbstractTower> m_attachedTower;
    engine::Subscription m_upgradeListCompleted;
};

}  // namespace Orvane::Construction::Tower
