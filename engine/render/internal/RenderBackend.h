#pragma once
// What a drawing backend does with a frame's draw list. The null backend draws nothing; the SDL
// backend (SdlBackend.cpp) draws with SDL_Renderer, into a window or onto a memory surface.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual Vector2Int OutputSize() const = 0;
    // Draws the frame (filling the backend's statistics into frame.stats).
    virtual void Execute(FrameList& frame) = 0;
    virtual void Present() {}
    // Saves what the last Execute drew; false with the reason in the log on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Top-left origin.
    virtual Color32 ReadPixel(int x, int y) const = 0;
    virtual void ForgetOwner(uint64_t) {}
    virtual bool DrawsPixels() const = 0;
};

class NullBackend : public RenderBackend {
public:
    NullBackend(int width, int height) : m_size{width, height} {}
    Vector2Int OutputSize() const override { return m_size; }
    void SetSize(Vector2Int size) { m_size = size; }
    void Execute(FrameList&) override {}
    bool SaveScreenshot(const std::string& path) override;
    Color32 ReadPixel(int, int) const override;
    bool DrawsPixels() const override { return false; }

private:
    Vector2Int m_size;
};

// Both throw std::runtime_error with SDL's message on failure.
std::unique_ptr<RenderBackend> CreateSdlWindowBackend(int width, int height, const std::string& title,
                                                      SDL_Window*& window);
std::unique_ptr<RenderBackend> CreateSdlOffscreenBackend(int width, int height);

}  // namespace engine
