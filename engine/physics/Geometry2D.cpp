#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float k_inf = std::numeric_limits<float>::infinity();
// A direction component below this does not move a shape along an axis.
constexpr float k_parallel = 1e-7f;
// The movement must go into a shape by at least this cosine to count as going further in.
constexpr float k_approach = 1e-6f;

// Separating-axis candidates: the unit normals of the edges of both quads. Opposite edges of a
// parallelogram share a normal, and two boxes turned alike share both, so each direction is tested
// once. A quad collapsed to a point has no edge, so the world axes stand in for it.
struct Axes {
    std::array<Vector2, 6> n{};
    int count = 0;

    void Add(Vector2 axis) {
        for (int i = 0; i < count; ++i)
            if (std::fabs(Vector2::Cross(n[i], axis)) < 1e-6f) return;
        n[count++] = axis;
    }
};

void AddEdgeNormals(const Quad2D& q, Axes& axes, bool& degenerate) {
    bool added = false;
    for (int i = 0; i < 2; ++i) {
        const Vector2 e = q.points[i + 1] - q.points[i];
        const float len = e.Magnitude();
        if (len <= 1e-12f) continue;
        axes.Add({e.y / len, -e.x / len});
        added = true;
    }
    if (!added) degenerate = true;
}

Axes AxesOf(const Quad2D& a, const Quad2D& b) {
    Axes axes;
    bool degenerate = false;
    AddEdgeNormals(a, axes, degenerate);
    AddEdgeNormals(b, axes, degenerate);
    if (degenerate) {
        axes.Add({1.0f, 0.0f});
        axes.Add({0.0f, 1.0f});
    }
    return axes;
}

void Project(const Quad2D& q, Vector2 axis, float& lo, float& hi) {
    lo = hi = Vector2::Dot(q.points[0], axis);
    for (int i = 1; i < 4; ++i) {
        const float d = Vector2::Dot(q.points[i], axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

bool InsideCcw(const Quad2D& q, Vector2 p, float slack) {
    bool anyEdge = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = q.points[i];
        const Vector2 e = q.points[(i + 1) % 4] - a;
        const float len = e.Magnitude();
        if (len <= 1e-12f) continue;
        anyEdge = true;
        if (Vector2::Cross(e, p - a) / len < -slack) return false;
    }
    // A quad collapsed to a point holds that point only (with no edge to test, every point passed).
    return anyEdge || (p - q.points[0]).SqrMagnitude() <= slack * slack;
}

// Signed penetration of a circle into a quad (positive: overlapping) and the unit direction that
// leads from the circle towards the quad, the way the quad would leave it.
float CirclePenetration(const Quad2D& q, const Circle2D& c, Vector2& quadFromCircle) {
    float bestDist = k_inf;
    Vector2 closest = q.points[0];
    int nearestEdge = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = ClosestOnSegment(q.points[i], q.points[(i + 1) % 4], c.centre);
        const float d = (p - c.centre).SqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            closest = p;
            nearestEdge = i;
        }
    }
    const float dist = std::sqrt(bestDist);
    if (InsideCcw(q, c.centre, 0.0f)) {
        // Centre inside: the quad leaves through its nearest edge, moving against that edge's normal.
        const Vector2 e = q.points[(nearestEdge + 1) % 4] - q.points[nearestEdge];
        const Vector2 outward = Vector2{e.y, -e.x}.Normalized();
        quadFromCircle = -outward;
        return c.radius + dist;
    }
    quadFromCircle = dist > 1e-12f ? (closest - c.centre) / dist : Vector2{};
    return c.radius - dist;
}

// Contact point between two quads touching along `normal` (pointing from `b` towards `a`).
Vector2 ContactPoint(const Quad2D& a, const Quad2D& b, Vector2 normal) {
    const Vector2 tangent{-normal.y, normal.x};
    float aLo, aHi, bLo, bHi;
    Project(a, normal, aLo, aHi);
    Project(b, normal, bLo, bHi);
    constexpr float k_feature = 1e-3f;
    float ta0 = k_inf, ta1 = -k_inf, tb0 = k_inf, tb1 = -k_inf;
    for (const Vector2& p : a.points)
        if (Vector2::Dot(p, normal) <= aLo + k_feature) {
            const float t = Vector2::Dot(p, tangent);
            ta0 = std::min(ta0, t);
            ta1 = std::max(ta1, t);
        }
    for (const Vector2& p : b.points)
        if (Vector2::Dot(p, normal) >= bHi - k_feature) {
            const float t = Vector2::Dot(p, tangent);
            tb0 = std::min(tb0, t);
            tb1 = std::max(tb1, t);
        }
    const float lo = std::max(ta0, tb0);
    const float hi = std::min(ta1, tb1);
    const float mid = lo <= hi ? (lo + hi) * 0.5f : (std::clamp(ta0, tb0, tb1) + std::clamp(tb0, ta0, ta1)) * 0.5f;
    return tangent * mid + normal * bHi;
}

}  // namespace

