// Construction slots and their flying blocks, over the game's own assets with test files beside
// them: reservations, landing pitches, the cost from the curve (also past its last level), the
// flight on its arc, the tower slot's build and upgrade flow with a stand-in tower, the slot
// removing itself when its tower has nothing more to offer, and the obsolete elevator slot.
// Frames of 0.25 s.

#include "game/progression/UpgradeTestSupport.h"

#include "src/actors/DirtStack.h"
#include "src/actors/Monster.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/data/ChoiceOptionSO.h"
#include "src/data/LevelCurveSO.h"
#include "src/defences/AbstractTower.h"
#include "src/defences/ConstructionBlock.h"
#include "src/defences/ConstructionSlot.h"
#include "src/defences/ElevatorSlot.h"
#include "src/defences/TowerSlot.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/ui/ChoicePanel.h"
#include "src/ui/GameUIManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::Construction::ConstructionBlock;
using Orvane::Construction::ConstructionSlot;
using Orvane::Construction::Tower::TowerSlot;
using Orvane::Entity::Player::DirtStack;

// A tower that never shoots: it reads no tower data, starts only its upgrade manager, and its
// shot does nothing.
class StandInTower : public Orvane::Construction::Tower::AbstractTower {
public:
    // Neither template below gives this component a "fields" block, and nothing is read here, so
    // the tower loads without any tower data.
    void LoadFields(const engine::FieldReader&) override {}
    void Aim(Orvane::Entity::Monster&, std::span<engine::Collider2D* const>) override {}

protected:
    // The manager is set up on the tower's first frame, not at instantiation. That is why the
    // tests below step once after a pick before they fill the slot again. A tower without an
    // upgrade manager is accepted and skips the call.
    void OnFirstFrame() override {
        if (Orvane::Upgrade::TowerUpgradeManager* upgrades = UpgradeManager()) upgrades->Initialize();
    }
    void OnFrame() override {}
};

// Counts landings without building; its level goes up on each completed level.
class LevelingSlot : public ConstructionSlot {
public:
    // Counts calls of Build, so a test can tell a completed level from blocks that merely landed.
    int Builds = 0;

protected:
    // Reached when the landing that fills the current cost comes in. Raising the level here is
    // what moves the slot to the next cost on its curve. The elevator slot below does not raise
    // its level and behaves differently.
    void Build() override {
        ++Builds;
        IncreaseLevel();
    }
};

// Ranges are given as {first level, last level, 1.0f, cost at the last level}. With {1, 2, 1.0f,
// 10} level 1 costs 5 and level 2 costs 10. Curve levels start at 1 while a slot's Level() starts
// at 0, so a new slot pays for curve level 1.
std::shared_ptr<LevelCurveSO> Curve(std::vector<LevelCurveSO::LevelRange> ranges) {
    auto curve = std::make_shared<LevelCurveSO>();
    curve->LevelRanges = std::move(ranges);
    return curve;
}

// One level of cost `cost`.
std::shared_ptr<LevelCurveSO> SingleLevel(int cost) { return Curve({{1, 1, 1.0f, cost}}); }

// The type names are resolved through the component registry, so this can be loaded only after
// SetUp has registered StandInTower. The upgrade manager beside it is the real one, with the
// shipped drop percentages and card lists.
constexpr const char* k_towerTemplate = R"({"kind": "template", "name": "StandInTower", "components": [
    {"type": "StandInTower"},
    {"type": "TowerUpgradeManager", "fields": {
        "m_upgradeDropPercentages": "@data/upgrades/UpgradeDropPercentages",
        "m_upgradeListsData": "@data/upgrades/TowerUpgradeLists"}}]})";

