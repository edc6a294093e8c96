#pragma once
// The root of a UI tree: a screen-space canvas that covers the whole screen. Its rectangle is the
// screen divided by the scale factor, so that the tree is authored in canvas units against a
// reference resolution and scales with the screen: with "ScaleWithScreenSize" the factor blends
// (in log space) the width ratio and the height ratio by "matchWidthOrHeight" (0 follows the width,
// 1 the height); with "ConstantPixelSize" it is "scaleFactor". The canvas is never inset: panels
// that must avoid a notch fit themselves to the safe area.
//
// World space under a canvas is screen pixels with the origin at the bottom-left corner: the canvas
// object sits at the screen centre, scaled by the factor. Root canvases draw in "sortingOrder"
// order (then in the order they were enabled), above the world; a canvas below another canvas is
// an ordinary element of its parent's tree.
//
// The layout runs once per frame at the engine's layout stage (after the deferred destroys, before
// rendering) while the engine has its UI module; ForceUpdateCanvases runs it at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/assets/FieldReader.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;
class RectTransform;
class UIPainter;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr EnumName<CanvasScaleMode> k_names[] = {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                                            {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}};
};

class Canvas : public Component {
public:
    static constexpr Vector2 k_defaultReferenceResolution{1080.0f, 1920.0f};

    ~Canvas() override;

    CanvasScaleMode ScaleMode() const { return m_scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { m_scaleMode = mode; }
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    // Both sides must be positive (std::invalid_argument).
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    // The factor of "ConstantPixelSize"; must be positive (std::invalid_argument).
    void SetConstantScaleFactor(float factor);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // The factor for the current screen (Renderer::ScreenSize()).
    float ScaleFactor() const;
    // The factor for a given screen size.
    float ScaleFactorFor(Vector2Int screen) const;
    bool IsRootCanvas() const;
    RectTransform& GetRectTransform() const;

    // Lays out this canvas's tree now (only for a root canvas; others are laid out with theirs).
    void UpdateLayout();
    // Lays out every active root canvas now.
    static void ForceUpdateCanvases();
    // Active, enabled root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();

    // Adds the draw commands of the tree; topmost raycast target under a screen point (nullptr:
    // none), searched in reverse drawing order. Used by the UI system.
    void Draw(UIPainter& painter) const;
    Graphic* Raycast(Vector2 screenPoint) const;

    // Fields: "scaleMode", "referenceResolution" [w, h], "matchWidthOrHeight", "scaleFactor",
    // "sortingOrder".
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void PlaceRoot();

    CanvasScaleMode m_scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 m_referenceResolution = k_defaultReferenceResolution;
    float m_match = 0.0f;
    float m_constantScale = 1.0f;
    int m_sortingOrder = 0;
    uint64_t m_sequence = 0;
};

}  // namespace engine
