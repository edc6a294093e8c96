#pragma once
// The broad phase of the collider queries: a uniform grid over the plane, hashed into a fixed set of
// buckets, that finds the entries whose bounds may meet a query's bounds. An entry covering more
// than k_maxCellsPerEntry cells sits in a separate list that every query scans, so one huge
// collider does not fill thousands of buckets. Ids are small dense integers chosen by the owner.
// The order of the ids it reports is unspecified; the owner sorts them.

#include "engine/physics/Geometry2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class BroadPhaseGrid {
public:
    static constexpr int k_maxCellsPerEntry = 64;

    explicit BroadPhaseGrid(float cellSize = 4.0f, int bucketCountLog2 = 12);

    void Insert(uint32_t id, const Bounds2D& bounds);
    // Moves the entry only when the cells it covers changed.
    void Update(uint32_t id, const Bounds2D& bounds);
    void Remove(uint32_t id);
    void Clear();
    bool Contains(uint32_t id) const { return id < m_entries.size() && m_entries[id].present; }

    // Appends every id whose cells meet `bounds`, each once.
    void Query(const Bounds2D& bounds, std::vector<uint32_t>& out);

private:
    struct CellSpan {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
        bool operator==(const CellSpan&) const = default;
        int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
    };
    struct Item {
        uint32_t id;
        int32_t x;
        int32_t y;
    };
    struct EntryState {
        CellSpan span;
        bool present = false;
        bool large = false;
        uint32_t mark = 0;
    };

    CellSpan SpanOf(const Bounds2D& b) const;
    size_t Bucket(int32_t x, int32_t y) const;
    void Place(uint32_t id);
    void Unplace(uint32_t id);

    float m_cellSize;
    float m_inverseCellSize;
    size_t m_bucketMask;
    std::vector<std::vector<Item>> m_buckets;
    std::vector<uint32_t> m_large;
    std::vector<EntryState> m_entries;
    uint32_t m_queryMark = 0;
};

}  // namespace engine
