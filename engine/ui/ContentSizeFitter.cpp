/*
 * Loads the two fit modes, index 0 for width and 1 for height, for the layout to read.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::LoadFields(const FieldReader& fields) {
    fields.Read("horizontalFit", m_fit[0]);
    fields.Read("verticalFit", m_fit[1]);
}

void ContentSizeFitter::OnCreated() { RequireRectTransform(*this); }

}  // namespace engine