// Each test gets a freshly loaded first level and puts its own slots and blocks into that scene.
// Slots are filled by calling their reserve and land methods directly, except where the miner or
// the dirt stack is itself under test.
class ConstructionSlotTest : public UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        // Must come before any template naming this type is loaded.
        engine::ComponentRegistry::Register<StandInTower>("StandInTower");
        m_root = &LoadLevel("Level_1");
        m_scene = m_root->GetObject().GetScene();
    }

    // A shipped tower slot made at `position` with its own curve, after its first frame.
    TowerSlot& NewTowerSlot(std::shared_ptr<const LevelCurveSO> curve, engine::Vector3 position = {5, 5, 0}) {
        engine::SceneObject& object = engine::Assets::LoadTemplate("templates/level/tower_slot")->Instantiate(position, *m_scene);
        auto* slot = object.GetComponent<TowerSlot>();
        // The curve is replaced before the first frame, so no frame of the slot runs on the
        // shipped costs.
        slot->SetCostCurve(std::move(curve));
        Step();
        return *slot;
    }

    // A bare slot with no children and no animator, for tests that look at counting and landing
    // only. Label() cannot be used on it, since there is no "Cost" child to read.
    template <typename Slot>
    Slot& NewSlot(std::shared_ptr<const LevelCurveSO> curve, engine::Vector3 position = {5, 5, 0}) {
        engine::SceneObject& object = m_scene->CreateObject("Slot");
        object.GetTransform().SetPosition(position);
        auto& slot = object.AddComponent<Slot>();
        slot.SetCostCurve(std::move(curve));
        Step();
        return slot;
    }

    // Reserves and lands `n` blocks at once.
    static void Feed(ConstructionSlot& slot, int n) {
        // Each reservation is landed before the next one is made, so at most one block is on its
        // way. CanAcceptRessource is not asked first: callers pass exactly the cost of the current
        // level, and the n-th landing completes it.
        for (int i = 0; i < n; ++i) {
            bool willUpgrade = false;
            slot.AllocateRessource(willUpgrade);
            slot.ReceivedRessource();
        }
    }

    // Reads the whole recording since the last ClearPlayed, in playing order. Tests clear it first
    // so that earlier sounds don't count; the size of the result also serves as the number of
    // times a sound was played.
    static std::vector<float> PitchesOf(const std::string& group) {
        std::vector<float> out;
        for (const engine::PlayedSound& s : engine::Audio::Recorder()->Played())
            if (s.group == group) out.push_back(s.pitch);
        return out;
    }

    // Both the child and its label are dereferenced unchecked, so the slot must have been made
    // from a template or scene that holds them.
    static std::string Label(const engine::SceneObject& slot) {
        return slot.FindChild("Cost")->GetComponent<engine::TextLabel>()->Text();
    }

    // Asked from the level each time rather than kept, and it requires a loaded level with a game
    // UI.
    Orvane::GameUI::ChoicePanel& Panel() const { return *m_root->GameUI()->GetChoicePanel(); }

    // Makes a block that does not come out of a dirt stack, which leaves the flight time and arc
    // height to the test. The position is set before the target, because targeting fixes the
    // flight's end point and the flight begins where the block stands.
    ConstructionBlock& FreeBlock(engine::Vector3 start, ConstructionSlot* target, float duration, float arcHeight) {
        engine::SceneObject& object = m_scene->CreateObject("Block");
        object.GetTransform().SetPosition(start);
        auto& block = object.AddComponent<ConstructionBlock>();
        block.SetFlight(duration, arcHeight);
        // Called by hand, as no pool hands this block out.
        block.PoolElementStart();
        // May be null; such a block is put away on its first frame.
        block.SetTarget(target);
        return block;
    }

    // Both pointers belong to the level loaded in SetUp. The elevator slot test loads a scene of
    // its own and uses neither of them afterwards.
    Orvane::GameSceneManager* m_root = nullptr;
    engine::Scene* m_scene = nullptr;
};

