/*
 * Flips an on/off flag on a click and enables or disables a graphic to match it.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::LoadFields(const FieldReader& fields) {
    LoadSelectableFields(fields);
    fields.Read("isOn", m_isOn);
    fields.Read("graphic", m_graphic);
}

void Toggle::OnCreated() {
    Selectable::OnCreated();
    // Loading only stores the flag, so the graphic is matched to it here.
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic.Reset(graphic);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    // The flag and graphic change before the event, so listeners already read the new state.
    SetIsOnWithoutNotify(on);
    ValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

}  // namespace engine
