// The four elements: burn, slow-down, zap chain and thrown rocks.

#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterController.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/core/ScenePoolManager.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/defences/LaunchedRock.h"
#include "src/defences/ZapVFX.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Orvane::Elements {

namespace {

using Orvane::Entity::Monster;
using Orvane::Upgrade::UpgradeElement;

// A killed monster goes back to its pool inactive instead of being destroyed, so a pointer to it
// can still be valid; the active state tells whether it may be hit.
bool InPlay(const Monster& monster) { return monster.GetObject().ActiveInHierarchy(); }

// Below this share of its life a zapped monster dies outright once instant kill is taken.
constexpr float k_instantKillLifeRatio = 0.3f;

}  // namespace

// Fire.

bool FireEffect::StaticCanBeApplied(const Orvane::Entity::Monster& monster) {
    const ElementalEffectManager* manager = Manager();
    // With no manager a single burn is allowed.
    int n = manager ? manager->Fire_MaxStack() : 1;
    // Always true for a monster that carries no burn, whatever the maximum.
    for (const std::shared_ptr<OvertimeElementalEffect>& effect : monster.CurrentEffects()) {
        if (!dynamic_cast<const FireEffect*>(effect.get())) continue;
        // Each burn found uses up one place. With a maximum of 2, the first burn leaves 1 and the
        // loop goes on; the second leaves 0 and the answer is false.
        if (--n < 1) return false;
    }
    return true;
}

void FireEffect::StartElementalEffect(Orvane::Entity::Monster& monster) {
    // The stack limit is not checked here: Clone and the contact spread below ask
    // StaticCanBeApplied before they make a burn, and any new caller has to do the same.
    OvertimeElementalEffect::StartElementalEffect(monster);
    if (Orvane::DamageableMaterialInteraction* material = monster.MaterialInteraction()) material->PlayFire();
}

void FireEffect::EndElementalEffect() {
    // Inside an effect class, Monster names the inherited accessor, which hides the type of that
    // name; hence the fully qualified type here and in the methods below.
    Orvane::Entity::Monster* monster = Monster();
    if (!monster) return;
    Orvane::DamageableMaterialInteraction* material = monster->MaterialInteraction();
    if (!material) return;
    // One burn ending leaves the look on while another burn still runs on the monster.
    for (const std::shared_ptr<OvertimeElementalEffect>& effect : monster->CurrentEffects())
        if (effect.get() != this && dynamic_cast<const FireEffect*>(effect.get())) return;
    material->StopFire();
}

void FireEffect::UpdateElementalEffect(float deltaTime, bool& finished) {
    // A burn lasts until its monster goes back to its pool.
    finished = false;
    Orvane::Entity::Monster* monster = Monster();
    const ElementalEffectManager* manager = Manager();
    if (!monster || !manager) return;

    m_damageTimer += deltaTime;
    m_contactTimer += deltaTime;
    if (m_damageTimer >= m_damageInterval) {
        monster->TakeElementalDamage(manager->Fire_DamagePerSecond() * m_damageTimer, UpgradeElement::Fire);
        m_damageTimer -= m_damageInterval;
        // The damage may have killed the monster, and one that has left play must not pass its
        // burn on.
        if (!InPlay(*monster)) return;
    }

    if (!manager->Fire_BurnTransmitOnContact() || m_contactTimer < m_contactInterval) return;
    const Orvane::Entity::MonsterController* mover = monster->MonsterMover();
    if (!mover) return;
    GameSceneManager* root = GameSceneManager::Instance();
    Orvane::Entity::Entity* player = root ? root->Player() : nullptr;
    const auto& around = mover->MonstersAroundLastFrame();
    for (size_t i = 0; i < around.size(); ++i) {
        // The list dates from the last frame, so a collider in it may be gone by now and its
        // reference null.
        engine::Collider2D* collider = around[i].Get();
        Orvane::Entity::Monster* other = collider ? collider->GetObject().GetComponent<Orvane::Entity::Monster>() : nullptr;
        // The stack check comes last, once the other monster is known to exist, to be a different
        // one and to be in play.
        if (!other || other == monster || !InPlay(*other) || !StaticCanBeApplied(*other)) continue;
        // A hit of zero damage carries the new burn, so it starts through the monster's normal hit
        // handling. Each target gets its own FireEffect, since an effect holds its own timers and
        // one monster.
        other->TakeDamage(0.0f, player, engine::Vector2{}, 0.0f,
                          std::make_shared<ElementalEffectsList>(std::make_shared<FireEffect>()));
    }
}

