// The weighted choice's walks over many slots: the sum and the first slot where a value runs out
// must be the very floats and slots of a plain loop, for weights that round in every way (ties
// included), as slots are cleared.

#include "src/world/SequentialWeights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::Environment::SequentialWeights;

float PlainSum(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (const float w : weights) sum += w;
    return sum;
}

int PlainFirstReaching(const std::vector<float>& weights, float value) {
    for (size_t slot = 0; slot < weights.size(); ++slot) {
        if (weights[slot] == 0.0f) continue;
        value -= weights[slot];
        if (value <= 0.0f) return static_cast<int>(slot);
    }
    return -1;
}

struct WeightCase {
    std::string name;
    int slots;
    // A weight for a slot from the case's generator.
    float (*weight)(std::mt19937& rng);
    // Built from a table of values instead of one weight per slot.
    bool table = false;
};

std::ostream& operator<<(std::ostream& out, const WeightCase& c) { return out << c.name; }

class SequentialWeightsMatchesThePlainLoop : public testing::TestWithParam<WeightCase> {};

// The same weights named through a table of values, in the order the generation builds one: a
// few values repeated over long runs, duplicates in the table, and 0 for the slots without any.
SequentialWeights FromTable(const std::vector<float>& plain, std::mt19937& rng) {
    std::vector<float> values;
    std::vector<int32_t> valueOfSlot;
    std::uniform_int_distribution<int> duplicate(0, 3);
    for (const float w : plain) {
        const auto found = std::find(values.begin(), values.end(), w);
        if (found != values.end() && duplicate(rng) != 0) {
            valueOfSlot.push_back(static_cast<int32_t>(found - values.begin()));
            continue;
        }
        valueOfSlot.push_back(static_cast<int32_t>(values.size()));
        values.push_back(w);
    }
    return SequentialWeights(std::move(values), std::move(valueOfSlot));
}

TEST_P(SequentialWeightsMatchesThePlainLoop, AsSlotsAreCleared) {
    const WeightCase& c = GetParam();
    std::mt19937 rng(7);
    std::vector<float> plain(static_cast<size_t>(c.slots));
    for (float& w : plain) w = c.weight(rng);
    SequentialWeights weights = c.table ? FromTable(plain, rng) : SequentialWeights(plain);
    ASSERT_EQ(weights.Size(), c.slots);
    for (int slot = 0; slot < c.slots; ++slot) ASSERT_EQ(weights.Weight(slot), plain[static_cast<size_t>(slot)]) << slot;

    std::uniform_int_distribution<int> anySlot(0, c.slots - 1);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int round = 0; round < 60; ++round) {
        const float sum = PlainSum(plain);
        ASSERT_EQ(weights.Sum(), sum) << "round " << round;
        // Values drawn below the sum, the sum itself, just above it, and ones that stop in the
        // first few slots, where the running value is small, and ones at or below 0 (or not a
        // number), which the loop settles at the first nonzero slot (or never).
        std::vector<float> values = {sum,   std::nextafter(sum, 2.0f * sum + 1.0f), 1e-6f, 0.25f, 0.0f,
                                     -0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
        for (int k = 0; k < 20; ++k) values.push_back(sum * unit(rng));
        for (const float v : values) ASSERT_EQ(weights.FirstSlotReaching(v), PlainFirstReaching(plain, v)) << "value " << v;
        for (int k = 0; k < 1 + round % 7; ++k) {
            const int slot = anySlot(rng);
            plain[static_cast<size_t>(slot)] = 0.0f;
            weights.Clear(slot);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weights, SequentialWeightsMatchesThePlainLoop,
    testing::Values(
        WeightCase{"AnyFloatBelowOne", 20000, [](std::mt19937& rng) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng); }},
        // Multiples of 1/64 and 1/4096 tie at many binades: the round-to-even cases.
        WeightCase{"CoarseFractionsThatTie", 30000,
                   [](std::mt19937& rng) { return static_cast<float>(std::uniform_int_distribution<int>(0, 64)(rng)) / 64.0f; }},
        WeightCase{"FineFractionsThatTie", 12000,
                   [](std::mt19937& rng) { return static_cast<float>(std::uniform_int_distribution<int>(1, 4096)(rng)) / 4096.0f; }},
        WeightCase{"MostlyZeroAndTiny", 9000,
                   [](std::mt19937& rng) {
                       const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
                       if (kind < 6) return 0.0f;
                       if (kind < 8) return std::ldexp(std::uniform_real_distribution<float>(0.5f, 1.0f)(rng), -20);
                       return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
                   }},
        // -0 weighs nothing, as 0 does, whatever its sign bit reads as.
        WeightCase{"NegativeZeros", 9000,
                   [](std::mt19937& rng) {
                       const float w = std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
                       return w < 0.3f ? -0.0f : w;
                   }},
        WeightCase{"TableOfNegativeZeros", 9000,
                   [](std::mt19937& rng) {
                       const float w = std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
                       return w < 0.3f ? -0.0f : w;
                   },
                   true},
        // Weights a million times apart: the heavy ones alone leave any low binade, so their
        // counts there are kept at a cap, and the light ones are skipped in long runs.
        WeightCase{"HeavyAmongLight", 30000,
                   [](std::mt19937& rng) {
                       const int kind = std::uniform_int_distribution<int>(0, 199)(rng);
                       if (kind == 0) return std::uniform_real_distribution<float>(100.0f, 1000.0f)(rng);
                       return std::uniform_real_distribution<float>(0.0005f, 0.001f)(rng);
                   }},
        WeightCase{"OneValueRepeated", 40000, [](std::mt19937&) { return 0.2f; }},
        WeightCase{"AFewSlots", 7, [](std::mt19937& rng) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng); }},
        // A table of few values, as the distance bands give: a few hundred values over many slots,
        // with zeros between them.
        WeightCase{"TableOfBands", 40000,
                   [](std::mt19937& rng) {
                       const int band = std::uniform_int_distribution<int>(0, 300)(rng);
                       return band < 40 ? 0.0f : 0.2f + 0.8f * static_cast<float>(band) / 300.0f;
                   },
                   true},
        WeightCase{"TableOfFractionsThatTie", 30000,
                   [](std::mt19937& rng) { return static_cast<float>(std::uniform_int_distribution<int>(0, 4096)(rng)) / 4096.0f; },
                   true},
        WeightCase{"TableOfOneValue", 20000, [](std::mt19937&) { return 0.2f; }, true},
        WeightCase{"TableOfAFewSlots", 5, [](std::mt19937& rng) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng); },
                   true}),
    [](const testing::TestParamInfo<WeightCase>& info) { return info.param.name; });

