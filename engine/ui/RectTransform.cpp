/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the object's Transform at the
 * matching local position. The setters share one sequence: AdoptTransform takes in a direct move
 * of the Transform, the field changes, then Sync writes positions down the tree. m_syncedLocal
 * holds the last position written or adopted, and a difference from it is how a direct move is
 * noticed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

RectTransform& RequireRectTransform(Component& component) {
    if (auto* rect = component.GetComponent<RectTransform>()) return *rect;
    return component.GetObject().AddComponent<RectTransform>();
}

// Writes the fields without a Sync, so the Transform keeps its place until one runs.
void RectTransform::LoadFields(const FieldReader& fields) {
    fields.Read("anchorMin", m_anchorMin);
    fields.Read("anchorMax", m_anchorMax);
    fields.Read("pivot", m_pivot);
    fields.Read("sizeDelta", m_sizeDelta);
    fields.Read("anchoredPosition", m_anchoredPosition);
}

void RectTransform::OnCreated() { Sync(); }

void RectTransform::SetAnchorMin(Vector2 anchor) {
    AdoptTransform();
    m_anchorMin = anchor;
    Sync();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    AdoptTransform();
    m_anchorMax = anchor;
    Sync();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    AdoptTransform();
    m_anchorMin = min;
    m_anchorMax = max;
    Sync();
}

void RectTransform::SetPivot(Vector2 pivot) {
    AdoptTransform();
    m_pivot = pivot;
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    AdoptTransform();
    m_sizeDelta = size;
    Sync();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Has to come before the assignment: a pending direct move then goes into the old value and is
    // replaced. Adopted later, inside Sync, it would be added to the new position.
    AdoptTransform();
    m_anchoredPosition = position;
    Sync();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Works up the chain of parent rectangles on each call, with nothing cached. In a parent 400 wide,
// anchors 0.25 to 0.75 and size delta -20 give 200 - 20 = 180, and pivot 0.5 puts the left edge at
// -90. The size turns negative when the delta outweighs the span.
Rect RectTransform::GetRect() const {
    Vector2 parentSize{};
    if (const RectTransform* parent = ParentRect()) {
        const Rect p = parent->GetRect();
        parentSize = {p.width, p.height};
    }
    const Vector2 size{(m_anchorMax.x - m_anchorMin.x) * parentSize.x + m_sizeDelta.x,
                       (m_anchorMax.y - m_anchorMin.y) * parentSize.y + m_sizeDelta.y};
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Size() const {
    const Rect r = GetRect();
    return {r.width, r.height};
}

void RectTransform::SetSize(Vector2 size) {
    const Vector2 current = Size();
    // Adding the difference leaves the anchors' span out of the sum: at size 180 with delta -20,
    // asking for 100 gives delta -100.
    SetSizeDelta(m_sizeDelta + (size - current));
}

Vector2 RectTransform::PivotInParent() const {
    Rect p{};
    if (const RectTransform* parent = ParentRect()) p = parent->GetRect();
    // The parent's rectangle starts at p.x, relative to its own pivot. For a parent 400 wide with
    // pivot 0.5, p.x is -200; anchors 0 and 1 with pivot 0.5 select the middle, 0, and an anchored
    // x of 30 lands at 30.
    return {p.x + p.width * Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x) + m_anchoredPosition.x,
            p.y + p.height * Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y) + m_anchoredPosition.y};
}

Vector3 RectTransform::LocalPosition() const { return GetObject().GetTransform().LocalPosition(); }

void RectTransform::SetLocalPosition(Vector3 position) {
    AdoptTransform();
    const Vector2 current = PivotInParent();
    m_anchoredPosition += position.XY() - current;
    Transform& t = GetObject().GetTransform();
    const Vector3 local = t.LocalPosition();
    // Only z changes here; x and y are written back as they were, so that the Sync below does not
    // take them for a direct move.
    t.SetLocalPosition({local.x, local.y, position.z});
    Sync();
}

void RectTransform::AdoptTransform() {
    // Before the first Sync there is no reference position to compare with, and a canvas-placed
    // Transform is not derived from the anchored position.
    if (!m_synced || m_placedByCanvas) return;
    const Vector2 local = GetObject().GetTransform().LocalPosition().XY();
    if (local == m_syncedLocal) return;
    // Synced at x = 10 and found at 25, the anchored x grows by 15. Moves in z go unnoticed.
    m_anchoredPosition += local - m_syncedLocal;
    m_syncedLocal = local;
}

// Places this element before its children, and descends only through children that have a
// rectangle themselves. A canvas-placed element keeps its own Transform but still updates those
// below.
void RectTransform::Sync() {
    SceneObject& object = GetObject();
    if (!m_placedByCanvas) {
        AdoptTransform();
        Transform& t = object.GetTransform();
        const Vector2 local = PivotInParent();
        t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
        m_syncedLocal = local;
        m_synced = true;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* child = object.Child(i).GetComponent<RectTransform>()) child->Sync();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Transform& t = GetObject().GetTransform();
    const Matrix2D m = t.LocalToWorldMatrix();
    const float z = t.Position().z;
    const Rect r = GetRect();
    const Vector2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    std::array<Vector3, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = Vector3{m.MultiplyPoint(local[i]), z};
    return out;
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    const Transform& t = GetObject().GetTransform();
    // A zero scale flattens the element, and its matrix has no inverse to bring the point into
    // local space.
    if (t.LocalToWorldMatrix().Determinant() == 0.0f) return false;
    const Vector2 local = t.InverseTransformPoint(point);
    const Rect r = GetRect();
    // A negative size (shrunk past its anchors) contains nothing.
    return r.width >= 0.0f && r.height >= 0.0f && r.Contains(local);
}

}  // namespace engine
