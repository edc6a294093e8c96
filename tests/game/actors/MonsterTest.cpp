// The monsters on the shipped first level, stepped frame by frame (0.25 s each) with the timeline
// paused, the monsters already placed (the caves') and the miner's pickaxes put away: walking on
// the heatmap, separation, flight, contact attacks, knockback, death and the pool, the off-screen
// rule, the life modifier and the boss marker. Variants of the shipped kinds are written beside
// the game's assets (data/test_monsters, templates/test_monsters).

#include "game/progression/UpgradeTestSupport.h"

#include "src/actors/BossComponent.h"
#include "src/actors/Damageable.h"
#include "src/actors/Monster.h"
#include "src/actors/MonsterController.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnerManager.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameStatsManager.h"
#include "src/core/PoolComponent.h"
#include "src/core/TimelineManager.h"
#include "src/defences/ElementalEffectsList.h"
#include "src/defences/Elevator.h"
#include "src/world/CollectableExperience.h"
#include "src/world/CollectableFruit.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/LayerNavigation.h"
#include "src/world/WallLayer.h"
#include "src/world/WallType.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"

#include "support/ParamNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using Orvane::Entity::Monster;
using Orvane::Entity::MonsterSO;

// A timed effect that counts what the monster does with it; it may kill its monster on a tick.
class CountingEffect : public Orvane::Elements::OvertimeElementalEffect {
public:
    // The three counters are what the tests compare: starts stays 0 when a hit on a pooled monster
    // is refused, and ends must reach exactly 1 for an effect that ran, however it came to its
    // end.
    int starts = 0;
    int ticks = 0;
    int ends = 0;
    // Ticks are counted from 1, so the default of -1 matches no tick and the effect lasts until
    // something else ends it. With 2, the first tick reports unfinished and the second reports
    // finished.
    int finishAtTick = -1;
    bool killOnTick = false;

    // The base version is still run because this class replaces only the counting; the tick below
    // asks the base for its monster through Monster().
    void StartElementalEffect(Orvane::Entity::Monster& monster) override {
        ++starts;
        OvertimeElementalEffect::StartElementalEffect(monster);
    }
    void EndElementalEffect() override { ++ends; }
    // The count goes up before the comparison, so the finishing tick is itself counted. The kill
    // comes last and happens inside the monster's own effect update; with finishAtTick at -1,
    // finished is false at that moment, so the single end a test then sees has to come from the
    // death.
    void UpdateElementalEffect(float, bool& finished) override {
        ++ticks;
        finished = ticks == finishAtTick;
        if (killOnTick && Monster()) Monster()->TakeElementalDamage(1e6f, Orvane::Upgrade::UpgradeElement::Fire);
    }
};

// The list is built from the same shared pointers the test holds, not from copies of the effects,
// so the test can go on reading the counters after the hit has handed them to the monster.
std::shared_ptr<Orvane::Elements::ElementalEffectsList> Carrying(const std::vector<std::shared_ptr<CountingEffect>>& effects) {
    Orvane::Elements::ElementalEffectsList::Effects list(effects.begin(), effects.end());
    return std::make_shared<Orvane::Elements::ElementalEffectsList>(std::move(list));
}

// A missing, empty or malformed file makes parse throw, which fails the test at once instead of
// carrying on with an empty record.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Monsters in the pool and those put away by SetUp still exist as objects, so being in play is
// read from the active state and not from whether the object can be found.
bool InPlay(const Monster& m) { return m.GetObject().ActiveInHierarchy(); }

// The tests place their own monsters through Spawn, on records that Variant or Shipped keep alive
// in m_records, and usually move time only with Step. SetUp has to run first, since every helper
// that touches the level goes through the pointers it stores.
class MonsterTest : public UpgradeTest {
protected:
    // The base set-up comes first because the level is loaded into the engine it prepares. The
    // monsters and the pickaxes are switched off before the first Step, so no frame of the test
    // runs with them active.
    void SetUp() override {
        UpgradeTest::SetUp();
        m_root = &LoadLevel("Level_1");
        m_root->TimelineManager()->PauseTimeline();
        // Put away without leaving play, so that no listener of MonsterDie brings another one.
        for (Monster* m : engine::SceneManager::FindObjectsByType<Monster>()) m->GetObject().SetActive(false);
        if (engine::SceneObject* ring = Miner().GetObject().FindChild("PickaxesHolder")) ring->SetActive(false);
        m_navigation = m_root->Environment()->LayerNavigation();
        m_walls = m_root->Environment()->WallLayer();
        Step();
    }

    // The life modifier is static and would carry over into the next test of the process: a test
    // that leaves it at 2 would double the life of each monster spawned after it. It is reset to 1
    // before the base takes the rest down.
    void TearDown() override {
        Monster::SetMonsterLifeModifier(1.0f);
        UpgradeTest::TearDown();
    }

    Orvane::Entity::Player::PlayerCharacter& Miner() const { return *m_root->Player(); }

