#pragma once
// The live element stats shared by the towers and the pickaxes: each stat is its base value from
// an ElementalBaseStatsSO, changed by the current record of at most one of the miner's element
// upgrade lists. Percent stats add that percentage of the base, count stats add the bonus, and
// switches turn on with the list's first level. The effects read the stats when they act, so a
// level taken mid-level reaches every later hit and tick.

#include "src/defences/ElementalBaseStatsSO.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Upgrade {
class AbstractUpgrade;
class PlayerUpgradeManager;
}  // namespace Orvane::Upgrade

namespace Orvane::Elements {

class ElementalEffectManager : public engine::Component {
public:
    // Computes every stat from the base and the level's player upgrade lists, then follows the
    // twelve element lists. Called once by the level root after the player upgrade manager.
    void Initialize();
    // The same from an explicit upgrade manager (null: the base values, no lists followed).
    void Initialize(const Orvane::Upgrade::PlayerUpgradeManager* upgrades);
    bool IsInitialized() const { return m_initialized; }

    float Fire_DamagePerSecond() const { return m_fireDamagePerSecond; }
    int Fire_MaxStack() const { return m_fireMaxStack; }
    bool Fire_BurnTransmitOnContact() const { return m_fireBurnTransmitOnContact; }
    float Ice_SlowDownDuration() const { return m_slowDownDuration; }
    float Ice_SlowDownPercentage() const { return m_slowDownPercentage; }
    bool Ice_DoubleDamage() const { return m_doubleDamage; }
    int Electricity_ZapChainLength() const { return m_zapChainLength; }
    float Electricity_ZapDamages() const { return m_zapDamages; }
    bool Electricity_InstantKill() const { return m_instantKill; }
    float Electricity_ZapMaxDistanceBetweenMonsters() const { return m_zapMaxDistanceBetweenMonsters; }
    int Rock_RockLaunched() const { return m_rockLaunched; }
    float Rock_RockDamages() const { return m_rockDamages; }
    bool Rock_RockPassThroughEnemies() const { return m_rockPassThroughEnemies; }
    float Rock_RockSpeed() const { return m_rockSpeed; }

    const Orvane::Environment::ElementalBaseStatsSO& BaseStats() const;
    // Replaces the base record; the stats follow at the next Initialize.
    void SetBaseStats(std::shared_ptr<const Orvane::Environment::ElementalBaseStatsSO> stats) { m_baseStats = std::move(stats); }

    // Fields: "m_baseStats" (an ElementalBaseStatsSO record; without one the record's defaults
    // serve, with a warning).
    void LoadFields(const engine::FieldReader& f) override;

private:
    using Kind = Orvane::Upgrade::PlayerUpgradeEnumList;

    // The stat of one list from its base and a record of that list (null: the base).
    void ApplyRecord(Kind kind, const Orvane::Upgrade::AbstractUpgrade* record);

    std::shared_ptr<const Orvane::Environment::ElementalBaseStatsSO> m_baseStats;
    float m_fireDamagePerSecond = 0.0f;
    int m_fireMaxStack = 0;
    bool m_fireBurnTransmitOnContact = false;
    float m_slowDownDuration = 0.0f;
    float m_slowDownPercentage = 0.0f;
    bool m_doubleDamage = false;
    int m_zapChainLength = 0;
    float m_zapDamages = 0.0f;
    bool m_instantKill = false;
    float m_zapMaxDistanceBetweenMonsters = 0.0f;
    int m_rockLaunched = 0;
    float m_rockDamages = 0.0f;
    bool m_rockPassThroughEnemies = false;
    float m_rockSpeed = 0.0f;

    bool m_initialized = false;
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace Orvane::Elements