// Ice.

void IceEffect::StartElementalEffect(Orvane::Entity::Monster& monster) {
    // If a slow-down already runs, it is restarted and this new effect never joins the monster's
    // list, which keeps the limit of one. EndElementalEffect relies on that limit.
    for (const std::shared_ptr<OvertimeElementalEffect>& effect : monster.CurrentEffects())
        if (auto* running = dynamic_cast<IceEffect*>(effect.get()); running && running != this) {
            running->ApplySlowDown(monster);
            return;
        }
    OvertimeElementalEffect::StartElementalEffect(monster);
    ApplySlowDown(monster);
    monster.SetIceVFX(true);
}

void IceEffect::ApplySlowDown(Orvane::Entity::Monster& monster) {
    const ElementalEffectManager* manager = Manager();
    // Without a manager the duration is 0, so the effect reports itself finished at its first
    // update.
    m_timer = manager ? manager->Ice_SlowDownDuration() : 0.0f;
    // Set, not multiplied, so a restart takes the current stats; never below a stop.
    const float percentage = manager ? manager->Ice_SlowDownPercentage() : 0.0f;
    // A percentage of 10 gives a multiplier of 0.9; 120 would give -0.2, which the clamp turns
    // into 0.
    if (Orvane::Entity::MonsterController* mover = monster.MonsterMover())
        mover->SetSpeedMultiplier(std::max(0.0f, 1.0f - percentage / 100.0f));
    monster.SetFrozenDoubleDamages(manager && manager->Ice_DoubleDamage());
    GameSceneManager* root = GameSceneManager::Instance();
    if (root && root->PoolManager()) root->PoolManager()->PlayIceVFX(monster.GetTransform().Position().XY());
}

void IceEffect::EndElementalEffect() {
    Orvane::Entity::Monster* monster = Monster();
    if (!monster) return;
    // Resetting straight to full speed is right only because no second slow-down can be running on
    // the monster.
    if (Orvane::Entity::MonsterController* mover = monster->MonsterMover()) mover->SetSpeedMultiplier(1.0f);
    monster->SetFrozenDoubleDamages(false);
    monster->SetIceVFX(false);
}

void IceEffect::UpdateElementalEffect(float deltaTime, bool& finished) {
    m_timer -= deltaTime;
    // Only reports the end; undoing the slow-down is left to EndElementalEffect.
    finished = m_timer <= 0.0f;
}

// Electricity.