TEST_F(ConstructionSlotTest, ShippedLevelHasTwoEmptyTowerSlotsInTheSpawnArea) {
    const auto slots = engine::SceneManager::FindObjectsByType<TowerSlot>();
    ASSERT_EQ(slots.size(), 2u);
    const auto curve = engine::Assets::Load<LevelCurveSO>("data/progression/TowerSlotCurve");
    for (const TowerSlot* slot : slots) {
        const engine::Vector3 p = slot->GetTransform().Position();
        // The area is half open, 6 by 6 units: x from 17 up to but not including 23, y from 27 up
        // to but not including 33.
        EXPECT_TRUE(p.x >= 17 && p.x < 23 && p.y >= 27 && p.y < 33) << slot->GetObject().Name();
        // The expected cost is read from the curve, so retuning the data does not break the test.
        // The check after it rules out a cost of 0, with which a slot would accept nothing.
        EXPECT_EQ(slot->ConstructionCost(), curve->GetXPForLevel(1));
        EXPECT_GT(slot->ConstructionCost(), 0);
        EXPECT_EQ(Label(slot->GetObject()), "0 / " + std::to_string(curve->GetXPForLevel(1)));
        EXPECT_TRUE(slot->GetObject().FindChild("WithoutTower")->ActiveSelf());
        EXPECT_FALSE(slot->GetObject().FindChild("WithTower")->ActiveSelf());
    }
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ConstructionSlotTest, MinerStandingOnAShippedSlotFillsItAndOpensTheTowerChoice) {
    // Picked by name, so the result does not depend on the order in which the search returns the
    // two slots.
    TowerSlot* slot = nullptr;
    for (TowerSlot* s : engine::SceneManager::FindObjectsByType<TowerSlot>())
        if (s->GetObject().Name() == "TowerSlotWest") slot = s;
    ASSERT_NE(slot, nullptr);
    // Read before the slot fills: completing the level changes ConstructionCost to that of the
    // next one.
    const int cost = slot->ConstructionCost();
    DirtStack& stack = *m_root->Player()->DirtStack();
    while (stack.StackSize() < cost) stack.AddBlock();
    m_root->Player()->GetTransform().SetPosition(slot->GetTransform().Position());
    // Stops as soon as the menu opens, and after 80 frames, or 20 s, at the latest, so a slot that
    // never fills fails the assertion below instead of looping forever.
    for (int frame = 0; frame < 80 && !Panel().IsOpen(); ++frame) Step();
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(slot->Level(), 1);
    // The stack was topped up to the cost of one level, so an empty stack shows that no block was
    // left over.
    EXPECT_EQ(stack.StackSize(), 0);
    EXPECT_EQ(Label(slot->GetObject()), "0 / " + std::to_string(slot->CostCurve()->GetXPForLevel(2)));
}

TEST_F(ConstructionSlotTest, TakesExactlyCostReservationsAndOnlyTheLastWillUpgrade) {
    TowerSlot& slot = NewTowerSlot(SingleLevel(3));
    std::vector<bool> upgrades;
    // The limit of 10 ends the loop if the slot never reports itself full; the comparison below
    // then fails on the length.
    while (slot.CanAcceptRessource() && upgrades.size() < 10) {
        // Starts as true so that the two expected false values prove the slot writes its answer on
        // each reservation.
        bool willUpgrade = true;
        slot.AllocateRessource(willUpgrade);
        upgrades.push_back(willUpgrade);
    }
    EXPECT_EQ(upgrades, (std::vector<bool>{false, false, true}));
    // Two of three blocks have landed and three are reserved. Acceptance depends on reservations,
    // so there is still no room.
    for (int i = 0; i < 2; ++i) slot.ReceivedRessource();
    EXPECT_FALSE(slot.CanAcceptRessource()) << "still full until the last block lands";
    slot.ReceivedRessource();
    // Completing the level clears both counters together. The curve has a single level, so the
    // next cost is 3 again and the slot takes new blocks at once.
    EXPECT_EQ(slot.AllocatedRessources(), 0);
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), 0);
    EXPECT_TRUE(slot.CanAcceptRessource());
}

TEST_F(ConstructionSlotTest, LandingPitchesRiseToTwoOnTheCompletingBlockThenBuildSounds) {
    TowerSlot& slot = NewTowerSlot(SingleLevel(4));
    // Drops what was played while the level loaded and the slot was made.
    engine::Audio::Recorder()->ClearPlayed();
    Feed(slot, 4);
    const std::vector<float> pitches = PitchesOf("SFX_Construction_ReceiveBlock");
    ASSERT_EQ(pitches.size(), 4u);
    // The values follow 0.5 + 1.5 * landed / cost. With a cost of 4 the first block gives 0.5 +
    // 0.375 = 0.875 and the fourth gives 2.
    const float expected[] = {0.875f, 1.25f, 1.625f, 2.0f};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(pitches[i], expected[i]) << i;
    EXPECT_EQ(PitchesOf("SFX_Construction_Build").size(), 1u);
}

