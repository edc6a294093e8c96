// The towers on the shipped first level, stepped frame by frame (0.25 s each) with the timeline
// paused, the caves' monsters put away and the miner's pickaxes away: the target nearest the
// elevator, the fire timer across a pause, the shot interval, the skins, the splash lean and the
// spray's area. Monsters placed here stand still (their frames off), so every hit is the tower's.

#include "game/progression/UpgradeTestSupport.h"

#include "src/actors/Damageable.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterController.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameSceneManager.h"
#include "src/core/LayerManager.h"
#include "src/core/TimelineManager.h"
#include "src/defences/AbstractTower.h"
#include "src/defences/Elevator.h"
#include "src/defences/SingleTargetVFX.h"
#include "src/defences/SplashAOEVFX.h"
#include "src/defences/SprayAoEVFX.h"
#include "src/defences/TowerGeometry.h"
#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Orvane::Construction::Tower::AbstractTower;
using Orvane::Entity::Monster;

// Zombie asks for monsters, Settle makes them stand still, and Build adds a tower that has not had
// a frame yet. Offsets count from the elevator, since a tower chooses its target by the distance
// to it.
class TowerTest : public UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        m_root = &LoadQuietLevel();
        m_zombie = engine::Assets::Load<Orvane::Entity::MonsterSO>("data/monsters/zombie");
        // Kept once, as the origin of the offsets used by Zombie and Build.
        m_elevator = m_root->Elevator()->GetTransform().Position();
        Step();
    }

    void TearDown() override {
        // The time scale and the life modifier are static and outlive the level. They are put back
        // here, so a test that stops halfway cannot leave the next one paused or with stronger
        // monsters.
        engine::Time::SetTimeScale(1.0f);
        Monster::SetMonsterLifeModifier(1.0f);
        UpgradeTest::TearDown();
    }

    // A zombie standing at `offset` from the elevator.
    Monster& Zombie(Vector3 offset) {
        // The spawner takes a position in x and y only. The depth is kept in m_placed and given to
        // the monster by Settle.
        engine::SceneObject* o = m_root->MonsterSpawnerManager()->SpawnMonsterAtPosition(m_zombie.get(), (m_elevator + offset).XY());
        Monster& m = *o->GetComponent<Monster>();
        m_placed.emplace_back(&m, m_elevator + offset);
        return m;
    }

    // The monsters' first frame sets them up: after it they are put back where they were asked
    // for, and their frames (which move them) stopped; hits still reach them.
    void Settle() {
        // With nothing waiting no frame runs, so a Build without new monsters costs no time. A
        // Build after Zombie costs one frame for the objects already there.
        if (m_placed.empty()) return;
        Step();
        for (auto& [m, at] : m_placed) {
            // Stops the monster's own frames but leaves its object active, so its collider is
            // still found by the towers.
            m->SetEnabled(false);
            // Undoes the movement of that one frame and sets the depth the spawner did not get.
            m->GetTransform().SetPosition(at);
        }
        // Emptied so that a second call neither runs another frame nor moves monsters that were
        // already placed.
        m_placed.clear();
    }

    // A shipped tower kind with its data's fields patched, at `offset` from the elevator.
    AbstractTower& Build(const std::string& kind, const std::string& data, const nlohmann::json& patch, Vector3 offset) {
        // Done before the tower exists, so the frame that sets the monsters up is not the tower's
        // first. A test's first Step after Build is then exactly the tower's first frame.
        Settle();
        nlohmann::json record = nlohmann::json::parse(ReadFile("data/towers/" + data));
        // Replaces only the keys named in the patch; the other values stay as shipped. A null in
        // the patch would remove its key.
        record["fields"].merge_patch(patch);
        WriteAsset("data/test_towers/" + kind, record.dump());
        nlohmann::json prefab = nlohmann::json::parse(ReadFile("templates/towers/" + kind));
        // The tower is the first component of its template and is reached by position. The "@"
        // marks the text as a reference to the record just written.
        prefab["components"][0]["fields"]["m_towerData"] = "@data/test_towers/" + kind;
        WriteAsset("templates/test_towers/" + kind, prefab.dump());
        engine::SceneObject& o = engine::Assets::LoadTemplate("templates/test_towers/" + kind)
                                     ->Instantiate(m_elevator + offset, *m_root->GetObject().GetScene());
        return *o.GetComponent<AbstractTower>();
    }

    // Takes the path without its extension. A file that cannot be opened gives an empty text,
    // which the JSON parser then refuses with an exception.
    std::string ReadFile(const std::string& path) const {
        std::ifstream in(std::filesystem::path(GameAssets()) / (path + ".json"));
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Can be read as soon as Zombie returns; the tests note the full life there, before a tower
    // can shoot.
    static float Life(const Monster& m) { return m.Damageable()->Life(); }

    Orvane::GameSceneManager* m_root = nullptr;
    std::shared_ptr<const Orvane::Entity::MonsterSO> m_zombie;
    Vector3 m_elevator;
    // The monsters that Settle has still to treat, with the full position, depth included, that
    // was asked for.
    std::vector<std::pair<Monster*, Vector3>> m_placed;
};

