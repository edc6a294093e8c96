#pragma once
// A tunnel drawn as spline centre lines: every cell whose centre lies within m_tunnelWidth of a
// spline is forced open (None). The splines are measured in world space, placed by this
// component's object. Level_1 opens the way from each spawn portal to the spawn area with one.

#include "src/world/EnviroModifier.h"

#include "engine/core/Math.h"
#include "engine/core/Spline.h"

namespace Orvane::Environment::Modifier {

class TunnelContainer : public EnviroModifier {
public:
    // The cells of the splines' bounds grown by m_tunnelWidth whose centre is inside the tunnel,
    // x outer and y inner, each forced to None.
    BlockMap GetBlockModified() const override;

    // Smallest world distance from the point to the splines; the largest float without splines.
    float GetDistance(engine::Vector3 point) const;

    void SetSplines(engine::SplineContainer splines) { m_splines = std::move(splines); }
    void SetTunnelWidth(float width) { m_tunnelWidth = width; }

    // Fields: m_tunnelWidth (default 3), m_splines, m_resolution (default 4), m_iteration (default 2).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    bool IsBlockInside(engine::Vector2Int cell) const override;

private:
    std::vector<engine::Spline> PlacedSplines() const;
    static float DistanceTo(const std::vector<engine::Spline>& placed, engine::Vector3 point, int resolution, int iterations);
    static engine::Vector3 CellPoint(engine::Vector2Int cell);

    float m_tunnelWidth = 3.0f;
    engine::SplineContainer m_splines;
    int m_resolution = 4;
    int m_iteration = 2;
};

}  // namespace Orvane::Environment::Modifier
