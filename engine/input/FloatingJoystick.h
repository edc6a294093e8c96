#pragma once
// The on-screen floating joystick: a press (left mouse button or a finger) anywhere in its area
// places it there, dragging sets a direction, releasing hides it and zeroes the direction. It keeps
// what a renderer needs to draw it (centre, knob position, shown) and reads no clock, so it works
// while the game is paused. Presses that another consumer claimed (see Input::ClaimPointer) are
// not its own. It updates right after each input stage, so Direction() is fresh for every frame
// callback, whatever their order.
//
// Disabling it (the pause hides its object) lets go of the pointer: a direction held when the game
// paused must not keep steering after the game resumes.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

class FloatingJoystick : public Component {
public:
    static constexpr float k_defaultHandleRadius = 100.0f;
    static constexpr float k_defaultDeadZone = 0.05f;

    // Each axis in [-1, 1], magnitude at most 1; zero while not held or inside the dead zone.
    Vector2 Direction() const { return m_direction; }

    // Visible state, in screen pixels.
    bool Shown() const { return m_pointerId.has_value(); }
    Vector2 Centre() const { return m_centre; }
    Vector2 KnobPosition() const { return m_knob; }

    // Distance in pixels at which the knob reaches full deflection; must be positive.
    float HandleRadius() const { return m_handleRadius; }
    void SetHandleRadius(float pixels);
    // Fraction of the radius under which the direction reads zero; in [0, 1).
    float DeadZone() const { return m_deadZone; }
    void SetDeadZone(float fraction);
    // The screen rectangle that takes presses; none: the whole screen.
    std::optional<Rect> Area() const { return m_area; }
    void SetArea(std::optional<Rect> area);

    // Fields: "handleRadius" (pixels), "deadZone", "area" ([x, y, width, height] in pixels, or
    // null for the whole screen).
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Input_Updated();
    void Drag(Vector2 position);
    void Release();

    float m_handleRadius = k_defaultHandleRadius;
    float m_deadZone = k_defaultDeadZone;
    std::optional<Rect> m_area;

    std::optional<int> m_pointerId;
    Vector2 m_centre;
    Vector2 m_knob;
    Vector2 m_direction;
    Subscription m_inputUpdated;
};

}  // namespace engine
