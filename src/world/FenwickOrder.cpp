/*
 * Counts the remaining slots in a Fenwick tree, where node i covers the i & -i slots that end at
 * slot i - 1. Kth walks down the tree by halving steps and Remove walks up it. Both need the tree,
 * m_present and m_count to agree.
 */
#include "src/world/FenwickOrder.h"

#include <stdexcept>
#include <string>

namespace Orvane::Environment {

FenwickOrder::FenwickOrder(int size) : m_tree(static_cast<size_t>(size < 0 ? 0 : size) + 1, 0), m_present(m_tree.size() - 1, 1) {
    m_count = Size();
    // Linear build: each node adds itself to its parent once.
    for (int i = 1; i <= m_count; ++i) {
        // Smaller nodes have already added their sums: with size 4, node 4 receives 2 from node 2
        // and 1 from node 3, then its own 1.
        m_tree[i] += 1;
        const int parent = i + (i & -i);
        if (parent <= m_count) m_tree[parent] += m_tree[i];
    }
    m_topBit = 1;
    while (m_topBit * 2 <= m_count) m_topBit *= 2;
}

int FenwickOrder::Kth(int k) const {
    if (k < 0 || k >= m_count)
        throw std::out_of_range("FenwickOrder::Kth: " + std::to_string(k) + " outside 0.." + std::to_string(m_count - 1));
    int pos = 0;
    int remaining = k + 1;
    // With slot 1 of four removed, Kth(1) starts with remaining 2: node 4 holds 3 and is refused,
    // node 2 holds 1 and is taken, node 3 holds 1 and is refused, giving slot 2.
    for (int step = m_topBit; step > 0; step /= 2) {
        const int next = pos + step;
        if (next < static_cast<int>(m_tree.size()) && m_tree[next] < remaining) {
            pos = next;
            remaining -= m_tree[next];
        }
    }
    return pos;  // 1-based pos + 1, less one
}

bool FenwickOrder::Remove(int slot) {
    if (!Contains(slot)) return false;
    m_present[slot] = 0;
    --m_count;
    for (int i = slot + 1; i < static_cast<int>(m_tree.size()); i += i & -i) m_tree[i] -= 1;
    return true;
}

}  // namespace Orvane::Environment
