/*
 * Turns the control's own flag, the canvas groups above it and a pressed flag into one state, and
 * paints that state's colour on the target graphic. Pointer events and setters change a member and
 * then call ApplyTint, which asks State again, so no colour is stored as current. The late-frame
 * pass repeats this each frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::LoadSelectableFields(const FieldReader& fields) {
    fields.Read("interactable", m_interactable);
    fields.Read("targetGraphic", m_targetGraphic);
    fields.Read("normalColor", m_normalColor);
    fields.Read("pressedColor", m_pressedColor);
    fields.Read("disabledColor", m_disabledColor);
}

void Selectable::OnCreated() {
    RequireRectTransform(*this);
    if (!m_targetGraphic) m_targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnabled() { ApplyTint(); }

// Drops the press, so the control does not come back looking held, and returns the graphic to an
// untinted white.
void Selectable::OnDisabled() {
    m_pressed = false;
    if (Graphic* g = m_targetGraphic.Get()) g->SetTint(Color::White());
}

void Selectable::OnLateFrame() { ApplyTint(); }

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Without this, a control disabled while held would show as pressed once it is made
    // interactable again.
    if (!interactable) m_pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::InteractableAt(GetObject()); }

SelectionState Selectable::State() const {
    // Disabled is tested first, so it wins over a press still in progress.
    if (!IsInteractable()) return SelectionState::Disabled;
    return m_pressed ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic being replaced would otherwise keep the last state's colour, since ApplyTint
    // only reaches the new one.
    if (Graphic* old = m_targetGraphic.Get(); old && old != graphic) old->SetTint(Color::White());
    m_targetGraphic.Reset(graphic);
    ApplyTint();
}

void Selectable::SetNormalColor(Color color) {
    m_normalColor = color;
    ApplyTint();
}

void Selectable::SetPressedColor(Color color) {
    m_pressedColor = color;
    ApplyTint();
}

void Selectable::SetDisabledColor(Color color) {
    m_disabledColor = color;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = m_targetGraphic.Get();
    if (!g) return;
    switch (State()) {
        case SelectionState::Normal: g->SetTint(m_normalColor); break;
        case SelectionState::Pressed: g->SetTint(m_pressedColor); break;
        case SelectionState::Disabled: g->SetTint(m_disabledColor); break;
    }
}

void Selectable::OnPointerPress(const PointerEvent&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyTint();
}

// Unlike a press, a release is taken even when not interactable, so a hold always ends.
void Selectable::OnPointerRelease(const PointerEvent&) {
    m_pressed = false;
    ApplyTint();
}

}  // namespace engine
