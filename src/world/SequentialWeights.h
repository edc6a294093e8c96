#pragma once
// Float weights over the slots 0 .. n - 1 for a weighted choice that walks the slots in order: the
// total is the float sum taken slot by slot from 0, and the choice subtracts the weights slot by
// slot from a drawn value until it reaches 0. Both give exactly the floats of such a loop, since
// the generated grid depends on every rounding, but without walking every slot.
//
// While a running value v stays inside one binade [2^e, 2^(e+1)), each float step v +/- w rounds
// w to a whole number of units in the last place of that binade, the same number whether adding
// or subtracting; only an exact tie depends on the parity of v's last unit. So a tree over blocks
// of slots keeps, per binade and per starting parity, how many units a subtree moves the value.
// A walk jumps a subtree when the value ends inside the binade it started in, and steps slot by
// slot with real float operations elsewhere (where the value changes binade, or is tiny). The
// per-binade counts are computed on first use and forgotten along the path of a cleared slot.
// A sum resumes from where the last one passed the first slot cleared since.
// Weights usually take few distinct values, so each slot names an entry of a table of values and
// the rounding of each value at each binade is looked up instead of redone per slot.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Orvane::Environment {

class SequentialWeights {
public:
    // The lowest binade a walk jumps in; below it, it steps slot by slot.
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
    // Moves the value past the whole node when it stays inside its binade; false when it would not.
    bool Jump(int node, float& value, bool subtract);
    // The node covers the blocks lo .. hi - 1.
    void AddNode(int node, int lo, int hi, float& value);
    // Adds the blocks from .. of the node's lo .. hi - 1.
    void AddFrom(int node, int lo, int hi, int from, float& value);
    int SubtractNode(int node, float& value);
    // Units the node moves a value of the binade for each starting parity (computed on first use).
    const int64_t* Units(int node, int binade);
    int64_t* UnitsAt(size_t node, int binade) {
        return &m_units[(node * static_cast<size_t>(m_binades) + static_cast<size_t>(binade)) * 2];
    }
    void BlockUnits(int block, int binade, int64_t* out);
    void Build();
    // A value's rounding at a binade, and whether it is a tie there.
    int64_t ValueUnits(int32_t value, int binade) const {
        return m_valueUnits[static_cast<size_t>(value) * static_cast<size_t>(m_binades) + static_cast<size_t>(binade)];
    }
    bool ValueTies(int32_t value, int binade) const { return (m_valueTies[static_cast<size_t>(value)] >> binade) & 1u; }
    int BlockBegin(int block) const { return block << k_blockBits; }
    int BlockEnd(int block) const;

    static constexpr int k_blockBits = 5;  // 32 slots per block: what a walk steps through one by one
    static constexpr int k_updatedLevels = 4;  // a cleared slot updates the counts of this many levels above its block

    std::vector<float> m_weights;
    std::vector<float> m_values;         // the distinct weights, the last one 0
    std::vector<int32_t> m_valueOfSlot;  // per slot, its entry in m_values (the 0 once cleared)
    std::vector<int64_t> m_valueUnits;   // per value and binade, the value's rounding
    std::vector<uint64_t> m_valueTies;   // per value, the binades where it is a tie
    // Heap-ordered tree, root at 1; node m_leafBase + b is block b.
    int m_leafBase = 1;
    int m_binades = 0;     // binades k_lowestBinade .. k_lowestBinade + m_binades - 1 can be jumped in
    bool m_plain = true;   // totals too large for the unit counts: plain loops only
    struct Node {
        int32_t nonzero = 0;  // slots of nonzero weight under the node
        double total = 0.0;   // approximate weight under the node, only to skip hopeless jumps
        uint64_t known = 0;   // the binades whose counts are up to date
        uint64_t tied = 0;    // of those, where a weight under the node is a tie
    };
    std::vector<Node> m_nodes;
    std::unique_ptr<int64_t[]> m_units;  // per node and binade, the counts for parities 0 and 1
    std::vector<double> m_scale;     // per binade, 1 / its unit in the last place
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
