/*
 * Checks how experience becomes levels, bar ratios and sounds, using the manager of a loaded
 * level. The fixture replaces its curve with a short one and writes level-ups and bar changes into
 * one shared list, so the tests can check the order between the two signals. An AddExperience call
 * rounds the multiplied gain, takes at most one level and carries the rest over to the next call.
 * The last test goes through the miner's upgrade list instead of calling the handler, so it also
 * covers the link between list and manager.
 */
#include "game/support/LevelFixture.h"

#include "src/core/GameSceneManager.h"
#include "src/data/LevelCurveSO.h"
#include "src/progression/AbstractUpgrade.h"
#include "src/progression/ExperienceManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeList.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Orvane::Experience::ExperienceManager;

// Built in memory, so ranges can be tried without writing an asset.
std::shared_ptr<const LevelCurveSO> Curve(std::vector<LevelCurveSO::LevelRange> ranges) {
    auto curve = std::make_shared<LevelCurveSO>();
    curve->LevelRanges = std::move(ranges);
    return curve;
}

// Levels 1 to 3 need 10, 20 and 30.
const std::vector<LevelCurveSO::LevelRange> k_threeLevels = {{1, 3, 1.0f, 30}};

// The level's own manager (its template's sound, wired to the Player_XP list) over a short curve.
class Experience : public gametest::LevelTest {
protected:
    Experience() : LevelTest(gametest::GameAssets()) {}

    void SetUp() override {
        LevelTest::SetUp();
        m_root = &LoadLevel("Level_1");
        m_xp = m_root->ExperienceManager();
        ASSERT_NE(m_xp, nullptr);
        // Checks the starting level that the event texts below count on: the first level-up must
        // read "level 1".
        ASSERT_EQ(m_xp->CurrentLevel(), 0);
        m_xp->SetLevelCurve(Curve(k_threeLevels));
        // The text holds the amount stored at the moment of the event, which tells whether the
        // level is raised before or after the new amount is written.
        m_levelUps = m_xp->LevelUp.Subscribe([this](int level) {
            // What the upgrade manager sees when it opens its choice.
            m_events.push_back("level " + std::to_string(level) + " with " + std::to_string(m_xp->Experience()));
        });
        m_ratios = m_xp->XPChanged.Subscribe([this](float ratio) { m_events.push_back("ratio " + std::to_string(ratio)); });
        // Loading the level may already have recorded sounds; each test starts with none.
        engine::Audio::Recorder()->ClearPlayed();
    }

    // Calls the handler directly with a record of its own, so a test can use multipliers that the
    // shipped list need not contain.
    void SetMultiplier(float multiplier) {
        Orvane::Upgrade::UpgradeExperienceGain record;
        record.ExperienceMultiplier = multiplier;
        m_xp->ExperienceManager_Player_XP_Upgraded(record);
    }

    // Filters by group, so other sounds do not disturb the comparison; the pitches stay in playing
    // order.
    static std::vector<float> XpSoundPitches() {
        std::vector<float> pitches;
        for (const engine::PlayedSound& s : engine::Audio::Recorder()->Played())
            if (s.group == "SFX_Player_GetXP") pitches.push_back(s.pitch);
        return pitches;
    }
    // Uses the same to_string as the subscription, so ratios are compared as text with six
    // decimals.
    static std::string Ratio(float r) { return "ratio " + std::to_string(r); }

    Orvane::GameSceneManager* m_root = nullptr;
    ExperienceManager* m_xp = nullptr;
    // Declared before the two subscriptions, so it is destroyed after them; their lambdas write
    // into it through `this`.
    std::vector<std::string> m_events;
    engine::Subscription m_levelUps;
    engine::Subscription m_ratios;
};

// The pitch is ratio * 1.5 + 0.5. The need is 10, so 4 gives ratio 0.4 and pitch 1.1, and 8 gives
// 0.8 and 1.7. The expected values repeat the formula in single precision because the vectors are
// compared exactly.
TEST_F(Experience, GainBelowTheNeedFillsTheBarWithARisingPitch) {
    m_xp->AddExperience(4);
    m_xp->AddExperience(4);
    EXPECT_EQ(m_xp->Experience(), 8);
    EXPECT_EQ(m_xp->CurrentLevel(), 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{Ratio(0.4f), Ratio(0.8f)}));
    EXPECT_EQ(XpSoundPitches(), (std::vector<float>{0.4f * 1.5f + 0.5f, 0.8f * 1.5f + 0.5f}));
}

TEST_F(Experience, NothingGainedChangesNothing) {
    m_xp->AddExperience(3);
    m_events.clear();
    engine::Audio::Recorder()->ClearPlayed();
    m_xp->AddExperience(0);
    // A negative gain is ignored and not subtracted: the 3 already held stay.
    m_xp->AddExperience(-5);
    EXPECT_EQ(m_xp->Experience(), 3);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(XpSoundPitches().empty());
}

TEST_F(Experience, ExactNeedRaisesTheLevelBeforeTheBarEmptiesAndPlaysNothing) {
    m_xp->AddExperience(6);
    m_events.clear();
    engine::Audio::Recorder()->ClearPlayed();
    m_xp->AddExperience(4);
    EXPECT_EQ(m_xp->CurrentLevel(), 1);
    EXPECT_EQ(m_xp->Experience(), 0);
    // 6 + 4 meets the need of 10 exactly. The level-up still sees the old 6, because the new
    // amount is stored after the event; then the bar reports 0 of 20.
    EXPECT_EQ(m_events, (std::vector<std::string>{"level 1 with 6", Ratio(0.0f)}));
    EXPECT_TRUE(XpSoundPitches().empty());
}

