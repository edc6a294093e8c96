/*
 * Checks how Damageable turns damage, healing and a new maximum into life, events, sounds and
 * effects, and how hit and fire show on an actor's material. DamageableTest spawns a walker with
 * 100 life and attaches an EventLog, so its tests compare complete event lists and also catch an
 * event too many. Tests that need a bare object or the material start from ActorTest and do their
 * own set-up. Flash tests count frames, so they depend on the fixture's frame time.
 */
#include "game/actors/ActorFixture.h"
#include "support/ParamNames.h"

#include <cmath>
#include <limits>

namespace actortest {
namespace {

using Orvane::Entity::Damageable;

// Counts every event of one Damageable, in the order raised.
struct EventLog {
    std::vector<std::string> events;
    std::vector<float> ratios;
    engine::Subscription a, b, c, d;

    // The callbacks capture this, so the log has to stay at one address while subscribed. Each
    // "updated" adds one ratio, which keeps ratios in step with those events.
    explicit EventLog(Damageable& life) {
        a = life.LifeUpdated.Subscribe([this](float r) { events.push_back("updated"); ratios.push_back(r); });
        b = life.LifeReachedZero.Subscribe([this] { events.push_back("zero"); });
        c = life.HealAction.Subscribe([this] { events.push_back("heal"); });
        d = life.DamageTaken.Subscribe([this] { events.push_back("damaged"); });
    }
};

class DamageableTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        m_life = Spawn("walker").Damageable();
        // Subscribing after Spawn keeps the first frame's SetMaxLife out of the log; the sounds
        // and effects of that frame are cleared below for the same reason.
        m_log2 = std::make_unique<EventLog>(*m_life);
        engine::Audio::Recorder()->ClearPlayed();
        m_effects.clear();
    }
    void TearDown() override {
        // The log goes first, while the engine and the Damageable it subscribed to still exist.
        m_log2.reset();
        ActorTest::TearDown();
    }
    const std::vector<std::string>& Events() const { return m_log2->events; }

    Damageable* m_life = nullptr;
    std::unique_ptr<EventLog> m_log2;
};

class DamageRefused : public DamageableTest, public ::testing::WithParamInterface<float> {};

// Life is already full, so a heal let through by mistake would show in the events and effects, not
// in the life. NaN needs its own case because every ordered comparison with it is false: a guard
// written as amount <= 0 would let it pass.
TEST_P(DamageRefused, LeavesLifeEventsAndSoundsUntouched) {
    m_life->TakeDamage(GetParam(), false);
    m_life->Heal(GetParam());
    EXPECT_EQ(m_life->Life(), 100.0f);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_TRUE(m_effects.empty());
}

INSTANTIATE_TEST_SUITE_P(Amounts, DamageRefused,
                         ::testing::Values(0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()),
                         testsupport::NumberParamName{"Damage"});

TEST_F(DamageableTest, HitAboveZeroRaisesDamageTakenThenHitSound) {
    m_life->TakeDamage(30.0f, false);
    EXPECT_EQ(m_life->Life(), 70.0f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"updated", "damaged"}));
    // 70 / 100 has no exact binary form, hence the tolerant comparison here and exact ones
    // elsewhere.
    EXPECT_FLOAT_EQ(m_log2->ratios.back(), 0.7f);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"SFX_Zombie_Hit"});
}

// 100 - 150 stops at 0 rather than -50. The killing hit raises "zero" in place of "damaged", and
// the later hit and heal add no event, so death is final for both calls.
TEST_F(DamageableTest, OverkillDiesExactlyOnceWithTheDieSoundOnly) {
    m_life->TakeDamage(150.0f, false);
    m_life->TakeDamage(10.0f, false);
    m_life->Heal(50.0f);
    EXPECT_EQ(m_life->Life(), 0.0f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"updated", "zero"}));
    EXPECT_EQ(m_log2->ratios, std::vector<float>{0.0f});
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"SFX_Zombie_Die"});
    EXPECT_TRUE(m_effects.empty());  // a heal on the dead plays no effect
}

TEST_F(DamageableTest, SilentDamageOnlyUpdatesUnlessItKills) {
    m_life->TakeDamage(50.0f, true);
    EXPECT_EQ(Events(), std::vector<std::string>{"updated"});
    EXPECT_TRUE(SoundsPlayed().empty());

    // The second 50 takes the life from 50 to 0: the silent flag holds back "damaged" and the hit
    // sound, but not the death event or its sound.
    m_life->TakeDamage(50.0f, true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"updated", "updated", "zero"}));
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"SFX_Zombie_Die"});
}

