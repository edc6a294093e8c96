#pragma once
// A box collider: a rectangle of `Size` centred at `Offset` in its object's local space, placed by
// the object's full transform (so a rotated or mirrored object turns or mirrors its box).

#include "engine/physics/Collider2D.h"

#include <array>

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(ShapeKind::Box) {}

    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);

    // The local corners lower left, lower right, upper right, upper left, in world space and in that
    // order (clockwise once the object is mirrored).
    std::array<Vector2, 4> WorldCorners() const;
    // The same box, counter-clockwise.
    Quad2D WorldShape() const;

    // Fields: "size" [w, h] (not negative), "offset" [x, y], "isTrigger".
    void LoadFields(const FieldReader& fields) override;

private:
    Vector2 m_size{1.0f, 1.0f};
    Vector2 m_offset{};
};

}  // namespace engine
