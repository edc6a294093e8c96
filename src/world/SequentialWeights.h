#pragma once
// Float weights over the slots 0 .. n - 1 for a weighted choice that walks the slots in order: the
// total is the float sum taken slot by slot from 0, and the choice subtracts the weights slot by
// slot from a drawn value until it reaches 0. Both give exactly the floats of such a loop, since
// the generated grid depends on every rounding, but without walking every slot.
//
// While a running value v stays inside one binade [2^e, 2^(e+1)), each float step v +/- w rounds
// w to a whole number of units in the last place of that binade, the same number whether adding
// or subtracting; only an exact tie depends on the parity of v's last unit. So, per binade, each
// block of slots keeps how many units it moves the value, and each group of blocks the sum of
// those: a walk skips whole groups and blocks while the value stays in its binade (integer
// arithmetic on the value's significand), and steps slot by slot with real float operations
// through the one block where it leaves the binade, or where a weight ties. The counts are kept
// current as slots are cleared, only for the binades where a nonzero weight can be skipped.
// A sum resumes from where the last one passed the first slot cleared since.
// Weights usually take few distinct values, so each slot names an entry of a table of values and
// the rounding of each value at each binade is looked up instead of redone per slot.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Environment {

class SequentialWeights {
public:
    // The lowest binade a walk may skip blocks in; below it, it steps slot by slot.
    static constexpr int k_lowestBinade = -12;

    SequentialWeights() = default;
    // Throws std::invalid_argument unless every weight is finite and not negative.
    explicit SequentialWeights(std::vector<float> weights);
    // Slot s weighs values[valueOfSlot[s]]. Throws std::invalid_argument unless every value is
    // finite and not negative and every index names a value.
    SequentialWeights(std::vector<float> values, std::vector<int32_t> valueOfSlot);

    int Size() const { return static_cast<int>(m_weights.size()); }
    float Weight(int slot) const { return m_weights[static_cast<size_t>(slot)]; }

    // Sets the slot's weight to 0.
    void Clear(int slot);

    // The weights added one by one in slot order to 0.0f.
    float Sum();
    // Subtracts the weights one by one in slot order from value; the first slot of nonzero weight
    // after which the value is at most 0, or -1 if it stays above 0.
    int FirstSlotReaching(float value);

private:
    static constexpr int k_blockBits = 5;  // 32 slots per block: what a walk steps through one by one
    static constexpr int k_groupBits = 6;  // 64 blocks per group, so a group's tied blocks fit one word
    // Blocks are skipped in the highest binades only: a value below them is within a few blocks
    // of where the walk started or stops. 16 of them keep a block's counts in one cache line.
    static constexpr int k_skippedBinades = 16;
    // A count this large never fits in a binade, so larger ones are kept at it: a block's count is
    // exact while it could be skipped, and only then.
    static constexpr int32_t k_countCap = int32_t{1} << 24;
    struct alignas(64) BlockCounts {
        int32_t units[k_skippedBinades];
    };
    struct GroupCounts {
        int64_t units[k_skippedBinades];
        uint64_t tied[k_skippedBinades];  // the group's blocks that hold a tie at the binade
    };

    // Where a skip from block `from` at the skipped binade j stops: the first block that would
    // move the value by more than `room` units in total, or that holds a tie; `moved` is what the
    // blocks before it move the value by.
    int SkipBlocks(int j, int from, int64_t room, int64_t& moved) const;
    // The skipped binade of a value, or -1 when the value cannot be skipped with (not above 0,
    // or outside the binades kept).
    int SkippedBinade(uint32_t bits) const;
    void Build();
    int BlockBegin(int block) const { return block << k_blockBits; }
    int BlockEnd(int block) const;

    std::vector<float> m_weights;
    std::vector<float> m_values;         // the distinct weights, the last one 0
    std::vector<int32_t> m_valueOfSlot;  // per slot, its entry in m_values (the 0 once cleared)
    int m_blocks = 0;
    int m_groups = 0;
    // The binades blocks can be skipped in: k_lowestBinade + m_firstSkipped and the m_skipped - 1
    // above it. Below, every nonzero weight alone would take the value out of its binade, or the
    // value is small.
    int m_firstSkipped = 0;
    int m_skipped = 0;
    std::vector<BlockCounts> m_valueUnits;  // per value, its rounding at each skipped binade
    std::vector<int8_t> m_valueTie;         // per value, the one skipped binade where it is a tie, or -1
    std::vector<BlockCounts> m_blockUnits;  // per block, the units it moves the value by
    std::vector<std::array<uint8_t, k_skippedBinades>> m_blockTies;  // per block, how many of its weights tie at each binade
    std::vector<GroupCounts> m_groupCounts;
    // The last sum's running value after each stretch of blocks it passed, in order, and the
    // first block where a slot was cleared since: the stretches ending at or before it still hold.
    struct Passed {
        int endBlock;
        float value;
    };
    std::vector<Passed> m_passed;
    int m_cleanBlocks = 0;
};

}  // namespace Orvane::Environment