    // The shipped kind `kind` as data/test_monsters/<name>, its record's and its mover's fields
    // patched, with a template of its own.
    const MonsterSO& Variant(const std::string& name, const std::string& kind, const nlohmann::json& record,
                             const nlohmann::json& mover = nlohmann::json::object()) {
        // Both files start as copies of the shipped ones. An object given to merge_patch replaces
        // the keys it names and leaves the others, so {{"Life", 1}} changes Life and nothing else
        // in the record.
        const std::filesystem::path game = GameAssets();
        nlohmann::json data = ReadJson(game / "data" / "monsters" / (kind + ".json"));
        data["fields"].merge_patch(record);
        // Set after the patch, so the record points at its own template whatever the patch holds.
        // The spawner's pools are looked up by template, so a variant does not share pooled
        // objects with the kind it was made from.
        data["fields"]["Prefab"] = "@templates/test_monsters/" + name;
        nlohmann::json prefab = ReadJson(game / "templates" / "monsters" / (kind + ".json"));
        // The link back from template to record; without it the spawned monster would read the
        // shipped record and none of the patched values. This relies on the order in the template
        // files: component 0 holds m_data and component 1 is the mover.
        prefab["components"][0]["fields"]["m_data"] = "@data/test_monsters/" + name;
        prefab["components"][1]["fields"].merge_patch(mover);
        // Both files must be written before the Load below, as the record names the template and
        // the template names the record.
        WriteAsset("data/test_monsters/" + name, data.dump());
        WriteAsset("templates/test_monsters/" + name, prefab.dump());
        m_records.push_back(engine::Assets::Load<MonsterSO>("data/test_monsters/" + name));
        // The reference is to the record itself, not to the vector's slot, so it stays valid when
        // later calls make m_records grow.
        return *m_records.back();
    }

    const MonsterSO& Shipped(const std::string& kind) {
        m_records.push_back(engine::Assets::Load<MonsterSO>("data/monsters/" + kind));
        return *m_records.back();
    }

    // Goes through the spawner, so the monster may be a fresh object or one taken back from its
    // template's pool. It throws instead of using ASSERT because a function that returns a
    // reference cannot leave through gtest's fatal macros; a test that expects a refused spawn
    // calls the spawner directly.
    Monster& Spawn(const MonsterSO& data, Vector2 at) {
        engine::SceneObject* o = m_root->MonsterSpawnerManager()->SpawnMonsterAtPosition(&data, at);
        if (!o || !o->GetComponent<Monster>()) throw std::runtime_error("no monster spawned");
        return *o->GetComponent<Monster>();
    }

    // T has to be the controller's own class or a base of it, because a dynamic_cast that fails
    // gives null and the result is dereferenced at once. A test that needs only the common part
    // asks for MonsterController.
    template <typename T> static T& Mover(const Monster& m) { return *dynamic_cast<T*>(m.Controller()); }

    static float Life(const Monster& m) { return m.Damageable()->Life(); }
    // A million points exceed every life used here, so one hit is enough. There is no source, push
    // or element, which leaves the death as the only effect; the cast gives the null source a type
    // so that the call resolves to the Entity* form.
    static void Kill(Monster& m) { m.TakeDamage(1e6f, static_cast<Orvane::Entity::Entity*>(nullptr), {}, 0.0f, nullptr); }

    // Objects resting in a pool are found too, so they are left out by their active state. The
    // tests compare counts taken before and after an event, which keeps things already lying in
    // the level from mattering.
    template <typename T> static size_t CountActive() {
        size_t n = 0;
        for (T* c : engine::SceneManager::FindObjectsByType<T>()) n += c->GetObject().ActiveInHierarchy() ? 1 : 0;
        return n;
    }

    // Every cell dirt but the drawn ones (rows top first, '#' a wall, anything else open), the
    // grid's lower-left cell at `origin`, the miner at the centre of 'T', and the heatmap rebuilt.
    void DrawWalls(const std::vector<std::string>& rows, Vector2Int origin) {
        // The whole layer is filled first, so no tunnel or cave of the shipped level stays open
        // and the drawing is the only room there is.
        for (int i = 0; i < m_walls->Length(); ++i) m_walls->SetBlock(i, static_cast<uint8_t>(Orvane::Environment::WallType::Dirt));
        const int height = static_cast<int>(rows.size());
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(row)].size()); ++x) {
                const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(x)];
                // Row 0 is the top of the drawing while y grows upwards, hence the flip. With the
                // rows "T.#.." and "..#.." at origin (8, 8), the height is 2, so 'T' lands on cell
                // (8, 9) and the two walls on (10, 9) and (10, 8).
                const Vector2Int cell = origin + Vector2Int{x, height - 1 - row};
                // Drawn walls are stone, unlike the dirt around the drawing; 0 is an open cell,
                // also under the letters that mark positions.
                m_walls->SetBlock(cell, c == '#' ? static_cast<uint8_t>(Orvane::Environment::WallType::Stone) : 0);
                if (c == 'T') Miner().GetTransform().SetPosition({cell.x + 0.5f, cell.y + 0.5f, 0.0f});
            }
        // Comes after all blocks are set and the miner has moved, so that the build awaited next
        // can take in both.
        RedrawLevel(*m_root->Environment());
        StepToNextBuild();
    }

    // A new heatmap is stored some frames after a change, so frames are stepped until the count
    // goes up, eight at most to keep a stuck build from looping forever. The ASSERT leaves only
    // this helper: the calling test goes on after a failure here.
    void StepToNextBuild() {
        const int64_t before = m_navigation->StoredBuildCount();
        for (int i = 0; i < 8 && m_navigation->StoredBuildCount() == before; ++i) Step();
        ASSERT_GT(m_navigation->StoredBuildCount(), before);
    }

    // This pointer and the next two are borrowed from the loaded level and must not be used once
    // the engine is gone.
    Orvane::GameSceneManager* m_root = nullptr;
    Orvane::Environment::LayerNavigation* m_navigation = nullptr;
    Orvane::Environment::WallLayer* m_walls = nullptr;
    // Owns the records for the length of a test, since Variant and Shipped hand out plain
    // references and Spawn passes on a plain pointer.
    std::vector<std::shared_ptr<const MonsterSO>> m_records;
};

// --- The shipped kinds ------------------------------------------------------------------------

struct KindCase {
    std::string kind;
    std::string layer;
    std::string mover;  // "zombie", "mega" or "bat"
    std::string dieSound;
    bool boss;
};
// gtest finds this by the parameter's type, so it has to stay in the same namespace as the struct;
// a failure then shows the kind's name instead of raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind; }

