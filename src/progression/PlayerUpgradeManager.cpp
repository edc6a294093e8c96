/*
 * Runs the player's card choices during a level. Initialize() builds one list per upgrade kind
 * from the data record and subscribes to the experience manager's LevelUp, and each level-up then
 * requests a choice. A chosen card goes to the base class first and then back to the experience
 * manager as a gain of 0, which can raise the next level and so request another choice.
 * LevelList() lets other components find a kind's list through the scene root, so the lists have
 * to be built before anyone subscribes to them.
 */
#include "src/progression/PlayerUpgradeManager.h"

#include "src/core/GameSceneManager.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/MetaUpgradeManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Upgrade {

void PlayerUpgradeManager::LoadFields(const engine::FieldReader& f) {
    UpgradeManager::LoadFields(f);
    f.Read("m_levelUpSound", m_levelUpSound);
    f.Read("m_upgradeListsData", m_upgradeListsData);
}

void PlayerUpgradeManager::Initialize() {
    UpgradeManager::Initialize();

    // Without data the lists are empty rather than absent, so appliers still find their kinds.
    static const auto k_noLists = std::make_shared<const PlayerUpgradeListsSO>();
    if (!m_upgradeListsData)
        engine::Log::Warning("PlayerUpgradeManager on {} has no m_upgradeListsData: no upgrade is offered",
                             GetObject().Name());
    const std::shared_ptr<const PlayerUpgradeListsSO> data = m_upgradeListsData ? m_upgradeListsData : k_noLists;
    const auto make = [&data](const auto& records) { return UpgradeList::Of(records, data); };
    m_speedUpgrades = make(data->SpeedUpgrades);
    m_pickaxeCount = make(data->PickaxeCountUpgrades);
    m_pickaxeStrenght = make(data->PickaxeStrengthUpgrades);
    m_carryingCapacity = make(data->UpgradeCarryingCapacities);
    m_experienceUpgrades = make(data->UpgradeExperienceGain);
    m_HPUpgradeCommon = make(data->UpgradeHPCommon);
    m_HPUpgradeRare = make(data->UpgradeHPRare);
    m_reflectDamages = make(data->ReflectDamagesUpgrade);
    m_rareOreCommon = make(data->RareOreUpgradeCommon);
    m_rareOreRare = make(data->RareOreUpgradeRare);
    m_fireCommon = make(data->FireUpgradeCommon);
    m_fireRare = make(data->FireUpgradeRare);
    m_fireEpic = make(data->FireUpgradeEpic);
    m_iceCommon = make(data->IceUpgradeCommon);
    m_iceRare = make(data->IceUpgradeRare);
    m_iceEpic = make(data->IceUpgradeEpic);
    m_electricityCommon = make(data->ElectricityUpgradeCommon);
    m_electricityRare = make(data->ElectricityUpgradeRare);
    m_electricityEpic = make(data->ElectricityUpgradeEpic);
    m_rockCommon = make(data->RockUpgradeCommon);
    m_rockRare = make(data->RockUpgradeRare);
    m_rockEpic = make(data->RockUpgradeEpic);
    m_applyFirePickaxe = make(data->ApplyFirePickaxe);
    m_applyIcePickaxe = make(data->ApplyIcePickaxe);
    m_applyElectricityPickaxe = make(data->ApplyElectricityPickaxe);
    m_applyRockPickaxe = make(data->ApplyRockPickaxe);

    // Cleared first so that a repeated call without a scene root or experience manager leaves no
    // old subscription behind. Only the experience component has to exist here; its own
    // Initialize() comes later, because it looks up the Player_XP list made above.
    m_levelUp.Reset();
    if (GameSceneManager* root = GameSceneManager::Instance())
        if (Experience::ExperienceManager* experience = root->ExperienceManager())
            m_levelUp = experience->LevelUp.Subscribe([this](int newLevel) { UpgradeManager_LevelUp(newLevel); });

    // Set last: OnFirstFrame() takes it as the sign that the lists exist.
    m_initialized = true;
    engine::Log::Info("Player upgrades initialised");
}

// Gives null outside a level, so callers test the result before subscribing, as ExperienceManager
// does.
UpgradeList* PlayerUpgradeManager::LevelList(PlayerUpgradeEnumList upgrade) {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root && root->PlayerUpgradeManager() ? root->PlayerUpgradeManager()->GetUpgradeList(upgrade) : nullptr;
}

