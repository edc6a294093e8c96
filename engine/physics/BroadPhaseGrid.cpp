/*
 * Finds the boxes that overlap a query box by hashing grid cells into fixed bucket tables. Insert
 * and Update turn bounds into a span of cells, and Place files the id in the fine grid, the coarse
 * grid or the m_huge list, taking the first that fits k_maxCellsPerEntry. Unplace undoes this from
 * the stored span and tier, so neither may change while an entry is filed. Query gathers
 * candidates from all three and tests their real bounds. It works in the shared m_taken bits, so
 * two queries must not run on one grid at the same time.
 */
#include "engine/physics/internal/BroadPhaseGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// Cell coordinates stay far from the integer limits whatever the bounds (huge or not finite).
int32_t CellCoord(float v, float inverseCellSize) {
    const float c = std::floor(v * inverseCellSize);
    // The negated comparison also catches NaN, which ends up at the lower limit instead of
    // reaching the integer cast.
    if (!(c > -1e9f)) return -1000000000;
    if (!(c < 1e9f)) return 1000000000;
    return static_cast<int32_t>(c);
}

}  // namespace

BroadPhaseGrid::Level::Level(int bucketCountLog2)
    : buckets(size_t{1} << bucketCountLog2), mask((size_t{1} << bucketCountLog2) - 1) {}

size_t BroadPhaseGrid::Level::Bucket(int32_t x, int32_t y) const {
    const uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full);
    // The mask keeps only low bits, so higher ones are folded in first. Different cells can still
    // share a bucket, which is why items store their own x and y.
    return static_cast<size_t>(h ^ (h >> 29)) & mask;
}

void BroadPhaseGrid::Level::Add(uint32_t id, const CellSpan& span) {
    for (int32_t x = span.x0; x <= span.x1; ++x)
        for (int32_t y = span.y0; y <= span.y1; ++y) At(x, y).push_back({id, x, y});
}

// Needs the same span that Add was given. The last item fills the gap, so the order within a
// bucket is not kept.
void BroadPhaseGrid::Level::Drop(uint32_t id, const CellSpan& span) {
    for (int32_t x = span.x0; x <= span.x1; ++x)
        for (int32_t y = span.y0; y <= span.y1; ++y) {
            auto& bucket = At(x, y);
            for (size_t i = 0; i < bucket.size(); ++i)
                if (bucket[i].id == id && bucket[i].x == x && bucket[i].y == y) {
                    bucket[i] = bucket.back();
                    bucket.pop_back();
                    break;
                }
        }
}

// Visits every item of `level` in the cells of `span`.
template <typename Visit>
void BroadPhaseGrid::Scan(const Level& level, const CellSpan& span, Visit&& visit) {
    // A query wider than the bucket table visits every bucket once instead of every cell.
    if (span.Count() > static_cast<int64_t>(level.buckets.size())) {
        for (const auto& bucket : level.buckets)
            for (const Item& it : bucket)
                if (it.x >= span.x0 && it.x <= span.x1 && it.y >= span.y0 && it.y <= span.y1) visit(it);
        return;
    }
    for (int32_t x = span.x0; x <= span.x1; ++x)
        for (int32_t y = span.y0; y <= span.y1; ++y)
            for (const Item& it : level.buckets[level.Bucket(x, y)])
                if (it.x == x && it.y == y) visit(it);
}

BroadPhaseGrid::BroadPhaseGrid(float cellSize, int bucketCountLog2)
    : m_inverseCellSize(1.0f / cellSize), m_fine(bucketCountLog2), m_coarse(bucketCountLog2) {
    if (!(cellSize > 0.0f)) throw std::invalid_argument("broad phase cell size must be positive");
}

// Both ends are inclusive: with a cell size of 1, a box from 0 to 1 covers cells 0 and 1 on that
// axis.
BroadPhaseGrid::CellSpan BroadPhaseGrid::SpanOf(const Bounds2D& b) const {
    return {CellCoord(b.min.x, m_inverseCellSize), CellCoord(b.min.y, m_inverseCellSize),
            CellCoord(b.max.x, m_inverseCellSize), CellCoord(b.max.y, m_inverseCellSize)};
}

