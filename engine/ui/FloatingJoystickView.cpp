#include "engine/ui/FloatingJoystickView.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The knob is drawn at this fraction of the ring's size.
constexpr float k_knobScale = 0.45f;
}  // namespace

void FloatingJoystickView::LoadFields(const FieldReader& fields) {
    fields.Read("joystick", m_joystick);
    fields.Read("ring", m_ring);
    fields.Read("knob", m_knob);
}

void FloatingJoystickView::SetParts(FloatingJoystick* joystick, RectTransform* ring, RectTransform* knob) {
    m_joystick = joystick;
    m_ring = ring;
    m_knob = knob;
}

void FloatingJoystickView::OnCreated() {
    if (m_ring) m_ring->GetObject().SetActive(false);
    if (m_knob) m_knob->GetObject().SetActive(false);
}

// After every frame callback, so the joystick's state of this frame is drawn.
void FloatingJoystickView::OnLateFrame() {
    const FloatingJoystick* joystick = m_joystick.Get();
    const bool shown = joystick && joystick->IsActiveAndEnabled() && joystick->Shown();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    for (RectTransform* part : {m_ring.Get(), m_knob.Get()}) {
        if (part && part->GetObject().ActiveSelf() != shown) part->GetObject().SetActive(shown);
    }
    if (!shown || scale <= 0.0f) return;
    const float diameter = joystick->HandleRadius() * 2.0f;
    if (RectTransform* ring = m_ring.Get()) Place(*ring, joystick->Centre(), diameter, scale);
    if (RectTransform* knob = m_knob.Get()) Place(*knob, joystick->KnobPosition(), diameter * k_knobScale, scale);
}

// Screen pixels (origin bottom-left) into the canvas's units, anchored at its lower-left corner.
void FloatingJoystickView::Place(RectTransform& part, Vector2 screenCentre, float screenDiameter, float scale) const {
    part.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    part.SetPivot({0.5f, 0.5f});
    part.SetSizeDelta({screenDiameter / scale, screenDiameter / scale});
    part.SetAnchoredPosition(screenCentre / scale);
}

}  // namespace engine
