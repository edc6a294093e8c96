// The shipped upgrade content and the load checks of the list records: the rarity weights, the
// level counts of every list, the cards of every level, and a table of damaged list files that
// are refused naming the file and the field.

#include "game/progression/UpgradeTestSupport.h"

#include "src/data/ChoiceOptionSO.h"
#include "src/data/PlayerUpgradeListsSO.h"
#include "src/data/TowerUpgradeListsSO.h"
#include "src/data/UpgradeDropPercentagesSO.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace gametest {
namespace {

using namespace Orvane::Upgrade;

using UpgradeContent = UpgradeTest;

// The three weights add up to 100, so each can be read directly as a percentage. A change to the
// shipped balance has to be made here as well.
TEST_F(UpgradeContent, DropWeightsAre70And25And5) {
    const auto weights = engine::Assets::Load<UpgradeDropPercentagesSO>("data/upgrades/UpgradeDropPercentages");
    EXPECT_FLOAT_EQ(weights->CommonDropPercentage, 70.0f);
    EXPECT_FLOAT_EQ(weights->RareDropPercentage, 25.0f);
    EXPECT_FLOAT_EQ(weights->EpicDropPercentage, 5.0f);
}

// The element that a card of the elemental stat kinds requires.
UpgradeRequirement RequirementOf(PlayerUpgradeEnumList kind) {
    // Works on the numbers of the enumeration, where the elemental stat kinds stand in runs of
    // three: 15 lies in 14 to 16 and gives IceApplied, while 10 and 23 give None. Inserting or
    // moving an enumerator shifts these runs, and the ranges here must follow.
    const int v = static_cast<int>(kind);
    if (v >= 11 && v <= 13) return UpgradeRequirement::FireApplied;
    if (v >= 14 && v <= 16) return UpgradeRequirement::IceApplied;
    if (v >= 17 && v <= 19) return UpgradeRequirement::ElectrictyApplied;
    if (v >= 20 && v <= 22) return UpgradeRequirement::RockApplied;
    return UpgradeRequirement::None;
}

// A template, because the lists hold different record types that have ChoiceData in common. An
// empty list passes without any check, so the caller tests the sizes separately.
template <typename Levels>
void ExpectCards(const Levels& levels, PlayerUpgradeEnumList kind) {
    for (const auto& level : levels) {
        // ChoiceData points to a more general card type. The cast gives null for a missing card as
        // well as for a card of another type, such as a tower card.
        const auto* card = dynamic_cast<const ChoiceOptionPlayerUpgradeSO*>(level.ChoiceData.get());
        // Leaves this helper at the first bad level, before the null card is used. The ASSERT
        // macros need a function that returns void, which is why the helper has no result.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Upgrade, kind);
        // The flag stored on the card has to agree with what the game code derives from the kind,
        // so the two cannot drift apart.
        EXPECT_EQ(card->IsApplyElement, IsApplyElementKind(kind));
        EXPECT_EQ(card->Requirement, RequirementOf(kind)) << card->AssetPath();
        EXPECT_FALSE(card->Name.empty());
    }
}

// Checks the sizes of all the lists first and then the cards of a selection, taking common, rare,
// epic and apply-element lists across the elements.
TEST_F(UpgradeContent, PlayerListsHaveTheirLevelCountsAndCards) {
    const auto lists = engine::Assets::Load<PlayerUpgradeListsSO>("data/upgrades/PlayerUpgradeLists");
    using P = PlayerUpgradeEnumList;
    // A stat list may have three to five levels, both ends included.
    const auto stat = [](size_t n) { return n >= 3 && n <= 5; };
    EXPECT_TRUE(stat(lists->SpeedUpgrades.size()));
    EXPECT_TRUE(stat(lists->PickaxeCountUpgrades.size()));
    EXPECT_TRUE(stat(lists->PickaxeStrengthUpgrades.size())) << "the tutorial takes three levels";
    EXPECT_TRUE(stat(lists->UpgradeCarryingCapacities.size()));
    EXPECT_TRUE(stat(lists->UpgradeExperienceGain.size()));
    EXPECT_TRUE(stat(lists->UpgradeHPCommon.size()));
    EXPECT_TRUE(stat(lists->UpgradeHPRare.size()));
    EXPECT_TRUE(stat(lists->ReflectDamagesUpgrade.size()));
    EXPECT_TRUE(stat(lists->RareOreUpgradeCommon.size()));
    EXPECT_TRUE(stat(lists->RareOreUpgradeRare.size()));
    EXPECT_TRUE(stat(lists->FireUpgradeCommon.size()));
    EXPECT_TRUE(stat(lists->FireUpgradeRare.size()));
    EXPECT_TRUE(stat(lists->IceUpgradeCommon.size()));
    EXPECT_TRUE(stat(lists->IceUpgradeRare.size()));
    EXPECT_TRUE(stat(lists->ElectricityUpgradeCommon.size()));
    EXPECT_TRUE(stat(lists->ElectricityUpgradeRare.size()));
    EXPECT_TRUE(stat(lists->RockUpgradeCommon.size()));
    EXPECT_TRUE(stat(lists->RockUpgradeRare.size()));
    // A second level of a trigger or apply-element kind would offer the same card again.
    for (const auto* single : {&lists->FireUpgradeEpic, &lists->IceUpgradeEpic, &lists->ElectricityUpgradeEpic,
                               &lists->RockUpgradeEpic, &lists->ApplyFirePickaxe, &lists->ApplyIcePickaxe,
                               &lists->ApplyElectricityPickaxe, &lists->ApplyRockPickaxe})
        EXPECT_EQ(single->size(), 1u);

    ExpectCards(lists->SpeedUpgrades, P::Player_MoveSpeed);
    ExpectCards(lists->PickaxeStrengthUpgrades, P::Player_PickaxeStrength);
    // The cards of the reflect list carry the kind Player_HP_Epic, although the list is not named
    // after HP.
    ExpectCards(lists->ReflectDamagesUpgrade, P::Player_HP_Epic);
    ExpectCards(lists->FireUpgradeRare, P::Element_Fire_Rare);
    ExpectCards(lists->IceUpgradeEpic, P::Element_Ice_Epic);
    ExpectCards(lists->ElectricityUpgradeCommon, P::Element_Electicity_Common);
    ExpectCards(lists->RockUpgradeRare, P::Element_Rock_Rare);
    ExpectCards(lists->ApplyRockPickaxe, P::ApplyElement_Rock_PickAxe);

    // Records hold absolute values that grow level by level.
    for (size_t i = 1; i < lists->UpgradeHPCommon.size(); ++i)
        EXPECT_GT(lists->UpgradeHPCommon[i].HPPercentageBoost, lists->UpgradeHPCommon[i - 1].HPPercentageBoost);
    // The first strength level must already bring damage and both skins, so the first upgrade has
    // something to show.
    const auto& strength = lists->PickaxeStrengthUpgrades.front();
    EXPECT_GT(strength.PickaxeDamage.DamageToEnemy, 0.0f);
    EXPECT_NE(strength.PickaxeSkin, nullptr);
    EXPECT_NE(strength.SwordSkin, nullptr);
}

TEST_F(UpgradeContent, TowerListsHaveTheirLevelCountsAndCards) {
    const auto lists = engine::Assets::Load<TowerUpgradeListsSO>("data/upgrades/TowerUpgradeLists");
    // A braced range needs a single pointer type, so the lists are looped over in groups that
    // share a record type.
    for (const auto* levels : {&lists->FireRateUpgradeCommon, &lists->FireRateUpgradeRare})
        EXPECT_TRUE(levels->size() >= 3 && levels->size() <= 5);
    for (const auto* levels : {&lists->RangeUpgradeCommon, &lists->RangeUpgradeRare})
        EXPECT_TRUE(levels->size() >= 3 && levels->size() <= 5);
    for (const auto* levels : {&lists->DamageUpgradeCommon, &lists->DamageUpgradeEpic})
        EXPECT_TRUE(levels->size() >= 3 && levels->size() <= 5);
    for (const auto* levels : {&lists->ApplyFireTower, &lists->ApplyIceTower, &lists->ApplyElectricityTower,
                               &lists->ApplyRockTower}) {
        // An apply-element list has exactly one level. The fatal check also guards front(), which
        // is undefined on an empty vector.
        ASSERT_EQ(levels->size(), 1u);
        const auto* card = dynamic_cast<const ChoiceOptionTowerUpgradeSO*>(levels->front().ChoiceData.get());
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->IsApplyElement);
    }
    // Kind and rarity are separate fields of the card, so an epic kind does not prove an epic
    // rarity and both are compared.
    const auto* epic = dynamic_cast<const ChoiceOptionTowerUpgradeSO*>(lists->DamageUpgradeEpic[0].ChoiceData.get());
    ASSERT_NE(epic, nullptr);
    EXPECT_EQ(epic->Upgrade, TowerUpgradeEnumList::Tower_Damage_Epic);
    EXPECT_EQ(epic->Rarity, UpgradeRarity::Epic);
}