void BroadPhaseGrid::Place(uint32_t id) {
    EntryState& e = m_entries[id];
    if (e.span.Count() <= k_maxCellsPerEntry) {
        e.tier = Tier::Fine;
        m_fine.Add(id, e.span);
    } else if (e.span.Coarse().Count() <= k_maxCellsPerEntry) {
        e.tier = Tier::Coarse;
        m_coarse.Add(id, e.span.Coarse());
    } else {
        e.tier = Tier::Huge;
        m_huge.push_back(id);
    }
}

void BroadPhaseGrid::Unplace(uint32_t id) {
    EntryState& e = m_entries[id];
    switch (e.tier) {
    case Tier::Fine: m_fine.Drop(id, e.span); break;
    case Tier::Coarse: m_coarse.Drop(id, e.span.Coarse()); break;
    case Tier::Huge: m_huge.erase(std::find(m_huge.begin(), m_huge.end(), id)); break;
    }
}

void BroadPhaseGrid::Insert(uint32_t id, const Bounds2D& bounds) {
    if (id >= m_entries.size()) {
        m_entries.resize(id + 1);
        // Holds one bit per id: id 130 makes 131 entries and 131 / 64 + 1 = 3 words. The max keeps
        // the array from shrinking when ids start low again after Clear.
        m_taken.resize(std::max(m_taken.size(), m_entries.size() / 64 + 1));
    }
    // Inserting an id that is already present replaces it; its old cells must be emptied before
    // the span is overwritten.
    if (m_entries[id].present) Unplace(id);
    m_entries[id].bounds = bounds;
    m_entries[id].span = SpanOf(bounds);
    m_entries[id].present = true;
    Place(id);
}

void BroadPhaseGrid::Update(uint32_t id, const Bounds2D& bounds) {
    if (!Contains(id)) {
        Insert(id, bounds);
        return;
    }
    m_entries[id].bounds = bounds;
    const CellSpan span = SpanOf(bounds);
    // Movement within the same cells needs no table work, because Query reads the bounds stored
    // above.
    if (span == m_entries[id].span) return;
    Unplace(id);
    m_entries[id].span = span;
    Place(id);
}

void BroadPhaseGrid::Remove(uint32_t id) {
    if (!Contains(id)) return;
    Unplace(id);
    m_entries[id].present = false;
}

void BroadPhaseGrid::Clear() {
    for (auto& bucket : m_fine.buckets) bucket.clear();
    for (auto& bucket : m_coarse.buckets) bucket.clear();
    m_huge.clear();
    m_entries.clear();
}

// Appends the matching ids to out in ascending order and leaves what was already there untouched.
void BroadPhaseGrid::Query(const Bounds2D& bounds, std::vector<uint32_t>& out) {
    const size_t first = out.size();
    m_takenLo = std::numeric_limits<size_t>::max();
    m_takenHi = 0;
    const CellSpan span = SpanOf(bounds);
    // The cells only narrow the search; the bounds decide.
    const auto visit = [&](const Item& it) {
        if (m_entries[it.id].bounds.Overlaps(bounds)) Take(it.id, out);
    };
    for (uint32_t id : m_huge)
        if (m_entries[id].bounds.Overlaps(bounds)) Take(id, out);
    Scan(m_coarse, span.Coarse(), visit);
    Scan(m_fine, span, visit);

    const size_t found = out.size() - first;
    if (found == 0) return;
    // With 3 ids found the limit is 4 * 3 + 8 = 20, so ids spread over at most 21 words are read
    // from the bits; wider spreads are sorted instead.
    if (m_takenHi - m_takenLo <= 4 * found + 8) {
        // Few words to read: the bits give the ids in order, and are cleared on the way.
        size_t n = first;
        for (size_t w = m_takenLo; w <= m_takenHi; ++w) {
            // Each pass takes the lowest set bit and then clears it: bit 5 of word 2 is id 133.
            for (uint64_t bits = m_taken[w]; bits != 0; bits &= bits - 1)
                out[n++] = static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
            m_taken[w] = 0;
        }
        return;
    }
    // The next query relies on all bits being zero, so the words touched here are reset through
    // the ids found.
    for (size_t i = first; i < out.size(); ++i) m_taken[out[i] >> 6] = 0;
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace engine
