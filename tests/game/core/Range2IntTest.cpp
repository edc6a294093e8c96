/*
 * Checks that draws from a Range2Int give every value of its closed range and nothing else, first
 * over small ranges compared value by value, then over ranges too wide to list.
 */
#include "src/core/Range2Int.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>

namespace {

using Orvane::Utils::Range2Int;

constexpr int32_t k_max = std::numeric_limits<int32_t>::max();
constexpr int32_t k_min = std::numeric_limits<int32_t>::min();

struct DrawCase {
    std::string name;
    Range2Int range;
    std::set<int32_t> values;  // exactly the values that many draws must give
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class Range2IntDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Range2IntDraw, GivesEveryValueOfTheClosedRangeAndNothingElse) {
    const DrawCase& c = GetParam();
    // A fixed seed makes the draws repeat from run to run, so the result can't vary by luck.
    engine::Random::InitState(1234);
    std::set<int32_t> seen;
    // The widest case has five values, so 400 draws leave practically no chance of missing one.
    for (int i = 0; i < 400; ++i) seen.insert(c.range.RandomInRange());
    EXPECT_EQ(seen, c.values);
}

// The cases at the top of the type matter because an exclusive upper bound of max + 1 would
// overflow. The reversed range {5, 2} gives its first bound, 5.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Range2IntDraw,
    ::testing::Values(DrawCase{"Single", {3, 3}, {3}}, DrawCase{"Pair", {0, 1}, {0, 1}},
                      DrawCase{"AcrossZero", {-2, 2}, {-2, -1, 0, 1, 2}},
                      DrawCase{"TopOfInt", {k_max - 1, k_max}, {k_max - 1, k_max}},
                      DrawCase{"OnlyIntMax", {k_max, k_max}, {k_max}},
                      DrawCase{"OnlyIntMin", {k_min, k_min}, {k_min}},
                      DrawCase{"Reversed", {5, 2}, {5}}),
    [](const auto& info) { return info.param.name; });

// The whole range holds 2^32 values, a count that doesn't fit in 32 bits.
TEST(Range2IntWide, WholeIntRangeDrawsBothSigns) {
    engine::Random::InitState(99);
    const Range2Int whole{k_min, k_max};
    const Range2Int upper{0, k_max};
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int32_t v = whole.RandomInRange();
        negative |= v < 0;
        positive |= v > 0;
        EXPECT_GE(upper.RandomInRange(), 0);
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

}  // namespace
