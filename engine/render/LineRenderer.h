#pragma once
// A polyline of flat segments: positions (world space, or local to the object), a width and a
// colour that go from their start to their end values along the line, optionally closed.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/RendererComponent.h"

#include <vector>

namespace engine {

class LineRenderer : public RendererComponent {
public:
    // Fields: "positions", "useWorldSpace", "loop", "startWidth", "endWidth", "startColor",
    // "endColor", "sortingLayer", "sortingOrder".
    void LoadFields(const FieldReader& fields) override;

    const std::vector<Vector3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    // Resizes the list (new points at the origin).
    void SetPositionCount(int count) { m_positions.resize(static_cast<size_t>(std::max(0, count))); }
    // Ignored outside the list.
    void SetPosition(int index, Vector3 position);

    bool UseWorldSpace = true;
    bool Loop = false;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor = Color::White();
    Color EndColor = Color::White();

    engine::Bounds WorldBounds() const override;
    void BuildDraw(FrameBuilder& frame) const override;

private:
    std::vector<Vector2> WorldPoints() const;
    std::vector<Vector3> m_positions;
};

}  // namespace engine
