#pragma once
// The UI system: ties the canvases to the engine's frame. Install() (after the Engine, and after
// Input when there is one) adds
//   - the layout of every canvas at the layout stage (after the deferred destroys, before render);
//   - drawing above the world: an overlay renderer, on the last sorting layer at the highest order,
//     that adds every root canvas to the frame the main camera draws (the renderer builds frames
//     only through a camera, so a scene with UI needs one); the null backend keeps the state only;
//   - pointer events from the mouse and touches (see PointerHandlers.h), handled in the input stage
//     whatever the time scale, and the claim of every press that lands on a raycast target, so
//     that the floating joystick ignores it.
// Uninstall (or let a UIScope go) before the Engine is destroyed.

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class SceneObject;

class UISystem {
public:
    static constexpr float k_defaultDragThreshold = 10.0f;

    // Throws std::logic_error without an Engine or when already installed.
    static void Install();
    static void Uninstall();
    static bool Installed();

    // The topmost raycast target under a screen point (pixels, origin at the bottom-left) over
    // every root canvas, nullptr when none.
    static Graphic* Raycast(Vector2 screenPoint);
    static bool IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

    // Pixels a pressed pointer moves before a drag begins.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
};

// Installs the UI system for its lifetime. Declare it after the Engine and after an InputScope.
class UIScope {
public:
    UIScope() { UISystem::Install(); }
    ~UIScope() { UISystem::Uninstall(); }
    UIScope(const UIScope&) = delete;
    UIScope& operator=(const UIScope&) = delete;
};

}  // namespace engine