void ElectricityEffect::ApplyInstantEffect(Orvane::Entity::Monster& monster) {
    const ElementalEffectManager* manager = Manager();
    GameSceneManager* root = GameSceneManager::Instance();
    if (!manager) return;
    // Without a layer manager the mask is empty, so the search finds no further monster and the
    // zap stops at the first.
    const engine::LayerMask mask = root && root->LayerManager() ? root->LayerManager()->Monsters : engine::LayerMask{0};
    const float radius = manager->Electricity_ZapMaxDistanceBetweenMonsters();

    std::vector<const engine::Collider2D*> zapped;
    // Each centre is taken when its monster is reached: a monster the zap kills leaves play, and
    // its collider would no longer say where it stood.
    std::vector<engine::Vector3> points;
    std::vector<engine::Collider2D*> found;
    Orvane::Entity::Monster* target = &monster;
    // The length counts the monster that was hit: a length of 2 zaps it and one more. The first is
    // zapped even if the length is 0 or less.
    int left = manager->Electricity_ZapChainLength();
    while (target) {
        // Copied before the damage, because the search for the next link must start from where
        // this monster stood even if the zap removes it.
        const engine::Vector3 at = target->GetTransform().Position();
        const engine::Vector2 p = at.XY();
        const engine::BoxCollider2D* collider = target->BoxCollider();
        const engine::Vector2 centre = collider ? collider->Bounds().Center() : p;
        points.push_back({centre.x, centre.y, at.z});

        float damage = manager->Electricity_ZapDamages();
        // With instant kill, a monster at 2 of 10 life (0.2) takes its remaining 2 as damage,
        // while one at 3 of 10 sits exactly on the limit and takes the normal zap. The MaxLife
        // test prevents a division by zero.
        if (const Orvane::Entity::Damageable* life = target->Damageable();
            life && manager->Electricity_InstantKill() && life->MaxLife() > 0.0f &&
            life->Life() / life->MaxLife() < k_instantKillLifeRatio)
            damage = life->Life();
        target->TakeElementalDamage(damage, UpgradeElement::Electricity);

        // Recorded before the search, so the chain can neither pick the same collider again nor
        // jump back to an earlier link.
        zapped.push_back(collider);
        if (--left <= 0) break;

        target = nullptr;
        engine::Physics2D::OverlapCircleAll(p, radius, mask, found);
        // The overlap test accepts a collider that merely touches the circle, but the choice goes
        // by position. With a radius of 10 the limit is 100, so a monster offset by (6, 8) has a
        // squared distance of 100 and is not chosen.
        float best = radius * radius;
        for (engine::Collider2D* candidate : found) {
            if (std::find(zapped.begin(), zapped.end(), candidate) != zapped.end()) continue;
            auto* next = candidate->GetObject().GetComponent<Orvane::Entity::Monster>();
            if (!next || !InPlay(*next)) continue;
            const float d = (candidate->GetTransform().Position().XY() - p).SqrMagnitude();
            // The strict comparison keeps the first one found when two are equally near. If none
            // qualifies, target stays null and the loop ends.
            if (d < best) {
                best = d;
                target = next;
            }
        }
    }

    // All damage has been dealt by now; without a pool only the drawn line is lost.
    if (!root || !root->PoolManager()) return;
    // The list has at least one point, since the loop always runs for the hit monster. It is moved
    // only after front() has been read.
    if (engine::SceneObject* line = root->PoolManager()->PlayZapVFX(points.front().XY()))
        if (auto* vfx = line->GetComponent<Orvane::Pool::ZapVFX>()) vfx->SetPositions(std::move(points));
}

// Rock.

void RockEffect::ApplyInstantEffect(Orvane::Entity::Monster& monster) {
    const ElementalEffectManager* manager = Manager();
    GameSceneManager* root = GameSceneManager::Instance();
    if (!manager || !root || !root->PoolManager()) return;
    // One random direction is shared by the whole volley; each rock turns it by its own angle.
    const engine::Vector2 d = engine::Random::InsideUnitCircle().Normalized();
    const int n = manager->Rock_RockLaunched();
    const float speed = manager->Rock_RockSpeed();
    const engine::Vector2 from = monster.GetTransform().Position().XY();
    for (int i = 0; i < n; ++i) {
        // Four rocks leave at 0, 90, 180 and 270 degrees from that direction. The division is
        // never reached with a count of 0, as the loop body does not run.
        const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(i) * engine::k_deg2Rad;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // A plane rotation, which keeps the length, so all rocks of the volley get the same speed.
        // Direction (1, 0) turned by 90 degrees becomes (0, 1).
        const engine::Vector2 v{d.x * c - d.y * s, d.x * s + d.y * c};
        engine::SceneObject* rock = root->PoolManager()->SpawnRockEffect(from);
        // If the pool yields no rock, or one without the component, that bearing is skipped and
        // the others still fly.
        if (auto* launched = rock ? rock->GetComponent<LaunchedRock>() : nullptr)
            launched->Initialize(v * speed, monster.BoxCollider());
    }
}

}  // namespace Orvane::Elements
