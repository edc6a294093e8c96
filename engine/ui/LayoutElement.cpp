/*
 * Fills a layout element's size pairs from fields, slot 0 for width and 1 for height, and makes
 * sure its object has a rectangle for a group to place.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::LoadFields(const FieldReader& fields) {
    fields.Read("ignoreLayout", m_ignoreLayout);
    fields.Read("minWidth", m_min[0]);
    fields.Read("minHeight", m_min[1]);
    fields.Read("preferredWidth", m_preferred[0]);
    fields.Read("preferredHeight", m_preferred[1]);
    fields.Read("flexibleWidth", m_flexible[0]);
    fields.Read("flexibleHeight", m_flexible[1]);
}

void LayoutElement::OnCreated() { RequireRectTransform(*this); }

}  // namespace engine
