// The level's data records as files: what a good file gives, which bad files are refused and with
// which field named, the cave grid's row order and ore precedence, and the float curve.

#include "game/support/LevelFixture.h"

#include "src/data/BlocksDataSO.h"
#include "src/data/CaveSO.h"
#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using Orvane::Environment::BlocksDataSO;
using Orvane::Environment::CaveSO;
using Orvane::Environment::EnvironmentGeneratorSO;
using Orvane::Environment::WallType;

using LevelData = LevelTest;

TEST_F(LevelData, TheFixtureEnvironmentReadsEveryField) {
    const auto data = engine::Assets::Load<EnvironmentGeneratorSO>("data/levels/test/environment");
    EXPECT_EQ(data->Width, 20);
    EXPECT_EQ(data->Height, 20);
    EXPECT_EQ(data->ObsidianThickness, 1);
    EXPECT_EQ(data->SpawnSize, engine::Vector2Int(4, 4));
    EXPECT_EQ(data->CoalCount.min, 100) << "default";
    EXPECT_EQ(data->CoalVeinLength.maxInclusive, 6) << "default";
    EXPECT_FLOAT_EQ(data->StoneRepartition.Evaluate(0.25f), 0.25f);
    // An assertion rather than an expectation, because the lines after it dereference the pointer.
    ASSERT_NE(data->BlocksData, nullptr);
    EXPECT_EQ(data->BlocksData->Lifes, (std::vector<uint8_t>{0, 3, 0, 5, 8, 6, 6, 7}));
    EXPECT_EQ(data->BlocksData->LifeOf(WallType::Stone), 6);
    EXPECT_EQ(data->BlocksData->StoneLootCount.min, 1);
    EXPECT_EQ(data->BlocksData->StoneLootCount.maxInclusive, 2);
}

struct BadCase {
    std::string path;
    std::string field;  // the JSON path that the error must name
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.path; }

// LevelTest already brings the gtest Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class RefusedData : public LevelTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(RefusedData, NamesTheFileAndTheField) {
    const BadCase& c = GetParam();
    try {
        engine::Assets::LoadRecord(c.path);
        // Reached only when the load did not throw. An exception of another type than AssetError
        // is not caught here, and gtest reports it as a failure of the case.
        FAIL() << c.path << " loaded";
    } catch (const engine::AssetError& e) {
        // The file is matched as a part, so a folder may stand before the record's path, while the
        // field below must match exactly.
        EXPECT_NE(e.File().find(c.path + ".json"), std::string::npos) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedData,
    ::testing::Values(BadCase{"data/bad/lifes_short", "fields.Lifes"}, BadCase{"data/bad/width_zero", "fields.Width"},
                      BadCase{"data/bad/height_zero", "fields.Height"},
                      BadCase{"data/bad/thickness_zero", "fields.ObsidianThickness"},
                      BadCase{"data/bad/spawn_too_big", "fields.SpawnSize"},
                      BadCase{"data/bad/spawn_negative", "fields.SpawnSize"},
                      BadCase{"data/bad/curve_unsorted", "fields.StoneRepartition.keys"},
                      BadCase{"data/bad/cave_ragged", "fields.Cave"},
                      BadCase{"data/bad/cave_cell_outside", "fields.Diamonds"}),
    [](const auto& info) {
        // "data/bad/lifes_short" gives "LifesShort".
        std::string name;
        // Set at the start and after each underscore, so the next letter is raised. Underscores
        // are dropped: "cave_cell_outside" becomes "CaveCellOutside". The results must stay unique
        // within the suite, since gtest uses them as test names.
        bool upper = true;
        // With no slash in the path, rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // would be used.
        for (char ch : info.param.path.substr(info.param.path.rfind('/') + 1)) {
            if (ch == '_') {
                upper = true;
                continue;
            }
            // The cast to unsigned char is needed because toupper is undefined for negative values
            // other than EOF, which a plain char can hold.
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            upper = false;
        }
        return name;
    });

