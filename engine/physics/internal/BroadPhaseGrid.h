#pragma once
// The broad phase of the collider queries: a uniform grid over the plane, hashed into a fixed set of
// buckets, that finds the entries whose bounds meet a query's bounds (edges touching count). An entry covering more
// than k_maxCellsPerEntry cells sits in a second, k_coarseFactor times coarser grid instead, so one
// long collider does not fill dozens of buckets nor get scanned by every query; one covering more
// than k_maxCellsPerEntry coarse cells sits in a list that every query scans. Ids are small dense
// integers chosen by the owner. Queries report ids in ascending order.

#include "engine/physics/Geometry2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class BroadPhaseGrid {
public:
    static constexpr int k_maxCellsPerEntry = 64;
    static constexpr int k_coarseFactorLog2 = 2;
    static constexpr int k_coarseFactor = 1 << k_coarseFactorLog2;

    explicit BroadPhaseGrid(float cellSize = 4.0f, int bucketCountLog2 = 12);

    void Insert(uint32_t id, const Bounds2D& bounds);
    // Moves the entry to other cells only when the cells it covers changed.
    void Update(uint32_t id, const Bounds2D& bounds);
    void Remove(uint32_t id);
    void Clear();
    bool Contains(uint32_t id) const { return id < m_entries.size() && m_entries[id].present; }

    // Appends every id whose bounds meet `bounds`, each once, in ascending order.
    void Query(const Bounds2D& bounds, std::vector<uint32_t>& out);

private:
    struct CellSpan {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
        bool operator==(const CellSpan&) const = default;
        int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
        bool Meets(const CellSpan& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
        CellSpan Coarse() const {
            return {x0 >> k_coarseFactorLog2, y0 >> k_coarseFactorLog2, x1 >> k_coarseFactorLog2, y1 >> k_coarseFactorLog2};
        }
    };
    struct Item {
        uint32_t id;
        int32_t x;
        int32_t y;
    };
    // One grid level: cell lists hashed into buckets.
    struct Level {
        std::vector<std::vector<Item>> buckets;
        size_t mask = 0;

        explicit Level(int bucketCountLog2);
        std::vector<Item>& At(int32_t x, int32_t y) { return buckets[Bucket(x, y)]; }
        size_t Bucket(int32_t x, int32_t y) const;
        void Add(uint32_t id, const CellSpan& span);
        void Drop(uint32_t id, const CellSpan& span);
    };
    enum class Tier : uint8_t { Fine, Coarse, Huge };
    struct EntryState {
        Bounds2D bounds{};
        CellSpan span;  // fine cells
        bool present = false;
        Tier tier = Tier::Fine;
    };

    CellSpan SpanOf(const Bounds2D& b) const;
    void Place(uint32_t id);
    void Unplace(uint32_t id);
    void Take(uint32_t id, std::vector<uint32_t>& out) {
        const size_t word = id >> 6;
        const uint64_t bit = uint64_t{1} << (id & 63);
        if (m_taken[word] & bit) return;
        m_taken[word] |= bit;
        m_takenLo = word < m_takenLo ? word : m_takenLo;
        m_takenHi = word > m_takenHi ? word : m_takenHi;
        out.push_back(id);
    }
    template <typename Visit> static void Scan(const Level& level, const CellSpan& span, Visit&& visit);

    float m_inverseCellSize;
    Level m_fine;
    Level m_coarse;
    std::vector<uint32_t> m_huge;
    std::vector<EntryState> m_entries;
    // One bit per id, set while a query runs: each id is reported once, and a query whose ids lie
    // close together reads them back in order from the bits instead of sorting them.
    std::vector<uint64_t> m_taken;
    size_t m_takenLo = 0;
    size_t m_takenHi = 0;
};

}  // namespace engine
