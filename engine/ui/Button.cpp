/*
 * Turns a pointer click into Clicked, provided the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::LoadFields(const FieldReader& fields) { LoadSelectableFields(fields); }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) Clicked.Raise();
}

}  // namespace engine