// Before Initialize() the pointers are null. The manager keeps ownership, and a new Initialize()
// assigns new lists, so a returned pointer should not be held across it.
UpgradeList* PlayerUpgradeManager::GetUpgradeList(PlayerUpgradeEnumList upgrade) const {
    using P = PlayerUpgradeEnumList;
    switch (upgrade) {
        case P::None: return nullptr;
        case P::Player_PickaxeCount: return m_pickaxeCount.get();
        case P::Player_PickaxeStrength: return m_pickaxeStrenght.get();
        case P::Player_CarryingCapacity: return m_carryingCapacity.get();
        case P::Player_MoveSpeed: return m_speedUpgrades.get();
        case P::Player_HP_Common: return m_HPUpgradeCommon.get();
        case P::Player_HP_Rare: return m_HPUpgradeRare.get();
        // The epic health tier is the damage-reflection list; there is no separate epic HP list.
        case P::Player_HP_Epic: return m_reflectDamages.get();
        case P::Player_XP: return m_experienceUpgrades.get();
        case P::Player_RareOre_Common: return m_rareOreCommon.get();
        case P::Player_RareOre_Rare: return m_rareOreRare.get();
        case P::Element_Fire_Common: return m_fireCommon.get();
        case P::Element_Fire_Rare: return m_fireRare.get();
        case P::Element_Fire_Epic: return m_fireEpic.get();
        case P::Element_Ice_Common: return m_iceCommon.get();
        case P::Element_Ice_Rare: return m_iceRare.get();
        case P::Element_Ice_Epic: return m_iceEpic.get();
        case P::Element_Electicity_Common: return m_electricityCommon.get();
        case P::Element_Electicity_Rare: return m_electricityRare.get();
        case P::Element_Electicity_Epic: return m_electricityEpic.get();
        case P::Element_Rock_Common: return m_rockCommon.get();
        case P::Element_Rock_Rare: return m_rockRare.get();
        case P::Element_Rock_Epic: return m_rockEpic.get();
        case P::ApplyElement_Fire_PickAxe: return m_applyFirePickaxe.get();
        case P::ApplyElement_Ice_PickAxe: return m_applyIcePickaxe.get();
        case P::ApplyElement_Electricity_PickAxe: return m_applyElectricityPickaxe.get();
        case P::ApplyElement_Rock_PickAxe: return m_applyRockPickaxe.get();
    }
    return nullptr;
}

std::shared_ptr<Elements::ElementalEffectsList> PlayerUpgradeManager::GetUnlockedElementalEffects() const {
    // The lists are passed by position: fire, ice, electricity, rock.
    return MakeElementalEffects(m_applyFirePickaxe.get(), m_applyIcePickaxe.get(), m_applyElectricityPickaxe.get(),
                                m_applyRockPickaxe.get());
}

// The level number is unused: every level-up makes the same request.
void PlayerUpgradeManager::UpgradeManager_LevelUp(int) { OpenPlayerUpgradeChoice(); }

void PlayerUpgradeManager::OnFirstFrame() {
    // Without Initialize() there are no lists to draw cards from.
    if (!m_initialized) return;
    if (StartsWithUpgradeChoice(MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::StartWithUpgrade))) OpenPlayerUpgradeChoice();
}

// The level-up sound plays whether or not a card was drawn; a request that waits for another
// choice plays it when its turn comes.
void PlayerUpgradeManager::OpenPlayerUpgradeChoice() {
    // When the request has to wait, this call ends without log or sound, and the callback later
    // runs the whole method again. The callback captures nothing and gets its manager as a base
    // reference, so the cast relies on being handed a PlayerUpgradeManager.
    if (WaitForOpenChoice([](UpgradeManager& manager) { static_cast<PlayerUpgradeManager&>(manager).OpenPlayerUpgradeChoice(); }))
        return;
    engine::Log::Info("Player upgrade choice requested");
    OpenUpgradeChoice(GameUI::UpgradeMenu::PlayerUpgrade);
    engine::Audio::PlaySound(m_levelUpSound, 1.0f);
}

// A reroll takes the same path as a level-up, so it can wait for an open choice and plays the same
// sound.
void PlayerUpgradeManager::Reroll() { OpenPlayerUpgradeChoice(); }

void PlayerUpgradeManager::UpgradeChosen(const ChoiceOptionSO* choosenOption) {
    // The card is dealt with first, then a gain of 0 checks for a level already covered. Suppose
    // one orb left 25 experience and the next level needs 12: AddExperience(0) raises the level
    // and LevelUp, which requests the next choice, and then keeps 13. If the level after that
    // needs 15, the following card changes nothing and the chain ends.
    UpgradeManager::UpgradeChosen(choosenOption);
    if (GameSceneManager* root = GameSceneManager::Instance())
        if (Experience::ExperienceManager* experience = root->ExperienceManager()) experience->AddExperience(0);
}

}  // namespace Orvane::Upgrade
