/*
 * Finds the cells a tunnel opens by moving its splines into world space and comparing each cell
 * point's distance to the nearest spline with the tunnel width. The block map and the single-cell
 * test use the same point and the same comparison, so they agree on every cell the map looks at.
 */
#include "src/world/TunnelContainer.h"

#include "src/world/Cells.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Environment::Modifier {

// Built afresh from the current transform on each call. GetBlockModified therefore calls it once
// and reuses the result for all its cells.
std::vector<engine::Spline> TunnelContainer::PlacedSplines() const {
    const engine::Matrix2D m = GetTransform().LocalToWorldMatrix();
    std::vector<engine::Spline> placed;
    placed.reserve(m_splines.Splines().size());
    for (const engine::Spline& s : m_splines.Splines()) placed.push_back(s.Transformed(m));
    return placed;
}

float TunnelContainer::DistanceTo(const std::vector<engine::Spline>& placed, engine::Vector3 point, int resolution,
                                  int iterations) {
    float best = std::numeric_limits<float>::max();
    for (const engine::Spline& s : placed) best = std::min(best, s.GetNearestPoint(point, resolution, iterations).Distance);
    return best;
}

// The cell's centre a half unit off the plane of the splines, so no cell is nearer than 0.5.
engine::Vector3 TunnelContainer::CellPoint(engine::Vector2Int cell) {
    return {CellCentre(cell), 0.5f};
}

float TunnelContainer::GetDistance(engine::Vector3 point) const {
    return DistanceTo(PlacedSplines(), point, m_resolution, m_iteration);
}

// The half unit of height in CellPoint counts towards the distance: for splines in the plane z =
// 0, a width of 3 reaches about 2.96 units sideways, and a width below 0.5 opens nothing.
bool TunnelContainer::IsBlockInside(engine::Vector2Int cell) const { return GetDistance(CellPoint(cell)) <= m_tunnelWidth; }

BlockMap TunnelContainer::GetBlockModified() const {
    BlockMap cells;
    engine::Vector2 min, max;
    if (!m_splines.ControlBounds(GetTransform().LocalToWorldMatrix(), min, max)) return cells;
    const std::vector<engine::Spline> placed = PlacedSplines();
    const float w = std::max(m_tunnelWidth, 0.0f);
    // Floor rather than a bare cast keeps negative columns: with min.x 2.4, max.x 5.1 and width 3,
    // the bounds are floor(-0.6) = -1 and ceil(8.1) = 9, so columns -1 to 8 are tested.
    const int x0 = static_cast<int>(std::floor(min.x - w));
    const int x1 = static_cast<int>(std::ceil(max.x + w));
    const int y0 = static_cast<int>(std::floor(min.y - w));
    const int y1 = static_cast<int>(std::ceil(max.y + w));
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (DistanceTo(placed, CellPoint({x, y}), m_resolution, m_iteration) <= m_tunnelWidth)
                cells.emplace(engine::Vector2Int{x, y}, WallType::None);
    return cells;
}

void TunnelContainer::LoadFields(const engine::FieldReader& f) {
    f.Read("m_tunnelWidth", m_tunnelWidth);
    f.Read("m_splines", m_splines);
    f.Read("m_resolution", m_resolution);
    f.Read("m_iteration", m_iteration);
}

}  // namespace Orvane::Environment::Modifier
