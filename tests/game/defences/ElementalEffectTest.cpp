// The four elements on the shipped first level, stepped frame by frame (0.25 s each) with the
// timeline paused and the caves' monsters and the miner's pickaxes put away. Zombies placed here
// stand still (their movers off), while their own frames tick the effects they carry.

#include "game/progression/UpgradeTestSupport.h"

#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterController.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/PoolComponent.h"
#include "src/core/TimelineManager.h"
#include "src/defences/ElementalBaseStatsSO.h"
#include "src/defences/Elevator.h"
#include "src/defences/ElementalEffectManager.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/defences/LaunchedRock.h"
#include "src/defences/ZapVFX.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Orvane::Elements::ElectricityEffect;
using Orvane::Elements::ElementalEffect;
using Orvane::Elements::ElementalEffectManager;
using Orvane::Elements::ElementalEffectsList;
using Orvane::Elements::FireEffect;
using Orvane::Elements::IceEffect;
using Orvane::Elements::LaunchedRock;
using Orvane::Elements::RockEffect;
using Orvane::Entity::Monster;
using Orvane::Environment::ElementalBaseStatsSO;
using Kind = Orvane::Upgrade::PlayerUpgradeEnumList;

// Builds the list that a shot would carry, one effect per type in the order written. It is a
// pattern: each hit clones it for its target, and the clone decides which effects that monster can
// still take.
template <class... E>
std::shared_ptr<ElementalEffectsList> Model() {
    return std::make_shared<ElementalEffectsList>(ElementalEffectsList::Effects{std::make_shared<E>()...});
}

// The monster keeps its effects behind base pointers, so each is tested by its dynamic type. Zaps
// and rocks act at once and are not kept, so in these tests the count is used for burns and ice.
template <class E>
int Count(const Monster& m) {
    int n = 0;
    for (const auto& e : m.CurrentEffects()) n += dynamic_cast<const E*>(e.get()) ? 1 : 0;
    return n;
}

