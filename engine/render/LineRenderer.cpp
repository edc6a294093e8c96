/*
 * Turns a list of points into coloured triangles. WorldPoints brings the points to world space and
 * closes the loop, and both WorldBounds and BuildDraw start from its result, so the box and the
 * drawing agree. BuildDraw first measures the whole line, then gives each segment a quad whose
 * width and colour follow from the share of the length covered so far. Only x and y of the points
 * count; the box takes its z from the object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderFrame.h"

#include <algorithm>

namespace engine {

void LineRenderer::LoadFields(const FieldReader& fields) {
    fields.Read("positions", m_positions);
    fields.Read("useWorldSpace", UseWorldSpace);
    fields.Read("loop", Loop);
    fields.Read("startWidth", StartWidth);
    fields.Read("endWidth", EndWidth);
    if (StartWidth < 0.0f || EndWidth < 0.0f) fields.Fail(StartWidth < 0.0f ? "startWidth" : "endWidth", "must not be negative");
    fields.Read("startColor", StartColor);
    fields.Read("endColor", EndColor);
    LoadRendererFields(fields);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && static_cast<size_t>(index) < m_positions.size()) m_positions[static_cast<size_t>(index)] = position;
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> pts;
    pts.reserve(m_positions.size() + 1);
    const Transform& t = GetTransform();
    for (const auto& p : m_positions) pts.push_back(UseWorldSpace ? p.XY() : t.TransformPoint(p.XY()));
    // Two points are not closed, as the way back would cover the same segment again.
    if (Loop && pts.size() > 2) pts.push_back(pts.front());
    return pts;
}

Bounds LineRenderer::WorldBounds() const {
    const float z = GetTransform().Position().z;
    const auto pts = WorldPoints();
    if (pts.empty()) return Bounds::FromPoint(GetTransform().Position());
    // Half the larger width on every side of each point holds the quad corners whatever the
    // segment's direction.
    const float h = std::max(StartWidth, EndWidth) * 0.5f;
    Bounds b = Bounds::FromPoint({pts[0], z});
    for (const auto& p : pts) {
        b.Encapsulate({p.x - h, p.y - h, z});
        b.Encapsulate({p.x + h, p.y + h, z});
    }
    return b;
}

void LineRenderer::BuildDraw(FrameBuilder& frame) const {
    const auto pts = WorldPoints();
    if (pts.size() < 2) return;
    float total = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) total += Vector2::Distance(pts[i - 1], pts[i]);
    // Points that all coincide have no length to share out, and t0 and t1 below would divide by
    // zero.
    if (total <= 0.0f) return;
    std::vector<Vector2> tris;
    std::vector<Color> colors;
    float along = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) {
        const Vector2 a = pts[i - 1], b = pts[i];
        const float len = Vector2::Distance(a, b);
        if (len <= 0.0f) continue;
        // Shares of the whole length: segments 3 and 1 long run from 0 to 0.75 and from 0.75 to 1,
        // so width and colour meet at the shared point.
        const float t0 = along / total, t1 = (along + len) / total;
        along += len;
        const Vector2 dir = (b - a) / len;
        const Vector2 n{-dir.y, dir.x};
        const float w0 = (StartWidth + (EndWidth - StartWidth) * t0) * 0.5f;
        const float w1 = (StartWidth + (EndWidth - StartWidth) * t1) * 0.5f;
        const Color c0 = LerpColor(StartColor, EndColor, t0), c1 = LerpColor(StartColor, EndColor, t1);
        // Counter-clockwise from the right of a, with n pointing left of the direction. Each
        // segment has its own square-ended quad, so bends get no joint.
        const Vector2 q[4] = {a - n * w0, b - n * w1, b + n * w1, a + n * w0};
        const Color qc[4] = {c0, c1, c1, c0};
        for (int k : {0, 1, 2, 0, 2, 3}) {
            tris.push_back(q[k]);
            colors.push_back(qc[k]);
        }
    }
    frame.AddTriangles(tris, colors);
}

}  // namespace engine
