/*
 * Carries out one shot at one monster: Aim sends a pooled projectile off from the shooting origin,
 * deals the hit in the same call and turns the cannon.
 */
#include "src/defences/SingleTargetTower.h"

#include "src/actors/Monster.h"
#include "src/core/GameSceneManager.h"
#include "src/core/ScenePoolManager.h"
#include "src/defences/SingleTargetVFX.h"
#include "src/defences/TowerGeometry.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Construction::Tower {

void SingleTargetTower::LoadFields(const engine::FieldReader& f) {
    AbstractTower::LoadFields(f);
    f.Read("m_canonCenter", m_canonCenter);
}

void SingleTargetTower::Aim(Orvane::Entity::Monster& target, std::span<engine::Collider2D* const>) {
    const engine::Vector3 origin = ShootingOrigin().GetTransform().Position();
    const engine::Vector3 at = target.GetTransform().Position();
    // A missing root, pool manager or projectile skips only the display; the hit below is still
    // dealt.
    if (GameSceneManager* root = GameSceneManager::Instance(); root && root->PoolManager())
        if (engine::SceneObject* shot = root->PoolManager()->PlaySingleTargetVFX(origin.XY()))
            if (auto* vfx = shot->GetComponent<SingleTargetVFX>()) vfx->Shoot(at);
    const engine::Vector2 direction = DirectionTo(origin, at);
    Hit(target, direction);
    // Measured from the cannon's rest pose: a target straight left needs no turn, one straight
    // right half a turn.
    if (m_canonCenter) m_canonCenter->GetTransform().SetRotation(SignedAngle({-1.0f, 0.0f}, direction));
}

}  // namespace Orvane::Construction::Tower
