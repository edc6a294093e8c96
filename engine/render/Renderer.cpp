/*
 * Holds the one active renderer state and turns the registered renderers into a frame list for the
 * backend. Building a frame culls against the main camera's view, sorts what is left, lets each
 * renderer append its commands, then adds the overlays. With a backend that draws pixels this
 * happens in RenderFrame; otherwise RenderFrame only marks the list stale and LastFrame builds it
 * on demand. A RendererModule must exist before anything registers or draws, while the removal
 * calls do nothing without one, so components may outlive it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/internal/RenderBackend.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/internal/SleepingEffects.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// The sort keys are read once per visible renderer, so the comparisons make no calls into the
// components.
struct SortItem {
    int layer;
    int order;
    float z;
    uint64_t sequence;
    const RendererComponent* renderer;
};

}  // namespace

namespace {

// Ids start at 1, which leaves 0 free to mean "in no list", the value Unregister writes back.
uint64_t NextStateId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

struct RendererModule::State {
    RenderMode mode = RenderMode::None;
    std::unique_ptr<RenderBackend> backend;
    Vector2Int nullSize{Renderer::k_defaultWidth, Renderer::k_defaultHeight};
    // In enable order, which breaks sorting ties.
    std::vector<RendererComponent*> renderers;
    // Never reused, so a renderer knows whether this list holds it (RendererComponent::m_registeredIn)
    // without a search: pooled copies register each time they are taken.
    uint64_t id = NextStateId();
    std::vector<const ScreenOverlay*> overlays;  // in the order added, drawn last
    FrameList lastFrame;
    // A backend that draws nothing leaves the list unbuilt until something asks for it: most
    // headless frames are never read, and building them is most of a headless frame's cost.
    bool lastFrameStale = false;
    int64_t viewFrame = -1;  // the frame count of `view`
    std::optional<Bounds> view;
    std::vector<SortItem> items;  // the visible renderers of the frame being built, kept for its capacity
    SleepingEffects sleepers;     // outlives the modes: sleepers go with their scenes
};

namespace {

using State = RendererModule::State;

// Points into the living RendererModule, which owns the state; null when there is none.
State* g_current = nullptr;

State& S(const char* who) {
    if (!g_current) throw std::logic_error(fmt::format("engine::Renderer::{}: the engine has no renderer", who));
    return *g_current;
}

void BuildWorld(FrameList& frame, const Camera& camera, Vector2Int size);

// Needs g_current to be set. Without a main camera the frame is cleared to black and holds the
// overlays alone.
void BuildFrame(FrameList& frame) {
    State& s = *g_current;
    frame.Clear();
    const Vector2Int size = Renderer::ScreenSize();
    frame.width = size.x;
    frame.height = size.y;
    const Camera* camera = Camera::Main();
    frame.clearColor = camera ? camera->BackgroundColor() : Color::Black();
    if (camera) BuildWorld(frame, *camera, size);

    // Overlays draw in screen pixels (origin bottom-left), so their points only need flipping.
    const Matrix2D screenToPixels{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(size.y)};
    // One unit is one pixel here: on a screen 600 pixels high, an overlay point at y = 10 lands at
    // 600 - 10 = 590 from the top.
    FrameBuilder screen(frame, screenToPixels, Rect{0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)}, 1.0f);
    for (const ScreenOverlay* overlay : s.overlays) overlay->BuildOverlay(screen, size);
    frame.stats.drawCalls = static_cast<int>(frame.commands.size());
}

void BuildWorld(FrameList& frame, const Camera& camera, Vector2Int size) {
    State& s = *g_current;
    const Camera* const cameraPtr = &camera;
    const Bounds view = cameraPtr->ViewBounds();

    std::vector<SortItem>& items = s.items;
    items.clear();
    items.reserve(s.renderers.size());
    // WorldBounds and, further down, BuildDraw must not enable or disable renderers: Register and
    // Unregister change the vector walked here.
    for (const RendererComponent* r : s.renderers) {
        const Bounds b = r->WorldBounds();
        if (!view.Intersects(b)) {
            ++frame.stats.renderersCulled;
            continue;
        }
        items.push_back({r->SortingLayerIndex(), r->SortingOrder(), b.Center().z, r->EnableSequence(), r});
    }
    // Farther (larger z, the camera looks along +z) first within the same layer and order.
    std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
        // At equal layer and order, z = 5 is drawn before z = 2 and so ends up beneath it.
        // std::sort is not stable, so the enable sequence has to settle the remaining ties, or
        // equal renderers could swap places between frames.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    frame.stats.renderersVisible = static_cast<int>(items.size());

    const Rect viewRect{view.min.x, view.min.y, view.max.x - view.min.x, view.max.y - view.min.y};
    // The view is twice the orthographic size high: 600 pixels at size 5 give 600 / (2 * 5) = 60
    // pixels per unit.
    FrameBuilder builder(frame, cameraPtr->WorldToPixelMatrix(), viewRect,
                         static_cast<float>(size.y) / (2.0f * cameraPtr->OrthographicSize()));
    for (const SortItem& item : items) item.renderer->BuildDraw(builder);
}

}  // namespace

SleepingEffects& SleepingEffects::Get() { return S("SleepingEffects").sleepers; }

bool NullBackend::SaveScreenshot(const std::string& path) {
    Log::Error("cannot save screenshot '{}': the headless renderer draws nothing (use the offscreen mode)", path);
    return false;
}

Color32 NullBackend::ReadPixel(int, int) const {
    throw std::logic_error("the headless renderer has no pixels to read (use the offscreen mode)");
}

// The state is built in a local and published last, so when the mode is refused or a backend fails
// with an exception, g_current stays null and another module can still be created.
RendererModule::RendererModule(RenderMode mode, Vector2Int size, const std::string& title) {
    if (g_current) throw std::logic_error("engine::RendererModule: only one renderer may exist at a time");
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("the screen size must be positive");
    auto state = std::make_unique<State>();
    state->mode = mode;
    state->nullSize = size;
    switch (mode) {
        case RenderMode::Null: state->backend = std::make_unique<NullBackend>(size.x, size.y); break;
        case RenderMode::Window: state->backend = CreateSdlWindowBackend(size.x, size.y, title, m_window); break;
        case RenderMode::Offscreen: state->backend = CreateSdlOffscreenBackend(size.x, size.y); break;
        case RenderMode::None: throw std::invalid_argument("engine::RendererModule: a renderer needs a mode");
    }
    m_state = std::move(state);
    g_current = m_state.get();
}

// Cleared before the members are destroyed, so an Unregister or RemoveOverlay during or after
// their destruction finds no renderer and returns.
RendererModule::~RendererModule() { g_current = nullptr; }

RenderMode Renderer::Mode() { return g_current ? g_current->mode : RenderMode::None; }

Vector2Int Renderer::ScreenSize() {
    const State& s = S("ScreenSize");
    return s.backend ? s.backend->OutputSize() : s.nullSize;
}

void Renderer::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the screen size must be positive");
    State& s = S("SetScreenSize");
    s.nullSize = {width, height};
    // Only the null backend takes the new size; with another backend ScreenSize goes on reporting
    // that backend's own output size.
    if (auto* null = dynamic_cast<NullBackend*>(s.backend.get())) null->SetSize({width, height});
}

void Renderer::RenderFrame() {
    State& s = S("RenderFrame");
    if (!s.backend || !s.backend->DrawsPixels()) {
        s.lastFrameStale = true;
        return;
    }
    BuildFrame(s.lastFrame);
    s.lastFrameStale = false;
    s.backend->Execute(s.lastFrame);
    if (s.mode == RenderMode::Window) s.backend->Present();
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!g_current || !g_current->backend) {
        Log::Error("cannot save screenshot '{}': the engine has no renderer", path);
        return false;
    }
    State& s = *g_current;
    if (s.backend->DrawsPixels()) {
        // Builds the frame anew, so the picture shows the scene as it is now, not as the last
        // RenderFrame saw it. It is not presented to the window.
        BuildFrame(s.lastFrame);
        s.lastFrameStale = false;
        s.backend->Execute(s.lastFrame);
    }
    return s.backend->SaveScreenshot(path);
}

Color32 Renderer::ReadPixel(int x, int y) {
    State& s = S("ReadPixel");
    if (!s.backend || !s.backend->DrawsPixels()) throw std::logic_error("this renderer mode has no pixels to read");
    const Vector2Int size = s.backend->OutputSize();
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) throw std::out_of_range("pixel outside the screen");
    // Callers count y from the bottom, the backend from the top: on a screen 600 pixels high, y =
    // 0 reads row 599.
    return s.backend->ReadPixel(x, size.y - 1 - y);
}

// The first call in a frame fixes the answer for that frame, so a camera moved later is noticed
// only when the frame count changes; BuildWorld asks the camera directly instead. The returned
// reference is to the cached value, which a later frame overwrites.
const std::optional<Bounds>& Renderer::MainViewThisFrame() {
    State& s = S("MainViewThisFrame");
    const int64_t frame = Time::FrameCount();
    if (s.viewFrame != frame) {
        s.viewFrame = frame;
        const Camera* camera = Camera::Main();
        s.view = camera ? std::optional<Bounds>(camera->ViewBounds()) : std::nullopt;
    }
    return s.view;
}

// A stale list is built from the scene as it stands at this call, then kept until the next
// RenderFrame marks it stale again. The reference is to the one shared list, which the next build
// clears and refills.
const FrameList& Renderer::LastFrame() {
    State& s = S("LastFrame");
    if (s.lastFrameStale) {
        BuildFrame(s.lastFrame);
        s.lastFrameStale = false;
    }
    return s.lastFrame;
}

void Renderer::Register(RendererComponent* renderer) {
    auto& state = S("Register");
    // A renderer still carrying the id of an earlier module does not match and is added to this
    // one.
    if (renderer->m_registeredIn == state.id) return;
    renderer->m_registeredIn = state.id;
    state.renderers.push_back(renderer);
}

void Renderer::Unregister(RendererComponent* renderer) {
    if (!g_current || renderer->m_registeredIn != g_current->id) return;
    renderer->m_registeredIn = 0;
    auto& list = g_current->renderers;
    // Closes the gap instead of swapping in the last element, because the list must stay in enable
    // order.
    list.erase(std::remove(list.begin(), list.end(), renderer), list.end());
}

// Null and repeated overlays are ignored. The pointer is not owned, so an overlay must be removed
// before it is destroyed.
void Renderer::AddOverlay(const ScreenOverlay* overlay) {
    auto& list = S("AddOverlay").overlays;
    if (overlay && std::find(list.begin(), list.end(), overlay) == list.end()) list.push_back(overlay);
}

void Renderer::RemoveOverlay(const ScreenOverlay* overlay) {
    if (!g_current) return;
    auto& list = g_current->overlays;
    list.erase(std::remove(list.begin(), list.end(), overlay), list.end());
}

void Renderer::ForgetOwner(uint64_t renderId) {
    if (g_current && g_current->backend) g_current->backend->ForgetOwner(renderId);
}

}  // namespace engine
