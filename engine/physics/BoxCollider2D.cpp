/*
 * Holds a box in local space and places it in the world through the object's transform, announcing
 * each change of size or offset with ShapeChanged. Loading goes through the same setters, so it
 * announces changes too.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = size;
    ShapeChanged();
}

void BoxCollider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    ShapeChanged();
}

void BoxCollider2D::LoadFields(const FieldReader& fields) {
    Collider2D::LoadFields(fields);
    Vector2 size = m_size;
    if (fields.Read("size", size)) {
        // Negating the >= test makes NaN fail as well, which a plain size.x < 0 would let through.
        if (!(size.x >= 0.0f && size.y >= 0.0f))
            fields.Fail("size", "width and height must be finite and not negative");
        SetSize(size);
    }
    Vector2 offset = m_offset;
    if (fields.Read("offset", offset)) SetOffset(offset);
}

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
    const Matrix2D m = GetTransform().LocalToWorldMatrix();
    // SetSize accepts negative values; taking the magnitude keeps the corner order, so a width of
    // -2 gives hx = 1.
    const float hx = std::fabs(m_size.x) * 0.5f;
    const float hy = std::fabs(m_size.y) * 0.5f;
    return {m.MultiplyPoint({m_offset.x - hx, m_offset.y - hy}), m.MultiplyPoint({m_offset.x + hx, m_offset.y - hy}),
            m.MultiplyPoint({m_offset.x + hx, m_offset.y + hy}), m.MultiplyPoint({m_offset.x - hx, m_offset.y + hy})};
}

Quad2D BoxCollider2D::WorldShape() const {
    const Quad2D local = Geometry2D::Box(m_offset, m_size, 0.0f);
    return Geometry2D::Transformed(GetTransform().LocalToWorldMatrix(), local);
}

}  // namespace engine
