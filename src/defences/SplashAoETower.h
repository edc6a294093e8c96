#pragma once
// The tower that hits every monster in a circle placed on its target and leaned towards the
// monsters around it (SplashCentre); the circle may reach monsters outside the tower's range.

#include "src/defences/AbstractTower.h"

#include <vector>

namespace Orvane::Construction::Tower {

class SplashAoETower : public AbstractTower {
public:
    // Those of AbstractTower; "m_towerData" must be a SplashAoETowerSO.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Aim(Orvane::Entity::Monster& mainTarget, std::span<engine::Collider2D* const> colliders) override;

private:
    std::vector<engine::Vector3> m_positions;
    std::vector<engine::Collider2D*> m_hits;
};

}  // namespace Orvane::Construction::Tower
