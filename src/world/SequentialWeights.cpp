#include "src/world/SequentialWeights.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Orvane::Environment {

namespace {

// A float of binade e is m units of 2^(e - 23), with 2^23 <= m < 2^24.
constexpr int64_t k_binadeStart = int64_t{1} << 23;
constexpr int64_t k_binadeEnd = int64_t{1} << 24;
constexpr uint32_t k_mantissaMask = 0x007FFFFFu;

// A weight (as its bits) in whole units of the binade, rounded to the nearest; a tie is rounded
// down and flagged, for the caller to settle.
struct Rounded {
    int64_t whole;
    bool tie;
};

inline Rounded Round(uint32_t bits, int binade) {
    // The unit of binade e is 2^(e - 23) and a weight is M * 2^(ew - 23) with M its significand,
    // so it is M >> (e - ew) whole units and a remainder, all in integers.
    const uint32_t biased = bits >> 23;
    const uint32_t significand = (bits & k_mantissaMask) | (biased != 0 ? uint32_t{1} << 23 : 0u);
    const int shift = SequentialWeights::k_lowestBinade + binade - (biased != 0 ? static_cast<int>(biased) - 127 : -126);
    if (shift <= 0) return {static_cast<int64_t>(significand) << -shift, false};
    // Beyond 25 the weight is below half a unit, as with 31.
    const uint32_t s = static_cast<uint32_t>(std::min(shift, 31));
    const uint32_t half = uint32_t{1} << (s - 1);
    const uint32_t rest = significand & (2 * half - 1);
    return {static_cast<int64_t>((significand + half) >> s) - (rest == half ? 1 : 0), rest == half};
}

}  // namespace

SequentialWeights::SequentialWeights(std::vector<float> weights) {
    for (size_t slot = 0; slot < weights.size(); ++slot) {
        const float w = weights[slot];
        if (!std::isfinite(w) || w < 0.0f)
            throw std::invalid_argument(fmt::format("SequentialWeights: the weight {} of slot {} is not a finite number >= 0", w, slot));
    }
    // -0 weighs as 0; its sign bit would read as an exponent when rounded.
    for (float& w : weights) w = w == 0.0f ? 0.0f : w;
    m_values = weights;
    std::sort(m_values.begin(), m_values.end());
    m_values.erase(std::unique(m_values.begin(), m_values.end()), m_values.end());
    m_valueOfSlot.resize(weights.size());
    for (size_t slot = 0; slot < weights.size(); ++slot)
        m_valueOfSlot[slot] =
            static_cast<int32_t>(std::lower_bound(m_values.begin(), m_values.end(), weights[slot]) - m_values.begin());
    m_weights = std::move(weights);
    Build();
}

SequentialWeights::SequentialWeights(std::vector<float> values, std::vector<int32_t> valueOfSlot)
    : m_values(std::move(values)), m_valueOfSlot(std::move(valueOfSlot)) {
    for (size_t v = 0; v < m_values.size(); ++v) {
        const float w = m_values[v];
        if (!std::isfinite(w) || w < 0.0f)
            throw std::invalid_argument(fmt::format("SequentialWeights: the value {} of entry {} is not a finite number >= 0", w, v));
        if (w == 0.0f) m_values[v] = 0.0f;
    }
    m_weights.resize(m_valueOfSlot.size());
    for (size_t slot = 0; slot < m_valueOfSlot.size(); ++slot) {
        const int32_t v = m_valueOfSlot[slot];
        if (v < 0 || static_cast<size_t>(v) >= m_values.size())
            throw std::invalid_argument(
                fmt::format("SequentialWeights: slot {} names value {} of a table of {}", slot, v, m_values.size()));
        m_weights[slot] = m_values[static_cast<size_t>(v)];
    }
    Build();
}

