#include "engine/physics/internal/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Cell coordinates stay far from the integer limits whatever the bounds (huge or not finite).
int32_t CellCoord(float v, float inverseCellSize) {
    const float c = std::floor(v * inverseCellSize);
    if (!(c > -1e9f)) return -1000000000;
    if (!(c < 1e9f)) return 1000000000;
    return static_cast<int32_t>(c);
}

}  // namespace

BroadPhaseGrid::BroadPhaseGrid(float cellSize, int bucketCountLog2)
    : m_cellSize(cellSize), m_inverseCellSize(1.0f / cellSize),
      m_bucketMask((size_t{1} << bucketCountLog2) - 1), m_buckets(size_t{1} << bucketCountLog2) {
    if (!(cellSize > 0.0f)) throw std::invalid_argument("broad phase cell size must be positive");
}

BroadPhaseGrid::CellSpan BroadPhaseGrid::SpanOf(const Bounds2D& b) const {
    return {CellCoord(b.min.x, m_inverseCellSize), CellCoord(b.min.y, m_inverseCellSize),
            CellCoord(b.max.x, m_inverseCellSize), CellCoord(b.max.y, m_inverseCellSize)};
}

size_t BroadPhaseGrid::Bucket(int32_t x, int32_t y) const {
    const uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full);
    return static_cast<size_t>(h ^ (h >> 29)) & m_bucketMask;
}

void BroadPhaseGrid::Place(uint32_t id) {
    EntryState& e = m_entries[id];
    e.large = e.span.Count() > k_maxCellsPerEntry;
    if (e.large) {
        m_large.push_back(id);
        return;
    }
    for (int32_t x = e.span.x0; x <= e.span.x1; ++x)
        for (int32_t y = e.span.y0; y <= e.span.y1; ++y) m_buckets[Bucket(x, y)].push_back({id, x, y});
}

void BroadPhaseGrid::Unplace(uint32_t id) {
    EntryState& e = m_entries[id];
    if (e.large) {
        m_large.erase(std::find(m_large.begin(), m_large.end(), id));
        return;
    }
    for (int32_t x = e.span.x0; x <= e.span.x1; ++x)
        for (int32_t y = e.span.y0; y <= e.span.y1; ++y) {
            auto& bucket = m_buckets[Bucket(x, y)];
            for (size_t i = 0; i < bucket.size(); ++i)
                if (bucket[i].id == id && bucket[i].x == x && bucket[i].y == y) {
                    bucket[i] = bucket.back();
                    bucket.pop_back();
                    break;
                }
        }
}

void BroadPhaseGrid::Insert(uint32_t id, const Bounds2D& bounds) {
    if (id >= m_entries.size()) m_entries.resize(id + 1);
    if (m_entries[id].present) Unplace(id);
    m_entries[id].span = SpanOf(bounds);
    m_entries[id].present = true;
    Place(id);
}

void BroadPhaseGrid::Update(uint32_t id, const Bounds2D& bounds) {
    if (!Contains(id)) {
        Insert(id, bounds);
        return;
    }
    const CellSpan span = SpanOf(bounds);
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
    for (auto& bucket : m_buckets) bucket.clear();
    m_large.clear();
    m_entries.clear();
}

void BroadPhaseGrid::Query(const Bounds2D& bounds, std::vector<uint32_t>& out) {
    if (++m_queryMark == 0) {
        for (auto& e : m_entries) e.mark = 0;
        m_queryMark = 1;
    }
    const uint32_t mark = m_queryMark;
    const CellSpan span = SpanOf(bounds);
    const auto take = [&](uint32_t id) {
        EntryState& e = m_entries[id];
        if (e.mark == mark) return;
        e.mark = mark;
        out.push_back(id);
    };
    for (uint32_t id : m_large) {
        const CellSpan& s = m_entries[id].span;
        if (s.x0 <= span.x1 && span.x0 <= s.x1 && s.y0 <= span.y1 && span.y0 <= s.y1) take(id);
    }
    // A query wider than the bucket table visits every bucket once instead of every cell.
    if (span.Count() > static_cast<int64_t>(m_buckets.size())) {
        for (const auto& bucket : m_buckets)
            for (const Item& it : bucket)
                if (it.x >= span.x0 && it.x <= span.x1 && it.y >= span.y0 && it.y <= span.y1) take(it.id);
        return;
    }
    for (int32_t x = span.x0; x <= span.x1; ++x)
        for (int32_t y = span.y0; y <= span.y1; ++y)
            for (const Item& it : m_buckets[Bucket(x, y)])
                if (it.x == x && it.y == y) take(it.id);
}

}  // namespace engine