TEST_F(ConstructionSlotTest, CostPastTheCurvesLastLevelStaysThatOfTheLastLevel) {
    // Levels 1 and 2 cost 5 and 10.
    auto& slot = NewSlot<LevelingSlot>(Curve({{1, 2, 1.0f, 10}}));
    ASSERT_EQ(slot.ConstructionCost(), 5);
    Feed(slot, 5);
    EXPECT_EQ(slot.ConstructionCost(), 10);
    // The first five blocks brought the slot to level 1, which pays for curve level 2. From level
    // 2 on the curve has no entry and the cost stays at 10. Three more rounds after the first make
    // the four builds checked below.
    for (int level = 2; level <= 4; ++level) {
        Feed(slot, 10);
        EXPECT_EQ(slot.Level(), level);
        EXPECT_EQ(slot.ConstructionCost(), 10) << "level " << level;
    }
    EXPECT_EQ(slot.Builds, 4);
}

TEST_F(ConstructionSlotTest, SlotWithoutCostAcceptsNothing) {
    auto& slot = NewSlot<LevelingSlot>(SingleLevel(0));
    EXPECT_FALSE(slot.CanAcceptRessource());
    // Sent without a reservation, as if a block arrived anyway: it must neither be counted nor
    // complete a level.
    slot.ReceivedRessource();
    EXPECT_EQ(slot.Builds, 0);
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), 0);
}

TEST_F(ConstructionSlotTest, BlockFliesOnItsArcAndLandsExactlyOnThePointGivenAtTargeting) {
    auto& slot = NewSlot<LevelingSlot>(SingleLevel(10), {14, 20, 0});
    ConstructionBlock& block = FreeBlock({10, 20, 0}, &slot, 1.0f, 2.0f);
    // The slot moves after targeting: the block keeps the first point.
    slot.GetTransform().SetPosition({30, 30, 0});
    // Two frames of 0.25 s are half of the 1 s flight. On the line from x 10 to x 14 that is 12,
    // and the arc adds its full height of 2 to y 20.
    Step(2);
    engine::Vector3 p = block.GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 12.0f);
    EXPECT_FLOAT_EQ(p.y, 22.0f) << "the arc's top, 2 above the line at half time";
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), 0);
    Step();
    // At t = 0.75 the arc adds 4 * height * t * (1 - t) = 1.5, so the block is at 21.5 on its way
    // down.
    EXPECT_FLOAT_EQ(block.GetTransform().Position().y, 20.0f + 4.0f * 2.0f * 0.75f * 0.25f);
    Step();
    p = block.GetTransform().Position();
    // Exact comparison on purpose: landing puts the block on the end point itself, not on an
    // interpolated value near it. The slot now stands at {30, 30}, yet it is still the one that
    // gets the delivery.
    EXPECT_EQ(p.x, 14.0f);
    EXPECT_EQ(p.y, 20.0f);
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), 1);
    EXPECT_FALSE(block.GetObject().ActiveSelf());
}

// One flight time and the number of the 0.25 s frame in which the block has to land. For 0.6 s
// that is frame 3: two frames reach 0.5 s, the third 0.75 s.
struct FlightCase {
    const char* name;
    float duration;
    int framesToLand;
};

// Adds the parameter to the same fixture, so each case starts from its own freshly loaded level.
class BlockFlight : public ConstructionSlotTest, public ::testing::WithParamInterface<FlightCase> {};

// A frame that takes t past 1 lands on the end point, not beyond; no flight time lands at once.
TEST_P(BlockFlight, LandsOnTheEndPointInTheFrameThatReachesIt) {
    auto& slot = NewSlot<LevelingSlot>(SingleLevel(10), {14, 21, 0});
    ConstructionBlock& block = FreeBlock({10, 20, 0}, &slot, GetParam().duration, 2.0f);
    // For the cases that land in frame 1 this asks for 0 frames, and the check below then looks at
    // the block just after targeting: targeting alone delivers nothing.
    Step(GetParam().framesToLand - 1);
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), 0);
    Step();
    // In the 0.6 s case t would be 1.25 here. Without the limit at 1 the block would end at x 15
    // and below its end point.
    EXPECT_EQ(block.GetTransform().Position(), (engine::Vector3{14, 21, 0}));
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), 1);
    EXPECT_FALSE(block.GetObject().ActiveSelf());
    // A landed block is inactive but still exists; further frames must not hand it over a second
    // time.
    Step(3);
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), 1) << "delivered once";
}

