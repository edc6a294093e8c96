#pragma once
// The rendering facade the application drives. The renderer's state is one of the Engine's
// modules (RendererModule), made in one of three modes:
//   Null       headless: every renderer keeps its state, nothing is drawn; the screen size only
//              serves the cameras' conversions
//   Window     an SDL window with a hardware-accelerated renderer (software fallback)
//   Offscreen  SDL's software renderer onto a memory surface: screenshots and pixel tests without
//              any display
// The application's Render stage hook calls RenderFrame() once per engine frame: it builds the draw
// list from the main camera and, in the SDL modes, draws it (and presents it in window mode); in the
// null mode the list is built only when LastFrame asks for it, from the state at that moment (which
// after a frame step is the state the frame would have drawn). With no renderer, Mode() reads None,
// the leave calls (Unregister, RemoveOverlay, ForgetOwner) do nothing and the rest throw
// std::logic_error naming the call.
//
// Pixel reads use the cameras' screen space: origin at the bottom-left, y up.

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/RenderFrame.h"

#include "engine/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class FrameBuilder;
class RendererComponent;

// Something drawn over the world every frame, in screen pixels (origin at the bottom-left corner),
// with or without a camera: the UI's canvases.
class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    // `frame` takes screen pixels as its points.
    virtual void BuildOverlay(FrameBuilder& frame, Vector2Int screenSize) const = 0;
};

enum class RenderMode { None, Null, Window, Offscreen };

class Renderer {
public:
    static constexpr int k_defaultWidth = 1280;
    static constexpr int k_defaultHeight = 720;

    static RenderMode Mode();
    // The output size in pixels.
    static Vector2Int ScreenSize();
    // The null mode's screen size (a window resize comes from SDL on its own).
    static void SetScreenSize(int width, int height);

    // Builds the frame from the main camera and draws it (window mode: also presents it).
    static void RenderFrame();
    // Draws a fresh frame and writes it as a PNG. False, with the reason in the log, when the mode
    // draws nothing (None, Null) or the file cannot be written.
    [[nodiscard]] static bool SaveScreenshot(const std::string& path);
    // A pixel of the last frame drawn. Throws std::logic_error in the modes that draw nothing and
    // std::out_of_range outside the screen.
    static Color32 ReadPixel(int x, int y);

    // The draw list of the last RenderFrame, with its statistics (in the null mode, built on this
    // call from the current state).
    static const FrameList& LastFrame();
    static const FrameStats& LastFrameStats() { return LastFrame().stats; }

    // The main camera's view box as it stands when first asked in a frame (computed once per
    // frame), for components that skip work nobody can see; nullopt without a main camera.
    static const std::optional<Bounds>& MainViewThisFrame();

    // Renderer components join and leave the frame here (their enable and disable callbacks).
    static void Register(RendererComponent* renderer);
    static void Unregister(RendererComponent* renderer);
    // Overlays draw after every renderer, in the order they were added.
    static void AddOverlay(const ScreenOverlay* overlay);
    static void RemoveOverlay(const ScreenOverlay* overlay);
    // Drops what the backend cached for a renderer that went away (tilemap chunks).
    static void ForgetOwner(uint64_t renderId);
};

// The renderer's state for one Engine: the backend, the registered renderers and overlays, the
// last frame. It is the current renderer from its construction to its destruction.
class RendererModule final : public EngineModule {
public:
    // Throws std::invalid_argument for a mode of None or a size that is not positive,
    // std::runtime_error when SDL cannot open the window or the surface, and std::logic_error when
    // a renderer exists already.
    RendererModule(RenderMode mode, Vector2Int size, const std::string& title = {});
    ~RendererModule() override;

    // The window in window mode (for the application's event loop), else nullptr.
    SDL_Window* Window() const { return m_window; }

    struct State;

private:
    std::unique_ptr<State> m_state;
    SDL_Window* m_window = nullptr;
};

}  // namespace engine
