#pragma once
// Fits an interface rectangle to the screen's safe area (the part free of notches and rounded
// corners) by setting its anchors to the safe area relative to the screen. It fits when created
// and again in every frame in which the safe area changed (a rotation, a new notch area), so
// panels follow the device without a restart. A screen without size (a minimised window) leaves
// the anchors as they are and is retried at the next frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Utils::SafeArea {

class SafeAreaFitter : public engine::Component {
public:
    // The anchors that place `safeArea` on a screen of `screenWidth` x `screenHeight` pixels;
    // false (and nothing written) when the screen has no width or height.
    static bool AnchorsFor(engine::Rect safeArea, float screenWidth, float screenHeight, engine::Vector2& anchorMin,
                           engine::Vector2& anchorMax);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool ApplySafeArea(engine::Rect safeArea);

    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Rect m_previousSafeArea{};
};

}  // namespace Orvane::Utils::SafeArea
