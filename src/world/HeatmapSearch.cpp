#include "src/world/HeatmapSearch.h"

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Orvane::Environment {

namespace {

// An empty cell not reached yet. Walls start as unreachable, so that the search looks at one value
// per neighbour; what is still unreached at the end becomes unreachable too.
constexpr int32_t k_unvisited = -1;

}  // namespace

std::vector<int32_t> HeatmapSearch::Build(std::span<const uint8_t> cells, int width, int height, engine::Vector2Int start) {
    if (width < 0 || height < 0 || static_cast<int64_t>(width) * height != static_cast<int64_t>(cells.size()))
        throw std::invalid_argument(
            fmt::format("HeatmapSearch: {} cells do not make a {} x {} grid", cells.size(), width, height));
    if (start.x < 0 || start.y < 0 || start.x >= width || start.y >= height)
        throw std::out_of_range(
            fmt::format("HeatmapSearch: the start cell ({}, {}) lies outside the {} x {} grid", start.x, start.y, width, height));

    const size_t count = cells.size();
    std::vector<int32_t> heat(count);
    for (size_t i = 0; i < count; ++i) heat[i] = cells[i] == 0 ? k_unvisited : k_unreachable;

    // Each cell is queued at most once, so the grid's size is enough; left uninitialised on purpose.
    const auto queue = std::make_unique_for_overwrite<PositionDepth[]>(count);
    size_t head = 0;
    size_t tail = 0;
    const size_t startIndex = static_cast<size_t>(start.x) + static_cast<size_t>(start.y) * static_cast<size_t>(width);
    heat[startIndex] = 0;
    queue[tail++] = {start, 0};

    const auto w = static_cast<ptrdiff_t>(width);
    int32_t* const h = heat.data();
    while (head < tail) {
        const PositionDepth entry = queue[head++];
        const engine::Vector2Int p = entry.Position;
        const ptrdiff_t i = p.x + p.y * w;
        const int32_t next = entry.Depth + 1;
        // Up, right, down, left.
        if (p.y + 1 < height && h[i + w] == k_unvisited) {
            h[i + w] = next;
            queue[tail++] = {{p.x, p.y + 1}, next};
        }
        if (p.x + 1 < width && h[i + 1] == k_unvisited) {
            h[i + 1] = next;
            queue[tail++] = {{p.x + 1, p.y}, next};
        }
        if (p.y > 0 && h[i - w] == k_unvisited) {
            h[i - w] = next;
            queue[tail++] = {{p.x, p.y - 1}, next};
        }
        if (p.x > 0 && h[i - 1] == k_unvisited) {
            h[i - 1] = next;
            queue[tail++] = {{p.x - 1, p.y}, next};
        }
    }

    for (int32_t& value : heat)
        if (value == k_unvisited) value = k_unreachable;
    return heat;
}

}  // namespace Orvane::Environment