TEST_F(Experience, OneLevelPerCallTheRemainderWaitsForTheNextCall) {
    m_xp->AddExperience(45);  // covers levels 1 (10) and 2 (20) and part of 3 (30)
    EXPECT_EQ(m_xp->CurrentLevel(), 1);
    // 45 - 10 leaves 35, already more than the 20 of level 2, yet that level has to wait. The bar
    // ratio is not capped here: 35 / 20 = 1.75.
    EXPECT_EQ(m_xp->Experience(), 35);
    // A gain of zero is enough to take a level that is already paid for: 35 - 20 leaves 15, which
    // is 0.5 of the next 30.
    m_xp->AddExperience(0);
    EXPECT_EQ(m_xp->CurrentLevel(), 2);
    EXPECT_EQ(m_xp->Experience(), 15);
    m_xp->AddExperience(0);
    EXPECT_EQ(m_xp->CurrentLevel(), 2) << "15 of 30 does not take level 3";
    EXPECT_EQ(m_events, (std::vector<std::string>{"level 1 with 0", Ratio(35.0f / 20.0f), "level 2 with 35",
                                                  Ratio(0.5f)}));
}

TEST_F(Experience, AtTheHighestLevelTheBarStaysFullAndGainsAreLost) {
    m_xp->AddExperience(10);
    m_xp->AddExperience(20);
    m_events.clear();
    // Level 3 needs 30, so 5 remain. There is no further level to measure them against, and the
    // ratio is fixed at 1.
    m_xp->AddExperience(35);
    EXPECT_EQ(m_xp->CurrentLevel(), 3);
    EXPECT_TRUE(m_xp->IsAtMaxLevel());
    EXPECT_EQ(m_events, (std::vector<std::string>{"level 3 with 0", Ratio(1.0f)}));
    m_events.clear();
    engine::Audio::Recorder()->ClearPlayed();
    m_xp->AddExperience(7);
    m_xp->AddExperience(0);
    EXPECT_EQ(m_xp->CurrentLevel(), 3);
    // Still the 5 left over from the last level; the 7 were dropped.
    EXPECT_EQ(m_xp->Experience(), 5);
    EXPECT_FLOAT_EQ(m_xp->GetXPRatio(), 1.0f);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(XpSoundPitches().empty());
}

TEST_F(Experience, ALevelThatNeedsNothingShowsAFullBarAndIsPassedByAnyCall) {
    // Level 1 needs 0, which must read as a full bar instead of a division by zero. Level 2 needs
    // 10 (half of the second range's 20), so after the level-up the bar shows 0 of 10.
    m_xp->SetLevelCurve(Curve({{1, 1, 1.0f, 0}, {2, 3, 1.0f, 20}}));
    EXPECT_FLOAT_EQ(m_xp->GetXPRatio(), 1.0f);
    m_xp->AddExperience(0);
    EXPECT_EQ(m_xp->CurrentLevel(), 1);
    EXPECT_EQ(m_events, (std::vector<std::string>{"level 1 with 0", Ratio(0.0f)}));
}

// `orb` is the raw gain and `counted` the whole number that must be stored after multiplying and
// rounding.
struct Rounding {
    float multiplier;
    int orb;
    int counted;
};

void PrintTo(const Rounding& c, std::ostream* os) { *os << "orb " << c.orb << " times " << c.multiplier; }

class ExperienceRounding : public Experience, public ::testing::WithParamInterface<Rounding> {};

TEST_P(ExperienceRounding, GainIsRoundedHalfToEven) {
    // A need of 1000 is far above the gains used, so no level is taken and the stored amount is
    // the rounded gain itself.
    m_xp->SetLevelCurve(Curve({{1, 1, 1.0f, 1000}}));
    SetMultiplier(GetParam().multiplier);
    m_xp->AddExperience(GetParam().orb);
    EXPECT_EQ(m_xp->Experience(), GetParam().counted);
}

// The halves tell the rounding rules apart: 1.5 becomes 2, 4.5 becomes 4 and 7.5 becomes 8, where
// rounding halves up would make 4.5 a 5. The other cases lie on or near a whole number or below
// the half, such as 2.4, which becomes 2.
INSTANTIATE_TEST_SUITE_P(Experience, ExperienceRounding,
                         ::testing::Values(Rounding{1.5f, 1, 2}, Rounding{1.5f, 3, 4}, Rounding{1.5f, 5, 8},
                                           Rounding{1.0f, 7, 7}, Rounding{1.1f, 10, 11}, Rounding{1.2f, 2, 2}),
                         [](const ::testing::TestParamInfo<Rounding>& info) {
                             // Test names may not contain a dot, so numbers like 1.5 go through
                             // NumberName.
                             return "Orb" + testsupport::NumberName(info.param.orb) + "Times" +
                                    testsupport::NumberName(info.param.multiplier);
                         });

TEST_F(Experience, PlayerXpUpgradesReplaceTheMultiplier) {
    Orvane::Upgrade::UpgradeList* list =
        m_root->PlayerUpgradeManager()->GetUpgradeList(Orvane::Upgrade::PlayerUpgradeEnumList::Player_XP);
    ASSERT_NE(list, nullptr);
    // Two levels are needed: after a single upgrade, replacing the multiplier and multiplying it
    // by the new one would look the same from a start of 1.
    ASSERT_GE(list->Count(), 2);
    list->Upgrade();
    list->Upgrade();
    const auto* current = list->GetCurrentUpgradeAs<Orvane::Upgrade::UpgradeExperienceGain>();
    ASSERT_NE(current, nullptr);
    EXPECT_FLOAT_EQ(m_xp->ExperienceMultiplier(), current->ExperienceMultiplier)
        << "the record holds the total multiplier, not a factor on the previous one";
}

}  // namespace
