/*
 * Keeps a value in 0..1 and shows it by moving the anchors of the fill and handle rectangles.
 * Pointer presses and drags go through SetFromPointer, which turns a screen point into a fraction
 * of the track and hands it to SetValue. That sanitizes it, updates the rectangles and then raises
 * ValueChanged.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Sanitize(float value) { return Clamp01(value); }

void Slider::LoadFields(const FieldReader& fields) {
    LoadSelectableFields(fields);
    // The negated range test also refuses a value that is not a number, for which both comparisons
    // are false.
    if (fields.Read("value", m_value) && !(m_value >= 0.0f && m_value <= 1.0f)) fields.Fail("value", "must be within 0 and 1");
    fields.Read("direction", m_direction);
    fields.Read("fillRect", m_fillRect);
    fields.Read("handleRect", m_handleRect);
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    // LoadFields writes the members without moving the rectangles, so they are brought in line
    // here.
    UpdateVisuals();
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = Sanitize(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    const float v = Sanitize(value);
    // Compared after sanitizing: at 1, a call with 1.4 becomes 1 and raises nothing.
    if (v == m_value) return;
    SetValueWithoutNotify(v);
    ValueChanged.Raise(m_value);
}

void Slider::SetDirection(SliderDirection direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect.Reset(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect.Reset(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool horizontal = m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft;
    const bool reversed = m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Returns a copy of the vector with only the slider's axis replaced; the other axis keeps its
    // anchors.
    auto along = [&](Vector2 v, float a) {
        (axis == 0 ? v.x : v.y) = a;
        return v;
    };
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        // At 0.25 a left-to-right fill spans 0 to 0.25 of its parent; right-to-left it spans 0.75
        // to 1.
        if (reversed) min = along(min, 1.0f - m_value);
        else max = along(max, m_value);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        const float at = reversed ? 1.0f - m_value : m_value;
        // Both anchors meet at the value along the axis and span the parent's full extent across
        // it.
        handle->SetAnchors(along({0.0f, 0.0f}, at), along({1.0f, 1.0f}, at));
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    // The track is the fill's parent (its anchors span it), else the slider itself.
    const RectTransform* track = m_fillRect ? m_fillRect->ParentRect() : nullptr;
    if (!track && m_handleRect) track = m_handleRect->ParentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    const Vector2 local = track->GetObject().GetTransform().InverseTransformPoint(screenPoint);
    const Rect r = track->GetRect();
    const bool horizontal = m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft;
    const float extent = horizontal ? r.width : r.height;
    // A track with no extent has no position to read, and dividing by it would give no usable
    // value.
    if (!(extent > 0.0f)) return;
    // The value is absolute, not a drag distance: with r.x at -100 and a width of 200, a local x
    // of -50 gives 0.25, or 0.75 when reversed. Points beyond the track are clamped by SetValue.
    float v = horizontal ? (local.x - r.x) / extent : (local.y - r.y) / extent;
    if (m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom) v = 1.0f - v;
    SetValue(v);
}

void Slider::OnPointerPress(const PointerEvent& event) {
    Selectable::OnPointerPress(event);
    SetFromPointer(event.Position);
}

void Slider::OnBeginDrag(const PointerEvent& event) { SetFromPointer(event.Position); }

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.Position); }

}  // namespace engine
