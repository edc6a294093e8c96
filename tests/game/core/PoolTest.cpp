// Pools of copies: the order of a take and a return, reuse, the refused double return, the
// template without a PoolComponent, copies in the owner's scene, and the level's pool manager
// over the shipped pool templates.

#include "game/support/LevelFixture.h"

#include "src/core/IPoolElement.h"
#include "src/core/PoolComponent.h"
#include "src/core/PoolSystem.h"
#include "src/core/ScenePoolManager.h"
#include "src/ui/DamageText.h"
#include "src/world/CollectableExperience.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::Pool::PoolComponent;
using Orvane::Pool::PoolSystem;
using Orvane::Pool::ScenePoolManager;

// The recorders sit on copies that the pool creates, so they report through this shared list
// instead of through the test. It outlives each fixture, which is why SetUp empties it.
std::vector<std::string> g_events;

// Writes what it sees of its object at each callback.
class PoolRecorder : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    // Logs both the active flag and x, so one line shows whether activation and placement had
    // already happened when the pool made this call.
    void PoolElementStart() override { g_events.push_back(fmt::format("start active={} x={}", Active(), X())); }
    void PoolElementEnd() override { g_events.push_back(fmt::format("end active={}", Active())); }

protected:
    // x here is the position at the moment of enabling, which tells whether the pool moves the
    // copy before or after it activates it.
    void OnEnabled() override { g_events.push_back(fmt::format("enabled x={}", X())); }
    void OnDisabled() override { g_events.push_back("disabled"); }

private:
    bool Active() const { return GetObject().ActiveInHierarchy(); }
    float X() const { return GetTransform().Position().x; }
};

class PoolTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Registered before a test loads a template, because the events compared below come from
        // PoolRecorder components on the copies.
        engine::ComponentRegistry::Register<PoolRecorder>("PoolRecorder");
        g_events.clear();
        m_scene = &engine::SceneManager::CreateScene("PoolTest");
    }
    static std::shared_ptr<const engine::ObjectTemplate> Template(const char* path) {
        return engine::Assets::LoadTemplate(path);
    }
    // Dereferences the lookup without a check, so the copy must be non-null and carry a
    // PoolComponent.
    static PoolComponent& Pooled(engine::SceneObject* copy) { return *copy->GetComponent<PoolComponent>(); }

    engine::Scene* m_scene = nullptr;
};

// Fixes the full callback order over two takes of one copy. The first take enables it at the
// template's x=1, moves it, then starts it at x=5. The return disables it before the end callback,
// which therefore sees active=false. The second take enables it at the left-over x=5 and starts it
// at x=7. Code in OnEnabled can't rely on the new position; PoolElementStart can.
TEST_F(PoolTest, TakeIsActiveThenPlacedThenStartedAndReturnEndsAfterDeactivation) {
    PoolSystem pool(Template("templates/pool/recorder"));
    engine::SceneObject* copy = pool.GetElement({5.0f, 0.0f, 0.0f});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetScene(), m_scene);
    // The copy goes back through its own PoolComponent; the test never hands it to the pool
    // directly.
    Pooled(copy).Deactivate();
    g_events.push_back("--");
    ASSERT_EQ(pool.GetElement({7.0f, 0.0f, 0.0f}), copy);
    // The template sits at x 1; the old placement is seen on enabling, the new one at the start.
    EXPECT_EQ(g_events, (std::vector<std::string>{"enabled x=1", "start active=true x=5", "disabled",
                                                  "end active=false", "--", "enabled x=5", "start active=true x=7"}));
}

// CountAll covers taken and stored copies together. One take and return leaves 1 inactive, the
// next take reuses it so the total stays 1, and a take with nothing stored raises it to 2.
TEST_F(PoolTest, AReturnedCopyIsReusedAndOnlyATakenOneForcesANewCopy) {
    PoolSystem pool(Template("templates/pool/recorder"));
    engine::SceneObject* first = pool.GetElement();
    Pooled(first).Deactivate();
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.GetElement(), first);
    EXPECT_EQ(pool.CountAll(), 1u);
    engine::SceneObject* second = pool.GetElement();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.CountAll(), 2u);
}