// One damaged list and the error it must cause. The type also decides whether the test fills in
// the arrays that the fields leave out.
struct BadList {
    std::string name;
    std::string type;     // the list record type
    std::string fields;   // the JSON of its fields
    // Compared for equality, so the index is part of it, as in
    // "fields.SpeedUpgrades[0].ChoiceData".
    std::string field;    // the JSON path that the error must name
    // Searched for inside the message, so the rest of the wording may change.
    std::string fault;    // a fragment of the fault
};

void PrintTo(const BadList& c, std::ostream* os) { *os << c.name; }

class RefusedList : public UpgradeTest, public ::testing::WithParamInterface<BadList> {};

// Every other array is present and empty, so each case breaks one thing.
std::string PlayerFields(const std::string& fields) {
    // Starts from the fields of the case and appends an empty array for each listed name that is
    // not found in them. Given just SpeedUpgrades, the result holds that array as written and all
    // the others as []. A new array in the player record has to be added to these names too, or
    // the cases may fail for its absence and not for their own fault.
    std::string json = "{" + fields;
    for (const char* name :
         {"SpeedUpgrades", "PickaxeCountUpgrades", "PickaxeStrengthUpgrades", "UpgradeCarryingCapacities",
          "UpgradeExperienceGain", "UpgradeHPCommon", "UpgradeHPRare", "ReflectDamagesUpgrade", "RareOreUpgradeCommon",
          "RareOreUpgradeRare", "FireUpgradeCommon", "FireUpgradeRare", "FireUpgradeEpic", "IceUpgradeCommon",
          "IceUpgradeRare", "IceUpgradeEpic", "ElectricityUpgradeCommon", "ElectricityUpgradeRare",
          "ElectricityUpgradeEpic", "RockUpgradeCommon", "RockUpgradeRare", "RockUpgradeEpic", "ApplyFirePickaxe",
          "ApplyIcePickaxe", "ApplyElectricityPickaxe", "ApplyRockPickaxe"})
        if (fields.find(std::string("\"") + name + "\"") == std::string::npos)
            json += std::string(json.size() > 1 ? ", " : "") + "\"" + name + "\": []";
    return json + "}";
}

