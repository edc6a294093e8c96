#pragma once
// The one exception a bad asset file raises. Its message names the file, the field (a JSON path
// such as `components[2].fields.m_speed`, empty when the whole file is at fault) and the fault:
//   assets/templates/player.json: components[0].fields.Speed: expected a number, got "fast"

#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, std::string fault);

    const std::string& File() const { return m_file; }
    const std::string& Field() const { return m_field; }
    const std::string& Fault() const { return m_fault; }

private:
    std::string m_file;
    std::string m_field;
    std::string m_fault;
};

}  // namespace engine
