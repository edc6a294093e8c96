#pragma once
// Grows an interface rectangle by the safe-area inset of one screen edge, once before its first
// frame, so a bar drawn under a notch or the home indicator still reaches the screen's edge while
// its content stays inside the safe area.

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Utils::SafeArea {

class SafeAreaExpander : public engine::Component {
public:
    enum class ScreenEdge { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    // The inset in pixels between the safe area and the screen's edge.
    static float EdgeInset(ScreenEdge edge, engine::Rect safeArea, float screenWidth, float screenHeight);

    // Fields: "m_edge" ("Top", "Bottom", "Left", "Right"; required).
    void LoadFields(const engine::FieldReader& f) override;
    void SetEdge(ScreenEdge edge) { m_edge = edge; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    // Select which screen edge to expand by safe area padding.
    ScreenEdge m_edge = ScreenEdge::Top;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Vector2 m_originalSize;
};

}  // namespace Orvane::Utils::SafeArea

template <>
struct engine::EnumNames<Orvane::Utils::SafeArea::SafeAreaExpander::ScreenEdge> {
    using E = Orvane::Utils::SafeArea::SafeAreaExpander::ScreenEdge;
    static constexpr engine::EnumName<E> k_names[] = {
        {"Top", E::Top}, {"Bottom", E::Bottom}, {"Left", E::Left}, {"Right", E::Right}};
};