// The last argument turns each case's name into the suffix shown in the test's name, so the names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Durations, BlockFlight,
                         ::testing::Values(FlightCase{"Overshoot", 0.6f, 3}, FlightCase{"Zero", 0.0f, 1},
                                           FlightCase{"Negative", -1.0f, 1}),
                         [](const ::testing::TestParamInfo<FlightCase>& info) { return info.param.name; });

TEST_F(ConstructionSlotTest, BlockWhoseSlotIsGoneGoesBackToItsPoolUndelivered) {
    DirtStack& stack = *m_root->Player()->DirtStack();
    auto& slot = NewSlot<LevelingSlot>(SingleLevel(10), {25, 40, 0});
    stack.AddBlock();
    stack.SendBlock(&slot);
    // Found by its target, since SendBlock's result is not used here and the search may return
    // other blocks too.
    ConstructionBlock* flying = nullptr;
    for (ConstructionBlock* b : engine::SceneManager::FindObjectsByType<ConstructionBlock>())
        if (b->Target() == &slot) flying = b;
    ASSERT_NE(flying, nullptr);
    Step();
    // Precondition for the rest: a block that had already landed would be inactive for a different
    // reason.
    ASSERT_TRUE(flying->GetObject().ActiveSelf()) << "still in flight";
    slot.GetObject().Destroy();
    // In this frame the slot is gone, and the block must notice it before using its target. It
    // clears the target as well, so the next use of the pooled object does not start with a stale
    // one.
    Step();
    EXPECT_FALSE(flying->GetObject().ActiveSelf());
    EXPECT_EQ(flying->Target(), nullptr);

    // Back in the pool: the next block sent is the same object.
    auto& other = NewSlot<LevelingSlot>(SingleLevel(10), {25, 40, 0});
    stack.AddBlock();
    stack.SendBlock(&other);
    // Had the block merely been switched off, the stack would have sent a different object and
    // this one would still be inactive.
    EXPECT_TRUE(flying->GetObject().ActiveSelf());
    EXPECT_EQ(flying->Target(), &other);
}

TEST_F(ConstructionSlotTest, BlockNeverAimedGoesBackToItsPoolAtItsFirstFrame) {
    ConstructionBlock& block = FreeBlock({10, 20, 0}, nullptr, 1.0f, 2.0f);
    Step();
    EXPECT_FALSE(block.GetObject().ActiveSelf());
    // It did not move at all: without a target there is no end point, and flying towards a default
    // one would show here.
    EXPECT_EQ(block.GetTransform().Position(), (engine::Vector3{10, 20, 0}));
}

