#include "engine/physics/internal/BroadPhaseGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Bounds2D;
using engine::BroadPhaseGrid;

std::vector<uint32_t> Found(BroadPhaseGrid& grid, Bounds2D b) {
    std::vector<uint32_t> out;
    grid.Query(b, out);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(BroadPhaseGrid, FindsEachEntryOnceWhereverItIs) {
    BroadPhaseGrid grid(1.0f, 4);  // 16 buckets: distant cells share buckets
    grid.Insert(0, {{0.2f, 0.2f}, {2.8f, 2.8f}});         // nine cells
    grid.Insert(1, {{100.1f, 100.1f}, {100.2f, 100.2f}});  // far away, same buckets as some above
    grid.Insert(2, {{-500.0f, -500.0f}, {500.0f, 500.0f}}); // huge: kept apart from the buckets

    EXPECT_EQ(Found(grid, {{0.0f, 0.0f}, {3.0f, 3.0f}}), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(Found(grid, {{100.0f, 100.0f}, {100.5f, 100.5f}}), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(Found(grid, {{1000.0f, 1000.0f}, {1001.0f, 1001.0f}}), (std::vector<uint32_t>{}));
    EXPECT_EQ(Found(grid, {{-1e9f, -1e9f}, {1e9f, 1e9f}}), (std::vector<uint32_t>{0, 1, 2}));

    grid.Update(1, {{1.5f, 1.5f}, {1.6f, 1.6f}});
    EXPECT_EQ(Found(grid, {{1.0f, 1.0f}, {2.0f, 2.0f}}), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(Found(grid, {{100.0f, 100.0f}, {100.5f, 100.5f}}), (std::vector<uint32_t>{2}));

    grid.Remove(0);
    grid.Remove(2);
    EXPECT_EQ(Found(grid, {{0.0f, 0.0f}, {3.0f, 3.0f}}), (std::vector<uint32_t>{1}));
    EXPECT_FALSE(grid.Contains(0));
}

// Queries hand back ascending ids without the caller sorting, whether the ids lie close together
// or far apart, and a long entry kept in the coarse grid is found only where its bounds reach.
TEST(BroadPhaseGrid, ReportsIdsInOrderAndOnlyWhereTheBoundsMeet) {
    BroadPhaseGrid grid(1.0f, 6);
    const std::vector<uint32_t> ids = {9000, 70, 3, 64, 65, 0, 129};
    for (uint32_t id : ids) grid.Insert(id, {{0.5f, 0.5f}, {0.6f, 0.6f}});
    grid.Insert(200, {{0.0f, 0.0f}, {100.0f, 0.7f}});  // 100 cells long: the coarse grid
    grid.Insert(201, {{2.0f, 0.0f}, {100.0f, 0.7f}});  // same coarse cells, not reaching the query

    std::vector<uint32_t> out = {77};  // what was there stays in front
    grid.Query({{0.0f, 0.0f}, {1.0f, 1.0f}}, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{77, 0, 3, 64, 65, 70, 129, 200, 9000}));

    grid.Remove(9000);
    out.clear();
    grid.Query({{0.0f, 0.0f}, {1.0f, 1.0f}}, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{0, 3, 64, 65, 70, 129, 200}));
    out.clear();
    grid.Query({{50.0f, 0.5f}, {50.5f, 0.6f}}, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{200, 201}));
}

}  // namespace
