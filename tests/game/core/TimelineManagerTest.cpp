// The level timeline: pause and resume for the phase machine with their log lines, the victory
// at the end of the timeline (at once with no invasion monster left, else in the frame the last
// one dies), the warnings for a player that would never stop, and a second start that is not
// taken for the end of the first.

#include "game/support/PhaseFixture.h"

#include "src/ui/GameUIManager.h"

#include "engine/assets/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::TimelinePlayState;

class TimelineManagerTest : public PhaseTest {};

TEST_F(TimelineManagerTest, PausesAndResumesWithTheirLinesAndNoLineForAResumeWhilePlaying) {
    Start("phases_alternating");
    Step(5);
    ASSERT_EQ(Player().State(), TimelinePlayState::Playing);

    Timelines().ResumeTimeline();
    EXPECT_EQ(Player().State(), TimelinePlayState::Playing);
    EXPECT_EQ(CountWith(m_log, "Resume timeline"), 0u);

    Timelines().PauseTimeline();
    EXPECT_EQ(Player().State(), TimelinePlayState::Paused);
    const double heldAt = Player().CurrentTime();
    Step(8);
    EXPECT_EQ(Player().CurrentTime(), heldAt);
    Timelines().ResumeTimeline();
    EXPECT_EQ(Player().State(), TimelinePlayState::Playing);
    Step();
    EXPECT_EQ(Player().CurrentTime(), heldAt + k_frameTime);
    EXPECT_EQ(LinesWith(m_log, {"Pause timeline", "Resume timeline"}), (std::vector<std::string>{"Pause timeline", "Resume timeline"}));
}

TEST_F(TimelineManagerTest, ATimelineThatEndsWithNoInvasionMonsterWinsInTheStopFrame) {
    Start("phases_short");
    for (int i = 0; i < 20 && CountWith(m_log, "Timeline completed") == 0; ++i) {
        EXPECT_FALSE(m_root->HasRunEnded());
        Step();
    }
    ASSERT_EQ(CountWith(m_log, "Timeline completed"), 1u);
    EXPECT_TRUE(m_root->HasRunEnded());
    EXPECT_TRUE(m_root->GameUI()->IsVictoryScreenShown());
    EXPECT_EQ(CountWith(m_log, "Progression: Complete, Level_NoTimeline"), 1u);
    Step(10);
    EXPECT_EQ(CountWith(m_log, "Timeline completed"), 1u);
    EXPECT_EQ(Save().SaveCount(), 1);
}

// Kills its monster in its frame callback once armed, and notes in the same frame's late callback
// whether the run had ended by then.
class MonsterKiller : public engine::Component {
public:
    Orvane::Entity::Monster* target = nullptr;
    bool runEndedInKillFrame = false;
    bool killed = false;

protected:
    void OnFrame() override {
        if (!target || killed) return;
        killed = true;
        target->MonsterDie.Raise(*target);
    }
    void OnLateFrame() override {
        if (killed && !m_noted) {
            m_noted = true;
            runEndedInKillFrame = Orvane::GameSceneManager::Instance()->HasRunEnded();
        }
    }

private:
    bool m_noted = false;
};

TEST_F(TimelineManagerTest, ATimelineThatEndsDuringAnInvasionWinsInTheFrameTheLastMonsterDies) {
    Start("phases_invasion_last");  // Mining 0-1, Invasion 1-2
    StepUntilTime(1.0);
    std::vector<Orvane::Entity::Monster*> monsters = SpawnInvasionMonsters(2);
    for (int i = 0; i < 20 && CountWith(m_log, "Timeline completed") == 0; ++i) Step();
    ASSERT_EQ(CountWith(m_log, "Timeline completed"), 1u);
    EXPECT_FALSE(m_root->HasRunEnded());

    Kill(*monsters[0]);
    Step(10);
    EXPECT_FALSE(m_root->HasRunEnded()) << "one invasion monster is still alive";

    auto& killer = m_root->GetObject().GetScene()->CreateObject("Killer").AddComponent<MonsterKiller>();
    killer.target = monsters[1];
    Step();
    ASSERT_TRUE(killer.killed);
    EXPECT_TRUE(killer.runEndedInKillFrame);
    EXPECT_TRUE(m_root->GameUI()->IsVictoryScreenShown());
    EXPECT_EQ(Save().SaveCount(), 1);
}

TEST_F(TimelineManagerTest, APlayerThatWouldNeverStopOrRunsOnRealTimeIsWarnedAbout) {
    m_root = &LoadLevel("Level_NoTimeline");
    EXPECT_EQ(CountWith(m_log, "no level timeline"), 1u);
    m_log.Clear();

    Player().SetWrapMode(engine::TimelineWrapMode::Loop);
    Player().SetUpdateMode(engine::TimelineUpdateMode::UnscaledGameTime);
    Timelines().StartTimeline(engine::TimelineAsset::Load("timelines/phases_short"));
    EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "wrap mode is Loop, not None"));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "update mode is UnscaledGameTime, not GameTime"));

    m_log.Clear();
    Player().SetWrapMode(engine::TimelineWrapMode::None);
    Player().SetUpdateMode(engine::TimelineUpdateMode::GameTime);
    Timelines().StartTimeline(engine::TimelineAsset::Load("timelines/phases_short"));
    EXPECT_EQ(m_log.Count(engine::LogLevel::Warning), 0u);
}

// Setting a new timeline stops the playing one; that stop is no end of the level.
TEST_F(TimelineManagerTest, StartingAnotherTimelineIsNotTakenForTheEndOfTheFirst) {
    m_root = &LoadLevel("Level_Test");
    Step(3);
    ASSERT_EQ(Player().State(), TimelinePlayState::Playing);
    Timelines().StartTimeline(engine::TimelineAsset::Load("timelines/phases_alternating"));
    Step();
    EXPECT_EQ(CountWith(m_log, "Timeline completed"), 0u);
    EXPECT_FALSE(m_root->HasRunEnded());
    EXPECT_EQ(Player().State(), TimelinePlayState::Playing);
    EXPECT_EQ(Timelines().Timeline()->Path(), "timelines/phases_alternating");
}

}  // namespace
}  // namespace gametest
