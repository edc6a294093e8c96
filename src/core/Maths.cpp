#include "src/core/Maths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Orvane::Utils {

namespace {

// p is on the same side of the line a-b as c, or on the line. A NaN product compares false.
bool SameSide(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 p) {
    const engine::Vector2 edge = b - a;
    return engine::Vector2::Cross(edge, c - a) * engine::Vector2::Cross(edge, p - a) >= 0.0f;
}

// Into [0, 360); fmod keeps the sign of the dividend, hence the second pass.
float WrapDegrees(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

}  // namespace

std::array<engine::Vector2, 4> Maths::GetBoxCollider2DCorners(engine::Vector2 size, engine::Vector2 offset,
                                                              const engine::Transform& transform) {
    return GetBoxCollider2DCorners(size, offset, transform.LocalToWorldMatrix());
}

std::array<engine::Vector2, 4> Maths::GetBoxCollider2DCorners(engine::Vector2 size, engine::Vector2 offset,
                                                              const engine::Matrix2D& localToWorld) {
    const float halfW = size.x / 2.0f;
    const float halfH = size.y / 2.0f;
    return {
        localToWorld.MultiplyPoint({offset.x - halfW, offset.y - halfH}),
        localToWorld.MultiplyPoint({offset.x + halfW, offset.y - halfH}),
        localToWorld.MultiplyPoint({offset.x + halfW, offset.y + halfH}),
        localToWorld.MultiplyPoint({offset.x - halfW, offset.y + halfH}),
    };
}

std::array<engine::Vector2, 4> Maths::GetBoxCollider2DCorners(const engine::BoxCollider2D& collider) {
    return collider.WorldCorners();
}

bool Maths::PointInConvexQuad(engine::Vector2 p, std::span<const engine::Vector2> quad) {
    if (quad.size() < 4) return false;
    const engine::Vector2 a = quad[0], b = quad[1], c = quad[2], d = quad[3];
    return SameSide(a, b, c, p) && SameSide(b, c, d, p) && SameSide(c, d, a, p) && SameSide(d, a, b, p);
}

bool Maths::ConvexQuadIntersect(std::span<const engine::Vector2> rectA, std::span<const engine::Vector2> rectB) {
    for (const engine::Vector2& corner : rectA)
        if (PointInConvexQuad(corner, rectB)) return true;
    for (const engine::Vector2& corner : rectB)
        if (PointInConvexQuad(corner, rectA)) return true;
    return false;
}

float Maths::CircularMedian(std::span<const float> angles) {
    if (angles.empty()) throw std::invalid_argument("Array of angles cannot be empty.");

    const size_t n = angles.size();
    std::vector<float> unwrapped(2 * n);
    std::transform(angles.begin(), angles.end(), unwrapped.begin(), WrapDegrees);
    // NaNs sort last so that the ordering stays strict-weak whatever the input holds.
    std::sort(unwrapped.begin(), unwrapped.begin() + static_cast<std::ptrdiff_t>(n), [](float l, float r) {
        return l < r || (!std::isnan(l) && std::isnan(r));
    });
    for (size_t i = 0; i < n; ++i) unwrapped[n + i] = unwrapped[i] + 360.0f;

    // Every window of n consecutive values holds each angle once; the narrowest one wins, the
    // earlier one on a tie.
    float bestSpan = std::numeric_limits<float>::max();
    float median = 0.0f;
    const size_t half = n / 2;
    for (size_t j = 0; j < n; ++j) {
        const float span = unwrapped[j + n - 1] - unwrapped[j];
        if (span < bestSpan) {
            bestSpan = span;
            median = n % 2 == 1 ? unwrapped[j + half] : (unwrapped[j + half - 1] + unwrapped[j + half]) * 0.5f;
        }
    }
    return WrapDegrees(median);
}

int32_t Maths::TruncateToInt(float value, int32_t low, int32_t high) {
    if (std::isnan(value)) return 0;
    // Compared in double, which holds every int32 bound exactly.
    const double v = static_cast<double>(value);
    if (v <= static_cast<double>(low)) return low;
    if (v >= static_cast<double>(high)) return high;
    return static_cast<int32_t>(std::trunc(v));
}

int32_t Maths::SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace Orvane::Utils
