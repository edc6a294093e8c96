// The collectables on the shipped first level: the miner's magnet (radius 2, also while paused,
// stray colliders skipped), the block's arc onto the stack, the orb's homing, the fruit that heals
// only a hurt miner, the key that attaches to and follows the holder, and the flying diamond that
// changes the displayed count only on arrival.

#include "game/support/LevelFixture.h"

#include "src/actors/Damageable.h"
#include "src/actors/DirtStack.h"
#include "src/actors/KeyHolder.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/CameraManager.h"
#include "src/core/GameStatsManager.h"
#include "src/core/ScenePoolManager.h"
#include "src/progression/ExperienceManager.h"
#include "src/ui/GameUIManager.h"
#include "src/world/CollectableBlock.h"
#include "src/world/CollectableExperience.h"
#include "src/world/CollectableFruit.h"
#include "src/world/CollectableKey.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace gametest {
namespace {

using Orvane::Collectable::CollectableBlock;
using Orvane::Collectable::CollectableExperience;
using Orvane::Collectable::CollectableKey;

// The fixture loads the first level, and the tests put collectables at measured offsets from the
// miner, then advance frame by frame and compare positions and states with values worked out by
// hand. With frames of 0.25 s, the number of steps decides how far a flight has come. Offsets
// under 2 units leave the pickup to the magnet, while larger ones let a test start the flight
// itself with Collect. Most objects come from the scene's pools and count as used up once they are
// inactive. Sounds are counted from the end of the set-up.
class CollectableTest : public LevelTest {
protected:
    CollectableTest() : LevelTest(GameAssets()) {}

    void SetUp() override {
        LevelTest::SetUp();
        m_root = &LoadLevel("Level_1");
        m_miner = m_root->Player();
        ASSERT_NE(m_miner, nullptr);
        ASSERT_NE(m_root->PoolManager(), nullptr);
        // Drops the sounds played while the level loaded, so that Played counts only what the test
        // causes.
        engine::Audio::Recorder()->ClearPlayed();
    }

    void TearDown() override {
        // The time scale is global, so a test that pauses the game would otherwise leave the
        // following ones frozen.
        engine::Time::SetTimeScale(1.0f);
        LevelTest::TearDown();
    }

    engine::Vector2 Miner() const {
        const engine::Vector3 p = m_miner->GetTransform().Position();
        return {p.x, p.y};
    }
    static engine::Vector2 At(const engine::SceneObject& o) {
        const engine::Vector3 p = o.GetTransform().Position();
        return {p.x, p.y};
    }
    // Matches the group name exactly and counts every play since the set-up.
    static size_t Played(const std::string& group) {
        const auto& played = engine::Audio::Recorder()->Played();
        return static_cast<size_t>(
            std::count_if(played.begin(), played.end(), [&](const engine::PlayedSound& s) { return s.group == group; }));
    }
    Orvane::Entity::Player::DirtStack& Stack() const { return *m_miner->DirtStack(); }

