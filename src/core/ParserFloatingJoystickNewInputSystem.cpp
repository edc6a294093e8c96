/*
 * Each frame the joystick's direction goes into a fresh pad state, which is queued and processed
 * at once. Without an installed input system the joystick is never switched on and no device is
 * added.
 */
#include "src/core/ParserFloatingJoystickNewInputSystem.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Orvane {

void ParserFloatingJoystickNewInputSystem::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_joystick", m_joystick); }

void ParserFloatingJoystickNewInputSystem::OnFirstFrame() {
    engine::FloatingJoystick* joystick = m_joystick.Get();
    if (!joystick) {
        engine::Log::Error("ParserFloatingJoystickNewInputSystem on '{}': m_joystick is not set", GetObject().Name());
        return;
    }
    if (!engine::Input::Installed()) {
        engine::Log::Info("ParserFloatingJoystickNewInputSystem on '{}': no input system, the on-screen joystick stays off",
                          GetObject().Name());
        return;
    }
    joystick->GetObject().SetActive(true);
}

void ParserFloatingJoystickNewInputSystem::OnFrame() {
    if (!engine::Input::Installed()) return;

    const engine::FloatingJoystick* joystick = m_joystick.Get();
    // A missing joystick counts as a centred stick, so the pad is still fed and reads as at rest.
    const engine::Vector2 direction = joystick ? joystick->Direction() : engine::Vector2{};

    // The pad is added on the first frame that needs it and again after a disconnect, so the
    // dereference below has a device.
    if (!m_virtualGamepad || !m_virtualGamepad->Connected())
        m_virtualGamepad = &engine::Input::AddDevice(engine::Input::k_virtualGamepadName);

    engine::GamepadState state;  // no button held, right stick and triggers at rest
    state.LeftStick = direction;
    engine::Input::QueueState(*m_virtualGamepad, state, engine::Time::UnscaledElapsedTime());
    engine::Input::Update();
}

}  // namespace Orvane
