// Particle systems stepped frame by frame: a one-shot burst plays until its last particle dies,
// Stop lets living particles finish, scaled time stands still at time scale 0, and a looping
// system out of the camera's reach sleeps and shows, once looked at, what it would have shown:
// when the camera comes over it, when it or its parent moves, when it is counted in the middle of
// a frame; a destroyed sleeper leaves nothing behind.

#include "RenderFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/LoadState.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

namespace rendertest {
namespace {

class ParticleTest : public RenderFixture {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        RenderFixture::TearDown();
    }
    engine::ParticleSystem& Make(bool looping) {
        engine::SceneObject& o = scene.CreateObject("Effect");
        o.SetActive(false);
        auto& p = o.AddComponent<engine::ParticleSystem>();
        p.Looping = looping;
        p.Duration = 0.2f;
        p.EmissionRate = 0.0f;
        p.Bursts = {{0.0f, 12}};
        p.StartLifetime = {0.3f, 0.5f};
        o.SetActive(true);  // plays on enable
        return p;
    }
};

TEST_F(ParticleTest, OneShotBurstPlaysUntilItsLastParticleDies) {
    auto& p = Make(false);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.ParticleCount(), 12);
    engine.Step();
    engine.Step();
    EXPECT_FALSE(p.IsEmitting());  // its duration is over
    EXPECT_TRUE(p.IsPlaying());    // but its particles still live
    for (int i = 0; i < 4; ++i) engine.Step();
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsPlaying());
}

// A range beyond a float's reach is refused like any float field, never converted.
TEST_F(ParticleTest, RangeBeyondAFloatIsRefusedNamingTheFileAndField) {
    struct Case {
        const char* fields;
        bool refused;
        float max;  // when read
    };
    const Case cases[] = {{R"({"startSpeed": 1e300})", true, 0.0f}, {R"({"startSpeed": [1, -1e39]})", true, 0.0f},
                          {R"({"startSpeed": [1, 2]})", false, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto fields = nlohmann::ordered_json::parse(c.fields);
        engine::SceneObject& o = scene.CreateObject("Effect");
        o.SetActive(false);
        auto& p = o.AddComponent<engine::ParticleSystem>();
        engine::detail::LoadState state;
        state.file = "effect.json";
        try {
            state.ReadFields(&fields, "fields", "ParticleSystem", [&p](const engine::FieldReader& r) { p.LoadFields(r); });
            EXPECT_FALSE(c.refused) << "accepted";
            EXPECT_EQ(p.StartSpeed.max, c.max);
        } catch (const engine::AssetError& e) {
            EXPECT_TRUE(c.refused) << e.what();
            EXPECT_EQ(e.File(), "effect.json");
            EXPECT_THAT(e.Field(), ::testing::StartsWith("fields.startSpeed"));
            EXPECT_THAT(e.Fault(), ::testing::HasSubstr("out of range for a float"));
        }
    }
}

TEST_F(ParticleTest, StopLetsParticlesFinishAndPauseFreezesScaledSystems) {
    auto& p = Make(true);
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) engine.Step();
    EXPECT_EQ(p.ParticleCount(), 12);
    engine::Time::SetTimeScale(1.0f);
    p.Stop();
    EXPECT_TRUE(p.IsPlaying());
    for (int i = 0; i < 6; ++i) engine.Step();
    EXPECT_FALSE(p.IsPlaying());
    p.Play();
    p.Stop(true);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.ParticleCount(), 0);
}

class ParticleSleepTest : public ParticleTest {
protected:
    // One particle per frame (0.1 s), each living half a second: five alive at any time.
    engine::ParticleSystem& Steady(engine::Vector2 at) {
        engine::SceneObject& o = scene.CreateObject("Glint");
        o.GetTransform().SetPosition({at.x, at.y, 0.0f});
        o.SetActive(false);
        auto& p = o.AddComponent<engine::ParticleSystem>();
        p.Looping = true;
        p.Duration = 2.0f;
        p.EmissionRate = 10.0f;
        p.StartLifetime = {0.5f};
        p.StartSpeed = {0.2f};
        o.SetActive(true);
        return p;
    }
    // One particle per frame that lives far longer than the test: its count is the frames it ran.
    engine::ParticleSystem& Growing(engine::Vector2 at, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = parent ? parent->CreateChild("Growing") : scene.CreateObject("Growing");
        o.GetTransform().SetPosition({at.x, at.y, 0.0f});
        o.SetActive(false);
        auto& p = o.AddComponent<engine::ParticleSystem>();
        p.Duration = 100.0f;
        p.EmissionRate = 10.0f;
        p.StartLifetime = {50.0f};
        p.StartSpeed = {0.01f};
        o.SetActive(true);
        return p;
    }
    void MoveCamera(engine::Vector2 to) {
        engine::Camera::Main()->GetTransform().SetPosition({to.x, to.y, -10.0f});
    }
};

// Asks a particle system for its count in its own frame call (created before the system, it runs
// before it).
class Counter : public engine::Component {
public:
    engine::ParticleSystem* system = nullptr;
    int counted = -1;

protected:
    void OnFrame() override {
        if (system) counted = system->ParticleCount();
    }
};

