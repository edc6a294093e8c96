#include "src/core/Vector2IntUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvane::Utils {

namespace {

// Floors and saturates: converting a float beyond the int32 range is undefined, so a far-off or
// NaN position maps to a cell no grid holds instead.
int32_t FloorToCell(float v) {
    constexpr float k_limit = 2147483648.0f;  // 2^31, exact in float
    if (std::isnan(v) || v < -k_limit) return std::numeric_limits<int32_t>::min();
    if (v >= k_limit) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::floor(v));
}

}  // namespace

engine::Vector2Int Vector2IntUtils::GetPositionVector2Int(const engine::Transform& transform) {
    return GetPositionVector2Int(transform.Position());
}

engine::Vector2Int Vector2IntUtils::GetPositionVector2Int(engine::Vector3 worldPosition) {
    return {FloorToCell(worldPosition.x), FloorToCell(worldPosition.y)};
}

}  // namespace Orvane::Utils
