#pragma once
// A circle collider: `Radius` around `Offset` in its object's local space. A circle stays a circle:
// its world radius is the local one times the larger of the object's two world axis scales.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(ShapeKind::Circle) {}

    float Radius() const { return m_radius; }
    // A negative radius counts as 0 (a circle that overlaps nothing).
    void SetRadius(float radius);
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);

    Circle2D WorldShape() const;

    // Fields: "radius" (not negative), "offset" [x, y], "isTrigger".
    void LoadFields(const FieldReader& fields) override;

private:
    float m_radius = 0.5f;
    Vector2 m_offset{};
};

}  // namespace engine
