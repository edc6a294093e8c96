/*
 * Circle parameters are set from code or loaded fields, and both routes go through the setters, so
 * a collider already in the physics world is reported as changed.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CircleCollider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    ShapeChanged();
}

void CircleCollider2D::LoadFields(const FieldReader& fields) {
    Collider2D::LoadFields(fields);
    float radius = m_radius;
    if (fields.Read("radius", radius)) {
        // Negating >= makes NaN fail as well, which a plain radius < 0 test would let through.
        if (!(radius >= 0.0f)) fields.Fail("radius", "must be finite and not negative");
        SetRadius(radius);
    }
    Vector2 offset = m_offset;
    if (fields.Read("offset", offset)) SetOffset(offset);
}

Circle2D CircleCollider2D::WorldShape() const {
    const Matrix2D m = GetTransform().LocalToWorldMatrix();
    const float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    const float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    // A local radius of 0.5 under axis scales 2 and 3 becomes 1.5.
    return {m.MultiplyPoint(m_offset), std::max(m_radius, 0.0f) * std::max(scaleX, scaleY)};
}

}  // namespace engine
