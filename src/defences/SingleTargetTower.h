#pragma once
// The tower that hits its target alone and turns its cannon towards it (the cannon points left at
// rest). The projectile only shows the shot: the hit is dealt at once.

#include "src/defences/AbstractTower.h"

namespace Orvane::Construction::Tower {

class SingleTargetTower : public AbstractTower {
public:
    // Those of AbstractTower, then "m_canonCenter" (an object, optional).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Aim(Orvane::Entity::Monster& mainTarget, std::span<engine::Collider2D* const> colliders) override;

private:
    engine::Ref<engine::SceneObject> m_canonCenter;
};

}  // namespace Orvane::Construction::Tower
