#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors. Each anchor is a point
// of the parent's rectangle in 0..1 (minimum and maximum: equal anchors pin the element to one
// point, spread anchors stretch it with the parent); the size is the anchors' span plus the size
// delta; the pivot (0..1 of the element's own rectangle) sits at the anchored position, measured
// from the anchors' point that the pivot selects.
//
// The object's Transform follows: its local position is where the pivot lands in the parent's
// local space, so the usual transform math (world corners, local positions of siblings) works on UI
// elements. Under a canvas, world space is screen pixels (origin at the bottom-left). Changing a
// value here moves the element and its children at once; moving the Transform directly (game code
// snapping a list) is taken over as a change of the anchored position at the next layout. Layout
// groups and size fitters write these values during the layout pass. The object's Transform
// rotation, scale and z stay the caller's.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>

namespace engine {

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);

    // The rectangle in the element's own local space, the pivot at (0, 0).
    engine::Rect GetRect() const;
    Vector2 Size() const;
    // Sets the size delta so that the rectangle has this size with the current anchors.
    void SetSize(Vector2 size);
    // The Transform's local position (the pivot in the parent's space); setting it moves the
    // anchored position by the same amount (z goes to the Transform as given).
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);

    // World corners (screen pixels under a canvas): bottom-left, bottom-right, top-right, top-left.
    std::array<Vector3, 4> WorldCorners() const;
    // Whether a world (screen) point falls inside the rectangle, edges included.
    bool ContainsScreenPoint(Vector2 point) const;

    // The parent object's rectangle; nullptr when the parent has none (then the parent's rectangle
    // counts as an empty one at its origin).
    RectTransform* ParentRect() const;

    // Fields: "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition" (each [x, y]).
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;

private:
    friend class Canvas;
    friend class UILayout;
    friend class LayoutGroup;

    struct AxisSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    // Takes over a move of the Transform made behind our back.
    void AdoptTransform();
    // Writes the Transform local positions of this element and of every rectangle below it.
    void Sync();
    Vector2 PivotInParent() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_anchoredPosition{};
    bool m_synced = false;
    Vector2 m_syncedLocal{};
    bool m_placedByCanvas = false;  // a root canvas places its own Transform
    std::array<AxisSizes, 2> m_layout{};  // the last layout pass's measure, per axis
};

// The object's rectangle, added when missing: UI components need one.
RectTransform& RequireRectTransform(Component& component);

}  // namespace engine
