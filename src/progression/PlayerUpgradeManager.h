#pragma once
// The miner's upgrade manager, one per level, on the level's upgrade template object: the 26
// player lists made from the PlayerUpgradeListsSO when the level root initialises it, the lookup
// of a list by kind that every player-side applier uses, the pickaxes' element model, a card
// choice at every level-up and, when the shop's StartWithUpgrade is owned, a free one before the
// first frame. Without a lists record every list is empty (logged as a warning): nothing is
// offered.

#include "src/data/PlayerUpgradeListsSO.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeManager.h"

#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Orvane::Upgrade {

class PlayerUpgradeManager : public UpgradeManager<PlayerUpgradeEnumList> {
public:
    // Called once by the level root, before the elemental effects and the experience initialise:
    // the base weights, one new list per kind (no level taken), then the level-up subscription.
    void Initialize() override;
    bool IsInitialized() const { return m_initialized; }

    UpgradeList* GetUpgradeList(PlayerUpgradeEnumList upgrade) const override;
    // The running level's list of that kind; null outside a level.
    static UpgradeList* LevelList(PlayerUpgradeEnumList upgrade);
    std::shared_ptr<Elements::ElementalEffectsList> GetUnlockedElementalEffects() const override;

    // Handler of the experience's level-up: a choice whatever the level.
    void UpgradeManager_LevelUp(int newLevel);
    // A new draw for the open miner's menu, with the level-up sound again.
    void Reroll() override;

    // Whether the shop value of StartWithUpgrade gives a free choice at the start of the level.
    static bool StartsWithUpgradeChoice(float startWithUpgradeValue) { return startWithUpgradeValue >= 1.0f; }

    // Fields: those of UpgradeManager, m_levelUpSound (a sound group name), m_upgradeListsData
    // (a PlayerUpgradeListsSO).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // The base handling, then experience of 0: a level already covered by the stored experience
    // is raised at once and opens the next choice right after this one closed.
    void UpgradeChosen(const ChoiceOptionSO* choosenOption) override;
    // The start check: relies on the level root's first frame having initialised this manager.
    void OnFirstFrame() override;

private:
    void OpenPlayerUpgradeChoice();

    std::string m_levelUpSound;
    std::shared_ptr<const PlayerUpgradeListsSO> m_upgradeListsData;

    std::unique_ptr<UpgradeList> m_speedUpgrades;
    std::unique_ptr<UpgradeList> m_pickaxeCount;
    std::unique_ptr<UpgradeList> m_pickaxeStrenght;
    std::unique_ptr<UpgradeList> m_carryingCapacity;
    std::unique_ptr<UpgradeList> m_experienceUpgrades;
    std::unique_ptr<UpgradeList> m_HPUpgradeCommon;
    std::unique_ptr<UpgradeList> m_HPUpgradeRare;
    std::unique_ptr<UpgradeList> m_reflectDamages;
    std::unique_ptr<UpgradeList> m_rareOreCommon;
    std::unique_ptr<UpgradeList> m_rareOreRare;
    std::unique_ptr<UpgradeList> m_fireCommon;
    std::unique_ptr<UpgradeList> m_fireRare;
    std::unique_ptr<UpgradeList> m_fireEpic;
    std::unique_ptr<UpgradeList> m_iceCommon;
    std::unique_ptr<UpgradeList> m_iceRare;
    std::unique_ptr<UpgradeList> m_iceEpic;
    std::unique_ptr<UpgradeList> m_electricityCommon;
    std::unique_ptr<UpgradeList> m_electricityRare;
    std::unique_ptr<UpgradeList> m_electricityEpic;
    std::unique_ptr<UpgradeList> m_rockCommon;
    std::unique_ptr<UpgradeList> m_rockRare;
    std::unique_ptr<UpgradeList> m_rockEpic;
    std::unique_ptr<UpgradeList> m_applyFirePickaxe;
    std::unique_ptr<UpgradeList> m_applyIcePickaxe;
    std::unique_ptr<UpgradeList> m_applyElectricityPickaxe;
    std::unique_ptr<UpgradeList> m_applyRockPickaxe;

    engine::Subscription m_levelUp;
    bool m_initialized = false;
};

}  // namespace Orvane::Upgrade