class MonsterKindTest : public MonsterTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MonsterKindTest, SpawnsWithItsLifeLayerMoverFrostAndDeathSound) {
    const KindCase& c = GetParam();
    const MonsterSO& data = Shipped(c.kind);
    Monster& m = Spawn(data, {10.5f, 40.5f});
    // The expected life is computed from the record and the current modifier, so changing a
    // shipped kind's life does not break the test.
    EXPECT_EQ(Life(m), data.Life * Monster::s_lifeModifier);
    EXPECT_EQ(m.GetObject().Layer(), engine::Layers::NameToLayer(c.layer));
    // A mega controller also passes the cast to ZombieController, so the plain zombie is
    // recognised as zombie and not mega. Without that second condition the giant and the boss
    // would count as both.
    const bool mega = dynamic_cast<Orvane::Entity::MegaZombieController*>(m.Controller()) != nullptr;
    const bool zombie = dynamic_cast<Orvane::Entity::ZombieController*>(m.Controller()) != nullptr;
    const bool bat = dynamic_cast<Orvane::Entity::BatController*>(m.Controller()) != nullptr;
    EXPECT_EQ(mega, c.mover == "mega");
    EXPECT_EQ(zombie && !mega, c.mover == "zombie");
    EXPECT_EQ(bat, c.mover == "bat");
    EXPECT_EQ(m.GetComponent<Orvane::Entity::BossComponent>() != nullptr, c.boss);
    EXPECT_EQ(data.DisappearOutsideCamera, c.kind == "bat");

    // The frost has to start hidden and follow each call both ways; a monster that came out
    // already frosted would fail before the first call.
    engine::SceneObject* frost = m.GetObject().FindChild("IceVFX");
    ASSERT_NE(frost, nullptr);
    EXPECT_FALSE(frost->ActiveSelf());
    m.SetIceVFX(true);
    EXPECT_TRUE(frost->ActiveSelf());
    m.SetIceVFX(false);
    EXPECT_FALSE(frost->ActiveSelf());

