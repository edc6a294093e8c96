#pragma once
// Reading the editor references that an actor's template must give. A reference left out or set to
// null stops the template's load with an error naming the file and the field, so a broken actor
// template is reported when it is loaded instead of failing on its first hit or step.

#include "engine/assets/FieldReader.h"

#include <string_view>

namespace Orvane::Entity {

template <typename T>
void ReadEditorReference(const engine::FieldReader& f, std::string_view name, T& out) {
    const engine::FieldReader::Json* value = f.ReadJson(name);
    if (!value) f.Fail(name, "missing editor reference");
    if (value->is_null()) f.Fail(name, "editor reference must not be null");
    f.Read(name, out);
}

}  // namespace Orvane::Entity
