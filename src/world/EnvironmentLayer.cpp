/*
 * Holds a layer's cells in one flat array that the constructor sizes to Width x Height and fills
 * with zeros. Coordinate accessors go through IndexOf, which checks and flattens; index accessors
 * compare with the array length. SafeGetBlock does its own test and gives an empty optional where
 * the others throw.
 */
#include "src/world/EnvironmentLayer.h"


#include <fmt/format.h>

#include <stdexcept>

namespace Orvane::Environment {

EnvironmentLayer::EnvironmentLayer(std::shared_ptr<const EnvironmentGeneratorSO> data, const WallLayer* walls)
    : m_data(std::move(data)), m_walls(walls) {
    // Must come first, because the grid test below reads Width and Height through this pointer.
    if (!m_data) throw std::invalid_argument("EnvironmentLayer: no environment data");
    if (m_data->Width < 1 || m_data->Height < 1)
        throw std::invalid_argument(fmt::format("EnvironmentLayer: a {} x {} grid has no cells", m_data->Width, m_data->Height));
    m_layer.assign(static_cast<size_t>(m_data->Width) * static_cast<size_t>(m_data->Height), 0);
}

int EnvironmentLayer::IndexOf(int x, int y) const {
    // Both coordinates are tested before flattening: in a grid 10 wide, (10, 0) would otherwise
    // become index 10, which is the valid cell (0, 1).
    if (!IsInside(x, y))
        throw std::out_of_range(fmt::format("cell ({}, {}) is outside the {} x {} grid", x, y, Width(), Height()));
    return x + y * Width();
}

uint8_t EnvironmentLayer::GetBlock(int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range(fmt::format("cell index {} is outside the {} cells of the grid", index, Length()));
    return m_layer[static_cast<size_t>(index)];
}

uint8_t EnvironmentLayer::GetBlock(int x, int y) const { return m_layer[static_cast<size_t>(IndexOf(x, y))]; }

void EnvironmentLayer::SetBlock(int index, uint8_t block) {
    if (index < 0 || index >= Length())
        throw std::out_of_range(fmt::format("cell index {} is outside the {} cells of the grid", index, Length()));
    m_layer[static_cast<size_t>(index)] = block;
}

void EnvironmentLayer::SetBlock(int x, int y, uint8_t block) { m_layer[static_cast<size_t>(IndexOf(x, y))] = block; }

std::optional<uint8_t> EnvironmentLayer::SafeGetBlock(int x, int y) const {
    if (!IsInside(x, y)) return std::nullopt;
    return m_layer[static_cast<size_t>(x + y * Width())];
}

const WallLayer& EnvironmentLayer::Walls() const {
    // Layers built without a wall layer hold null here, so the failure shows at first use.
    if (!m_walls) throw std::logic_error("this layer is not computed from a wall layer");
    return *m_walls;
}

}  // namespace Orvane::Environment
