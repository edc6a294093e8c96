/*
 * Turns a list of level ranges into the amount each level needs, and into totals over the curve. A
 * lookup walks the ranges in stored order, adding the full gain of each one it passes and a shaped
 * share of the one that holds the level. Nothing here sorts the ranges, so they must be listed in
 * ascending order. Sums are made in float for a single level and in 64-bit integers for the
 * totals, and both are clamped to int at the end.
 */
#include "src/data/LevelCurveSO.h"

#include "engine/assets/FieldReader.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// A ceiling that stays inside int for absurd data instead of overflowing.
int CeilToInt(float value) {
    const float c = std::ceil(value);
    // INT_MAX rounds up to 2147483648 as a float, so a value equal to it no longer fits an int and
    // must be caught here. The negation sends NaN the same way.
    if (!(c < static_cast<float>(INT_MAX))) return INT_MAX;
    if (c < static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(c);
}

int ClampToInt(int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void LevelCurveSO::LevelRange::LoadFields(const engine::FieldReader& f) {
    f.Read("LevelStart", LevelStart);
    if (f.Read("LevelEnd", LevelEnd) && LevelEnd < 1) f.Fail("LevelEnd", "the last level of a range must be at least 1");
    // Negating the whole range test refuses NaN as well.
    if (f.Read("LinearityOfGrowth", LinearityOfGrowth) &&
        !(LinearityOfGrowth >= 0.0f && LinearityOfGrowth <= 10.0f))
        f.Fail("LinearityOfGrowth", "the growth exponent must lie between 0 and 10");
    if (f.Read("XPGainInTheRange", XPGainInTheRange) && XPGainInTheRange < 0)
        f.Fail("XPGainInTheRange", "the gain of a range must be at least 0");
}

void LevelCurveSO::LoadFields(const engine::FieldReader& f) {
    f.ReadRequired("LevelRanges", LevelRanges);
    // Every user asks for the highest level, which is the end of the last range.
    if (LevelRanges.empty()) f.Fail("LevelRanges", "a level curve needs at least one range");
}

// With ranges 1 to 4 (gain 100, exponent 2) and 5 to 6 (gain 60, exponent 1), level 2 needs
// (2/4)^2 * 100 = 25, level 4 needs 100 and level 5 needs 100 + 1/2 * 60 = 130. Levels past the
// last range stay at 160.
int LevelCurveSO::GetXPForLevel(int level) const {
    if (level <= 0) return 0;
    float sum = 0.0f;
    for (const LevelRange& range : LevelRanges) {
        const int start = range.LevelStart > 1 ? range.LevelStart : 1;
        const int n = range.LevelEnd - start + 1;
        if (n < 1) continue;
        // The level lies in a gap before this range, so it keeps the amount reached by the earlier
        // ones.
        if (level < start) break;
        if (level <= range.LevelEnd) {
            const float fraction = static_cast<float>(level - start + 1) / static_cast<float>(n);
            const float share = std::pow(fraction, range.LinearityOfGrowth);
            const float gained = share * static_cast<float>(range.XPGainInTheRange);
            return CeilToInt(sum + gained);
        }
        sum += static_cast<float>(range.XPGainInTheRange);
    }
    return CeilToInt(sum);
}

// Takes the last range in the list, not the highest end, so it too relies on ascending order.
int LevelCurveSO::GetLevelMax() const { return LevelRanges.empty() ? 0 : LevelRanges.back().LevelEnd; }

int LevelCurveSO::GetBiggestXPNeeded() const {
    int64_t total = 0;
    for (const LevelRange& range : LevelRanges) total += range.XPGainInTheRange;
    return ClampToInt(total);
}

// Adds the need of each level, not the gains: one linear range 1 to 4 with gain 100 gives 25 + 50
// + 75 + 100 = 250.
int LevelCurveSO::GetMaxXPOverGame() const {
    int64_t total = 0;
    const int levelMax = GetLevelMax();
    for (int level = 1; level <= levelMax; ++level) total += GetXPForLevel(level);
    return ClampToInt(total);
}