TEST_F(ConstructionSlotTest, TowerSlotBuildsTheChosenTowerThenOpensItsUpgradesAndLeavesWhenTheyEnd) {
    WriteAsset("templates/test/stand_in_tower", k_towerTemplate);
    // The card is built in memory and passed straight to the panel, so the test does not depend on
    // which towers the shipped menu offers. The local pointer keeps it alive through the pick.
    auto card = std::make_shared<ChoiceOptionTowerSO>();
    card->Name = "Stand-in";
    card->TowerPrefab = engine::Assets::LoadTemplate("templates/test/stand_in_tower");
    // Levels 1 and 2 cost 2 and 4.
    TowerSlot& slot = NewTowerSlot(Curve({{1, 2, 1.0f, 4}}), {6, 7, 0});
    engine::SceneObject& object = slot.GetObject();
    auto* animator = object.GetComponent<engine::Animator>();

    // Fills level 1. From here the order matters: the level goes up and the label changes first,
    // then the menu waits for the pick with time stopped, and no tower exists yet.
    Feed(slot, 2);
    EXPECT_TRUE(animator->IsTriggerSet("t_bumpUp")) << "the tower comes only with the pick";
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_FALSE(Panel().Menu().has_value()) << "the tower menu";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(slot.Level(), 1) << "raised before the pick";
    EXPECT_EQ(Label(object), "0 / 4");
    EXPECT_EQ(slot.AttachedTower(), nullptr);

    engine::Audio::Recorder()->ClearPlayed();
    Panel().Choose(card.get());
    Orvane::Construction::Tower::AbstractTower* tower = slot.AttachedTower();
    ASSERT_NE(tower, nullptr);
    // Having no parent is what lets the tower outlive the slot, which is destroyed at the end of
    // this test.
    EXPECT_EQ(tower->GetObject().Parent(), nullptr) << "a separate scene object";
    EXPECT_EQ(tower->GetTransform().Position(), (engine::Vector3{6, 7, 0}));
    EXPECT_FALSE(object.FindChild("WithoutTower")->ActiveSelf());
    EXPECT_TRUE(object.FindChild("WithTower")->ActiveSelf());
    EXPECT_EQ(PitchesOf("SFX_Construction_TowerChosen").size(), 1u);
    // The tower's first frame, in which its upgrade manager is initialized; the next completed
    // level relies on it.
    Step();

    // Counted beforehand so that the check below measures the one request made by this completion,
    // whatever the log already holds.
    const size_t requestsBefore = CountWith(m_log, "Tower upgrade choice requested");
    ASSERT_FALSE(Panel().IsOpen());
    Feed(slot, 4);
    EXPECT_TRUE(animator->IsTriggerSet("t_bumpDown"));
    // The tower's own manager opens its cards.
    EXPECT_EQ(CountWith(m_log, "Tower upgrade choice requested"), requestsBefore + 1);
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().Menu(), Orvane::GameUI::UpgradeMenu::TowerUpgrade);
    EXPECT_EQ(tower->GetObject().Tag(), "UpgradingTower");
    EXPECT_EQ(slot.Level(), 2);
    EXPECT_EQ(Label(object), "0 / 4") << "past the curve's end";

    // The raw pointers can't be tested after a destruction; these references turn false once their
    // object is gone.
    engine::Ref<TowerSlot> slotRef(&slot);
    engine::Ref<Orvane::Construction::Tower::AbstractTower> towerRef(tower);
    // Raised by hand to stand for the tower's last upgrade having been taken. The slot listens to
    // it and destroys its object, which is gone after the next frame.
    tower->UpgradeManager()->UpgradeListCompleted.Raise();
    Step();
    EXPECT_FALSE(slotRef) << "the slot removed itself";
    EXPECT_TRUE(towerRef) << "the tower stays";
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// The whole flow with a tower of one card: the pick builds it, the slot's next level offers that
// card, and taking it removes the slot while the tower stays.
TEST_F(ConstructionSlotTest, TakingTheTowersLastCardRemovesTheSlotAndKeepsTheTower) {
    // Nine lists are written out empty, leaving one card in DamageUpgradeEpic. Each piece ends
    // with a comma because that list follows as the last entry of the record.
    std::string arrays;
    for (const char* name : {"FireRateUpgradeCommon", "FireRateUpgradeRare", "RangeUpgradeCommon", "RangeUpgradeRare",
                             "DamageUpgradeCommon", "ApplyFireTower", "ApplyIceTower", "ApplyElectricityTower", "ApplyRockTower"})
        arrays += std::string("\"") + name + "\": [], ";
    WriteAsset("data/test/one_card_lists", R"({"kind": "record", "type": "TowerUpgradeListsSO", "fields": {)" + arrays +
                                               R"("DamageUpgradeEpic": [{"ChoiceData": "@data/cards/tower/Tower_Damage_Epic_1"}]}})");
    WriteAsset("templates/test/one_card_tower", R"({"kind": "template", "name": "OneCardTower", "components": [
        {"type": "StandInTower"},
        {"type": "TowerUpgradeManager", "fields": {
            "m_upgradeDropPercentages": "@data/upgrades/UpgradeDropPercentages",
            "m_upgradeListsData": "@data/test/one_card_lists"}}]})");
    auto card = std::make_shared<ChoiceOptionTowerSO>();
    card->Name = "One card";
    card->TowerPrefab = engine::Assets::LoadTemplate("templates/test/one_card_tower");
    // The curve has one level of cost 2, and the cost stays there past its end, so both fills
    // below take two blocks.
    TowerSlot& slot = NewTowerSlot(SingleLevel(2));
    Feed(slot, 2);
    Panel().Choose(card.get());
    ASSERT_NE(slot.AttachedTower(), nullptr);
    Step();

    Feed(slot, 2);
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().Menu(), Orvane::GameUI::UpgradeMenu::TowerUpgrade);
    // The single card is the whole supply, so taking it must also end the tower's upgrade list.
    ASSERT_EQ(Panel().Cards().size(), 1u);
    EXPECT_EQ(slot.Level(), 2);
    engine::Ref<TowerSlot> slotRef(&slot);
    engine::Ref<Orvane::Construction::Tower::AbstractTower> towerRef(slot.AttachedTower());
    Panel().Choose(Panel().Cards().front());
    Step();
    EXPECT_FALSE(slotRef) << "nothing left to offer: the slot is gone";
    // An assertion rather than an expectation, as the lines below dereference the reference.
    ASSERT_TRUE(towerRef);
    EXPECT_EQ(towerRef->UpgradeManager()->AppliedUpgrade(), 1);
    // The tag set while the tower's menu was open is taken off again once the pick is applied.
    EXPECT_EQ(towerRef->GetObject().Tag(), "Untagged");
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ConstructionSlotTest, PickAfterTheSlotIsGoneIsIgnored) {
    TowerSlot& slot = NewTowerSlot(SingleLevel(1));
    Feed(slot, 1);
    ASSERT_TRUE(Panel().IsOpen());
    slot.GetObject().Destroy();
    // The slot goes while its menu is still open and time is stopped. The panel still holds the
    // choice that slot asked for, so the pick must close the menu without calling into the
    // destroyed object.
    Step();
    auto card = std::make_shared<ChoiceOptionTowerSO>();
    Panel().Choose(card.get());
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ConstructionSlotTest, CardWithoutTowerTemplateLeavesTheSlotEmpty) {
    TowerSlot& slot = NewTowerSlot(SingleLevel(1));
    Feed(slot, 1);
    auto card = std::make_shared<ChoiceOptionTowerSO>();
    // The name is what the logged message quotes, which lets the check below tie the message to
    // this card.
    card->Name = "Hollow";
    Panel().Choose(card.get());
    EXPECT_EQ(slot.AttachedTower(), nullptr);
    // The slot keeps the look it had before the pick, so a card that cannot build does not leave
    // it showing a tower.
    EXPECT_TRUE(slot.GetObject().FindChild("WithoutTower")->ActiveSelf());
    EXPECT_EQ(CountWith(m_log, "'Hollow' has no tower template"), 1u);
}