void SequentialWeights::Build() {
    // A cleared slot names the trailing 0.
    m_values.push_back(0.0f);
    const int blocks = (Size() + (1 << k_blockBits) - 1) >> k_blockBits;
    while (m_leafBase < blocks) m_leafBase *= 2;
    std::vector<Node> leaves(static_cast<size_t>(m_leafBase));
    double total = 0.0;
    for (int block = 0; block < blocks; ++block) {
        // Summed in locals: adding into the node in memory would chain every slot on a store.
        int32_t nonzero = 0;
        double sum = 0.0;
        for (int slot = BlockBegin(block); slot < BlockEnd(block); ++slot) {
            const float w = m_weights[static_cast<size_t>(slot)];
            nonzero += w != 0.0f ? 1 : 0;
            sum += w;
        }
        leaves[static_cast<size_t>(block)].nonzero = nonzero;
        leaves[static_cast<size_t>(block)].total = sum;
        total += sum;
    }

    // Running values stay near the total; one binade above it absorbs the rounding of long sums.
    int highest = k_lowestBinade;
    while (std::ldexp(1.0, highest) <= total) ++highest;
    m_binades = highest - k_lowestBinade + 2;
    // The counts of a node at the lowest binade are its weight times 2^(23 - lowest): keep them in
    // 62 bits, and the known-binade sets in 64.
    m_plain = total >= std::ldexp(1.0, 62 - 23 + k_lowestBinade) || m_binades > 64;
    if (m_plain) return;

    const size_t values = m_values.size();
    m_valueUnits.resize(values * static_cast<size_t>(m_binades));
    m_valueTies.assign(values, 0);
    for (size_t v = 0; v < values; ++v) {
        const uint32_t bits = std::bit_cast<uint32_t>(m_values[v]);
        for (int b = 0; b < m_binades; ++b) {
            const Rounded r = Round(bits, b);
            m_valueUnits[v * static_cast<size_t>(m_binades) + static_cast<size_t>(b)] = r.whole;
            if (r.tie) m_valueTies[v] |= uint64_t{1} << b;
        }
    }

    const size_t nodes = static_cast<size_t>(2 * m_leafBase);
    m_nodes.assign(nodes, Node{});
    // Read only where the known bits say so.
    m_units = std::make_unique_for_overwrite<int64_t[]>(nodes * static_cast<size_t>(m_binades) * 2);
    m_scale.resize(static_cast<size_t>(m_binades));
    for (int b = 0; b < m_binades; ++b) m_scale[static_cast<size_t>(b)] = std::ldexp(1.0, 23 - (k_lowestBinade + b));
    std::copy(leaves.begin(), leaves.end(), m_nodes.begin() + m_leafBase);
    for (size_t node = static_cast<size_t>(m_leafBase) - 1; node >= 1; --node) {
        m_nodes[node].nonzero = m_nodes[2 * node].nonzero + m_nodes[2 * node + 1].nonzero;
        m_nodes[node].total = m_nodes[2 * node].total + m_nodes[2 * node + 1].total;
    }
}

int SequentialWeights::BlockEnd(int block) const { return std::min(Size(), (block + 1) << k_blockBits); }

void SequentialWeights::Clear(int slot) {
    if (slot < 0 || slot >= Size())
        throw std::out_of_range(fmt::format("SequentialWeights::Clear: slot {} outside 0..{}", slot, Size() - 1));
    float& w = m_weights[static_cast<size_t>(slot)];
    if (w == 0.0f) return;
    const double old = w;
    w = 0.0f;
    if (m_plain) return;
    m_cleanBlocks = std::min(m_cleanBlocks, slot >> k_blockBits);
    const int32_t value = m_valueOfSlot[static_cast<size_t>(slot)];
    m_valueOfSlot[static_cast<size_t>(slot)] = static_cast<int32_t>(m_values.size() - 1);
    // Where no weight under a node is a tie at a binade, its counts there are plain sums of the
    // rounded weights and the cleared weight's rounding is taken off; the other counts are
    // recomputed on next use. Far enough up, recomputing from the children is cheaper than
    // keeping every binade up to date, so those nodes forget theirs.
    int level = 0;
    for (size_t node = static_cast<size_t>(m_leafBase + (slot >> k_blockBits)); node >= 1; node /= 2, ++level) {
        Node& n = m_nodes[node];
        --n.nonzero;
        n.total -= old;
        n.known &= level <= k_updatedLevels ? ~n.tied : 0;
        for (uint64_t rest = n.known; rest != 0; rest &= rest - 1) {
            const int binade = std::countr_zero(rest);
            const int64_t step = ValueUnits(value, binade);
            int64_t* units = UnitsAt(node, binade);
            units[0] -= step;
            units[1] -= step;
        }
    }
}

