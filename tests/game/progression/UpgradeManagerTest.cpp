// The upgrade managers over the shipped lists: the miner's 26 lists made at the level's start and
// their lookup by kind, the current records and Upgraded notifications through them, the element
// model in fire, ice, electricity, rock order, the choice requested at each level-up, the start
// check, and towers of one template that keep separate lists.

#include "game/progression/UpgradeTestSupport.h"

#include "src/data/PlayerUpgradeListsSO.h"
#include "src/data/TowerUpgradeListsSO.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace gametest {
namespace {

using namespace Orvane::Upgrade;
using P = PlayerUpgradeEnumList;
using T = TowerUpgradeEnumList;

// The element kinds of a model, in order.
std::vector<const std::type_info*> Kinds(const Orvane::Elements::ElementalEffectsList& model) {
    // Returns addresses of type_info objects, so comparing two results compares pointers in order.
    // A model with the right elements in another order therefore counts as different.
    std::vector<const std::type_info*> out;
    for (const auto& effect : model.Elements()) {
        // The operand must be the element itself, reached through a reference: typeid then looks
        // up its dynamic type, while typeid of the pointer would give the pointer's type for every
        // element.
        const auto& element = *effect;
        out.push_back(&typeid(element));
    }
    return out;
}

class UpgradeManagers : public UpgradeTest {
protected:
    // The null check is an EXPECT because gtest's fatal assertions return without a value, which
    // does not compile in a function that returns a reference.
    PlayerUpgradeManager& LevelManager() {
        Orvane::GameSceneManager& root = LoadLevel("Level_1");
        EXPECT_NE(root.PlayerUpgradeManager(), nullptr);
        return *root.PlayerUpgradeManager();
    }
};

TEST_F(UpgradeManagers, ThePlayersListsAreMadeFromItsDataAtTheLevelStart) {
    PlayerUpgradeManager& manager = LevelManager();
    // This copy of the data is what the manager's lists are measured against below. Counts are
    // compared by value, but the first reflected-damage card is compared by address, so both sides
    // must hold the same card object.
    const auto data = engine::Assets::Load<PlayerUpgradeListsSO>("data/upgrades/PlayerUpgradeLists");
    EXPECT_EQ(ErrorCount(m_log), 0u);
    ASSERT_TRUE(manager.IsInitialized());

    EXPECT_EQ(manager.GetUpgradeList(P::None), nullptr);
    // The 26 lists belong to kinds 1 to 26, so 27 is the first value past the end and -1 lies
    // below the enum. Both must give null instead of indexing out of range.
    EXPECT_EQ(manager.GetUpgradeList(static_cast<P>(27)), nullptr);
    EXPECT_EQ(manager.GetUpgradeList(static_cast<P>(-1)), nullptr);
    for (int kind = 1; kind < k_playerUpgradeKindCount; ++kind) {
        const UpgradeList* list = manager.GetUpgradeList(static_cast<P>(kind));
        ASSERT_NE(list, nullptr) << kind;
        // An index of -1 means that no level has been taken, so the next choice is the card of the
        // first record.
        EXPECT_EQ(list->UpgradeIndex(), -1) << kind;
        ASSERT_TRUE(list->HasMoreUpgrade()) << kind;
        // The cast gives null when the card is of another class, and the assertion after it stops
        // the test before the card is read.
        const auto* card = dynamic_cast<const ChoiceOptionPlayerUpgradeSO*>(list->GetNextUpgradeChoice());
        ASSERT_NE(card, nullptr) << kind;
        EXPECT_EQ(static_cast<int>(card->Upgrade), kind) << "the list of a kind offers that kind's cards";
    }
    // The epic life kind is the reflected-damage list.
    const UpgradeList* reflect = manager.GetUpgradeList(P::Player_HP_Epic);
    EXPECT_EQ(reflect->Count(), static_cast<int>(data->ReflectDamagesUpgrade.size()));
    EXPECT_EQ(reflect->GetNextUpgradeChoice(), data->ReflectDamagesUpgrade[0].ChoiceData.get());
    EXPECT_EQ(manager.GetUpgradeList(P::Player_HP_Common)->Count(), static_cast<int>(data->UpgradeHPCommon.size()));
    EXPECT_EQ(manager.GetUpgradeList(P::Player_HP_Rare)->Count(), static_cast<int>(data->UpgradeHPRare.size()));

    // The three shares are percentages of one draw and add up: 70 + 25 + 5 = 100. Changing one in
    // the data means changing another with it.
    EXPECT_FLOAT_EQ(manager.CommonDropPercentage(), 70.0f);
    EXPECT_FLOAT_EQ(manager.RareDropPercentage(), 25.0f);
    EXPECT_FLOAT_EQ(manager.EpicDropPercentage(), 5.0f);
    EXPECT_EQ(manager.ChoiceMaxCount(), 3);
    EXPECT_EQ(manager.AppliedUpgrade(), 0);
    EXPECT_EQ(manager.AppliedElement(), 0);
}

TEST_F(UpgradeManagers, AppliersSeeTheCurrentRecordOfTheirKind) {
    PlayerUpgradeManager& manager = LevelManager();
    UpgradeList& speed = *manager.GetUpgradeList(P::Player_MoveSpeed);
    std::vector<float> seen;
    auto sub = speed.Upgraded.Subscribe([&](const AbstractUpgrade& record) {
        // A dynamic_cast to a reference throws std::bad_cast when the record is of another class,
        // so a notification carrying the wrong kind of record fails the test here.
        seen.push_back(dynamic_cast<const UpgradeMovementSpeed&>(record).BaseSpeedMultiplier);
    });
    EXPECT_EQ(speed.GetCurrentUpgrade(), nullptr) << "base value until the first level";
    speed.Upgrade();
    speed.Upgrade();
    // Fatal, because the next lines index both entries. Two upgrades must raise two notifications,
    // each with the record just reached: 1.1 first, then 1.2.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 1.1f);
    EXPECT_FLOAT_EQ(seen[1], 1.2f);
    EXPECT_FLOAT_EQ(speed.GetCurrentUpgradeAs<UpgradeMovementSpeed>()->BaseSpeedMultiplier, 1.2f);
    EXPECT_EQ(manager.GetUpgradeList(P::Player_XP)->UpgradeIndex(), -1) << "other kinds untouched";
}

TEST_F(UpgradeManagers, TheElementModelFollowsTheApplyListsInElementOrder) {
    PlayerUpgradeManager& manager = LevelManager();
    EXPECT_TRUE(manager.GetUnlockedElementalEffects()->Elements().empty());

    // Rock is applied before fire on purpose: the model below still lists fire first, which shows
    // that its order comes from the elements and not from the order in which they were taken.
    manager.GetUpgradeList(P::ApplyElement_Rock_PickAxe)->Upgrade();
    UpgradeList& fire = *manager.GetUpgradeList(P::ApplyElement_Fire_PickAxe);
    int fireRaised = 0;
    auto sub = fire.Upgraded.Subscribe([&](const AbstractUpgrade&) { ++fireRaised; });
    fire.Upgrade();
    const auto model = manager.GetUnlockedElementalEffects();
    EXPECT_EQ(Kinds(*model), (std::vector<const std::type_info*>{&typeid(Orvane::Elements::FireEffect),
                                                                  &typeid(Orvane::Elements::RockEffect)}));

    // The apply list has one level: taking it again keeps the element and raises nothing.
    EXPECT_FALSE(fire.HasMoreUpgrade());
    fire.Upgrade();
    EXPECT_EQ(fireRaised, 1);
    EXPECT_EQ(Kinds(*manager.GetUnlockedElementalEffects()), Kinds(*model));
    // The first model is still held at this point, so a newly built one cannot happen to get the
    // same address. The line above shows that the two are equal in content.
    EXPECT_NE(manager.GetUnlockedElementalEffects(), model) << "a new model at every call";
}

TEST_F(UpgradeManagers, EachLevelUpRequestsAChoiceWithTheLevelUpSound) {
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    // The level runs for two steps before the count, so that a free choice requested at its start
    // would show up in the log.
    Step(2);
    // The shop's StartWithUpgrade is not owned: no free choice at the start.
    EXPECT_EQ(CountWith(m_log, "Player upgrade choice requested"), 0u);
    // Drops what was recorded while the level loaded, since the checks at the end depend on the
    // exact number and position of the sounds.
    engine::Audio::Recorder()->ClearPlayed();

    // Both events are raised with no step between them, as when one gain of experience crosses two
    // levels. The second must be queued, not lost and not opened over the first.
    root.ExperienceManager()->LevelUp.Raise(2);
    root.ExperienceManager()->LevelUp.Raise(3);
    // The second level-up waits for the first choice to end.
    EXPECT_EQ(CountWith(m_log, "Player upgrade choice requested"), 1u);
    Orvane::GameUI::ChoicePanel& panel = *root.GameUI()->GetChoicePanel();
    ASSERT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.Cards().size(), 3u);
    // Choosing ends the first choice and opens the waiting one inside the same call: no step
    // follows, yet the request count is already 2 and the panel is open.
    panel.Choose(panel.Cards().front());
    EXPECT_EQ(CountWith(m_log, "Player upgrade choice requested"), 2u);
    EXPECT_TRUE(panel.IsOpen());
    const auto& played = engine::Audio::Recorder()->Played();
    // The order tells when the second level-up sound plays. It comes after the select sound, so it
    // belongs to the opening of the second choice and not to the event, which was raised before
    // the first card was chosen.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].group, "SFX_Player_LevelUp");
    EXPECT_EQ(played[1].group, "SFX_UI_UpgradeSelect");
    EXPECT_EQ(played[2].group, "SFX_Player_LevelUp");
}

