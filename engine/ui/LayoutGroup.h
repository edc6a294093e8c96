#pragma once
// Layout groups place their children in a row (horizontal) or a column (vertical), first child at
// the left or the top, inside a padding and with a spacing between children. Along the row each
// child gets its minimum size when space is short, up to its preferred size when there is room,
// and a share of what is left by its flexible size; across the row it is sized to the row (with a
// flexible size) or to its preferred size, and placed by the child alignment. Space the children
// leave along the row is split by the child alignment too. Forcing expansion on an axis (the
// default on both) gives every child at least one flexible share there, so rows fill a column's
// width and buttons share a bar evenly. A group that does not control its
// children's size on an axis only places them, at their own size. Children that are inactive,
// being destroyed, or that ignore the layout are skipped. The group measures itself for the
// layout above it: padding plus the children's sizes.
//
// Children placed by a group are anchored to the group's top-left corner; their anchors, size
// delta and anchored position are written by the layout pass.

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"

#include <vector>

namespace engine {

class RectTransform;

struct Padding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    bool operator==(const Padding&) const = default;
    // Fields: "left", "right", "top", "bottom".
    void LoadFields(const FieldReader& fields);
};

class LayoutGroup : public Component {
public:
    // 0: a row (children side by side), 1: a column.
    virtual int MainAxis() const = 0;

    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(const Padding& padding) { m_padding = padding; }
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    Alignment ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(Alignment alignment) { m_childAlignment = alignment; }
    bool ControlChildWidth() const { return m_controlSize[0]; }
    void SetControlChildWidth(bool control) { m_controlSize[0] = control; }
    bool ControlChildHeight() const { return m_controlSize[1]; }
    void SetControlChildHeight(bool control) { m_controlSize[1] = control; }
    bool ForceExpandWidth() const { return m_forceExpand[0]; }
    void SetForceExpandWidth(bool expand) { m_forceExpand[0] = expand; }
    bool ForceExpandHeight() const { return m_forceExpand[1]; }
    void SetForceExpandHeight(bool expand) { m_forceExpand[1] = expand; }
    bool ControlsSize(int axis) const { return m_controlSize[axis]; }

    // The children it arranges, in order.
    std::vector<RectTransform*> LayoutChildren() const;

    // Fields: "padding" {left, right, top, bottom}, "spacing", "childAlignment",
    // "controlChildWidth", "controlChildHeight", "forceExpandWidth", "forceExpandHeight".
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;

private:
    friend class UILayout;
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    // Measures the group along an axis from its children's measures; arranges the children along
    // an axis within its own rectangle.
    void Measure(int axis, float& min, float& preferred, float& flexible) const;
    void Arrange(int axis) const;

    Padding m_padding;
    float m_spacing = 0.0f;
    Alignment m_childAlignment = Alignment::UpperLeft;
    bool m_controlSize[2] = {true, true};
    bool m_forceExpand[2] = {true, true};
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    int MainAxis() const override { return 1; }
};

}  // namespace engine