// If the second return were stored, the pool would hold the same pointer twice and the two takes
// at the end would both give it out. With the refusal, one of them reuses the copy and the other
// has to create a new one.
TEST_F(PoolTest, ReturningAStoredCopyAgainIsRefusedSoItIsNeverHandedOutTwice) {
    PoolSystem pool(Template("templates/pool/recorder"));
    engine::SceneObject* copy = pool.GetElement();
    Pooled(copy).Deactivate();
    // Drops the events of the take and the first return, so the emptiness check below speaks for
    // the second return alone.
    g_events.clear();
    Pooled(copy).Deactivate();
    EXPECT_EQ(CountWith(m_log, "was returned while already in the pool"), 1u);
    EXPECT_TRUE(g_events.empty());  // no second end
    EXPECT_EQ(pool.CountInactive(), 1u);
    engine::SceneObject* a = pool.GetElement();
    engine::SceneObject* b = pool.GetElement();
    EXPECT_NE(a, b);
}

TEST_F(PoolTest, ATemplateWithoutPoolComponentGivesNoneAndLeavesNoStrayCopy) {
    PoolSystem pool(Template("templates/pool/no_pool_component"));
    EXPECT_EQ(pool.GetElement({1.0f, 1.0f, 0.0f}), nullptr);
    EXPECT_EQ(CountWith(m_log, "The prefab given to the pool system doesn't have a PoolElement component"), 1u);
    // A frame passes before the scene is inspected, so an object whose destruction waits for the
    // end of the frame is not taken for a stray.
    Step();
    EXPECT_TRUE(m_scene->RootObjects().empty());
    EXPECT_EQ(pool.CountAll(), 0u);
}

TEST_F(PoolTest, CopiesGoToTheOwnersSceneAndDestroyedCopiesAreForgotten) {
    // The owner's scene is not the active one, as for a level loaded in the background.
    engine::Scene& level = engine::SceneManager::CreateScene("BackgroundLevel");
    // If creating the second scene had made it active, the copies would land there even without an
    // owner and the scene check below would prove nothing.
    ASSERT_EQ(engine::SceneManager::GetActiveScene(), m_scene);
    engine::SceneObject& owner = level.CreateObject("Pools");
    PoolSystem pool(Template("templates/pool/recorder"));
    // Set before the first take, since the scene is chosen when a copy is created.
    pool.SetOwner(&owner);
    engine::SceneObject* stored = pool.GetElement();
    engine::SceneObject* taken = pool.GetElement();
    ASSERT_EQ(stored->GetScene(), &level);
    // One copy is stored and the other still taken when the scene goes, so the zero counts below
    // cover both kinds.
    Pooled(stored).Deactivate();

    // The unload is asynchronous and completes during the next frame. After it the pointers owner,
    // stored and taken refer to destroyed objects and must not be dereferenced.
    engine::SceneManager::UnloadSceneAsync(level);
    Step();
    ASSERT_EQ(engine::SceneManager::GetSceneByName("BackgroundLevel"), nullptr);
    EXPECT_EQ(pool.CountInactive(), 0u);
    EXPECT_EQ(pool.CountAll(), 0u);
    (void)taken;
    // With its owner gone the pool falls back on the active scene, with a fresh copy.
    engine::SceneObject* fresh = pool.GetElement();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetScene(), m_scene);
}

// The object is instantiated directly from the template, so no pool stands behind its
// PoolComponent. Deactivate then switches it off without calling PoolElementEnd, hence the single
// event.
TEST_F(PoolTest, AHandPlacedPooledObjectOnlyDeactivates) {
    engine::SceneObject& placed = Template("templates/pool/recorder")->Instantiate();
    g_events.clear();
    placed.GetComponent<PoolComponent>()->Deactivate();
    EXPECT_FALSE(placed.ActiveSelf());
    EXPECT_EQ(g_events, (std::vector<std::string>{"disabled"}));
}

