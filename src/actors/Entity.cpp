/*
 * Turns a hit into a damage number, then a life loss on the Damageable, then a hit effect. The two
 * public hit entries drop their extra arguments and meet in TakeHit, which picks the amount and
 * the element tag; element damage skips that step and goes straight to the private core. The
 * Damageable answers through events subscribed on the first frame, which lead to the subclass
 * reactions or the hit flash.
 */
#include "src/actors/Entity.h"

#include "src/actors/ActorEffects.h"
#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/actors/EntityController.h"
#include "src/actors/EntityReferences.h"
#include "src/defences/AbstractTower.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity {

void Entity::LoadFields(const engine::FieldReader& f) {
    ReadEditorReference(f, "m_controller", m_controller);
    ReadEditorReference(f, "m_damageable", m_damageable);
    ReadEditorReference(f, "m_collider", m_collider);
    ReadEditorReference(f, "m_spriteRenderer", m_spriteRenderer);
    ReadEditorReference(f, "m_damageSpawnPosition", m_damageSpawnPosition);
    ReadEditorReference(f, "m_data", m_data);
    ReadEditorReference(f, "m_materialInteraction", m_materialInteraction);
}

void Entity::OnFirstFrame() {
    // Without a Damageable nothing is subscribed, so no death, healing or hit flash can start from
    // here.
    if (!m_damageable) return;
    m_lifeReachedZero = m_damageable->LifeReachedZero.Subscribe([this] { Entity_LifeReachedZero(); });
    m_healAction = m_damageable->HealAction.Subscribe([this] { Entity_HealAction(); });
    m_damageTaken = m_damageable->DamageTaken.Subscribe([this] { Entity_DamageTaken(); });
}

void Entity::OnDestroyed() {
    // The handlers capture this object, so the subscriptions must not outlive it.
    m_lifeReachedZero.Reset();
    m_healAction.Reset();
    m_damageTaken.Reset();
}

void Entity::OnFrame() {
    if (m_controller) m_controller->UpdatePosition();
}

void Entity::TakeDamage(float damage, Entity*, engine::Vector2, float, ElementsPtr) { TakeHit(damage); }

void Entity::TakeDamage(float damage, Orvane::Construction::Tower::AbstractTower*, engine::Vector2, float, ElementsPtr) {
    TakeHit(damage);
}

void Entity::TakeElementalDamage(float damage, Upgrade::UpgradeElement element) { TakeDamage(damage, std::optional{element}); }

void Entity::TakeHit(float damage) {
    if (m_frozenDoubleDamages) {
        // A hit of 10 on a frozen actor goes on as 20 tagged Ice, so the number shown and the
        // damage dealt agree.
        TakeDamage(damage * 2.0f, std::optional{Upgrade::UpgradeElement::Ice});
    } else {
        TakeDamage(damage, std::optional<Upgrade::UpgradeElement>{});
    }
}

void Entity::TakeDamage(float damage, std::optional<Upgrade::UpgradeElement> element) {
    // Every call shows its number, also a 0 and also on an actor already dead.
    if (m_damageSpawnPosition) {
        const engine::Vector3 at = m_damageSpawnPosition->GetTransform().Position();
        ActorEffects::SpawnDamages({at.x, at.y}, damage, element);
    }
    if (m_damageable) m_damageable->TakeDamage(damage, false);

    const engine::Vector3 position = GetTransform().Position();
    // Ice matches no branch, so a doubled hit shows its number but plays no effect here.
    if (!element) {
        ActorEffects::PlayHitPlayerVFX(position);
    } else if (*element == Upgrade::UpgradeElement::Fire) {
        ActorEffects::PlayFireVFX(position);
    } else if (*element == Upgrade::UpgradeElement::Electricity) {
        ActorEffects::PlayElectricityVFX(position);
    }
}

void Entity::Entity_DamageTaken() {
    if (m_materialInteraction) m_materialInteraction->PlayHit();
}

}  // namespace Orvane::Entity
