// An upgrade list over its records: the state of a new list, the Upgraded notification, the
// last level (where Upgrade() now does nothing), independence of lists over the same records, and
// the level's register of card requirements.

#include "src/data/ChoiceOptionSO.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/UpgradeList.h"
#include "src/progression/UpgradeRequirementsManager.h"

#include "engine/core/SceneObject.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gametest {
namespace {

using namespace Orvane::Upgrade;

// Makes count HP levels, each with its own card, whose boosts grow by ten: 10, 20 and 30 for a
// count of 3. The vector comes back in a shared pointer because UpgradeList::Of takes both the
// records and an owner that keeps them alive.
std::shared_ptr<std::vector<UpgradeHP>> HPLevels(int count) {
    auto levels = std::make_shared<std::vector<UpgradeHP>>(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto card = std::make_shared<ChoiceOptionPlayerUpgradeSO>();
        card->Upgrade = PlayerUpgradeEnumList::Player_HP_Common;
        (*levels)[static_cast<size_t>(i)].ChoiceData = card;
        (*levels)[static_cast<size_t>(i)].HPPercentageBoost = 10.0f * static_cast<float>(i + 1);
    }
    return levels;
}

// The parameter is the number of levels, with 0 as the empty list.
class NewList : public ::testing::TestWithParam<int> {};

// Before the first Upgrade() there is no current record, and the first card is on offer if there
// is one. One star is visible and length - 1 are masked: 1 and 3 for four levels, but 1 and -1 for
// an empty list, so a caller has to expect a negative count.
TEST_P(NewList, HasNoLevelAndOffersTheFirst) {
    const int length = GetParam();
    const auto levels = HPLevels(length);
    const auto list = UpgradeList::Of(*levels, levels);
    EXPECT_EQ(list->GetCurrentUpgrade(), nullptr);
    EXPECT_EQ(list->HasMoreUpgrade(), length > 0);
    EXPECT_EQ(list->UpgradeIndexForAnalytics(), 0);
    EXPECT_EQ(list->GetNextUpgradeChoice(), length > 0 ? (*levels)[0].ChoiceData.get() : nullptr);
    int visible = 0, masked = 0;
    list->GetVariablesForStars(visible, masked);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(masked, length - 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, NewList, ::testing::Values(0, 1, 4), testsupport::NumberParamName{"Length"});

// The handler stores the record it receives and also what the list reports at that moment. Both
// must be the new level, so the list moves on before it notifies.
TEST(UpgradeList, UpgradeRaisesOnceWithTheNewCurrentRecord) {
    const auto levels = HPLevels(3);
    const auto list = UpgradeList::Of(*levels, levels);
    std::vector<const AbstractUpgrade*> raised;
    std::vector<const AbstractUpgrade*> currentInHandler;
    auto sub = list->Upgraded.Subscribe([&](const AbstractUpgrade& record) {
        raised.push_back(&record);
        currentInHandler.push_back(list->GetCurrentUpgrade());
    });

    EXPECT_EQ(list->UpgradeIndexForAnalytics(), 0);
    list->Upgrade();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], &(*levels)[0]);
    EXPECT_EQ(currentInHandler[0], &(*levels)[0]);
    // The analytics index is one above the list's own index: -1 becomes 0 at the start, and the
    // first level gives 1.
    EXPECT_EQ(list->UpgradeIndexForAnalytics(), 1);
    EXPECT_FLOAT_EQ(list->GetCurrentUpgradeAs<UpgradeHP>()->HPPercentageBoost, 10.0f);
    // The typed getter gives null when the current record is of another type, so its result needs
    // a check where the kind is not certain.
    EXPECT_EQ(list->GetCurrentUpgradeAs<UpgradeRareOre>(), nullptr) << "another record kind";
    EXPECT_EQ(list->GetNextUpgradeChoice(), (*levels)[1].ChoiceData.get());

    list->Upgrade();
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1], &(*levels)[1]);
    int visible = 0, masked = 0;
    // Visible and masked stars add up to the length. After two upgrades of three levels that is 3
    // + 0, so all the stars show although the last level is still to be taken.
    list->GetVariablesForStars(visible, masked);
    EXPECT_EQ(visible, 3);
    EXPECT_EQ(masked, 0);
}

