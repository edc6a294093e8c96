// The run's counters: what the level root starts with, the rerolls that a meta value gives (also
// far outside the integer range), the notifications, and the time that only runs with the game.

#include "game/support/LevelFixture.h"

#include "src/core/GameStatsManager.h"

#include "engine/core/Time.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace gametest {
namespace {

using Orvane::GameStatsManager;

// Checks the run's counters on the manager that a loaded level has already initialised, changing
// them through its own methods and recording what its events send. The conversion of a meta value
// to rerolls is static and is tested without a level. Pausing changes the engine-wide time scale,
// so the fixture puts it back after each test.
class GameStatsManagerTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        m_stats = LoadLevel("Level_Test").GameStatsManager();
        ASSERT_NE(m_stats, nullptr);
    }
    void TearDown() override {
        // Done here and not at the end of the pausing test, so it also happens when an assertion
        // stops that test early.
        engine::Time::SetTimeScale(1.0f);
        LevelTest::TearDown();
    }

    GameStatsManager* m_stats = nullptr;
};

TEST_F(GameStatsManagerTest, ARunStartsAtZeroWithoutBoughtRerolls) {
    EXPECT_TRUE(m_stats->IsInitialized());
    EXPECT_EQ(m_stats->MonsterDefeated(), 0);
    EXPECT_EQ(m_stats->DiamondCollected(), 0);
    EXPECT_EQ(m_stats->InitialReroll(), 0);
    EXPECT_EQ(m_stats->RerollLeft(), 0);
}

struct RerollCase {
    float meta;
    int32_t rerolls;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const RerollCase& c, std::ostream* os) { *os << "meta " << c.meta; }

class RerollCountTest : public ::testing::TestWithParam<RerollCase> {};

// The fraction is dropped toward zero, so 2.9 gives 2 and -1.5 gives -1, not -2. Values beyond
// int32_t stop at its limits and NaN gives 0; a bare cast of such floats would be undefined
// behaviour in C++.
TEST_P(RerollCountTest, TruncatesTowardZeroWithinTheIntegerRange) {
    EXPECT_EQ(GameStatsManager::RerollCountOf(GetParam().meta), GetParam().rerolls) << GetParam().meta;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RerollCountTest,
    ::testing::Values(RerollCase{0.0f, 0}, RerollCase{2.9f, 2}, RerollCase{-1.5f, -1},
                      RerollCase{3.0e9f, std::numeric_limits<int32_t>::max()},
                      RerollCase{-3.0e9f, std::numeric_limits<int32_t>::min()},
                      RerollCase{std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
                      RerollCase{std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const ::testing::TestParamInfo<RerollCase>& info) { return "Meta" + testsupport::NumberName(info.param.meta); });

TEST_F(GameStatsManagerTest, MonstersNotifyAtOnceAndDiamondsOnlyWhenTheDisplayIsRefreshed) {
    std::vector<int> monsters;
    std::vector<int> diamonds;
    auto m = m_stats->MonsterDefeatedChanged.Subscribe([&](int n) { monsters.push_back(n); });
    auto d = m_stats->DiamondCollectedChanged.Subscribe([&](int n) { diamonds.push_back(n); });

    m_stats->IncMonsterDefeated();
    m_stats->IncMonsterDefeated();
    // Each event carries the new total, not the increment.
    EXPECT_EQ(monsters, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_stats->MonsterDefeated(), 2);

    // Two diamonds broken in quick succession: counted at once, shown as each one arrives.
    m_stats->AddDiamondCollected(1);
    m_stats->AddDiamondCollected(1);
    EXPECT_EQ(m_stats->DiamondCollected(), 2);
    EXPECT_TRUE(diamonds.empty());
    m_stats->RefreshDiamondCollectedDisplay();
    m_stats->RefreshDiamondCollectedDisplay();
    // Both refreshes send the current total of 2, not 1 and then 2, because the count had already
    // reached 2 before the first refresh.
    EXPECT_EQ(diamonds, (std::vector<int>{2, 2}));
}

TEST_F(GameStatsManagerTest, RerollsGoBelowZeroWhenConsumedAnyway) {
    // Consuming does not stop at zero, so a caller that must not go negative has to look at
    // RerollLeft first. The initial count stays unchanged.
    m_stats->ConsumeReroll();
    EXPECT_EQ(m_stats->RerollLeft(), -1);
    EXPECT_EQ(m_stats->InitialReroll(), 0);
}

TEST_F(GameStatsManagerTest, TimeSpentIsGameTime) {
    // Loading the level may already have used up game time, so the test measures from this value.
    const float start = m_stats->TimeSpent();
    Step(4);
    EXPECT_FLOAT_EQ(m_stats->TimeSpent() - start, 4 * static_cast<float>(k_frameTime));
    engine::Time::SetTimeScale(0.0f);
    Step(3);
    EXPECT_FLOAT_EQ(m_stats->TimeSpent() - start, 4 * static_cast<float>(k_frameTime)) << "paused";

    // Initialising again restarts the clock from the present moment, even while the game is
    // paused.
    m_stats->Initialize();
    EXPECT_EQ(m_stats->TimeSpent(), 0.0f);
    EXPECT_EQ(m_stats->MonsterDefeated(), 0);
}

}  // namespace
}  // namespace gametest
