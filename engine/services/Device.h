#pragma once
// Facts about the machine the game runs on. The unique identifier is stable across launches of
// the same machine (the save file's key is derived from it), and empty when none can be read.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Device {
public:
    static std::string UniqueIdentifier();

    // Replaces the machine's identifier (tests, a second install on one machine); nullopt restores it.
    static void SetUniqueIdentifierOverride(std::optional<std::string> identifier);

    // The first well-formed machine id (32 hexadecimal digits) among these files, or empty.
    static std::string ReadIdentifierFrom(const std::vector<std::filesystem::path>& files);
};

}  // namespace engine
