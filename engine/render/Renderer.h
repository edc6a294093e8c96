#pragma once
// The rendering facade the application drives. One renderer exists at a time, in one of three modes:
//   InitNull(w, h)            headless: every renderer keeps its state, nothing is drawn; the screen
//                             size only serves the cameras' conversions
//   InitWindow(w, h, title)   an SDL window with a hardware-accelerated renderer (software fallback)
//   InitOffscreen(w, h)       SDL's software renderer onto a memory surface: screenshots and pixel
//                             tests without any display
// The application's Render stage hook calls RenderFrame() once per engine frame: it builds the draw
// list from the main camera and, in the SDL modes, draws it (and presents it in window mode); in the
// null mode the list is built only when LastFrame asks for it, from the state at that moment (which
// after a frame step is the state the frame would have drawn).
//
// Pixel reads use the cameras' screen space: origin at the bottom-left corner, y up.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/RenderFrame.h"

#include "engine/render/Bounds.h"

#include <cstdint>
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

    static void InitNull(int width = k_defaultWidth, int height = k_defaultHeight);
    // Returns the window for the application's event loop; throws std::runtime_error when SDL cannot
    // open one.
    static SDL_Window* InitWindow(int width, int height, const std::string& title);
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    static void InitOffscreen(int width, int height);
    static void Shutdown();

    static RenderMode Mode();
    static bool IsInitialized() { return Mode() != RenderMode::None; }
    // The output size in pixels; the default size before any initialisation.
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

}  // namespace engine
