#include "src/actors/Monster.h"

#include "src/actors/Damageable.h"
#include "src/actors/MonsterController.h"
#include "src/core/PoolComponent.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::Entity {

const MonsterSO* Monster::MonsterData() const { return dynamic_cast<const MonsterSO*>(Data()); }
MonsterController* Monster::MonsterMover() const { return dynamic_cast<MonsterController*>(Controller()); }

void Monster::LoadFields(const engine::FieldReader& f) {
    Entity::LoadFields(f);
    f.Read("m_poolComponent", m_poolComponent);
    f.Read("m_iceVFX", m_iceVFX);
}

void Monster::SetUp() {
    if (m_setUp) return;
    m_setUp = true;
    Entity::OnFirstFrame();
    if (const MonsterSO* data = MonsterData()) m_fruitDropRate = data->FruitDroprate;
}

void Monster::OnFirstFrame() { SetUp(); }

void Monster::OnFrame() { Entity::OnFrame(); }
void Monster::OnLateFrame() {}

void Monster::PoolElementStart() {
    SetUp();
    m_accumulatedTime = 0.0f;
    if (Orvane::Entity::Damageable* life = Damageable(); life && Data()) life->SetMaxLife(Data()->Life * s_lifeModifier, true);
    if (MonsterController* mover = MonsterMover()) mover->PoolElementStart();
    m_timeSinceLastAttack = 0.0f;
    m_overTimeEffects.clear();
}

void Monster::PoolElementEnd() {
    m_overTimeEffects.clear();
    if (MonsterController* mover = MonsterMover()) mover->PoolElementEnd();
}

void Monster::TakeDamage(float damage, Entity* instigator, engine::Vector2 knockbackStrength, float knockbackDuration,
                         ElementsPtr elementalList) {
    if (!GetObject().ActiveInHierarchy()) return;
    Entity::TakeDamage(damage, instigator, knockbackStrength, knockbackDuration, std::move(elementalList));
}

void Monster::TakeDamage(float damage, Orvane::Construction::Tower::AbstractTower* tower, engine::Vector2 knockbackStrength,
                         float knockbackDuration, ElementsPtr elementalList) {
    if (!GetObject().ActiveInHierarchy()) return;
    Entity::TakeDamage(damage, tower, knockbackStrength, knockbackDuration, std::move(elementalList));
}

void Monster::SetIceVFX(bool active) {
    if (m_iceVFX) m_iceVFX->SetActive(active);
}

void Monster::Entity_LifeReachedZero() { OnMonsterDie(); }

void Monster::CheckGiveDamages() {}
void Monster::CheckOutOfCamera() {}

void Monster::OnMonsterDie() {
    if (m_poolComponent) m_poolComponent->Deactivate();
    MonsterDie.Raise(*this);
}

}  // namespace Orvane::Entity