// Tests place zombies around one point, hit them with cloned effect lists and step frames.
// Upgrades are taken through the level's own lists, so the stats that the effects read pass
// through the real manager.
class ElementTest : public UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        m_root = &LoadQuietLevel();
        m_zombie = engine::Assets::Load<Orvane::Entity::MonsterSO>("data/monsters/zombie");
        // A level without an elevator falls back to the scene's origin.
        const Vector3 elevator = m_root->Elevator() ? m_root->Elevator()->GetTransform().Position() : Vector3{};
        // Whole numbers, so that distances between placed monsters are exact.
        m_origin = {std::floor(elevator.x) + 2.0f, std::floor(elevator.y), 0.0f};
        // This is a static setting that outlasts the test, hence the reset in TearDown.
        Monster::SetMonsterLifeModifier(100.0f);
        Step();
    }

    // The time scale is put back here as well, because one rock test slows time and would leave
    // the following tests with shorter frames.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        Monster::SetMonsterLifeModifier(1.0f);
        UpgradeTest::TearDown();
    }

    ElementalEffectManager& Manager() const { return *m_root->ElementalEffectManager(); }
    // The list is dereferenced unchecked, so `kind` must be one the level's manager knows.
    Orvane::Upgrade::UpgradeList& List(Kind kind) const { return *m_root->PlayerUpgradeManager()->GetUpgradeList(kind); }

    // New base stats, taken at once.
    void Base(const ElementalBaseStatsSO& stats) {
        // Hands over a copy, so a test can change its local stats afterwards and call this again,
        // as the test of rocks leaving the view does. Initialize has to follow for the new values
        // to be taken.
        Manager().SetBaseStats(std::make_shared<ElementalBaseStatsSO>(stats));
        Manager().Initialize(m_root->PlayerUpgradeManager());
    }

    // A zombie at `offset` from the origin with `life` of `maxLife`. A ticking one runs its frames
    // (it walks, and ticks its effects); any other stands still and keeps what it carries as it is.
    Monster& Zombie(Vector2 offset, bool ticks = false, float life = 1000.0f, float maxLife = 1000.0f) {
        const Vector3 at = m_origin + Vector3{offset.x, offset.y, 0.0f};
        engine::SceneObject* o = m_root->MonsterSpawnerManager()->SpawnMonsterAtPosition(m_zombie.get(), at.XY());
        Monster& m = *o->GetComponent<Monster>();
        // Switches off only the monster's own frames. Hits, effects that act at once and the
        // collider still work on it.
        m.SetEnabled(ticks);
        // Placed again after spawning, so the distance tests can rely on the exact position.
        m.GetTransform().SetPosition(at);
        m.Damageable()->SetMaxLife(maxLife, true);
        // The life is brought down by a hit of the difference: 2.9 of 10 takes 7.1. It happens
        // after the maximum is set, which also fills the life up.
        if (life < maxLife) m.Damageable()->TakeDamage(maxLife - life, true);
        return m;
    }

    // The clone is made fresh for each hit, against what the monster carries at that moment. With
    // the default damage of 0, any loss of life comes from the effects alone.
    static void Hit(Monster& m, const std::shared_ptr<ElementalEffectsList>& model, float damage = 0.0f) {
        m.TakeDamage(damage, static_cast<Orvane::Entity::Entity*>(nullptr), Vector2{}, 0.0f, model->Clone(&m));
    }

    static float Life(const Monster& m) { return m.Damageable()->Life(); }

    // Finds active objects only. Rocks and zap lines that went back to their pools are inactive,
    // so an empty result means that none is in play.
    template <class T>
    static std::vector<T*> Active() {
        return engine::SceneManager::FindObjectsByType<T>();
    }

    Orvane::GameSceneManager* m_root = nullptr;
    std::shared_ptr<const Orvane::Entity::MonsterSO> m_zombie;
    // Two units to the right of the elevator; the offsets given to Zombie are measured from here.
    Vector3 m_origin;
};

// The zombie runs its own frames, since those are what advance the burn. The base burn does 1
// damage per second, dealt as 0.5 every 0.5 s.
TEST_F(ElementTest, ABurnTicksHalfEveryHalfSecondAndTakesAFireDamageLevelAtItsNextTick) {
    Monster& m = Zombie({}, true);
    Hit(m, Model<FireEffect>());
    ASSERT_EQ(Count<FireEffect>(m), 1);
    EXPECT_FLOAT_EQ(m.MaterialInteraction()->Material()->GetFloat(engine::Material::k_isBurnt), 1.0f);
    const float start = Life(m);
    Step();
    EXPECT_FLOAT_EQ(Life(m), start) << "no tick before half a second";
    Step(3);
    EXPECT_FLOAT_EQ(Life(m), start - 1.0f) << "0.5 at 0.5 s and at 1 s";

    // The refusal happens while cloning: the payload exists but holds no burn, so the hit that
    // follows adds nothing.
    EXPECT_TRUE(Model<FireEffect>()->Clone(&m)->Elements().empty()) << "stack 1: a second burn is refused";
    Hit(m, Model<FireEffect>());
    EXPECT_EQ(Count<FireEffect>(m), 1);

    List(Kind::Element_Fire_Common).Upgrade();  // 20 %
    // Brings the burn to 1.5 s. The third tick does 0.5 * 1.2 = 0.6, for 1.6 in total. The burn
    // started before the upgrade, so it must read the stat at each tick and not keep a copy.
    Step(2);
    EXPECT_FLOAT_EQ(Life(m), start - 1.6f) << "the running burn reads the raised stat";
}