    // Sounds from loading and spawning are dropped here, so that a match below can come only from
    // the kill. All recorded sounds are searched because the death may play others beside its own.
    engine::Audio::Recorder()->ClearPlayed();
    Kill(m);
    bool died = false;
    for (const engine::PlayedSound& sound : engine::Audio::Recorder()->Played()) died = died || sound.group == c.dieSound;
    EXPECT_TRUE(died);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MonsterKindTest,
    ::testing::Values(KindCase{"zombie", "WalkingMonsters", "zombie", "SFX_Zombie_Die", false},
                      KindCase{"armoured_zombie", "WalkingMonsters", "zombie", "SFX_ZombieArmored_Die", false},
                      KindCase{"giant_zombie", "WalkingMonsters", "mega", "SFX_MegaZombie_Die", false},
                      KindCase{"boss", "WalkingMonsters", "mega", "SFX_MegaZombie_Die", true},
                      KindCase{"bat", "FlyingMonsters", "bat", "SFX_Bat_Die", false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return testsupport::TestName(info.param.kind); });

// --- Walking ---------------------------------------------------------------------------------

struct WalkCase {
    std::string name;
    std::vector<std::string> rows;  // 'T' the miner, 'Q' the zombie's cell (else 'T'), 'N' its next step
    bool withOffset;                // a step aims off the centre by at most the random offset
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class MonsterWalkTest : public MonsterTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MonsterWalkTest, AimsAtTheNextCellOfTheHeatmap) {
    // The drawing is read a second time with the same flip as in DrawWalls, so the cells found
    // here are the ones that were laid out. Each case needs a 'T', because the target is the
    // fallback for the zombie's cell.
    const WalkCase& c = GetParam();
    const Vector2Int origin{8, 8};
    DrawWalls(c.rows, origin);
    std::optional<Vector2Int> target, zombieCell, next;
    for (int row = 0; row < static_cast<int>(c.rows.size()); ++row)
        for (int x = 0; x < static_cast<int>(c.rows[static_cast<size_t>(row)].size()); ++x) {
            const Vector2Int cell = origin + Vector2Int{x, static_cast<int>(c.rows.size()) - 1 - row};
            const char ch = c.rows[static_cast<size_t>(row)][static_cast<size_t>(x)];
            if (ch == 'T') target = cell;
            if (ch == 'Q') zombieCell = cell;
            if (ch == 'N') next = cell;
        }
    // Without 'Q' the zombie stands on the target, and without 'N' it aims at its own cell. For
    // "T.." both are (8, 8); for "TNQ" the zombie is at (10, 8) and aims at (9, 8).
    const Vector2Int q = zombieCell.value_or(*target);
    const Vector2Int aim = next.value_or(q);

    // Starting off the centre shows that the direction is taken from the real position and not
    // from the cell. On the target, from (8.3, 8.6) to the centre (8.5, 8.5), the expected
    // direction is (0.2, -0.1).
    const Vector2 at{q.x + 0.3f, q.y + 0.6f};
    Monster& zombie = Spawn(Shipped("zombie"), at);
    const Vector2 direction = Mover<Orvane::Entity::ZombieController>(zombie).GetDirection();
    const Vector2 centre{aim.x + 0.5f - at.x, aim.y + 0.5f - at.y};
    // The direction is a full vector to the aimed point, not a unit one, so its distance from the
    // vector to the centre is exactly how far the aim is off.
    const float off = (direction - centre).Magnitude();
    if (c.withOffset) {
        EXPECT_LE(off, Orvane::Entity::ZombieController::k_randomOffsetAmplitude + 1e-5f);
    } else {
        EXPECT_LT(off, 1e-5f);
    }
    // A cell with a way to the miner must not set a wander goal; that belongs to cut-off zombies.
    EXPECT_FALSE(Mover<Orvane::Entity::ZombieController>(zombie).WanderGoal());
}

// The case names contain blanks, which gtest does not accept in a test name, so they go through
// TestName.
INSTANTIATE_TEST_SUITE_P(Cases, MonsterWalkTest,
                         ::testing::Values(WalkCase{"on the target", {"T.."}, false},
                                           WalkCase{"one step to the left", {"TNQ"}, true},
                                           WalkCase{"down the corridor", {"T##", "N##", "Q##"}, true}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return testsupport::TestName(info.param.name); });

TEST_F(MonsterTest, WalksToTheMinerAndStopsAtTheCentreOfItsCell) {
    DrawWalls({"T....."}, {8, 8});
    Monster& zombie = Spawn(Shipped("zombie"), {13.5f, 8.5f});
    // Twenty frames are 5 s for a way of five cells. The bound of 0.3 around (8.5, 8.5) keeps the
    // zombie well inside the miner's cell, so one that stops at its edge or runs past fails.
    Step(20);
    const engine::Vector3 p = zombie.GetTransform().Position();
    EXPECT_NEAR(p.x, 8.5f, 0.3f);
    EXPECT_NEAR(p.y, 8.5f, 0.3f);
}

TEST_F(MonsterTest, ACutOffZombieWandersAndDropsItsGoalOnceAWayShows) {
    DrawWalls({"T.#..",
               "..#.."}, {8, 8});
    // The wall column at x = 10 leaves four open cells on the zombie's side: (11, 8), where it
    // stands, and the three accepted below as goals.
    Monster& zombie = Spawn(Shipped("zombie"), {11.5f, 8.5f});
    auto& mover = Mover<Orvane::Entity::ZombieController>(zombie);

    // The goal is chosen by this call, so it must come before WanderGoal is read.
    const Vector2 first = mover.GetDirection();
    ASSERT_TRUE(mover.WanderGoal());
    const Vector2 goal = *mover.WanderGoal();
    const Vector2Int goalCell = Vector2Int::FloorToInt(goal);
    EXPECT_TRUE(goalCell == (Vector2Int{12, 8}) || goalCell == (Vector2Int{11, 9}) || goalCell == (Vector2Int{12, 9}))
        << goalCell.x << "," << goalCell.y;
    EXPECT_EQ(first, (goal - Vector2{11.5f, 8.5f}));
    // Still far from it: the same goal.
    EXPECT_EQ(mover.GetDirection(), first);
    EXPECT_EQ(*mover.WanderGoal(), goal);

    // Both cells of the column are opened, and the wait for a new build is needed because the
    // mover follows the stored heatmap, not the walls.
    m_walls->SetBlock(Vector2Int{10, 8}, 0);
    m_walls->SetBlock(Vector2Int{10, 9}, 0);
    RedrawLevel(*m_root->Environment());
    StepToNextBuild();
    // Only the side effect is wanted: asking for a direction with a way now known is what must
    // leave the mover without a goal.
    mover.GetDirection();
    EXPECT_FALSE(mover.WanderGoal());
}

// --- Separation ------------------------------------------------------------------------------

TEST_F(MonsterTest, SeparationPushesByTheInverseDistanceFromItsOwnCategoryOnly) {
    // A factor of 1 leaves the sum unscaled, so the expected push can be worked out from the
    // distances alone. The radius of 2 puts the second neighbour exactly on the edge, where it
    // still counts.
    const MonsterSO& spaced = Variant("spaced", "zombie", {}, {{"m_avoidanceRadius", 2}, {"m_avoidFactor", 1}});
    const MonsterSO& bat = Variant("still_bat", "bat", {{"MovementSpeed", 0}});
    const Vector2 p{10.5f, 40.5f};
    Monster& a = Spawn(spaced, p);
    Spawn(spaced, p + Vector2{0.5f, 0.0f});   // pushes with 2
    Spawn(spaced, p + Vector2{0.0f, 2.0f});   // pushes with 0.5
    Spawn(spaced, p + Vector2{-2.5f, 0.0f});  // beyond the radius
    Spawn(spaced, p);                         // at the same spot: no direction, left out
    Spawn(bat, p + Vector2{0.0f, -1.0f});     // a flyer
    auto& mover = Mover<Orvane::Entity::MonsterController>(a);
    // Asked before any frame runs, so the positions are exactly those given. The neighbour on the
    // right adds (-1/0.5, 0) and the one above (0, -1/2), giving (-2, -0.5). Had the flyer below
    // counted, it would have added 1 to y and made it 0.5.
    const Vector2 push = mover.GetSeparationVector();
    EXPECT_NEAR(push.x, -2.0f, 1e-4f);
    EXPECT_NEAR(push.y, -0.5f, 1e-4f);
    // Two entries, for the neighbours that pushed; the one beyond the radius, the one at the same
    // spot and the flyer are not listed either.
    EXPECT_EQ(mover.MonstersAroundLastFrame().size(), 2u);
}

// --- Flight ----------------------------------------------------------------------------------

struct FlightCase {
    std::string name;
    float amplitude;
    float steering;
    // What the test expects, not a setting: with an amplitude of 1 but no steering the heading
    // never leaves the line, so that case is false too.
    bool wiggles;
};
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class MonsterFlightTest : public MonsterTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(MonsterFlightTest, FliesTheLineToTheElevatorThroughWalls) {
    const FlightCase& c = GetParam();
    // The numbers in the name give each case its own files, such as bat_1.000000_1000.000000.
    // Vanishing off screen is turned off because the flight lasts 3 s, far past the first second
    // after which the bat could disappear.
    const MonsterSO& data = Variant("bat_" + std::to_string(c.amplitude) + "_" + std::to_string(c.steering), "bat",
                                    {{"WiggleAmplitude", c.amplitude}, {"SteeringStrength", c.steering}, {"WiggleFrequency", 4},
                                     {"DisappearOutsideCamera", false}});
    // Straight below the elevator, through the dirt and stone of the level.
    const engine::Vector3 elevator = m_root->Elevator()->GetTransform().Position();
    // With the same x as the elevator, the line is straight up, so the x of the heading is the
    // whole sideways part.
    Monster& bat = Spawn(data, {elevator.x, elevator.y - 12.0f});
    auto& mover = Mover<Orvane::Entity::BatController>(bat);
    bool left = false, right = false;
    for (int i = 0; i < 12; ++i) {
        const float y0 = bat.GetTransform().Position().y;
        Step();
        const Vector2 d = mover.GetDirection();
        // The height must grow in each frame, so a bat held up by a wall for even one frame fails.
        EXPECT_GT(bat.GetTransform().Position().y, y0);
        if (!c.wiggles) {
            EXPECT_NEAR(d.x, 0.0f, 1e-6f);
            EXPECT_NEAR(d.y, 1.0f, 1e-6f);
        } else {
            // Fully steered: the heading is the unit wish, at most 45 degrees off the line.
            EXPECT_NEAR(d.Magnitude(), 1.0f, 1e-5f);
            // With amplitude 1 the sideways part is at most as long as the forward one: (1, 1)
            // scaled to length 1 has an x of about 0.707.
            EXPECT_LE(std::fabs(d.x), std::sqrt(0.5f) + 1e-5f);
            // Headings within 0.05 of the line count for neither side, so rounding cannot pass for
            // a wiggle.
            left = left || d.x < -0.05f;
            right = right || d.x > 0.05f;
        }
    }
    if (c.wiggles) {
        EXPECT_TRUE(left && right);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MonsterFlightTest,
                         ::testing::Values(FlightCase{"no wiggle", 0.0f, 2.0f, false},
                                           FlightCase{"no steering", 1.0f, 0.0f, false},
                                           FlightCase{"wiggle on both sides", 1.0f, 1000.0f, true}),
                         [](const ::testing::TestParamInfo<FlightCase>& info) { return testsupport::TestName(info.param.name); });

// --- Contact attacks -------------------------------------------------------------------------

TEST_F(MonsterTest, FirstAttackAfterTheDelayThenEveryFrameUntilAHit) {
    // No speed keeps the biter where it is spawned, half a cell from the miner, so only the delay
    // and the miner's own moves decide when a hit lands.
    const MonsterSO& biter = Variant("biter", "zombie", {{"Damage", 10}, {"DelayBetweenAttack", 0.5}, {"MovementSpeed", 0}});
    const engine::Vector3 at = Miner().GetTransform().Position();
    Orvane::Entity::Damageable& life = *Miner().Damageable();
    const float full = life.Life();
    Spawn(biter, {at.x + 0.5f, at.y});

    // 0.25, 0.5, 0.75 (0.5 is not past the delay), then the check hits.
    Step(3);
    EXPECT_EQ(life.Life(), full);
    Step();
    EXPECT_EQ(life.Life(), full - 10.0f);

    // Out of reach past the delay: it looks every frame and hits in the first frame it can.
    Miner().GetTransform().SetPosition({at.x + 5.0f, at.y, 0.0f});
    // Eight frames are 2 s, four times the delay, so the biter is long ready when the miner
    // returns. The hit then lands within a single frame; a delay started over by a missed check
    // would need four.
    Step(8);
    EXPECT_EQ(life.Life(), full - 10.0f);
    Miner().GetTransform().SetPosition(at);
    Step();
    EXPECT_EQ(life.Life(), full - 20.0f);
    // The hit has restarted the delay, so the rhythm is the first one again: three frames without
    // damage and a hit in the fourth.
    Step(3);
    EXPECT_EQ(life.Life(), full - 20.0f);
    Step();
    EXPECT_EQ(life.Life(), full - 30.0f);
}

TEST_F(MonsterTest, ContactHurtsTheElevator) {
    const MonsterSO& biter = Variant("biter", "zombie", {{"Damage", 10}, {"DelayBetweenAttack", 0}, {"MovementSpeed", 0}});
    Orvane::Entity::Damageable& life = *m_root->Elevator()->Damageable();
    const float full = life.Life();
    const engine::Vector3 at = m_root->Elevator()->GetTransform().Position();
    Spawn(biter, {at.x, at.y});
    // With a delay of 0, the first frame brings the time to 0.25, which is past it, and the second
    // hits. The total of exactly 10 shows that one hit was dealt, not one in each frame.
    Step(2);
    EXPECT_EQ(life.Life(), full - 10.0f);
}

// --- Knockback -------------------------------------------------------------------------------

TEST_F(MonsterTest, ANewPushReplacesTheOldAndRestartsItsTime) {
    Monster& zombie = Spawn(Shipped("zombie"), {10.5f, 40.5f});
    auto& mover = Mover<Orvane::Entity::MonsterController>(zombie);
    // No damage, so that the shipped zombie survives and only the push is tested. At 0.25 s a
    // frame, a push of 0.5 s covers two frames.
    zombie.TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), Vector2{1.0f, 0.0f}, 0.5f, nullptr);
    EXPECT_EQ(mover.PushedBack(), (Vector2{1.0f, 0.0f}));
    Step();
    zombie.TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), Vector2{0.0f, 2.0f}, 0.5f, nullptr);
    // Pushes do not add up: a sum would give (1, 2).
    EXPECT_EQ(mover.PushedBack(), (Vector2{0.0f, 2.0f}));
    // The first push would have ended by now.
    Step(1);
    EXPECT_EQ(mover.PushedBack(), (Vector2{0.0f, 2.0f}));
    // Three frames after the second push, 0.75 s have gone by, more than its 0.5 s, and the vector
    // is back to zero.
    Step(2);
    EXPECT_EQ(mover.PushedBack(), Vector2{});
}

