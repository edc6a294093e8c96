/*
 * Turns local rectangles and text lines into entries of the frame's draw list. A rectangle goes
 * through its Transform to screen pixels, is cut against the current clip there, and its corners
 * then pass through ToWorld. The alpha and the clip are state that the caller sets between draws;
 * both add methods read them at the moment of the call.
 */
#include "engine/ui/internal/UIPainter.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// In pixels: corners closer than this count as level, so rounding in the matrix does not make an
// upright quad look rotated.
constexpr float k_alignedEpsilon = 1e-3f;

// The parameter range [lo, hi] of 0..1 along an edge from a to b that stays within [min, max].
bool ClipRange(float a, float b, float min, float max, float& lo, float& hi) {
    const float d = b - a;
    // An edge with no extent on this axis cannot be divided by. It lies wholly inside or outside,
    // and lo and hi stay as they came in.
    if (std::fabs(d) < 1e-9f) return a >= min && a <= max;
    float t0 = (min - a) / d;
    float t1 = (max - a) / d;
    // An edge running backwards yields its bounds in reverse order. For an edge from 0 to 100 and
    // a clip of 25 to 150 the bounds are 0.25 and 1.5, which narrow an incoming 0..1 to 0.25..1.
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    return lo < hi;
}

}  // namespace

// Needs at least one point, since the first one seeds both corners.
Rect BoundingRect(const Vector2* points, size_t count) {
    Vector2 lo = points[0], hi = points[0];
    for (size_t i = 1; i < count; ++i) {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch count as apart: 0..10 and 10..20 share no area.
    if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
}

UIPainter::UIPainter(FrameBuilder& frame, Matrix2D pixelToWorld, Vector2Int screen, bool drawsPixels)
    : m_frame(frame), m_pixelToWorld(pixelToWorld), m_screen(screen), m_drawsPixels(drawsPixels) {}

Vector2 UIPainter::ToWorld(Vector2 screen) const {
    // The matrix takes pixels counted from the top, while UI points count from the bottom: on a
    // screen 600 high, y 100 becomes 500.
    return m_pixelToWorld.MultiplyPoint({screen.x, static_cast<float>(m_screen.y) - screen.y});
}

void UIPainter::AddRect(const Transform& transform, Rect local, const std::shared_ptr<const Texture>& texture,
                        Vector2 uvMin, Vector2 uvMax, Color color, const MaterialEffect& effect) {
    // The negated size tests below also turn away NaN, which a plain "<= 0" would let through.
    color.a *= m_alpha;
    // A rectangle squeezed past its anchors to a negative size shows nothing.
    if (color.a <= 0.0f || !(local.width > 0.0f) || !(local.height > 0.0f)) return;
    const Matrix2D m = transform.LocalToWorldMatrix();
    // Corners: bottom-left, bottom-right, top-right, top-left, in screen pixels.
    std::array<Vector2, 4> p = {m.MultiplyPoint({local.x, local.y}), m.MultiplyPoint({local.x + local.width, local.y}),
                                m.MultiplyPoint({local.x + local.width, local.y + local.height}),
                                m.MultiplyPoint({local.x, local.y + local.height})};
    // The visible fractions of the width (t) and height (s). Left at 0..1 they mean the whole
    // rectangle, and the rebuild further down is skipped.
    float t0 = 0.0f, t1 = 1.0f, s0 = 0.0f, s1 = 1.0f;
    if (m_clip) {
        const Rect& c = *m_clip;
        const Rect box = BoundingRect(p.data(), p.size());
        if (c.width <= 0.0f || c.height <= 0.0f || !box.Overlaps(c)) return;
        const bool inside = box.x >= c.x && box.y >= c.y && box.x + box.width <= c.x + c.width &&
                            box.y + box.height <= c.y + c.height;
        // Along the edges of a screen-aligned quad: t runs from the left corners to the right ones,
        // s from the bottom corners to the top ones (in either screen direction).
        const bool aligned = std::fabs(p[0].y - p[1].y) < k_alignedEpsilon && std::fabs(p[0].x - p[3].x) < k_alignedEpsilon;
        // Cutting by fractions works only where each edge follows one screen axis.
        if (!inside && aligned) {
            if (!ClipRange(p[0].x, p[1].x, c.x, c.x + c.width, t0, t1)) return;
            if (!ClipRange(p[0].y, p[3].y, c.y, c.y + c.height, s0, s1)) return;
        }
    }
    if (t0 > 0.0f || t1 < 1.0f || s0 > 0.0f || s1 < 1.0f) {
        const Rect clipped{local.x + local.width * t0, local.y + local.height * s0, local.width * (t1 - t0),
                           local.height * (s1 - s0)};
        const Vector2 du = uvMax - uvMin;
        // uvMax has to be computed before uvMin, because both read the old uvMin. With texture
        // range 0..1 and t of 0.25..0.75 the new range is 0.25..0.75, so the picture is cropped,
        // not squeezed.
        uvMax = {uvMin.x + du.x * t1, uvMin.y + du.y * s1};
        uvMin = {uvMin.x + du.x * t0, uvMin.y + du.y * s0};
        p = {m.MultiplyPoint({clipped.x, clipped.y}), m.MultiplyPoint({clipped.x + clipped.width, clipped.y}),
             m.MultiplyPoint({clipped.x + clipped.width, clipped.y + clipped.height}),
             m.MultiplyPoint({clipped.x, clipped.y + clipped.height})};
    }
    std::array<Vector2, 4> world;
    for (size_t i = 0; i < 4; ++i) world[i] = ToWorld(p[i]);
    m_frame.AddQuad(texture ? texture : Texture::WhitePixel(), world, uvMin, uvMax, color, effect);
}

void UIPainter::AddTextLine(const Transform& transform, Vector2 localAnchor, float localHeight, std::string text,
                            Color color, TextAlignment alignment) {
    color.a *= m_alpha;
    if (color.a <= 0.0f || text.empty()) return;
    const Matrix2D m = transform.LocalToWorldMatrix();
    const Vector2 anchor = m.MultiplyPoint(localAnchor);
    // A line is kept or dropped whole, by its anchor point alone.
    if (m_clip && !m_clip->Contains(anchor)) return;
    // c and d give the vertical scale on screen, whatever the rotation. With c 0 and d 2, a local
    // height of 16 is 32 pixels, or 0.32 world units at 100 pixels per unit.
    const float pixelHeight = localHeight * std::sqrt(m.c * m.c + m.d * m.d);
    const float ppu = m_frame.PixelsPerUnit();
    if (!(ppu > 0.0f)) return;
    m_frame.AddText(std::move(text), ToWorld(anchor), pixelHeight / ppu, color, alignment);
}

}  // namespace engine
