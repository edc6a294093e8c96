/*
 * Turns an image's sprite, colour, material and fill settings into rectangles for the painter.
 * Draw picks the texture and its corner points, then either cuts one part out of the rectangle or
 * hands a partial radial fill to DrawRadial, which emits up to one part per strip. Both end in
 * AddPart, which works in fractions of the rectangle so that position and texture are cut alike.
 */
#include "engine/ui/Image.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/ui/MaterialLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UIPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int k_minRadialStrips = 8;
constexpr int k_maxRadialStrips = 128;

// The part of a rectangle between fractions t (across) and s (up), with its texture points.
struct Part {
    float t0, t1, s0, s1;
};

void AddPart(UIPainter& painter, const Transform& transform, Rect rect, Vector2 uvMin, Vector2 uvMax, const Part& p,
             const std::shared_ptr<const Texture>& texture, Color color, const MaterialEffect& effect) {
    if (p.t1 <= p.t0 || p.s1 <= p.s0) return;
    const Rect sub{rect.x + rect.width * p.t0, rect.y + rect.height * p.s0, rect.width * (p.t1 - p.t0),
                   rect.height * (p.s1 - p.s0)};
    // Texture points are interpolated between the corners, which also works when v runs downwards:
    // from 1 to 0, a part with s0 = 0.25 starts at v = 0.75.
    const Vector2 du = uvMax - uvMin;
    painter.AddRect(transform, sub, texture, {uvMin.x + du.x * p.t0, uvMin.y + du.y * p.s0},
                    {uvMin.x + du.x * p.t1, uvMin.y + du.y * p.s1}, color, effect);
}

}  // namespace

// Null becomes the default material because Draw dereferences the pointer without a check.
void Image::SetMaterial(std::shared_ptr<Material> material) { m_material = material ? std::move(material) : Material::Default(); }

void Image::SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

bool Image::PreferredSize(int axis, float& size) const {
    if (!m_sprite) return false;
    const PixelRect r = m_sprite->Rect();
    size = static_cast<float>(axis == 0 ? r.width : r.height);
    return true;
}

void Image::LoadFields(const FieldReader& fields) {
    LoadGraphicFields(fields);
    ReadSpriteField(fields, "sprite", m_sprite);
    std::string material;
    if (fields.Read("material", material)) {
        if (material.empty()) fields.Fail("material", "must name a material");
        m_material = MaterialLibrary::Get(material);
    }
    fields.Read("fillMethod", m_fillMethod);
    if (fields.Read("fillAmount", m_fillAmount) && !(m_fillAmount >= 0.0f && m_fillAmount <= 1.0f))
        fields.Fail("fillAmount", "must be within 0 and 1");
    fields.Read("fillOrigin", m_fillOrigin);
    fields.Read("fillClockwise", m_fillClockwise);
}

void Image::Draw(UIPainter& painter) const {
    const RectTransform* rectTransform = GetComponent<RectTransform>();
    if (!rectTransform) return;
    const Rect rect = rectTransform->GetRect();
    const Color color = DrawColor();
    if (color.a <= 0.0f || (m_fillMethod != FillMethod::None && m_fillAmount <= 0.0f)) return;

    std::shared_ptr<const Texture> texture = Texture::WhitePixel();
    Vector2 uvMin{0.0f, 1.0f}, uvMax{1.0f, 0.0f};
    if (m_sprite) {
        texture = m_sprite->GetTexture();
        uvMin = m_sprite->Uv().uv0;
        uvMax = m_sprite->Uv().uv1;
    }
    const MaterialEffect effect = MaterialEffect::From(*m_material);
    const float f = m_fillAmount;
    Part part{0.0f, 1.0f, 0.0f, 1.0f};
    switch (m_fillMethod) {
        case FillMethod::None: break;
        case FillMethod::Horizontal:
            if (m_fillOrigin == FillOrigin::Right) part.t0 = 1.0f - f;
            else part.t1 = f;
            break;
        case FillMethod::Vertical:
            if (m_fillOrigin == FillOrigin::Top) part.s0 = 1.0f - f;
            else part.s1 = f;
            break;
        case FillMethod::Radial:
            // A full sweep is drawn as the whole rectangle; in the strip formula, 2 * pi minus the
            // sweep would be 0 and its tangent a divisor.
            if (f < 1.0f) {
                DrawRadial(painter, rect, uvMin, uvMax, color, effect);
                return;
            }
            break;
    }
    AddPart(painter, GetTransform(), rect, uvMin, uvMax, part, texture, color, effect);
}

