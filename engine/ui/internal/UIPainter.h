#pragma once
// Turns the UI's rectangles into the renderer's draw list. UI geometry lives in screen pixels
// (origin at the bottom-left); the draw list is built through the main camera, so each corner is
// taken from screen pixels back into the world that camera shows. The painter keeps the running
// alpha of canvas groups and the clip of masks while the canvas walks its tree.

#include "engine/assets/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture;
class Transform;

class UIPainter {
public:
    // pixelToWorld: from the backend's pixels (top-left origin) to world points.
    UIPainter(FrameBuilder& frame, Matrix2D pixelToWorld, Vector2Int screen, bool drawsPixels);

    // Whether the backend draws pixels (else texts are only recorded as text commands).
    bool DrawsPixels() const { return m_drawsPixels; }

    // A part of a local rectangle of `transform`'s space: `uvMin` is the texture point at the
    // rectangle's bottom-left corner, `uvMax` at its top-right (texture space from the top-left).
    void AddRect(const Transform& transform, Rect local, const std::shared_ptr<const Texture>& texture, Vector2 uvMin,
                 Vector2 uvMax, Color color, const MaterialEffect& effect = {});
    // One line of text as a text command: anchored at a local point, its line height in local units.
    void AddTextLine(const Transform& transform, Vector2 localAnchor, float localHeight, std::string text, Color color,
                     TextAlignment alignment);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // The clip in screen pixels (bottom-left origin); none: the whole screen.
    const std::optional<Rect>& Clip() const { return m_clip; }
    void SetClip(std::optional<Rect> clip) { m_clip = clip; }

private:
    Vector2 ToWorld(Vector2 screen) const;

    FrameBuilder& m_frame;
    Matrix2D m_pixelToWorld;
    Vector2Int m_screen;
    bool m_drawsPixels;
    float m_alpha = 1.0f;
    std::optional<Rect> m_clip;
};

// The screen-aligned box around four points.
Rect BoundingRect(const Vector2* points, size_t count);
// The overlap of two rectangles; zero-sized at the first one's corner when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
