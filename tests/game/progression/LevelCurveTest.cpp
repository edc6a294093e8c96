/*
 * Checks how much experience a curve asks for at each level, and which curve files are refused.
 * The need is found by walking the ranges in order: a range already passed adds its whole gain,
 * and the one holding the level adds gain * (position / length) ^ exponent, rounded up. The first
 * tests build curves in memory, which lets them use odd ranges. The later ones load the game's own
 * curve and then write faulty files that must fail on loading.
 */
#include "game/progression/UpgradeTestSupport.h"

#include "src/data/LevelCurveSO.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Range = LevelCurveSO::LevelRange;

LevelCurveSO Curve(std::vector<Range> ranges) {
    LevelCurveSO curve;
    curve.LevelRanges = std::move(ranges);
    return curve;
}

// The fields are first level, last level, exponent and gain. With exponent 1 over ten levels, each
// level asks for about 10 more.
const Range k_linearHundred{1, 10, 1.0f, 100};
const Range k_squareTwoHundred{11, 20, 2.0f, 200};

struct Need {
    int level;
    int need;
};

// Levels of zero and below need nothing, and levels past the end keep the last need of 100.
// Rounding up makes the tiny excess of single precision visible.
TEST(LevelCurve, SingleLinearRangeNeedsTheSinglePrecisionValues) {
    const LevelCurveSO curve = Curve({k_linearHundred});
    // 0.3f * 100 and 0.6f * 100 lie just above 30 and 60, so their ceilings are 31 and 61.
    const std::vector<Need> needs = {{-3, 0}, {0, 0},  {1, 10}, {2, 20}, {3, 31},  {4, 40},  {5, 50},
                                     {6, 61}, {7, 70}, {8, 80}, {9, 90}, {10, 100}, {11, 100}, {40, 100}};
    for (const Need& n : needs) EXPECT_EQ(curve.GetXPForLevel(n.level), n.need) << "level " << n.level;
    EXPECT_EQ(curve.GetLevelMax(), 10);
    EXPECT_EQ(curve.GetBiggestXPNeeded(), 100);
    EXPECT_EQ(curve.GetMaxXPOverGame(), 10 + 20 + 31 + 40 + 50 + 61 + 70 + 80 + 90 + 100);
}

TEST(LevelCurve, SecondRangeGrowsFromTheFirstRangesTotal) {
    const LevelCurveSO curve = Curve({k_linearHundred, k_squareTwoHundred});
    // Level 11 is the first of ten: 100 + 0.1 * 0.1 * 200 = 102. Level 15 gives 100 + 0.5 * 0.5 *
    // 200 = 150, and level 20 the full 300.
    const std::vector<Need> needs = {{10, 100}, {11, 102}, {15, 150}, {20, 300}, {21, 300}};
    for (const Need& n : needs) EXPECT_EQ(curve.GetXPForLevel(n.level), n.need) << "level " << n.level;
    EXPECT_EQ(curve.GetLevelMax(), 20);
    EXPECT_EQ(curve.GetBiggestXPNeeded(), 300);
}

struct OddCurve {
    const char* name;
    std::vector<Range> ranges;
    std::vector<Need> needs;
};

void PrintTo(const OddCurve& c, std::ostream* os) { *os << c.name; }

class OddCurves : public ::testing::TestWithParam<OddCurve> {};

TEST_P(OddCurves, NeedAsTheWalkGives) {
    const LevelCurveSO curve = Curve(GetParam().ranges);
    for (const Need& n : GetParam().needs) EXPECT_EQ(curve.GetXPForLevel(n.level), n.need) << "level " << n.level;
}