TEST_F(ElementTest, ARaisedStackCarriesThatManyBurnsEachTickingOnItsOwn) {
    struct Case {
        int levels;
        int burns;
    };
    // Upgrades last for the whole test, so this counts the levels already taken and each round
    // takes just the missing one.
    int taken = 0;
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE(c.levels);
        for (; taken < c.levels; ++taken) List(Kind::Element_Fire_Rare).Upgrade();  // bonus 1, then 2
        Monster& m = Zombie({3.0f * static_cast<float>(c.levels), 0.0f}, true);
        // One hit more than the stack allows: the last must be refused, so two levels leave three
        // burns after four hits.
        for (int i = 0; i < c.burns + 1; ++i) Hit(m, Model<FireEffect>());
        EXPECT_EQ(Count<FireEffect>(m), c.burns);
        const float start = Life(m);
        Step(2);
        // Two frames are one tick per burn. Three burns therefore take 1.5, which shows that each
        // one ticks by itself instead of renewing a shared one.
        EXPECT_FLOAT_EQ(Life(m), start - 0.5f * static_cast<float>(c.burns));
        // Put away so that the next round's monster is alone with its burns.
        m.GetObject().SetActive(false);
        Step();
    }
}

TEST_F(ElementTest, TakenSpreadingGivesTouchingMonstersOneBurnThroughHitsOfNoDamage) {
    // Only the burning monster runs frames. The other two stand still, so a burn they catch is
    // carried but never ticks, and their life changes by hits alone.
    Monster& burning = Zombie({}, true);
    Monster& touching = Zombie({0.5f, 0.0f});
    Monster& later = Zombie({5.0f, 0.0f});
    Hit(burning, Model<FireEffect>());
    // Its mover finds its neighbours from where it stands at the start of each frame.
    auto step = [&] {
        // The burning zombie walks in its frames; putting it back keeps the distance to its
        // neighbours the same at each check.
        burning.GetTransform().SetPosition(m_origin);
        Step();
    };
    step();
    // Baseline: the monsters already touch here, so the burn that appears below is due to the
    // upgrade and not to the placement.
    EXPECT_EQ(Count<FireEffect>(touching), 0) << "no spreading before its level is taken";

    List(Kind::Element_Fire_Epic).Upgrade();
    const float life = Life(touching);
    step();
    EXPECT_EQ(Count<FireEffect>(touching), 1);
    EXPECT_FLOAT_EQ(Life(touching), life) << "the spreading hit does no damage";
    EXPECT_EQ(Count<FireEffect>(later), 0);
    step();
    EXPECT_EQ(Count<FireEffect>(touching), 1) << "stack 1 holds for spreading too";

    // Moves the third monster from 5 units away to the other side of the burning one. Spreading is
    // tried again in later frames, so a monster that arrives late catches the burn too.
    later.GetTransform().SetPosition(m_origin + Vector3{-0.5f, 0.0f, 0.0f});
    step();
    EXPECT_EQ(Count<FireEffect>(later), 1);
}

TEST_F(ElementTest, IceSlowsUnderTheOverlayRestartsWithoutASecondSlowAndEndsRestored) {
    // Turns on the double damage for frozen monsters, which the base stats leave off.
    List(Kind::Element_Ice_Epic).Upgrade();
    Monster& m = Zombie({}, true);
    engine::SceneObject* overlay = m.GetObject().FindChild("IceVFX");
    ASSERT_NE(overlay, nullptr);
    Hit(m, Model<IceEffect>());
    // The base slow is 10 percent, giving 1 - 0.1 = 0.9.
    EXPECT_FLOAT_EQ(m.MonsterMover()->CurrentSpeedMultiplier(), 0.9f);
    EXPECT_TRUE(overlay->ActiveSelf());

    float life = Life(m);
    // Carries no effects, so the 2 points lost are the hit of 1 doubled by the ice. The elemental
    // hit after it takes a plain 1, for 3 in all.
    m.TakeDamage(1.0f, static_cast<Orvane::Entity::Entity*>(nullptr), Vector2{}, 0.0f, nullptr);
    EXPECT_FLOAT_EQ(Life(m), life - 2.0f) << "an ordinary hit on a frozen monster counts twice";
    m.TakeElementalDamage(1.0f, Orvane::Upgrade::UpgradeElement::Rock);
    EXPECT_FLOAT_EQ(Life(m), life - 3.0f) << "elemental damage does not";

    Step(8);  // 2 of the 3 s
    Hit(m, Model<IceEffect>());
    EXPECT_EQ(Count<IceEffect>(m), 1);
    EXPECT_TRUE(overlay->ActiveSelf());
    Step(11);  // 2.75 s of the restarted 3
    EXPECT_EQ(Count<IceEffect>(m), 1);
    // Two slows on top of each other would give 0.81. The second hit restarts the time of the
    // running effect instead, so one restoring step at the end is enough.
    EXPECT_FLOAT_EQ(m.MonsterMover()->CurrentSpeedMultiplier(), 0.9f);
    // The twelfth frame after the second hit completes the 3 s. Speed, overlay and the doubling of
    // damage must all be undone together.
    Step();
    EXPECT_EQ(Count<IceEffect>(m), 0);
    EXPECT_FLOAT_EQ(m.MonsterMover()->CurrentSpeedMultiplier(), 1.0f);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(m.FrozenDoubleDamages());
}

