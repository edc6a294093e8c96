/*
 * Fits root canvases to the screen, lays them out, and walks their object trees to draw them or to
 * find the graphic under a point. Enabled canvases list themselves in the UI module;
 * RootCanvases() filters and sorts that list, and ForceUpdateCanvases() updates the layout of each
 * one it returns. Drawing and hit testing visit the tree in opposite orders, so the graphic drawn
 * last is hit first.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UILayout.h"
#include "engine/ui/internal/UIPainter.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

UIModule& RequireUI() {
    UIModule* ui = UIModule::Current();
    if (!ui) throw std::logic_error("engine::Canvas: the engine has no UI module");
    return *ui;
}

// The clip is the bounding box of the mask's corners, so a rotated mask clips to a box larger than
// itself. Intersecting with the inherited clip means a nested mask can only narrow it.
std::optional<Rect> MaskClip(const SceneObject& object, const std::optional<Rect>& clip) {
    if (!object.GetEnabledComponent<RectMask>()) return clip;
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return clip;
    const auto corners = rect->WorldCorners();
    const Vector2 points[4] = {corners[0].XY(), corners[1].XY(), corners[2].XY(), corners[3].XY()};
    const Rect box = BoundingRect(points, 4);
    return clip ? Intersect(*clip, box) : box;
}

// Draws an object's own graphics before its children, so children appear on top. Group alphas
// multiply down the tree: a group at 0.5 inside another at 0.5 draws at 0.25.
void DrawTree(const SceneObject& object, UIPainter& painter) {
    if (!object.ActiveSelf()) return;
    const float alpha = painter.Alpha();
    const std::optional<Rect> clip = painter.Clip();
    float a = alpha;
    for (const auto& c : object.Components())
        if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled()) a *= g->Alpha();
    // Nothing below a fully transparent group shows.
    if (a <= 0.0f) return;
    painter.SetAlpha(a);
    painter.SetClip(MaskClip(object, clip));
    for (const auto& c : object.Components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->Enabled()) g->Draw(painter);
    for (size_t i = 0; i < object.ChildCount(); ++i) DrawTree(object.Child(i), painter);
    // Gives the painter back the caller's state, so the next sibling does not inherit this
    // object's fade or mask. The early returns above happen before the painter is changed and need
    // no restoring.
    painter.SetAlpha(alpha);
    painter.SetClip(clip);
}

// Reverse drawing order: later children above earlier ones, children above their parent.
Graphic* HitTree(const SceneObject& object, Vector2 point) {
    if (!object.ActiveSelf() || object.IsDestroyRequested()) return nullptr;
    // An enabled group that does not block raycasts takes its whole subtree out of hit testing,
    // not just its own graphics.
    for (const auto& c : object.Components())
        if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled() && !g->BlocksRaycasts()) return nullptr;
    // A point outside the mask cannot hit the children either, even where they extend beyond it.
    if (object.GetEnabledComponent<RectMask>()) {
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect && !rect->ContainsScreenPoint(point)) return nullptr;
    }
    // The test comes before the decrement, so the unsigned index ends cleanly at 0 and an empty
    // list is skipped.
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (Graphic* hit = HitTree(object.Child(i), point)) return hit;
    const auto& components = object.Components();
    for (size_t i = components.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(components[i].get());
        if (g && g->Enabled() && g->RaycastTarget() && g->HitTest(point)) return g;
    }
    return nullptr;
}

}  // namespace

void Canvas::LoadFields(const FieldReader& fields) {
    fields.Read("scaleMode", m_scaleMode);
    // The negated comparison also catches NaN, which a plain "<= 0" test would let through.
    if (fields.Read("referenceResolution", m_referenceResolution) && !(m_referenceResolution.x > 0.0f && m_referenceResolution.y > 0.0f))
        fields.Fail("referenceResolution", "both sides must be above 0");
    if (fields.Read("matchWidthOrHeight", m_match) && !(m_match >= 0.0f && m_match <= 1.0f))
        fields.Fail("matchWidthOrHeight", "must be within 0 and 1");
    if (fields.Read("scaleFactor", m_constantScale) && !(m_constantScale > 0.0f))
        fields.Fail("scaleFactor", "must be above 0");
    fields.Read("sortingOrder", m_sortingOrder);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Infinity passes the "> 0" test, so it needs the separate finite check.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f) || !std::isfinite(resolution.x) || !std::isfinite(resolution.y))
        throw std::invalid_argument("engine::Canvas: the reference resolution must be positive");
    m_referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) { m_match = Clamp01(match); }

void Canvas::SetConstantScaleFactor(float factor) {
    if (!(factor > 0.0f) || !std::isfinite(factor)) throw std::invalid_argument("engine::Canvas: the scale factor must be positive");
    m_constantScale = factor;
}

// Blends the width and height ratios in log space, so doubling one side and halving the other
// cancel out at a match of 0.5. With a 1920x1080 reference and a 3840x1080 screen the logs are 1
// and 0: match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41.
float Canvas::ScaleFactorFor(Vector2Int screen) const {
    if (m_scaleMode == CanvasScaleMode::ConstantPixelSize) return m_constantScale;
    // A screen without area would send the logarithm to minus infinity or NaN, and PlaceRoot()
    // divides by the result.
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screen.x) / m_referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.y) / m_referenceResolution.y);
    return std::exp2(Lerp(logWidth, logHeight, m_match));
}

float Canvas::ScaleFactor() const { return ScaleFactorFor(Renderer::ScreenSize()); }

// The search starts at the parent, so the canvas does not find itself. It does not ask whether the
// ancestor's canvas is enabled.
bool Canvas::IsRootCanvas() const {
    for (const SceneObject* o = GetObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::GetRectTransform() const { return *GetComponent<RectTransform>(); }

// A canvas freed without its disable callback (a tree torn down raw) must not stay listed.
Canvas::~Canvas() { OnDisabled(); }

// GetRectTransform() dereferences its lookup unchecked and relies on this.
void Canvas::OnCreated() { RequireRectTransform(*this); }

void Canvas::OnEnabled() {
    UIModule& ui = RequireUI();
    // Each enabling takes a new number, which RootCanvases() uses to order canvases of equal
    // sorting order.
    m_sequence = ui.NextCanvasSequence();
    auto& all = ui.EnabledCanvases();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

// Also from the destructor, which may run after the UI module is gone (a template's prototype).
void Canvas::OnDisabled() {
    UIModule* ui = UIModule::Current();
    if (!ui) return;
    auto& all = ui->EnabledCanvases();
    // Does nothing when the canvas is not listed, so the destructor can repeat an earlier disable.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Canvas::PlaceRoot() {
    RectTransform& rect = GetRectTransform();
    const Vector2Int screen = Renderer::ScreenSize();
    const float scale = ScaleFactorFor(screen);
    rect.m_placedByCanvas = true;
    rect.m_pivot = {0.5f, 0.5f};
    rect.m_anchoredPosition = {};
    // The size is in canvas units: a 3840 pixel wide screen at scale 2 gives 1920, and the local
    // scale set below brings it back to 3840.
    rect.m_sizeDelta = {static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale};
    // The size delta is what the rectangle has beyond its anchor span, so that span is taken off.
    // With anchors 0 to 1 on a parent 1000 wide, a wanted width of 1920 is stored as 920.
    if (const RectTransform* parent = rect.ParentRect()) {
        const Vector2 ps = parent->Size();
        rect.m_sizeDelta = rect.m_sizeDelta - Vector2{(rect.m_anchorMax.x - rect.m_anchorMin.x) * ps.x,
                                                      (rect.m_anchorMax.y - rect.m_anchorMin.y) * ps.y};
    }
    Transform& t = GetTransform();
    // With the pivot at its middle, the rectangle is centred by placing it at half the screen
    // size; its depth is kept.
    t.SetPosition({static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) * 0.5f, t.Position().z});
    t.SetLocalScale({scale, scale, 1.0f});
}

void Canvas::UpdateLayout() {
    if (!IsRootCanvas() || !IsActiveAndEnabled()) return;
    // Placement comes first because it sets the root size that the layout starts from.
    PlaceRoot();
    UILayout::Rebuild(GetRectTransform());
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvases()) canvas->UpdateLayout();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    UIModule* ui = UIModule::Current();
    if (!ui) return roots;
    for (Canvas* c : ui->EnabledCanvases())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    // Lower sorting orders come first, ties going by sequence: orders 0, 0 and -1 with sequences
    // 5, 2 and 7 come out as sequences 7, 2, 5.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->m_sortingOrder != b->m_sortingOrder) return a->m_sortingOrder < b->m_sortingOrder;
        return a->m_sequence < b->m_sequence;
    });
    return roots;
}

void Canvas::Draw(UIPainter& painter) const { DrawTree(GetObject(), painter); }

Graphic* Canvas::Raycast(Vector2 screenPoint) const { return HitTree(GetObject(), screenPoint); }

}  // namespace engine