TEST_F(MonsterTest, AMegaZombieWithZeroMultipliersIsNeverPushed) {
    const MonsterSO& rooted = Variant("rooted", "giant_zombie", {},
                                      {{"m_pushBackStrenghtMultiplier", 0}, {"m_pushBackDurationMultiplier", 0}});
    const MonsterSO& pushed = Variant("pushed", "giant_zombie", {},
                                      {{"m_pushBackStrenghtMultiplier", 0.5}, {"m_pushBackDurationMultiplier", 1}});
    // The same push of (4, 0) goes to both, so the difference comes from the multipliers alone: 4
    // times 0 gives nothing, 4 times 0.5 gives (2, 0).
    Monster& mega = Spawn(rooted, {10.5f, 40.5f});
    Monster& half = Spawn(pushed, {30.5f, 40.5f});
    mega.TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), Vector2{4.0f, 0.0f}, 1.0f, nullptr);
    half.TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), Vector2{4.0f, 0.0f}, 1.0f, nullptr);
    EXPECT_EQ(Mover<Orvane::Entity::MonsterController>(mega).GetPushBack(), Vector2{});
    EXPECT_EQ(Mover<Orvane::Entity::MonsterController>(half).GetPushBack(), (Vector2{2.0f, 0.0f}));
}

TEST_F(MonsterTest, AMultiplierOutsideZeroToOneRefusesTheTemplateNamingTheField) {
    const MonsterSO& bad = Variant("bad_mega", "giant_zombie", {}, {{"m_pushBackStrenghtMultiplier", 2}});
    // The record itself loads; the refusal comes when the spawner asks for its template. The
    // spawner is called directly because the Spawn helper would throw on the null expected here.
    EXPECT_EQ(m_root->MonsterSpawnerManager()->SpawnMonsterAtPosition(&bad, {10.5f, 40.5f}), nullptr);
    ASSERT_EQ(CountWith(m_log, "cannot load its Prefab"), 1u);
    for (const engine::LogLine& line : m_log.Lines())
        if (line.text.find("cannot load its Prefab") != std::string::npos) {
            EXPECT_NE(line.text.find("templates/test_monsters/bad_mega"), std::string::npos) << line.text;
            EXPECT_NE(line.text.find("m_pushBackStrenghtMultiplier"), std::string::npos) << line.text;
        }
}