TEST_F(ElementTest, ASlowDownOfAHundredPercentOrMoreStopsAMonsterWithoutTurningItBack) {
    // At 250 percent the plain formula gives 1 - 2.5 = -1.5, a monster walking backwards; the
    // multiplier has to stop at 0.
    for (const float percentage : {100.0f, 250.0f}) {
        ElementalBaseStatsSO stats;
        stats.SpeedLoosePercentage = percentage;
        Base(stats);
        Monster& m = Zombie({});
        Hit(m, Model<IceEffect>());
        EXPECT_FLOAT_EQ(m.MonsterMover()->CurrentSpeedMultiplier(), 0.0f) << percentage;
        m.GetObject().SetActive(false);
    }
}

TEST_F(ElementTest, AZapReachesANeighbourJustInsideTheZapDistanceAndNoneAtIt) {
    struct Case {
        float distance;
        bool reached;
    };
    // The reach is 10 units and the comparison is strict, so 9.75 is inside and exactly 10 is not.
    // Both offsets are exact in binary and the origin is whole, so no rounding blurs the limit.
    for (const Case c : {Case{9.75f, true}, Case{10.0f, false}}) {
        SCOPED_TRACE(c.distance);
        Monster& hit = Zombie({});
        Monster& neighbour = Zombie({c.distance, 0.0f});
        const float life = Life(neighbour);
        Hit(hit, Model<ElectricityEffect>());
        // The monster that was hit is the first link of the chain and takes the zap's 0.5 itself.
        EXPECT_FLOAT_EQ(Life(hit), 1000.0f - 0.5f);
        EXPECT_FLOAT_EQ(Life(neighbour), c.reached ? life - 0.5f : life);
        // Both are put away, or the next round's zap could jump to one of them.
        hit.GetObject().SetActive(false);
        neighbour.GetObject().SetActive(false);
    }
}

TEST_F(ElementTest, InstantKillTakesMonstersBelowThreeTenthsOfTheirLifeOnly) {
    List(Kind::Element_Electicity_Epic).Upgrade();
    struct Case {
        float life;
        bool dies;
        float after;
    };
    // The limit for a maximum of 10 is 3. A life of 2.9 is below it and the monster dies; 3.0 is
    // not, so it takes the ordinary 0.5 and keeps 2.5.
    for (const Case c : {Case{2.9f, true, 0.0f}, Case{3.0f, false, 2.5f}}) {
        SCOPED_TRACE(c.life);
        Monster& m = Zombie({}, false, c.life, 10.0f);
        Hit(m, Model<ElectricityEffect>());
        EXPECT_EQ(m.GetObject().ActiveSelf(), !c.dies);
        EXPECT_FLOAT_EQ(Life(m), c.after);
        // Needed for the survivor, which would otherwise stand in the way of a later round.
        m.GetObject().SetActive(false);
    }
}

