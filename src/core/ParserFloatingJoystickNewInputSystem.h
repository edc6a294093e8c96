#pragma once
// Feeds the on-screen floating joystick into the input system as the "VirtualGamepad" device, so
// the movement action (which reads every pad's left stick) sees touch steering like a real stick.
// Every frame it queues the joystick's direction as the pad's left stick and updates the input at
// once, so movement read later in the same frame already has it; the joystick is created before
// the miner, so its frame comes first.
//
// It always feeds its own virtual pad, never the current gamepad: writing the joystick's (usually
// zero) direction into a real controller would wipe the player's stick every frame.
//
// The floating joystick starts inactive in its template and is switched on here before the first
// frame, only when the input system is installed (tools and tests may run a level without one).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Gamepad.h"

namespace Orvane {

class ParserFloatingJoystickNewInputSystem : public engine::Component {
public:
    // Fields: "m_joystick" (the FloatingJoystick; required).
    void LoadFields(const engine::FieldReader& f) override;
    void SetJoystick(engine::FloatingJoystick* joystick) { m_joystick = joystick; }

    // The device fed; null before the first frame with an input system.
    engine::Gamepad* VirtualGamepad() const { return m_virtualGamepad; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::FloatingJoystick> m_joystick;
    // Input owns its devices and keeps them until it is uninstalled; this one is re-taken when it
    // was disconnected.
    engine::Gamepad* m_virtualGamepad = nullptr;
};

}  // namespace Orvane