// Writes the damaged list, loads it by path and checks three parts of the error: the file, the
// exact field and a fragment of the fault.
TEST_P(RefusedList, NamesTheFileAndTheField) {
    const BadList& c = GetParam();
    // An apply-element card without its IsApplyElement flag. It is written for all cases, but just
    // ApplyCardNotFlagged refers to it.
    WriteAsset("bad/unflagged", R"({"kind": "record", "type": "ChoiceOptionTowerUpgradeSO",
        "fields": {"Name": "x", "Upgrade": "ApplyElement_Rock_Tower"}})");
    // Tower fields are used exactly as given, because MissingArray depends on arrays being absent.
    // Other tower cases must therefore spell out the full set.
    const std::string fields = c.type == "PlayerUpgradeListsSO" ? PlayerFields(c.fields) : "{" + c.fields + "}";
    WriteAsset("bad/list", R"({"kind": "record", "type": ")" + c.type + R"(", "fields": )" + fields + "}");
    try {
        engine::Assets::LoadRecord("bad/list");
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        // The error has to name the list and not the card, even when the list is refused because
        // of what its card contains.
        EXPECT_NE(e.File().find("bad/list.json"), std::string::npos) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.what();
    }
}

// The first two cases break the card link: no card at all, then a common card on the rare list,
// where the fault names the kind that was expected. RecordOfAnotherKind puts an HP value into a
// speed record, which does not know that field. MissingArray supplies one of ten arrays, and the
// error names FireRateUpgradeRare out of the nine that are absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedList,
    ::testing::Values(
        BadList{"LevelWithoutCard", "PlayerUpgradeListsSO", R"("SpeedUpgrades": [{"BaseSpeedMultiplier": 1.2}])",
                "fields.SpeedUpgrades[0].ChoiceData", "card"},
        BadList{"CardOfAnotherKind", "PlayerUpgradeListsSO",
                R"("UpgradeHPRare": [{"ChoiceData": "@data/cards/player/Player_HP_Common_1", "HPPercentageBoost": 5}])",
                "fields.UpgradeHPRare[0].ChoiceData", "Player_HP_Rare"},
        BadList{"TowerCardInPlayerList", "PlayerUpgradeListsSO",
                R"("ApplyFirePickaxe": [{"ChoiceData": "@data/cards/tower/ApplyElement_Fire_Tower_1"}])",
                "fields.ApplyFirePickaxe[0].ChoiceData", "ChoiceOptionPlayerUpgradeSO"},
        BadList{"RecordOfAnotherKind", "PlayerUpgradeListsSO",
                R"("SpeedUpgrades": [{"ChoiceData": "@data/cards/player/Player_MoveSpeed_1", "HPPercentageBoost": 5}])",
                "fields.SpeedUpgrades[0].HPPercentageBoost", "unknown"},
        BadList{"ApplyCardNotFlagged", "TowerUpgradeListsSO",
                R"("FireRateUpgradeCommon": [], "FireRateUpgradeRare": [], "RangeUpgradeCommon": [], "RangeUpgradeRare": [],
                   "DamageUpgradeCommon": [], "DamageUpgradeEpic": [], "ApplyFireTower": [], "ApplyIceTower": [],
                   "ApplyElectricityTower": [], "ApplyRockTower": [{"ChoiceData": "@bad/unflagged"}])",
                "fields.ApplyRockTower[0].ChoiceData", "IsApplyElement"},
        BadList{"MissingArray", "TowerUpgradeListsSO", R"("FireRateUpgradeCommon": [])", "fields.FireRateUpgradeRare",
                "missing"}),
    testsupport::CaseName{});