TEST_F(ElementTest, TheZapLineRunsThroughTheCentresOfTheReachedMonstersEvenAKilledOne) {
    // Makes the second monster, at 2 of 10 life, die from the zap.
    List(Kind::Element_Electicity_Epic).Upgrade();
    Monster& first = Zombie({});
    Monster& killed = Zombie({2.0f, 1.0f}, false, 2.0f, 10.0f);
    // Both centres are read before the hit, while the colliders are still active.
    const Vector2 a = first.BoxCollider()->Bounds().Center();
    const Vector2 b = killed.BoxCollider()->Bounds().Center();
    Hit(first, Model<ElectricityEffect>());
    ASSERT_FALSE(killed.GetObject().ActiveSelf());
    const std::vector<Orvane::Pool::ZapVFX*> lines = Active<Orvane::Pool::ZapVFX>();
    ASSERT_EQ(lines.size(), 1u);
    // The killed monster still has its point: the line is drawn through the places where the
    // monsters were reached, not through those left alive.
    const std::vector<Vector3> points = lines[0]->Positions();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].XY(), a);
    EXPECT_EQ(points[1].XY(), b);
    Step(2);
    EXPECT_TRUE(Active<Orvane::Pool::ZapVFX>().empty()) << "gone after half a second";
    // The pointer is still usable because the line's object went back to its pool and was not
    // destroyed. Its points must be cleared, or its next use would begin with old ones.
    EXPECT_TRUE(lines[0]->Positions().empty());
}

TEST_F(ElementTest, RocksLeaveAtEvenAnglesAtTheRockSpeed) {
    struct Case {
        int levels;
        int rocks;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}}) {
        SCOPED_TRACE(c.rocks);
        // The first round takes no level, so the second takes both of its two and gets 1 + 2 = 3
        // rocks.
        for (int i = 0; i < c.levels; ++i) List(Kind::Element_Rock_Common).Upgrade();  // bonus 1, 2
        Monster& m = Zombie({});
        Hit(m, Model<RockEffect>());
        const std::vector<LaunchedRock*> rocks = Active<LaunchedRock>();
        ASSERT_EQ(rocks.size(), static_cast<size_t>(c.rocks));
        for (size_t i = 0; i < rocks.size(); ++i) {
            const Vector2 v = rocks[i]->Direction();
            EXPECT_NEAR(v.Magnitude(), 5.0f, 1e-4f);
            // Both velocities have length 5, so dividing the dot product by 25 leaves the cosine,
            // -0.5 at 120 degrees. With a single rock there is no pair and this loop does not run.
            for (size_t j = i + 1; j < rocks.size(); ++j)
                EXPECT_NEAR(Vector2::Dot(v, rocks[j]->Direction()) / 25.0f, -0.5f, 1e-4f) << "120 degrees apart";
        }
        // Rocks still in flight would be counted in the next round, so they are returned by hand.
        for (LaunchedRock* r : rocks) r->GetComponent<Orvane::Pool::PoolComponent>()->Deactivate();
        m.GetObject().SetActive(false);
    }
}

TEST_F(ElementTest, ARockHitsNothingForItsFirstMomentsAndNeverItsThrower) {
    ElementalBaseStatsSO stats;
    // With no speed the rock stays on top of both monsters, which leaves time as the one thing
    // that decides when it hits.
    stats.RockSpeed = 0.0f;  // it stays where it was thrown
    Base(stats);
    List(Kind::Element_Rock_Epic).Upgrade();  // passes through: it stays in play
    // The inert time is shorter than a usual 0.25 s frame; smaller frames make it visible.
    engine::Time::SetTimeScale(0.25f);        // 1/16 s per frame
    Monster& thrower = Zombie({});
    Monster& beside = Zombie({0.1f, 0.0f});
    const float life = Life(beside);
    Hit(thrower, Model<RockEffect>());
    Step(3);  // 0.1875 s, the last of them still inert
    EXPECT_FLOAT_EQ(Life(beside), life);
    Step(3);
    // Three more frames of overlap at 3 damage each. The thrower stands at the very spot where the
    // rock started and still loses nothing.
    EXPECT_FLOAT_EQ(Life(beside), life - 9.0f) << "3 in each frame of the overlap";
    EXPECT_FLOAT_EQ(Life(thrower), 1000.0f);
    EXPECT_EQ(Active<LaunchedRock>().size(), 1u);
}