// The sweep is cut into thin strips across the direction it starts in; within a strip the swept
// part is one interval, found from the strip's offset and the sweep angle. Strips are about two
// screen pixels wide, which keeps the edge smooth without a shader.
void Image::DrawRadial(UIPainter& painter, Rect rect, Vector2 uvMin, Vector2 uvMax, Color color,
                       const MaterialEffect& effect) const {
    std::shared_ptr<const Texture> texture = m_sprite ? m_sprite->GetTexture() : Texture::WhitePixel();
    // In a frame where the sweep starts along +v and turns towards +u: u = su * p, v = sv * q, with
    // p across the strips and q along them (columns: p = x; rows: p = y).
    bool columns = true;
    // Top clockwise starts upwards and turns right, so both signs are 1. Left clockwise starts
    // leftwards and turns up: the strips are rows, su is 1 and sv is -1.
    float su = 1.0f, sv = 1.0f;
    const bool cw = m_fillClockwise;
    switch (m_fillOrigin) {
        case FillOrigin::Top: su = cw ? 1.0f : -1.0f; sv = 1.0f; break;
        case FillOrigin::Bottom: su = cw ? -1.0f : 1.0f; sv = -1.0f; break;
        case FillOrigin::Right: columns = false; su = cw ? -1.0f : 1.0f; sv = 1.0f; break;
        case FillOrigin::Left: columns = false; su = cw ? 1.0f : -1.0f; sv = -1.0f; break;
    }
    const float hp = (columns ? rect.width : rect.height) * 0.5f;
    const float hq = (columns ? rect.height : rect.width) * 0.5f;
    if (!(hp > 0.0f) || !(hq > 0.0f)) return;
    const Matrix2D m = GetTransform().LocalToWorldMatrix();
    // The length of the matrix axis that runs across the strips turns local units into screen
    // pixels.
    const float scale = columns ? std::sqrt(m.a * m.a + m.b * m.b) : std::sqrt(m.c * m.c + m.d * m.d);
    const int pixels = static_cast<int>(std::lround(2.0f * hp * scale));
    // The count is even (100 pixels give 50, and both limits are even), so a strip boundary lies
    // on the centre line and no strip straddles the two halves handled below.
    const int strips = std::clamp(pixels / 4 * 2, k_minRadialStrips, k_maxRadialStrips);

    const float sweep = 2.0f * k_pi * m_fillAmount;
    for (int i = 0; i < strips; ++i) {
        const float f0 = static_cast<float>(i) / static_cast<float>(strips);
        const float f1 = static_cast<float>(i + 1) / static_cast<float>(strips);
        const float pm = -hp + hp * (f0 + f1);
        const float u = su * pm;
        float lo = -hq, hi = hq;
        // This half is swept first, from +v downwards. At a fill of 0.125 the sweep is 45 degrees,
        // so the strip at u = 10 is filled from v = 10 up to hq; from half a turn on it is full.
        if (u > 0.0f) {
            if (sweep < k_pi) lo = u / std::tan(sweep);
        } else {
            // The other half is reached only after half a turn and fills from -hq upwards: at a
            // fill of 0.875 the strip at u = -10 is filled up to v = 10.
            if (sweep <= k_pi) continue;
            hi = -u / std::tan(2.0f * k_pi - sweep);
        }
        // The sweep's edge can cross a strip's line outside the rectangle, so the interval is
        // clamped, and a strip left with nothing is skipped.
        lo = std::max(lo, -hq);
        hi = std::min(hi, hq);
        if (!(lo < hi)) continue;
        // A negative sv mirrors the interval: with hq = 50, 10 to 50 becomes -50 to -10, which is
        // fractions 0 to 0.4.
        const float q0 = sv > 0.0f ? lo : -hi;
        const float q1 = sv > 0.0f ? hi : -lo;
        const float g0 = (q0 + hq) / (2.0f * hq), g1 = (q1 + hq) / (2.0f * hq);
        const Part part = columns ? Part{f0, f1, g0, g1} : Part{g0, g1, f0, f1};
        AddPart(painter, GetTransform(), rect, uvMin, uvMax, part, texture, color, effect);
    }
}

}  // namespace engine
