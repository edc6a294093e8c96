// The phase machine on the phase track: waves counted over the unmuted phase tracks (adjacent
// invasion clips count twice), the index-th invasion clip, the countdown, the hold of the
// timeline while invasion monsters live and its release when the last dies, PhaseChanged, and
// the one start per phase clip with its exact log line.

#include "game/support/PhaseFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::PhaseAlternation::Phase;

class PhaseManagerTest : public PhaseTest {};

TEST_F(PhaseManagerTest, CountsTheInvasionClipsOfTheUnmutedPhaseTracksAndFindsTheIndexthOne) {
    Start("phases_counted");
    // Muted: a track of its own and a track in a muted group; the adjacent pair counts twice.
    EXPECT_EQ(Phases().InvasionPhaseCount(), 3);

    struct Expected {
        int index;
        double start;
    };
    for (const Expected& e : {Expected{0, 10.0}, Expected{1, 14.0}, Expected{2, 30.0}}) {
        const engine::TimelineClip* clip = Phases().GetCurrentInvasionClip(e.index);
        ASSERT_NE(clip, nullptr) << e.index;
        EXPECT_EQ(clip->Start(), e.start) << e.index;
        EXPECT_EQ(clip->Track().Name(), "Phases") << e.index;
    }
    EXPECT_EQ(Phases().GetCurrentInvasionClip(3), nullptr);
    EXPECT_EQ(Phases().GetCurrentInvasionClip(-1), nullptr);

    // The muted invasion at 0 s never plays.
    Step();
    EXPECT_EQ(Phases().CurrentPhase(), Phase::MiningPhase);
    EXPECT_EQ(LinesWith(m_log, {"Start phase :"}), (std::vector<std::string>{"Start phase :MiningPhase"}));

    // Two adjacent invasion clips are one wave (each clip logs its start, the second changes
    // nothing); the next countdown aims at the second of them.
    std::vector<Phase> changes;
    const engine::Subscription listening = Phases().PhaseChanged.Subscribe([&](Phase p) { changes.push_back(p); });
    StepUntilTime(18.0);
    EXPECT_EQ(Phases().CurrentPhase(), Phase::MiningPhase);
    EXPECT_EQ(Phases().CurrentInvasionIndex(), 1);
    EXPECT_EQ(changes, (std::vector<Phase>{Phase::InvasionPhase, Phase::MiningPhase}));
    EXPECT_EQ(LinesWith(m_log, {"Start phase :"}),
              (std::vector<std::string>{"Start phase :MiningPhase", "Start phase :InvasionPhase",
                                        "Start phase :InvasionPhase", "Start phase :MiningPhase"}));
    EXPECT_FLOAT_EQ(Phases().NextInvasionCountdown(), 14.0f - 18.0f);
}

