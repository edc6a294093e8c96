/*
 * Evaluates chains of cubic Bezier curves between neighbouring knots, and builds placement,
 * nearest-point search and bounds on that. Tangents are stored as offsets from their knot, which
 * the transform and the bounds both rely on.
 */
#include "engine/core/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float Distance(Vector3 a, Vector3 b) { return std::sqrt((a - b).SqrMagnitude()); }

Vector3 PlacePoint(const Matrix2D& m, Vector3 p) { return {m.MultiplyPoint(p.XY()), p.z}; }
// Tangents are offsets, so they go through the matrix as vectors, without its translation; z
// passes through unchanged.
Vector3 PlaceVector(const Matrix2D& m, Vector3 v) { return {m.MultiplyVector(v.XY()), v.z}; }

}  // namespace

int Spline::CurveCount() const {
    const int n = static_cast<int>(m_knots.size());
    if (n < 2) return 0;
    // A closed spline has one more curve, from the last knot back to the first: four knots give
    // four curves closed and three open.
    return m_closed ? n : n - 1;
}

// The curve index must lie in 0 to CurveCount() - 1; it is not checked. The modulo serves the
// closing curve: with four knots, curve 3 runs from knot 3 to knot 0.
Vector3 Spline::EvaluateCurve(int curve, float t) const {
    const BezierKnot& k0 = m_knots[static_cast<size_t>(curve)];
    const BezierKnot& k1 = m_knots[static_cast<size_t>(curve + 1) % m_knots.size()];
    const Vector3 p0 = k0.Position;
    const Vector3 p1 = k0.Position + k0.TangentOut;
    const Vector3 p2 = k1.Position + k1.TangentIn;
    const Vector3 p3 = k1.Position;
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Spline Spline::Transformed(const Matrix2D& m) const {
    std::vector<BezierKnot> knots = m_knots;
    // Moving the control points moves the whole curve alike, because a Bezier curve keeps its
    // shape relation under affine maps.
    for (BezierKnot& k : knots) {
        k.Position = PlacePoint(m, k.Position);
        k.TangentIn = PlaceVector(m, k.TangentIn);
        k.TangentOut = PlaceVector(m, k.TangentOut);
    }
    return Spline(std::move(knots), m_closed);
}

SplineNearest Spline::GetNearestPoint(Vector3 point, int resolution, int iterations) const {
    SplineNearest best;
    best.Distance = std::numeric_limits<float>::max();
    if (m_knots.empty()) return best;
    if (m_knots.size() == 1) {
        best.Curve = 0;
        best.Point = m_knots.front().Position;
        best.Distance = Distance(point, best.Point);
        return best;
    }
    // At least one step, since the step width is divided by it.
    const int steps = std::max(resolution, 1);
    const int rounds = std::max(iterations, 0);
    for (int curve = 0; curve < CurveCount(); ++curve) {
        float lo = 0.0f;
        float hi = 1.0f;
        float bestT = 0.0f;
        float bestD = std::numeric_limits<float>::max();
        // Runs once more than rounds, so zero iterations still gives the coarse scan. With 4 steps
        // the first scan samples every 0.25; a best t of 0.5 narrows the range to 0.25 to 0.75,
        // sampled every 0.125.
        for (int round = 0; round <= rounds; ++round) {
            const float step = (hi - lo) / static_cast<float>(steps);
            for (int i = 0; i <= steps; ++i) {
                const float t = lo + step * static_cast<float>(i);
                const float d = Distance(point, EvaluateCurve(curve, t));
                // The best sample carries over between rounds, so refining can never make the
                // result worse.
                if (d < bestD) {
                    bestD = d;
                    bestT = t;
                }
            }
            lo = std::max(0.0f, bestT - step);
            hi = std::min(1.0f, bestT + step);
        }
        // Strict, so on a tie, as at a knot shared by two curves, the earlier curve is reported.
        if (bestD < best.Distance) {
            best.Curve = curve;
            best.T = bestT;
            best.Point = EvaluateCurve(curve, bestT);
            best.Distance = bestD;
        }
    }
    return best;
}

// A Bezier curve stays within the hull of its control points, so the box contains every curve but
// may be larger. Without any knots it returns false and leaves min and max untouched.
bool SplineContainer::ControlBounds(const Matrix2D& m, Vector2& min, Vector2& max) const {
    bool any = false;
    auto add = [&](Vector2 p) {
        if (!any) {
            min = max = p;
            any = true;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    };
    for (const Spline& s : m_splines) {
        const Spline placed = s.Transformed(m);
        for (const BezierKnot& k : placed.Knots()) {
            add(k.Position.XY());
            add((k.Position + k.TangentIn).XY());
            add((k.Position + k.TangentOut).XY());
        }
    }
    return any;
}

}  // namespace engine
