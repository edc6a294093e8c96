#pragma once
// The damage-taking part of every actor (the miner, each monster). Every hit becomes a damage
// number above the actor, a life change on its Damageable and a hit effect at its position; the
// Damageable's events are turned into the actor's reactions (death, healing, the hit flash).
// Subclasses supply the reactions and extra damage rules, and move the actor through its
// EntityController.
//
// Overrides of the set-up (OnFirstFrame) call the base first: the subscriptions it makes must be in
// place before any event of the Damageable matters. The public TakeDamage overloads ignore the
// instigator, knockback and elements; an override handles those and then calls the base.

#include "src/actors/EntitySO.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <optional>

namespace Orvane {
class DamageableMaterialInteraction;
}
namespace Orvane::Construction::Tower {
class AbstractTower;
}

namespace Orvane::Entity {

class Damageable;
class EntityController;

class Entity : public engine::Component {
public:
    using ElementsPtr = std::shared_ptr<Orvane::Elements::ElementalEffectsList>;

    EntityController* Controller() const { return m_controller.Get(); }
    Orvane::Entity::Damageable* Damageable() const { return m_damageable.Get(); }
    engine::BoxCollider2D* BoxCollider() const { return m_collider.Get(); }
    engine::SpriteRenderer* Sprite() const { return m_spriteRenderer.Get(); }
    const EntitySO* Data() const { return m_data.get(); }
    Orvane::DamageableMaterialInteraction* MaterialInteraction() const { return m_materialInteraction.Get(); }

    // Owned by the ice effect while it holds the actor.
    void SetFrozenDoubleDamages(bool value) { m_frozenDoubleDamages = value; }
    bool FrozenDoubleDamages() const { return m_frozenDoubleDamages; }

    // A hit from another actor. `elementalList` may be null.
    virtual void TakeDamage(float damage, Entity* instigator, engine::Vector2 knockbackStrength, float knockbackDuration,
                            ElementsPtr elementalList);
    // A hit from a tower.
    virtual void TakeDamage(float damage, Orvane::Construction::Tower::AbstractTower* tower,
                            engine::Vector2 knockbackStrength, float knockbackDuration, ElementsPtr elementalList);
    // Timed and chained element damage (burn ticks, zaps, rocks): never doubled by the frost.
    void TakeElementalDamage(float damage, Upgrade::UpgradeElement element);

    // Fields, all required editor references: "m_controller", "m_damageable", "m_collider",
    // "m_spriteRenderer", "m_damageSpawnPosition" (an object), "m_data" (an EntitySO record),
    // "m_materialInteraction". Subclasses read their own fields after calling this.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // Set-up: listens to the Damageable.
    void OnFirstFrame() override;
    // Tear-down: stops listening.
    void OnDestroyed() override;
    // Frame step: moves the actor.
    void OnFrame() override;

    virtual void Entity_LifeReachedZero() = 0;
    virtual void Entity_HealAction() = 0;

private:
    // The damage core: number, life, effect. The tag colours the number and picks the effect.
    void TakeDamage(float damage, std::optional<Upgrade::UpgradeElement> element);
    // The frost rule shared by both public entries.
    void TakeHit(float damage);
    void Entity_DamageTaken();

    engine::Ref<EntityController> m_controller;
    engine::Ref<Orvane::Entity::Damageable> m_damageable;
    engine::Ref<engine::BoxCollider2D> m_collider;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::SceneObject> m_damageSpawnPosition;
    std::shared_ptr<const EntitySO> m_data;
    engine::Ref<Orvane::DamageableMaterialInteraction> m_materialInteraction;
    bool m_frozenDoubleDamages = false;

    engine::Subscription m_lifeReachedZero;
    engine::Subscription m_healAction;
    engine::Subscription m_damageTaken;
};

}  // namespace Orvane::Entity
