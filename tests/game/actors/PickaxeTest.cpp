// The pickaxe ring and its pickaxes outside a level: layout, turning, monster and block hits, damage
// values and effect objects. The game's pickaxe template is used as it ships; the rings, monsters
// and base data of the tests are written next to it.

#include "game/actors/ActorTestSupport.h"
#include "game/progression/UpgradeTestSupport.h"

#include "src/actors/BerserkModeSO.h"
#include "src/actors/Damageable.h"
#include "src/actors/Monster.h"
#include "src/actors/Pickaxe.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/Maths.h"
#include "src/actors/PickaxesHolder.h"
#include "src/data/EnvironmentGeneratorSO.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/world/WallLayer.h"
#include "src/world/WallType.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Orvane::Entity::Player::Pickaxe::Pickaxe;
using Orvane::Entity::Player::Pickaxe::PickaxesHolder;

// A monster that remembers the hits it took.
class RecordingMonster : public Orvane::Entity::Monster {
public:
    // Elements are kept as a flag only, because the pointer itself is moved on to
    // Monster::TakeDamage.
    struct Hit {
        float damage;
        engine::Vector2 knockback;
        bool hasElements;
    };
    std::vector<Hit> Hits;

    // Both overloads are overridden because overriding one of them alone would hide the other name
    // in this class. Hits from a tower pass straight through and are not recorded, so Hits counts
    // what comes in through the instigator overload.
    void TakeDamage(float damage, Orvane::Construction::Tower::AbstractTower* tower, engine::Vector2 knockback,
                    float duration, ElementsPtr elements) override {
        Monster::TakeDamage(damage, tower, knockback, duration, std::move(elements));
    }
    void TakeDamage(float damage, Orvane::Entity::Entity* instigator, engine::Vector2 knockback, float duration,
                    ElementsPtr elements) override {
        // The hit is recorded before the call below, since std::move may leave elements null and
        // hasElements would then read false for a hit that carried some.
        Hits.push_back({damage, knockback, elements != nullptr});
        Monster::TakeDamage(damage, instigator, knockback, duration, std::move(elements));
    }
};

// Builds the template text of a ring with one PickaxesHolder. The count is written as given, with
// no check, so that a test can also produce a template the loader must refuse. std::to_string
// gives floats six decimals: 2.0 becomes 2.000000.
std::string RingJson(float rotationsPerSecond, int count, float distance) {
    return R"({"kind": "template", "name": "Ring", "components": [{"type": "PickaxesHolder", "fields": {
        "m_rotationsPerSecond": )" + std::to_string(rotationsPerSecond) + R"(, "m_pickaxesCount": )" +
           std::to_string(count) + R"(, "m_pickaxePrefab": "@templates/player/pickaxe",
        "m_pickaxeDistance": )" + std::to_string(distance) + "}}]}";
}