TEST_F(PoolTest, AManagerTemplateNamingATemplateWithoutPoolComponentFailsToLoad) {
    try {
        engine::Assets::LoadTemplate("templates/pool/bad_manager");
        // Reached only when loading doesn't throw; an exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "the template loaded";
    } catch (const engine::AssetError& e) {
        // The message has to name the template, the field and the cause, so that a content mistake
        // can be found from the text alone.
        const std::string what = e.what();
        EXPECT_NE(what.find("bad_manager"), std::string::npos) << what;
        EXPECT_NE(what.find("m_fireVFX"), std::string::npos) << what;
        EXPECT_NE(what.find("no PoolComponent"), std::string::npos) << what;
    }
}

// The level's pool manager over the shipped templates.
class ScenePools : public LevelTest {
protected:
    ScenePools() : LevelTest(GameAssets()) {}
    void SetUp() override {
        LevelTest::SetUp();
        engine::SceneManager::CreateScene("PoolTest");
        // The manager is created in the scene made just before, so that scene has to exist first.
        m_pools = engine::Assets::LoadTemplate("templates/level/pools")->Instantiate().GetComponent<ScenePoolManager>();
        ASSERT_NE(m_pools, nullptr);
    }
    ScenePoolManager* m_pools = nullptr;
};

