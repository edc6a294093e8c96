/*
 * Turns the base record and the miner's current element upgrades into the live stats. Initialize
 * walks the element kinds once and hands each list's current record to ApplyRecord, then
 * subscribes to the same lists so that a later upgrade runs ApplyRecord again for its kind alone.
 * The numeric stats are always recomputed from the base, not from their present value, so
 * successive levels replace each other instead of compounding. The switches work differently:
 * ApplyRecord can only turn them on, and Initialize is where they are cleared.
 */
#include "src/defences/ElementalEffectManager.h"

#include "src/core/GameSceneManager.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Elements {

namespace {

using Orvane::Upgrade::AbstractUpgrade;

// Percent rule: the base raised by the record's percentage of itself; another record kind, or
// none, gives the base.
template <class R, class F>
float Percent(float base, const AbstractUpgrade* record, F boost) {
    // dynamic_cast of a null pointer gives null, so the single test below covers both a missing
    // record and one of another type.
    const auto* r = dynamic_cast<const R*>(record);
    // For example, a base of 10 with a boost of 50 gives 10 + 10 * 0.5 = 15.
    return r ? base + base * (boost(*r) / 100.0f) : base;
}

// Count rule: the base plus the record's bonus.
template <class R, class F>
int Count(int base, const AbstractUpgrade* record, F bonus) {
    const auto* r = dynamic_cast<const R*>(record);
    // The bonus counts from the base: with a base of 2, a record with bonus 1 gives 3, and a
    // following one with bonus 2 gives 4, not 5.
    return r ? base + bonus(*r) : base;
}

}  // namespace

void ElementalEffectManager::LoadFields(const engine::FieldReader& f) { f.Read("m_baseStats", m_baseStats); }

const Orvane::Environment::ElementalBaseStatsSO& ElementalEffectManager::BaseStats() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // when there is no record. Otherwise the reference points into the record held by m_baseStats
    // and must not be kept across SetBaseStats.
    static const Orvane::Environment::ElementalBaseStatsSO k_defaults;
    return m_baseStats ? *m_baseStats : k_defaults;
}

void ElementalEffectManager::Initialize() {
    GameSceneManager* root = GameSceneManager::Instance();
    // Without a level root the null manager leads to plain base values, and no list is followed.
    Initialize(root ? root->PlayerUpgradeManager() : nullptr);
}

void ElementalEffectManager::Initialize(const Orvane::Upgrade::PlayerUpgradeManager* upgrades) {
    if (!m_baseStats)
        engine::Log::Warning("ElementalEffectManager on {} has no m_baseStats: the elements use their default strength",
                             GetObject().Name());
    const Orvane::Environment::ElementalBaseStatsSO& base = BaseStats();
    // Dropped before new ones are added, so a repeated Initialize holds one subscription per list
    // rather than a growing pile.
    m_subscriptions.clear();
    // ApplyRecord only ORs into these switches, so without this reset a second Initialize would
    // keep those of the previous upgrades.
    m_fireBurnTransmitOnContact = m_doubleDamage = m_instantKill = m_rockPassThroughEnemies = false;

    // Lists 11 to 22 in order; the zap distance and the rock speed are base only.
    for (int k = static_cast<int>(Kind::Element_Fire_Common); k <= static_cast<int>(Kind::Element_Rock_Epic); ++k) {
        // Stepping through the kinds as integers relies on the element enumerators being
        // consecutive; keep them so when adding to the enum.
        const Kind kind = static_cast<Kind>(k);
        Orvane::Upgrade::UpgradeList* list = upgrades ? upgrades->GetUpgradeList(kind) : nullptr;
        // The call is made even without a record, because that is what writes the base value into
        // the stat.
        ApplyRecord(kind, list ? list->GetCurrentUpgrade() : nullptr);
        if (kind == Kind::Element_Electicity_Epic) m_zapMaxDistanceBetweenMonsters = base.ZapMaxDistanceBetweenMonsters;
    }
    m_rockSpeed = base.RockSpeed;

    if (upgrades)
        for (int k = static_cast<int>(Kind::Element_Fire_Common); k <= static_cast<int>(Kind::Element_Rock_Epic); ++k) {
            const Kind kind = static_cast<Kind>(k);
            // Subscribing comes after the first pass, so every stat already has a value when a
            // handler first runs. The lambda captures this, which is why the subscriptions live in
            // a member of the manager.
            if (Orvane::Upgrade::UpgradeList* list = upgrades->GetUpgradeList(kind))
                m_subscriptions.push_back(
                    list->Upgraded.Subscribe([this, kind](const AbstractUpgrade& record) { ApplyRecord(kind, &record); }));
        }

    m_initialized = true;
    engine::Log::Info("Elemental effects initialised");
}

void ElementalEffectManager::ApplyRecord(Kind kind, const AbstractUpgrade* record) {
    namespace U = Orvane::Upgrade;
    // Read again on each call, so after SetBaseStats an upgrade event already uses the new base
    // for its own stat, while the others wait for Initialize.
    const Orvane::Environment::ElementalBaseStatsSO& base = BaseStats();
    // A switch is on once its list has a level.
    const bool taken = record != nullptr;
    switch (kind) {
        case Kind::Element_Fire_Common:
            m_fireDamagePerSecond = Percent<U::UpgradeFireDamage>(base.DamagePerSeconds, record,
                                                                  [](const auto& r) { return r.DamagePercentageBoost; });
            break;
        case Kind::Element_Fire_Rare:
            m_fireMaxStack = Count<U::UpgradeFireStack>(base.Stack, record, [](const auto& r) { return r.StackBonus; });
            break;
        // The OR keeps the switch on even if a later call brings a null record.
        case Kind::Element_Fire_Epic: m_fireBurnTransmitOnContact = m_fireBurnTransmitOnContact || taken; break;
        case Kind::Element_Ice_Common:
            m_slowDownDuration = Percent<U::UpgradeIceDuration>(base.SpeedLooseDuration, record,
                                                                [](const auto& r) { return r.DurationPercentageBoost; });
            break;
        case Kind::Element_Ice_Rare:
            m_slowDownPercentage = Percent<U::UpgradeIceSlowdown>(base.SpeedLoosePercentage, record,
                                                                  [](const auto& r) { return r.SlowDownPercentageBoost; });
            break;
        case Kind::Element_Ice_Epic: m_doubleDamage = m_doubleDamage || taken; break;
        case Kind::Element_Electicity_Common:
            m_zapChainLength = Count<U::UpgadeZapChain>(base.ZapChainLenght, record, [](const auto& r) { return r.ZapLengthBonus; });
            break;
        case Kind::Element_Electicity_Rare:
            m_zapDamages = Percent<U::UpgadeZapDamage>(base.ZapDamage, record,
                                                       [](const auto& r) { return r.ZapDamagesPercentageBonus; });
            break;
        case Kind::Element_Electicity_Epic: m_instantKill = m_instantKill || taken; break;
        case Kind::Element_Rock_Common:
            m_rockLaunched = Count<U::UpgadeRockCount>(base.RockLaunched, record, [](const auto& r) { return r.RockCountBonus; });
            break;
        case Kind::Element_Rock_Rare:
            m_rockDamages = Percent<U::UpgadeRockDamage>(base.RockDamage, record,
                                                         [](const auto& r) { return r.RockDamagesPercentageBonus; });
            break;
        case Kind::Element_Rock_Epic: m_rockPassThroughEnemies = m_rockPassThroughEnemies || taken; break;
        default: break;
    }
}

}  // namespace Orvane::Elements