Bounds2D Bounds2D::Union(const Bounds2D& a, const Bounds2D& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Quad2D Geometry2D::Box(Vector2 centre, Vector2 size, float angleDegrees) {
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    const float r = angleDegrees * k_deg2Rad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    const Vector2 ax{cs * hx, sn * hx};
    const Vector2 ay{-sn * hy, cs * hy};
    return {{centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay}};
}

Quad2D Geometry2D::Rectangle(Vector2 min, Vector2 max) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

Quad2D Geometry2D::Transformed(const Matrix2D& m, const Quad2D& local) {
    Quad2D out;
    for (int i = 0; i < 4; ++i) out.points[i] = m.MultiplyPoint(local.points[i]);
    if (m.Determinant() < 0.0f) std::swap(out.points[1], out.points[3]);
    return out;
}

Quad2D Geometry2D::Translated(const Quad2D& q, Vector2 offset) {
    Quad2D out = q;
    for (Vector2& p : out.points) p += offset;
    return out;
}

Bounds2D Geometry2D::BoundsOf(const Quad2D& q) {
    Bounds2D b{q.points[0], q.points[0]};
    for (int i = 1; i < 4; ++i) {
        b.min.x = std::min(b.min.x, q.points[i].x);
        b.min.y = std::min(b.min.y, q.points[i].y);
        b.max.x = std::max(b.max.x, q.points[i].x);
        b.max.y = std::max(b.max.y, q.points[i].y);
    }
    return b;
}

Bounds2D Geometry2D::BoundsOf(const Circle2D& c) {
    const float r = std::max(c.radius, 0.0f);
    return {{c.centre.x - r, c.centre.y - r}, {c.centre.x + r, c.centre.y + r}};
}

Bounds2D Geometry2D::TransformBounds(const Matrix2D& m, const Bounds2D& local) {
    return BoundsOf(Transformed(m, Rectangle(local.min, local.max)));
}

bool Geometry2D::Overlap(const Quad2D& a, const Quad2D& b) {
    const Axes axes = AxesOf(a, b);
    for (int i = 0; i < axes.count; ++i) {
        float a0, a1, b0, b1;
        Project(a, axes.n[i], a0, a1);
        Project(b, axes.n[i], b0, b1);
        if (a1 <= b0 + k_touchTolerance || b1 <= a0 + k_touchTolerance) return false;
    }
    return true;
}

bool Geometry2D::Overlap(const Quad2D& a, const Circle2D& b) {
    // An upright box (the common case) is answered from the distance to its sides, except within a
    // margin far wider than the rounding of either way of measuring, where the general test decides,
    // so both ways always agree. Not finite values fail both comparisons and go the general way.
    const auto& p = a.points;
    const bool upright = (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
                         (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
    if (upright) {
        const float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
        const float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
        const float dx = std::max({x0 - b.centre.x, 0.0f, b.centre.x - x1});
        const float dy = std::max({y0 - b.centre.y, 0.0f, b.centre.y - y1});
        const float d2 = dx * dx + dy * dy;
        const float scale = 1.0f + std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1),
                                             std::fabs(b.centre.x), std::fabs(b.centre.y), b.radius});
        const float margin = 1e-5f * scale;
        const float inner = b.radius - k_touchTolerance - margin;
        if (inner > 0.0f && d2 < inner * inner) return true;
        const float outer = std::max(b.radius - k_touchTolerance, 0.0f) + margin;
        if (d2 > outer * outer) return false;
    }
    Vector2 unused;
    return CirclePenetration(a, b, unused) > k_touchTolerance;
}

bool Geometry2D::Overlap(const Circle2D& a, const Circle2D& b) {
    const float reach = a.radius + b.radius - k_touchTolerance;
    return reach > 0.0f && (a.centre - b.centre).SqrMagnitude() < reach * reach;
}

bool Geometry2D::Contains(const Quad2D& q, Vector2 p) { return InsideCcw(q, p, 1e-6f); }

bool Geometry2D::Contains(const Circle2D& c, Vector2 p) {
    return (p - c.centre).SqrMagnitude() <= c.radius * c.radius;
}

