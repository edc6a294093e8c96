/*
 * Turns a tower's data and upgrades into stats and fires on a timer. At the first frame Setup
 * fills the stats, the elevator's position and the sprite's resting scale, then subscribes so that
 * later upgrades recompute what they affect. OnFrame counts the timer down, gathers the monsters
 * in range, picks the one nearest the elevator and hands it to Aim, which can deal damage through
 * Hit. The stats are cached, so a change to their sources shows only once the matching Compute
 * method has run again.
 */
#include "src/defences/AbstractTower.h"

#include "src/actors/Monster.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/defences/Elevator.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/MetaUpgradeEnumList.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

#include <fmt/format.h>

#include <limits>
#include <string>

namespace Orvane::Construction::Tower {

using Orvane::Upgrade::TowerUpgradeEnumList;

namespace {

// The boost of a list's current level, 0 before its first level or without the list.
template <typename R, typename Get>
float CurrentBoost(const Orvane::Upgrade::TowerUpgradeManager* manager, TowerUpgradeEnumList kind, Get get) {
    const Orvane::Upgrade::UpgradeList* list = manager ? manager->GetUpgradeList(kind) : nullptr;
    const R* record = list ? list->GetCurrentUpgradeAs<R>() : nullptr;
    return record ? get(*record) : 0.0f;
}

// Both boosts are percentages of the base and add up instead of compounding: base 10 with 20 and
// 10 gives 10 + 2 + 1 = 13, not 13.2.
float Boosted(float base, float common, float rare) { return base + base * common / 100.0f + base * rare / 100.0f; }

}  // namespace

float AbstractTower::ShotInterval(float baseFireRate, float fireRateStat) {
    // F x F / F may round away from F: without a boost the interval is F itself. A stat at or
    // below 0 (negative boosts) would give no interval or a negative one: the base stands.
    if (baseFireRate == fireRateStat) return baseFireRate;
    if (!(fireRateStat > 0.0f)) return baseFireRate;
    // The stat is a boosted copy of the base, so base / stat is the factor that shortens the
    // interval: base 2 with a 50 percent boost has stat 3 and waits 2 x 2 / 3 = 1.33 seconds.
    return baseFireRate * baseFireRate / fireRateStat;
}

// The thresholds must ascend, since the loop stops at the first one above `applied`. With
// thresholds 0, 3, 6 and three skins, 4 applied upgrades pass two thresholds and give index 1;
// with two skins, 9 applied stop at k = 2 and also give 1.
int AbstractTower::SkinIndexFor(int applied, std::span<const int32_t> thresholds, int skinCount) {
    int k = 0;
    for (int32_t threshold : thresholds) {
        if (k >= skinCount || threshold > applied) break;
        ++k;
    }
    return k > 0 ? k - 1 : 0;
}

float AbstractTower::ShotIntervalNow() const { return ShotInterval(m_towerData ? m_towerData->FireRate : 0.0f, m_fireRate); }

void AbstractTower::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("m_towerData", m_towerData);
    if (!m_towerData) f.Fail("m_towerData", "a tower needs its data");
    f.ReadRequired("m_shootingOrigin", m_shootingOrigin);
    f.Read("m_animMaxSize", m_animMaxSize);
    f.Read("m_animDuration", m_animDuration);
    f.ReadRequired("m_towerSprite", m_towerSprite);
    f.ReadRequired("m_skinLevelSO", m_skinLevelSO);
    if (!m_skinLevelSO) f.Fail("m_skinLevelSO", "a tower needs its skin thresholds");
    if (const engine::FieldReader::Json* list = f.ReadJson("m_skins")) {
        if (!list->is_array()) f.Fail("m_skins", "expected an array of sprite names \"sheet#sprite\"");
        for (const auto& entry : *list) {
            if (!entry.is_string()) f.Fail("m_skins", "each skin must be a sprite name \"sheet#sprite\"");
            try {
                // The order in the list matters: skin i belongs to threshold i of m_skinLevelSO.
                m_skins.push_back(engine::SpriteAssets::GetSprite(entry.get<std::string>()));
            } catch (const std::exception& e) {
                f.Fail("m_skins", fmt::format("cannot load \"{}\": {}", entry.get<std::string>(), e.what()));
            }
        }
    }
    if (m_skins.empty()) f.Fail("m_skins", "a tower needs at least one skin");
}

engine::SceneObject& AbstractTower::ShootingOrigin() const {
    return m_shootingOrigin ? *m_shootingOrigin.Get() : GetObject();
}

void AbstractTower::OnFirstFrame() { Setup(); }