class PickaxeTest : public gametest::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        actortest::RegisterActorTestTypes();
        // The name must match the component type in the monster template below, and it has to be
        // registered before SpawnMonster loads that template.
        engine::ComponentRegistry::Register<RecordingMonster>("RecordingMonster");
        m_scene = &engine::SceneManager::CreateScene("Pickaxes");
        WriteAsset("data/test/monster", R"({"kind": "record", "type": "TestEntitySO", "fields": {"Life": 1000}})");
        WriteAsset("templates/test/monster", R"({"kind": "template", "name": "Monster", "layer": "WalkingMonsters",
          "components": [
            {"type": "RecordingMonster", "fields": {
              "m_controller": {"component": "", "type": "TestController"},
              "m_damageable": {"component": "", "type": "Damageable"},
              "m_collider": {"component": "", "type": "BoxCollider2D"},
              "m_spriteRenderer": {"component": "", "type": "SpriteRenderer"},
              "m_damageSpawnPosition": {"object": ""},
              "m_data": "@data/test/monster",
              "m_materialInteraction": {"component": "", "type": "DamageableMaterialInteraction"}}},
            {"type": "TestController"},
            {"type": "Damageable", "fields": {"m_hitSound": "SFX_Zombie_Hit", "m_dieSound": "SFX_Zombie_Die"}},
            {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
            {"type": "SpriteRenderer"},
            {"type": "DamageableMaterialInteraction", "fields": {"m_sprite": {"component": "", "type": "SpriteRenderer"}}}
          ]})");
    }

    // Writes a ring template, places it at the origin and runs one frame, after which the tests
    // expect its pickaxes as children. The counter gives each call its own path, ring_0, ring_1
    // and so on, so rings with different settings never share a template. The object belongs to
    // the scene; the caller gets a reference only.
    PickaxesHolder& Ring(float rotationsPerSecond, int count, float distance) {
        const std::string path = "templates/test/ring_" + std::to_string(m_rings++);
        WriteAsset(path, RingJson(rotationsPerSecond, count, distance));
        engine::SceneObject& o = engine::Assets::LoadTemplate(path)->Instantiate(engine::Vector3{}, *m_scene);
        Step();
        return *o.GetComponent<PickaxesHolder>();
    }

    // Runs no frame itself: the caller has to Step before any contact with a pickaxe can show up
    // in Hits.
    RecordingMonster& SpawnMonster(engine::Vector2 at) {
        engine::SceneObject& o = engine::Assets::LoadTemplate("templates/test/monster")->Instantiate({at.x, at.y, 0.0f}, *m_scene);
        return *o.GetComponent<RecordingMonster>();
    }

    // Relies on the ring's children being its pickaxes, in the order they were added. The index
    // must be below ChildCount and the child must carry a Pickaxe, as the result is dereferenced
    // unchecked.
    static Pickaxe& PickaxeAt(PickaxesHolder& ring, size_t i) { return *ring.GetObject().Child(i).GetComponent<Pickaxe>(); }

    static engine::Vector2 WorldPosition(const engine::SceneObject& o) {
        const engine::Vector3 p = o.GetTransform().Position();
        return {p.x, p.y};
    }

    engine::Scene* m_scene = nullptr;
    int m_rings = 0;
};

