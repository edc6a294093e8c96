#pragma once
// A button: raises Clicked when a pointer presses and releases on it while it is interactable (a
// drag that starts on it is not a click). Handlers may destroy the button.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;

    // Fields: those of every control ("interactable", "targetGraphic", "normalColor",
    // "pressedColor", "disabledColor").
    void LoadFields(const FieldReader& fields) override;
};

}  // namespace engine
