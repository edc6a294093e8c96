/*
 * Measures and arranges the children of a row or column, one axis at a time. Measure and Arrange
 * both start from LayoutChildren and SizesOf, so they agree on which children count and on their
 * sizes. Measure reads what the children's own measuring left in m_layout, so it has to run from
 * the leaves up; Arrange reads the group's own size, so it has to run from the top down. Arrange
 * writes the children's rectangle fields directly, and their Transforms follow only at the next
 * Sync.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Padding::LoadFields(const FieldReader& fields) {
    fields.Read("left", Left);
    fields.Read("right", Right);
    fields.Read("top", Top);
    fields.Read("bottom", Bottom);
}

void LayoutGroup::LoadFields(const FieldReader& fields) {
    fields.Read("padding", m_padding);
    fields.Read("spacing", m_spacing);
    fields.Read("childAlignment", m_childAlignment);
    fields.Read("controlChildWidth", m_controlSize[0]);
    fields.Read("controlChildHeight", m_controlSize[1]);
    fields.Read("forceExpandWidth", m_forceExpand[0]);
    fields.Read("forceExpandHeight", m_forceExpand[1]);
}

void LayoutGroup::OnCreated() { RequireRectTransform(*this); }

// Keeps the order of the object's children, which becomes the order along the row or column.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const SceneObject& object = GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // An object being destroyed still hangs in the tree until the end of the frame; a forced
        // layout in that frame must already close the gap it leaves.
        if (!child.ActiveSelf() || child.IsDestroyRequested()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        // A disabled LayoutElement has no say here: its child is arranged even if it asks to be
        // ignored.
        if (const auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->IgnoreLayout())
            continue;
        out.push_back(rect);
    }
    return out;
}

// On a controlled axis the child's stored measure counts, so it must be up to date. Otherwise the
// child's present size serves as both minimum and preferred, with nothing flexible, so it can
// neither shrink nor grow.
LayoutGroup::ChildSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    ChildSizes s{};
    if (m_controlSize[axis]) {
        const auto& m = child.m_layout[axis];
        s = {m.min, m.preferred, m.flexible};
    } else {
        const Vector2 size = child.Size();
        const float v = axis == 0 ? size.x : size.y;
        s = {v, v, 0.0f};
    }
    // Raises the share without capping it: 0 becomes 1, while a spacer's 3 stays 3.
    if (m_forceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Along the main axis the children add up; across it the largest one decides. With padding 10 +
// 10, spacing 5 and three children preferring 30, a row prefers 20 + 90 + 10 = 120.
void LayoutGroup::Measure(int axis, float& min, float& preferred, float& flexible) const {
    const auto children = LayoutChildren();
    const float padding = axis == 0 ? m_padding.Left + m_padding.Right : m_padding.Top + m_padding.Bottom;
    min = preferred = padding;
    flexible = 0.0f;
    const bool main = axis == MainAxis();
    float sumMin = 0.0f, sumPreferred = 0.0f;
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (main) {
            sumMin += s.min;
            sumPreferred += s.preferred;
            flexible += s.flexible;
        } else {
            sumMin = std::max(sumMin, s.min);
            sumPreferred = std::max(sumPreferred, s.preferred);
            flexible = std::max(flexible, s.flexible);
        }
    }
    // The empty check matters because size() is unsigned, and size() - 1 would wrap to a huge gap
    // count.
    if (main && !children.empty()) {
        const float gaps = m_spacing * static_cast<float>(children.size() - 1);
        sumMin += gaps;
        sumPreferred += gaps;
    }
    min += sumMin;
    preferred += std::max(sumPreferred, sumMin);
}

void LayoutGroup::Arrange(int axis) const {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const Vector2 size = self->Size();
    const float start = axis == 0 ? m_padding.Left : m_padding.Top;
    const float inner = (axis == 0 ? size.x - m_padding.Left - m_padding.Right : size.y - m_padding.Top - m_padding.Bottom);
    const float align = axis == 0 ? HorizontalFraction(m_childAlignment) : VerticalFraction(m_childAlignment);
    const bool control = m_controlSize[axis];

    // Writes a child's place along the axis: distance from the group's left (or top) edge and size.
    auto place = [&](RectTransform& child, float position, float childSize) {
        // Equal anchors make the size delta the size itself. The anchored position addresses the
        // pivot, so a child 40 wide at distance 10 with pivot 0.5 gets x = 30.
        if (axis == 0) {
            child.m_anchorMin.x = child.m_anchorMax.x = 0.0f;
            if (control) child.m_sizeDelta.x = childSize;
            child.m_anchoredPosition.x = position + child.m_pivot.x * childSize;
        } else {
            // Distances run down from the top edge while y grows upwards, hence the top anchor,
            // the negative sign and the pivot counted from above.
            child.m_anchorMin.y = child.m_anchorMax.y = 1.0f;
            if (control) child.m_sizeDelta.y = childSize;
            child.m_anchoredPosition.y = -(position + (1.0f - child.m_pivot.y) * childSize);
        }
    };

    if (axis != MainAxis()) {
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // A flexible child fills the row's thickness, others stop at their preferred size or
            // at the thickness. The minimum wins over both: with inner 100 and minimum 120 the
            // child is 120 and overflows.
            const float childSize = control ? std::max(s.min, std::min(inner, s.flexible > 0.0f ? inner : s.preferred)) : s.preferred;
            place(*child, start + (inner - childSize) * align, childSize);
        }
        return;
    }

    std::vector<ChildSizes> sizes;
    sizes.reserve(children.size());
    float totalMin = 0.0f, totalPreferred = 0.0f, totalFlexible = 0.0f;
    for (const RectTransform* child : children) {
        sizes.push_back(SizesOf(*child, axis));
        totalMin += sizes.back().min;
        totalPreferred += std::max(sizes.back().preferred, sizes.back().min);
        totalFlexible += sizes.back().flexible;
    }
    const float gaps = m_spacing * static_cast<float>(children.size() - 1);
    totalMin += gaps;
    totalPreferred += gaps;

    std::vector<float> childSizes(children.size());
    float used = gaps;
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSizes& s = sizes[i];
        const float preferred = std::max(s.preferred, s.min);
        float v = preferred;
        if (control) {
            if (inner < totalPreferred) {
                // Every child gives up the same fraction of its way from minimum to preferred. Two
                // children of 20 to 60 in 80 units give t = (80 - 40) / (120 - 40) = 0.5, so 40
                // each. Below the total minimum t stays 0 and the row overflows; equal totals
                // would divide by zero, so they take 0 too.
                const float t = totalPreferred > totalMin ? std::clamp((inner - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 0.0f;
                v = Lerp(s.min, preferred, t);
            } else if (totalFlexible > 0.0f) {
                // Preferred sizes are met first, then the rest is shared. With inner 200, two
                // children preferring 60 and shares 1 and 3, the spare 80 splits into 20 and 60,
                // giving 80 and 120.
                v = preferred + (inner - totalPreferred) * s.flexible / totalFlexible;
            }
        }
        childSizes[i] = v;
        used += v;
    }
    // Once flexible shares have taken the spare room, this remainder is about zero and the
    // alignment has no effect along the row.
    float position = start + (inner - used) * align;
    for (size_t i = 0; i < children.size(); ++i) {
        place(*children[i], position, childSizes[i]);
        position += childSizes[i] + m_spacing;
    }
}

}  // namespace engine
