#pragma once
// The base of the controls (buttons, toggles, sliders): whether it can be used, and a colour tint
// on its target graphic (by default the graphic on its own object) that shows its state: normal,
// pressed while a pointer holds it, disabled while it or a canvas group above it is not
// interactable. A control that cannot be used still takes the pointer events that land on it, so
// they do not fall through to what lies below.

#include "engine/assets/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component, public IPointerPressHandler, public IPointerReleaseHandler {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    SelectionState State() const;

    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Color NormalColor() const { return m_normalColor; }
    void SetNormalColor(Color color);
    Color PressedColor() const { return m_pressedColor; }
    void SetPressedColor(Color color);
    Color DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(Color color);

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

protected:
    // Subclasses that override these call them first.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Keeps the tint right when a canvas group above changes.
    void OnLateFrame() override;
    // "interactable", "targetGraphic", "normalColor", "pressedColor", "disabledColor".
    void LoadSelectableFields(const FieldReader& fields);
    bool IsPressed() const { return m_pressed; }
    void ApplyTint();

private:
    bool m_interactable = true;
    bool m_pressed = false;
    Ref<Graphic> m_targetGraphic;
    Color m_normalColor = Color::White();
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
};

}  // namespace engine