float SequentialWeights::Sum() {
    float value = 0.0f;
    if (m_plain) {
        for (const float w : m_weights) value += w;
        return value;
    }
    // Resume after the last stretch that ends before the first block cleared since the last sum.
    const auto kept = std::upper_bound(m_passed.begin(), m_passed.end(), m_cleanBlocks,
                                       [](int clean, const Passed& p) { return clean < p.endBlock; });
    m_passed.erase(kept, m_passed.end());
    const int from = m_passed.empty() ? 0 : m_passed.back().endBlock;
    if (!m_passed.empty()) value = m_passed.back().value;
    AddFrom(1, 0, m_leafBase, from, value);
    m_cleanBlocks = m_leafBase;
    return value;
}

int SequentialWeights::FirstSlotReaching(float value) {
    // The tree walk relies on the value being above 0 until it returns; from 0 or below (or NaN)
    // the loop settles it at the first nonzero slot.
    if (!m_plain && value > 0.0f) return SubtractNode(1, value);
    for (int slot = 0; slot < Size(); ++slot) {
        const float w = m_weights[static_cast<size_t>(slot)];
        if (w == 0.0f) continue;
        value -= w;
        if (value <= 0.0f) return slot;
    }
    return -1;
}

bool SequentialWeights::Jump(int node, float& value, bool subtract) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    // The sign bit is part of the exponent read here, so negative values, like zero, subnormals,
    // infinities and NaN, fall outside the binades and are never jumped.
    const int binade = static_cast<int>(bits >> 23) - 127 - k_lowestBinade;
    if (binade < 0 || binade >= m_binades) return false;
    const int64_t units = static_cast<int64_t>(bits & k_mantissaMask) | k_binadeStart;
    const size_t n = static_cast<size_t>(node);
    const Node& info = m_nodes[n];
    const int64_t* counts = nullptr;
    if (info.known & (uint64_t{1} << binade)) {
        counts = UnitsAt(n, binade);
    } else {
        // Each weight rounds by at most half a unit: when even the rough total is far past the
        // binade's edge, skip computing the counts.
        const double rough = info.total * m_scale[static_cast<size_t>(binade)];
        const double slack = info.nonzero + 2.0;
        const double start = static_cast<double>(units);
        // Every step must end at 2^e + half a unit or above to round in this binade.
        if (subtract ? start - rough + slack < static_cast<double>(k_binadeStart + 1)
                     : start + rough - slack >= static_cast<double>(k_binadeEnd))
            return false;
        counts = Units(node, binade);
    }
    const int64_t end = subtract ? units - counts[units & 1] : units + counts[units & 1];
    if (subtract ? end < k_binadeStart + 1 : end >= k_binadeEnd) return false;
    value = std::bit_cast<float>((bits & ~k_mantissaMask) | static_cast<uint32_t>(end & k_mantissaMask));
    return true;
}

void SequentialWeights::AddFrom(int node, int lo, int hi, int from, float& value) {
    if (hi <= from) return;
    if (lo >= from) {
        AddNode(node, lo, hi, value);
        return;
    }
    const int mid = (lo + hi) / 2;
    AddFrom(2 * node, lo, mid, from, value);
    AddFrom(2 * node + 1, mid, hi, from, value);
}

