/*
 * Draws an experience orb in to the miner and pays out its gain. Collect_Internal measures the
 * starting distance and switches the frames on; OnFrame then shrinks that stored distance and
 * places the orb at it, measured from wherever the miner now stands.
 */
#include "src/world/CollectableExperience.h"

#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/PoolComponent.h"
#include "src/progression/ExperienceManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"


namespace Orvane::Collectable {

void CollectableExperience::LoadFields(const engine::FieldReader& f) {
    Collectable::LoadFields(f);
    f.ReadRequired("m_poolComponent", m_poolComponent);
    f.ReadRequired("m_sprite", m_sprite);
    f.Read("m_speed", m_speed);
}

void CollectableExperience::PoolElementStart() {
    EnableCollider();
    // The picture sits on a child, so its random depth never moves the orb out of the plane.
    if (m_sprite && &m_sprite->GetObject() != &GetObject()) SetRandomDepth(m_sprite.Get());
    SetEnabled(false);
}

void CollectableExperience::Collect_Internal() {
    const Entity::Player::PlayerCharacter* miner = Miner();
    if (!miner) return;
    SetEnabled(true);
    DisableCollider();
    const engine::Vector3 m = miner->GetTransform().Position();
    const engine::Vector3 own = GetTransform().LocalPosition();
    m_distanceToPlayer = engine::Vector2::Distance({m.x, m.y}, {own.x, own.y});
}

void CollectableExperience::OnFrame() {
    // The distance shrinks with time alone, so a miner running away cannot outpace the orb: at
    // speed 6, a 0.02 s frame takes off 0.12.
    const float d = m_distanceToPlayer - m_speed * engine::Time::DeltaTime();
    m_distanceToPlayer = d;
    const Entity::Player::PlayerCharacter* miner = Miner();
    // A miner who is gone also ends the flight, and the experience is still given.
    if (d < 0.0f || !miner) {
        GameSceneManager* root = GameSceneManager::Instance();
        if (root && root->ExperienceManager()) root->ExperienceManager()->AddExperience(m_experienceGain);
        if (m_poolComponent) m_poolComponent->Deactivate();
        return;
    }
    const engine::Vector3 m = miner->GetTransform().Position();
    const engine::Vector3 own = GetTransform().Position();
    // Keeps the bearing and replaces the distance: with the miner at (0, 0), the orb at (3, 4) and
    // d = 4.5, the orb moves to (2.7, 3.6).
    const engine::Vector2 u = engine::Vector2{own.x - m.x, own.y - m.y}.Normalized();
    GetTransform().SetPosition({m.x + u.x * d, m.y + u.y * d, 0.0f});
}

}  // namespace Orvane::Collectable