SweepResult Geometry2D::Cast(const Quad2D& moving, Vector2 direction, float distance, const Quad2D& target) {
    // Separating axes over time: on each axis the projections overlap during one interval of the
    // travelled distance; the shapes meet where every interval has begun.
    const Axes axes = AxesOf(moving, target);
    float enter = -k_inf;
    float exit = k_inf;
    Vector2 enterNormal{};
    for (int i = 0; i < axes.count; ++i) {
        const Vector2 n = axes.n[i];
        float a0, a1, b0, b1;
        Project(moving, n, a0, a1);
        Project(target, n, b0, b1);
        const float v = Vector2::Dot(direction, n);
        if (std::fabs(v) < k_parallel) {
            if (a1 <= b0 + k_touchTolerance || b1 <= a0 + k_touchTolerance) return {};
            continue;
        }
        const float tIn = v > 0.0f ? (b0 - a1) / v : (b1 - a0) / v;
        const float tOut = v > 0.0f ? (b1 - a0) / v : (b0 - a1) / v;
        if (tIn > enter) {
            enter = tIn;
            enterNormal = v > 0.0f ? -n : n;
        }
        exit = std::min(exit, tOut);
        if (enter > distance || exit <= 0.0f) return {};
    }
    if (exit - enter <= k_touchTolerance) return {};

    if (enter >= 0.0f) {
        return {true, enter, ContactPoint(Translated(moving, direction * enter), target, enterNormal), enterNormal};
    }

    // Already inside (or touching): the shallowest axis tells which way is out.
    float best = k_inf;
    Vector2 outNormal{};
    for (int i = 0; i < axes.count; ++i) {
        const Vector2 n = axes.n[i];
        float a0, a1, b0, b1;
        Project(moving, n, a0, a1);
        Project(target, n, b0, b1);
        const float below = a1 - b0;  // pushing `moving` towards -n
        const float above = b1 - a0;  // pushing `moving` towards +n
        if (below < best) {
            best = below;
            outNormal = -n;
        }
        if (above < best) {
            best = above;
            outNormal = n;
        }
    }
    if (Vector2::Dot(direction, outNormal) >= -k_approach) return {};
    return {true, 0.0f, ContactPoint(moving, target, outNormal), outNormal};
}

SweepResult Geometry2D::Cast(const Quad2D& moving, Vector2 direction, float distance, const Circle2D& target) {
    Vector2 outNormal;
    const float penetration = CirclePenetration(moving, target, outNormal);
    if (penetration >= -1e-6f) {
        if (Vector2::Dot(direction, outNormal) >= -k_approach) return {};
        return {true, 0.0f, target.centre + outNormal * target.radius, outNormal};
    }

    // The quad grown by the radius is bounded by its edges pushed outwards and a circle round each
    // corner; the first of these that the moving quad brings onto the centre is the contact.
    SweepResult best;
    best.distance = k_inf;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p0 = moving.points[i];
        const Vector2 p1 = moving.points[(i + 1) % 4];
        const Vector2 e = p1 - p0;
        const float len = e.Magnitude();
        if (len <= 1e-12f) continue;
        const Vector2 outward{e.y / len, -e.x / len};
        const float facing = Vector2::Dot(direction, outward);
        if (facing <= k_approach) continue;
        // The pushed-out edge line reaches the centre after t; the contact must lie on the edge.
        const float gap = Vector2::Dot(target.centre - p0, outward) - target.radius;
        const float t = gap / facing;
        if (t < 0.0f || t > distance || t >= best.distance) continue;
        const Vector2 contact = target.centre - outward * target.radius;
        const float along = Vector2::Dot(contact - (p0 + direction * t), e) / (len * len);
        if (along < 0.0f || along > 1.0f) continue;
        best = {true, t, contact, -outward};
    }
    for (const Vector2& v : moving.points) {
        const Vector2 w = v - target.centre;
        const float b = Vector2::Dot(w, direction);
        if (b >= 0.0f) continue;
        const float disc = b * b - (w.SqrMagnitude() - target.radius * target.radius);
        if (disc <= 0.0f) continue;
        const float t = -b - std::sqrt(disc);
        if (t < 0.0f || t > distance || t >= best.distance) continue;
        const Vector2 contact = v + direction * t;
        const Vector2 normal = target.radius > 0.0f ? (contact - target.centre) / target.radius : Vector2{};
        if (Vector2::Dot(direction, normal) >= -k_approach) continue;
        best = {true, t, contact, normal};
    }
    if (!best.hit) return {};
    return best;
}

}  // namespace engine
