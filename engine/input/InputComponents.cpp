/*
 * Registers FloatingJoystick with the component registry so that it can be looked up by name.
 */
#include "engine/input/InputComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/FloatingJoystick.h"

namespace engine {

void RegisterInputComponents() {
    ComponentRegistry::Register<FloatingJoystick>("FloatingJoystick");
}

}  // namespace engine
