#pragma once
// A slider with a value in 0..1: its fill rectangle spans from the start edge to the value (by its
// anchors) and its handle sits at the value. Pressing or dragging it while interactable sets the
// value from the pointer; bars that only show a value are made not interactable. ValueChanged is
// raised on every change, except through SetValueWithoutNotify.

#include "engine/assets/FieldReader.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr EnumName<SliderDirection> k_names[] = {{"LeftToRight", SliderDirection::LeftToRight},
                                                            {"RightToLeft", SliderDirection::RightToLeft},
                                                            {"BottomToTop", SliderDirection::BottomToTop},
                                                            {"TopToBottom", SliderDirection::TopToBottom}};
};

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    Event<float> ValueChanged;

    float Value() const { return m_value; }
    // Clamped to 0..1; not a number reads 0 (a life ratio of 0 / 0 shows an empty bar).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    SliderDirection Direction() const { return m_direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerPress(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    // Fields: "value", "direction", "fillRect", "handleRect" (component references) and those of
    // every control.
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;

private:
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    static float Sanitize(float value);

    float m_value = 0.0f;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};

}  // namespace engine
