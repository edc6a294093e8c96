#pragma once
// An ordered set of the slots 0 .. n - 1 that starts full and only loses slots. It keeps the order
// of the slots, finds the k-th remaining slot and removes a slot in O(log n), so a list that is
// drawn from by index and shrinks one cell at a time (the generation's dirt list) stays cheap on
// large maps without losing its order.

#include <cstdint>
#include <vector>

namespace Orvane::Environment {

class FenwickOrder {
public:
    FenwickOrder() = default;
    // Every slot of 0 .. size - 1 present.
    explicit FenwickOrder(int size);

    int Size() const { return static_cast<int>(m_present.size()); }
    int Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    bool Contains(int slot) const { return slot >= 0 && slot < Size() && m_present[slot] != 0; }

    // The k-th remaining slot in slot order, k from 0. Throws std::out_of_range unless 0 <= k < Count().
    int Kth(int k) const;
    // Removes the slot; returns whether it was present.
    bool Remove(int slot);

    // The remaining slots in order (O(n)).
    template <typename F> void ForEach(F&& f) const {
        for (int i = 0; i < Size(); ++i)
            if (m_present[i]) f(i);
    }

private:
    std::vector<int32_t> m_tree;  // 1-based partial sums of m_present
    std::vector<uint8_t> m_present;
    int m_count = 0;
    int m_topBit = 0;  // highest power of two <= size, for the k-th search
};

}  // namespace Orvane::Environment
