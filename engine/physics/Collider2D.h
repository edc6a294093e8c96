#pragma once
// Base of the 2D colliders (box, circle, tilemap). A collider takes part in the physics queries
// while it is active and enabled: it joins the physics world in OnEnabled and leaves it in
// OnDisabled (deactivation, disabling, destruction); a collider whose destruction (or its
// object's, or a parent's) is pending drops out at once, not at the end of the frame. Its shape follows its object's full placement (position, rotation and scale
// through every parent; a negative x scale mirrors it), as it is when a query runs. The object's
// layer (SceneObject::Layer) decides which layer masks see it. A trigger is found by the mask
// queries of Physics2D but not by another collider's own-shape Overlap.
//
// Queries report colliders in registration order: the order in which they last joined the world.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Geometry2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D : public Component {
public:
    enum class ShapeKind { Box, Circle, Tilemap };

    ~Collider2D() override;

    ShapeKind Kind() const { return m_kind; }
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
    // The layer of the collider's object.
    int Layer() const;
    // True from OnEnabled to OnDisabled: the collider is one that queries can find.
    bool IsInPhysicsWorld() const { return m_worldIndex != k_notInWorld; }

    // Geometry of the shape as placed now; these answer also while the collider is disabled, so a
    // shape kept out of the queries can still serve as an area.
    // World axis-aligned bounds (for a tilemap, the bounds of its grid's cell range).
    Bounds2D Bounds() const;
    // Whether the shape contains the point, boundary included (a tile cell excludes its upper edges).
    bool OverlapPoint(Vector2 point) const;
    // Every non-trigger collider of any layer in the world that overlaps this shape as placed now,
    // this collider excepted, in registration order. Clears `results` first; returns the count.
    size_t Overlap(std::vector<Collider2D*>& results) const;

    // Fields: "isTrigger" (bool).
    void LoadFields(const FieldReader& fields) override;

protected:
    explicit Collider2D(ShapeKind kind) : m_kind(kind) {}
    void OnEnabled() final;
    void OnDisabled() final;
    // Subclasses call this whenever a parameter of their shape changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    static constexpr uint32_t k_notInWorld = UINT32_MAX;

    ShapeKind m_kind;
    bool m_isTrigger = false;
    uint32_t m_worldIndex = k_notInWorld;
};

}  // namespace engine
