#include "src/world/HeatmapSearch.h"

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Orvane::Environment {

namespace {

// A queued cell. No member initialisers, so that the queue can be left uninitialised.
struct QueuedCell {
    int32_t x;
    int32_t y;
};

}  // namespace

std::vector<int32_t> HeatmapSearch::Build(std::span<const uint8_t> cells, int width, int height, engine::Vector2Int start) {
    if (width < 0 || height < 0 || static_cast<int64_t>(width) * height != static_cast<int64_t>(cells.size()))
        throw std::invalid_argument(
            fmt::format("HeatmapSearch: {} cells do not make a {} x {} grid", cells.size(), width, height));
    if (start.x < 0 || start.y < 0 || start.x >= width || start.y >= height)
        throw std::out_of_range(
            fmt::format("HeatmapSearch: the start cell ({}, {}) lies outside the {} x {} grid", start.x, start.y, width, height));

    const size_t count = cells.size();
    std::vector<int32_t> heat(count, k_unreachable);
    // Which cells are still open to the search, one byte each (a quarter of the heat's size, so
    // it stays in the nearer caches): a wall or a reached cell is non-zero.
    std::vector<uint8_t> closed(cells.begin(), cells.end());
    // Each cell is queued at most once, so the grid's size is enough; left uninitialised on purpose.
    // The queue holds one depth after the other, so the depth is counted per stretch, not per cell.
    const auto queue = std::make_unique_for_overwrite<QueuedCell[]>(count);
    size_t head = 0;
    size_t tail = 0;
    const size_t startIndex = static_cast<size_t>(start.x) + static_cast<size_t>(start.y) * static_cast<size_t>(width);
    heat[startIndex] = 0;
    closed[startIndex] = 1;
    queue[tail++] = {start.x, start.y};

    const auto w = static_cast<ptrdiff_t>(width);
    int32_t* const h = heat.data();
    uint8_t* const shut = closed.data();
    size_t depthEnd = tail;
    int32_t next = 1;
    while (head < tail) {
        if (head == depthEnd) {
            depthEnd = tail;
            ++next;
        }
        const QueuedCell p = queue[head++];
        const ptrdiff_t i = p.x + p.y * w;
        // Up, right, down, left.
        if (p.y + 1 < height && shut[i + w] == 0) {
            shut[i + w] = 1;
            h[i + w] = next;
            queue[tail++] = {p.x, p.y + 1};
        }
        if (p.x + 1 < width && shut[i + 1] == 0) {
            shut[i + 1] = 1;
            h[i + 1] = next;
            queue[tail++] = {p.x + 1, p.y};
        }
        if (p.y > 0 && shut[i - w] == 0) {
            shut[i - w] = 1;
            h[i - w] = next;
            queue[tail++] = {p.x, p.y - 1};
        }
        if (p.x > 0 && shut[i - 1] == 0) {
            shut[i - 1] = 1;
            h[i - 1] = next;
            queue[tail++] = {p.x - 1, p.y};
        }
    }
    return heat;
}

}  // namespace Orvane::Environment
