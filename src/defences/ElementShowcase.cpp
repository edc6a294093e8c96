/*
 * Stages towers and a crowd of monsters, then keeps the crowd full. OnFirstFrame pauses the
 * timeline, gives the player and the elevator a huge life, builds the towers and spawns the first
 * monsters. TakeCards runs once, in the second OnFrame, and applies the upgrades listed for each
 * tower. OnFrame also counts down the top-up timer and adds at most one monster per call. m_built
 * runs parallel to m_towers, so one index finds a tower and its settings.
 */
#include "src/defences/ElementShowcase.h"

#include "src/actors/Damageable.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PickaxesHolder.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/TimelineManager.h"
#include "src/defences/AbstractTower.h"
#include "src/defences/Elevator.h"
#include "src/progression/TowerUpgradeManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Construction::Tower {

namespace {
constexpr float k_unkillable = 1e9f;
}

void ElementShowcase::PlacedTower::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("Template", Template);
    f.ReadRequired("Position", Position);
    f.Read("Upgrades", Upgrades);
}

void ElementShowcase::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_towers", m_towers);
    f.ReadRequired("m_monster", m_monster);
    if (f.Read("m_monsterCount", m_monsterCount) && m_monsterCount < 0) f.Fail("m_monsterCount", "must be 0 or more");
    f.Read("m_crowdCentre", m_crowdCentre);
    // Tested as a negated range so that a value that is not a number is refused too.
    if (f.Read("m_crowdRadius", m_crowdRadius) && !(m_crowdRadius >= 0.0f && std::isfinite(m_crowdRadius)))
        f.Fail("m_crowdRadius", "must be a finite distance, 0 or more");
    if (f.Read("m_topUpInterval", m_topUpInterval) && !(m_topUpInterval >= 0.0f && std::isfinite(m_topUpInterval)))
        f.Fail("m_topUpInterval", "must be a finite number of seconds, 0 or more");
}

void ElementShowcase::OnFirstFrame() {
    GameSceneManager* root = GameSceneManager::Instance();
    if (!root) {
        engine::Log::Error("ElementShowcase on '{}': no level root", GetObject().Name());
        return;
    }
    if (root->TimelineManager()) root->TimelineManager()->PauseTimeline();
    if (root->Player()) {
        root->Player()->Damageable()->SetMaxLife(k_unkillable, true);
        if (auto* pickaxes = root->Player()->GetComponentInChildren<Entity::Player::Pickaxe::PickaxesHolder>())
            pickaxes->GetObject().SetActive(false);
    }
    if (root->Elevator()) root->Elevator()->Damageable()->SetMaxLife(k_unkillable, true);

    engine::Scene& scene = *GetObject().GetScene();
    for (const PlacedTower& placed : m_towers) {
        engine::SceneObject& o = placed.Template->Instantiate({placed.Position.x, placed.Position.y, 0.0f}, scene);
        // Stored even when the object has no AbstractTower, to keep the index in step with
        // m_towers; TakeCards reports the empty entry.
        m_built.emplace_back(o.GetComponent<AbstractTower>());
    }
    while (static_cast<int>(m_crowd.size()) < m_monsterCount) SpawnOne();
}

// A tower's manager makes its lists at the tower's first frame, so the cards wait for the frame
// after it.
void ElementShowcase::TakeCards() {
    // m_built is empty when OnFirstFrame found no level root, hence the second bound.
    for (size_t i = 0; i < m_towers.size() && i < m_built.size(); ++i) {
        const PlacedTower& placed = m_towers[i];
        AbstractTower* tower = m_built[i].Get();
        Upgrade::TowerUpgradeManager* manager = tower ? tower->UpgradeManager() : nullptr;
        if (!manager) {
            engine::Log::Error("ElementShowcase on '{}': '{}' is no tower with an upgrade manager", GetObject().Name(),
                               placed.Template->Path());
            continue;
        }
        // A kind with no card left is logged and the rest are still taken, so the tower counts as
        // built all the same.
        for (const Upgrade::TowerUpgradeEnumList kind : placed.Upgrades)
            if (!manager->TakeNextUpgrade(kind))
                engine::Log::Error("ElementShowcase on '{}': '{}' has no card left of kind {}", GetObject().Name(),
                                   placed.Template->Path(), static_cast<int>(kind));
        ++m_towersBuilt;
    }
}

void ElementShowcase::OnFrame() {
    if (++m_frames == 2) TakeCards();
    m_untilTopUp -= engine::Time::DeltaTime();
    // The timer keeps running below 0 while the crowd is full, so the first loss is made up at
    // once. If four monsters vanish together then, with an interval of 0.25, the last replacement
    // comes about 0.75 seconds after the first.
    if (m_untilTopUp > 0.0f || MonstersAlive() >= m_monsterCount) return;
    // Entries of gone monsters are dropped only when one is added, which keeps the list from
    // growing without end; MonstersAlive skips them until then.
    std::erase_if(m_crowd, [](const engine::Ref<Entity::Monster>& m) {
        return !m.Get() || !m->GetObject().ActiveInHierarchy();
    });
    SpawnOne();
    m_untilTopUp = m_topUpInterval;
}

int ElementShowcase::MonstersAlive() const {
    return static_cast<int>(std::count_if(m_crowd.begin(), m_crowd.end(), [](const engine::Ref<Entity::Monster>& m) {
        return m.Get() && m->GetObject().ActiveInHierarchy();
    }));
}

void ElementShowcase::SpawnOne() {
    GameSceneManager* root = GameSceneManager::Instance();
    MonsterSpawnerManager* spawner = root ? root->MonsterSpawnerManager() : nullptr;
    if (!spawner || !m_monster) return;
    // The random offset lies within the unit circle, so scaling it keeps the spawn point within
    // m_crowdRadius of the centre.
    const engine::Vector2 at = m_crowdCentre + engine::Random::InsideUnitCircle() * m_crowdRadius;
    engine::SceneObject* o = spawner->SpawnMonsterAtPosition(m_monster.get(), at);
    // A failed spawn still counts, so that a broken crowd does not retry every frame.
    m_crowd.emplace_back(o ? o->GetComponent<Entity::Monster>() : nullptr);
}

}  // namespace Orvane::Construction::Tower
