/*
 * Fires a spray by testing the colliders handed to Aim against one trapezoid. LoadFields checks
 * the data's type, Setup copies the shape's sizes from that data, and Aim builds the area from
 * them with the current range. The main target only sets the direction: it is hit only if its own
 * collider is in the list and meets the area.
 */
#include "src/defences/SprayAoETower.h"

#include "src/actors/Monster.h"
#include "src/core/GameSceneManager.h"
#include "src/core/Maths.h"
#include "src/core/ScenePoolManager.h"
#include "src/defences/SprayAoEVFX.h"
#include "src/defences/TowerGeometry.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

namespace Orvane::Construction::Tower {

void SprayAoETower::LoadFields(const engine::FieldReader& f) {
    AbstractTower::LoadFields(f);
    // Setup's static_cast relies on this check.
    if (!dynamic_cast<const SprayAoeTowerSO*>(&TowerData())) f.Fail("m_towerData", "a spray tower needs a SprayAoeTowerSO");
}

void SprayAoETower::Setup() {
    AbstractTower::Setup();
    const auto& data = static_cast<const SprayAoeTowerSO&>(TowerData());
    m_nearBaseSize = data.NearBaseSize;
    m_farBaseSize = data.FarBaseSize;
    m_nearDistance = data.NearDistance;
}

void SprayAoETower::Aim(Orvane::Entity::Monster& mainTarget, std::span<engine::Collider2D* const> colliders) {
    const engine::Vector3 origin = ShootingOrigin().GetTransform().Position();
    const engine::Vector2 direction = DirectionTo(origin, mainTarget.GetTransform().Position());
    const auto area = SprayArea(origin.XY(), direction, Range(), m_nearDistance, m_nearBaseSize, m_farBaseSize);
    // Without an area the shot ends here, with neither effect nor hits.
    if (!area) return;
    if (GameSceneManager* root = GameSceneManager::Instance(); root && root->PoolManager())
        if (engine::SceneObject* shot = root->PoolManager()->PlaySprayTargetVFX(origin.XY()))
            if (auto* vfx = shot->GetComponent<Orvane::Pool::SprayAoEVFX>()) vfx->SetValuesAndPlayVFX(direction, Range());
    for (engine::Collider2D* c : colliders) {
        bool meets = false;
        if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(c)) {
            const auto corners = Orvane::Utils::Maths::GetBoxCollider2DCorners(*box);
            meets = Orvane::Utils::Maths::ConvexQuadIntersect(corners, *area);
        } else {
            // Colliders other than boxes count by their object's position alone: a circle whose
            // centre lies just outside is spared even if its edge reaches in.
            meets = Orvane::Utils::Maths::PointInConvexQuad(c->GetTransform().Position().XY(), *area);
        }
        if (!meets) continue;
        if (auto* monster = c->GetObject().GetComponent<Orvane::Entity::Monster>())
            Hit(*monster, DirectionTo(origin, monster->GetTransform().Position()));
    }
}

}  // namespace Orvane::Construction::Tower