void AbstractTower::Setup() {
    Orvane::Upgrade::TowerUpgradeManager* manager = UpgradeManager();
    if (manager) manager->Initialize();
    // The first shot waits one full unboosted FireRate; boosts count from the interval set after
    // that shot.
    m_shootTimer = m_towerData->FireRate;

    GameSceneManager* root = GameSceneManager::Instance();
    m_monsterLayer = root && root->LayerManager() ? root->LayerManager()->Monsters : 0;
    Orvane::Construction::Elevator::Elevator* elevator = root ? root->Elevator() : nullptr;
    if (!elevator) {
        const auto found = engine::SceneManager::FindObjectsByType<Orvane::Construction::Elevator::Elevator>();
        elevator = found.empty() ? nullptr : found.front();
    }
    // Copied once: the target choice in OnFrame keeps using this point even if the elevator moves
    // later.
    if (elevator)
        m_elevatorLocation = elevator->GetTransform().Position();
    else
        engine::Log::Error("Tower {} finds no elevator: it aims at the monsters nearest the origin", GetObject().Name());
    // Taken before any Bump has run, because Bump multiplies this scale and returns to it.
    if (m_towerSprite) m_spriteInitialScale = m_towerSprite->GetTransform().LocalScale();
    // Has to be set before ComputeDamage, which reads it.
    m_metaDamageMultiplier = root && root->MetaUpgradeManager()
                                 ? root->MetaUpgradeManager()->GetValueForUpgrade(Orvane::MetaUpgradeEnumList::TowerDamageMultiplier)
                                 : 0.0f;

    ComputeFireRate();
    ComputeRange();
    ComputeDamage();
    m_elementalEffectsModel = manager ? manager->GetUnlockedElementalEffects() : nullptr;

    if (manager) {
        // The stored handler outlives Setup, so it captures only `this` and the member pointer by
        // value; the references of the outer lambda are used only while Setup runs.
        const auto on = [&](TowerUpgradeEnumList kind, void (AbstractTower::*recompute)()) {
            if (Orvane::Upgrade::UpgradeList* list = manager->GetUpgradeList(kind))
                m_subscriptions.push_back(list->Upgraded.Subscribe([this, recompute](const Orvane::Upgrade::AbstractUpgrade&) {
                    (this->*recompute)();
                }));
        };
        // The lists subscribed here must match those the Compute methods read, or an upgrade would
        // leave the old stat standing. Damage pairs Common with Epic, where the other two pair
        // Common with Rare.
        on(TowerUpgradeEnumList::Tower_FireRate_Common, &AbstractTower::ComputeFireRate);
        on(TowerUpgradeEnumList::Tower_FireRate_Rare, &AbstractTower::ComputeFireRate);
        on(TowerUpgradeEnumList::Tower_Range_Common, &AbstractTower::ComputeRange);
        on(TowerUpgradeEnumList::Tower_Range_Rare, &AbstractTower::ComputeRange);
        on(TowerUpgradeEnumList::Tower_Damage_Common, &AbstractTower::ComputeDamage);
        on(TowerUpgradeEnumList::Tower_Damage_Epic, &AbstractTower::ComputeDamage);
        for (TowerUpgradeEnumList kind : {TowerUpgradeEnumList::ApplyElement_Fire_Tower, TowerUpgradeEnumList::ApplyElement_Ice_Tower,
                                          TowerUpgradeEnumList::ApplyElement_Electricity_Tower,
                                          TowerUpgradeEnumList::ApplyElement_Rock_Tower})
            if (Orvane::Upgrade::UpgradeList* list = manager->GetUpgradeList(kind))
                m_subscriptions.push_back(list->Upgraded.Subscribe([this](const Orvane::Upgrade::AbstractUpgrade&) {
                    if (Orvane::Upgrade::TowerUpgradeManager* m = UpgradeManager())
                        m_elementalEffectsModel = m->GetUnlockedElementalEffects();
                }));
        m_subscriptions.push_back(manager->AppliedUpgradeChanged.Subscribe([this](int applied) { UpdateSkin(applied); }));
    }
    // m_skinIndex starts at -1, which no index from SkinIndexFor equals, so this first call puts a
    // skin on the sprite.
    UpdateSkin(0);
}

void AbstractTower::ComputeFireRate() {
    using R = Orvane::Upgrade::UpgradeTowerFireRate;
    const auto get = [](const R& r) { return r.FireRatePercentageBoost; };
    const Orvane::Upgrade::TowerUpgradeManager* manager = UpgradeManager();
    m_fireRate = Boosted(m_towerData->FireRate, CurrentBoost<R>(manager, TowerUpgradeEnumList::Tower_FireRate_Common, get),
                         CurrentBoost<R>(manager, TowerUpgradeEnumList::Tower_FireRate_Rare, get));
}

