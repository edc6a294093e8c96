// The process-wide generator: ranges, degenerate ranges and seeded sequences.

#include "CoreTestSupport.h"

#include "engine/core/Random.h"
#include "support/ParamNames.h"

#include <climits>
#include <ostream>
#include <vector>

namespace coretest {
namespace {

// Drives the process-wide generator from fixed seeds, so that a failing draw can be repeated.
// Integer ranges run as a parameter table under one rule: a range whose max lies above min is half
// open, and other ranges give min. Float draws are held to closed ranges, and the sequence test
// compares raw draws after reseeding.
struct IntCase {
    int32_t min;
    int32_t max;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << "[" << c.min << ", " << c.max << ")"; }

class RandomIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntTest, StaysInTheHalfOpenRangeOrGivesMin) {
    engine::Random::InitState(7);
    const auto [min, max] = GetParam();
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = engine::Random::Range(min, max);
        // {4, 4} and {9, 2} take this branch: the second must give 9, not a value between the
        // swapped bounds.
        if (max <= min) {
            ASSERT_EQ(v, min);
        } else {
            ASSERT_GE(v, min);
            ASSERT_LT(v, max);
        }
    }
}

// {3, 4} leaves 3 as the only legal value. The last row is 2^32 - 1 values wide, a difference that
// does not fit in int32_t.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntTest,
                         ::testing::Values(IntCase{0, 10}, IntCase{-5, 5}, IntCase{3, 4}, IntCase{4, 4},
                                           IntCase{9, 2}, IntCase{INT32_MIN, INT32_MAX}),
                         [](const ::testing::TestParamInfo<IntCase>& info) {
                             return "From" + testsupport::NumberName(info.param.min) + "To" + testsupport::NumberName(info.param.max);
                         });

TEST(RandomTest, FloatDrawsStayInTheirClosedRanges) {
    engine::Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        const float v = engine::Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = engine::Random::Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        ASSERT_LE(engine::Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(engine::Random::Range(1.5f, 1.5f), 1.5f);
}

// Moves the shared generator on by eight draws, so two calls are comparable only with a reseed
// before each.
std::vector<uint32_t> Draws() {
    std::vector<uint32_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(engine::Random::NextUInt());
    return out;
}

TEST(RandomTest, SameSeedSameSequenceAlsoThroughTheEngineConfig) {
    engine::Random::InitState(42);
    const std::vector<uint32_t> first = Draws();
    engine::Random::InitState(42);
    EXPECT_EQ(Draws(), first);
    engine::Random::InitState(43);
    EXPECT_NE(Draws(), first);

    engine::EngineConfig config;
    config.seed = 42;
    // Constructing the engine has to reseed from the config, because the generator now stands
    // eight draws into the sequence of seed 43.
    engine::Engine e(config);
    EXPECT_EQ(Draws(), first);
}

}  // namespace
}  // namespace coretest
