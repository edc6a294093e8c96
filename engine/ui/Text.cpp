/*
 * Breaks the text into lines, measures them, and draws them either as text commands or as one
 * textured rectangle. Arrange does the line breaking and is shared by the size queries and Draw;
 * it works at a whole pixel size scaled back to canvas units. Draw then picks a second pixel size
 * from the transform for the glyphs themselves. Both results are cached under string keys built
 * from their inputs, so setters only store values. The const methods write these caches, so
 * concurrent calls on one object need outside locking.
 */
#include "engine/ui/Text.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UIPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Slack in canvas units, so that float rounding does not wrap a line whose measured width equals
// the rectangle's.
constexpr float k_fitTolerance = 0.01f;

// Keeps empty parts: "a\n" split on the line break gives "a" and "", and an empty text gives one
// empty part.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

TextAlignment LineAlignment(Alignment a) {
    const float h = HorizontalFraction(a);
    return h == 0.0f ? TextAlignment::Left : (h == 1.0f ? TextAlignment::Right : TextAlignment::Center);
}

}  // namespace

void Text::SetFontSize(float size) {
    // The negated test catches a size that is not a number, and the second one infinity. The throw
    // comes before the assignment, so the old size stays.
    if (!(size > 0.0f) || !std::isfinite(size)) throw std::invalid_argument("engine::Text: the font size must be positive");
    m_fontSize = size;
}

void Text::SetLineSpacing(float spacing) {
    if (!(spacing > 0.0f) || !std::isfinite(spacing)) throw std::invalid_argument("engine::Text: the line spacing must be positive");
    m_lineSpacing = spacing;
}

void Text::LoadFields(const FieldReader& fields) {
    LoadGraphicFields(fields);
    fields.Read("text", m_text);
    if (fields.Read("fontSize", m_fontSize) && !(m_fontSize > 0.0f)) fields.Fail("fontSize", "must be above 0");
    fields.Read("fontStyle", m_style);
    fields.Read("alignment", m_alignment);
    fields.Read("wrap", m_wrap);
    if (fields.Read("lineSpacing", m_lineSpacing) && !(m_lineSpacing > 0.0f)) fields.Fail("lineSpacing", "must be above 0");
}

// Font works in whole pixels; at least 1 is returned because callers divide by it, and a size of
// 0.3 would round to 0.
int Text::NominalPixels() const { return std::max(1, static_cast<int>(std::lround(m_fontSize))); }

// Measured at the nominal size in canvas units, so that the layout does not depend on the screen.
float Text::MeasureLine(const std::string& line) const {
    // The ratio undoes the rounding: a size of 20.4 is measured at 20 pixels and scaled by 1.02.
    const int px = NominalPixels();
    return Font::LineWidth(line, px, m_style) * m_fontSize / static_cast<float>(px);
}

// The returned reference points into the cache; a later call for the same slot with other inputs
// overwrites it. A width of 0 or less turns wrapping off.
const Text::Arrangement& Text::Arrange(float maxWidth) const {
    const bool wraps = m_wrap && maxWidth > 0.0f;
    // Each input that affects the result must be in this key, or a stale arrangement is returned.
    // Unwrapped calls write -1 for the width, so they share an entry whatever width was passed.
    std::string key = fmt::format("{}|{}|{}|{}|{}", m_fontSize, static_cast<int>(m_style), m_lineSpacing,
                                  wraps ? maxWidth : -1.0f, m_text);
    CachedArrangement& cached = m_arranged[wraps ? 1 : 0];
    if (key == cached.key) return cached.arrangement;
    Arrangement a;
    if (!m_text.empty()) {
        for (const std::string& paragraph : SplitOn(m_text, '\n')) {
            if (!wraps) {
                a.lines.push_back(paragraph);
                continue;
            }
            std::string line;
            for (const std::string& word : SplitOn(paragraph, ' ')) {
                std::string candidate = line.empty() ? word : line + " " + word;
                // An empty line takes any word, however wide, so one is never pushed just because
                // its first word is too long. With a width of 100, words of 60, 50 and 30 and a
                // space of 5, 115 breaks after the first word, and 85 keeps the other two
                // together.
                if (line.empty() || MeasureLine(candidate) <= maxWidth + k_fitTolerance) {
                    line = std::move(candidate);
                } else {
                    a.lines.push_back(std::move(line));
                    line = word;
                }
            }
            // Pushed even when empty, so that a blank paragraph still takes up a line.
            a.lines.push_back(std::move(line));
        }
    }
    for (const std::string& line : a.lines) a.width = std::max(a.width, MeasureLine(line));
    const int px = NominalPixels();
    a.height = Font::BlockHeight(a.lines.size(), px, m_style, m_lineSpacing) * m_fontSize / static_cast<float>(px);
    cached.key = std::move(key);
    cached.arrangement = std::move(a);
    return cached.arrangement;
}

