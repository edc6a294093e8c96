#include "engine/ui/LayoutElement.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {
void ReadSize(const FieldReader& fields, const char* name, float& out) {
    if (fields.Read(name, out) && !std::isfinite(out)) fields.Fail(name, "must be a finite number");
}
}  // namespace

void LayoutElement::LoadFields(const FieldReader& fields) {
    fields.Read("ignoreLayout", m_ignoreLayout);
    ReadSize(fields, "minWidth", m_min[0]);
    ReadSize(fields, "minHeight", m_min[1]);
    ReadSize(fields, "preferredWidth", m_preferred[0]);
    ReadSize(fields, "preferredHeight", m_preferred[1]);
    ReadSize(fields, "flexibleWidth", m_flexible[0]);
    ReadSize(fields, "flexibleHeight", m_flexible[1]);
}

void LayoutElement::OnCreated() { RequireRectTransform(*this); }

}  // namespace engine
