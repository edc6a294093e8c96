#pragma once
// Draws a floating joystick on a canvas: a ring where the press landed and a knob under the
// finger, both hidden while the joystick is not held. It goes on a UI object under a canvas, with
// the ring and the knob as child images; it only follows the joystick's state.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class FloatingJoystick;
class RectTransform;

class FloatingJoystickView : public Component {
public:
    // Fields: "joystick" (a FloatingJoystick component), "ring" and "knob" (RectTransform
    // components of the two images).
    void LoadFields(const FieldReader& fields) override;

    void SetParts(FloatingJoystick* joystick, RectTransform* ring, RectTransform* knob);

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void Place(RectTransform& part, Vector2 screenCentre, float screenDiameter, float scale) const;

    Ref<FloatingJoystick> m_joystick;
    Ref<RectTransform> m_ring;
    Ref<RectTransform> m_knob;
};

}  // namespace engine
