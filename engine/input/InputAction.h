#pragma once
// A named input action with a 2D value, recomputed by Input at every input stage and immediate
// update. The built-in "Move" action reads the left stick of every connected gamepad (the virtual
// one included), WASD, the arrow keys and the scripted movement, and takes the strongest of them.

#include "engine/core/Math.h"

#include <string>

namespace engine {

class InputAction {
public:
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return m_name; }
    // The value of the current frame; its magnitude is at most 1.
    Vector2 ReadValue() const { return m_value; }

private:
    friend class Input;
    explicit InputAction(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
    Vector2 m_value;
};

}  // namespace engine