TEST_F(MonsterTest, ARecordAndItsTemplateDoNotOutliveTheEngine) {
    std::weak_ptr<const MonsterSO> record;
    std::weak_ptr<const engine::ObjectTemplate> prefab;
    {
        // Loaded directly and not through Shipped, whose m_records would hold a strong reference
        // and keep the record alive past the engine.
        const std::shared_ptr<const MonsterSO> zombie = engine::Assets::Load<MonsterSO>("data/monsters/zombie");
        Spawn(*zombie, {10.5f, 40.5f});
        record = zombie;
        prefab = zombie->Prefab();
        EXPECT_EQ(zombie->Prefab(), prefab.lock()) << "the same template on every call";
    }
    // Still alive although the local owner is gone, which shows that the engine's side holds the
    // template and makes the check after the reset meaningful.
    ASSERT_FALSE(prefab.expired());
    // Record and template refer to each other, so two owning links would keep both alive for good;
    // both weak pointers must expire. The fixture's level pointers are invalid from here on.
    m_engine.reset();
    EXPECT_TRUE(record.expired());
    EXPECT_TRUE(prefab.expired());
}

// --- Death, the pool and the off-screen rule -------------------------------------------------

struct DropCase {
    std::string name;
    float fruitRate;
    size_t fruits;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class MonsterDeathTest : public MonsterTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(MonsterDeathTest, DiesWithExperienceAndMaybeAFruitThenLeavesForItsPool) {
    const DropCase& c = GetParam();
    // An experience of 7 marks this monster's orb so it can be told from others, and a rate of 1
    // or 0 takes the chance out of the fruit.
    const MonsterSO& data = Variant("dropper", "zombie", {{"Life", 1}, {"XPLoot", 7}, {"FruitDroprate", c.fruitRate}});
    Monster& zombie = Spawn(data, {10.5f, 40.5f});
    Step();
    // A push of 5 s is still running when the monster is killed, so the zero vector seen by the
    // listener can only come from the death clearing it. No damage, as the zombie has a life of 1.
    zombie.TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), Vector2{1.0f, 0.0f}, 5.0f, nullptr);

    // The baselines are taken just before the kill, since the level may already hold fruits and
    // orbs.
    const int defeated = m_root->GameStatsManager()->MonsterDefeated();
    const size_t fruits = CountActive<Orvane::Collectable::CollectableFruit>();
    std::vector<int> orbs;
    for (auto* orb : engine::SceneManager::FindObjectsByType<Orvane::Collectable::CollectableExperience>())
        if (orb->GetObject().ActiveInHierarchy()) orbs.push_back(orb->ExperienceGain());
    int heard = 0;
    engine::Subscription die = zombie.MonsterDie.Subscribe([&](Monster& m) {
        ++heard;
        // Already back in the pool, its push forgotten.
        EXPECT_FALSE(InPlay(m));
        EXPECT_TRUE(m.PoolComponent()->IsStored());
        EXPECT_EQ(Mover<Orvane::Entity::MonsterController>(m).PushedBack(), Vector2{});
    });
    Kill(zombie);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(m_root->GameStatsManager()->MonsterDefeated(), defeated + 1);
    EXPECT_EQ(CountActive<Orvane::Collectable::CollectableFruit>(), fruits + c.fruits);
    size_t sevens = 0, active = 0;
    for (auto* orb : engine::SceneManager::FindObjectsByType<Orvane::Collectable::CollectableExperience>())
        if (orb->GetObject().ActiveInHierarchy()) ++active, sevens += orb->ExperienceGain() == 7 ? 1 : 0;
    EXPECT_EQ(active, orbs.size() + 1);
    // At least one, because an orb lying there before may also be worth 7; the exact number of new
    // orbs is checked on the line above.
    EXPECT_GE(sevens, 1u);

    // The next spawn of the kind reuses the same object, alive again.
    Monster& again = Spawn(data, {12.5f, 40.5f});
    // The variant's own template means its pool holds just the dead zombie, so the next spawn has
    // to return that very object.
    EXPECT_EQ(&again, &zombie);
    EXPECT_EQ(Life(again), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonsterDeathTest,
                         ::testing::Values(DropCase{"fruit rate 1", 1.0f, 1}, DropCase{"fruit rate 0", 0.0f, 0}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return testsupport::TestName(info.param.name); });

