/*
 * Computes sizes and positions for a tree of RectTransforms, one axis at a time. Measure visits
 * children before their parent and leaves each rectangle's sizes in m_layout; Arrange then visits
 * parents first, reads those sizes and resizes or places. Heights are measured only after widths
 * are arranged, and Sync runs once both axes are settled.
 */
#include "engine/ui/internal/UILayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// The object's own flag is enough: Rebuild has checked the root's ancestors, and the walks do not
// go below an object that fails this test.
bool TakesPart(const SceneObject& object) { return object.ActiveSelf() && !object.IsDestroyRequested(); }

}  // namespace

void UILayout::Rebuild(RectTransform& root) {
    if (!root.GetObject().ActiveInHierarchy()) return;
    // Transforms moved by code since the last pass become anchored positions before groups write
    // theirs, so that a group's placement wins over a move of one of its children.
    AdoptTree(root);
    for (int axis = 0; axis < 2; ++axis) {
        Measure(root, axis);
        Arrange(root, axis);
    }
    root.Sync();
}

void UILayout::AdoptTree(RectTransform& rect) {
    rect.AdoptTransform();
    const SceneObject& object = rect.GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* childRect = object.Child(i).GetComponent<RectTransform>()) AdoptTree(*childRect);
}

void UILayout::Measure(RectTransform& rect, int axis) {
    const SceneObject& object = rect.GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!TakesPart(child)) continue;
        if (auto* childRect = child.GetComponent<RectTransform>()) Measure(*childRect, axis);
    }
    RectTransform::AxisSizes sizes;
    // An enabled group answers for its children, and graphics on the same object are then not
    // asked. Without a group the largest graphic counts, so preferred sizes of 40 and 60 give 60.
    if (const LayoutGroup* group = object.GetEnabledComponent<LayoutGroup>()) {
        group->Measure(axis, sizes.min, sizes.preferred, sizes.flexible);
    } else {
        for (const auto& c : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            float size = 0.0f;
            if (graphic && graphic->Enabled() && graphic->PreferredSize(axis, size)) sizes.preferred = std::max(sizes.preferred, size);
        }
    }
    // A negative value means "not set", so 0 is a real override.
    if (const LayoutElement* element = object.GetEnabledComponent<LayoutElement>()) {
        if (element->Min(axis) >= 0.0f) sizes.min = element->Min(axis);
        if (element->Preferred(axis) >= 0.0f) sizes.preferred = element->Preferred(axis);
        if (element->Flexible(axis) >= 0.0f) sizes.flexible = element->Flexible(axis);
    }
    // Must follow the overrides: a minimum of 80 lifts a preferred size of 50 to 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    rect.m_layout[axis] = sizes;
}

void UILayout::Arrange(RectTransform& rect, int axis) {
    const SceneObject& object = rect.GetObject();
    // The fitter goes before this object's group, which then places children in the final size. It
    // stands back when the parent's group controls the axis, as both would set the same size.
    if (const ContentSizeFitter* fitter = object.GetEnabledComponent<ContentSizeFitter>(); fitter && fitter->Fit(axis) != FitMode::Unconstrained) {
        const SceneObject* parent = object.Parent();
        const LayoutGroup* parentGroup = parent ? parent->GetEnabledComponent<LayoutGroup>() : nullptr;
        if (!(parentGroup && parentGroup->ControlsSize(axis))) {
            const auto& m = rect.m_layout[axis];
            const float target = fitter->Fit(axis) == FitMode::MinSize ? m.min : m.preferred;
            // The size delta is shifted by the difference, not set to the target, because the size
            // also depends on the anchors: 120 wide with a target of 150 adds 30.
            const float current = axis == 0 ? rect.Size().x : rect.Size().y;
            (axis == 0 ? rect.m_sizeDelta.x : rect.m_sizeDelta.y) += target - current;
        }
    }
    if (const LayoutGroup* group = object.GetEnabledComponent<LayoutGroup>()) group->Arrange(axis);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!TakesPart(child)) continue;
        if (auto* childRect = child.GetComponent<RectTransform>()) Arrange(*childRect, axis);
    }
}

}  // namespace engine