// Brings an angle into the range 0 up to but not including 360. fmod keeps the sign, so -90 stays
// -90, becomes 270 after the addition, and stays 270. The outer fmod is for results of 360 and
// more: 270 gives 630 and then 270 again.
float WrapDegrees(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

TEST_F(PickaxeTest, CountLevelsLayPickaxesEvenlyWithPickaxeZeroStraightUp) {
    PickaxesHolder& ring = Ring(0.0f, 1, 2.0f);
    ASSERT_EQ(ring.GetObject().ChildCount(), 1u);

    // Pickaxes are only ever added: the last, smaller count keeps all four, spaced for one.
    size_t made = 1;
    // The order matters: three growing counts add pickaxes, and the closing 1 checks that a
    // smaller count changes the spacing without removing children. For that last count the spacing
    // is 360 degrees, so all four pickaxes lie on top of each other, straight up.
    for (int count : {2, 3, 4, 1}) {
        Orvane::Upgrade::UpgradePickaxeCount level;
        level.PickaxeCount = count;
        ring.PickaxeCount_Upgraded(level);
        // The expected number of children is the largest count so far, not the current one: after
        // 2, 3, 4, 1 it is still 4.
        made = std::max(made, static_cast<size_t>(count));
        ASSERT_EQ(ring.GetObject().ChildCount(), made) << count;
        for (size_t i = 0; i < ring.GetObject().ChildCount(); ++i) {
            // Angles grow counterclockwise from straight up. With count 4, pickaxe 1 has a = 90,
            // which puts it at (-2, 0), left of the centre, and turns it by the same 90 degrees.
            const float a = 360.0f / static_cast<float>(count) * static_cast<float>(i);
            const engine::Transform& t = ring.GetObject().Child(i).GetTransform();
            const float rad = a * 3.14159265f / 180.0f;
            EXPECT_NEAR(t.LocalPosition().x, -2.0f * std::sin(rad), 1e-4f) << count << " #" << i;
            EXPECT_NEAR(t.LocalPosition().y, 2.0f * std::cos(rad), 1e-4f) << count << " #" << i;
            // Both sides are wrapped because the expected angle can pass a full turn: with count
            // 1, pickaxe 3 gives 1080, which is the same direction as 0.
            EXPECT_NEAR(WrapDegrees(t.LocalRotation()), WrapDegrees(a), 1e-3f) << count << " #" << i;
        }
    }
}

TEST_F(PickaxeTest, CountBelowOneKeepsTheCurrentCount) {
    PickaxesHolder& ring = Ring(0.0f, 3, 2.0f);
    // Zero would divide the full circle by nothing, and a negative count has no spacing either.
    // The ring must ignore both, which is checked by the count staying 3 and by positions that are
    // still finite.
    for (int bad : {0, -2}) {
        Orvane::Upgrade::UpgradePickaxeCount level;
        level.PickaxeCount = bad;
        ring.PickaxeCount_Upgraded(level);
        EXPECT_EQ(ring.PickaxesCount(), 3);
        for (size_t i = 0; i < ring.GetObject().ChildCount(); ++i) {
            const engine::Vector3 p = ring.GetObject().Child(i).GetTransform().LocalPosition();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

TEST_F(PickaxeTest, EditorCountBelowOneIsRefusedAtLoad) {
    WriteAsset("templates/test/bad_ring", RingJson(1.0f, 0, 2.0f));
    try {
        // The refusal has to come from loading alone, as nothing is instantiated here. FAIL is
        // reached only if no exception is thrown, and an exception of another type would leave the
        // test and be reported by the framework.
        engine::Assets::LoadTemplate("templates/test/bad_ring");
        FAIL() << "a ring of 0 pickaxes loaded";
    } catch (const engine::AssetError& e) {
        // The message must name the field, so that whoever edits the template can find the wrong
        // value.
        EXPECT_NE(std::string(e.what()).find("m_pickaxesCount"), std::string::npos) << e.what();
    }
}

TEST_F(PickaxeTest, RingTurnsClockwiseOncePerSecondAndTwiceAsFastWhileBerserk) {
    PickaxesHolder& ring = Ring(1.0f, 3, 2.0f);
    const engine::SceneObject& first = ring.GetObject().Child(0);
    // Angles are compared with a start value read just before the frame, not with zero, so each
    // check measures the turn of that one frame.
    const float start = ring.GetTransform().LocalRotation();

    // A quarter turn per 0.25 s frame: pickaxe 0 goes from straight up to the right.
    const engine::Vector2 before = WorldPosition(first);
    Step();
    const engine::Vector2 after = WorldPosition(first);
    // Clockwise turning lowers the rotation: 1 turn per second over 0.25 s is -90 degrees, which
    // wraps to 270. A counterclockwise ring would give 90 and fail.
    EXPECT_NEAR(WrapDegrees(ring.GetTransform().LocalRotation() - start), 270.0f, 1e-3f);
    // Up is pi/2 and right is 0, so before minus after is +pi/2. These angles are not wrapped;
    // that works because the move does not cross the negative x axis, where atan2 jumps.
    EXPECT_NEAR(std::atan2(before.y, before.x) - std::atan2(after.y, after.x), 3.14159265f / 2.0f, 1e-3f);
    EXPECT_NEAR(after.Magnitude(), 2.0f, 1e-4f);

    Orvane::Entity::Berserk::BerserkModeSO berserk;
    berserk.PickaxeSpeedMultiplier = 2.0f;
    ring.BerserkMode_Started(berserk);
    const float berserkStart = ring.GetTransform().LocalRotation();
    Step();
    // Doubled speed makes the step -180 degrees, which wraps to 180. This value is the same in
    // both directions, so it checks the speed; the direction is covered by the 270 before and
    // after it.
    EXPECT_NEAR(WrapDegrees(ring.GetTransform().LocalRotation() - berserkStart), 180.0f, 1e-3f);

    // Ending berserk must bring back the plain speed, so the next frame turns by 90 degrees again.
    ring.BerserkMode_Ended();
    const float endStart = ring.GetTransform().LocalRotation();
    Step();
    EXPECT_NEAR(WrapDegrees(ring.GetTransform().LocalRotation() - endStart), 270.0f, 1e-3f);
}

TEST_F(PickaxeTest, BiggerPickaxeScalesTheOrbit) {
    PickaxesHolder& ring = Ring(0.0f, 1, 2.0f);
    // The value is added to a scale of 1 rather than replacing it: 0.5 gives 1.5, and the orbit of
    // 2 grows to 3. It takes effect at once, without a frame in between.
    ring.SetMetaPickaxesSize(0.5f);
    EXPECT_NEAR(WorldPosition(ring.GetObject().Child(0)).Magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(ring.GetTransform().LocalScale().z, 1.5f, 1e-6f);
}

TEST_F(PickaxeTest, MonsterIsHitOncePerEntryWithKnockbackAwayFromTheCentre) {
    PickaxesHolder& ring = Ring(0.0f, 1, 2.0f);
    const Pickaxe& pickaxe = PickaxeAt(ring, 0);
    RecordingMonster& monster = SpawnMonster({0.2f, 2.0f});
    // The template's RecordingMonster is the object's own component, so this lookup must find it;
    // the result is dereferenced without a check.
    Step(3);
    // Three frames of overlap must give a single hit. The assertion stops the test when there is
    // none, because the lines below read Hits[0].
    ASSERT_EQ(monster.Hits.size(), 1u);
    EXPECT_FLOAT_EQ(monster.Hits[0].damage, pickaxe.DamageToEnemy());
    EXPECT_FALSE(monster.Hits[0].hasElements);
    // Away means from the ring's centre, not from the pickaxe. The monster at (0.2, 2) is pushed
    // along about (0.0995, 0.995), nearly straight up; measured from the pickaxe at (0, 2) the
    // push would go to the right.
    const engine::Vector2 away = engine::Vector2{0.2f, 2.0f}.Normalized() * pickaxe.BaseStats()->KnockbackStrength;
    EXPECT_NEAR(monster.Hits[0].knockback.x, away.x, 1e-5f);
    EXPECT_NEAR(monster.Hits[0].knockback.y, away.y, 1e-5f);

    monster.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
    // This frame outside is needed. If the monster were moved out and back without it, the pickaxe
    // would never see it leave, and the return would not count as a new entry.
    Step();
    monster.GetTransform().SetPosition({0.2f, 2.0f, 0.0f});
    Step(2);
    EXPECT_EQ(monster.Hits.size(), 2u);
}

TEST_F(PickaxeTest, TwoPickaxesOverTheSameMonsterHitItTwice) {
    // A distance of 0 puts both pickaxes on the centre, over the monster. Two hits show that each
    // pickaxe keeps its own record of whom it is touching; a record shared by the ring would give
    // one.
    Ring(0.0f, 2, 0.0f);
    RecordingMonster& monster = SpawnMonster({0.0f, 0.0f});
    Step(2);
    EXPECT_EQ(monster.Hits.size(), 2u);
}

// The block hits over a small wall layer: 6 x 6 cells of dirt with a bedrock cell and an empty one.
class PickaxeBlocksTest : public ::testing::Test {
protected:
    using Wall = Orvane::Environment::WallType;

    // The size is set before the layer is built from it. The dirt fill comes first because it
    // covers every cell and would otherwise overwrite the bedrock and the empty cell.
    PickaxeBlocksTest() {
        auto data = std::make_shared<Orvane::Environment::EnvironmentGeneratorSO>();
        data->Width = 6;
        data->Height = 6;
        m_wall = std::make_unique<Orvane::Environment::WallLayer>(data);
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) m_wall->SetBlock(x, y, static_cast<uint8_t>(Wall::Dirt));
        m_wall->SetBlock(4, 4, static_cast<uint8_t>(Wall::Bedrock));
        m_wall->SetBlock(4, 3, static_cast<uint8_t>(Wall::None));
    }

    // An axis-aligned box of this centre and half size.
    static std::array<engine::Vector2, 4> Box(engine::Vector2 c, float half) {
        // Corners run counterclockwise from the lower left. The diamond and the collider corners
        // in the tests below follow the same winding.
        return {engine::Vector2{c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half},
                {c.x - half, c.y + half}};
    }

    // Plays one frame with a block damage of 3 and returns the reported hits in the order of the
    // callback. m_last carries the touched cells from one call to the next, so the result depends
    // on the earlier calls in the same test. It starts empty for each test, as every test gets a
    // new fixture.
    std::vector<std::pair<engine::Vector2Int, uint8_t>> Frame(const std::array<engine::Vector2, 4>& box) {
        std::vector<std::pair<engine::Vector2Int, uint8_t>> hits;
        Pickaxe::DamageBlocks(box, *m_wall, 3, m_last,
                              [&hits](engine::Vector2Int c, uint8_t d) { hits.emplace_back(c, d); });
        return hits;
    }

    std::unique_ptr<Orvane::Environment::WallLayer> m_wall;
    std::vector<engine::Vector2Int> m_last;
};

TEST_F(PickaxeBlocksTest, BoxOverFourCellsHitsEachOnceUntilItLeaves) {
    // Cell (x, y) spans x to x + 1. The box covers 1.6 to 2.4 on both axes and therefore reaches
    // cells 1 and 2 on each. The expected list is ordered by x, then y.
    const auto box = Box({2.0f, 2.0f}, 0.4f);
    const std::vector<std::pair<engine::Vector2Int, uint8_t>> expected = {
        {{1, 1}, 3}, {{1, 2}, 3}, {{2, 1}, 3}, {{2, 2}, 3}};
    EXPECT_EQ(Frame(box), expected);
    EXPECT_TRUE(Frame(box).empty());

    // Sliding right: only the newly reached column is hit.
    const std::vector<std::pair<engine::Vector2Int, uint8_t>> column = {{{3, 1}, 3}, {{3, 2}, 3}};
    // The box now covers 2.4 to 3.2 in x, so columns 2 and 3. Column 2 was touched in the frame
    // before and stays quiet.
    EXPECT_EQ(Frame(Box({2.8f, 2.0f}, 0.4f)), column);

    // A frame elsewhere, inside cell (0, 5), replaces the remembered cells. When the box returns,
    // all four cells count as newly reached and are hit again.
    Frame(Box({0.5f, 5.5f}, 0.2f));
    EXPECT_EQ(Frame(box).size(), 4u);
}

TEST_F(PickaxeBlocksTest, BedrockTakesZeroAndEmptyOrOutsideCellsAreSkipped) {
    // Over (4, 3) empty, (4, 4) bedrock, two dirt cells and a column beyond the right edge.
    const std::vector<std::pair<engine::Vector2Int, uint8_t>> expected = {{{4, 4}, 0}, {{5, 3}, 3}, {{5, 4}, 3}};
    // In x the box covers 4.6 to 6.4, so columns 4, 5 and 6, and in y 3.1 to 4.9, so rows 3 and 4.
    // Column 6 lies outside the six cells of the layer. Bedrock is still reported, with damage 0,
    // rather than left out.
    const auto box = Box({5.5f, 4.0f}, 0.9f);
    EXPECT_EQ(Frame(box), expected);
    // Cells hit for zero are remembered too: bedrock is not reported again while the box stays on
    // it.
    EXPECT_TRUE(Frame(box).empty());
}

TEST_F(PickaxeBlocksTest, RotatedBoxKeepsTheCellsThatHoldOneOfItsCorners) {
    // A diamond of half-diagonal 0.9 centred in cell (2, 2) puts a corner in each side neighbour
    // and none in the corner cells. Its own cell holds no corner of it and none of the cell's
    // corners lies in it: like two crossing bars, that does not count as meeting.
    const std::array<engine::Vector2, 4> diamond = {
        engine::Vector2{2.5f, 1.6f}, {3.4f, 2.5f}, {2.5f, 3.4f}, {1.6f, 2.5f}};
    // The corner (2.5, 1.6) falls in cell (2, 1), and the other three likewise in one neighbour
    // each. The cell corner (2, 2) is 0.5 + 0.5 = 1.0 from the centre along the axes, more than
    // the 0.9 of the diamond, so it lies outside; the same holds for the other corners of the
    // middle cell.
    const std::vector<engine::Vector2Int> expected = {{1, 2}, {2, 1}, {2, 3}, {3, 2}};
    EXPECT_EQ(Pickaxe::BlocksInRectangle(diamond), expected);
}

TEST_F(PickaxeTest, ColliderCornersFollowItsObjectsPlacement) {
    engine::SceneObject& o = m_scene->CreateObject("Box");
    o.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
    o.GetTransform().SetRotation(90.0f);
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize({2.0f, 1.0f});
    // A quarter turn maps (x, y) to (-y, x). The local lower left corner (-1, -0.5) becomes (0.5,
    // -1) and, moved by (5, 5), ends at (5.5, 4). The order of the corners stays that of the
    // unturned box, so the list starts with the former lower left.
    const std::array<engine::Vector2, 4> expected = {
        engine::Vector2{5.5f, 4.0f}, {5.5f, 6.0f}, {4.5f, 6.0f}, {4.5f, 4.0f}};
    const std::array<engine::Vector2, 4> corners = Orvane::Utils::Maths::GetBoxCollider2DCorners(box);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(corners[i] == expected[i]) << i;
}

// The inputs and expected results of one damage check. The name also becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct DamageCase {
    const char* name;
    float metaEnemy;
    float metaBlock;
    bool level;  // a strength level of 10 / 3
    float enemy;
    int block;
};

// GoogleTest finds this function through the type's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class PickaxeDamageTest : public PickaxeTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PickaxeDamageTest, DamageIsTheLevelOrBaseStatsPlusTheMetaValues) {
    const DamageCase& c = GetParam();
    WriteAsset("data/test/stats", R"({"kind": "record", "type": "PickaxeStatsSO", "fields": {
        "Stats": {"DamageToEnemy": 5, "DamageToBlock": 1}}})");
    // A pickaxe on its own, without a ring, with base stats of 5 and 1. The object has one sprite
    // renderer, which serves as both the pickaxe and the sword renderer.
    WriteAsset("templates/test/pickaxe", R"({"kind": "template", "name": "P", "components": [
        {"type": "Pickaxe", "fields": {
          "m_boxCollider": {"component": "", "type": "BoxCollider2D"},
          "m_pickaxeRenderer": {"component": "", "type": "SpriteRenderer"},
          "m_swordRenderer": {"component": "", "type": "SpriteRenderer"},
          "m_baseStats": "@data/test/stats"}},
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "SpriteRenderer"}]})");
    engine::SceneObject& o = engine::Assets::LoadTemplate("templates/test/pickaxe")->Instantiate(engine::Vector3{}, *m_scene);
    Step();
    Pickaxe& pickaxe = *o.GetComponent<Pickaxe>();

    Orvane::Upgrade::UpgradePickaxeStrength record;
    record.PickaxeDamage.DamageToEnemy = 10.0f;
    // An expected block damage of 255 doubles as a switch here: it picks a level of 250, so that
    // adding a meta value of 10 passes the limit of a byte. Other cases use 3.
    record.PickaxeDamage.DamageToBlock = c.block == 255 ? 250 : 3;
    auto owner = std::make_shared<int>(0);
    // The list holds a pointer to record, so record is declared first and outlives it.
    Orvane::Upgrade::UpgradeList list({&record}, owner);
    // Without this call the list has no current level, and the pickaxe must fall back to its base
    // stats.
    if (c.level) list.Upgrade();

    pickaxe.SetMetaDamages(c.metaEnemy, c.metaBlock);
    pickaxe.SetDamagesOnCreation(&list);
    EXPECT_FLOAT_EQ(pickaxe.DamageToEnemy(), c.enemy);
    EXPECT_EQ(pickaxe.DamageToBlock(), c.block);
}

