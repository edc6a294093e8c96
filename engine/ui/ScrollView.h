#pragma once
// A scroll view: a viewport (its own rectangle unless one is named, usually clipped by a RectMask)
// and a content rectangle inside it that a drag moves, horizontally, vertically or both. After a
// release the content keeps its velocity and slows down (inertia: the velocity is multiplied by the
// deceleration rate every second), and content pulled past its edges springs back (elastic), stops
// there (clamped) or goes anywhere (unrestricted). Content smaller than the viewport is kept where
// its pivot puts it (a list pivoted at its top stays at the top). A press on the view or on any of
// its rows stops a flick.
//
// Everything runs on unscaled time, so lists scroll while the game is paused. The velocity is in
// the content's parent's units per second and can be read (a list snaps once it has slowed down).

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<MovementType> {
    static constexpr EnumName<MovementType> k_names[] = {
        {"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic}, {"Clamped", MovementType::Clamped}};
};

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Raised when a drag of the view begins and ends.
    Event<const PointerEvent&> DragBegan;
    Event<const PointerEvent&> DragEnded;

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content.Reset(content); }
    // The named viewport, else the view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport.Reset(viewport); }

    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType Movement() const { return m_movement; }
    void SetMovement(MovementType movement) { m_movement = movement; }
    // Seconds the elastic spring-back takes, roughly; must be positive.
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds);
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    // The share of the velocity kept after one second, in 0..1.
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate);
    // Content units moved per unit the pointer is dragged.
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_scrollSensitivity = sensitivity; }

    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Fields: "content", "viewport" (component references), "horizontal", "vertical",
    // "movementType", "elasticity", "inertia", "decelerationRate", "scrollSensitivity".
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    // What moving the content by `delta` would have to be corrected by to stay within bounds.
    Vector2 BoundsOffset(Vector2 delta) const;
    // The viewport's box in the content's parent's space.
    Rect ViewBox() const;
    Vector2 PointerInContentParent(Vector2 screen) const;
    void MoveContent(Vector2 anchoredPosition);
    bool Moves(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = false;
    bool m_vertical = true;
    MovementType m_movement = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;

    Vector2 m_velocity;
    bool m_dragging = false;
    int m_dragPointer = -1;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    bool m_hasPrevious = false;
};

// Moves `content` so that `target`, one of its children, sits at the local position of the named
// viewport of `scroll` (the origin when it has none, or there is no scroll view): a list snapping
// to one of its entries.
void CentreContentOn(const ScrollView* scroll, RectTransform& content, const RectTransform& target);

}  // namespace engine