TEST_F(ElementTest, ARockThatDoesNotPassThroughDamagesOnlyTheFirstMonsterOfItsQueryThenReturns) {
    ElementalBaseStatsSO stats;
    stats.RockSpeed = 0.0f;
    Base(stats);
    Monster& thrower = Zombie({});
    // All three are within 0.1 of the rock, so one query finds the whole group.
    std::vector<Monster*> group{&Zombie({0.1f, 0.0f}), &Zombie({-0.1f, 0.0f}), &Zombie({0.0f, 0.1f})};
    Hit(thrower, Model<RockEffect>());
    Step(2);
    int damaged = 0;
    // Counts the damaged monsters without naming one, as the order of the query's results is not
    // part of the rule.
    for (const Monster* m : group) damaged += Life(*m) < 1000.0f ? 1 : 0;
    EXPECT_EQ(damaged, 1);
    EXPECT_TRUE(Active<LaunchedRock>().empty());
}

TEST_F(ElementTest, ARockThatHitsOutsideTheViewGoesBackToItsPoolOnceAndAFlyingOneWhenItLeavesTheView) {
    ElementalBaseStatsSO stats;
    stats.RockSpeed = 0.0f;
    Base(stats);
    // The hit and the view test both want to return this rock in the same frame. The log is
    // checked because a second return to the pool would be reported there.
    Monster& thrower = Zombie({60.0f, 0.0f});  // far outside the view
    Monster& beside = Zombie({60.1f, 0.0f});
    Hit(thrower, Model<RockEffect>());
    Step(2);
    EXPECT_FLOAT_EQ(Life(beside), 997.0f);
    EXPECT_TRUE(Active<LaunchedRock>().empty());
    EXPECT_EQ(ErrorCount(m_log), 0u) << "returned once, not again by the view test";

    stats.RockSpeed = 40.0f;
    Base(stats);
    // No other monster is close, so this rock can end only by leaving the view: 40 units per
    // second for 2 s.
    Monster& alone = Zombie({});
    Hit(alone, Model<RockEffect>());
    ASSERT_EQ(Active<LaunchedRock>().size(), 1u);
    Step(8);  // 80 units
    EXPECT_TRUE(Active<LaunchedRock>().empty());
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ElementTest, AllFourStartInOrderAndEmptyModelsOrFullStacksCarryNothing) {
    Monster& m = Zombie({});
    std::vector<const std::type_info*> kinds;
    // Never given to the monster, so it takes up no room: the clone made by the hit below can
    // still add its burn.
    const auto payload = Model<FireEffect, IceEffect, ElectricityEffect, RockEffect>()->Clone(&m);
    for (const auto& e : payload->Elements()) {
        // typeid applied to a reference of a polymorphic type gives the type of the actual object,
        // which is what the order check compares.
        const Orvane::Elements::ElementalEffect& effect = *e;
        kinds.push_back(&typeid(effect));
    }
    EXPECT_EQ(kinds, (std::vector<const std::type_info*>{&typeid(FireEffect), &typeid(IceEffect),
                                                         &typeid(ElectricityEffect), &typeid(RockEffect)}));
    Hit(m, Model<FireEffect, IceEffect, ElectricityEffect, RockEffect>(), 1.0f);
    // Fire and ice stay on the monster. The zap and the rock have already done their work and show
    // up as the one line and one rock below.
    ASSERT_EQ(m.CurrentEffects().size(), 2u);
    EXPECT_NE(dynamic_cast<const FireEffect*>(m.CurrentEffects()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const IceEffect*>(m.CurrentEffects()[1].get()), nullptr);
    EXPECT_EQ(Active<Orvane::Pool::ZapVFX>().size(), 1u);
    EXPECT_EQ(Active<LaunchedRock>().size(), 1u);
    EXPECT_FLOAT_EQ(Life(m), 1000.0f - 0.5f - 1.0f) << "the zap, then the hit (ice without its double-damage level)";

    // Two different results: a list with no effects clones to null, while a list whose effects are
    // all refused clones to an object with no elements.
    EXPECT_EQ(std::make_shared<ElementalEffectsList>(ElementalEffectsList::Effects{})->Clone(&m), nullptr);
    const auto full = Model<FireEffect>()->Clone(&m);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->Elements().empty());
}

