#pragma once
// The base of the two owners of upgrades, the miner (PlayerUpgradeManager, one per level) and a
// tower (TowerUpgradeManager, one per tower): it owns the owner's upgrade lists, keyed by the kind
// enumeration T, and the state of the card draw: the copied rarity weights, the most cards one
// choice offers, and the counts of cards and of apply-element cards taken through this manager
// (counted per manager, never shared). AppliedUpgradeChanged carries the new count of chosen
// cards; UpgradeListCompleted says that no further card can be offered.

#include "src/data/UpgradeDropPercentagesSO.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace Orvane::Upgrade {

template <typename T>
class UpgradeManager : public engine::Component {
public:
    static constexpr int k_maxAppliedElement = 2;

    // Copies the three rarity weights; they are not refreshed afterwards. Without a weights record
    // the record's own defaults stand (logged as a warning).
    virtual void Initialize() {
        const UpgradeDropPercentagesSO defaults;
        const UpgradeDropPercentagesSO* weights = m_upgradeDropPercentages ? m_upgradeDropPercentages.get() : &defaults;
        if (!m_upgradeDropPercentages)
            engine::Log::Warning("{} on {} has no m_upgradeDropPercentages: the default weights apply", TypeName(),
                                 GetObject().Name());
        m_commonDropPercentage = weights->CommonDropPercentage;
        m_rareDropPercentage = weights->RareDropPercentage;
        m_epicDropPercentage = weights->EpicDropPercentage;
    }

    // The list of a kind; null for a kind without a list and before Initialize.
    virtual UpgradeList* GetUpgradeList(T upgrade) const = 0;
    // A new element model from the apply-element lists that have a level: fire, ice, electricity,
    // rock, in that order; empty when none has.
    virtual std::shared_ptr<Elements::ElementalEffectsList> GetUnlockedElementalEffects() const = 0;

    int AppliedUpgrade() const { return m_appliedUpgrade; }
    int AppliedElement() const { return m_appliedElement; }
    int ChoiceMaxCount() const { return m_choiceMaxCount; }
    float CommonDropPercentage() const { return m_commonDropPercentage; }
    float RareDropPercentage() const { return m_rareDropPercentage; }
    float EpicDropPercentage() const { return m_epicDropPercentage; }

    engine::Event<int> AppliedUpgradeChanged;
    engine::Event<> UpgradeListCompleted;

    // Fields: m_upgradeDropPercentages (an UpgradeDropPercentagesSO), m_upgradeSelectSound (a sound
    // group name), m_choiceMaxCount (default 3).
    void LoadFields(const engine::FieldReader& f) override {
        f.Read("m_upgradeDropPercentages", m_upgradeDropPercentages);
        f.Read("m_upgradeSelectSound", m_upgradeSelectSound);
        f.Read("m_choiceMaxCount", m_choiceMaxCount);
    }

protected:
    void OnAppliedUpgradeChange() { AppliedUpgradeChanged.Raise(m_appliedUpgrade); }
    void OnUpgradeListCompleted() { UpgradeListCompleted.Raise(); }

    static std::shared_ptr<Elements::ElementalEffectsList> MakeElementalEffects(const UpgradeList* fire,
                                                                                const UpgradeList* ice,
                                                                                const UpgradeList* electricity,
                                                                                const UpgradeList* rock) {
        const auto taken = [](const UpgradeList* list) { return list && list->GetCurrentUpgrade(); };
        Elements::ElementalEffectsList::Effects effects;
        if (taken(fire)) effects.push_back(std::make_shared<Elements::FireEffect>());
        if (taken(ice)) effects.push_back(std::make_shared<Elements::IceEffect>());
        if (taken(electricity)) effects.push_back(std::make_shared<Elements::ElectricityEffect>());
        if (taken(rock)) effects.push_back(std::make_shared<Elements::RockEffect>());
        return std::make_shared<Elements::ElementalEffectsList>(std::move(effects));
    }

    std::shared_ptr<const UpgradeDropPercentagesSO> m_upgradeDropPercentages;
    int m_appliedElement = 0;
    std::string m_upgradeSelectSound;
    float m_commonDropPercentage = 0.0f;
    float m_rareDropPercentage = 0.0f;
    float m_epicDropPercentage = 0.0f;
    int m_choiceMaxCount = 3;
    int m_appliedUpgrade = 0;
};

}  // namespace Orvane::Upgrade