// m_slot names the child by its path from the scene's root object. That child is what gets hidden
// on completion, while the slot's own object stays and can still be asked for its state.
constexpr const char* k_elevatorSlotScene = R"({"kind": "scene", "objects": [
    {"name": "ElevatorSlot", "layer": "ConstructionSlot", "components": [
        {"type": "ElevatorSlot", "fields": {
            "m_costCurve": "@data/progression/TowerSlotCurve",
            "m_buildSound": "SFX_Construction_Build",
            "m_slot": {"object": "ElevatorSlot/Look"}}}],
     "children": [{"name": "Look"}]}]})";

TEST_F(ConstructionSlotTest, CompletedElevatorSlotHidesItsObjectAndStaysFull) {
    WriteAsset("scenes/ElevatorSlotTest", k_elevatorSlotScene);
    // Loads by scene name; the asset written above sits under "scenes/" with that name.
    engine::SceneManager::LoadScene("ElevatorSlotTest");
    Step();
    const auto slots = engine::SceneManager::FindObjectsByType<Orvane::Construction::Elevator::ElevatorSlot>();
    ASSERT_EQ(slots.size(), 1u);
    auto& slot = *slots.front();
    // Taken from the shipped curve, and it must be above 0 for the fill below to mean anything.
    const int cost = slot.ConstructionCost();
    ASSERT_GT(cost, 0);
    engine::Audio::Recorder()->ClearPlayed();
    Feed(slot, cost);
    EXPECT_FALSE(slot.GetObject().FindChild("Look")->ActiveSelf());
    EXPECT_FALSE(slot.CanAcceptRessource());
    // Building does not raise the level here, so the counters are not started over for a next one
    // and the slot remains full.
    EXPECT_EQ(slot.Level(), 0);
    // One landing too many: it is ignored, leaving the count at the cost and the build sound
    // played once.
    slot.ReceivedRessource();
    EXPECT_EQ(PitchesOf("SFX_Construction_Build").size(), 1u) << "built once";
    EXPECT_EQ(slot.RessourcesVisuallyReceived(), cost);
}

}  // namespace
}  // namespace gametest
