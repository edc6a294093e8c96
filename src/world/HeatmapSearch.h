#pragma once
// The breadth-first search behind the navigation heatmap: for every cell of a grid, the number of
// side steps through empty cells (value 0) to a start cell. Pure: it reads only the cells it is
// given and writes only the array it returns, so a worker may run it on its own copy of a layer.
//
// Each cell enters the queue at most once, when it is first reached, which gives the same depths
// as a queue that drops the later, deeper entries of a cell on their dequeue. A build makes three
// allocations of the grid's size (the returned array, a byte per cell of what is still open to
// the search, the queue of cells) and nothing per expanded cell.

#include "engine/core/Math.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Orvane::Environment {

class HeatmapSearch {
public:
    // The heat of a cell that the start cannot be reached from (walls included).
    static constexpr int32_t k_unreachable = std::numeric_limits<int32_t>::max();

    HeatmapSearch() = delete;

    // Heat per cell of a width x height grid, index x + y * width. The start gets 0 whether or not
    // it is empty; every other cell is entered only when it is empty. Throws std::invalid_argument
    // when the cells are not width x height, std::out_of_range when the start lies outside the grid.
    static std::vector<int32_t> Build(std::span<const uint8_t> cells, int width, int height, engine::Vector2Int start);
};

}  // namespace Orvane::Environment
