#include "engine/physics/Collider2D.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    // A collider freed without its disable callback (an engine torn down without callbacks) must
    // not stay behind in the world as a dangling entry.
    if (IsInPhysicsWorld()) PhysicsWorld::Instance().Unregister(*this);
}

void Collider2D::LoadFields(const FieldReader& fields) { fields.Read("isTrigger", m_isTrigger); }

int Collider2D::Layer() const { return GetObject().Layer(); }

void Collider2D::OnEnabled() { PhysicsWorld::Instance().Register(*this); }

void Collider2D::OnDisabled() { PhysicsWorld::Instance().Unregister(*this); }

void Collider2D::ShapeChanged() {
    if (IsInPhysicsWorld()) PhysicsWorld::Instance().ShapeChanged(*this);
}

Bounds2D Collider2D::Bounds() const { return PhysicsWorld::BoundsOf(*this); }

bool Collider2D::OverlapPoint(Vector2 point) const { return PhysicsWorld::Contains(*this, point); }

size_t Collider2D::Overlap(std::vector<Collider2D*>& results) const {
    results.clear();
    PhysicsWorld::Instance().OverlapCollider(*this, results);
    return results.size();
}

}  // namespace engine
