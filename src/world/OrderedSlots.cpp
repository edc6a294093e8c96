/*
 * Keeps one bit per slot plus counts per group, which Remove lowers together so that Kth can skip
 * whole groups.
 */
#include "src/world/OrderedSlots.h"

#include <stdexcept>
#include <string>

namespace Orvane::Environment {

OrderedSlots::OrderedSlots(int size) : m_size(size < 0 ? 0 : size), m_count(m_size) {
    const size_t words = (static_cast<size_t>(m_size) + 63) / 64;
    m_bits.assign(words, ~uint64_t{0});
    // Bits past the last slot must be 0 or they would count as slots: size 70 keeps the low 6 bits
    // of word 1.
    if (m_size % 64 != 0) m_bits.back() = (uint64_t{1} << (m_size % 64)) - 1;
    m_remaining.assign((words + k_groupWords - 1) / k_groupWords, 0);
    for (size_t word = 0; word < words; ++word) m_remaining[word / k_groupWords] += std::popcount(m_bits[word]);
}

int OrderedSlots::Kth(int k) const {
    if (k < 0 || k >= m_count)
        throw std::out_of_range("OrderedSlots::Kth: " + std::to_string(k) + " outside 0.." + std::to_string(m_count - 1));
    size_t group = 0;
    while (k >= m_remaining[group]) k -= m_remaining[group++];
    size_t word = group * k_groupWords;
    while (k >= std::popcount(m_bits[word])) k -= std::popcount(m_bits[word++]);
    uint64_t bits = m_bits[word];
    // Each pass drops the lowest set bit: 0b10110 with k = 1 becomes 0b10100, giving bit 2.
    for (; k > 0; --k) bits &= bits - 1;
    return static_cast<int>(word * 64) + std::countr_zero(bits);
}

bool OrderedSlots::Remove(int slot) {
    // A repeated removal must not lower the counts twice.
    if (!Contains(slot)) return false;
    const size_t word = static_cast<size_t>(slot) >> 6;
    m_bits[word] &= ~(uint64_t{1} << (slot & 63));
    --m_remaining[word / k_groupWords];
    --m_count;
    return true;
}

}  // namespace Orvane::Environment
