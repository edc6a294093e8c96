/*
 * Runs the UI within the engine's frame: it draws the root canvases through an overlay, has them
 * laid out at the layout stage, and turns input pointers into press, drag, release and click
 * events. One State, owned by UIModule and reached through g_current, holds what these parts
 * share. On each input update ProcessPointers pairs the current pointers with the tracked ones and
 * takes them through Press, Move and Release. Handlers run in the middle of this, so target
 * objects are held by Ref and fetched again before use.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/internal/UIPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// The canvases, drawn over the world in screen pixels.
class CanvasOverlay final : public ScreenOverlay {
public:
    void BuildOverlay(FrameBuilder& frame, Vector2Int screen) const override {
        const RenderMode mode = Renderer::Mode();
        // The frame takes screen pixels, which the painter computes from top-left pixels.
        const Matrix2D pixelToScreen{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(screen.y)};
        UIPainter painter(frame, pixelToScreen, screen, mode == RenderMode::Window || mode == RenderMode::Offscreen);
        // Later canvases are drawn over earlier ones; UISystem::Raycast relies on the same order.
        for (const Canvas* canvas : Canvas::RootCanvases()) canvas->Draw(painter);
    }
};

// What is remembered about one pointer from its press to its release. The target objects are
// chosen once, at the press, and stay the targets even when the pointer moves off them.
struct TrackedPointer {
    int id = 0;
    bool isMouse = true;
    int64_t pressFrame = 0;
    Vector2 pressPosition;
    Vector2 position;
    Ref<SceneObject> pressObject;
    Ref<SceneObject> clickObject;
    Ref<SceneObject> dragObject;
    bool dragging = false;
    bool eligibleForClick = true;
};

}  // namespace

struct UIModule::State {
    Subscription layoutHook;
    Subscription inputUpdated;
    // True only if this module installed the pointer claimer, so that the destructor takes away
    // just what the constructor set.
    bool claims = false;
    UIModule* owner = nullptr;
    std::unique_ptr<CanvasOverlay> overlay;
    std::vector<TrackedPointer> pointers;
    float dragThreshold = UISystem::k_defaultDragThreshold;
    std::vector<Canvas*> canvases;
    uint64_t nextCanvasSequence = 1;
    FontCache fonts;
};

namespace {

using State = UIModule::State;

// The state of the one live UIModule, null when there is none. The hooks capture nothing and find
// the state through this pointer.
State* g_current = nullptr;

State& Current(const char* who) {
    if (!g_current) throw std::logic_error(fmt::format("engine::UISystem::{}: the engine has no UI module", who));
    return *g_current;
}

SceneObject* HitObject(Vector2 point) {
    Graphic* g = UISystem::Raycast(point);
    return g ? &g->GetObject() : nullptr;
}

// The nearest object, from `from` up through its parents, with a live component implementing I.
template <typename I>
SceneObject* FindHandler(SceneObject* from) {
    // A null start gives null, so a raycast that hit nothing can be passed straight in.
    for (SceneObject* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled()) return o;
    return nullptr;
}

// Hands an event to every live component of `target` implementing I. A handler that throws is
// logged like any callback, and the others still get the event.
template <typename I, typename Call>
void Send(SceneObject* target, const char* what, Call call) {
    if (!target) return;
    // A snapshot, so that a handler adding a component does not disturb the loop; the new
    // component does not get this event.
    std::vector<Component*> components;
    for (const auto& c : target->Components()) components.push_back(c.get());
    for (Component* c : components) {
        auto* handler = dynamic_cast<I*>(c);
        // Tested just before each call, so a component that an earlier handler disabled is passed
        // over.
        if (!handler || !c->IsActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (...) {
            Log::Error("{} on '{}' threw in {}: {}", c->TypeName(), target->Name(), what, ExceptionMessage());
        }
    }
}

PointerEvent MakeEvent(const TrackedPointer& t, Vector2 delta) {
    PointerEvent e;
    e.PointerId = t.id;
    e.IsMouse = t.isMouse;
    e.Position = t.position;
    e.PressPosition = t.pressPosition;
    e.Delta = delta;
    // Looked up afresh at the current position, so it can differ from the object that was pressed.
    e.Hit = HitObject(t.position);
    e.PressObject = t.pressObject.Get();
    e.Dragging = t.dragging;
    return e;
}

TrackedPointer Press(const Pointer& p) {
    TrackedPointer t;
    t.id = p.Id;
    t.isMouse = p.IsMouse;
    t.pressFrame = Input::InputFrame();
    t.pressPosition = t.position = p.Position;
    SceneObject* hit = HitObject(p.Position);
    // Each role is searched for separately, from the hit object upwards. A button inside a
    // scrolling area can take the press and the click while the area around it takes the drag.
    t.pressObject.Reset(FindHandler<IPointerPressHandler>(hit));
    t.clickObject.Reset(FindHandler<IPointerClickHandler>(hit));
    t.dragObject.Reset(FindHandler<IDragHandler>(hit));
    const PointerEvent e = MakeEvent(t, {});
    Send<IPointerPressHandler>(t.pressObject.Get(), "OnPointerPress", [&](IPointerPressHandler& h) { h.OnPointerPress(e); });
    // Sent at the press, before it is known whether the pointer will move far enough to drag.
    Send<IBeginDragHandler>(t.dragObject.Get(), "OnPotentialDrag", [&](IBeginDragHandler& h) { h.OnPotentialDrag(e); });
    return t;
}

void Move(TrackedPointer& t, Vector2 position) {
    const Vector2 delta = position - t.position;
    t.position = position;
    SceneObject* drag = t.dragObject.Get();
    // Measured from the press point, not from the last position, so slow movement adds up: with a
    // threshold of 10, five steps of 2 pixels in one direction start the drag.
    if (!t.dragging && drag && (position - t.pressPosition).Magnitude() >= g_current->dragThreshold) {
        t.dragging = true;
        // Stays false for the rest of this press, so dragging away and coming back does not click.
        t.eligibleForClick = false;
        // When another object takes over the drag, the pressed one gets its release now and is
        // forgotten, so that Release does not send it a second one. An object with both roles
        // keeps its press until the pointer lifts.
        if (SceneObject* press = t.pressObject.Get(); press && press != drag) {
            const PointerEvent up = MakeEvent(t, delta);
            Send<IPointerReleaseHandler>(press, "OnPointerRelease", [&](IPointerReleaseHandler& h) { h.OnPointerRelease(up); });
            t.pressObject.Reset();
        }
        const PointerEvent begin = MakeEvent(t, delta);
        Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    // Fetched again because a begin handler may have destroyed the object. The movement that
    // starts a drag is also delivered as its first OnDrag, with the same delta.
    if (t.dragging && (drag = t.dragObject.Get())) {
        const PointerEvent e = MakeEvent(t, delta);
        Send<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

void Release(TrackedPointer& t) {
    // One event serves the release, the click and the end of the drag, in that order, so Hit is
    // what lay under the pointer before these handlers ran.
    const PointerEvent e = MakeEvent(t, {});
    Send<IPointerReleaseHandler>(t.pressObject.Get(), "OnPointerRelease", [&](IPointerReleaseHandler& h) { h.OnPointerRelease(e); });
    SceneObject* click = t.clickObject.Get();
    // The object under the pointer must lead to the same click handler as at the press. Sliding
    // from a button's icon to its label still clicks, since both lead up to the button; letting go
    // elsewhere does not.
    if (t.eligibleForClick && click && FindHandler<IPointerClickHandler>(e.Hit) == click)
        Send<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (t.dragging)
        Send<IEndDragHandler>(t.dragObject.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

// Pairs pointers by id. Each match is taken out of the old list, so whatever is left there after
// the loop has vanished from the input.
void ProcessPointers() {
    State* s = g_current;
    if (!s) return;
    const std::vector<Pointer> pointers = Input::Pointers();
    std::vector<TrackedPointer> next;
    for (const Pointer& p : pointers) {
        auto it = std::find_if(s->pointers.begin(), s->pointers.end(), [&](const TrackedPointer& t) { return t.id == p.Id; });
        std::optional<TrackedPointer> tracked;
        if (it != s->pointers.end()) {
            tracked = *it;
            s->pointers.erase(it);
            // The mouse let go and pressed again between two updates: two separate presses.
            if (p.PressedThisFrame && tracked->pressFrame != Input::InputFrame()) {
                Release(*tracked);
                tracked.reset();
            }
        }
        if (!tracked) {
            // A pointer that was already down when first seen is ignored until its next press.
            if (!p.PressedThisFrame) continue;
            tracked = Press(p);
        }
        if (!(p.Position == tracked->position)) Move(*tracked, p.Position);
        // A pointer pressed and let go within one update passes through Press and Release in the
        // same round, so a quick tap still clicks.
        if (p.Held) next.push_back(std::move(*tracked));
        else Release(*tracked);
    }
    // Pointers that left the list without a release (a device gone) end where they were.
    for (TrackedPointer& lost : s->pointers) Release(lost);
    if (State* still = g_current) still->pointers = std::move(next);
}

}  // namespace

UIModule::UIModule() {
    // Both checks come before anything is registered, so a refused construction leaves no hook
    // behind.
    if (!Engine::Exists()) throw std::logic_error("engine::UIModule: no Engine exists");
    if (g_current) throw std::logic_error("engine::UIModule: only one UI module may exist at a time");
    auto state = std::make_unique<State>();
    state->owner = this;
    state->overlay = std::make_unique<CanvasOverlay>();
    // The renderer is given a raw pointer, so the overlay has to live until the destructor removes
    // it.
    Renderer::AddOverlay(state->overlay.get());
    state->layoutHook = Engine::Current().AddStageHook(FrameStage::Layout, [] { Canvas::ForceUpdateCanvases(); });
    // Without input the module still lays out and draws, but raises no pointer events.
    if (Input::Installed()) {
        Input::SetPointerClaimer([](const Pointer& p) { return UISystem::Raycast(p.Position) != nullptr; });
        state->inputUpdated = Input::Updated().Subscribe([] { ProcessPointers(); });
        state->claims = true;
    }
    m_state = std::move(state);
    // Set last, so the module can be found only once its state is complete.
    g_current = m_state.get();
}

UIModule* UIModule::Current() { return g_current ? g_current->owner : nullptr; }

std::vector<Canvas*>& UIModule::EnabledCanvases() { return m_state->canvases; }

// Hands out the current number, then steps on; the first canvas gets 1.
uint64_t UIModule::NextCanvasSequence() { return m_state->nextCanvasSequence++; }

FontCache& UIModule::Fonts() { return m_state->fonts; }

// The overlay is unregistered while it still exists, since m_state is freed only after this body.
// Clearing g_current here means that code running during that teardown finds no module.
UIModule::~UIModule() {
    if (m_state->claims && Input::Installed()) Input::SetPointerClaimer(nullptr);
    Renderer::RemoveOverlay(m_state->overlay.get());
    g_current = nullptr;
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
    const std::vector<Canvas*> roots = Canvas::RootCanvases();
    // Walks from the last drawn canvas to the first, so the topmost hit wins. The index is tested
    // before it is lowered, which keeps the unsigned value from wrapping, also for an empty list.
    for (size_t i = roots.size(); i-- > 0;)
        if (Graphic* g = roots[i]->Raycast(screenPoint)) return g;
    return nullptr;
}

float UISystem::DragThreshold() { return Current("DragThreshold").dragThreshold; }

void UISystem::SetDragThreshold(float pixels) {
    // The negated comparison catches NaN, and isfinite turns away infinity, with which no drag
    // could begin. The value is checked before the module, so a bad one is reported even when
    // there is no module.
    if (!(pixels >= 0.0f) || !std::isfinite(pixels)) throw std::invalid_argument("engine::UISystem: the drag threshold must be 0 or more");
    Current("SetDragThreshold").dragThreshold = pixels;
}

}  // namespace engine
