#pragma once
// A piecewise power curve from a level number to an amount: the experience each run level needs,
// or the blocks each construction slot level costs. Each range grows the amount by its gain from
// the level before the range to its last level, shaped by an exponent. The arithmetic is single
// precision on purpose: the authored curves were tuned against those exact results.

#include "engine/assets/DataRecord.h"

#include <vector>

namespace engine {
class FieldReader;
}

struct LevelCurveSO : engine::DataRecord {
    struct LevelRange {
        int LevelStart = 1;             // a value below 1 counts as 1
        int LevelEnd = 1;               // inclusive; a range ending before its start is skipped
        float LinearityOfGrowth = 1.0f; // 1 linear, above 1 slow then fast, below 1 fast then slow
        int XPGainInTheRange = 0;

        // Fields: "LevelStart", "LevelEnd" (at least 1), "LinearityOfGrowth" (0 to 10),
        // "XPGainInTheRange" (at least 0).
        void LoadFields(const engine::FieldReader& f);
    };

    std::vector<LevelRange> LevelRanges;

    // The amount needed to reach `level` from `level - 1`; 0 for a level of 0 or less.
    int GetXPForLevel(int level) const;
    // The last level of the last range; 0 for a curve without ranges (only possible in code:
    // a file without ranges is refused).
    int GetLevelMax() const;
    // The sum of the gains of all ranges.
    int GetBiggestXPNeeded() const;
    // The sum of the needs of every level from 1 to the highest.
    int GetMaxXPOverGame() const;

    // Fields: "LevelRanges" (required, at least one range).
    void LoadFields(const engine::FieldReader& f) override;
};
