#pragma once
// The grid cell under an object: one world unit per cell, cell (x, y) covering [x, x + 1) x [y, y + 1).

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Utils {

class Vector2IntUtils {
public:
    Vector2IntUtils() = delete;

    // Each coordinate of the world position floored towards negative infinity (-0.5 is cell -1).
    static engine::Vector2Int GetPositionVector2Int(const engine::Transform& transform);
    static engine::Vector2Int GetPositionVector2Int(engine::Vector3 worldPosition);
};

}  // namespace Orvane::Utils
