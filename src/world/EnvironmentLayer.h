#pragma once
// A byte layer over the level's grid: one byte per cell in one flat array of Width x Height
// bytes, cell (x, y) at x + y * Width, x to the right and y upwards. The level's wall layer says
// what each cell is made of; the other layers (block life, front faces, shadows) are computed from
// it. Passes over a whole layer run x in the outer loop and y in the inner loop.
//
// The plain accessors check their index: a cell outside the grid (or an index outside the array)
// throws std::out_of_range instead of reading or writing another row's cell. SafeGetBlock is for
// callers that may leave the grid on purpose: it gives no value there.

#include "src/data/EnvironmentGeneratorSO.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Orvane::Environment {

class WallLayer;

class EnvironmentLayer {
public:
    // All cells 0. Throws std::invalid_argument without data. A computed layer is given the wall
    // layer it is computed from, which must outlive it.
    explicit EnvironmentLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer* walls = nullptr);
    virtual ~EnvironmentLayer() = default;
    EnvironmentLayer(const EnvironmentLayer&) = delete;
    EnvironmentLayer& operator=(const EnvironmentLayer&) = delete;

    // Fills the whole layer (each kind its own way).
    virtual void GenerateLayer() = 0;

    int Width() const { return m_data->Width; }
    int Height() const { return m_data->Height; }
    int Length() const { return static_cast<int>(m_layer.size()); }

    uint8_t GetBlock(int index) const;
    uint8_t GetBlock(int x, int y) const;
    uint8_t GetBlock(engine::Vector2Int cell) const { return GetBlock(cell.x, cell.y); }
    void SetBlock(int index, uint8_t block);
    void SetBlock(int x, int y, uint8_t block);
    void SetBlock(engine::Vector2Int cell, uint8_t block) { SetBlock(cell.x, cell.y, block); }

    // No value when x < 0, y < 0, x >= Width or y >= Height.
    std::optional<uint8_t> SafeGetBlock(int x, int y) const;
    std::optional<uint8_t> SafeGetBlock(engine::Vector2Int cell) const { return SafeGetBlock(cell.x, cell.y); }

    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    // Every cell at once, in index order (a snapshot is one copy, not a call per cell).
    std::span<const uint8_t> Cells() const { return m_layer; }

protected:
    const EnvironmentGeneratorSO& Data() const { return *m_data; }

    // The wall layer this layer is computed from. Throws std::logic_error for a layer given none.
    const WallLayer& Walls() const;

private:
    int IndexOf(int x, int y) const;

    std::vector<uint8_t> m_layer;
    std::shared_ptr<const EnvironmentGeneratorSO> m_data;
    const WallLayer* m_walls;
};

}  // namespace Orvane::Environment
