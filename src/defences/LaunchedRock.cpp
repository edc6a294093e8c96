/*
 * Moves a thrown rock by its velocity each frame and damages the monsters its circle overlaps,
 * with the damage and the pass-through rule read from the elemental effect manager. A launch needs
 * two calls: PoolElementStart clears the timer and the returned flag, and Initialize gives the
 * velocity and the collider to spare. OnFrame then moves, waits out the inert time, tests hits and
 * lastly tests the view; both ends of a flight go through Return. The manager reference is static,
 * so the rocks share one lookup.
 */
#include "src/defences/LaunchedRock.h"

#include "src/actors/Monster.h"
#include "src/core/CameraManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/core/PoolComponent.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane::Elements {

void LaunchedRock::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_sprite", m_sprite);
    f.ReadRequired("m_overlapRadius", m_overlapRadius);
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is
    // refused too.
    if (!(m_overlapRadius > 0.0f)) f.Fail("m_overlapRadius", "the rock's hit radius must be above 0");
    if (f.Read("m_minimumLifeTime", m_minimumLifeTime) && !(m_minimumLifeTime >= 0.0f))
        f.Fail("m_minimumLifeTime", "must be a finite number of seconds, at least 0");
    f.Read("m_poolComponent", m_poolComponent);
}

void LaunchedRock::RefreshManager() {
    if (s_elementalManager) return;
    if (GameSceneManager* root = GameSceneManager::Instance()) s_elementalManager.Reset(root->ElementalEffectManager());
}

void LaunchedRock::OnFirstFrame() { RefreshManager(); }

// Without these resets a reused rock could hit from its first frame, and Return would take it as
// already gone and never send it back.
void LaunchedRock::PoolElementStart() {
    m_life = 0.0f;
    m_returned = false;
    RefreshManager();
}

void LaunchedRock::Initialize(engine::Vector2 direction, const engine::Collider2D* colliderToIgnore) {
    m_direction = direction;
    m_colliderToIgnore.Reset(colliderToIgnore);
}

bool LaunchedRock::Return() {
    if (m_returned) return false;
    m_returned = true;
    Orvane::Pool::PoolComponent* pool = m_poolComponent ? m_poolComponent.Get() : GetComponent<Orvane::Pool::PoolComponent>();
    if (pool) pool->Deactivate();
    else GetObject().SetActive(false);
    return true;
}

void LaunchedRock::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    const engine::Vector3 here = transform.Position();
    // Moved first in every frame, inert or not; the hits are tested where it stood.
    transform.SetPosition({here.x + m_direction.x * dt, here.y + m_direction.y * dt, here.z});

    // Time is added after the test, so at 0.15 s with 0.1 s frames the first two frames (life 0
    // and 0.1) are inert and the third (0.2) tests hits. The view test is skipped meanwhile as
    // well.
    if (m_life < m_minimumLifeTime) {
        m_life += dt;
        return;
    }

    GameSceneManager* root = GameSceneManager::Instance();
    const ElementalEffectManager* manager = s_elementalManager.Get();
    if (manager && root && root->LayerManager()) {
        engine::Physics2D::OverlapCircleAll(here.XY(), m_overlapRadius, root->LayerManager()->Monsters, m_found);
        const engine::Collider2D* ignored = m_colliderToIgnore.Get();
        const bool passThrough = manager->Rock_RockPassThroughEnemies();
        for (engine::Collider2D* collider : m_found) {
            if (collider == ignored) continue;
            auto* monster = collider->GetObject().GetComponent<Orvane::Entity::Monster>();
            // A monster an earlier rock or hit of this frame took out of play is not hit again.
            if (!monster || !monster->GetObject().ActiveInHierarchy()) continue;
            monster->TakeElementalDamage(manager->Rock_RockDamages(), Orvane::Upgrade::UpgradeElement::Rock);
            // The first monster hit in the query's order ends the flight, and leaving at once
            // spares the rest of the list.
            if (!passThrough) {
                Return();
                return;
            }
        }
    }

    ::CameraManager* camera = root ? root->CameraManager() : nullptr;
    const engine::SpriteRenderer* sprite = m_sprite.Get();
    if (camera && sprite && !camera->IsWithinCameraBound(*sprite)) Return();
}

}  // namespace Orvane::Elements