TEST_F(DamageableTest, SetMaxLifeKeepsTheRatioOrSetsTheLife) {
    m_life->TakeDamage(50.0f, true);
    // The ratio 50 / 100 carries over to the new maximum: 0.5 * 150 = 75. With true, the life is
    // filled to the maximum instead.
    m_life->SetMaxLife(150.0f, false);
    EXPECT_EQ(m_life->Life(), 75.0f);
    EXPECT_EQ(m_log2->ratios.back(), 0.5f);

    m_life->SetMaxLife(150.0f, true);
    EXPECT_EQ(m_life->Life(), 150.0f);
    EXPECT_EQ(m_log2->ratios.back(), 1.0f);
}

TEST_F(DamageableTest, HealIsCappedAndAnnouncedEvenAtFullLife) {
    m_life->TakeDamage(10.0f, true);
    // 90 + 30 would be 120 and is capped at 100. The next heal changes nothing in the life yet
    // still raises both events and the effect.
    m_life->Heal(30.0f);
    EXPECT_EQ(m_life->Life(), 100.0f);
    m_life->Heal(5.0f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"updated", "updated", "heal", "updated", "heal"}));
    EXPECT_EQ(m_effects, (std::vector<std::string>{"heal", "heal"}));
}

// Before any maximum is set there is no ratio: it reads 0, and a ratio-keeping set neither
// divides by 0 nor revives.
TEST_F(ActorTest, WithoutMaximumTheRatioIsZeroAndKeepingItRevivesNothing) {
    engine::SceneObject& o = m_scene->CreateObject("Bare");
    auto& life = o.AddComponent<Damageable>();
    std::vector<float> ratios;
    // Declared after ratios, so the subscription is destroyed before the vector its callback
    // writes to.
    auto sub = life.LifeUpdated.Subscribe([&](float r) { ratios.push_back(r); });

    EXPECT_EQ(life.LifeRatio(), 0.0f);
    life.SetMaxLife(100.0f, false);
    EXPECT_EQ(life.Life(), 0.0f);
    EXPECT_EQ(life.MaxLife(), 100.0f);
    EXPECT_EQ(ratios, std::vector<float>{0.0f});
    // The life is already 0 and must not go below it.
    life.TakeDamage(10.0f, false);
    EXPECT_EQ(life.Life(), 0.0f);
}

TEST_F(DamageableTest, BadMaximumIsRefusedWithAnError) {
    // Infinity is listed because it passes a plain "greater than zero" check. Each refused value
    // logs one error, which makes the three counted below, and the count also requires that the
    // set-up logged none.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        m_life->SetMaxLife(bad, true);
        EXPECT_EQ(m_life->MaxLife(), 100.0f);
        EXPECT_EQ(m_life->Life(), 100.0f);
    }
    EXPECT_EQ(m_log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(Events().empty());
}

// Two hits a frame apart with a flash of two frames: the second hit restarts the flash, which
// lasts its full length from that hit, and a StopHit meanwhile ends it.
TEST_F(ActorTest, ASecondHitRestartsTheFlash) {
    auto* flash = Spawn("walker").MaterialInteraction();
    engine::Material* material = flash->Material();
    // The step counts below rely on a flash of 0.5 s, two frames of 0.25 s.
    ASSERT_EQ(flash->HitDuration(), 2 * k_frameTime);

    flash->PlayHit();
    EXPECT_EQ(material->GetFloat("_isHit"), 1.0f);
    Step();
    flash->PlayHit();
    // Two frames after the first hit but only one after the second, so the flash is still on; the
    // next step completes the second hit's two frames.
    Step();
    EXPECT_EQ(material->GetFloat("_isHit"), 1.0f) << "the first flash's end no longer cuts the second";
    Step();
    EXPECT_EQ(material->GetFloat("_isHit"), 0.0f);

    flash->PlayHit();
    Step();
    flash->PlayHit();
    Step();
    flash->StopHit();
    EXPECT_EQ(material->GetFloat("_isHit"), 0.0f);
    // 0.5 is neither the on nor the off value, so a flash still running would overwrite it within
    // the three steps, which exceed its two-frame length.
    material->SetFloat("_isHit", 0.5f);
    Step(3);
    EXPECT_EQ(material->GetFloat("_isHit"), 0.5f) << "no flash left running";
}

TEST_F(ActorTest, StopHitEndsTheFlashAndFireTogglesBurnt) {
    TestEntity& walker = Spawn("walker");
    auto* flash = walker.MaterialInteraction();
    engine::Material* material = flash->Material();
    EXPECT_TRUE(walker.Sprite()->HasOwnMaterial());

    flash->PlayHit();
    flash->StopHit();
    EXPECT_EQ(material->GetFloat("_isHit"), 0.0f);
    flash->PlayFire();
    // Four frames are twice the length of a hit flash; the burnt look has no such end and lasts
    // until StopFire.
    Step(4);
    EXPECT_EQ(material->GetFloat("_isBurnt"), 1.0f);
    EXPECT_EQ(material->GetFloat("_isHit"), 0.0f);
    flash->StopFire();
    EXPECT_EQ(material->GetFloat("_isBurnt"), 0.0f);
}

}  // namespace
}  // namespace actortest
