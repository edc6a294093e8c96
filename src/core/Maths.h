#pragma once
// Geometry helpers for the rotated boxes that the pickaxes and the towers sweep: the world corners
// of a box, point-in-quad and quad-overlap tests, and the median of a set of aiming angles; and the
// overflow-safe integer steps that the shop values and the counters share. Stateless; every
// operation is static.

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace Orvane::Utils {

class Maths {
public:
    Maths() = delete;

    // World corners of a box of `size` centred on `offset` in the object's own space, in the order
    // lower left, lower right, upper right, upper left (counter-clockwise unless mirrored).
    static std::array<engine::Vector2, 4> GetBoxCollider2DCorners(engine::Vector2 size, engine::Vector2 offset,
                                                                  const engine::Transform& transform);
    static std::array<engine::Vector2, 4> GetBoxCollider2DCorners(engine::Vector2 size, engine::Vector2 offset,
                                                                  const engine::Matrix2D& localToWorld);
    // The same for a collider, placed by its object as it is now (the collider's own WorldCorners).
    static std::array<engine::Vector2, 4> GetBoxCollider2DCorners(const engine::BoxCollider2D& collider);

    // True when `p` lies inside the convex quad of the first 4 points of `quad`, or on its boundary.
    // The corners may turn either way. Fewer than 4 points is no quad: false.
    static bool PointInConvexQuad(engine::Vector2 p, std::span<const engine::Vector2> quad);

    // True when a corner of one quad lies in the other. Two quads that cross without holding a
    // corner of each other (a plus shape) do not count.
    static bool ConvexQuadIntersect(std::span<const engine::Vector2> rectA, std::span<const engine::Vector2> rectB);

    // Median of angles in degrees, taken on the tightest arc that holds them all; in [0, 360).
    // Throws std::invalid_argument on an empty list.
    static float CircularMedian(std::span<const float> angles);

    // A float truncated toward zero and held in [low, high]; NaN gives 0. Converting a float outside
    // the int range is undefined, so the range is enforced before the conversion.
    static int32_t TruncateToInt(float value, int32_t low = std::numeric_limits<int32_t>::min(),
                                 int32_t high = std::numeric_limits<int32_t>::max());

    // a + b, held at the int32 limits instead of wrapping.
    static int32_t SaturatingAdd(int32_t a, int32_t b);
};

}  // namespace Orvane::Utils
