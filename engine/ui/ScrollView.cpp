/*
 * Scrolls a content rectangle by moving its anchored position, through drags, flicks and a spring
 * at the edges. Drag events place the content relative to where the drag began, while OnLateFrame
 * measures the speed of that movement and, once the drag ends, lets it run on. Both ask
 * BoundsOffset how far a proposed position must be corrected to respect the view, then apply the
 * result through MoveContent. Pointer, view and content are compared in the local space of the
 * content's parent, the space its Transform's local position is in.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UIPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Below this speed (units per second) a flick has ended.
constexpr float k_restSpeed = 1.0f;

// How far content dragged `overshoot` past an edge shows: the same at first, never more than the
// view's size however far the pointer goes.
float Rubber(float overshoot, float viewSize) {
    // Written as a negation so that a NaN size also returns here, before the division.
    if (!(viewSize > 0.0f)) return 0.0f;
    // In a view of 100, an overshoot of 100 shows as 50 and one of 300 as 75. The sign of the
    // overshoot is kept.
    return overshoot * viewSize / (viewSize + std::fabs(overshoot));
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) with a polynomial, which keeps the spring stable in long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// Returns a reference so that callers can write a single component through it.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollView::LoadFields(const FieldReader& fields) {
    fields.Read("content", m_content);
    fields.Read("viewport", m_viewport);
    fields.Read("horizontal", m_horizontal);
    fields.Read("vertical", m_vertical);
    fields.Read("movementType", m_movement);
    // The spring divides by this value, so zero is refused; the negated test refuses NaN as well.
    if (fields.Read("elasticity", m_elasticity) && !(m_elasticity > 0.0f)) fields.Fail("elasticity", "must be above 0");
    fields.Read("inertia", m_inertia);
    if (fields.Read("decelerationRate", m_decelerationRate) && !(m_decelerationRate >= 0.0f && m_decelerationRate <= 1.0f))
        fields.Fail("decelerationRate", "must be within 0 and 1");
    fields.Read("scrollSensitivity", m_scrollSensitivity);
}

void ScrollView::SetElasticity(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) throw std::invalid_argument("engine::ScrollView: the elasticity must be positive");
    m_elasticity = seconds;
}

void ScrollView::SetDecelerationRate(float rate) {
    // Out-of-range rates are pulled to the nearest limit here, whereas loading reports them as a
    // failure.
    m_decelerationRate = Clamp01(rate);
}

void ScrollView::OnCreated() { RequireRectTransform(*this); }

// Forgets a drag in progress, so its later drag and end events are ignored. Dropping the previous
// position keeps the first frame after enabling from reading a speed out of an old place.
void ScrollView::OnDisabled() {
    m_dragging = false;
    m_velocity = {};
    m_hasPrevious = false;
}

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Puts the content where the target's pivot lands on the origin, less the viewport's own offset.
// With the viewport at (10, 0) and the target at (120, -300), the content goes to (-130, 300). An
// unset or self-serving viewport adds no offset. No edge limits apply here; a later OnLateFrame
// may pull the content back.
void CentreContentOn(const ScrollView* scroll, RectTransform& content, const RectTransform& target) {
    const RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    const Vector3 viewportPosition =
        viewport && viewport != scroll->GetComponent<RectTransform>() ? viewport->LocalPosition() : Vector3{};
    const Vector3 targetPosition = target.LocalPosition();
    content.SetLocalPosition({-(viewportPosition.x + targetPosition.x), -(viewportPosition.y + targetPosition.y), 0.0f});
}

// Undoes the scale and rotation above the content, so that it moves as far as the pointer does on
// screen.
Vector2 ScrollView::PointerInContentParent(Vector2 screen) const {
    const RectTransform* content = m_content.Get();
    const SceneObject* parent = content ? content->GetObject().Parent() : nullptr;
    return parent ? parent->GetTransform().InverseTransformPoint(screen) : screen;
}

Rect ScrollView::ViewBox() const {
    const RectTransform* content = m_content.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    const SceneObject* parent = content->GetObject().Parent();
    const auto corners = viewport->WorldCorners();
    Vector2 points[4];
    for (size_t i = 0; i < 4; ++i)
        points[i] = parent ? parent->GetTransform().InverseTransformPoint(corners[i].XY()) : corners[i].XY();
    // A viewport turned relative to the content's parent is represented by the box around its
    // corners.
    return BoundingRect(points, 4);
}

// Tries the content at its present place plus `delta` and returns the further move that closes a
// gap at the view's edge, or zero on an axis without one. Nothing is moved here.
Vector2 ScrollView::BoundsOffset(Vector2 delta) const {
    const RectTransform* content = m_content.Get();
    if (!content || m_movement == MovementType::Unrestricted) return {};
    const Transform& t = content->GetObject().GetTransform();
    const Vector2 at = t.LocalPosition().XY() + delta;
    const Vector3 scale = t.LocalScale();
    const Rect r = content->GetRect();
    const Vector2 a{at.x + r.x * scale.x, at.y + r.y * scale.y};
    const Vector2 b{at.x + (r.x + r.width) * scale.x, at.y + (r.y + r.height) * scale.y};
    // A negative scale swaps the two corners, so they are sorted per axis.
    const Vector2 contentMin{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vector2 contentMax{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Rect view = ViewBox();
    const Vector2 viewMin = view.Min(), viewMax = view.Max();

    Vector2 offset{};
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        float lo = Axis(contentMin, axis), hi = Axis(contentMax, axis);
        const float vlo = Axis(viewMin, axis), vhi = Axis(viewMax, axis);
        const float excess = (vhi - vlo) - (hi - lo);
        // Content smaller than the view is treated as grown to the view's size about its pivot,
        // which gives it a single resting place. With the view at 0 to 100, content at 20 to 60
        // and pivot 1, the range becomes -40 to 60 and the offset 40, so the content rests at 60
        // to 100.
        if (excess > 0.0f) {
            const float pivot = Axis(content->Pivot(), axis);
            lo -= excess * pivot;
            hi += excess * (1.0f - pivot);
        }
        // By now the content spans at least the view, so a gap can be open at one edge only.
        if (lo > vlo) Axis(offset, axis) = vlo - lo;
        else if (hi < vhi) Axis(offset, axis) = vhi - hi;
    }
    return offset;
}

void ScrollView::MoveContent(Vector2 anchoredPosition) {
    if (RectTransform* content = m_content.Get()) {
        // Setting the position syncs the rectangles below the content, so an unchanged one is
        // skipped.
        if (!(anchoredPosition == content->AnchoredPosition())) content->SetAnchoredPosition(anchoredPosition);
    }
}

// Catches a running flick at the press, before any drag begins.
void ScrollView::OnPotentialDrag(const PointerEvent&) { m_velocity = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    RectTransform* content = m_content.Get();
    if (!content || !IsActiveAndEnabled()) return;
    m_dragging = true;
    m_dragPointer = event.PointerId;
    // The start is taken at this event rather than at the press, so the content does not jump by
    // the drag threshold.
    m_pointerStart = PointerInContentParent(event.Position);
    m_contentStart = content->AnchoredPosition();
    DragBegan.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    RectTransform* content = m_content.Get();
    if (!m_dragging || event.PointerId != m_dragPointer || !content) return;
    const Vector2 current = content->AnchoredPosition();
    // Measured from the start of the drag, not from the last event, so rounding and edge
    // corrections do not build up.
    Vector2 position = m_contentStart + (PointerInContentParent(event.Position) - m_pointerStart) * m_scrollSensitivity;
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    const Vector2 offset = BoundsOffset(position - current);
    if (m_movement == MovementType::Elastic) {
        const Rect view = ViewBox();
        // The full offset would put the content at the edge; taking Rubber's part back leaves a
        // reduced overshoot. 100 past the edge of a 100 view, the offset is -100 and the position
        // changes by -100 + 50, which leaves 50 showing.
        position.x += offset.x - Rubber(offset.x, view.width);
        position.y += offset.y - Rubber(offset.y, view.height);
    } else if (m_movement == MovementType::Clamped) {
        position += offset;
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!m_dragging || event.PointerId != m_dragPointer) return;
    m_dragging = false;
    DragEnded.Raise(event);
}

void ScrollView::OnLateFrame() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    const float dt = Time::UnscaledDeltaTime();
    // A zero step would divide by zero in the speed measurement below.
    if (!(dt > 0.0f)) return;
    Vector2 position = content->AnchoredPosition();
    if (!m_dragging) {
        const Vector2 offset = BoundsOffset({});
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(m_velocity, axis);
            if (!Moves(axis)) {
                v = 0.0f;
                continue;
            }
            float& p = Axis(position, axis);
            const float off = Axis(offset, axis);
            if (m_movement == MovementType::Elastic && off != 0.0f) {
                // Past an edge the spring replaces the free flick but inherits its speed, so a
                // fast flick runs on a little before it returns.
                p = SmoothDamp(p, p + off, v, m_elasticity, dt);
                if (std::fabs(v) < k_restSpeed) v = 0.0f;
            } else if (m_inertia) {
                // The rate is the part of the speed left after one second, whatever the frame
                // rate: at 0.25, a speed of 1000 is down to 500 after half a second.
                v *= std::pow(m_decelerationRate, dt);
                p += v * dt;
                if (std::fabs(v) < k_restSpeed) v = 0.0f;
            } else {
                v = 0.0f;
            }
        }
        if (m_movement == MovementType::Clamped) {
            // Checks the position about to be set, not the present one, so clamped content never
            // shows a gap for a frame. Meeting an edge ends the flick on that axis.
            const Vector2 correction = BoundsOffset(position - content->AnchoredPosition());
            if (correction.x != 0.0f) m_velocity.x = 0.0f;
            if (correction.y != 0.0f) m_velocity.y = 0.0f;
            position += correction;
        }
        MoveContent(position);
    } else if (m_inertia && m_hasPrevious) {
        // Smoothed so that the last frames of a drag, not a single jittery one, set the flick.
        const Vector2 frameVelocity = (position - m_previousPosition) / dt;
        // A frame of 0.02 s contributes a fifth of the new speed; from 0.1 s on, the newest frame
        // replaces the old value entirely.
        m_velocity = Vector2::LerpUnclamped(m_velocity, frameVelocity, std::min(dt * 10.0f, 1.0f));
    }
    // Read back after any move and kept outside drags too, so that the next drag has a fresh
    // position to measure from.
    m_previousPosition = content->AnchoredPosition();
    m_hasPrevious = true;
}

}  // namespace engine
