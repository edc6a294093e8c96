#pragma once
// Shapes in world space and the exact tests that the physics queries run on them: overlap of convex
// quads and circles, point containment, and the linear cast of a convex quad.
//
// Touching is not overlapping: two shapes overlap only when they interpenetrate by more than
// k_touchTolerance, so an actor resting against a wall, or sliding along it, is not inside it.
// Points are the exception: a point on a shape's boundary is inside the shape.

#include "engine/core/Math.h"

#include <array>

namespace engine {

// Axis-aligned bounds given by their two corners.
struct Bounds2D {
    Vector2 min{};
    Vector2 max{};

    constexpr Vector2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vector2 Size() const { return {max.x - min.x, max.y - min.y}; }
    constexpr Vector2 Extents() const { return {(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f}; }
    constexpr bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    static Bounds2D Union(const Bounds2D& a, const Bounds2D& b);
};

// A parallelogram, counter-clockwise: a box or a tile cell placed by any affine transform (a
// rotation and a non-uniform scale up the parents shear a box into a parallelogram).
struct Quad2D {
    std::array<Vector2, 4> points{};
};

struct Circle2D {
    Vector2 centre{};
    float radius = 0.0f;
};

// Where a cast first meets a shape: the distance travelled, the contact point and the shape's
// surface normal there, pointing back towards the moving shape.
struct SweepResult {
    bool hit = false;
    float distance = 0.0f;
    Vector2 point{};
    Vector2 normal{};
};

class Geometry2D {
public:
    static constexpr float k_touchTolerance = 1e-4f;

    // A box of the given size centred at `centre`, turned by `angleDegrees` counter-clockwise.
    static Quad2D Box(Vector2 centre, Vector2 size, float angleDegrees);
    // The axis-aligned rectangle [min, max].
    static Quad2D Rectangle(Vector2 min, Vector2 max);
    // `local` placed by `m`; a mirroring matrix keeps the result counter-clockwise.
    static Quad2D Transformed(const Matrix2D& m, const Quad2D& local);
    static Quad2D Translated(const Quad2D& q, Vector2 offset);

    static Bounds2D BoundsOf(const Quad2D& q);
    static Bounds2D BoundsOf(const Circle2D& c);
    // Bounds of `local` bounds once placed by `m`.
    static Bounds2D TransformBounds(const Matrix2D& m, const Bounds2D& local);

    static bool Overlap(const Quad2D& a, const Quad2D& b);
    static bool Overlap(const Quad2D& a, const Circle2D& b);
    static bool Overlap(const Circle2D& a, const Quad2D& b) { return Overlap(b, a); }
    static bool Overlap(const Circle2D& a, const Circle2D& b);

    static bool Contains(const Quad2D& q, Vector2 p);
    static bool Contains(const Circle2D& c, Vector2 p);

    // Moves `moving` along the unit `direction` up to `distance` and reports where it first meets
    // `target`. A target that `moving` already overlaps (or touches) counts as met at distance 0
    // only when the movement goes further into it; moving out of it or along it is free.
    static SweepResult Cast(const Quad2D& moving, Vector2 direction, float distance, const Quad2D& target);
    static SweepResult Cast(const Quad2D& moving, Vector2 direction, float distance, const Circle2D& target);
};

}  // namespace engine
