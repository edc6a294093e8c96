#pragma once
// Cubic spline paths for level design (tunnels and other centre lines). A spline is a list of
// Bezier knots, each with a position and tangents relative to it; between two knots the path is
// the cubic Bezier curve of the first knot's position, position + out tangent, the second knot's
// position + in tangent and its position. A closed spline also joins its last knot to its first.
//
// The nearest-point search samples each curve at `resolution` even steps, keeps the best sample
// and then, `iterations` times, samples again `resolution` steps across the interval around the
// best one, each time narrowing it. Higher values find the true nearest point more closely.
//
// Data files write a container as
//   { "splines": [ { "closed": false, "knots": [ { "position": [x, y], "tangentIn": [x, y], "tangentOut": [x, y] } ] } ] }
// with both tangents optional (zero: straight lines between knots).

#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct BezierKnot {
    Vector3 Position;
    Vector3 TangentIn;   // relative to Position
    Vector3 TangentOut;  // relative to Position

    template <typename Reader>
    void LoadFields(const Reader& f) {
        f.ReadRequired("position", Position);
        f.Read("tangentIn", TangentIn);
        f.Read("tangentOut", TangentOut);
    }
};

// The closest point found on a spline: the curve it lies on, its parameter in [0, 1] on that
// curve, the point and its distance to the query point.
struct SplineNearest {
    int Curve = -1;  // -1: the spline has no knot
    float T = 0.0f;
    Vector3 Point;
    float Distance = 0.0f;
};

class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots, bool closed = false) : m_knots(std::move(knots)), m_closed(closed) {}

    const std::vector<BezierKnot>& Knots() const { return m_knots; }
    bool Closed() const { return m_closed; }
    // Number of Bezier curves: knots - 1 when open, knots when closed (a lone knot has none).
    int CurveCount() const;

    // Point of curve `curve` at t in [0, 1].
    Vector3 EvaluateCurve(int curve, float t) const;
    // The spline with every position placed by `m` (x and y; z is kept) and every tangent turned
    // and scaled by it.
    Spline Transformed(const Matrix2D& m) const;

    // Nearest point of the spline to `point` (see the top of this file). A spline of one knot
    // answers that knot; a spline without knots answers Curve -1 and the largest float distance.
    SplineNearest GetNearestPoint(Vector3 point, int resolution, int iterations) const;

    template <typename Reader>
    void LoadFields(const Reader& f) {
        f.ReadRequired("knots", m_knots);
        f.Read("closed", m_closed);
    }

private:
    std::vector<BezierKnot> m_knots;
    bool m_closed = false;
};

class SplineContainer {
public:
    SplineContainer() = default;
    explicit SplineContainer(std::vector<Spline> splines) : m_splines(std::move(splines)) {}

    const std::vector<Spline>& Splines() const { return m_splines; }
    bool Empty() const { return m_splines.empty(); }

    // World axis-aligned bounds of every knot and control point placed by `m` (the convex hull of
    // a Bezier curve's control points holds the curve, so the bounds hold every spline). False
    // when there is no knot.
    bool ControlBounds(const Matrix2D& m, Vector2& min, Vector2& max) const;

    template <typename Reader>
    void LoadFields(const Reader& f) {
        f.ReadRequired("splines", m_splines);
    }

private:
    std::vector<Spline> m_splines;
};

}  // namespace engine
