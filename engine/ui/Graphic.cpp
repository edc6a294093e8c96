/*
 * Gives graphics their shared behaviour: the drawn colour, the common fields, no natural size by
 * default and a hit test on the rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::DrawColor() const { return MultiplyColors(m_color, m_tint); }

// Relies on the rectangle required in OnCreated; HitTest checks for one and reports a miss without
// it.
RectTransform& Graphic::GetRectTransform() const { return *GetComponent<RectTransform>(); }

void Graphic::OnCreated() { RequireRectTransform(*this); }

void Graphic::LoadGraphicFields(const FieldReader& fields) {
    fields.Read("color", m_color);
    fields.Read("raycastTarget", m_raycastTarget);
}

bool Graphic::PreferredSize(int, float&) const { return false; }

bool Graphic::HitTest(Vector2 screenPoint) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