TEST_F(PhaseManagerTest, WithoutATimelineThereIsNoWaveAndNoClip) {
    m_root = &LoadLevel("Level_NoTimeline");
    EXPECT_EQ(Phases().InvasionPhaseCount(), 0);
    EXPECT_EQ(Phases().GetCurrentInvasionClip(0), nullptr);
    EXPECT_EQ(Phases().GetMonsterCountInPhase("North"), 0);
    EXPECT_TRUE(Phases().NoInvasionMonstersLeft());
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// Mining 2-10, Invasion 10-15, Mining 15-25, Invasion 25-30, Mining 30-32.
TEST_F(PhaseManagerTest, TheCountdownRunsTowardsEachInvasionAndTheWaveCounterFollowsTheWaves) {
    Start("phases_alternating");
    std::vector<Phase> changes;
    const engine::Subscription listening = Phases().PhaseChanged.Subscribe([&](Phase p) { changes.push_back(p); });
    EXPECT_TRUE(Phases().NoInvasionMonstersLeft());

    struct Moment {
        double time;
        float countdown;
        int wave;
        Phase phase;
    };
    // Before the first phase clip the countdown is 0 minus the timeline's time.
    const std::vector<Moment> moments = {
        {1.0, -1.0f, 0, Phase::MiningPhase},     {2.0, 8.0f, 0, Phase::MiningPhase},
        {9.5, 0.5f, 0, Phase::MiningPhase},      {10.0, 0.0f, 0, Phase::InvasionPhase},
        {15.0, 10.0f, 1, Phase::MiningPhase},    {24.0, 1.0f, 1, Phase::MiningPhase},
        {25.0, 0.0f, 1, Phase::InvasionPhase},   {30.0, 0.0f, 2, Phase::MiningPhase},
    };
    for (const Moment& m : moments) {
        StepUntilTime(m.time);
        ASSERT_EQ(Player().CurrentTime(), m.time);
        EXPECT_FLOAT_EQ(Phases().NextInvasionCountdown(), m.countdown) << "at " << m.time << " s";
        EXPECT_EQ(Phases().CurrentInvasionIndex(), m.wave) << "at " << m.time << " s";
        EXPECT_EQ(Phases().CurrentPhase(), m.phase) << "at " << m.time << " s";
    }
    EXPECT_EQ(Phases().InvasionPhaseCount(), 2);
    EXPECT_EQ(changes, (std::vector<Phase>{Phase::MiningPhase, Phase::InvasionPhase, Phase::MiningPhase,
                                           Phase::InvasionPhase, Phase::MiningPhase}));
}

TEST_F(PhaseManagerTest, APhaseClipActiveOverManyFramesStartsItsPhaseOnceWithItsExactLine) {
    Start("phases_alternating");
    int starts = 0;
    const engine::Subscription listening = Phases().PhaseChanged.Subscribe([&](Phase) { ++starts; });
    Step(200);  // past the end at 32 s
    EXPECT_EQ(starts, 5);
    EXPECT_EQ(LinesWith(m_log, {"Start phase :"}),
              (std::vector<std::string>{"Start phase :MiningPhase", "Start phase :InvasionPhase", "Start phase :MiningPhase",
                                        "Start phase :InvasionPhase", "Start phase :MiningPhase"}));
}

TEST_F(PhaseManagerTest, AMiningClipHoldsTheTimelineUntilTheLastInvasionMonsterDies) {
    Start("phases_alternating");
    StepUntilTime(11.0);
    ASSERT_EQ(Phases().CurrentPhase(), Phase::InvasionPhase);
    std::vector<Orvane::Entity::Monster*> monsters = SpawnInvasionMonsters(2);
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 2);
    EXPECT_FALSE(Phases().NoInvasionMonstersLeft());
    std::vector<Phase> changes;
    const engine::Subscription listening = Phases().PhaseChanged.Subscribe([&](Phase p) { changes.push_back(p); });

    // The mining clip at 15 s pauses the player where that frame began.
    StepUntilTime(14.75);
    m_log.Clear();
    Step();
    EXPECT_EQ(Player().State(), engine::TimelinePlayState::Paused);
    EXPECT_EQ(LinesWith(m_log, {"Start phase :", "Pause timeline"}),
              (std::vector<std::string>{"Start phase :MiningPhase", "Pause timeline"}));
    EXPECT_TRUE(Phases().IsWaitingToStartMiningPhase());
    Step(20);
    EXPECT_EQ(Player().CurrentTime(), 14.75) << "held";
    EXPECT_EQ(Phases().CurrentPhase(), Phase::InvasionPhase);
    EXPECT_EQ(Phases().CurrentInvasionIndex(), 0);
    EXPECT_FLOAT_EQ(Phases().NextInvasionCountdown(), 0.0f);
    EXPECT_TRUE(changes.empty());

    Kill(*monsters[0]);
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 1);
    EXPECT_EQ(Player().State(), engine::TimelinePlayState::Paused);
    EXPECT_TRUE(changes.empty());

    Kill(*monsters[1]);
    EXPECT_EQ(Player().State(), engine::TimelinePlayState::Playing);
    EXPECT_EQ(CountWith(m_log, "Resume timeline"), 1u);
    EXPECT_FALSE(Phases().IsWaitingToStartMiningPhase());
    EXPECT_EQ(Phases().CurrentPhase(), Phase::MiningPhase);
    EXPECT_EQ(Phases().CurrentInvasionIndex(), 1);
    EXPECT_EQ(changes, (std::vector<Phase>{Phase::MiningPhase}));
    EXPECT_FLOAT_EQ(Phases().NextInvasionCountdown(), 25.0f - 14.75f);

    // The held clip does not start its phase a second time; the timeline goes on.
    Step();
    EXPECT_EQ(Player().CurrentTime(), 15.0);
    EXPECT_EQ(CountWith(m_log, "Start phase :"), 1u);
    EXPECT_EQ(changes.size(), 1u);

    // A monster that dies twice, or a dead one heard again, changes nothing.
    Kill(*monsters[1]);
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 0);
}

TEST_F(PhaseManagerTest, InvasionMonstersDyingDuringAMiningPhaseChangeNoPhase) {
    Start("phases_alternating");
    StepUntilTime(3.0);
    std::vector<Orvane::Entity::Monster*> monsters = SpawnInvasionMonsters(2);
    int changes = 0;
    const engine::Subscription listening = Phases().PhaseChanged.Subscribe([&](Phase) { ++changes; });
    Kill(*monsters[1]);
    Kill(*monsters[0]);
    EXPECT_TRUE(Phases().NoInvasionMonstersLeft());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Phases().CurrentInvasionIndex(), 0);
    EXPECT_EQ(CountWith(m_log, "Resume timeline"), 0u);
}

// Counted, an object that can never raise MonsterDie would hold the timeline for ever.
TEST_F(PhaseManagerTest, AnInvasionObjectWithoutAMonsterIsNotCounted) {
    Start("phases_alternating");
    engine::SceneObject& stray = m_root->GetObject().GetScene()->CreateObject("NotAMonster");
    Phases().AddMonstersInInvasionList({&stray, nullptr});
    EXPECT_TRUE(Phases().NoInvasionMonstersLeft());
    EXPECT_EQ(CountWith(m_log, "without a Monster component is not counted"), 2u);
    StepUntilTime(16.0);
    EXPECT_EQ(Player().State(), engine::TimelinePlayState::Playing);
    EXPECT_EQ(Phases().CurrentPhase(), Phase::MiningPhase);
}

}  // namespace
}  // namespace gametest
