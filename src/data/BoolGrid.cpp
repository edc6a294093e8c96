/*
 * Builds a fixed grid of flags from text rows and reads it back by column and row. FromRows stores
 * the cells row after row in one vector, and Get relies on that layout.
 */
#include "src/data/BoolGrid.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvane::Environment {

BoolGrid BoolGrid::FromRows(const std::vector<std::string>& rows) {
    BoolGrid grid;
    grid.m_rows = static_cast<int>(rows.size());
    // Row 0 sets the width that the other rows must match; no rows at all gives a 0 x 0 grid.
    grid.m_columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    grid.m_cells.reserve(static_cast<size_t>(grid.m_rows) * static_cast<size_t>(grid.m_columns));
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        if (row.size() != static_cast<size_t>(grid.m_columns))
            throw std::invalid_argument(
                fmt::format("row {} has {} cells but row 0 has {}: every row needs the same length", r, row.size(), grid.m_columns));
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c] != k_true && row[c] != k_false)
                throw std::invalid_argument(fmt::format("row {}, column {}: '{}' is neither '{}' (kept) nor '{}' (hollow)", r,
                                                        c, row[c], k_true, k_false));
            grid.m_cells.push_back(row[c] == k_true);
        }
    }
    return grid;
}

bool BoolGrid::Get(int column, int row) const {
    // In a grid 4 wide, column 4 of row 0 would otherwise read index 4, the first cell of row 1.
    if (!Contains(column, row))
        throw std::out_of_range(fmt::format("cell ({}, {}) is outside the {} x {} grid", column, row, m_columns, m_rows));
    // With 4 columns, column 2 of row 1 is index 1 * 4 + 2 = 6.
    return m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)];
}

}  // namespace Orvane::Environment