// Two calls use up both levels, and the third must neither notify nor move the index.
TEST(UpgradeList, AtItsLastLevelUpgradeChangesNothing) {
    const auto levels = HPLevels(2);
    const auto list = UpgradeList::Of(*levels, levels);
    int raised = 0;
    auto sub = list->Upgraded.Subscribe([&](const AbstractUpgrade&) { ++raised; });
    list->Upgrade();
    list->Upgrade();
    ASSERT_EQ(raised, 2);

    EXPECT_FALSE(list->HasMoreUpgrade());
    EXPECT_EQ(list->GetCurrentUpgrade(), &(*levels)[1]);
    EXPECT_EQ(list->GetNextUpgradeChoice(), nullptr);
    int visible = 0, masked = 0;
    list->GetVariablesForStars(visible, masked);
    // One more star than there are levels, balanced by the -1 in masked: 3 - 1 = 2.
    EXPECT_EQ(visible, 3) << "length + 1";
    EXPECT_EQ(masked, -1);

    // The appliers keep the last level: the index does not run past the end.
    list->Upgrade();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(list->UpgradeIndex(), 1);
    EXPECT_EQ(list->GetCurrentUpgrade(), &(*levels)[1]);
    // Still 2 after the third call, which is the index 1 plus one.
    EXPECT_EQ(list->UpgradeIndexForAnalytics(), 2);
}

// With no record to move to, the index stays at -1 and no handler is called.
TEST(UpgradeList, AnEmptyListNeverMoves) {
    const auto levels = HPLevels(0);
    const auto list = UpgradeList::Of(*levels, levels);
    int raised = 0;
    auto sub = list->Upgraded.Subscribe([&](const AbstractUpgrade&) { ++raised; });
    list->Upgrade();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(list->UpgradeIndex(), -1);
    EXPECT_EQ(list->GetCurrentUpgrade(), nullptr);
}

// The position and the subscribers belong to the list, not to the records, so two lists can share
// one vector without affecting each other.
TEST(UpgradeList, ListsOverTheSameRecordsAreIndependent) {
    const auto levels = HPLevels(3);
    const auto common = UpgradeList::Of(*levels, levels);
    const auto rare = UpgradeList::Of(*levels, levels);
    int rareRaised = 0;
    auto sub = rare->Upgraded.Subscribe([&](const AbstractUpgrade&) { ++rareRaised; });
    common->Upgrade();
    common->Upgrade();
    EXPECT_EQ(common->UpgradeIndex(), 1);
    EXPECT_EQ(rare->UpgradeIndex(), -1);
    EXPECT_EQ(rare->GetCurrentUpgrade(), nullptr);
    EXPECT_EQ(rareRaised, 0);
}

TEST(UpgradeList, KeepsItsRecordsAlive) {
    auto levels = HPLevels(1);
    const AbstractUpgrade* first = &(*levels)[0];
    const auto list = UpgradeList::Of(*levels, levels);
    // Drops the test's own reference, which leaves the list as the owner. The old address must
    // still be that of the current record after the upgrade.
    levels.reset();
    list->Upgrade();
    EXPECT_EQ(list->GetCurrentUpgrade(), first);
}

// None counts as done without ever being completed, so cards that require nothing can be offered
// from the start.
TEST(UpgradeRequirements, OnlyNoneIsDoneAtFirstAndFlagsStayDone) {
    auto object = engine::SceneObject::CreateDetached("upgrades");
    auto& requirements = object->AddComponent<UpgradeRequirementsManager>();
    EXPECT_TRUE(requirements.CompletedRequirement(UpgradeRequirement::None));
    for (UpgradeRequirement r : {UpgradeRequirement::FireApplied, UpgradeRequirement::IceApplied,
                                 UpgradeRequirement::ElectrictyApplied, UpgradeRequirement::RockApplied})
        EXPECT_FALSE(requirements.CompletedRequirement(r));

    // Completing the same flag twice must leave it set, and must not touch its neighbour.
    requirements.CompleteRequirement(UpgradeRequirement::FireApplied);
    requirements.CompleteRequirement(UpgradeRequirement::FireApplied);
    EXPECT_TRUE(requirements.CompletedRequirement(UpgradeRequirement::FireApplied));
    EXPECT_FALSE(requirements.CompletedRequirement(UpgradeRequirement::IceApplied));

    // Values outside the enumeration are neither stored nor reported.
    requirements.CompleteRequirement(static_cast<UpgradeRequirement>(7));
    // Both ends of the range matter: 7 lies above the known values and -1 below them, and neither
    // may be reported as done.
    EXPECT_FALSE(requirements.CompletedRequirement(static_cast<UpgradeRequirement>(7)));
    EXPECT_FALSE(requirements.CompletedRequirement(static_cast<UpgradeRequirement>(-1)));
}

}  // namespace
}  // namespace gametest