void SequentialWeights::AddNode(int node, int lo, int hi, float& value) {
    if (m_nodes[static_cast<size_t>(node)].nonzero == 0 || Jump(node, value, false)) {
        m_passed.push_back({hi, value});
        return;
    }
    if (node >= m_leafBase) {
        // A local copy keeps the running value in a register instead of storing it at each step.
        const int block = node - m_leafBase;
        float v = value;
        for (int slot = BlockBegin(block); slot < BlockEnd(block); ++slot) v += m_weights[static_cast<size_t>(slot)];
        value = v;
        m_passed.push_back({hi, value});
        return;
    }
    const int mid = (lo + hi) / 2;
    AddNode(2 * node, lo, mid, value);
    AddNode(2 * node + 1, mid, hi, value);
}

int SequentialWeights::SubtractNode(int node, float& value) {
    if (m_nodes[static_cast<size_t>(node)].nonzero == 0 || Jump(node, value, true)) return -1;
    if (node >= m_leafBase) {
        const int block = node - m_leafBase;
        float v = value;
        // The value is above 0 here, so a weight of 0 leaves it above 0 and needs no test.
        for (int slot = BlockBegin(block); slot < BlockEnd(block); ++slot) {
            v -= m_weights[static_cast<size_t>(slot)];
            if (v <= 0.0f) {
                value = v;
                return slot;
            }
        }
        value = v;
        return -1;
    }
    const int left = SubtractNode(2 * node, value);
    return left >= 0 ? left : SubtractNode(2 * node + 1, value);
}

const int64_t* SequentialWeights::Units(int node, int binade) {
    const size_t n = static_cast<size_t>(node);
    int64_t* out = UnitsAt(n, binade);
    const uint64_t bit = uint64_t{1} << binade;
    if (m_nodes[n].known & bit) return out;
    if (m_nodes[n].nonzero == 0) {
        out[0] = out[1] = 0;
        m_nodes[n].tied &= ~bit;
    } else if (node >= m_leafBase) {
        BlockUnits(node - m_leafBase, binade, out);
    } else {
        const int64_t* left = Units(2 * node, binade);
        const int64_t* right = Units(2 * node + 1, binade);
        for (int64_t p = 0; p < 2; ++p) out[p] = left[p] + right[(p + left[p]) & 1];
        m_nodes[n].tied = (m_nodes[n].tied & ~bit) | ((m_nodes[2 * n].tied | m_nodes[2 * n + 1].tied) & bit);
    }
    m_nodes[n].known |= bit;
    return out;
}

void SequentialWeights::BlockUnits(int block, int binade, int64_t* out) {
    const int begin = BlockBegin(block);
    const int end = BlockEnd(block);
    int64_t moved = 0;
    uint64_t ties = 0;
    for (int slot = begin; slot < end; ++slot) {
        const int32_t v = m_valueOfSlot[static_cast<size_t>(slot)];
        moved += ValueUnits(v, binade);
        ties |= m_valueTies[static_cast<size_t>(v)];
    }
    const uint64_t bit = uint64_t{1} << binade;
    Node& node = m_nodes[static_cast<size_t>(m_leafBase + block)];
    if (!(ties & bit)) {
        out[0] = out[1] = moved;
        node.tied &= ~bit;
        return;
    }
    // A tie rounds to the even unit, which depends on where the value stands: walk again in order.
    node.tied |= bit;
    int64_t parity[2] = {0, 0};
    for (int slot = begin; slot < end; ++slot) {
        const int32_t v = m_valueOfSlot[static_cast<size_t>(slot)];
        const int64_t whole = ValueUnits(v, binade);
        const bool tie = ValueTies(v, binade);
        for (int64_t p = 0; p < 2; ++p) parity[p] += tie ? whole + ((p + parity[p] + whole) & 1) : whole;
    }
    out[0] = parity[0];
    out[1] = parity[1];
}

}  // namespace Orvane::Environment
