#pragma once
// A rectangular grid of booleans read cell by cell at (column, row), row 0 being the top row.
// Data files write it as rows of text, top row first: '#' is true, '.' is false, e.g.
//   ["#..#", "...."]   (4 columns, 2 rows)

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Orvane::Environment {

class BoolGrid {
public:
    BoolGrid() = default;
    // Throws std::invalid_argument on rows of different lengths or another character than '#'
    // and '.'; the message says which row and column.
    static BoolGrid FromRows(const std::vector<std::string>& rows);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    bool Contains(int column, int row) const { return column >= 0 && column < m_columns && row >= 0 && row < m_rows; }
    bool Contains(engine::Vector2Int cell) const { return Contains(cell.x, cell.y); }
    // Throws std::out_of_range outside the grid.
    bool Get(int column, int row) const;

    static constexpr char k_true = '#';
    static constexpr char k_false = '.';

private:
    int m_columns = 0;
    int m_rows = 0;
    std::vector<bool> m_cells;  // row after row, top row first
};

}  // namespace Orvane::Environment
