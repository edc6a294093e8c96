// The two ends of a run: defeat by each reason (pause at once, defeat screen after 1 s or 4.5 s of
// real time, the elevator's explosion once the camera arrives), victory (progression only in the
// level at the current index), the run's diamonds added to the save once, and a second end that
// changes nothing (one counters' line per run); the fail event carries the number of waves ended at
// the defeat.

#include "game/support/LevelFixture.h"
#include "game/support/PhaseFixture.h"

#include "src/core/GameStatsManager.h"
#include "src/data/LevelsInformationSO.h"
#include "src/defences/Elevator.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace gametest {
namespace {

using Orvane::GameSceneManager;
using Reason = GameSceneManager::GameOverReason;

using RunEndTest = LevelTest;

struct DefeatCase {
    std::string name;
    Reason reason;
    float screenDelay;  // real seconds
    // Expected last field of the Fail event: 0 when the player died, 1 when the elevator was
    // destroyed.
    int score;
    bool explodes;
};

void PrintTo(const DefeatCase& c, std::ostream* os) { *os << c.name; }

class Defeat : public LevelTest, public ::testing::WithParamInterface<DefeatCase> {};

TEST_P(Defeat, PausesAtOnceSavesTheDiamondsAndOpensTheScreenAfterItsRealTimeDelay) {
    const DefeatCase& c = GetParam();
    GameSceneManager& root = LoadLevel("Level_Test");
    Step(2);
    // A balance that isn't zero shows that the run's diamonds are added and don't replace it: 40 +
    // 7 = 47.
    Save().UpdateDiamondAmount(40);
    root.GameStatsManager()->AddDiamondCollected(7);
    for (int i = 0; i < 3; ++i) root.GameStatsManager()->IncMonsterDefeated();
    // Read before the defeat, because the counters' line must report the game time at which the
    // run ended.
    const float timeSpent = root.GameStatsManager()->TimeSpent();
    // Drops what loading logged, such as analytics events, so the exact list below holds just
    // those of the defeat.
    m_log.Clear();

    root.TriggerGameOver(c.reason);

    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_NE(root.JoystickInstance(), nullptr);
    EXPECT_FALSE(root.JoystickInstance()->ActiveSelf());
    EXPECT_EQ(Save().CurrentData().DiamondAmount, 47);
    EXPECT_EQ(Save().CurrentData().Progression, 0);
    EXPECT_EQ(Save().SaveCount(), 1);
    EXPECT_EQ(Save().SavedData().DiamondAmount, 47);
    // The comparison is exact and ordered: the diamonds are reported before the failed
    // progression, and no further event may appear.
    EXPECT_EQ(LinesWith(m_log, {"[GameAnalyticsEvent]"}),
              (std::vector<std::string>{"[GameAnalyticsEvent] Resource: Source, Diamond, 7, Core ,Level_Test",
                                        "[GameAnalyticsEvent] Progression: Fail, Level_Test, Wave_0, " +
                                            std::to_string(c.score)}));
    // The counters' line comes just before the end's analytics line, which stays the last.
    const std::vector<std::string> ending = LinesWith(m_log, {"Run ended", "Progression:"});
    ASSERT_EQ(ending.size(), 2u);
    EXPECT_EQ(ending[0], fmt::format("Run ended in defeat: 3 monsters defeated, 7 diamonds collected, {:.1f} s of game time",
                                     timeSpent));
    EXPECT_NE(ending[1].find("Progression: Fail"), std::string::npos);

    // Rounded instead of truncated, because a float quotient just below a whole number would lose
    // a frame and shift both checks below.
    const int frames = static_cast<int>(std::lround(c.screenDelay / k_frameTime));
    // Stops one frame short of the delay, so that this check and the one after the next step pin
    // the opening to a single frame. The time scale is 0 throughout, so a delay counted in scaled
    // time would never run out.
    Step(frames - 1);
    EXPECT_FALSE(root.GameUI()->IsDefeatScreenShown()) << "shown before " << c.screenDelay << " s";
    // For the elevator's defeat the explosion must already have happened before the screen opens;
    // for the player's death it must not happen at all.
    EXPECT_EQ(root.Elevator()->HasExploded(), c.explodes) << "the camera's travel runs while paused";
    Step();
    EXPECT_TRUE(root.GameUI()->IsDefeatScreenShown());
    EXPECT_FALSE(root.GameUI()->IsVictoryScreenShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // Checked again after the delay: opening the screen must not write a second save.
    EXPECT_EQ(Save().SaveCount(), 1);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

INSTANTIATE_TEST_SUITE_P(Reasons, Defeat,
                         ::testing::Values(DefeatCase{"PlayerDied", Reason::PlayerDied, 1.0f, 0, false},
                                           DefeatCase{"ElevatorDestroyed", Reason::ElevatorDestroyed, 4.5f, 1, true}),
                         [](const auto& info) { return info.param.name; });

struct VictoryCase {
    std::string name;
    std::string scene;
    int progressionBefore;  // levels of the list won before, in order
    int progressionAfter;
};

void PrintTo(const VictoryCase& c, std::ostream* os) { *os << c.name; }

class Victory : public LevelTest, public ::testing::WithParamInterface<VictoryCase> {};

// The fixture's level list is Level_Test, then Level_Test2.
TEST_P(Victory, AddsTheDiamondsAndAdvancesOnlyInTheLevelAtTheCurrentIndex) {
    const VictoryCase& c = GetParam();
    const auto list = engine::Assets::Load<Orvane::LevelsInformationSO>("data/levels/test/LevelList");
    // Wins the listed levels in order from row 0, each being the one at the current index. A value
    // of 2 wins rows 0 and 1, so progressionBefore must not exceed the length of the list.
    for (int i = 0; i < c.progressionBefore; ++i) Save().CheckIfProgressionInceased(list->Rows[static_cast<size_t>(i)].Scene, list.get());
    // Confirms the starting point; without it a setup that failed to advance would make the later
    // result misleading.
    ASSERT_EQ(Save().CurrentData().Progression, c.progressionBefore);

    GameSceneManager& root = LoadLevel(c.scene);
    root.GameStatsManager()->AddDiamondCollected(5);
    m_log.Clear();
    root.TriggerGameVictory();

    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(root.JoystickInstance()->ActiveSelf());
    EXPECT_TRUE(root.GameUI()->IsVictoryScreenShown());
    EXPECT_EQ(Save().CurrentData().DiamondAmount, 5);
    EXPECT_EQ(Save().CurrentData().Progression, c.progressionAfter);
    // Still 1 when levels were won in the setup, so those progression checks don't save by
    // themselves and the victory saves once.
    EXPECT_EQ(Save().SaveCount(), 1);
    // Equality of the whole data shows that the save was written after both the diamonds and the
    // progression had changed.
    EXPECT_EQ(Save().SavedData(), Save().CurrentData());
    EXPECT_EQ(LinesWith(m_log, {"[GameAnalyticsEvent]"}),
              (std::vector<std::string>{"[GameAnalyticsEvent] Resource: Source, Diamond, 5, Core ," + c.scene,
                                        "[GameAnalyticsEvent] Progression: Complete, " + c.scene + ", , "}));
}

// Level_Test has index 0 and Level_Test2 index 1. Progression moves from 0 to 1 or from 1 to 2
// only when it equals the index of the level won. A replay at 1 stays at 1, the second level won
// at 0 stays at 0, and 2 already lies past the end of the list.
INSTANTIATE_TEST_SUITE_P(
    Levels, Victory,
    ::testing::Values(VictoryCase{"FirstLevelAtIndex0", "Level_Test", 0, 1}, VictoryCase{"FirstLevelReplayed", "Level_Test", 1, 1},
                      VictoryCase{"SecondLevelTooEarly", "Level_Test2", 0, 0},
                      VictoryCase{"SecondLevelAtIndex1", "Level_Test2", 1, 2},
                      VictoryCase{"EveryLevelWon", "Level_Test", 2, 2}),
    [](const auto& info) { return info.param.name; });

struct DoubleEndCase {
    std::string name;
    bool firstIsVictory;
    bool secondIsVictory;
};

void PrintTo(const DoubleEndCase& c, std::ostream* os) { *os << c.name; }

class DoubleEnd : public LevelTest, public ::testing::WithParamInterface<DoubleEndCase> {};

// Triggers three ends in a row and compares the state after the first with the state after the
// last. Counting the 9 diamonds twice would give 18.
TEST_P(DoubleEnd, OnlyTheFirstEndOfARunTakesEffect) {
    const DoubleEndCase& c = GetParam();
    GameSceneManager& root = LoadLevel("Level_Test");
    root.GameStatsManager()->AddDiamondCollected(9);
    const auto end = [&root](bool victory) {
        if (victory) root.TriggerGameVictory();
        else root.TriggerGameOver(Reason::ElevatorDestroyed);
    };

    end(c.firstIsVictory);
    // Plain auto makes a copy, so later changes to the save data can't alter this snapshot.
    const auto saved = Save().CurrentData();
    // The log isn't cleared in this test, so the count may include events from loading; only its
    // staying unchanged matters.
    const size_t events = CountWith(m_log, "[GameAnalyticsEvent]");
    end(c.secondIsVictory);
    root.TriggerGameOver(Reason::PlayerDied);
    // The defeat screen expected below opens 4.5 s after an elevator defeat, so these frames have
    // to span that delay. They also give a screen wrongly requested by a later end time to appear.
    Step(30);

    EXPECT_EQ(Save().CurrentData(), saved);
    EXPECT_EQ(Save().CurrentData().DiamondAmount, 9);
    EXPECT_EQ(Save().SaveCount(), 1);
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent]"), events);
    EXPECT_EQ(CountWith(m_log, "Run ended in "), 1u);
    EXPECT_EQ(CountWith(m_log, c.firstIsVictory ? "Run ended in victory: 0 monsters defeated, 9 diamonds collected"
                                                : "Run ended in defeat: 0 monsters defeated, 9 diamonds collected"),
              1u);
    EXPECT_EQ(root.GameUI()->IsVictoryScreenShown(), c.firstIsVictory);
    EXPECT_EQ(root.GameUI()->IsDefeatScreenShown(), !c.firstIsVictory);
    EXPECT_TRUE(root.HasRunEnded());
}

INSTANTIATE_TEST_SUITE_P(Ends, DoubleEnd,
                         ::testing::Values(DoubleEndCase{"DefeatThenDefeat", false, false},
                                           DoubleEndCase{"DefeatThenVictory", false, true},
                                           DoubleEndCase{"VictoryThenDefeat", true, false},
                                           DoubleEndCase{"VictoryThenVictory", true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RunEndTest, TheLevelScriptHearsTheEndFirst) {
    GameSceneManager& root = LoadLevel("Level_Script");
    // Removes earlier script lines and analytics events, so the first matching line belongs to the
    // end of the run.
    m_log.Clear();
    root.TriggerGameOver(Reason::PlayerDied);
    const std::vector<std::string> lines = LinesWith(m_log, {"script:", "[GameAnalyticsEvent]"});
    // front() on an empty vector is undefined, so the test has to stop here when nothing was
    // logged.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "script: end lose");
}

TEST_F(RunEndTest, VictoryTellsTheLevelScriptItWon) {
    GameSceneManager& root = LoadLevel("Level_Script");
    root.TriggerGameVictory();
    EXPECT_EQ(CountWith(m_log, "script: end win"), 1u);
}

using RunEndWaveTest = PhaseTest;

// Mining 2-10, Invasion 10-15, Mining 15-25: one wave has ended from 15 s on.
TEST_F(RunEndWaveTest, TheFailEventCarriesTheWavesEndedAtTheDefeat) {
    Start("phases_alternating");
    StepUntilTime(12.0);
    // At 12 s the first invasion is still running, so no wave has ended and the index is 0. At 16
    // s it is over and the index is 1, the number that the event carries as Wave_1.
    ASSERT_EQ(Phases().CurrentInvasionIndex(), 0);
    StepUntilTime(16.0);
    ASSERT_EQ(Phases().CurrentInvasionIndex(), 1);
    // Cleared after the stepping, so the count of 1 concerns this defeat alone.
    m_log.Clear();
    m_root->TriggerGameOver(Reason::PlayerDied);
    EXPECT_EQ(CountWith(m_log, "[GameAnalyticsEvent] Progression: Fail, Level_NoTimeline, Wave_1, 0"), 1u);
}

}  // namespace
}  // namespace gametest
