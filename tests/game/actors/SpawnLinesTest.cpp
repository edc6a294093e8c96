// The parts of the spawn lines that walking monsters keep, and the weighted choice of a line.

#include "src/actors/SpawnLines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Orvane::SpawnLines::KeepGoodRuns;
using Orvane::SpawnLines::PickLine;
using Orvane::SpawnLines::SpawnLine;

SpawnLine Line(float x0, float y0, float x1, float y1) { return SpawnLine({x0, y0, 0.0f}, {x1, y1, 0.0f}); }

struct RunCase {
    std::string name;
    std::vector<SpawnLine> lines;
    engine::Vector2 size;
    std::set<std::pair<int, int>> rock;
    std::vector<SpawnLine> kept;
};

class KeptRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(KeptRuns, KeepTheConnectedPartsAwayFromTheRock) {
    const RunCase& c = GetParam();
    const auto kept = KeepGoodRuns(c.lines, c.size, [&c](engine::Vector2Int cell) { return !c.rock.contains({cell.x, cell.y}); });
    ASSERT_EQ(kept.size(), c.kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_NEAR(kept[i].From.x, c.kept[i].From.x, 1e-5f) << "run " << i;
        EXPECT_NEAR(kept[i].From.y, c.kept[i].From.y, 1e-5f) << "run " << i;
        EXPECT_NEAR(kept[i].To.x, c.kept[i].To.x, 1e-5f) << "run " << i;
        EXPECT_NEAR(kept[i].To.y, c.kept[i].To.y, 1e-5f) << "run " << i;
        EXPECT_EQ(kept[i].From.z, 0.0f);
        EXPECT_EQ(kept[i].To.z, 0.0f);
    }
}

// A row from the centre of cell 0 to that of cell 10 (samples at the cells' centres), the
// monster's extent 0.9 along it; a column with extent 0.6.
const std::vector<SpawnLine> k_row = {Line(0.5f, 5.5f, 10.5f, 5.5f)};
const std::vector<SpawnLine> k_column = {Line(3.5f, 0.5f, 3.5f, 6.5f)};
const engine::Vector2 k_size{0.9f, 0.6f};

INSTANTIATE_TEST_SUITE_P(
    SpawnLines, KeptRuns,
    ::testing::Values(
        RunCase{"AllOpen", k_row, k_size, {}, {Line(0.5f, 5.5f, 10.5f, 5.5f)}},
        RunCase{"AllRock", k_row, k_size, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}, {}},
        // Both parts remain, each shortened next to the rock by the extent.
        RunCase{"RockInTheMiddle", k_row, k_size, {{4, 5}, {5, 5}}, {Line(0.5f, 5.5f, 3.1f, 5.5f), Line(6.9f, 5.5f, 10.5f, 5.5f)}},
        // The part ending at the rock is not longer than the extent: dropped.
        RunCase{"ShortPartBeforeTheRock", k_row, k_size, {{1, 5}}, {Line(2.9f, 5.5f, 10.5f, 5.5f)}},
        // The part that runs on to the line's end always remains, even reversed by the margin.
        RunCase{"RockNextToTheEnd", k_row, k_size, {{9, 5}}, {Line(0.5f, 5.5f, 8.1f, 5.5f), Line(10.9f, 5.5f, 10.5f, 5.5f)}},
        RunCase{"RockAtTheStart", k_row, k_size, {{0, 5}}, {Line(1.9f, 5.5f, 10.5f, 5.5f)}},
        RunCase{"Column", k_column, k_size, {{3, 3}}, {Line(3.5f, 0.5f, 3.5f, 2.4f), Line(3.5f, 4.6f, 3.5f, 6.5f)}},
        // Lines are cut one after the other, their runs kept in that order; the rock where they
        // cross cuts both.
        RunCase{"TwoLines", {k_row[0], k_column[0]}, k_size, {{3, 5}, {3, 0}},
                {Line(0.5f, 5.5f, 2.1f, 5.5f), Line(4.9f, 5.5f, 10.5f, 5.5f), Line(3.5f, 1.6f, 3.5f, 4.4f),
                 Line(3.5f, 6.6f, 3.5f, 6.5f)}},
        // A length that is not whole samples one cell past the end: rock there cuts the run.
        RunCase{"SamplePastTheEnd", {Line(0.5f, 5.5f, 3.0f, 5.5f)}, k_size, {{3, 5}}, {Line(0.5f, 5.5f, 2.1f, 5.5f)}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(SpawnLines, AHugeLineIsSkippedNotWalked) {
    const auto kept = KeepGoodRuns({Line(0.0f, 0.0f, 3e38f, 0.0f), Line(0.5f, 0.5f, 2.5f, 0.5f)}, {0.5f, 0.5f},
                                   [](engine::Vector2Int) { return true; });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].From.x, 0.5f);
}

TEST(SpawnLines, TheWeightOfALineIsItsSquaredLength) {
    const std::vector<SpawnLine> lines = {Line(0, 0, 12, 0), Line(0, 0, 0, 4)};
    const float total = 144.0f + 16.0f;
    struct Draw {
        float r;
        int line;
    };
    for (const Draw d : {Draw{0.0f, 0}, Draw{143.9f, 0}, Draw{144.0f, 1}, Draw{159.9f, 1}, Draw{total, 0}})
        EXPECT_EQ(PickLine(lines, d.r), d.line) << "r = " << d.r;
    EXPECT_EQ(PickLine({lines[1]}, 16.0f), 0);
    EXPECT_EQ(PickLine({}, 0.0f), -1);
}

}  // namespace