TEST_F(TowerTest, TheTargetIsTheMonsterNearestTheElevatorDepthIncluded) {
    // Nearer in x and y, but farther once its depth counts.
    Monster& deep = Zombie({2.0f, 0.0f, 2.0f});
    // Distances from the elevator: 2.5 here, about 2.83 for `deep` (the root of 4 + 4) and about
    // 3.54 for `far`.
    Monster& near = Zombie({2.5f, 0.0f, 0.0f});
    Monster& far = Zombie({3.5f, 0.5f, 0.0f});
    const float life = Life(near);
    // All three stand within the range of 6, so the choice decides and not the reach. Seen from
    // the tower, `far` is the nearest, about 1.58 away against 2.06 for `near`, so a tower that
    // measured from itself would fail here.
    Build("single_target", "SingleTargetTowerData", {{"FireRate", 0.0f}, {"Range", 6.0f}}, {3.0f, 2.0f, 0.0f});
    Step();
    EXPECT_LT(Life(near), life);
    EXPECT_EQ(Life(deep), life);
    EXPECT_EQ(Life(far), life);
}

TEST_F(TowerTest, AmongEqualDistancesTheFirstOfTheQueryIsTheTarget) {
    // Both stand at the root of 5 from the elevator, mirrored across the x axis.
    Monster& a = Zombie({2.0f, 1.0f, 0.0f});
    Monster& b = Zombie({2.0f, -1.0f, 0.0f});
    const float life = Life(a);
    const AbstractTower& tower = Build("single_target", "SingleTargetTowerData", {{"FireRate", 0.0f}, {"Range", 6.0f}}, {3.0f, 0.0f, 0.0f});
    Step();
    // Repeats the tower's search with the same centre, radius and layer. The order of the results
    // is up to the physics, so the test asks for it instead of assuming that the first one placed
    // comes first.
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll((m_elevator + Vector3{3.0f, 0.0f, 0.0f}).XY(), 6.0f, m_root->LayerManager()->Monsters);
    ASSERT_GE(found.size(), 2u);
    // Only these two monsters are in the level, so a first result that is not `a` must be `b`.
    Monster& first = found[0]->GetObject().GetComponent<Monster>() == &a ? a : b;
    Monster& second = &first == &a ? b : a;
    EXPECT_LT(Life(first), life);
    EXPECT_EQ(Life(second), life);
    (void)tower;
}

