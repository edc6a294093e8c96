#pragma once
// Pointer events of the UI and the interfaces that receive them. A component receives an event by
// implementing its interface; the UI system hands each event to the nearest object, from the
// element under the pointer up through its parents, that has an active and enabled component
// implementing it, and there to every such component of that object, in component order.
//
// A press goes to the press handler above the element hit; a release goes to the same object even
// if the pointer left it; a click follows when the release lands on the same click handler and no
// drag began. A drag begins once the pointer has moved the drag threshold from where it was pressed;
// the press then ends without a click (a flick on a list must not press the button under the
// finger), and the drag handler gets begin, drag and end.

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct PointerEvent {
    int PointerId = 0;
    bool IsMouse = true;
    Vector2 Position;       // screen pixels, origin at the bottom-left corner
    Vector2 PressPosition;  // where the pointer went down
    Vector2 Delta;          // movement since the pointer's previous event
    // Valid during the call only: the topmost raycast target under the pointer now (nullptr: none)
    // and the object that took the press (nullptr once a drag took over).
    SceneObject* Hit = nullptr;
    SceneObject* PressObject = nullptr;
    bool Dragging = false;
};

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerPress(const PointerEvent& event) = 0;
};

class IPointerReleaseHandler {
public:
    virtual ~IPointerReleaseHandler() = default;
    virtual void OnPointerRelease(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    // A press landed on this drag target: a drag may follow (a list stops its flick here).
    virtual void OnPotentialDrag(const PointerEvent&) {}
};

// The object with a drag handler is the one a drag moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
