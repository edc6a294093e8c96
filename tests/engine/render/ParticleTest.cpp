// Particle systems stepped frame by frame: a one-shot burst plays until its last particle dies,
// Stop lets living particles finish, and scaled time stands still at time scale 0.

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

}  // namespace
}  // namespace rendertest
