#include "src/ui/SafeAreaFitter.h"

#include "engine/services/Display.h"

namespace Orvane::Utils::SafeArea {

namespace {
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

bool SafeAreaFitter::AnchorsFor(engine::Rect safeArea, float screenWidth, float screenHeight, engine::Vector2& anchorMin,
                                engine::Vector2& anchorMax) {
    // A zero (or negative, or unknown) screen would give infinite or NaN anchors.
    if (!(screenWidth > 0.0f) || !(screenHeight > 0.0f)) return false;
    anchorMin = {safeArea.x / screenWidth, safeArea.y / screenHeight};
    anchorMax = {(safeArea.x + safeArea.width) / screenWidth, (safeArea.y + safeArea.height) / screenHeight};
    return true;
}

void SafeAreaFitter::OnCreated() {
    m_rectTransform = &engine::RequireRectTransform(*this);
    ApplySafeArea(engine::Display::SafeArea());
}

void SafeAreaFitter::OnFrame() {
    const engine::Rect safeArea = engine::Display::SafeArea();
    if (SameRect(safeArea, m_previousSafeArea)) return;
    // Remembered only once fitted, so a fit refused on a screen without size is tried again.
    if (ApplySafeArea(safeArea)) m_previousSafeArea = safeArea;
}

bool SafeAreaFitter::ApplySafeArea(engine::Rect safeArea) {
    engine::RectTransform* rect = m_rectTransform.Get();
    if (!rect) return false;
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
    if (!AnchorsFor(safeArea, static_cast<float>(engine::Display::Width()), static_cast<float>(engine::Display::Height()),
                    anchorMin, anchorMax))
        return false;
    rect->SetAnchors(anchorMin, anchorMax);
    return true;
}

}  // namespace Orvane::Utils::SafeArea