TEST_F(MonsterTest, OffScreenAfterItsFirstSecondItVanishesWithoutExperience) {
    const MonsterSO& data = Variant("shy", "bat", {{"FruitDroprate", 1}, {"DisappearOutsideCamera", true}});
    // The control: the same rule switched on, but no movement and a place beside the miner, so
    // staying in play can be put down to being on screen.
    const MonsterSO& stay = Variant("stay", "bat", {{"MovementSpeed", 0}, {"DisappearOutsideCamera", true}});
    const engine::Vector3 miner = Miner().GetTransform().Position();
    Monster& onScreen = Spawn(stay, {miner.x + 1.0f, miner.y + 1.0f});
    Monster& bat = Spawn(data, {3.5f, 3.5f});
    const int defeated = m_root->GameStatsManager()->MonsterDefeated();
    const size_t orbs = CountActive<Orvane::Collectable::CollectableExperience>();
    const size_t fruits = CountActive<Orvane::Collectable::CollectableFruit>();
    int heard = 0;
    engine::Subscription die = bat.MonsterDie.Subscribe([&](Monster&) { ++heard; });

    // 0.25 s per frame: in play while its time reaches 1 s and then passes it.
    Step(5);
    EXPECT_TRUE(InPlay(bat));
    // The fifth frame has brought its time to 1.25 s; the sixth finds it past the second and takes
    // it out.
    Step();
    EXPECT_FALSE(InPlay(bat));
    // Vanishing is announced like a death and still drops the fruit, but it is neither counted as
    // a defeat nor gives an orb.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(m_root->GameStatsManager()->MonsterDefeated(), defeated);
    EXPECT_EQ(CountActive<Orvane::Collectable::CollectableExperience>(), orbs);
    EXPECT_EQ(CountActive<Orvane::Collectable::CollectableFruit>(), fruits + 1);

    // Sixteen frames in all, 4 s, so the one on screen has been subject to the rule for most of
    // its time.
    Step(10);
    EXPECT_TRUE(InPlay(onScreen));

    // Its life stayed with it in the pool: element damage reaching it there is no kill.
    bat.TakeElementalDamage(1e6f, Orvane::Upgrade::UpgradeElement::Fire);
    EXPECT_EQ(m_root->GameStatsManager()->MonsterDefeated(), defeated);
    EXPECT_EQ(CountActive<Orvane::Collectable::CollectableExperience>(), orbs);
    EXPECT_EQ(heard, 1);
}

TEST_F(MonsterTest, LifeIsTheRecordsTimesTheModifierAtEachSpawn) {
    const MonsterSO& data = Variant("ten", "zombie", {{"Life", 10}});
    Monster::SetMonsterLifeModifier(1.5f);
    Monster& first = Spawn(data, {10.5f, 40.5f});
    EXPECT_EQ(Life(first), 15.0f);
    EXPECT_EQ(first.Damageable()->MaxLife(), 15.0f);

    // The modifier is read at the spawn: the first monster keeps its 15, while the next one gets
    // 10 times 2.
    Monster::SetMonsterLifeModifier(2.0f);
    EXPECT_EQ(Life(first), 15.0f);
    EXPECT_EQ(Life(Spawn(data, {12.5f, 40.5f})), 20.0f);
    Kill(first);
    // By now the killed monster is back in the pool; one reused with its old maximum would show
    // 15.
    EXPECT_EQ(Life(Spawn(data, {14.5f, 40.5f})), 20.0f);
}

// --- The boss --------------------------------------------------------------------------------

size_t Completions(const engine::LogCapture& log) { return CountWith(log, "Progression: Complete"); }

TEST_F(MonsterTest, TheBossWarnsWhenItComesAndWinsTheRunWhenKilled) {
    Monster& boss = Spawn(Shipped("boss"), {10.5f, 40.5f});
    // Read before any frame has run: the warning opens with the spawn itself.
    EXPECT_TRUE(m_root->GameUI()->BossComingAnimator()->GetBool("b_open"));
    Step();
    EXPECT_FALSE(m_root->HasRunEnded());
    Kill(boss);
    EXPECT_TRUE(m_root->HasRunEnded());
    EXPECT_EQ(Completions(m_log), 1u);
    EXPECT_TRUE(boss.GetComponent<Orvane::Entity::BossComponent>()->IsUnbinded());
}

TEST_F(MonsterTest, ABossThatVanishesOffScreenWinsTheRunToo) {
    const MonsterSO& shy = Variant("shy_boss", "boss", {{"DisappearOutsideCamera", true}});
    Spawn(shy, {3.5f, 3.5f});
    // The timing of the off-screen rule again: 1.25 s after five frames, gone in the sixth. The
    // run is won by the boss leaving play, with no hit dealt.
    Step(5);
    EXPECT_FALSE(m_root->HasRunEnded());
    Step();
    EXPECT_TRUE(m_root->HasRunEnded());
    EXPECT_EQ(Completions(m_log), 1u);
}