// A level replaces the base rather than adding to it: 10 + 2 = 12, not 17. Meta values lose their
// fraction: 2.9 and 1.9 count as 2 and 1, giving 7 and 2. Block damage stops at 255, where 250 +
// 10 would be 260. A meta value of 1e12 is held at 2147483520, the largest float that fits a
// 32-bit int. A negative block value leaves the base of 1, and NaN counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickaxeDamageTest,
    ::testing::Values(DamageCase{"BaseOnly", 0.0f, 0.0f, false, 5.0f, 1},
                      DamageCase{"BasePlusMeta", 2.0f, 1.0f, false, 7.0f, 2},
                      DamageCase{"LevelReplacesBase", 2.0f, 1.0f, true, 12.0f, 4},
                      DamageCase{"MetaTruncated", 2.9f, 1.9f, false, 7.0f, 2},
                      DamageCase{"BlockSumSaturates", 0.0f, 10.0f, true, 10.0f, 255},
                      DamageCase{"HugeMetaHeldInRange", 1e12f, -5.0f, false, 5.0f + 2147483520.0f, 1},
                      DamageCase{"NaNMetaIsZero", std::numeric_limits<float>::quiet_NaN(), 0.0f, false, 5.0f, 1}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(PickaxeTest, StrengthLevelSetsTheSkins) {
    PickaxesHolder& ring = Ring(0.0f, 1, 2.0f);
    Pickaxe& pickaxe = PickaxeAt(ring, 0);
    Orvane::Upgrade::UpgradePickaxeStrength record;
    record.PickaxeSkin = engine::SpriteAssets::GetSprite("sprites/miner#pickaxe_gold");
    record.SwordSkin = engine::SpriteAssets::GetSprite("sprites/miner#sword");
    pickaxe.UpdateDamageFromUpgrade(record);
    const engine::SceneObject& o = pickaxe.GetObject();
    EXPECT_EQ(o.FindChild("PickaxeSprite")->GetComponent<engine::SpriteRenderer>()->GetSprite(), record.PickaxeSkin);
    EXPECT_EQ(o.FindChild("SwordSprite")->GetComponent<engine::SpriteRenderer>()->GetSprite(), record.SwordSkin);
}

TEST_F(PickaxeTest, BaseTrailHidesOnlyForFire) {
    PickaxesHolder& ring = Ring(0.0f, 1, 2.0f);
    Pickaxe& pickaxe = PickaxeAt(ring, 0);
    const engine::SceneObject& o = pickaxe.GetObject();
    EXPECT_TRUE(o.FindChild("Trail")->ActiveSelf());
    EXPECT_FALSE(o.FindChild("FireVFX")->ActiveSelf());

    // The arguments stand for fire, ice, electricity and rock, in this order. Ice alone leaves the
    // base trail on.
    pickaxe.UpdateVFX(false, true, false, false);
    EXPECT_TRUE(o.FindChild("Trail")->ActiveSelf());
    EXPECT_TRUE(o.FindChild("IceVFX")->ActiveSelf());

    // Fire hides the trail even when other elements are active. Each flag drives its own object,
    // so electricity stays off between the others.
    pickaxe.UpdateVFX(true, true, false, true);
    EXPECT_FALSE(o.FindChild("Trail")->ActiveSelf());
    EXPECT_TRUE(o.FindChild("FireVFX")->ActiveSelf());
    EXPECT_TRUE(o.FindChild("RockVFX")->ActiveSelf());
    EXPECT_FALSE(o.FindChild("ElectricityVFX")->ActiveSelf());
}

// Level_1 with the miner's holder object made a ring from the shipped template.
class PickaxeLevelTest : public gametest::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path level = m_assets.Path() / "templates" / "level";
        const fs::path shipped = fs::path(gametest::GameAssets()) / "templates" / "level";
        // Removes a single entry: a link goes without touching its target, while a directory with
        // content would make the call throw. A real directory takes its place, so that one file in
        // it can differ.
        fs::remove(level);
        fs::create_directories(level);
        // Every entry but player.json is linked to the shipped one. Were that file linked as well,
        // the write at the end would go through the link and change the shipped file.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "player.json") fs::create_symlink(entry.path(), level / entry.path().filename());
        std::ifstream in(shipped / "player.json");
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string player((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string bare = R"({ "name": "PickaxesHolder" })";
        // The match is exact, spaces included. If the text is not found, the file is written out
        // unchanged, and the test's check for a ring then depends on what the file already holds.
        const size_t at = player.find(bare);
        if (at != std::string::npos)
            player.replace(at, bare.size(), R"({ "template": "templates/player/pickaxes_holder", "name": "PickaxesHolder" })");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a level is loaded.
        std::ofstream(level / "player.json") << player;
    }
};

TEST_F(PickaxeLevelTest, RingAndPickaxesFollowTheMinersUpgradesAndBerserk) {
    using Orvane::Upgrade::PlayerUpgradeEnumList;
    Orvane::GameSceneManager& root = LoadLevel("Level_1");
    Step(2);
    Orvane::Entity::Player::PlayerCharacter* miner = root.Player();
    ASSERT_NE(miner, nullptr);
    PickaxesHolder* ring = miner->GetObject().GetComponentInChildren<PickaxesHolder>();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->GetObject().ChildCount(), 1u);
    Orvane::Upgrade::PlayerUpgradeManager& upgrades = *root.PlayerUpgradeManager();

    // No frame runs between the upgrade and the check: the new pickaxe must be there as soon as
    // Upgrade returns.
    upgrades.GetUpgradeList(PlayerUpgradeEnumList::Player_PickaxeCount)->Upgrade();
    EXPECT_EQ(ring->GetObject().ChildCount(), 2u);

    // The reference stays usable for the rest of the test, since later upgrades add pickaxes and
    // do not remove any.
    Pickaxe& pickaxe = *ring->GetObject().Child(0).GetComponent<Pickaxe>();
    Orvane::Upgrade::UpgradeList& strength = *upgrades.GetUpgradeList(PlayerUpgradeEnumList::Player_PickaxeStrength);
    strength.Upgrade();
    const auto* level = strength.GetCurrentUpgradeAs<Orvane::Upgrade::UpgradePickaxeStrength>();
    ASSERT_NE(level, nullptr);
    // The damage equals the level's own values, so this also shows that no meta bonus is in play
    // here.
    EXPECT_FLOAT_EQ(pickaxe.DamageToEnemy(), level->PickaxeDamage.DamageToEnemy);
    EXPECT_EQ(pickaxe.DamageToBlock(), level->PickaxeDamage.DamageToBlock);
    EXPECT_EQ(pickaxe.GetObject().FindChild("PickaxeSprite")->GetComponent<engine::SpriteRenderer>()->GetSprite(),
              level->PickaxeSkin);

    EXPECT_TRUE(pickaxe.GetObject().FindChild("Trail")->ActiveSelf());
    // The fire upgrade has to reach the pickaxe in two ways: as one element in its effects model,
    // and as the switch from the base trail to the fire object.
    upgrades.GetUpgradeList(PlayerUpgradeEnumList::ApplyElement_Fire_PickAxe)->Upgrade();
    ASSERT_NE(pickaxe.ElementalEffectsModel(), nullptr);
    EXPECT_EQ(pickaxe.ElementalEffectsModel()->Elements().size(), 1u);
    EXPECT_FALSE(pickaxe.GetObject().FindChild("Trail")->ActiveSelf());
    EXPECT_TRUE(pickaxe.GetObject().FindChild("FireVFX")->ActiveSelf());

    miner->BerserkMode()->AddTime();
    // The expected multiplier is read from the miner's own berserk data, so tuning that asset does
    // not break the check.
    EXPECT_FLOAT_EQ(ring->RotationSpeedMultiplier(), miner->BerserkMode()->Data()->PickaxeSpeedMultiplier);
    // Placed last so that it covers the load and all the upgrades above: none of them may have
    // logged an error.
    EXPECT_EQ(gametest::ErrorCount(m_log), 0u);
}

}  // namespace
