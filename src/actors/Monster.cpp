#include "src/actors/Monster.h"

#include "src/actors/BossComponent.h"
#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/actors/MonsterController.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/CameraManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/LayerManager.h"
#include "src/core/PoolComponent.h"
#include "src/core/ScenePoolManager.h"
#include "src/defences/Elevator.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

#include <utility>

namespace Orvane::Entity {

namespace {

// The attack box reaches this far past the wall gap, so a monster held short of a wall by its
// mover still touches what stands there.
constexpr float k_attackReach = 0.1f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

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
    m_monsterData = MonsterData();
    if (m_monsterData) m_fruitDropRate = m_monsterData->FruitDroprate;
}

void Monster::OnFirstFrame() { SetUp(); }

void Monster::OnFrame() {
    Entity::OnFrame();

    // A tick may take the monster out of play (a burn that kills); its list is then ended and
    // emptied, and a listener of MonsterDie may even have taken it from its pool again.
    const uint64_t use = m_uses;
    const float dt = engine::Time::DeltaTime();
    for (size_t i = m_overTimeEffects.size(); i-- > 0;) {
        if (i >= m_overTimeEffects.size()) continue;
        const std::shared_ptr<Orvane::Elements::OvertimeElementalEffect> effect = m_overTimeEffects[i];
        bool finished = false;
        effect->UpdateElementalEffect(dt, finished);
        if (use != m_uses || !GetObject().ActiveInHierarchy()) return;
        if (!finished) continue;
        effect->EndElementalEffect();
        if (use != m_uses || !GetObject().ActiveInHierarchy()) return;
        std::erase(m_overTimeEffects, effect);
    }

    if (!m_monsterData) return;
    if (m_timeSinceLastAttack > m_monsterData->DelayBetweenAttack) {
        CheckGiveDamages();
    } else {
        m_timeSinceLastAttack += dt;
    }
}

void Monster::OnLateFrame() {
    if (m_monsterData && m_monsterData->DisappearOutsideCamera) CheckOutOfCamera();
}

void Monster::PoolElementStart() {
    // A monster hit to death before its first frame must still hear its Damageable, or it would
    // stay in play at 0 life for good.
    SetUp();
    if (auto* boss = GetComponent<BossComponent>()) boss->SetUp();

    ++m_uses;
    m_accumulatedTime = 0.0f;
    if (Orvane::Entity::Damageable* life = Damageable(); life && Data()) life->SetMaxLife(Data()->Life * s_lifeModifier, true);
    if (MonsterController* mover = MonsterMover()) mover->PoolElementStart();
    m_timeSinceLastAttack = 0.0f;
    // Whatever is left from an earlier use is ended, so that no slow or burn outlives its monster.
    EndAllEffects();
}

void Monster::PoolElementEnd() {
    ++m_uses;
    EndAllEffects();
    if (MonsterController* mover = MonsterMover()) mover->PoolElementEnd();
    if (Orvane::DamageableMaterialInteraction* material = MaterialInteraction()) material->StopHit();
}

void Monster::EndAllEffects() {
    // Moved out first: an effect that ends may touch the monster's list.
    const OvertimeEffects effects = std::exchange(m_overTimeEffects, {});
    for (const std::shared_ptr<Orvane::Elements::OvertimeElementalEffect>& effect : effects) effect->EndElementalEffect();
}

void Monster::TakeHit(engine::Vector2 knockbackStrength, float knockbackDuration, const ElementsPtr& elementalList) {
    if (elementalList) elementalList->ApplyElements(*this);
    if (knockbackStrength == engine::Vector2{} || !GetObject().ActiveInHierarchy()) return;
    if (MonsterController* mover = MonsterMover()) mover->SetPushedBack(knockbackStrength, knockbackDuration);
}

void Monster::TakeDamage(float damage, Entity* instigator, engine::Vector2 knockbackStrength, float knockbackDuration,
                         ElementsPtr elementalList) {
    // A monster back in its pool takes nothing, not even the elements: they would wait there and
    // come back with its next use.
    if (!GetObject().ActiveInHierarchy()) return;
    TakeHit(knockbackStrength, knockbackDuration, elementalList);
    Entity::TakeDamage(damage, instigator, knockbackStrength, knockbackDuration, std::move(elementalList));
}

void Monster::TakeDamage(float damage, Orvane::Construction::Tower::AbstractTower* tower, engine::Vector2 knockbackStrength,
                         float knockbackDuration, ElementsPtr elementalList) {
    if (!GetObject().ActiveInHierarchy()) return;
    TakeHit(knockbackStrength, knockbackDuration, elementalList);
    Entity::TakeDamage(damage, tower, knockbackStrength, knockbackDuration, std::move(elementalList));
}

void Monster::SetIceVFX(bool active) {
    if (m_iceVFX) m_iceVFX->SetActive(active);
}

void Monster::Entity_LifeReachedZero() {
    // A monster that vanished off screen keeps its life in its pool; a burn or a zap reaching it
    // there is no kill.
    if (!GetObject().ActiveInHierarchy()) return;
    GameSceneManager* root = GameSceneManager::Instance();
    if (root && root->GameStatsManager()) root->GameStatsManager()->IncMonsterDefeated();
    const MonsterSO* data = MonsterData();
    if (root && root->PoolManager() && data)
        root->PoolManager()->SpawnExperience(Flat(GetTransform().Position()), data->XPLoot, false);
    OnMonsterDie();
}

void Monster::CheckGiveDamages() {
    const MonsterSO* data = m_monsterData;
    const engine::BoxCollider2D* box = BoxCollider();
    GameSceneManager* root = GameSceneManager::Instance();
    if (!data || !box || !root || !root->LayerManager()) return;

    const float reach = data->DistanceFromWall() + k_attackReach;
    const engine::Vector2 size = box->Size() + engine::Vector2{reach, reach};
    engine::Collider2D* target = engine::Physics2D::OverlapBox(Flat(box->GetTransform().Position()), size, 0.0f,
                                                               root->LayerManager()->PlayerAndElevator);
    if (!target) return;

    engine::SceneObject& hit = target->GetObject();
    if (auto* miner = hit.GetComponent<Player::PlayerCharacter>()) {
        miner->TakeDamage(data->Damage, this, engine::Vector2{}, 0.0f, nullptr);
    } else if (auto* elevator = hit.GetComponent<Orvane::Construction::Elevator::Elevator>()) {
        // A bare elevator marker has no life to take.
        Orvane::Entity::Damageable* life = elevator->Damageable();
        if (!life) return;
        life->TakeDamage(data->Damage, false);
    } else {
        return;
    }
    m_timeSinceLastAttack = 0.0f;
}

void Monster::CheckOutOfCamera() {
    if (m_accumulatedTime > k_minLifetime) {
        GameSceneManager* root = GameSceneManager::Instance();
        ::CameraManager* camera = root ? root->CameraManager() : nullptr;
        const engine::SpriteRenderer* sprite = Sprite();
        if (camera && sprite && !camera->IsWithinCameraBound(*sprite)) OnMonsterDie();
    } else {
        m_accumulatedTime += engine::Time::DeltaTime();
    }
}

void Monster::OnMonsterDie() {
    // Leaving play twice would give the pool the same copy twice and count the monster twice.
    if (!GetObject().ActiveInHierarchy()) return;
    GameSceneManager* root = GameSceneManager::Instance();
    const float r = engine::Random::Value();
    if (r <= m_fruitDropRate && root && root->PoolManager())
        root->PoolManager()->SpawnFruit(Flat(GetTransform().Position()));
    if (m_poolComponent) {
        m_poolComponent->Deactivate();
    } else {
        GetObject().SetActive(false);
    }
    MonsterDie.Raise(*this);
}

}  // namespace Orvane::Entity