TEST_F(MonsterTest, ABossLeavingPlayAfterADefeatEndsNothing) {
    Monster& boss = Spawn(Shipped("boss"), {10.5f, 40.5f});
    Step();
    // The defeat has to come first: the kill then finds the run already over and must neither log
    // a win nor a second failure.
    m_root->TriggerGameOver(Orvane::GameSceneManager::GameOverReason::PlayerDied);
    ASSERT_TRUE(m_root->HasRunEnded());
    Kill(boss);
    EXPECT_EQ(Completions(m_log), 0u);
    EXPECT_EQ(CountWith(m_log, "Progression: Fail"), 1u);
}

// --- Monsters that left play, and leftovers --------------------------------------------------

TEST_F(MonsterTest, AMonsterKilledBeforeItsFirstFrameStillLeavesPlay) {
    const int defeated = m_root->GameStatsManager()->MonsterDefeated();
    Monster& zombie = Spawn(Shipped("zombie"), {10.5f, 40.5f});
    int heard = 0;
    engine::Subscription die = zombie.MonsterDie.Subscribe([&](Monster&) { ++heard; });
    // No Step between spawn and kill, so anything the monster would do only in its first update
    // has not happened; the death must work without it.
    Kill(zombie);
    EXPECT_FALSE(InPlay(zombie));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(m_root->GameStatsManager()->MonsterDefeated(), defeated + 1);
}

TEST_F(MonsterTest, ABossKilledBeforeItsFirstFrameStillWins) {
    Monster& boss = Spawn(Shipped("boss"), {10.5f, 40.5f});
    // The boss has to be bound to the run by the spawn alone, as no frame has passed in which it
    // could be done later.
    Kill(boss);
    EXPECT_TRUE(m_root->HasRunEnded());
    EXPECT_EQ(Completions(m_log), 1u);
}

TEST_F(MonsterTest, AHitOnAMonsterInItsPoolGivesItNoElement) {
    Monster& zombie = Spawn(Shipped("zombie"), {10.5f, 40.5f});
    Step();
    Kill(zombie);
    const auto effect = std::make_shared<CountingEffect>();
    // The zombie is already in its pool, so the hit must neither start the effect nor store it for
    // the monster's next life.
    zombie.TakeDamage(1.0f, static_cast<Orvane::Entity::Entity*>(nullptr), {}, 0.0f, Carrying({effect}));
    EXPECT_EQ(effect->starts, 0);
    EXPECT_TRUE(zombie.CurrentEffects().empty());
    Spawn(Shipped("zombie"), {12.5f, 40.5f});
    EXPECT_TRUE(zombie.CurrentEffects().empty());
    // An effect that was never started must not be ended either when the monster is taken out
    // again.
    EXPECT_EQ(effect->ends, 0);
}

TEST_F(MonsterTest, ALeftoverTimedEffectIsEndedWhenTheMonsterIsTakenAgain) {
    Monster& zombie = Spawn(Shipped("zombie"), {10.5f, 40.5f});
    Step();
    Kill(zombie);
    // A timed effect that reached the monster in its pool by some other way.
    const auto leftover = std::make_shared<CountingEffect>();
    // Put straight into the list, past the hit that would refuse it, so this tests the clean-up on
    // leaving the pool and not the refusal.
    zombie.CurrentEffects().push_back(leftover);
    EXPECT_EQ(&Spawn(Shipped("zombie"), {12.5f, 40.5f}), &zombie);
    EXPECT_EQ(leftover->ends, 1);
    EXPECT_TRUE(zombie.CurrentEffects().empty());
}

TEST_F(MonsterTest, TimedEffectsTickLastToFirstEndWhenFinishedAndAllEndInThePool) {
    Monster& zombie = Spawn(Shipped("zombie"), {10.5f, 40.5f});
    Step();
    const auto lasting = std::make_shared<CountingEffect>();
    const auto brief = std::make_shared<CountingEffect>();
    brief->finishAtTick = 2;
    zombie.TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), {}, 0.0f, Carrying({lasting, brief}));
    EXPECT_EQ(zombie.CurrentEffects().size(), 2u);
    // The brief effect ends at its second tick and is gone by the third frame, while the other
    // ticks in all three. Going from last to first, removing the brief one at index 1 does not
    // shift the lasting one at index 0.
    Step(3);
    EXPECT_EQ(brief->ends, 1);
    EXPECT_EQ(brief->ticks, 2);
    EXPECT_EQ(lasting->ticks, 3);
    ASSERT_EQ(zombie.CurrentEffects().size(), 1u);

    // A burn that kills: the earlier effect is not ticked again, every effect ends once.
    const auto burn = std::make_shared<CountingEffect>();
    // The burn is added behind the lasting effect and so is ticked first. Its kill empties the
    // list in the middle of the pass, which then has to stop: the lasting effect stays at 3 ticks,
    // where the other order would have made it 4.
    burn->killOnTick = true;
    zombie.TakeDamage(0.0f, static_cast<Orvane::Entity::Entity*>(nullptr), {}, 0.0f, Carrying({burn}));
    Step();
    EXPECT_FALSE(InPlay(zombie));
    EXPECT_EQ(lasting->ticks, 3);
    EXPECT_EQ(lasting->ends, 1);
    // The death ends the burn while its own tick is still running, and it must not be ended a
    // second time when that tick returns.
    EXPECT_EQ(burn->ends, 1);
    EXPECT_TRUE(zombie.CurrentEffects().empty());
}

}  // namespace
}  // namespace gametest
