#pragma once
// The base of the two owners of upgrades, the miner (PlayerUpgradeManager, one per level) and a
// tower (TowerUpgradeManager, one per tower): it owns the owner's upgrade lists, keyed by the kind
// enumeration T, and the state of the card draw: the copied rarity weights, the most cards one
// choice offers, and the counts of cards and of apply-element cards taken through this manager
// (counted per manager, never shared). AppliedUpgradeChanged carries the new count of chosen
// cards; UpgradeListCompleted says that no further card can be offered.
//
// The draw: each kind with a level left offers the card of its next level, unless the card gives
// an element and this manager took k_maxAppliedElement of them, or the level's register has not
// fulfilled the card's requirement. Up to m_choiceMaxCount cards are picked without repeat, each by
// a roll over the three weights that names the pool tried first (Debug cards always come first).
// A request made while another choice is on the panel waits for it to end and draws only then,
// so the cap and the requirements are those of the moment it opens.

#include "src/core/GameSceneManager.h"
#include "src/data/ChoiceOptionSO.h"
#include "src/data/UpgradeDropPercentagesSO.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeList.h"
#include "src/progression/UpgradeRequirementsManager.h"
#include "src/ui/GameUIManager.h"
#include "src/ui/UpgradeMenu.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Upgrade {

// The card type, kind count and analytics event of each owner's kinds.
template <typename T>
struct UpgradeKinds;

template <>
struct UpgradeKinds<PlayerUpgradeEnumList> {
    using Card = ChoiceOptionPlayerUpgradeSO;
    static constexpr int k_count = k_playerUpgradeKindCount;
    static constexpr PlayerUpgradeEnumList k_firstApplyElement = PlayerUpgradeEnumList::ApplyElement_Fire_PickAxe;
    static void Report(GameAnalyticsEvent& analytics, const Card& card, int value) { analytics.PlayerUpgrade(card, value); }
};

template <>
struct UpgradeKinds<TowerUpgradeEnumList> {
    using Card = ChoiceOptionTowerUpgradeSO;
    static constexpr int k_count = k_towerUpgradeKindCount;
    static constexpr TowerUpgradeEnumList k_firstApplyElement = TowerUpgradeEnumList::ApplyElement_Fire_Tower;
    static void Report(GameAnalyticsEvent& analytics, const Card& card, int value) { analytics.TowerUpgrade(card, value); }
};

// The requirement an apply-element kind fulfils: fire, ice, electricity, rock in kind order.
template <typename T>
constexpr UpgradeRequirement AppliedElementRequirement(T kind) {
    const int element = static_cast<int>(kind) - static_cast<int>(UpgradeKinds<T>::k_firstApplyElement);
    return static_cast<UpgradeRequirement>(static_cast<int>(UpgradeRequirement::FireApplied) + element);
}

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

    // Draws again for the open menu of this manager, replacing its cards.
    virtual void Reroll() = 0;

    // The draw: at most m_choiceMaxCount cards, no card twice, in the order drawn.
    std::vector<const ChoiceOptionUpgradeSO*> GetLevelUpChoices() const {
        using Card = typename UpgradeKinds<T>::Card;
        const GameSceneManager* root = GameSceneManager::Instance();
        const UpgradeRequirementsManager* requirements = root ? root->UpgradeRequirementsManager() : nullptr;
        std::vector<const ChoiceOptionUpgradeSO*> candidates;
        for (int value = 0; value < UpgradeKinds<T>::k_count; ++value) {
            const UpgradeList* list = GetUpgradeList(static_cast<T>(value));
            if (!list || !list->HasMoreUpgrade()) continue;
            const auto* card = dynamic_cast<const Card*>(list->GetNextUpgradeChoice());
            if (!card) continue;  // the data refuses a level without its card
            if (card->IsApplyElement && m_appliedElement >= k_maxAppliedElement) continue;
            // Without a register only the cards that need nothing are offered.
            const bool fulfilled = requirements ? requirements->CompletedRequirement(card->Requirement)
                                                : card->Requirement == UpgradeRequirement::None;
            if (!fulfilled) continue;
            candidates.push_back(card);
        }
        std::vector<const ChoiceOptionUpgradeSO*> drawn;
        for (int i = 0; i < m_choiceMaxCount && !candidates.empty(); ++i) {
            const int picked = GetRandomWeightedElement(candidates);
            drawn.push_back(candidates[static_cast<size_t>(picked)]);
            candidates.erase(candidates.begin() + picked);
        }
        return drawn;
    }

    // Fields: m_upgradeDropPercentages (an UpgradeDropPercentagesSO), m_upgradeSelectSound (a sound
    // group name), m_choiceMaxCount (default 3).
    void LoadFields(const engine::FieldReader& f) override {
        f.Read("m_upgradeDropPercentages", m_upgradeDropPercentages);
        f.Read("m_upgradeSelectSound", m_upgradeSelectSound);
        f.Read("m_choiceMaxCount", m_choiceMaxCount);
    }