// The owned level arrives as a float, so the threshold is tested on both sides: 0.5 is not enough,
// 1.0 is.
TEST(StartCheck, AFreeChoiceNeedsAtLeastOneOwnedLevel) {
    EXPECT_FALSE(PlayerUpgradeManager::StartsWithUpgradeChoice(0.0f));
    EXPECT_FALSE(PlayerUpgradeManager::StartsWithUpgradeChoice(0.5f));
    EXPECT_TRUE(PlayerUpgradeManager::StartsWithUpgradeChoice(1.0f));
    EXPECT_TRUE(PlayerUpgradeManager::StartsWithUpgradeChoice(2.0f));
}

TEST(UpgradeManagerBeforeInitialize, EveryKindHasNoList) {
    // The object is detached and Initialize is not called, so the manager is queried in the state
    // it has right after being added. It must answer with null lists and an empty model, not fail.
    auto object = engine::SceneObject::CreateDetached("upgrades");
    auto& manager = object->AddComponent<PlayerUpgradeManager>();
    for (int kind = 0; kind < k_playerUpgradeKindCount; ++kind)
        EXPECT_EQ(manager.GetUpgradeList(static_cast<P>(kind)), nullptr) << kind;
    EXPECT_TRUE(manager.GetUnlockedElementalEffects()->Elements().empty());
}

