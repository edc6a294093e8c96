#pragma once
// The UI system: ties the canvases to the engine's frame. Its state is one of the Engine's modules
// (UIModule, made after the renderer and after Input when there is one), which adds
//   - the layout of every canvas at the layout stage (after the deferred destroys, before render);
//   - drawing above the world: an overlay renderer, on the last sorting layer at the highest order,
//     that adds every root canvas to the frame the main camera draws (the renderer builds frames
//     only through a camera, so a scene with UI needs one); the null backend keeps the state only;
//   - pointer events from the mouse and touches (see PointerHandlers.h), handled in the input stage
//     whatever the time scale, and the claim of every press that lands on a raycast target, so
//     that the floating joystick ignores it.
// The facade's calls throw std::logic_error naming the call when the engine has no UI module.

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/ui/Font.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

class UISystem {
public:
    static constexpr float k_defaultDragThreshold = 10.0f;

    // The topmost raycast target under a screen point (pixels, origin at the bottom-left) over
    // every root canvas, nullptr when none.
    static Graphic* Raycast(Vector2 screenPoint);
    static bool IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

    // Pixels a pressed pointer moves before a drag begins.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
};

// The UI system's state for one Engine. Throws std::logic_error without an Engine, without a
// renderer, or when a UI module exists already.
class UIModule final : public EngineModule {
public:
    UIModule();
    ~UIModule() override;

    // The running engine's UI module, nullptr when it has none.
    static UIModule* Current();
    // The enabled canvases in the order they were enabled, and the stamp of the next enable.
    std::vector<Canvas*>& EnabledCanvases();
    uint64_t NextCanvasSequence();
    // The fonts this engine's texts opened.
    FontCache& Fonts();

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace engine