std::vector<std::string> Text::Lines() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return Arrange(rect ? rect->Size().x : 0.0f).lines;
}

float Text::PreferredWidth() const { return Arrange(0.0f).width; }

// Depends on the rectangle's current width, unlike PreferredWidth, so the width has to be settled
// before the height is asked for.
float Text::PreferredHeight() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return Arrange(rect ? rect->Size().x : 0.0f).height;
}

bool Text::PreferredSize(int axis, float& size) const {
    size = axis == 0 ? PreferredWidth() : PreferredHeight();
    return true;
}

void Text::Draw(UIPainter& painter) const {
    const RectTransform* rectTransform = GetComponent<RectTransform>();
    if (!rectTransform || m_text.empty()) return;
    const Rect rect = rectTransform->GetRect();
    const Arrangement& a = Arrange(rect.width);
    if (a.lines.empty()) return;
    const Transform& transform = GetTransform();
    const Color color = DrawColor();
    const float h = HorizontalFraction(m_alignment);
    const float v = VerticalFraction(m_alignment);

    if (!painter.DrawsPixels()) {
        const int px = NominalPixels();
        const float toLocal = m_fontSize / static_cast<float>(px);
        const float step = Font::LineHeight(px, m_style) * m_lineSpacing * toLocal;
        const float lineHeight = Font::LineHeight(px, m_style) * toLocal;
        // The free height is shared out from the top edge: a rectangle 100 high with a block of 40
        // and v at 0.5 puts the block's top at 70 above the bottom.
        const float top = rect.y + rect.height - (rect.height - a.height) * v;
        const float x = rect.x + rect.width * h;
        for (size_t i = 0; i < a.lines.size(); ++i)
            painter.AddTextLine(transform, {x, top - step * static_cast<float>(i) - lineHeight * 0.5f}, lineHeight,
                                a.lines[i], color, LineAlignment(m_alignment));
        return;
    }

    // Rendered at the pixel size the screen shows, so that glyphs stay sharp at any canvas scale.
    const Matrix2D m = transform.LocalToWorldMatrix();
    const float pixelsPerUnit = std::sqrt(m.c * m.c + m.d * m.d);
    // With c at 0, d at 1.5 and a font size of 36 this gives 54 pixels. The clamp bounds the
    // bitmap's size; the text still covers its canvas size, because toLocal below divides by the
    // clamped value.
    const int px = std::clamp(static_cast<int>(std::lround(m_fontSize * pixelsPerUnit)), 1, 1024);
    // Built from the broken lines, not the width, so resizing that leaves the breaks alone keeps
    // the texture. Colour and vertical alignment are left out, as they are applied when the
    // rectangle is added.
    std::string key = fmt::format("{}|{}|{}|{}|", px, static_cast<int>(m_style), h, m_lineSpacing);
    for (const std::string& line : a.lines) key += line + '\n';
    if (key != m_textureKey) {
        m_texture.reset();
        // Stored before rendering, so a failed render is not tried again each frame; nothing is
        // drawn until the key changes.
        m_textureKey = std::move(key);
        TextBitmap bitmap;
        if (Font::Render(a.lines, px, m_style, h, m_lineSpacing, bitmap)) {
            auto texture = Texture::FromPixels("text", bitmap.Width, bitmap.Height, std::move(bitmap.Pixels));
            texture->SetFilter(FilterMode::Bilinear);
            m_texture = std::move(texture);
        }
    }
    if (!m_texture) return;
    const float toLocal = m_fontSize / static_cast<float>(px);
    const float w = static_cast<float>(m_texture->Width()) * toLocal;
    const float bh = static_cast<float>(m_texture->Height()) * toLocal;
    const float x0 = rect.x + (rect.width - w) * h;
    // The rectangle's y is its bottom edge, so v is inverted: 0 places the block against the top.
    const float y0 = rect.y + (rect.height - bh) * (1.0f - v);
    painter.AddRect(transform, {x0, y0, w, bh}, m_texture, {0.0f, 1.0f}, {1.0f, 0.0f}, color);
}

}  // namespace engine