protected:
    // While another choice is on the panel (and not being rerolled), keeps `request` to run when
    // that choice ends and returns true; the request is dropped if this manager is gone by then.
    bool WaitForOpenChoice(std::function<void(UpgradeManager&)> request) {
        const GameSceneManager* root = GameSceneManager::Instance();
        GameUI::GameUIManager* ui = root ? root->GameUI() : nullptr;
        if (!ui || !ui->IsChoiceBusy()) return false;
        ui->WaitForChoice([self = engine::Ref<UpgradeManager>(this), request = std::move(request)] {
            if (UpgradeManager* manager = self.Get()) request(*manager);
        });
        return true;
    }

    // Draws and, when a card came out, opens the panel with a pick that goes to UpgradeChosen.
    // Returns whether the panel opened.
    bool OpenUpgradeChoice(GameUI::UpgradeMenu menu) {
        const GameSceneManager* root = GameSceneManager::Instance();
        GameUI::GameUIManager* ui = root ? root->GameUI() : nullptr;
        const std::vector<const ChoiceOptionUpgradeSO*> cards = GetLevelUpChoices();
        if (cards.empty() || !ui) return false;
        ui->OpenUpgradeChoice(
            cards,
            [self = engine::Ref<UpgradeManager>(this)](const ChoiceOptionSO* option) {
                if (UpgradeManager* manager = self.Get()) manager->UpgradeChosen(option);
            },
            menu);
        return true;
    }

    // The chosen card: requirement and element count, analytics with the level's index, the list's
    // advance, the count of chosen cards, the select sound, and UpgradeListCompleted when nothing
    // is left to draw. A card of another owner's kinds is refused.
    virtual void UpgradeChosen(const ChoiceOptionSO* choosenOption) {
        using Kinds = UpgradeKinds<T>;
        const auto* card = dynamic_cast<const typename Kinds::Card*>(choosenOption);
        if (!card) {
            engine::Log::Error("{} on {} was handed a card that is not one of its kinds", TypeName(), GetObject().Name());
            return;
        }
        UpgradeList* list = GetUpgradeList(card->Upgrade);
        if (!list || !list->HasMoreUpgrade()) {
            engine::Log::Error("{} on {} has no level left for the card '{}'", TypeName(), GetObject().Name(), card->Name);
            return;
        }
        CheckElementalRequirementCompleted(card->Upgrade);
        const GameSceneManager* root = GameSceneManager::Instance();
        if (GameAnalyticsEvent* analytics = root ? root->GameAnalyticsEvent() : nullptr)
            Kinds::Report(*analytics, *card, list->UpgradeIndexForAnalytics());
        list->Upgrade();
        ++m_appliedUpgrade;
        OnAppliedUpgradeChange();
        engine::Audio::PlaySound(m_upgradeSelectSound, 1.0f);
        if (GetLevelUpChoices().empty()) OnUpgradeListCompleted();
    }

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

    // A position in `list`: the first Debug card, else a card of the pool the roll names, falling
    // back to the other pools in a fixed order when that one is empty.
    int GetRandomWeightedElement(const std::vector<const ChoiceOptionUpgradeSO*>& list) const {
        std::array<std::vector<int>, 4> pools;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            const int rarity = static_cast<int>(list[static_cast<size_t>(i)]->Rarity);
            pools[static_cast<size_t>(rarity >= 0 && rarity < 4 ? rarity : 0)].push_back(i);
        }
        const auto& debug = pools[static_cast<size_t>(UpgradeRarity::Debug)];
        if (!debug.empty()) return debug.front();

        const float total = (m_commonDropPercentage + m_rareDropPercentage) + m_epicDropPercentage;
        const float roll = engine::Random::Range(0.0f, total);
        const float common = m_commonDropPercentage;
        const float commonRare = common + m_rareDropPercentage;
        using R = UpgradeRarity;
        std::array<R, 3> order{R::Common, R::Rare, R::Epic};
        if (roll > commonRare) order = {R::Epic, R::Rare, R::Common};
        else if (roll > common) order = {R::Rare, R::Common, R::Epic};
        for (R rarity : order) {
            const auto& pool = pools[static_cast<size_t>(rarity)];
            if (!pool.empty()) return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pool.size())))];
        }
        return 0;  // not reached: the list is never empty here
    }

    // An apply-element card fulfils its element's requirement for the whole level and counts
    // towards this manager's cap; other kinds do nothing.
    void CheckElementalRequirementCompleted(T upgrade) {
        if (!IsApplyElementKind(upgrade)) return;
        const GameSceneManager* root = GameSceneManager::Instance();
        if (UpgradeRequirementsManager* requirements = root ? root->UpgradeRequirementsManager() : nullptr)
            requirements->CompleteRequirement(AppliedElementRequirement(upgrade));
        ++m_appliedElement;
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