    // Both pointers refer to objects of the loaded level, which this fixture does not own.
    Orvane::GameSceneManager* m_root = nullptr;
    Orvane::Entity::Player::PlayerCharacter* m_miner = nullptr;
};

TEST_F(CollectableTest, MagnetReachesTwoUnitsAlsoWhilePaused) {
    // Set before the spawns, so the whole pickup happens with no game time passing.
    engine::Time::SetTimeScale(0.0f);
    auto* pools = m_root->PoolManager();
    // 1.8 units lies within the radius of 2; the other block, at 2.6, lies beyond it.
    auto* inside = pools->SpawnRockBlock(Miner() + engine::Vector2{1.8f, 0.0f})->GetComponent<CollectableBlock>();
    auto* outside = pools->SpawnRockBlock(Miner() + engine::Vector2{0.0f, -2.6f})->GetComponent<CollectableBlock>();
    Step();
    EXPECT_TRUE(inside->IsMovingToTarget());
    EXPECT_FALSE(outside->IsMovingToTarget());
    EXPECT_EQ(inside->TargetStack(), m_miner->DirtStack());
    // A block counts as coming from the moment it is drawn in, before it lands on the stack.
    EXPECT_EQ(Stack().ComingBlockCount(), 1);
}

TEST_F(CollectableTest, StrayColliderOnTheLayerIsSkippedAndLoggedOnce) {
    // Has a collider on the collectables' layer but no collectable component, and stays within
    // reach on every frame.
    engine::SceneObject& stray = m_miner->GetObject().GetScene()->CreateObject("Stray");
    stray.SetLayer(engine::Layers::NameToLayer("Collectables"));
    stray.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
    stray.GetTransform().SetPosition({Miner().x + 0.5f, Miner().y, 0.0f});
    // Placed on the miner's other side to show that the search goes on past the stray.
    auto* block = m_root->PoolManager()->SpawnRockBlock(Miner() + engine::Vector2{-0.5f, 0.0f})->GetComponent<CollectableBlock>();
    // Three frames with the stray in reach, so a message on each would be counted three times
    // instead of once.
    Step(3);
    EXPECT_TRUE(block->IsMovingToTarget());
    EXPECT_EQ(CountWith(m_log, "without a Collectable"), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// Frames of 0.25 s: a flight of 1 s is half done after two frames and lands on the fourth.
TEST_F(CollectableTest, BlockArcsOntoTheStackTopAndLandsAfterOneSecond) {
    // 5 units is out of the magnet's reach, so the flight starts at Collect and not a frame
    // earlier or later.
    const engine::Vector2 start = Miner() + engine::Vector2{5.0f, 0.0f};
    engine::SceneObject* object = m_root->PoolManager()->SpawnRockBlock(start);
    auto* block = object->GetComponent<CollectableBlock>();
    const int before = Stack().StackSize();
    block->Collect();
    ASSERT_TRUE(block->IsMovingToTarget());
    Step(2);
    const engine::Vector2 top = Stack().GetTopStackPosition();
    EXPECT_NEAR(At(*object).x, start.x + 0.5f * (top.x - start.x), 1e-4f);
    // Halfway, the arc adds 2 units to the straight line. From (5, 0) to a top at (0, 1), both
    // relative to the miner, the block would be at (2.5, 2.5).
    EXPECT_NEAR(At(*object).y, start.y + 0.5f * (top.y - start.y) + 2.0f, 1e-4f);
    // Three quarters of the flight: the block must not yet count, vanish or sound.
    Step();
    EXPECT_EQ(Stack().StackSize(), before);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(Played("SFX_Block_Collect"), 0u);
    Step();
    EXPECT_EQ(Stack().StackSize(), before + 1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Played("SFX_Block_Collect"), 1u);
}

// Speed 6 with frames of 0.25 s: 1.5 units a frame; touched 3 units away it stands on the miner
// after 0.5 s and gives its experience the frame after.
TEST_F(CollectableTest, OrbHomesInAndGivesItsExperienceThroughTheManager) {
    auto* xp = m_root->ExperienceManager();
    ASSERT_NE(xp, nullptr);
    engine::SceneObject* object = m_root->PoolManager()->SpawnExperience(Miner() + engine::Vector2{0.0f, 3.0f}, 5, false);
    auto* orb = object->GetComponent<CollectableExperience>();
    ASSERT_EQ(orb->ExperienceGain(), 5);
    const int experience = xp->Experience();
    const int level = xp->CurrentLevel();
    orb->Collect();
    EXPECT_FLOAT_EQ(orb->DistanceToPlayer(), 3.0f);
    Step();
    // 3 units less one frame's 1.5 leaves 1.5, straight along the y axis.
    EXPECT_NEAR(At(*object).y - Miner().y, 1.5f, 1e-4f);
    EXPECT_NEAR(At(*object).x, Miner().x, 1e-4f);
    Step();
    EXPECT_NEAR(engine::Vector2::Distance(At(*object), Miner()), 0.0f, 1e-4f);
    // Arriving and being used up are separate frames: here the orb is on the miner but still
    // active, with nothing given yet.
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(xp->Experience(), experience);
    Step();
    EXPECT_FALSE(object->ActiveSelf());
    // A level-up may change how the experience reads, so a change in either value proves the gain.
    EXPECT_TRUE(xp->Experience() != experience || xp->CurrentLevel() != level);
}

// The expected ratio is 1 - share + 0.2, capped at 1: losing 0.5 gives 0.7, while losing 0.1 would
// give 1.1 and ends at 1.0.
struct FruitCase {
    float damageShare;
    float expectedRatio;
};

// Found by gtest through the argument's namespace; without it a failing case would be printed as
// raw bytes.
void PrintTo(const FruitCase& c, std::ostream* os) { *os << "after losing " << c.damageShare << " of the life"; }

class FruitTest : public CollectableTest, public ::testing::WithParamInterface<FruitCase> {};

TEST_P(FruitTest, WaitsAtFullLifeThenHealsTwentyPercent) {
    Orvane::Entity::Damageable& life = *m_miner->Damageable();
    ASSERT_GT(life.MaxLife(), 0.0f);
    // Within reach from the start, so full life is the only reason it is still there after two
    // frames.
    engine::SceneObject* fruit = m_root->PoolManager()->SpawnFruit(Miner() + engine::Vector2{1.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(fruit->ActiveSelf());
    EXPECT_FLOAT_EQ(life.LifeRatio(), 1.0f);
    life.TakeDamage(life.MaxLife() * GetParam().damageShare, true);
    Step();
    EXPECT_FALSE(fruit->ActiveSelf());
    EXPECT_NEAR(life.LifeRatio(), GetParam().expectedRatio, 1e-5f);
    EXPECT_EQ(Played("SFX_Fruit_Eat"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Heal, FruitTest, ::testing::Values(FruitCase{0.5f, 0.7f}, FruitCase{0.1f, 1.0f}),
                         [](const ::testing::TestParamInfo<FruitCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // share cannot be used with its decimal point.
                             return "AfterLosing" + testsupport::NumberName(info.param.damageShare);
                         });

TEST_F(CollectableTest, KeyTakesTheMinersHolderAndFollowsItWhileASecondWaits) {
    auto keyTemplate = engine::Assets::Load<engine::ObjectTemplate>("templates/collectables/key");
    const engine::Vector3 near{Miner().x + 1.0f, Miner().y, 0.0f};
    auto* first = keyTemplate->Instantiate(near).GetComponent<CollectableKey>();
    Step();
    ASSERT_TRUE(first->IsCollected());
    auto* holder = m_miner->GetComponentInChildren<Orvane::Entity::Player::KeyHolder>();
    EXPECT_EQ(first->Holder(), holder);
    EXPECT_FALSE(first->Collider()->Enabled());

    auto* second = keyTemplate->Instantiate(near).GetComponent<CollectableKey>();
    // Taken before the step, because the expected position is worked out from where the frame
    // began.
    const engine::Vector3 before = first->GetTransform().Position();
    Step();
    // In reach like the first key, but the holder takes only one at a time.
    EXPECT_FALSE(second->IsCollected());
    // Rate 1 per second, frames of 0.25 s: a quarter of the way to the holder each frame.
    const engine::Vector3 target = holder->GetTransform().Position();
    // With the holder 1 unit away, the key moves 0.25 and has 0.75 left, so each frame's move is
    // shorter than the last.
    const engine::Vector3 expected = before + (target - before) * 0.25f;
    EXPECT_NEAR(first->GetTransform().Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(first->GetTransform().Position().y, expected.y, 1e-4f);

    // Freeing the holder is enough: the waiting key is taken on the next frame without being moved
    // or spawned again.
    holder->RemoveAttachedKey();
    Step();
    EXPECT_TRUE(second->IsCollected());
}

TEST_F(CollectableTest, DiamondReachesTheCounterBeforeTheDisplayedCountChanges) {
    engine::SceneObject& counterObject = m_miner->GetObject().GetScene()->CreateObject("DiamondCount");
    auto& counter = counterObject.AddComponent<engine::RectTransform>();
    counter.SetLocalPosition({40.0f, 40.0f, 0.0f});
    m_root->GameUI()->SetDiamondCountUI(&counter);
    engine::Camera* camera = m_root->CameraManager()->Camera();
    ASSERT_NE(camera, nullptr);

    int shown = 0;
    auto subscription = m_root->GameStatsManager()->DiamondCollectedChanged.Subscribe([&](int) { ++shown; });
    engine::SceneObject* diamond = m_root->PoolManager()->PlayCollectDiamondVFX(Miner());
    ASSERT_NE(diamond, nullptr);
    int frames = 0;
    // The limit of 200 frames makes a diamond that never arrives fail the assertion after the loop
    // instead of hanging the run.
    while (diamond->ActiveSelf() && frames < 200) {
        // Checked before each step, so the count may change only in the step that also deactivates
        // the diamond.
        EXPECT_EQ(shown, 0);
        Step();
        ++frames;
    }
    ASSERT_FALSE(diamond->ActiveSelf());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(shown, 1);
    const engine::Vector3 target = camera->ScreenToWorldPoint({40.0f, 40.0f, 0.0f});
    // Allows a gap of 13 * 0.25 = 3.25 units, with 0.25 s the length of a frame, plus a little
    // rounding, since the diamond need not stop exactly on the counter.
    EXPECT_LT(engine::Vector2::Distance(At(*diamond), {target.x, target.y}), 13.0f * 0.25f + 1e-3f);
}

// The mining loop as a whole: walking down into the dirt breaks blocks whose loose blocks the
// magnet brings back onto the stack.
TEST_F(CollectableTest, DiggingFillsTheStack) {
    auto* xp = m_root->ExperienceManager();
    const int stack = Stack().StackSize();
    const int experience = xp->Experience();
    const int level = xp->CurrentLevel();
    engine::Input::QueueScriptedMove({0.0f, -1.0f});
    // 60 frames are 15 s of game time, enough to dig, loosen blocks and have them land.
    Step(60);
    // Asks only for growth, as the exact number depends on the dirt met on the way down; the log
    // line below records it.
    EXPECT_GT(Stack().StackSize(), stack);
    engine::Log::Info("dig run: stack {} -> {}, level {} -> {}, experience {} -> {}", stack, Stack().StackSize(), level,
                      xp->CurrentLevel(), experience, xp->Experience());
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

}  // namespace
}  // namespace gametest