TEST_F(ElementTest, EachElementLevelReachesItsStatFromTheBaseNotFromThePreviousLevel) {
    using R = Orvane::Upgrade::UpgradeFireDamage;
    EXPECT_FLOAT_EQ(Manager().Fire_DamagePerSecond(), 1.0f);
    // Made by hand with round numbers, so that a boost counted from the base (1.8) and one added
    // to the previous level (1.5 + 0.8 = 2.3) give different results.
    R fifty;
    fifty.DamagePercentageBoost = 50.0f;
    R eighty;
    eighty.DamagePercentageBoost = 80.0f;
    List(Kind::Element_Fire_Common).OnUpgraded(fifty);
    EXPECT_FLOAT_EQ(Manager().Fire_DamagePerSecond(), 1.5f);
    List(Kind::Element_Fire_Common).OnUpgraded(eighty);
    EXPECT_FLOAT_EQ(Manager().Fire_DamagePerSecond(), 1.8f) << "not 2.3";

    // The shipped levels, two of each list.
    const ElementalEffectManager& s = Manager();
    // One row per list: how to read its stat, then the expected value before any level, after the
    // first and after the second. The readers return float so that counts and switches fit the
    // same table; a switch reads as 0 or 1.
    struct Case {
        Kind kind;
        float (*read)(const ElementalEffectManager&);
        float base, first, second;
    };
    // The common fire list is left out, as its stat was already changed above. Levels add to the
    // base: the ice duration goes from 3 to 3.6 and 4.2, that is 20 and 40 percent of 3.
    const Case cases[] = {
        {Kind::Element_Fire_Rare, [](const ElementalEffectManager& e) { return float(e.Fire_MaxStack()); }, 1, 2, 3},
        {Kind::Element_Ice_Common, [](const ElementalEffectManager& e) { return e.Ice_SlowDownDuration(); }, 3, 3.6f, 4.2f},
        {Kind::Element_Ice_Rare, [](const ElementalEffectManager& e) { return e.Ice_SlowDownPercentage(); }, 10, 11.5f, 13},
        {Kind::Element_Electicity_Common, [](const ElementalEffectManager& e) { return float(e.Electricity_ZapChainLength()); }, 2, 3, 4},
        {Kind::Element_Electicity_Rare, [](const ElementalEffectManager& e) { return e.Electricity_ZapDamages(); }, 0.5f, 0.625f, 0.75f},
        {Kind::Element_Rock_Common, [](const ElementalEffectManager& e) { return float(e.Rock_RockLaunched()); }, 1, 2, 3},
        {Kind::Element_Rock_Rare, [](const ElementalEffectManager& e) { return e.Rock_RockDamages(); }, 3, 3.75f, 4.5f},
        {Kind::Element_Fire_Epic, [](const ElementalEffectManager& e) { return float(e.Fire_BurnTransmitOnContact()); }, 0, 1, 1},
        {Kind::Element_Ice_Epic, [](const ElementalEffectManager& e) { return float(e.Ice_DoubleDamage()); }, 0, 1, 1},
        {Kind::Element_Electicity_Epic, [](const ElementalEffectManager& e) { return float(e.Electricity_InstantKill()); }, 0, 1, 1},
        {Kind::Element_Rock_Epic, [](const ElementalEffectManager& e) { return float(e.Rock_RockPassThroughEnemies()); }, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_FLOAT_EQ(c.read(s), c.base);
        List(c.kind).Upgrade();
        EXPECT_FLOAT_EQ(c.read(s), c.first);
        List(c.kind).Upgrade();
        EXPECT_FLOAT_EQ(c.read(s), c.second);
    }
    // No list in the table changes these two, so they keep their base values after all the
    // upgrades.
    EXPECT_FLOAT_EQ(s.Electricity_ZapMaxDistanceBetweenMonsters(), 10.0f);
    EXPECT_FLOAT_EQ(s.Rock_RockSpeed(), 5.0f);
}

TEST_F(ElementTest, TheShippedBaseStatsAreTheDefaultsAndABadValueIsRefusedByItsField) {
    const auto shipped = engine::Assets::Load<ElementalBaseStatsSO>("data/elements/ElementalBaseStatsData_");
    const ElementalBaseStatsSO defaults;
    // Compares addresses: the manager uses the very record that the asset cache returns, not a
    // copy of it.
    EXPECT_EQ(&Manager().BaseStats(), shipped.get());
    EXPECT_EQ(shipped->DamagePerSeconds, defaults.DamagePerSeconds);
    EXPECT_EQ(shipped->Stack, defaults.Stack);
    EXPECT_EQ(shipped->SpeedLoosePercentage, defaults.SpeedLoosePercentage);
    EXPECT_EQ(shipped->SpeedLooseDuration, defaults.SpeedLooseDuration);
    EXPECT_EQ(shipped->ZapChainLenght, defaults.ZapChainLenght);
    EXPECT_EQ(shipped->ZapDamage, defaults.ZapDamage);
    EXPECT_EQ(shipped->ZapMaxDistanceBetweenMonsters, defaults.ZapMaxDistanceBetweenMonsters);
    EXPECT_EQ(shipped->RockLaunched, defaults.RockLaunched);
    EXPECT_EQ(shipped->RockDamage, defaults.RockDamage);
    EXPECT_EQ(shipped->RockSpeed, defaults.RockSpeed);

    WriteAsset("data/test_elements/bad", R"({"kind": "record", "type": "ElementalBaseStatsSO", "fields": {"RockDamage": -1}})");
    // FAIL is reached only when the load does not throw. The error has to name both the asset and
    // the field path, so that whoever edits the data can find the bad value.
    try {
        engine::Assets::LoadRecord("data/test_elements/bad");
        FAIL() << "a negative rock damage loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(e.File().find("data/test_elements/bad.json"), std::string::npos) << e.what();
        EXPECT_EQ(e.Field(), "fields.RockDamage") << e.what();
    }
}

TEST_F(ElementTest, EffectsMadeInTheNextLevelReadThatLevelsManager) {
    // Made for its side effect: constructing an effect is what makes the shared manager pointer
    // refer to the current level's manager.
    const ElectricityEffect first;
    EXPECT_EQ(ElementalEffect::Manager(), &Manager());
    Orvane::GameSceneManager& next = LoadLevel("Level_1");
    // From here on `next` is used, because the fixture's m_root belongs to the level that was just
    // replaced.
    ASSERT_NE(next.ElementalEffectManager(), nullptr);
    EXPECT_EQ(ElementalEffect::Manager(), nullptr) << "the previous level's manager is gone";
    // The pointer is null until another effect is made, and this one has to find the new level's
    // manager instead of keeping the old address.
    const ElectricityEffect second;
    EXPECT_EQ(ElementalEffect::Manager(), next.ElementalEffectManager());
}

}  // namespace
}  // namespace gametest
