/*
 * Keeps position, rotation and scale relative to the parent and works out world values on demand
 * by recursing up the parents, so moving a parent needs no rewrite of its children. The world
 * setters convert to local values and end in the local setters, whose Moved call raises the global
 * change stamp and tells the watchers. x and y go through 2D matrices, while z is handled apart as
 * an offset and a scale.
 */
#include "engine/core/SceneObject.h"

#include <atomic>
#include <cmath>

namespace engine {

namespace {

// Atomic because template prototypes may be built on a worker thread.
std::atomic<uint64_t> g_changeStamp{0};

const Transform* ParentOf(const Transform& t) {
    const SceneObject* parent = t.GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// A parent whose scales have opposite signs mirrors its children, which turns their rotation.
bool Mirrors(const Transform& t) {
    // The accumulated scale is tested, so two mirroring ancestors cancel out, and a zero scale
    // does not count as mirrored.
    const Vector3 s = t.LossyScale();
    return s.x * s.y < 0.0f;
}

}  // namespace

uint64_t Transform::ChangeStamp() { return g_changeStamp.load(std::memory_order_relaxed); }
void Transform::Touch() { g_changeStamp.fetch_add(1, std::memory_order_relaxed); }

Transform::~Transform() {
    for (const Watch& w : m_watches)
        if (w.watcher) w.watcher->TransformDestroyed(w.token);
}

void Transform::Moved() {
    // The stamp rises first, so a watcher that reads it in its callback already sees the change.
    Touch();
    for (const Watch& w : m_watches)
        if (w.watcher) w.watcher->TransformMoved(w.token);
}

void Transform::SetLocalPosition(Vector3 p) {
    m_localPosition = p;
    Moved();
}
void Transform::SetLocalRotation(float degrees) {
    m_localRotation = degrees;
    Moved();
}
void Transform::SetLocalScale(Vector3 s) {
    m_localScale = s;
    Moved();
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentOf(*this);
    if (!parent) return m_localPosition;
    const Vector2 xy = parent->TransformPoint(m_localPosition.XY());
    return {xy, parent->Position().z + m_localPosition.z * parent->LossyScale().z};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentOf(*this);
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    const Vector2 xy = parent->InverseTransformPoint(world.XY());
    const float scaleZ = parent->LossyScale().z;
    // Inverse of Position: parent z 2, scale 3 and world z 5 give (5 - 2) / 3 = 1. Under a parent
    // flattened in z the division has no usable answer, so the old local z stays.
    const float z = std::fabs(scaleZ) > 1e-12f ? (world.z - parent->Position().z) / scaleZ : m_localPosition.z;
    SetLocalPosition({xy, z});
}

float Transform::Rotation() const {
    const Transform* parent = ParentOf(*this);
    if (!parent) return m_localRotation;
    // Under a parent at 30 degrees, a local 10 gives 40, or 20 if the parent mirrors. The sum is
    // not wrapped to one turn.
    return parent->Rotation() + (Mirrors(*parent) ? -m_localRotation : m_localRotation);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentOf(*this);
    if (!parent) {
        SetLocalRotation(worldDegrees);
        return;
    }
    const float parentRotation = parent->Rotation();
    SetLocalRotation(Mirrors(*parent) ? parentRotation - worldDegrees : worldDegrees - parentRotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentOf(*this);
    if (!parent) return m_localScale;
    const Vector3 p = parent->LossyScale();
    // Multiplied per axis, ignoring rotation: under a parent scaled (2, 1), a child turned by 90
    // degrees reports x scale 2 although its x axis lies along the parent's unscaled y.
    // LocalToWorldMatrix does take the turn into account.
    return {p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

Matrix2D Transform::LocalToWorldMatrix() const {
    const Matrix2D local = Matrix2D::TRS(m_localPosition.XY(), m_localRotation, m_localScale.XY());
    const Transform* parent = ParentOf(*this);
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Matrix2D Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector2 Transform::TransformPoint(Vector2 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }

Vector2 Transform::InverseTransformPoint(Vector2 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

}  // namespace engine
