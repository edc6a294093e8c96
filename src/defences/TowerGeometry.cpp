/*
 * Stateless vector maths for aiming and area shapes. Angles are handled in degrees and turned into
 * radians only for the sine and cosine; SplashCentre builds on DirectionTo, while the others stand
 * alone.
 */
#include "src/defences/TowerGeometry.h"

#include "src/core/Maths.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvane::Construction::Tower {

// The z difference counts in the length but is dropped from the result, which is then shorter than
// 1: from (0, 0, 0) to (3, 0, 4) the length is 5 and the result (0.6, 0).
engine::Vector2 DirectionTo(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = b - a;
    const float length = d.Magnitude();
    if (length <= 0.00001f) return {};
    return {d.x / length, d.y / length};
}

float SignedAngle(engine::Vector2 u, engine::Vector2 v) {
    const double lengths = std::sqrt(static_cast<double>(u.SqrMagnitude()) * static_cast<double>(v.SqrMagnitude()));
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    const double cosine = std::clamp(static_cast<double>(engine::Vector2::Dot(u, v)) / lengths, -1.0, 1.0);
    const float angle = static_cast<float>(std::acos(cosine)) * engine::k_rad2Deg;
    // acos gives 0 to 180 without a side, so the sign of the cross product picks it: from (1, 0)
    // to (0, -1) the product is -1 and the angle -90.
    return u.x * v.y - u.y * v.x < 0.0f ? -angle : angle;
}

engine::Vector3 SplashCentre(engine::Vector3 target, float radius, std::span<const engine::Vector3> others) {
    const float reach = 2.0f * radius - 0.1f;
    std::vector<float> angles;
    angles.reserve(others.size());
    for (const engine::Vector3& p : others)
        if ((p - target).Magnitude() <= reach) {
            // The signed angle from the x axis (SignedAngle from (1, 0)), taken the short way.
            const engine::Vector2 d = DirectionTo(target, p);
            angles.push_back(std::atan2(d.y, d.x) * engine::k_rad2Deg);
        }
    if (angles.empty()) return target;
    // The median has to be circular because angles wrap: a plain average of 170 and -170 is 0,
    // which points away from both.
    const float median = Orvane::Utils::Maths::CircularMedian(angles) * engine::k_deg2Rad;
    const float lean = radius * 0.5f - 0.1f;
    return {target.x + std::cos(median) * lean, target.y + std::sin(median) * lean, target.z};
}

std::optional<std::array<engine::Vector2, 4>> SprayArea(engine::Vector2 origin, engine::Vector2 direction, float range,
                                                        float nearDistance, float nearBase, float farBase) {
    if (nearDistance > range) return std::nullopt;
    // The direction turned a quarter clockwise. The corners go round the outline, so neighbours
    // share an edge. With origin (0, 0), direction (1, 0), range 4, near distance 0.5 and widths 1
    // and 3 they are (0.5, 0.5), (0.5, -0.5), (4, -1.5), (4, 1.5). The direction must have length
    // 1, or distances and widths scale with it.
    const engine::Vector2 side{direction.y, -direction.x};
    return std::array<engine::Vector2, 4>{origin + direction * nearDistance - side * (nearBase / 2.0f),
                                          origin + direction * nearDistance + side * (nearBase / 2.0f),
                                          origin + direction * range + side * (farBase / 2.0f),
                                          origin + direction * range - side * (farBase / 2.0f)};
}

}  // namespace Orvane::Construction::Tower
