#pragma once
// Settings for an element and everything below it: an alpha that multiplies their drawing, whether
// their buttons, toggles and sliders can be used, and whether they take pointer events at all
// (a panel that does not block lets presses through to what is below, and to the joystick).
// Nested groups combine: alphas multiply, and any group that says no wins.

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1; not a number reads 0
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // What the enabled groups on an object and its parents allow.
    static bool InteractableAt(const SceneObject& object);

    // Fields: "alpha", "interactable", "blocksRaycasts".
    void LoadFields(const FieldReader& fields) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace engine
