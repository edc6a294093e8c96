/*
 * Joins file, field and fault into the exception's message and keeps the three parts for the
 * accessors.
 */
#include "engine/assets/AssetError.h"

#include <utility>

namespace engine {

namespace {

std::string Compose(const std::string& file, const std::string& field, const std::string& fault) {
    std::string message = file;
    message += ": ";
    // Without a field its separator goes too: "a.json: fault", not "a.json: : fault".
    if (!field.empty()) {
        message += field;
        message += ": ";
    }
    message += fault;
    return message;
}

}  // namespace

// The base class is initialised first, so Compose reads the parameters before the members move
// them away.
AssetError::AssetError(std::string file, std::string field, std::string fault)
    : std::runtime_error(Compose(file, field, fault)),
      m_file(std::move(file)),
      m_field(std::move(field)),
      m_fault(std::move(fault)) {}

}  // namespace engine
