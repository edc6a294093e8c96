/*
 * Estimates a label's box and queues its text, both from a height of character size times vertical
 * scale. WorldBounds and BuildDraw each compute that height, so the two formulas must stay equal.
 */
#include "engine/render/TextLabel.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace engine {

template <>
struct EnumNames<TextAlignment> {
    static constexpr EnumName<TextAlignment> k_names[] = {
        {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};
};

void TextLabel::LoadFields(const FieldReader& fields) {
    fields.Read("text", m_text);
    // The negated test also refuses NaN.
    if (fields.Read("characterSize", m_characterSize) && !(m_characterSize > 0.0f))
        fields.Fail("characterSize", "must be above 0");
    fields.Read("color", m_color);
    fields.Read("alignment", m_alignment);
    LoadRendererFields(fields);
}

Bounds TextLabel::WorldBounds() const {
    const Vector3 pos = GetTransform().Position();
    // A negative vertical scale would turn the box inside out, hence fabs.
    const float h = m_characterSize * std::fabs(GetTransform().LossyScale().y);
    // Each character counts as 0.6 of the height: five at height 0.5 give 1.5, so a centred label
    // reaches 0.75 to either side.
    const float w = h * 0.6f * static_cast<float>(m_text.size());
    float x0 = pos.x - w * 0.5f;
    if (m_alignment == TextAlignment::Left) x0 = pos.x;
    else if (m_alignment == TextAlignment::Right) x0 = pos.x - w;
    return {{x0, pos.y - h * 0.5f, pos.z}, {x0 + w, pos.y + h * 0.5f, pos.z}};
}

void TextLabel::BuildDraw(FrameBuilder& frame) const {
    const float h = m_characterSize * std::fabs(GetTransform().LossyScale().y);
    frame.AddText(m_text, GetTransform().Position().XY(), h, m_color, m_alignment);
}

}  // namespace engine