// The values starting with "@" point to the shipped data, which the test's asset folder shows
// through links, so this bare tower works on the game's real lists.
constexpr const char* k_towerTemplate = R"({"kind": "template", "name": "Tower", "components": [
    {"type": "TowerUpgradeManager", "fields": {
        "m_upgradeDropPercentages": "@data/upgrades/UpgradeDropPercentages",
        "m_upgradeSelectSound": "SFX_UI_UpgradeSelect",
        "m_upgradeListsData": "@data/upgrades/TowerUpgradeLists"}}]})";

TEST_F(UpgradeManagers, TowersOfOneTemplateKeepSeparateLists) {
    LoadLevel("Level_1");
    // The path must lie outside the linked game folders, because WriteAsset throws when a folder
    // on the way is a link.
    WriteAsset("templates/test/tower", k_towerTemplate);
    const auto prefab = engine::Assets::LoadTemplate("templates/test/tower");
    // Both towers come from the same loaded template, so any list state kept in the template or in
    // the shared data would show up in the second tower after the first is upgraded.
    auto& first = *prefab->Instantiate().GetComponent<TowerUpgradeManager>();
    auto& second = *prefab->Instantiate().GetComponent<TowerUpgradeManager>();
    EXPECT_EQ(first.GetUpgradeList(T::Tower_Range_Rare), nullptr) << "no lists before the tower starts";
    // Initialize is called by hand because no step is run after the towers are made.
    first.Initialize();
    second.Initialize();

    // Tower kinds start at 0 with a real list, unlike the player's kinds, where 0 has none.
    for (int kind = 0; kind < k_towerUpgradeKindCount; ++kind) {
        const UpgradeList* list = first.GetUpgradeList(static_cast<T>(kind));
        ASSERT_NE(list, nullptr) << kind;
        const auto* card = dynamic_cast<const ChoiceOptionTowerUpgradeSO*>(list->GetNextUpgradeChoice());
        ASSERT_NE(card, nullptr) << kind;
        EXPECT_EQ(static_cast<int>(card->Upgrade), kind);
    }
    EXPECT_EQ(first.GetUpgradeList(static_cast<T>(10)), nullptr);

    int secondRaised = 0;
    // Listens on the second tower while only the first is upgraded, so a shared list or a shared
    // event would make the count differ from 0.
    auto sub = second.GetUpgradeList(T::Tower_Range_Rare)->Upgraded.Subscribe([&](const AbstractUpgrade&) { ++secondRaised; });
    first.GetUpgradeList(T::Tower_Range_Rare)->Upgrade();
    first.GetUpgradeList(T::ApplyElement_Ice_Tower)->Upgrade();
    first.GetUpgradeList(T::ApplyElement_Electricity_Tower)->Upgrade();

    EXPECT_FLOAT_EQ(first.GetUpgradeList(T::Tower_Range_Rare)->GetCurrentUpgradeAs<UpgradeTowerRange>()->RangePercentageBoost,
                    25.0f);
    EXPECT_EQ(second.GetUpgradeList(T::Tower_Range_Rare)->GetCurrentUpgrade(), nullptr);
    EXPECT_EQ(secondRaised, 0);
    EXPECT_EQ(Kinds(*first.GetUnlockedElementalEffects()),
              (std::vector<const std::type_info*>{&typeid(Orvane::Elements::IceEffect),
                                                  &typeid(Orvane::Elements::ElectricityEffect)}));
    EXPECT_TRUE(second.GetUnlockedElementalEffects()->Elements().empty());
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(UpgradeManagers, ATowerTemplateWithoutListsIsRefused) {
    LoadLevel("Level_1");
    WriteAsset("templates/test/bare_tower",
               R"({"kind": "template", "name": "Tower", "components": [{"type": "TowerUpgradeManager"}]})");
    try {
        // FAIL returns from the test and does not throw, so the handler below sees only what
        // loading or instantiating raised. An exception of another type is not caught here and
        // fails the test.
        engine::Assets::LoadTemplate("templates/test/bare_tower")->Instantiate();
        FAIL() << "instantiated";
    } catch (const engine::AssetError& e) {
        // Searches for the name inside the field text, so the error may put a path to the
        // component around it.
        EXPECT_NE(e.Field().find("m_upgradeListsData"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace gametest
