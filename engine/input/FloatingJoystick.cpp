/*
 * Turns the per-frame pointer list into a direction vector and a knob position. Enabling
 * subscribes to Input::Updated; from then on each update either follows the pointer held in
 * m_pointerId or looks for a fresh press to adopt. Drag works from the centre fixed at the press,
 * and Release returns to the idle state.
 */
#include "engine/input/FloatingJoystick.h"

#include "engine/assets/FieldReader.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>
#include <stdexcept>

namespace engine {

void FloatingJoystick::SetHandleRadius(float pixels) {
    if (!std::isfinite(pixels) || pixels <= 0.0f)
        throw std::invalid_argument(fmt::format("FloatingJoystick: handle radius must be a positive number of pixels, got {}", pixels));
    m_handleRadius = pixels;
}

void FloatingJoystick::SetDeadZone(float fraction) {
    if (!std::isfinite(fraction) || fraction < 0.0f || fraction >= 1.0f)
        throw std::invalid_argument(fmt::format("FloatingJoystick: dead zone must be within [0, 1), got {}", fraction));
    m_deadZone = fraction;
}

void FloatingJoystick::SetArea(std::optional<Rect> area) {
    // The test is negated so that a NaN width or height is refused too, since any comparison with
    // NaN is false.
    if (area && !(area->width > 0.0f && area->height > 0.0f))
        throw std::invalid_argument(fmt::format("FloatingJoystick: area must have a positive size, got {} x {}", area->width, area->height));
    m_area = area;
}

void FloatingJoystick::LoadFields(const FieldReader& fields) {
    // The local starts from the current value and is stored only after a successful read, so a key
    // that is not read keeps its setting.
    float radius = m_handleRadius;
    if (fields.Read("handleRadius", radius)) {
        if (!(radius > 0.0f)) fields.Fail("handleRadius", "must be a positive number of pixels");
        m_handleRadius = radius;
    }
    float deadZone = m_deadZone;
    if (fields.Read("deadZone", deadZone)) {
        if (!(deadZone >= 0.0f && deadZone < 1.0f)) fields.Fail("deadZone", "must be within [0, 1)");
        m_deadZone = deadZone;
    }
    std::optional<std::vector<float>> area;
    if (fields.Read("area", area)) {
        if (!area) {
            m_area.reset();
        } else {
            if (area->size() != 4) fields.Fail("area", "expected [x, y, width, height] in pixels, or null for the whole screen");
            const auto& a = *area;
            if (!(a[2] > 0.0f && a[3] > 0.0f)) fields.Fail("area", "width and height must be positive");
            m_area = Rect{a[0], a[1], a[2], a[3]};
        }
    }
}

void FloatingJoystick::OnEnabled() {
    m_inputUpdated = Input::Updated().Subscribe([this] { Input_Updated(); });
}

void FloatingJoystick::OnDisabled() {
    m_inputUpdated.Reset();
    Release();
}

void FloatingJoystick::Input_Updated() {
    if (m_pointerId) {
        const Pointer* p = Input::FindPointer(*m_pointerId);
        if (!p || !p->Held || p->Claimed) Release();
        else Drag(p->Position);
    }
    // Not an else of the block above: when the old pointer was just let go, the same update may
    // adopt a new press.
    if (m_pointerId) return;

    const Vector2Int screen = Input::ScreenSize();
    const Rect area = m_area.value_or(Rect{0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)});
    for (const Pointer& p : Input::Pointers()) {
        if (!p.PressedThisFrame || !p.Held || p.Claimed || !area.Contains(p.Position)) continue;
        m_pointerId = p.Id;
        m_centre = p.Position;
        m_knob = p.Position;
        m_direction = {};
        return;
    }
}

void FloatingJoystick::Drag(Vector2 position) {
    Vector2 offset = position - m_centre;
    const float distance = offset.Magnitude();
    // Shortens the offset to the rim but keeps its angle: with radius 100, (300, 0) becomes (100,
    // 0) and the direction (1, 0).
    if (distance > m_handleRadius) offset = offset * (m_handleRadius / distance);
    m_knob = m_centre + offset;
    const Vector2 direction = offset / m_handleRadius;
    // A cut-off without rescaling; the knob still moves. At radius 100 and dead zone 0.05, 4 px
    // reads as zero and 6 px as 0.06.
    m_direction = direction.Magnitude() < m_deadZone ? Vector2{} : direction;
}

void FloatingJoystick::Release() {
    m_pointerId.reset();
    m_knob = m_centre;
    m_direction = {};
}

}  // namespace engine