TEST(SequentialWeights, RefusesWeightsThatAreNotFiniteOrAreNegative) {
    EXPECT_THROW(SequentialWeights({0.5f, std::numeric_limits<float>::quiet_NaN()}), std::invalid_argument);
    EXPECT_THROW(SequentialWeights({0.5f, std::numeric_limits<float>::infinity()}), std::invalid_argument);
    EXPECT_THROW(SequentialWeights({-0.5f}), std::invalid_argument);
    EXPECT_THROW(SequentialWeights({0.5f, -1.0f}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(SequentialWeights({0.5f, std::numeric_limits<float>::infinity()}, {0}), std::invalid_argument);
    EXPECT_THROW(SequentialWeights({0.5f}, {0, 1}), std::invalid_argument);
    EXPECT_THROW(SequentialWeights({0.5f}, {-1}), std::invalid_argument);
    SequentialWeights weights({0.5f});
    EXPECT_THROW(weights.Clear(1), std::out_of_range);
    EXPECT_THROW(weights.Clear(-1), std::out_of_range);
}

// Slots of weight 0 before the first nonzero one are passed over even by a value already at 0.
TEST(SequentialWeights, AValueAtOrBelowZeroStopsAtTheFirstNonzeroSlot) {
    std::vector<float> plain(300, 0.0f);
    plain[200] = 0.5f;
    plain[250] = 0.25f;
    SequentialWeights weights(plain);
    for (const float v : {0.0f, -0.0f, -3.0f}) EXPECT_EQ(weights.FirstSlotReaching(v), 200) << v;
    EXPECT_EQ(weights.FirstSlotReaching(std::numeric_limits<float>::quiet_NaN()), -1);
    weights.Clear(200);
    EXPECT_EQ(weights.FirstSlotReaching(0.0f), 250);
}

TEST(SequentialWeights, AnEmptySetSumsToZeroAndNeverRunsOut) {
    SequentialWeights weights;
    EXPECT_EQ(weights.Sum(), 0.0f);
    EXPECT_EQ(weights.FirstSlotReaching(0.0f), -1);
    SequentialWeights zeros(std::vector<float>(100, 0.0f));
    EXPECT_EQ(zeros.Sum(), 0.0f);
    EXPECT_EQ(zeros.FirstSlotReaching(0.0f), -1);
}

}  // namespace
}  // namespace gametest