void AbstractTower::ComputeRange() {
    using R = Orvane::Upgrade::UpgradeTowerRange;
    const auto get = [](const R& r) { return r.RangePercentageBoost; };
    const Orvane::Upgrade::TowerUpgradeManager* manager = UpgradeManager();
    m_range = Boosted(m_towerData->Range, CurrentBoost<R>(manager, TowerUpgradeEnumList::Tower_Range_Common, get),
                      CurrentBoost<R>(manager, TowerUpgradeEnumList::Tower_Range_Rare, get));
}

void AbstractTower::ComputeDamage() {
    using R = Orvane::Upgrade::UpgradeTowerDamage;
    const auto get = [](const R& r) { return r.DamagePercentageBoost; };
    const Orvane::Upgrade::TowerUpgradeManager* manager = UpgradeManager();
    // The bought multiplier is a fraction and raises the base first; the upgrade boosts are
    // percentages of that raised base. Damage 10 with multiplier 0.2 and a common boost of 50
    // gives 12 + 6 = 18.
    m_damage = Boosted(m_towerData->Damage * (1.0f + m_metaDamageMultiplier),
                       CurrentBoost<R>(manager, TowerUpgradeEnumList::Tower_Damage_Common, get),
                       CurrentBoost<R>(manager, TowerUpgradeEnumList::Tower_Damage_Epic, get));
}

void AbstractTower::UpdateSkin(int applied) {
    const int index = SkinIndexFor(applied, m_skinLevelSO->UpgradeCountForUpgrade, static_cast<int>(m_skins.size()));
    if (index == m_skinIndex || m_skins.empty()) return;
    m_skinIndex = index;
    if (m_towerSprite) m_towerSprite->SetSprite(m_skins[static_cast<size_t>(index)]);
}

void AbstractTower::OnFrame() {
    // A pause stops the timer; without this a tower with no interval would fire every paused frame.
    if (!(engine::Time::DeltaTime() > 0.0f)) return;
    if (m_shootTimer > 0.0f) {
        m_shootTimer -= engine::Time::DeltaTime();
        return;
    }
    const engine::Vector3 origin = ShootingOrigin().GetTransform().Position();
    // Range is measured from the shooting origin, while the choice below goes by distance to the
    // elevator, so the target may not be the monster closest to the tower.
    engine::Physics2D::OverlapCircleAll({origin.x, origin.y}, m_range, m_monsterLayer, m_colliders);
    engine::Collider2D* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::Collider2D* collider : m_colliders) {
        const engine::Vector3 d = collider->GetTransform().Position() - m_elevatorLocation;
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        if (squared < best) {
            best = squared;
            nearest = collider;
        }
    }
    Orvane::Entity::Monster* target = nearest ? nearest->GetObject().GetComponent<Orvane::Entity::Monster>() : nullptr;
    // The timer stays run out here, so a tower without a target searches again in each unpaused
    // frame and shoots as soon as one comes into range.
    if (!target) return;
    Aim(*target, m_colliders);
    if (m_towerSprite) StartRoutine(Bump(m_animDuration, m_animMaxSize));
    // Set rather than added to, so the time by which the countdown overshot 0 is dropped.
    m_shootTimer = ShotIntervalNow();
}

void AbstractTower::Hit(Orvane::Entity::Monster& monster, engine::Vector2 direction) {
    auto payload = m_elementalEffectsModel ? m_elementalEffectsModel->Clone(&monster) : nullptr;
    // `direction` is not normalized here, so its length scales the knockback along with
    // KnockbackStrength.
    monster.TakeDamage(m_damage, this, direction * m_towerData->KnockbackStrength, m_towerData->KnockbackDuration,
                       std::move(payload));
}

// Scales the sprite up to `amplitude` over the first half and back over the second. With duration
// 0.3 and amplitude 1.2, the factor is 1.1 after 0.075 seconds. A duration of 0 or less skips both
// loops, and with them the division by `half`.
engine::Routine AbstractTower::Bump(float duration, float amplitude) {
    const float half = duration * 0.5f;
    const auto apply = [this](float factor) {
        if (engine::SpriteRenderer* sprite = m_towerSprite.Get())
            sprite->GetTransform().SetLocalScale(
                {m_spriteInitialScale.x * factor, m_spriteInitialScale.y * factor, m_spriteInitialScale.z});
    };
    for (float elapsed = 0.0f; elapsed < half; elapsed += engine::Time::DeltaTime()) {
        apply(1.0f + (amplitude - 1.0f) * elapsed / half);
        co_await engine::NextFrame{};
    }
    for (float elapsed = 0.0f; elapsed < half; elapsed += engine::Time::DeltaTime()) {
        apply(amplitude + (1.0f - amplitude) * elapsed / half);
        co_await engine::NextFrame{};
    }
    // The loop ends before its factor reaches 1, so the exact resting scale is put back here.
    apply(1.0f);
}

}  // namespace Orvane::Construction::Tower
