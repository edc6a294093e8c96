#include "src/world/SequentialWeights.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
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

inline float WithUnits(uint32_t bits, int64_t units) {
    return std::bit_cast<float>((bits & ~k_mantissaMask) | static_cast<uint32_t>(units & k_mantissaMask));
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
    m_blocks = (Size() + (1 << k_blockBits) - 1) >> k_blockBits;
    m_groups = (m_blocks + (1 << k_groupBits) - 1) >> k_groupBits;
    // Only to choose the binades kept: four partial sums, so the additions need not wait on each other.
    double partial[4] = {};
    const size_t slots = m_weights.size();
    for (size_t slot = 0; slot + 4 <= slots; slot += 4)
        for (size_t k = 0; k < 4; ++k) partial[k] += m_weights[slot + k];
    for (size_t slot = slots & ~size_t{3}; slot < slots; ++slot) partial[0] += m_weights[slot];
    const double total = (partial[0] + partial[1]) + (partial[2] + partial[3]);
    float lightest = std::numeric_limits<float>::infinity();
    for (const float w : m_values)
        if (w > 0.0f) lightest = std::min(lightest, w);

    // Running values stay near the total; one binade above it absorbs the rounding of long sums.
    int highest = k_lowestBinade;
    while (std::ldexp(1.0, highest) <= total) ++highest;
    const int binades = highest - k_lowestBinade + 2;
    // A weight of [2^k, 2^(k+1)) alone moves a value of binade k or lower out of it, so blocks
    // holding any weight can only be skipped from binade k + 1 up.
    m_firstSkipped = binades;
    if (std::isfinite(lightest)) m_firstSkipped = std::clamp(std::ilogb(lightest) + 1 - k_lowestBinade, 0, binades);
    m_firstSkipped = std::max(m_firstSkipped, binades - k_skippedBinades);
    m_skipped = binades - m_firstSkipped;

    m_valueUnits.assign(m_values.size(), BlockCounts{});
    m_valueTie.assign(m_values.size(), -1);
    for (size_t v = 0; v < m_values.size(); ++v) {
        const uint32_t bits = std::bit_cast<uint32_t>(m_values[v]);
        for (int j = 0; j < m_skipped; ++j) {
            const Rounded r = Round(bits, m_firstSkipped + j);
            m_valueUnits[v].units[j] = static_cast<int32_t>(std::min<int64_t>(r.whole, k_countCap));
            if (r.tie) m_valueTie[v] = static_cast<int8_t>(j);
        }
    }
    m_blockUnits.assign(static_cast<size_t>(m_blocks), BlockCounts{});
    m_blockTies.assign(static_cast<size_t>(m_blocks), {});
    m_groupCounts.assign(static_cast<size_t>(m_groups), GroupCounts{});
    for (int block = 0; block < m_blocks; ++block) {
        // Summed in locals: adding into the tables in memory would chain every slot on a store.
        BlockCounts moved{};
        std::array<uint8_t, k_skippedBinades>& ties = m_blockTies[static_cast<size_t>(block)];
        for (int slot = BlockBegin(block); slot < BlockEnd(block); ++slot) {
            const size_t v = static_cast<size_t>(m_valueOfSlot[static_cast<size_t>(slot)]);
            // Unrolled so that the counts stay in registers from slot to slot.
#pragma GCC unroll 16
            for (int j = 0; j < k_skippedBinades; ++j) moved.units[j] += m_valueUnits[v].units[j];
            if (m_valueTie[v] >= 0) ++ties[static_cast<size_t>(m_valueTie[v])];
        }
        m_blockUnits[static_cast<size_t>(block)] = moved;
        GroupCounts& group = m_groupCounts[static_cast<size_t>(block >> k_groupBits)];
        for (int j = 0; j < k_skippedBinades; ++j) {
            group.units[j] += moved.units[j];
            if (ties[static_cast<size_t>(j)] != 0) group.tied[j] |= uint64_t{1} << (block & 63);
        }
    }
}

int SequentialWeights::BlockEnd(int block) const { return std::min(Size(), (block + 1) << k_blockBits); }

void SequentialWeights::Clear(int slot) {
    if (slot < 0 || slot >= Size())
        throw std::out_of_range(fmt::format("SequentialWeights::Clear: slot {} outside 0..{}", slot, Size() - 1));
    float& w = m_weights[static_cast<size_t>(slot)];
    if (w == 0.0f) return;
    w = 0.0f;
    const int block = slot >> k_blockBits;
    m_cleanBlocks = std::min(m_cleanBlocks, block);
    const size_t value = static_cast<size_t>(m_valueOfSlot[static_cast<size_t>(slot)]);
    m_valueOfSlot[static_cast<size_t>(slot)] = static_cast<int32_t>(m_values.size() - 1);
    const size_t b = static_cast<size_t>(block);
    GroupCounts& group = m_groupCounts[b >> k_groupBits];
    const BlockCounts& units = m_valueUnits[value];
    for (int j = 0; j < k_skippedBinades; ++j) {
        m_blockUnits[b].units[j] -= units.units[j];
        group.units[j] -= units.units[j];
    }
    if (const int8_t tie = m_valueTie[value]; tie >= 0 && --m_blockTies[b][static_cast<size_t>(tie)] == 0)
        group.tied[tie] &= ~(uint64_t{1} << (b & 63));
}