// The reverse of ApplyCardNotFlagged: a stat card that carries the flag. Its kind,
// Tower_Range_Rare, is the right one for the list, so the flag is the sole reason left to refuse
// it.
TEST_F(UpgradeContent, AFlaggedCardOnAStatListIsRefused) {
    WriteAsset("bad/flagged", R"({"kind": "record", "type": "ChoiceOptionTowerUpgradeSO",
        "fields": {"Name": "x", "IsApplyElement": true, "Upgrade": "Tower_Range_Rare"}})");
    // All ten arrays are present here, since a missing one would be refused in its own right and
    // hide the fault under test.
    WriteAsset("bad/list", R"({"kind": "record", "type": "TowerUpgradeListsSO", "fields": {
        "FireRateUpgradeCommon": [], "FireRateUpgradeRare": [], "RangeUpgradeCommon": [],
        "RangeUpgradeRare": [{"ChoiceData": "@bad/flagged", "RangePercentageBoost": 10}],
        "DamageUpgradeCommon": [], "DamageUpgradeEpic": [], "ApplyFireTower": [], "ApplyIceTower": [],
        "ApplyElectricityTower": [], "ApplyRockTower": []}})");
    try {
        engine::Assets::LoadRecord("bad/list");
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        // The path points at the list entry that refers to the card, not at the flag inside the
        // card's own file.
        EXPECT_EQ(e.Field(), "fields.RangeUpgradeRare[0].ChoiceData") << e.what();
        EXPECT_NE(e.Fault().find("must not carry IsApplyElement"), std::string::npos) << e.what();
    }
}

// Both records are refused when loaded by themselves, with no list referring to them. The weights
// file gives just the negative value, and the error must name that one and not the two left out.
TEST_F(UpgradeContent, NegativeWeightsAndNoneCardsAreRefused) {
    WriteAsset("bad/weights", R"({"kind": "record", "type": "UpgradeDropPercentagesSO", "fields": {"RareDropPercentage": -1}})");
    WriteAsset("bad/none", R"({"kind": "record", "type": "ChoiceOptionPlayerUpgradeSO", "fields": {"Name": "x", "Upgrade": "None"}})");
    // Pairs each path with the field that its error has to name.
    for (const auto& [path, field] : std::map<std::string, std::string>{{"bad/weights", "fields.RareDropPercentage"},
                                                                        {"bad/none", "fields.Upgrade"}}) {
        try {
            engine::Assets::LoadRecord(path);
            // Does not return, unlike FAIL, so the second file is still tried when the first one
            // loads.
            ADD_FAILURE() << path << " loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.Field(), field) << e.what();
        }
    }
}

}  // namespace
}  // namespace gametest
