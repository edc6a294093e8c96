#pragma once
// The tower that hits every monster found in its range whose box meets a trapezoid spreading from
// the tower towards its target (SprayArea). The shape is set once from the data; upgrades change
// only the range.

#include "src/defences/AbstractTower.h"

namespace Orvane::Construction::Tower {

class SprayAoETower : public AbstractTower {
public:
    // Those of AbstractTower; "m_towerData" must be a SprayAoeTowerSO.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void Setup() override;
    void Aim(Orvane::Entity::Monster& mainTarget, std::span<engine::Collider2D* const> colliders) override;

private:
    float m_nearBaseSize = 1.0f;
    float m_farBaseSize = 3.0f;
    float m_nearDistance = 0.5f;
};

}  // namespace Orvane::Construction::Tower