TEST_F(ScenePools, EveryOperationSpawnsFromItsShippedTemplate) {
    const engine::Vector2 p{2.0f, 3.0f};
    // The order matters: these 17 entries take indices 0 to 16, with the damage number last, and
    // the loop below exempts index 16 from the exact position check. An entry added before it
    // shifts that index and the total of 23.
    std::vector<engine::SceneObject*> spawned = {
        m_pools->SpawnRockBlock(p),        m_pools->SpawnExperience(p, 1, false), m_pools->SpawnExperience(p, 1, true),
        m_pools->SpawnFruit(p),            m_pools->SpawnRockEffect(p),           m_pools->PlayHitPlayerVFX(p),
        m_pools->PlayHitMonsterVFX(p),     m_pools->PlayHealVFX(p),               m_pools->PlayCollectDiamondVFX(p),
        m_pools->PlayElectricityVFX(p),    m_pools->PlayZapVFX(p),                m_pools->PlayIceVFX(p),
        m_pools->PlayFireVFX(p),           m_pools->PlaySingleTargetVFX(p),       m_pools->PlayAOETargetVFX(p),
        m_pools->PlaySprayTargetVFX(p),    m_pools->SpawnDamages(p, 3.0f, std::nullopt)};
    for (auto wall : {Orvane::Environment::WallType::Dirt, Orvane::Environment::WallType::Stone,
                      Orvane::Environment::WallType::Coal, Orvane::Environment::WallType::Diamond,
                      Orvane::Environment::WallType::Gold, Orvane::Environment::WallType::Redstone})
        spawned.push_back(m_pools->PlayDestroyedBlockVFX(p, wall));
    ASSERT_EQ(spawned.size(), 23u);
    for (size_t i = 0; i < spawned.size(); ++i) {
        ASSERT_NE(spawned[i], nullptr) << "operation " << i;
        EXPECT_TRUE(spawned[i]->ActiveSelf());
        if (i != 16) {  // the damage number has its random offset
            EXPECT_EQ(spawned[i]->GetTransform().Position(), (engine::Vector3{2.0f, 3.0f, 0.0f}));
        }
    }
    // 17 operations and 6 wall types give 23 pools, so no two of them share a template.
    EXPECT_EQ(m_pools->PoolCount(), 23u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ScenePools, NoBurstForEmptyCellsAndBedrock) {
    for (auto wall : {Orvane::Environment::WallType::None, Orvane::Environment::WallType::Bedrock})
        EXPECT_EQ(m_pools->PlayDestroyedBlockVFX({0.0f, 0.0f}, wall), nullptr);
    // Pools are made on demand, so a zero count shows that these wall types don't even create one.
    EXPECT_EQ(m_pools->PoolCount(), 0u);
}

TEST_F(ScenePools, GoldAndOrdinaryOrbsComeFromSeparatePoolsWithTheirGain) {
    engine::SceneObject* gold = m_pools->SpawnExperience({0.0f, 0.0f}, 5, true);
    engine::SceneObject* plain = m_pools->SpawnExperience({0.0f, 0.0f}, 7, false);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(m_pools->PoolCount(), 2u);
    EXPECT_EQ(gold->Name(), "GoldExperience");
    EXPECT_EQ(plain->Name(), "Experience");
    EXPECT_EQ(gold->GetComponent<Orvane::Collectable::CollectableExperience>()->ExperienceGain(), 5);
    EXPECT_EQ(plain->GetComponent<Orvane::Collectable::CollectableExperience>()->ExperienceGain(), 7);
    // A returned gold orb is not handed out as an ordinary one.
    gold->GetComponent<PoolComponent>()->Deactivate();
    // The first ordinary orb is still taken, so this call has to create another one, while the
    // gold request below finds the returned orb in its own pool.
    EXPECT_NE(m_pools->SpawnExperience({0.0f, 0.0f}, 1, false), gold);
    EXPECT_EQ(m_pools->SpawnExperience({0.0f, 0.0f}, 1, true), gold);
}

TEST_F(ScenePools, DamageNumbersLandWithinTheNoiseOfTheHitAndCarryTheHit) {
    // Pins the amplitude that the distance limit at the end repeats as a literal; a changed
    // template fails here first.
    ASSERT_FLOAT_EQ(m_pools->DamageSpawnNoiseAmplitude(), 0.4f);
    const engine::Vector2 hit{10.0f, -4.0f};
    float farthest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject* number = m_pools->SpawnDamages(hit, 12.5f, Orvane::Upgrade::UpgradeElement::Fire);
        ASSERT_NE(number, nullptr);
        const engine::Vector3 at = number->GetTransform().Position();
        EXPECT_EQ(at.z, 0.0f);
        // Measures the straight distance, so the limit is a circle. Separate offsets of up to 0.4
        // on x and y would reach about 0.57 in a corner and fail.
        farthest = std::max(farthest, std::hypot(at.x - hit.x, at.y - hit.y));
        const auto* text = number->GetComponent<Orvane::GameUI::DamageText::DamageText>();
        EXPECT_EQ(text->Damages(), 12.5f);
        EXPECT_EQ(text->Element(), Orvane::Upgrade::UpgradeElement::Fire);
        // Returned in every round, so that one copy serves all 200 hits; the total of 1 below
        // depends on it.
        number->GetComponent<PoolComponent>()->Deactivate();
    }
    // The small slack absorbs float rounding from adding the offset to the hit position and
    // subtracting it again.
    EXPECT_LE(farthest, 0.4f + 1e-5f);
    // Without this check an offset that is always zero would pass.
    EXPECT_GT(farthest, 0.0f);
    EXPECT_EQ(m_pools->GetPool(engine::Assets::LoadTemplate("templates/pool/damage_text")).CountAll(), 1u);
}

TEST_F(ScenePools, AParticleEffectReturnsItselfOnceItsParticlesAreDone) {
    engine::SceneObject* heal = m_pools->PlayHealVFX({0.0f, 0.0f});
    ASSERT_NE(heal, nullptr);
    int frames = 0;
    // The frame cap ends the loop if the effect never returns itself; the check after it then
    // fails instead of the test hanging.
    while (heal->ActiveSelf() && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(heal->ActiveSelf());
    // More than one frame shows that the effect was really alive for a while and not switched off
    // in its first step.
    EXPECT_GT(frames, 1);
    // Getting the same object back proves that it was returned to the pool, not merely
    // deactivated.
    EXPECT_EQ(m_pools->PlayHealVFX({1.0f, 0.0f}), heal);
}

}  // namespace
}  // namespace gametest
