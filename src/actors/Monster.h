#pragma once
// A pooled monster. The spawner takes it from the pool of its template and places it; its
// MonsterController moves it (walkers down the navigation heatmap, flyers on a wiggling line at
// the elevator); it hurts the miner and the elevator by contact at its data's rhythm, carries the
// timed elemental effects its hits gave it, is pushed back by hits, and leaves play by death
// (experience, maybe a fruit, one more defeated monster) or, for kinds that ask for it, by staying
// off screen after its first second. Leaving play returns it to its pool and then raises
// MonsterDie.
//
// Components on the template's root, in this order: Monster (the first pool element of the
// object), a MonsterController kind, Damageable, BoxCollider2D, DamageableMaterialInteraction and
// PoolComponent; a sprite child with an Animator.

#include "src/actors/Entity.h"
#include "src/actors/MonsterSO.h"
#include "src/core/IPoolElement.h"
#include "src/defences/ElementalEffectsList.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::Entity {

class MonsterController;

class Monster : public Entity, public Orvane::Pool::IPoolElement {
public:
    using OvertimeEffects = std::vector<std::shared_ptr<Orvane::Elements::OvertimeElementalEffect>>;

    // Seconds in play before the off-screen rule may take a monster away.
    static constexpr float k_minLifetime = 1.0f;
    // Multiplier of every monster's life, read at each spawn; 1 when the program starts.
    static inline float s_lifeModifier = 1.0f;
    static void SetMonsterLifeModifier(float value) { s_lifeModifier = value; }

    // Raised each time the monster leaves play (killed, or vanished off screen), once it is back
    // in its pool; listeners remove themselves when notified.
    engine::Event<Monster&> MonsterDie;

    // The running timed effects; the effects append themselves when they start.
    OvertimeEffects& CurrentEffects() { return m_overTimeEffects; }
    const OvertimeEffects& CurrentEffects() const { return m_overTimeEffects; }
    Orvane::Pool::PoolComponent* PoolComponent() const { return m_poolComponent.Get(); }
    // The entity's data as a monster record (null only for a template without one).
    const MonsterSO* MonsterData() const;
    MonsterController* MonsterMover() const;

    // A hit from another actor or from a tower on a monster in play: its elements, then the
    // push-back and the entity's damage. A monster back in its pool takes nothing, not even the
    // elements, which would otherwise wait there for its next use.
    void TakeDamage(float damage, Entity* instigator, engine::Vector2 knockbackStrength, float knockbackDuration,
                    ElementsPtr elementalList) override;
    void TakeDamage(float damage, Orvane::Construction::Tower::AbstractTower* tower, engine::Vector2 knockbackStrength,
                    float knockbackDuration, ElementsPtr elementalList) override;

    // Pool protocol.
    void PoolElementStart() override;
    void PoolElementEnd() override;

    // Shows or hides the frozen overlay, when the template has one.
    void SetIceVFX(bool active);

    // Fields: those of Entity ("m_data" a WalkingMonsterSO or FlyingMonsterSO record), then
    // "m_poolComponent" (its pool link; without one, leaving play only deactivates it) and
    // "m_iceVFX" (an object, optional).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void Entity_LifeReachedZero() override;
    void Entity_HealAction() override {}

private:
    // The once-per-object set-up (the entity's subscriptions, the fruit rate); also run, guarded,
    // when the monster is taken from its pool, since a hit may kill it before its first frame.
    void SetUp();
    // The elements and the push of a hit on a monster in play.
    void TakeHit(engine::Vector2 knockbackStrength, float knockbackDuration, const ElementsPtr& elementalList);
    // Ends every running timed effect, first to last, and empties the list.
    void EndAllEffects();
    void CheckGiveDamages();
    void CheckOutOfCamera();
    void OnMonsterDie();

    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    engine::Ref<engine::SceneObject> m_iceVFX;
    float m_accumulatedTime = 0.0f;
    float m_timeSinceLastAttack = 0.0f;
    OvertimeEffects m_overTimeEffects;
    float m_fruitDropRate = 0.0f;
    bool m_setUp = false;
    const MonsterSO* m_monsterData = nullptr;  // the entity's data as a monster record, from the set-up
    // Counts the starts and ends of uses, so a frame step notices that it left play.
    uint64_t m_uses = 0;
};

}  // namespace Orvane::Entity
