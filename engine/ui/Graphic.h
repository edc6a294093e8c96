#pragma once
// The base of the UI elements that draw (images and texts): a colour, whether pointer events may
// hit it, and a tint that the element's button or toggle multiplies in to show its state. A
// graphic draws its object's rectangle; the canvas draws graphics in tree order (parents first,
// children in order), and the topmost raycast target under a pointer, searched in reverse order,
// takes the pointer's events.

#include "engine/assets/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class UIPainter;

class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    // The colour drawn: the colour times the tint.
    Color DrawColor() const;

    RectTransform& GetRectTransform() const;

    virtual void Draw(UIPainter& painter) const = 0;
    // The natural size of the content along an axis (0 width, 1 height) for the layout, when it
    // has one (a sprite's pixels, a text's extent).
    virtual bool PreferredSize(int axis, float& size) const;
    // Whether a screen point hits it: inside its rectangle.
    virtual bool HitTest(Vector2 screenPoint) const;

protected:
    // Subclasses that override it call it first.
    void OnCreated() override;
    // "color", "raycastTarget".
    void LoadGraphicFields(const FieldReader& fields);

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

}  // namespace engine