TEST_F(ParticleSleepTest, AnEffectOutOfSightSleepsAndShowsWhatItWouldHaveWhenLookedAt) {
    MakeCamera();
    auto& seen = Steady({0.0f, 0.0f});
    auto& far = Steady({100.0f, 0.0f});
    for (const int frames : {3, 60}) {  // shorter and longer than a particle's life
        for (int i = 0; i < frames; ++i) engine.Step();
        EXPECT_FALSE(seen.IsAsleep());
        EXPECT_TRUE(far.IsAsleep());
        EXPECT_TRUE(far.IsPlaying());
        EXPECT_EQ(far.ParticleCount(), seen.ParticleCount()) << frames << " frames";
        EXPECT_FALSE(far.IsAsleep());  // counting woke it
        const engine::Bounds b = far.WorldBounds();
        EXPECT_GE(b.min.x, 99.0f);
        EXPECT_LE(b.max.x, 101.0f);
    }

    // Brought into view, it is drawn with its particles.
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_TRUE(far.IsAsleep());
    far.GetObject().GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    engine.Step();
    EXPECT_FALSE(far.IsAsleep());
    EXPECT_EQ(far.ParticleCount(), seen.ParticleCount());
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 2);  // both effects
}

TEST_F(ParticleSleepTest, NothingSleepsWithoutACameraOrWhenItCouldStopOnItsOwn) {
    auto& alone = Steady({100.0f, 0.0f});
    engine.Step();
    EXPECT_FALSE(alone.IsAsleep());
    MakeCamera();
    auto& once = Make(false);
    once.GetObject().GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    engine.Step();
    EXPECT_TRUE(alone.IsAsleep());
    EXPECT_FALSE(once.IsAsleep());
    alone.Stop();
    EXPECT_FALSE(alone.IsAsleep());
    engine.Step();
    EXPECT_FALSE(alone.IsAsleep());
}

TEST_F(ParticleSleepTest, ASleeperWakesWhenTheCameraComesOverIt) {
    MakeCamera();
    auto& seen = Growing({0.0f, 0.0f});
    auto& far = Growing({100.0f, 30.0f});
    auto& farther = Growing({300.0f, 30.0f});
    for (int i = 0; i < 20; ++i) engine.Step();
    ASSERT_TRUE(far.IsAsleep());
    ASSERT_TRUE(farther.IsAsleep());

    // Near but not within reach: it sleeps on.
    MoveCamera({100.0f, 20.0f});
    engine.Step();
    EXPECT_TRUE(far.IsAsleep());

    MoveCamera({100.0f, 30.0f});
    engine.Step();
    EXPECT_FALSE(far.IsAsleep());
    EXPECT_TRUE(farther.IsAsleep());
    EXPECT_EQ(far.ParticleCount(), 22);
    EXPECT_EQ(seen.ParticleCount(), 22);
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_FALSE(far.IsAsleep());
    EXPECT_TRUE(seen.IsAsleep());
    EXPECT_EQ(far.ParticleCount(), 27);
    EXPECT_EQ(seen.ParticleCount(), 27);
    EXPECT_EQ(farther.ParticleCount(), 27);

    // Without a main camera nothing sleeps.
    engine::Camera::Main()->GetObject().Destroy();
    engine.Step();
    engine.Step();
    EXPECT_FALSE(seen.IsAsleep());
    EXPECT_FALSE(farther.IsAsleep());
    EXPECT_EQ(seen.ParticleCount(), 29);
    EXPECT_EQ(farther.ParticleCount(), 29);
}

TEST_F(ParticleSleepTest, ASleeperWhoseParentMovesWakesAndEmitsFromItsNewPlace) {
    MakeCamera();
    engine::SceneObject& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    auto& child = Growing({100.0f, 0.0f}, &holder);
    for (int i = 0; i < 10; ++i) engine.Step();
    ASSERT_TRUE(child.IsAsleep());
    holder.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(child.IsAsleep());
    engine.Step();
    EXPECT_FALSE(child.IsAsleep());
    EXPECT_EQ(child.ParticleCount(), 11);
    const engine::Bounds b = child.WorldBounds();
    EXPECT_LE(b.min.x, 0.5f);  // the newest particles start at the new place
    EXPECT_GE(b.max.x, 99.5f);  // the ones of its sleep where it slept
}

TEST_F(ParticleSleepTest, ASleeperCountedBeforeItsFrameCallTakesEachFrameOnce) {
    MakeCamera();
    auto& counter = scene.CreateObject("Counter").AddComponent<Counter>();
    auto& seen = Growing({0.0f, 0.0f});
    auto& far = Growing({100.0f, 0.0f});
    for (int i = 0; i < 10; ++i) engine.Step();
    ASSERT_TRUE(far.IsAsleep());
    counter.system = &far;  // wakes it in every frame, ahead of its own call
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_EQ(counter.counted, 14);  // as if it had never slept: this frame's particle comes in its own call
    EXPECT_EQ(far.ParticleCount(), seen.ParticleCount());
    EXPECT_EQ(far.ParticleCount(), 15);
}

TEST_F(ParticleSleepTest, ADestroyedSleeperLeavesNothingBehind) {
    MakeCamera();
    auto& doomed = Growing({100.0f, 0.0f});
    engine::SceneObject& holder = scene.CreateObject("Holder");
    auto& doomedChild = Growing({120.0f, 0.0f}, &holder);
    auto& kept = Growing({100.5f, 0.0f});
    for (int i = 0; i < 5; ++i) engine.Step();
    ASSERT_TRUE(doomed.IsAsleep());
    ASSERT_TRUE(doomedChild.IsAsleep());
    doomed.GetObject().Destroy();
    holder.Destroy();
    engine.Step();

    // The camera comes over the places they held, and over the one that is left.
    MoveCamera({120.0f, 0.0f});
    engine.Step();
    MoveCamera({100.0f, 0.0f});
    engine.Step();
    EXPECT_FALSE(kept.IsAsleep());
    EXPECT_EQ(kept.ParticleCount(), 8);
    for (int i = 0; i < 3; ++i) engine.Step();
    engine::Renderer::RenderFrame();
    EXPECT_EQ(engine::Renderer::LastFrameStats().renderersVisible, 1);
}

}  // namespace
}  // namespace rendertest
