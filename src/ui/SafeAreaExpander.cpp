/*
 * Measures the gap between the screen and the safe area at one edge and adds it once to the
 * rectangle's height or width.
 */
#include "src/ui/SafeAreaExpander.h"

#include "engine/services/Display.h"

#include <cmath>

namespace Orvane::Utils::SafeArea {

// y counts up from the bottom: on a screen 2400 high, a safe area at y 60 with height 2250 gives
// 60 for Bottom and 2400 - 2310 = 90 for Top.
float SafeAreaExpander::EdgeInset(ScreenEdge edge, engine::Rect safeArea, float screenWidth, float screenHeight) {
    switch (edge) {
        case ScreenEdge::Top: return screenHeight - (safeArea.y + safeArea.height);
        case ScreenEdge::Bottom: return safeArea.y;
        case ScreenEdge::Left: return safeArea.x;
        case ScreenEdge::Right: return screenWidth - (safeArea.x + safeArea.width);
    }
    return 0.0f;
}

void SafeAreaExpander::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_edge", m_edge); }

void SafeAreaExpander::OnCreated() { m_rectTransform = &engine::RequireRectTransform(*this); }

void SafeAreaExpander::OnFirstFrame() {
    engine::RectTransform* rect = m_rectTransform.Get();
    if (!rect) return;
    m_originalSize = rect->Size();
    // The absolute value means a safe area reaching past the screen's edge also enlarges the
    // rectangle instead of shrinking it.
    const float inset = std::fabs(EdgeInset(m_edge, engine::Display::SafeArea(), static_cast<float>(engine::Display::Width()),
                                            static_cast<float>(engine::Display::Height())));
    engine::Vector2 size = m_originalSize;
    if (m_edge == ScreenEdge::Top || m_edge == ScreenEdge::Bottom) size.y += inset;
    else size.x += inset;
    rect->SetSize(size);
}

}  // namespace Orvane::Utils::SafeArea