TEST_F(TowerTest, TheTimerStopsDuringAPauseAndAnEmptyIntervalFiresOncePerFrameOnlyWhileRunning) {
    Monster& m = Zombie({2.0f, 0.0f, 0.0f});
    const float life = Life(m);
    // Does no damage: its timer is watched while the life lost comes from the spray alone, 0.25 a
    // shot.
    const AbstractTower& slow = Build("single_target", "SingleTargetTowerData", {{"FireRate", 1.0f}, {"Damage", 0.0f}}, {2.0f, 2.0f, 0.0f});
    Build("spray", "SprayAoETowerData", {{"FireRate", 0.0f}, {"Damage", 0.25f}, {"Range", 6.0f}}, {3.0f, 0.5f, 0.0f});
    Step();  // first frame: both set up; the empty interval shoots at once
    EXPECT_FLOAT_EQ(Life(m), life - 0.25f);
    const float timer = slow.ShotTimer();
    // The first frame starts the timer at 1 and takes its own 0.25 s off.
    EXPECT_FLOAT_EQ(timer, 0.75f);

    engine::Time::SetTimeScale(0.0f);
    // Frames still run while paused, with no game time passing. An interval of 0 is the hard case,
    // since its timer is due in every one of them.
    Step(10);
    EXPECT_FLOAT_EQ(Life(m), life - 0.25f) << "nothing fires while paused";
    EXPECT_FLOAT_EQ(slow.ShotTimer(), timer);

    engine::Time::SetTimeScale(1.0f);
    Step(3);
    // Four shots in all, 4 x 0.25: the one before the pause and one in each of these three frames.
    EXPECT_FLOAT_EQ(Life(m), life - 1.0f) << "one shot per frame";
    // 0.75 less three frames of 0.25. The frame that brings the timer to 0 does not shoot; the
    // next one does.
    EXPECT_FLOAT_EQ(slow.ShotTimer(), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(slow.ShotTimer(), 1.0f) << "shot in the frame that began at 0, restarted from the interval";
}

// The tower choice pauses the game, so a tower comes while paused: its first interval waits.
TEST_F(TowerTest, ATowerPlacedDuringAPauseStartsItsFirstIntervalWhenTheGameResumes) {
    engine::Time::SetTimeScale(0.0f);
    const AbstractTower& tower = Build("single_target", "SingleTargetTowerData", {{"FireRate", 0.5f}}, {3.0f, 0.0f, 0.0f});
    Step(4);
    // The tower has been set up and has its full interval, but four paused frames have taken
    // nothing from it.
    EXPECT_FLOAT_EQ(tower.ShotTimer(), 0.5f);
    engine::Time::SetTimeScale(1.0f);
    Step();
    // One running frame takes 0.25 s off, with nothing made up for the time spent paused.
    EXPECT_FLOAT_EQ(tower.ShotTimer(), 0.25f);
}

TEST_F(TowerTest, TheBoughtTowerDamageAndATakenDamageLevelReachTheNextHitsWithoutResettingTheTimer) {
    const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
    ASSERT_TRUE(key);
    ASSERT_TRUE(SaveSensitive::SaveUtility::Save({0, 0, 1}, *key));
    Save().Reset();
    auto shop = std::make_shared<Orvane::MetaUpgradeListSO>();
    // A shop list with a single row, 0.1 for tower damage, in place of the shipped one, so the
    // expected numbers depend on this test alone.
    shop->MetaUpgrades = {{Orvane::MetaUpgradeEnumList::TowerDamageMultiplier, 0.1f, 5}};
    m_root->MetaUpgradeManager()->SetData(shop, nullptr);
    // Set before the monsters are placed, so that they have life enough to take the hits below and
    // still show the exact loss.
    Monster::SetMonsterLifeModifier(100.0f);
    Monster& m = Zombie({2.0f, 0.0f, 0.0f});
    // Outside the range of 3 at first, but inside the 3.3 it becomes.
    Monster& outside = Zombie({6.5f, 0.0f, 0.0f});  // its box starts 3.25 from the tower
    const float life = Life(m);
    AbstractTower& tower = Build("single_target", "SingleTargetTowerData",
                                 {{"FireRate", 0.5f}, {"Damage", 10.0f}, {"Range", 3.0f}}, {3.0f, 0.0f, 0.0f});
    Step(3);  // 0.5, 0.25, then the shot
    EXPECT_NEAR(Life(m), life - 11.0f, 1e-3f) << "10 times 1.1";
    using K = Orvane::Upgrade::TowerUpgradeEnumList;
    tower.UpgradeManager()->GetUpgradeList(K::Tower_Damage_Common)->Upgrade();  // 15 %
    tower.UpgradeManager()->GetUpgradeList(K::Tower_Range_Common)->Upgrade();   // 10 %: 3.3
    // No frame has run since the two upgrades; the timer still holds the interval that the shot
    // restarted.
    EXPECT_FLOAT_EQ(tower.ShotTimer(), 0.5f) << "an upgrade leaves the timer";
    // This monster is nearer the elevator and would stay the target. With it gone, only the
    // widened range lets the tower hit the other one.
    m.GetObject().SetActive(false);
    Step(3);
    EXPECT_NEAR(Life(outside), life - 12.65f, 1e-3f) << "11 + 11 x 15 %, within the widened range";
    // The second level of the list replaces the first one's boost.
    tower.UpgradeManager()->GetUpgradeList(K::Tower_Damage_Common)->Upgrade();  // 30 %
    // The next full round of the timer: 0.5, 0.25, then the shot.
    Step(3);
    // 11 x 1.3 = 14.3. If the two levels added up to 45 %, the hit would take 15.95.
    EXPECT_NEAR(Life(outside), life - 12.65f - 14.3f, 1e-3f) << "11 + 11 x 30 %";
}

TEST_F(TowerTest, ASingleShotTurnsTheCannonAndItsProjectileLandsWhereTheTargetWas) {
    Monster& m = Zombie({1.0f, 0.0f, 0.0f});
    const float life = Life(m);
    AbstractTower& tower = Build("single_target", "SingleTargetTowerData", {{"FireRate", 0.0f}}, {3.0f, 0.0f, 0.0f});
    engine::SceneObject& body = *tower.GetObject().FindChild("Body");
    // Noted before the first shot, because the shot's bump changes the body's scale.
    const Vector3 scale = body.GetTransform().LocalScale();
    Step();
    // Read after the first frame, with the projectile still on its way: the damage does not wait
    // for it to arrive.
    EXPECT_LT(Life(m), life) << "the hit is dealt with the shot";
    // From the origin 0.75 above the tower to the target: (-2, -0.75), counter-clockwise from left.
    const float expected = std::atan2(0.75f, 2.0f) * engine::k_rad2Deg;
    // About 20.6 degrees. The cannon's picture points left at rotation 0, so a target to the left
    // and below needs a small positive turn.
    EXPECT_NEAR(tower.GetObject().FindChild("Top")->GetTransform().Rotation(), expected, 1e-3f);

    // The target leaves; the projectile still flies to where it was and goes back to its pool.
    const Vector3 at = m.GetTransform().Position();
    // Taking the target away also stops the firing, which would otherwise go on every frame at
    // this interval. One projectile is left to follow.
    m.GetObject().SetActive(false);
    const auto shots = engine::SceneManager::FindObjectsByType<Orvane::Construction::Tower::SingleTargetVFX>();
    ASSERT_EQ(shots.size(), 1u);
    Orvane::Construction::Tower::SingleTargetVFX& shot = *shots.front();
    Vector3 last = shot.GetTransform().Position();
    // The position is noted before every step, so `last` ends as the last one seen in flight,
    // before the projectile went back to its pool.
    while (shot.GetObject().ActiveInHierarchy()) {
        last = shot.GetTransform().Position();
        Step();
    }
    // The last position seen may lie up to one frame of flight short of the goal, hence a bound of
    // 2.5 units and not an exact match. Depth is left out of the comparison.
    EXPECT_LT((last.XY() - at.XY()).Magnitude(), 10.0f * 0.25f);
    // Bumps started every frame overlap; once they are over the body has its own size again.
    Step(4);
    // Equal and not merely near: overlapping bumps must return to the size the body began with,
    // not to one picked up in the middle of another bump.
    EXPECT_EQ(body.GetTransform().LocalScale(), scale);
}

TEST_F(TowerTest, AWaitingTowerShootsInTheFrameAMonsterEntersItsRange) {
    const AbstractTower& tower = Build("single_target", "SingleTargetTowerData", {{"FireRate", 0.5f}}, {3.0f, 0.0f, 0.0f});
    // Two frames use up the interval; the other four show that the tower stays ready instead of
    // starting a new one without a target.
    Step(6);
    EXPECT_LE(tower.ShotTimer(), 0.0f) << "no monster: the timer waits";
    Monster& m = Zombie({2.0f, 0.0f, 0.0f});
    const float life = Life(m);
    // The frame in here is the monster's first and also the tower's, so the shot falls in it. The
    // tower was built before the monster, so Build did not use that frame up.
    Settle();
    EXPECT_LT(Life(m), life);
    // Restarted at the full interval; the time spent waiting is neither saved up nor taken off.
    EXPECT_FLOAT_EQ(tower.ShotTimer(), 0.5f);
}

TEST(TowerShotInterval, FireRateBoostsShortenTheIntervalByTheirShare) {
    // The second argument is the base already raised by its boosts. The result equals base x base
    // / boosted, so equal arguments must give the base back to the last bit.
    EXPECT_EQ(AbstractTower::ShotInterval(0.6f, 0.6f), 0.6f) << "exactly the base without a boost";
    // An interval of 0 has to stay 0; dividing 0 by 0 would give a value that is not a number.
    EXPECT_EQ(AbstractTower::ShotInterval(0.0f, 0.0f), 0.0f);
    // Boosts of 20 % and 25 %: 1 / (1 + 0.45).
    EXPECT_NEAR(AbstractTower::ShotInterval(1.0f, 1.0f + 0.2f + 0.25f), 1.0f / 1.45f, 1e-6f);
    // A boost of 100 % halves the interval: 2 x 2 / 4 = 1.
    EXPECT_NEAR(AbstractTower::ShotInterval(2.0f, 2.0f * 2.0f), 1.0f, 1e-6f);
}

TEST_F(TowerTest, ATakenFireRateLevelShortensTheNextInterval) {
    AbstractTower& tower = Build("single_target", "SingleTargetTowerData", {{"FireRate", 1.1f}}, {2.0f, 2.0f, 0.0f});
    Step();
    EXPECT_EQ(tower.ShotIntervalNow(), 1.1f);
    tower.UpgradeManager()->GetUpgradeList(Orvane::Upgrade::TowerUpgradeEnumList::Tower_FireRate_Common)->Upgrade();  // 10 %
    // 1.1 / (1 + 0.1) = 1. The list is raised without a frame in between, so the tower's current
    // interval follows the upgrade at once.
    EXPECT_NEAR(tower.ShotIntervalNow(), 1.0f, 1e-6f);
}

// `applied` is compared with the thresholds, `skins` is how many skins there are, and `expected`
// is an index from 0.
struct SkinCase {
    int applied;
    int skins;
    int expected;
};

// Needs no level, because the skin is chosen by a static function from its arguments alone.
class TowerSkins : public ::testing::TestWithParam<SkinCase> {};

TEST_P(TowerSkins, TheSkinIsTheLastThresholdReached) {
    // The first threshold is 0, so even a count of 0 reaches one and the index is never negative.
    constexpr std::array<int32_t, 5> k_thresholds{0, 3, 7, 12, 19};
    const SkinCase c = GetParam();
    EXPECT_EQ(AbstractTower::SkinIndexFor(c.applied, k_thresholds, c.skins), c.expected);
}

// The cases sit on both sides of the thresholds: 2 gives skin 0 and 3 gives skin 1, 18 gives 3 and
// 19 gives 4. With fewer skins than thresholds the last skin holds: 400 reaches the fifth
// threshold, but with 3 skins it gives index 2.
INSTANTIATE_TEST_SUITE_P(Thresholds, TowerSkins,
                         ::testing::Values(SkinCase{0, 5, 0}, SkinCase{2, 5, 0}, SkinCase{3, 5, 1}, SkinCase{6, 5, 1},
                                           SkinCase{7, 5, 2}, SkinCase{12, 5, 3}, SkinCase{18, 5, 3},
                                           SkinCase{19, 5, 4}, SkinCase{400, 5, 4}, SkinCase{7, 3, 2},
                                           SkinCase{400, 3, 2}, SkinCase{5, 1, 0}));

TEST(TowerSplash, TheCircleLeansTowardsTheMonstersAroundTheTarget) {
    const Vector3 p{4.0f, 6.0f, 0.0f};
    // How far the circle moves off the target: 1.2 x 0.5 - 0.1 = 0.5. That is less than the
    // radius, so the target's own position stays inside the circle.
    const float r = 1.2f, lean = r * 0.5f - 0.1f;
    // Alone: only its own angle 0, so the circle moves towards +x.
    const std::array<Vector3, 1> alone{p};
    // The list given to SplashCentre includes the target itself, which is where the angle 0 comes
    // from.
    const Vector3 right = Orvane::Construction::Tower::SplashCentre(p, r, alone);
    EXPECT_NEAR(right.x, p.x + lean, 1e-5f);
    EXPECT_NEAR(right.y, p.y, 1e-5f);
    // A neighbour straight below: angles 0 and -90, median 315 degrees, down and right.
    const std::array<Vector3, 2> below{p, p + Vector3{0.0f, -1.0f, 0.0f}};
    const Vector3 c = Orvane::Construction::Tower::SplashCentre(p, r, below);
    // The lean of 0.5 points to 315 degrees, so about 0.354 of it goes along each axis.
    const float s = std::sqrt(0.5f) * lean;
    EXPECT_NEAR(c.x, p.x + s, 1e-5f);
    EXPECT_NEAR(c.y, p.y - s, 1e-5f);
    // At exactly 2R - 0.1 a neighbour still counts; beyond it does not.
    const std::array<Vector3, 2> edge{p, p + Vector3{0.0f, -(2.0f * r - 0.1f), 0.0f}};
    // The limit is 2.4 - 0.1 = 2.3, and the neighbour stands exactly on it, so the comparison has
    // to include equality.
    EXPECT_NEAR(Orvane::Construction::Tower::SplashCentre(p, r, edge).y, p.y - s, 1e-5f);
    const std::array<Vector3, 2> beyond{p, p + Vector3{0.0f, -(2.0f * r), 0.0f}};
    // Only y is checked: without the neighbour the circle leans along +x, as when the target is
    // alone, and y stays put.
    EXPECT_NEAR(Orvane::Construction::Tower::SplashCentre(p, r, beyond).y, p.y, 1e-5f);
}

TEST_F(TowerTest, ASplashHitsTheTargetAndItsNeighbourAndShowsAtTheCentre) {
    Monster& target = Zombie({1.0f, 0.0f, 0.0f});
    // One unit from the target, well within the 2.3 at which a neighbour counts, so it pulls the
    // circle down and to the right.
    Monster& below = Zombie({1.0f, -1.0f, 0.0f});
    // Within the tower's range of 6 but more than 4 units from the circle, so it is spared by the
    // splash radius and not by the reach.
    Monster& away = Zombie({4.0f, 3.0f, 0.0f});
    const float life = Life(target);
    Build("splash", "SplashAoETowerData", {{"FireRate", 0.0f}, {"Range", 6.0f}, {"AoERadius", 1.2f}}, {3.0f, 1.0f, 0.0f});
    Step();
    EXPECT_LT(Life(target), life);
    EXPECT_LT(Life(below), life);
    EXPECT_EQ(Life(away), life);
    // The same lean as in the test above: 0.5 along the diagonal, about 0.354 on each axis.
    const float s = std::sqrt(0.5f) * 0.5f;
    // Several splash effects may be about, so one of them at the right place is enough.
    bool shown = false;
    for (auto* vfx : engine::SceneManager::FindObjectsByType<Orvane::Construction::Tower::SplashAOEVFX>()) {
        const Vector3 at = vfx->GetTransform().Position();
            shown |= std::abs(at.x - (m_elevator.x + 1.0f + s)) < 1e-4f && std::abs(at.y - (m_elevator.y - s)) < 1e-4f;
    }
    EXPECT_TRUE(shown) << "the splash shows at the circle's centre, not at the target";
}

TEST(TowerSpray, TheAreaSpreadsFromTheNearEdgeToTheRange) {
    // The arguments are the origin, the direction, the range, the distance of the near edge, and
    // the widths of the near and the far edge. Half of each width goes to either side of the axis.
    const auto area = Orvane::Construction::Tower::SprayArea({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f, 0.5f, 1.0f, 3.0f);
    ASSERT_TRUE(area.has_value());
    // The corners go round the shape: near left, near right, far right, far left. Swapping the
    // last two would make the sides cross.
    const std::array<Vector2, 4> expected{Vector2{0.5f, 0.5f}, Vector2{0.5f, -0.5f}, Vector2{5.0f, -1.5f}, Vector2{5.0f, 1.5f}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ((*area)[i], expected[i]) << i;
    // Straight up: the quarter turn clockwise of (0, 1) is (1, 0).
    const auto up = Orvane::Construction::Tower::SprayArea({1.0f, 1.0f}, {0.0f, 1.0f}, 4.0f, 1.0f, 2.0f, 4.0f);
    ASSERT_TRUE(up.has_value());
    // The near edge lies 1 above the origin (1, 1), with its centre at (1, 2); half its width of 2
    // to the left gives (0, 2).
    EXPECT_EQ((*up)[0], (Vector2{0.0f, 2.0f}));
    // The far centre is (1, 5), and half the width of 4 to the right gives (3, 5).
    EXPECT_EQ((*up)[2], (Vector2{3.0f, 5.0f}));
    // The range of 0.4 ends before the near edge at 0.5, so there is no area at all, which differs
    // from an area that holds nobody.
    EXPECT_FALSE(Orvane::Construction::Tower::SprayArea({}, {1.0f, 0.0f}, 0.4f, 0.5f, 1.0f, 3.0f).has_value());
}

TEST_F(TowerTest, ASprayHitsTheMonstersInItsConeOnly) {
    // The tower sprays towards -x at the target; one monster behind the tower, one off the cone.
    Monster& target = Zombie({1.0f, 0.0f, 0.0f});
    Monster& inCone = Zombie({0.0f, 0.6f, 0.0f});
    // 1.5 from the tower and so inside its range of 4. Like the next one, 2.5 straight above the
    // tower, it is spared only by the shape of the area.
    Monster& behind = Zombie({5.0f, 0.0f, 0.0f});
    Monster& aside = Zombie({3.5f, 2.5f, 0.0f});
    const float life = Life(target);
    Build("spray", "SprayAoETowerData",
          {{"FireRate", 0.0f}, {"Range", 4.0f}, {"NearDistance", 0.5f}, {"NearBaseSize", 1.0f}, {"FarBaseSize", 3.0f}},
          {3.5f, 0.0f, 0.0f});
    Step();
    EXPECT_LT(Life(target), life);
    EXPECT_LT(Life(inCone), life);
    EXPECT_EQ(Life(behind), life);
    EXPECT_EQ(Life(aside), life);
}

TEST_F(TowerTest, ASprayWhoseNearEdgeLiesBeyondItsRangeHitsNothingButRestartsItsTimer) {
    Monster& target = Zombie({1.0f, 0.0f, 0.0f});
    const float life = Life(target);
    // The target is 2 away and inside the range of 3, so the tower does shoot; but the area would
    // begin at 3.5, beyond its own end.
    const AbstractTower& tower =
        Build("spray", "SprayAoETowerData", {{"FireRate", 0.5f}, {"Range", 3.0f}, {"NearDistance", 3.5f}}, {3.0f, 0.0f, 0.0f});
    Step(3);  // 0.5 → 0.25 → 0, then the shot
    EXPECT_EQ(Life(target), life);
    // Back at the full interval: a shot without an area still counts as fired, so the tower does
    // not try again every frame.
    EXPECT_FLOAT_EQ(tower.ShotTimer(), 0.5f);
    // Without an area no effect is shown either.
    EXPECT_TRUE(engine::SceneManager::FindObjectsByType<Orvane::Pool::SprayAoEVFX>().empty());
}

TEST_F(TowerTest, SprayBulletsLiveAboutAsLongAsTheyTakeToFlyTheRange) {
    nlohmann::json prefab = nlohmann::json::parse(ReadFile("templates/pool/spray"));
    // The bullets are reached by position, as the second child of the template. The two speeds
    // have a mean of 5, the same number as the range used below.
    prefab["children"][1]["components"][0]["fields"]["startSpeed"] = {4.0, 6.0};
    WriteAsset("templates/test/spray", prefab.dump());
    engine::SceneObject& o = engine::Assets::LoadTemplate("templates/test/spray")->Instantiate(*m_root->GetObject().GetScene());
    o.GetComponent<Orvane::Pool::SprayAoEVFX>()->SetValuesAndPlayVFX({0.0f, 1.0f}, 5.0f);
    const auto* bullets = o.FindChild("Bullets")->GetComponent<engine::ParticleSystem>();
    // Range 5 / mean speed 5 = 1 second. Both ends of the lifetime get that value, although the
    // speeds still differ from bullet to bullet.
    EXPECT_FLOAT_EQ(bullets->StartLifetime.min, 1.0f);
    EXPECT_FLOAT_EQ(bullets->StartLifetime.max, 1.0f);
    // The direction (0, 1) is straight up, a quarter turn counter-clockwise from +x.
    EXPECT_FLOAT_EQ(o.GetTransform().Rotation(), 90.0f);
}

// The lowest and highest start speed written into the spray's template.
struct StillSpeed {
    const char* name;
    double min, max;
};

class StillSpray : public TowerTest, public ::testing::WithParamInterface<StillSpeed> {};

// Bullets whose start speed can be 0 or less would live range / 0: the template is refused.
TEST_P(StillSpray, ASprayTemplateWhoseBulletsDoNotMoveIsRefusedAtLoad) {
    nlohmann::json prefab = nlohmann::json::parse(ReadFile("templates/pool/spray"));
    prefab["children"][1]["components"][0]["fields"]["startSpeed"] = {GetParam().min, GetParam().max};
    WriteAsset("templates/test/still_spray", prefab.dump());
    // The template under test is one that refers to the spray through m_sprayVFX, so the check has
    // to reach through the reference while the outer template loads.
    WriteAsset("templates/test/pools", R"({"kind": "template", "name": "Pools", "components": [
        {"type": "ScenePoolManager", "fields": {"m_sprayVFX": "@templates/test/still_spray"}}]})");
    try {
        engine::Assets::LoadTemplate("templates/test/pools");
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        // The message has to name the spray's template, its bad field and the field that refers to
        // it, since the mistake lies in another file than the one being loaded.
        EXPECT_NE(message.find("templates/test/still_spray"), std::string::npos) << message;
        EXPECT_NE(message.find("startSpeed"), std::string::npos) << message;
        EXPECT_NE(message.find("m_sprayVFX"), std::string::npos) << message;
    }
}

// In the last case only the lower end is 0 and the mean is 1.5; it is refused all the same, since
// a bullet could start with no speed.
INSTANTIATE_TEST_SUITE_P(Speeds, StillSpray,
                         ::testing::Values(StillSpeed{"Zero", 0.0, 0.0}, StillSpeed{"Backwards", -2.0, -1.0},
                                           StillSpeed{"SomeStill", 0.0, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
