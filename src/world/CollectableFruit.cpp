/*
 * Heals the miner by a share of maximum life when the fruit is collected, then returns the fruit
 * to its pool.
 */
#include "src/world/CollectableFruit.h"

#include "src/actors/Damageable.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/PoolComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Collectable {

void CollectableFruit::LoadFields(const engine::FieldReader& f) {
    Collectable::LoadFields(f);
    f.ReadRequired("m_poolComponent", m_poolComponent);
    f.ReadRequired("m_sprite", m_sprite);
    f.Read("m_collectSound", m_collectSound);
    f.Read("m_healPercentage", m_healPercentage);
}

void CollectableFruit::PoolElementStart() {
    SetRandomDepth(m_sprite.Get());
    EnableCollider();
}

void CollectableFruit::Collect_Internal() {
    Orvane::Entity::Damageable* life = Miner() ? Miner()->Damageable() : nullptr;
    // Leaving here keeps the collider on, so the magnet can offer the fruit again.
    if (!life || life->LifeRatio() >= 1.0f) return;
    // The field is in percent: 20 with a maximum life of 50 heals 10.
    life->Heal(life->MaxLife() * m_healPercentage / 100.0f);
    engine::Audio::PlaySound(m_collectSound);
    if (m_poolComponent) m_poolComponent->Deactivate();
}

}  // namespace Orvane::Collectable