// In BackwardsRangeSkipped, level 3 needs 10 + 10 / 2 = 15, so the backwards range must be passed
// over before its start of 5 can stop the walk. In OutOfOrderStopsEarly, level 4 keeps 10 although
// a later range covers it, level 11 gives 10 + 30 * 2 / 3 = 30, and only level 13 lies past all
// three ranges and gets 10 + 30 + 50 = 90. A zero exponent turns any fraction into 1, so the whole
// gain is due from the first level on.
INSTANTIATE_TEST_SUITE_P(
    LevelCurve, OddCurves,
    ::testing::Values(
        // A range ending before its start adds nothing, neither to itself nor to later ranges.
        OddCurve{"BackwardsRangeSkipped", {{1, 2, 1.0f, 10}, {5, 3, 1.0f, 1000}, {3, 4, 1.0f, 10}},
                 {{2, 10}, {3, 15}, {4, 20}, {9, 20}}},
        OddCurve{"StartBelowOneCountsAsOne", {{-4, 4, 1.0f, 40}}, {{1, 10}, {4, 40}}},
        // The walk stops at the first range starting above the level.
        OddCurve{"OutOfOrderStopsEarly", {{1, 2, 1.0f, 10}, {10, 12, 1.0f, 30}, {3, 5, 1.0f, 50}},
                 {{4, 10}, {11, 30}, {13, 90}}},
        OddCurve{"FlatExponentNeedsTheWholeGain", {{1, 5, 0.0f, 50}}, {{1, 50}, {3, 50}, {5, 50}}},
        // A gap between ranges needs what the earlier ranges gave.
        OddCurve{"GapNeedsEarlierTotal", {{1, 2, 1.0f, 10}, {6, 7, 1.0f, 20}}, {{4, 10}, {6, 20}}}),
    [](const ::testing::TestParamInfo<OddCurve>& info) { return std::string(info.param.name); });

class LevelCurveFile : public gametest::UpgradeTest {};

TEST_F(LevelCurveFile, GameCurveTakesAShortRunToTheMidTeens) {
    const auto curve = engine::Assets::Load<LevelCurveSO>("data/progression/ExperienceCurve");
    // Beyond its last level a curve repeats the same need, so a shorter curve would make the sums
    // below meaningless.
    ASSERT_GE(curve->GetLevelMax(), 20);
    int toLevel15 = 0, toLevel20 = 0;
    for (int level = 1; level <= 20; ++level) {
        const int need = curve->GetXPForLevel(level);
        EXPECT_GT(need, 0) << level;
        // At level 1 this compares with level 0, which needs nothing.
        EXPECT_GE(need, curve->GetXPForLevel(level - 1)) << "needs never shrink, level " << level;
        (level <= 15 ? toLevel15 : toLevel20) += need;
    }
    // Until here toLevel20 held levels 16 to 20 only; adding the first sum makes it the total from
    // level 1.
    toLevel20 += toLevel15;
    // A level of coal and gold orbs holds several hundred experience; most of it is gathered in a run.
    EXPECT_GT(toLevel15, 250);
    EXPECT_LT(toLevel20, 800);
}

// `fields` is the raw JSON of the record's fields, and `field` the name that the error has to
// mention.
struct BadCurve {
    const char* name;
    std::string fields;
    std::string field;
};

void PrintTo(const BadCurve& c, std::ostream* os) { *os << c.name; }

class RefusedCurve : public LevelCurveFile, public ::testing::WithParamInterface<BadCurve> {};

TEST_P(RefusedCurve, NamesTheFileAndTheField) {
    WriteAsset("bad/curve", R"({"kind": "record", "type": "LevelCurveSO", "fields": )" + GetParam().fields + "}");
    try {
        // Anything but an AssetError escapes the catch and fails the test as well, so a refusal
        // has to come as that type.
        engine::Assets::LoadRecord("bad/curve");
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(e.File().find("bad/curve.json"), std::string::npos) << e.what();
        // Searched for and not compared whole, so the error may give a longer path around the
        // field's name.
        EXPECT_NE(e.Field().find(GetParam().field), std::string::npos) << e.what();
    }
}

// An empty list and a missing one are both refused under the same name. The last two cases leave
// out the start level, and the error must still name the faulty exponent or gain.
INSTANTIATE_TEST_SUITE_P(
    LevelCurveFile, RefusedCurve,
    ::testing::Values(BadCurve{"NoRange", R"({"LevelRanges": []})", "LevelRanges"},
                      BadCurve{"MissingRanges", R"({})", "LevelRanges"},
                      BadCurve{"SteepExponent", R"({"LevelRanges": [{"LevelEnd": 3, "LinearityOfGrowth": 11}]})",
                               "LinearityOfGrowth"},
                      BadCurve{"NegativeGain", R"({"LevelRanges": [{"LevelEnd": 3, "XPGainInTheRange": -1}]})",
                               "XPGainInTheRange"}),
    [](const ::testing::TestParamInfo<BadCurve>& info) { return std::string(info.param.name); });

}  // namespace
