// Particle systems stepped frame by frame: a one-shot burst plays until its last particle dies,
// Stop lets living particles finish, scaled time stands still at time scale 0, and a looping
// system out of the camera's reach sleeps and shows, once looked at, what it would have shown.

#include "RenderFixture.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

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

}  // namespace
}  // namespace rendertest
