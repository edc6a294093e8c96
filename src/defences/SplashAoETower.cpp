/*
 * Turns one tower shot into a circle of hits. Aim gathers the positions of the colliders it was
 * given, lets SplashCentre place the circle from them and the target, hits the monsters a fresh
 * physics query finds there and plays the splash at the centre. The direction of a hit runs from
 * the circle's centre, not from the tower.
 */
#include "src/defences/SplashAoETower.h"

#include "src/actors/Monster.h"
#include "src/core/GameSceneManager.h"
#include "src/core/ScenePoolManager.h"
#include "src/defences/TowerGeometry.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Orvane::Construction::Tower {

void SplashAoETower::LoadFields(const engine::FieldReader& f) {
    AbstractTower::LoadFields(f);
    // This check is what lets Aim use static_cast on the data.
    if (!dynamic_cast<const SplashAoETowerSO*>(&TowerData())) f.Fail("m_towerData", "a splash tower needs a SplashAoETowerSO");
}

void SplashAoETower::Aim(Orvane::Entity::Monster& mainTarget, std::span<engine::Collider2D* const> colliders) {
    const float radius = static_cast<const SplashAoETowerSO&>(TowerData()).AoERadius;
    const engine::Vector3 target = mainTarget.GetTransform().Position();
    m_positions.clear();
    for (engine::Collider2D* c : colliders) m_positions.push_back(c->GetTransform().Position());
    const engine::Vector3 centre = SplashCentre(target, radius, m_positions);

    // A radius below 0.05 hits the main target alone: 0.04 gives 2 * 0.04 - 0.1 = -0.02. Above
    // that, the main target is hit only if the query finds it.
    if (2.0f * radius - 0.1f < 0.0f) {
        Hit(mainTarget, DirectionTo(centre, target));
    } else {
        engine::Physics2D::OverlapCircleAll(centre.XY(), radius, MonsterLayer(), m_hits);
        for (engine::Collider2D* c : m_hits)
            if (auto* monster = c->GetObject().GetComponent<Orvane::Entity::Monster>())
                Hit(*monster, DirectionTo(centre, monster->GetTransform().Position()));
    }
    if (GameSceneManager* root = GameSceneManager::Instance(); root && root->PoolManager())
        root->PoolManager()->PlayAOETargetVFX(centre.XY());
}

}  // namespace Orvane::Construction::Tower
