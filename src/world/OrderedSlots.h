#pragma once
// An ordered set of the slots 0 .. n - 1 that starts full and only loses slots. It keeps the order
// of the slots, removes a slot in O(1) and finds the k-th remaining slot by counting whole groups
// of slots, so a list that is drawn from by index and shrinks one cell at a time (the
// generation's dirt list) stays cheap on large maps without losing its order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Environment {

class OrderedSlots {
public:
    OrderedSlots() = default;
    // Every slot of 0 .. size - 1 present.
    explicit OrderedSlots(int size);

    int Size() const { return m_size; }
    int Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    bool Contains(int slot) const {
        return slot >= 0 && slot < m_size && ((m_bits[static_cast<size_t>(slot) >> 6] >> (slot & 63)) & 1) != 0;
    }

    // The k-th remaining slot in slot order, k from 0. Throws std::out_of_range unless 0 <= k < Count().
    int Kth(int k) const;
    // Removes the slot; returns whether it was present.
    bool Remove(int slot);

    // The remaining slots in order (O(n)).
    template <typename F> void ForEach(F&& f) const {
        for (size_t word = 0; word < m_bits.size(); ++word)
            for (uint64_t rest = m_bits[word]; rest != 0; rest &= rest - 1)
                f(static_cast<int>(word * 64) + std::countr_zero(rest));
    }

private:
    static constexpr int k_groupWords = 8;  // 512 slots per counted group

    std::vector<uint64_t> m_bits;     // one bit per slot
    std::vector<int32_t> m_remaining; // per group, its slots still present
    int m_size = 0;
    int m_count = 0;
};

}  // namespace Orvane::Environment