// Grid rows, top row first:  "#.."  "##."  "..."
TEST_F(LevelData, ACaveCellTakesTheFirstOreThatListsItElseItsGridValue) {
    const auto cave = engine::Assets::Load<CaveSO>("data/caves/listed_twice");
    EXPECT_EQ(cave->Cave.Columns(), 3);
    EXPECT_EQ(cave->Cave.Rows(), 3);
    // The grid has a wall at (1, 1) and none at (2, 2), yet both read as ore: the ore lists come
    // before the grid, in the order Diamonds, Golds, Redstones.
    EXPECT_EQ(cave->GetWallAt(1, 1), WallType::Diamond) << "in Diamonds and Golds";
    EXPECT_EQ(cave->GetWallAt(2, 2), WallType::Gold) << "in Golds and Redstones";
    EXPECT_EQ(cave->GetWallAt(0, 2), WallType::Redstone);
    EXPECT_EQ(cave->GetWallAt(0, 0), WallType::Dirt) << "row 0 is the top row";
    // Column comes first, then row. (1, 0) is the second character of the top row "#..", so None,
    // and (0, 1) is the first of "##.", so Dirt; swapped arguments would exchange the two results.
    EXPECT_EQ(cave->GetWallAt(1, 0), WallType::None);
    EXPECT_EQ(cave->GetWallAt(0, 1), WallType::Dirt);
    EXPECT_EQ(cave->GetWallAt(1, 2), WallType::None);
    EXPECT_TRUE(cave->HasFruitAt(2, 0));
    EXPECT_FALSE(cave->HasFruitAt(0, 2));
    EXPECT_TRUE(cave->CanFlipX) << "default";
    // Valid columns are 0 to 2, so 3 is the first one past the edge.
    EXPECT_THROW(cave->GetWallAt(3, 0), std::out_of_range);
}

struct CurveCase {
    std::string name;
    std::vector<Keyframe> keys;
    float time;
    float value;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, FollowTheKeysAndTheirTangents) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.value, 1e-6f);
}

// A key is time, value, incoming tangent, outgoing tangent. Empty braces leave a tangent out,
// which makes that side follow the straight line to the neighbouring key.
const std::vector<Keyframe> k_line = {{0.0f, 0.0f, {}, {}}, {1.0f, 2.0f, {}, {}}};
// Only the two tangents facing the segment are set; the outer ones have no segment to shape. With
// zero slopes the cubic Hermite curve is 3t² - 2t³, at t = 0.25 0.1875 - 0.03125 = 0.15625.
const std::vector<Keyframe> k_flat = {{0.0f, 0.0f, {}, 0.0f}, {1.0f, 1.0f, 0.0f, {}}};
// Slopes of 2 at both ends add 2(t³ - 2t² + t) + 2(t³ - t²) to the flat curve. At t = 0.25 that is
// 0.28125 - 0.09375, giving 0.34375, above the line's 0.25.
const std::vector<Keyframe> k_steep = {{0.0f, 0.0f, {}, 2.0f}, {1.0f, 1.0f, 2.0f, {}}};
// The segments have different lengths, 1 and 2, so time must be scaled by the segment: 2.5 lies
// three quarters of the way from 1 to 3, and the value falls from 1 to 0.25.
const std::vector<Keyframe> k_peak = {{0.0f, 0.0f, {}, {}}, {1.0f, 1.0f, {}, {}}, {3.0f, 0.0f, {}, {}}};

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveValues,
    ::testing::Values(CurveCase{"NoKeysReadsZero", {}, 0.5f, 0.0f},
                      CurveCase{"OneKeyHoldsItsValue", {{0.5f, 3.0f, {}, {}}}, -4.0f, 3.0f},
                      CurveCase{"OmittedTangentsAreLinear", k_line, 0.25f, 0.5f},
                      CurveCase{"ClampedBeforeTheFirstKey", k_line, -1.0f, 0.0f},
                      CurveCase{"ClampedAfterTheLastKey", k_line, 5.0f, 2.0f},
                      CurveCase{"OnAKey", k_peak, 1.0f, 1.0f},
                      CurveCase{"LinearOnEachSegment", k_peak, 2.5f, 0.25f},
                      CurveCase{"FlatTangentsEaseIn", k_flat, 0.25f, 0.15625f},
                      CurveCase{"FlatTangentsMidpoint", k_flat, 0.5f, 0.5f},
                      CurveCase{"SteepTangentsOvershootTheLine", k_steep, 0.25f, 0.34375f}),
    [](const auto& info) { return info.param.name; });

TEST(Curve, KeysOutOfTimeOrderAreRefused) {
    // Equal times are refused as well as descending ones, so key times must strictly increase; two
    // keys at one time would leave a segment of zero length.
    EXPECT_THROW(AnimationCurve({{1.0f, 0.0f, {}, {}}, {1.0f, 1.0f, {}, {}}}), std::invalid_argument);
    EXPECT_THROW(AnimationCurve({{1.0f, 0.0f, {}, {}}, {0.0f, 1.0f, {}, {}}}), std::invalid_argument);
}

}  // namespace
}  // namespace gametest