int SequentialWeights::SkippedBinade(uint32_t bits) const {
    // The sign bit is part of the exponent read here, so negative values, like zero, subnormals,
    // infinities and NaN, fall outside the binades and are never skipped with.
    const int j = static_cast<int>(bits >> 23) - 127 - k_lowestBinade - m_firstSkipped;
    return j >= 0 && j < m_skipped ? j : -1;
}

int SequentialWeights::SkipBlocks(int j, int from, int64_t room, int64_t& moved) const {
    int64_t used = 0;
    // Block by block through one group; the stop is in it when its total or a tie says so.
    const auto throughGroup = [&](int block) {
        const int group = block >> k_groupBits;
        const int end = std::min(m_blocks, (group + 1) << k_groupBits);
        const uint64_t t = m_groupCounts[static_cast<size_t>(group)].tied[j];
        for (; block < end; ++block) {
            const int64_t u = m_blockUnits[static_cast<size_t>(block)].units[j];
            if (((t >> (block & 63)) & 1) || used + u > room) break;
            used += u;
        }
        return block;
    };
    int block = from;
    if (block & ((1 << k_groupBits) - 1)) {
        block = throughGroup(block);
        if (block == m_blocks || (block & ((1 << k_groupBits) - 1)) != 0) {
            moved = used;
            return block;
        }
    }
    int group = block >> k_groupBits;
    for (; group < m_groups; ++group) {
        const GroupCounts& g = m_groupCounts[static_cast<size_t>(group)];
        if (g.tied[j] != 0 || used + g.units[j] > room) break;
        used += g.units[j];
    }
    block = group < m_groups ? throughGroup(group << k_groupBits) : m_blocks;
    moved = used;
    return block;
}

float SequentialWeights::Sum() {
    float value = 0.0f;
    // Resume after the last stretch that ends before the first block cleared since the last sum.
    const auto kept = std::upper_bound(m_passed.begin(), m_passed.end(), m_cleanBlocks,
                                       [](int clean, const Passed& p) { return clean < p.endBlock; });
    m_passed.erase(kept, m_passed.end());
    int block = m_passed.empty() ? 0 : m_passed.back().endBlock;
    if (!m_passed.empty()) value = m_passed.back().value;
    while (block < m_blocks) {
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        if (const int j = SkippedBinade(bits); j >= 0) {
            const int64_t units = static_cast<int64_t>(bits & k_mantissaMask) | k_binadeStart;
            int64_t moved = 0;
            const int stop = SkipBlocks(j, block, k_binadeEnd - 1 - units, moved);
            if (stop > block) {
                value = WithUnits(bits, units + moved);
                block = stop;
                m_passed.push_back({block, value});
                if (block == m_blocks) break;
            }
        }
        // A local copy keeps the running value in a register instead of storing it at each step.
        float v = value;
        for (int slot = BlockBegin(block); slot < BlockEnd(block); ++slot) v += m_weights[static_cast<size_t>(slot)];
        value = v;
        m_passed.push_back({++block, value});
    }
    m_cleanBlocks = m_blocks;
    return value;
}

int SequentialWeights::FirstSlotReaching(float value) {
    // The skips rely on the value being above 0; from 0 or below (or NaN) the loop settles it at
    // the first nonzero slot.
    if (!(value > 0.0f)) {
        for (int slot = 0; slot < Size(); ++slot) {
            const float w = m_weights[static_cast<size_t>(slot)];
            if (w == 0.0f) continue;
            value -= w;
            if (value <= 0.0f) return slot;
        }
        return -1;
    }
    int block = 0;
    while (block < m_blocks) {
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        if (const int j = SkippedBinade(bits); j >= 0) {
            // Every step must end at 2^e + one unit or above to have rounded in this binade.
            const int64_t units = static_cast<int64_t>(bits & k_mantissaMask) | k_binadeStart;
            int64_t moved = 0;
            const int stop = SkipBlocks(j, block, units - k_binadeStart - 1, moved);
            if (stop > block) {
                value = WithUnits(bits, units - moved);
                block = stop;
                if (block == m_blocks) return -1;
            }
        }
        // The value is above 0 here, so a weight of 0 leaves it above 0 and needs no test.
        float v = value;
        for (int slot = BlockBegin(block); slot < BlockEnd(block); ++slot) {
            v -= m_weights[static_cast<size_t>(slot)];
            if (v <= 0.0f) return slot;
        }
        value = v;
        ++block;
    }
    return -1;
}

}  // namespace Orvane::Environment
